#pragma once
// Stress-strain diagrams of the four materials, each complete in itself: it clears the
// picture and sets its own scale, strain across and stress (kN/m²) upwards.

#include "model/Canvas.h"
#include "model/MessageSink.h"

namespace miradux {

class MATERIALI;

// Concrete: the parabola-rectangle with fck and with fcd, from the concrete law table.
void DrawCls(const MATERIALI& M, Canvas& Pict);
// Ordinary steel: the law with fyk and with fyk / Gams, in tension and compression.
void DrawAor(const MATERIALI& M, Canvas& Pict);
// Prestressing steel: design values in Colore1, characteristic values in Colore2.
void DrawApr(const MATERIALI& M, Canvas& Pict, Colore Colore1, Colore Colore2);
// Fibre: the linear law up to the characteristic rupture strain.
void DrawCarb(const MATERIALI& M, Canvas& Pict);

// Held by a diagram that asks the laws for stresses: each message of the laws is shown
// once, and the rupture flags that the laws raise are put back when the diagram ends.
class GuardiaLeggi {
public:
    explicit GuardiaLeggi(MATERIALI& M);
    ~GuardiaLeggi();
    GuardiaLeggi(const GuardiaLeggi&) = delete;
    GuardiaLeggi& operator=(const GuardiaLeggi&) = delete;

private:
    MATERIALI& M_;
    bool crackCls_, crackAs_, crackAr_;
    MessageOnce unaVolta_;
};

}  // namespace miradux
