#pragma once
// Debonding design values of the bending strengthening (bottom and top fibre): optimal
// bond length, design debonding strength and strain, and the fibre strain limits eruP,
// eruN that the bending check uses.

namespace miradux {

class SezCAP;
class MATERIALI;

// Refreshes LeInf/LeSup of the section and FfdInf, Ffd2Inf, eruDP, eruP, fbdP, FfdSup,
// Ffd2Sup, eruDN, eruN, fbdN of the materials (also RckS, fckS, fctmS when RckS is 0).
// SezInterm: the section under check is an intermediate one rather than an end section.
void CalcDelam(SezCAP& S, MATERIALI& Mat, bool SezInterm);

}  // namespace miradux
