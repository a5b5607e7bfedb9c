#pragma once
// Diagrams at failure of the bending check: the strain diagram and the stress diagram
// over the height of the section for one results column, and the neutral axis over the
// section picture. No text: the colours tell the materials apart.

#include <array>

#include "model/Canvas.h"

namespace miradux {

class MessageSink;
class SLUF;
class SezCAP;
class MATERIALI;

// What the failure diagrams of one column and one moment sign read of the check.
struct DeformataRottura {
    // D[R], R = 1 to 10: the rows of Def or Defn, the strand rows 9 and 10 as the
    // equilibrium used them (DefAp, DefnAp)
    std::array<double, 11> D{};
    double Xn = 0;                // neutral-axis depth at failure, m below the top edge
    double esup1 = 0, einf1 = 0;  // phase-1 edge strains
    double eruFibra = 0;          // strain limit of the face fibre in tension
};

// Strain diagram in Box, stress diagram in Box1 (drawn into, not cleared): positive
// moment when `positivo`, else negative. InizCode 1 adds the dotted phase-1 diagram.
// The drawing is one operation of avvisi (null: silent): a law's message comes once.
void DrawStrain(const DeformataRottura& R, bool positivo, Canvas& Box, Canvas& Box1, const SezCAP& S,
                const MATERIALI& Mat, int InizCode, MessageSink* avvisi);

// The same with the results of column k (1 unstrengthened, 2 strengthened) of V.
void DrawStrainP(const SLUF& V, Canvas& Box, Canvas& Box1, const SezCAP& S, const MATERIALI& Mat, int k,
                 int InizCode, MessageSink* avvisi);
void DrawStrainN(const SLUF& V, Canvas& Box, Canvas& Box1, const SezCAP& S, const MATERIALI& Mat, int k,
                 int InizCode, MessageSink* avvisi);

// Over the section drawn in Box by Draw: the neutral axis at failure at depth LXs (m)
// in teal with a dotted companion 0.01 m above (j = 1) or below. LXg is not used.
void DrawXn(const SLUF& V, Canvas& Box, double LXs, double LXg, const SezCAP& Scap, int j);

}  // namespace miradux
