#pragma once
// Stress-strain diagrams of the four materials, each complete in itself: it clears the
// picture and sets its own scale, strain across and stress (kN/m²) upwards.

#include "model/Canvas.h"

namespace miradux {

class MATERIALI;

// Concrete: the parabola-rectangle with fck and with fcd, from the concrete law table.
void DrawCls(const MATERIALI& M, Canvas& Pict);
// Ordinary steel: the law with fyk and the design law the checks use (fyd, fud), in
// tension and compression.
void DrawAor(const MATERIALI& M, Canvas& Pict);
// Prestressing steel: design values in Colore1, characteristic values in Colore2; the
// end strain of a hardening law is written with the decimal separator sep.
void DrawApr(const MATERIALI& M, Canvas& Pict, Colore Colore1, Colore Colore2, char sep);
// Fibre: the linear law up to the characteristic rupture strain.
void DrawCarb(const MATERIALI& M, Canvas& Pict);

}  // namespace miradux
