#pragma once
// First-cracking moments of the section, for positive and negative bending.

namespace miradux {

class MATERIALI;
class SezCAP;

struct MomentiFessurazione {
    double pos = 0;  // kNm, positive moment that brings the bottom fibre to 1.2 fctk
    // kNm, magnitude of the negative moment that brings the top fibre to 1.2 fctk; below 0
    // when the prestress alone stretches the top fibre beyond it.
    double neg = 0;
};

// The moments at which the extreme fibre of the section with its bars and strands
// homogenised (column 2 of the property table, as its last property computation left it)
// reaches 1.2 fctk in tension, the flexural tensile strength, under the final prestress
// Pfin (kN, compression) and its moment Mprec (kNm, about the concrete's centroid, signed
// as the design moments). Without prestress: 1.2 fctk times the bottom and the top section
// modulus.
MomentiFessurazione MomentiPrimaFessurazione(const SezCAP& S, const MATERIALI& M, double Pfin, double Mprec);

}  // namespace miradux
