#pragma once
// Debonding design values of the bending strengthening (bottom and top fibre): optimal
// bond length, design debonding strength and strain, and the fibre strain limits that the
// bending check uses.

#include "materials/ValoriDelaminazione.h"

namespace miradux {

class SezCAP;
class MATERIALI;

// Width factor kb of bonded strips of total width bf on a concrete face of width b (both
// in mm, b > 0): strips wider than their face count as wide as the face (bf/b at most 1),
// and kb is at least 1.
double FattoreLarghezza(double bf, double b);

// Optimal bond length (mm) of a fibre of thickness tf (mm) and modulus Er on a concrete of
// mean tensile strength fctm (both kN/m²).
double LunghezzaOttimale(double tf, double Er, double fctm);

// The debonding values of the bottom and top fibre, with the cover concrete in use
// (MATERIALI::Copriferro). A face without fibre, or whose values cannot be computed from the
// data, gets all zeros; so do both while a layer of the outline lacks a size.
// SezInterm: the section under check is an intermediate one rather than an end section.
ValoriDelaminazione CalcDelam(const SezCAP& S, const MATERIALI& Mat, bool SezInterm);

// An end section: each face with fibre whose available anchorage length is not given yet
// (0) starts from the optimal bond length on the beam's own concrete.
void AncoraggiDiEstremita(SezCAP& S, const MATERIALI& Mat);

}  // namespace miradux
