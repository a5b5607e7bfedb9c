#pragma once
// The engine's canvas painted with QPainter: on a widget's retained pixmap, on a
// report page or on a printer. User coordinates map linearly onto a rectangle of the
// paint device; line widths are screen pixels (scaled up on high-resolution devices).

#include <QColor>
#include <QFont>
#include <QRectF>
#include <functional>
#include <optional>

#include "model/Canvas.h"

class QPaintDevice;
class QPainter;

namespace miradux {

QColor ToQColor(Colore c);

class QtCanvas : public Canvas {
public:
    // Opens a painter on `device` for each call and paints inside `area` of it.
    QtCanvas(QPaintDevice* device, QRectF area);
    // Paints with a painter that the caller keeps active (a page, a printer).
    QtCanvas(QPainter* painter, QRectF area);

    void setBackColor(QColor c) { back_ = c; }
    QColor backColor() const { return back_; }
    // The font that the drawing asks for, with "Symbol" replaced by the label font.
    QFont currentFont() const;

    void clear() override;
    bool setScale(double x1, double y1, double x2, double y2) override;
    void line(double x1, double y1, double x2, double y2) override;
    void line(double x1, double y1, double x2, double y2, Colore c) override;
    void lineTo(double x, double y) override;
    void lineTo(double x, double y, Colore c) override;
    void circle(double x, double y, double r, Colore c) override;
    void box(double x1, double y1, double x2, double y2, Colore c, bool pieno) override;
    void polygon(const std::vector<PuntoXY>& punti, Colore c, bool pieno) override;
    void moveTo(double x, double y) override;
    double currentX() const override { return cx_; }
    double currentY() const override { return cy_; }
    void print(const std::string& testo) override;
    double textWidth(const std::string& testo) const override;
    double textHeight(const std::string& testo) const override;
    void setForeColor(Colore c) override { fore_ = c; }
    Colore foreColor() const override { return fore_; }
    void setFillColor(Colore c) override { fill_ = c; }
    void setFillSolid(bool pieno) override { fillSolid_ = pieno; }
    void setDrawWidth(int pixel) override { width_ = pixel < 1 ? 1 : pixel; }
    int drawWidth() const override { return width_; }
    void setDrawStyle(DrawStyle s) override { style_ = s; }
    DrawStyle drawStyle() const override { return style_; }
    void setFontName(const std::string& nome) override;
    void setFontSize(double punti) override { size_ = punti > 0 ? punti : size_; }
    void setFontBold(bool grassetto) override { bold_ = grassetto; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    double widthPx() const override;
    double heightPx() const override;

protected:
    bool autoRedraw() const { return autoRedraw_; }
    void setDevice(QPaintDevice* device) { device_ = device; }
    void setArea(QRectF area) { area_ = area; }
    // Paints the area with the background colour.
    virtual void erase();
    // Called after each call that painted something.
    virtual void painted() {}
    // Runs f with a painter on the target, clipped to the area.
    void paint(const std::function<void(QPainter&)>& f);

private:
    std::optional<QPointF> map(double x, double y) const;
    double pixelsPerUnitX() const { return area_.width() / (sx2_ - sx1_); }
    double deviceScale() const;  // device pixels per screen pixel
    QPen pen(Colore c) const;
    QString labelText(const std::string& testo) const;

    QPaintDevice* device_ = nullptr;
    QPainter* painter_ = nullptr;
    QRectF area_;
    QColor back_ = Qt::white;
    double sx1_ = 0, sy1_ = 0, sx2_ = 1, sy2_ = 1;
    double cx_ = 0, cy_ = 0;
    Colore fore_{}, fill_{};
    bool fillSolid_ = false;
    int width_ = 1;
    DrawStyle style_ = DrawStyle::Solid;
    std::string fontName_ = "MS Sans Serif";
    std::string labelFont_ = "Times New Roman";  // the font that stands in for "Symbol"
    double size_ = 8;
    bool bold_ = false;
    bool autoRedraw_ = false;
};

}  // namespace miradux
