#pragma once
// A canvas that draws nothing and keeps every call, with its user coordinates and the
// drawing state in force, so that tests can look at what a drawing painted.

#include <string>
#include <vector>

#include "model/Canvas.h"

namespace miradux {

struct CanvasOp {
    enum class Tipo { Clear, Scale, Line, Circle, Box, Polygon, Text };
    Tipo tipo = Tipo::Line;
    // Line: (x1, y1)-(x2, y2). Scale: corners top-left (x1, y1), bottom-right (x2, y2).
    // Box: two corners. Circle: centre (x1, y1) and radius r. Text: its position (x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    std::vector<PuntoXY> punti;
    std::string testo;
    Colore colore;  // of the line, outline or text
    bool pieno = false;
    Colore riempimento;  // fill colour of a filled circle
    int larghezza = 1;
    DrawStyle stile = DrawStyle::Solid;
    std::string font;
    double dimensione = 0;
    bool grassetto = false;
    bool autoRedraw = false;
};

class CanvasRecorder : public Canvas {
public:
    // A picture of the given outer size in pixels, scaled in pixels until setScale.
    explicit CanvasRecorder(double widthPx = 400, double heightPx = 300);

    std::vector<CanvasOp> ops;

    std::vector<CanvasOp> of(CanvasOp::Tipo t) const;
    std::vector<CanvasOp> lines() const { return of(CanvasOp::Tipo::Line); }
    std::vector<CanvasOp> circles() const { return of(CanvasOp::Tipo::Circle); }
    std::vector<CanvasOp> texts() const { return of(CanvasOp::Tipo::Text); }
    // Lines drawn in one colour.
    std::vector<CanvasOp> lines(Colore c) const;
    // The scale in force (corners top-left, bottom-right).
    double scaleLeft() const { return sx1_; }
    double scaleTop() const { return sy1_; }
    double scaleRight() const { return sx2_; }
    double scaleBottom() const { return sy2_; }
    bool autoRedraw() const { return autoRedraw_; }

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
    void setDrawWidth(int pixel) override { width_ = pixel; }
    int drawWidth() const override { return width_; }
    void setDrawStyle(DrawStyle s) override { style_ = s; }
    DrawStyle drawStyle() const override { return style_; }
    void setFontName(const std::string& nome) override { font_ = nome; }
    void setFontSize(double punti) override { size_ = punti; }
    void setFontBold(bool grassetto) override { bold_ = grassetto; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    double widthPx() const override { return wpx_; }
    double heightPx() const override { return hpx_; }

private:
    CanvasOp op(CanvasOp::Tipo t, Colore c) const;
    CanvasOp op(CanvasOp::Tipo t, Colore c, double x1, double y1, double x2, double y2) const;

    double wpx_, hpx_;
    double sx1_ = 0, sy1_ = 0, sx2_, sy2_;
    double cx_ = 0, cy_ = 0;
    Colore fore_{}, fill_{};
    bool fillSolid_ = false;
    int width_ = 1;
    DrawStyle style_ = DrawStyle::Solid;
    std::string font_ = "MS Sans Serif";
    double size_ = 8;
    bool bold_ = false;
    bool autoRedraw_ = false;
};

}  // namespace miradux
