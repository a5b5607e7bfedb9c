#pragma once
// The picture of a material's stress-strain law in the materials dialogs. It keeps the
// values it was last drawn with, so that a resize paints the same law at the new size;
// only the dialog's own steps draw it with newer values.

#include <functional>

#include "canvas/PictureBox.h"
#include "materials/MATERIALI.h"

namespace miradux {

class Diagramma : public PictureBox {
    Q_OBJECT
public:
    using Disegno = std::function<void(const MATERIALI&, Canvas&)>;
    Diagramma(const char* nome, Disegno disegno, QWidget* parent = nullptr);

    // Draws the law with the values that M holds now.
    void disegna(const MATERIALI& M);
    // The values of the drawing on show.
    const MATERIALI& valori() const { return valori_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Disegno disegno_;
    MATERIALI valori_;
    bool disegnato_ = false;
};

}  // namespace miradux
