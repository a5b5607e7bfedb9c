#pragma once
// Debonding design values of the bending strengthening (bottom and top fibre): optimal
// bond length, design debonding strength and strain, and the fibre strain limits eruP,
// eruN that the bending check uses.

namespace miradux {

class SezCAP;
class MATERIALI;

// Width factor kb of bonded strips of total width bf on a concrete face of width b (both
// in mm, b > 0): strips wider than their face count as wide as the face (bf/b at most 1),
// and kb is at least 1.
double FattoreLarghezza(double bf, double b);

// Refreshes LeInf/LeSup of the section and FfdInf, Ffd2Inf, eruDP, eruP, fbdP, FfdSup,
// Ffd2Sup, eruDN, eruN, fbdN of the materials, with the cover concrete in use
// (MATERIALI::Copriferro); the cover concrete itself is left as it is.
// SezInterm: the section under check is an intermediate one rather than an end section.
void CalcDelam(SezCAP& S, MATERIALI& Mat, bool SezInterm);

}  // namespace miradux
