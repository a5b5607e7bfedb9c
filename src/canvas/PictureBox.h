#pragma once
// A picture that keeps what is drawn on it. While persistent drawing is on (the
// default) the drawing goes to a retained pixmap that the widget repaints; while it is
// off it goes to a temporary layer over it, which a clear with persistent drawing off
// removes without touching the retained drawing.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "canvas/QtCanvas.h"

namespace miradux {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // The surface the engine draws on; valid as long as the widget.
    Canvas& canvas();
    void setBackColor(QColor c);
    QColor backColor() const;
    // What the picture shows now: the retained drawing with the temporary one over it.
    QImage image() const;

    QSize sizeHint() const override { return {200, 200}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class Surface;
    // Sizes the pixmaps to the widget (a hidden widget gets its resize event late).
    void matchSize();
    QPixmap kept_;
    QPixmap temporary_;
    std::unique_ptr<Surface> surface_;
};

}  // namespace miradux
