#pragma once
// The picture of the section: concrete outline, bar and strand levels as filled circles
// at their true diameter and, on request, the CFRP strips and the adjoining slab.

#include "model/Canvas.h"

namespace miradux {

class SezCAP;
class Archivio;

// Clears Box and paints the section S. Leaves the scale in metres with x = 0 on the
// symmetry axis (positive to the right) and y = 0 at the bottom edge (positive upwards),
// for the overlays drawn after it. rinfcode adds the strips at the three positions and,
// when OkSol, the slab of thickness Hsol (m) beside the top of the beam; the strip width
// of a chosen product comes from column 3 of the product table.
void Draw(const SezCAP& S, Canvas& Box, bool rinfcode, const Archivio& Arch, bool OkSol = false,
          double Hsol = 0);

// Colours of the parts of the section (indexes of the 16-colour palette): those of the
// screen by default.
struct ColoriSezione {
    int contorno = 15;
    int acciaio = 4;
    int rinforzo = 14;
};

// Paints the outline, the bar and strand levels and, with rinfcode, the strips of S in
// the scale already set on Box (metres, x = 0 on the axis, y = 0 at the bottom edge). Strips
// that do not fit their face, and side pairs off the flat side face, are left out.
void DisegnaSezione(const SezCAP& S, Canvas& Box, bool rinfcode, const Archivio& Arch,
                    const ColoriSezione& colori = {});

}  // namespace miradux
