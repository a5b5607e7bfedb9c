#pragma once
// First-cracking moments of the section, for positive and negative bending.

namespace miradux {

class MATERIALI;
class SezCAP;

struct MomentiFessurazione {
    double pos = 0;  // kNm
    double neg = 0;  // kNm, magnitude
};

// 1.2 fctk (the flexural tensile strength) times the bottom and the top section modulus of
// the section with its bars and strands homogenised (Cg(7, 2), Cg(6, 2)), as its last
// property computation left them.
MomentiFessurazione MomentiPrimaFessurazione(const SezCAP& S, const MATERIALI& M);

}  // namespace miradux
