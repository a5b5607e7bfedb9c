#pragma once
// Diagrams of one service state: the neutral axis over the section picture, and the
// strain and stress diagrams over the height of the section, drawn to scales that cover
// all four states so that the states can be compared window by window.

#include "model/Canvas.h"

namespace miradux {

class MessageSink;
class SLE;
class SezCAP;
class MATERIALI;

// Over the section already drawn in Box by Draw (and in its scale): drops the temporary
// drawing, then marks the neutral axis at depth LXs (m below the top edge) with a blue
// line and, when it lies within the picture's height, a teal line with a dotted teal
// companion 0.01 m above it (j = 1) or below it (other j). LXs = 0 draws nothing.
void DrawXn(const SLE& V, Canvas& Box, double LXs, const SezCAP& Scap, int j);

// The neutral-axis lines shared by the service and failure diagrams: with `lineaBlu` a
// blue line first, then the teal line and its dotted companion when |y| is within the
// picture's height in centimetres.
void LineeAsseNeutro(Canvas& Box, double LXs, const SezCAP& Scap, int j, bool lineaBlu);

// Vertical extent (m) shared by the strain and stress pictures: the section with a tenth
// of its height above and below, or, in a picture wider than the section's proportion,
// the height that a drawing 1.2 times the widest layer across would take, centred.
struct EstensioneVerticale {
    double alto = 0, basso = 0;
};
EstensioneVerticale Verticale(const SezCAP& S, const Canvas& Box);

// Stress diagram in Box and strain diagram in Box1 of state Cond (1 initial,
// 2 quasi-permanent, 3 frequent, 4 rare) with top and bottom strains eSup, einf and
// neutral-axis depth xn (m). ScaleCode 1 draws and scales the concrete stresses alone.
// The drawing is one operation of avvisi (null: silent): a law's message comes once.
void DrawTensNL(const SLE& V, Canvas& Box, Canvas& Box1, const SezCAP& S, const MATERIALI& Mat, int ScaleCode,
                double eSup, double einf, double xn, int Cond, MessageSink* avvisi);

}  // namespace miradux
