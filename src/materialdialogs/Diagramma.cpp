/*
 * A picture box that draws a material law through the function it was given and keeps a copy of
 * the values for redrawing.
 */
#include "materialdialogs/Diagramma.h"

#include <utility>

namespace miradux {

Diagramma::Diagramma(const char* nome, Disegno disegno, QWidget* parent)
    : PictureBox(parent), disegno_(std::move(disegno)) {
    setObjectName(nome);
    setBackColor(QColor(150, 150, 150));
    setMinimumSize(260, 200);
}

void Diagramma::disegna(const MATERIALI& M) {
    valori_ = M;
    disegnato_ = true;
    disegno_(valori_, canvas());
}

void Diagramma::resizeEvent(QResizeEvent* e) {
    PictureBox::resizeEvent(e);
    // Before the first disegna there are no values worth painting, so a resize paints nothing.
    if (disegnato_) disegno_(valori_, canvas());
}

}  // namespace miradux
