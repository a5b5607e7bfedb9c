/*
 * Drawing reaches the widget through a QtCanvas subclass that is bound to two pixmaps of the same
 * size. The retained pixmap takes the drawing while persistent drawing is on, and the transparent
 * temporary one takes it while it is off. Each finished paint asks for a widget update, and
 * paintEvent draws the retained layer and then the temporary layer over it. canvas() and
 * resizeEvent both run matchSize, which regrows the pixmaps and then resets the surface's area.
 */
#include "canvas/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace miradux {

class PictureBox::Surface : public QtCanvas {
public:
    explicit Surface(PictureBox& box) : QtCanvas(&box.kept_, QRectF(box.kept_.rect())), box_(box) {
        // Only the flag is set here, because the device handed to the base is already the retained
        // pixmap.
        QtCanvas::setAutoRedraw(true);
    }

    void setAutoRedraw(bool on) override {
        QtCanvas::setAutoRedraw(on);
        // Switching the mode also moves later drawing to the other layer.
        setDevice(on ? static_cast<QPaintDevice*>(&box_.kept_) : &box_.temporary_);
    }

protected:
    void erase() override {
        // The temporary layer is always emptied; the retained drawing is filled with the
        // background only while persistent drawing is on, and otherwise a repaint simply shows the
        // emptied layer.
        box_.temporary_.fill(Qt::transparent);
        if (autoRedraw())
            QtCanvas::erase();
        else
            painted();
    }

public:

    void resized() {
        setArea(QRectF(box_.kept_.rect()));
        // Re-applying the current mode points the device back at the matching member pixmap.
        setAutoRedraw(autoRedraw());
    }

protected:
    void painted() override { box_.update(); }

private:
    PictureBox& box_;
};

// Starting at 1×1 keeps both pixmaps non-null until the first matchSize.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent), kept_(1, 1), temporary_(1, 1) {
    kept_.fill(Qt::white);
    temporary_.fill(Qt::transparent);
    surface_ = std::make_unique<Surface>(*this);
}

PictureBox::~PictureBox() = default;

Canvas& PictureBox::canvas() {
    // A hidden widget may be drawn on before its resize event, so the pixmaps are sized first.
    matchSize();
    return *surface_;
}

void PictureBox::setBackColor(QColor c) {
    surface_->setBackColor(c);
    update();
}

QColor PictureBox::backColor() const { return surface_->backColor(); }

QImage PictureBox::image() const {
    // ARGB32 lets the temporary layer's transparency blend over the retained drawing.
    QImage img = kept_.toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter p(&img);
    p.drawPixmap(0, 0, temporary_);
    return img;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, kept_);
    p.drawPixmap(0, 0, temporary_);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    matchSize();
    QWidget::resizeEvent(e);
}

void PictureBox::matchSize() {
    // The retained drawing keeps its pixels at the top-left; new room shows the background.
    const QSize s = size().expandedTo(QSize(1, 1));
    // An unchanged size returns early, so repeated canvas() calls do not recopy the pixmaps.
    if (s == kept_.size()) return;
    QPixmap kept(s), temporary(s);
    // Growing from 200×200 to 300×200 leaves a 100-pixel strip in the background colour on the
    // right; shrinking crops the right and bottom.
    kept.fill(backColor());
    temporary.fill(Qt::transparent);
    {
        QPainter p(&kept);
        p.drawPixmap(0, 0, kept_);
    }
    {
        QPainter p(&temporary);
        p.drawPixmap(0, 0, temporary_);
    }
    kept_ = std::move(kept);
    temporary_ = std::move(temporary);
    surface_->resized();
}

}  // namespace miradux
