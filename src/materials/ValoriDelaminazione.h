#pragma once
// The debonding values of the bending strips, one set for each face: results of the
// debonding procedure (CalcDelam) on the section and the materials, which the bending check,
// the report chapters and the project file read. Nothing else writes them.

namespace miradux {

struct DelaminazioneFaccia {
    double Le = 0;    // optimal bond length, mm
    double Ffd = 0;   // design debonding strength of the kind of section, N/mm²
    double Ffd2 = 0;  // intermediate-section strength kcr·ffdd, N/mm²
    double eruD = 0;  // design debonding strain
    double eru = 0;   // strain limit of the fibre in bending, min(eruF, eruD)
    double fbd = 0;   // bond design strength kb·fctk, kN/m²

    bool operator==(const DelaminazioneFaccia&) const = default;
};

struct ValoriDelaminazione {
    DelaminazioneFaccia inf;  // bottom strips, in tension under a positive moment
    DelaminazioneFaccia sup;  // top strips, in tension under a negative moment

    // The face in tension under a moment of the sign.
    const DelaminazioneFaccia& tesa(bool positivo) const { return positivo ? inf : sup; }

    bool operator==(const ValoriDelaminazione&) const = default;
};

}  // namespace miradux
