/*
 * Implements the canvas by appending one CanvasOp per drawing call to the public ops list instead
 * of painting. Each op snapshots the fill, width, style, font and redraw state in force. The
 * current point and the scale corners are tracked exactly as the interface describes. Text is
 * measured with fixed per-character metrics, so tests can predict where printed text ends up.
 */
#include "model/CanvasRecorder.h"

#include <cmath>

namespace miradux {

namespace {
// Text metrics of the recorder, in pixels per point of font size: a fixed advance per
// character and a line height, so that tests can predict text positions.
constexpr double kAvanzoPerPunto = 0.5 * 96.0 / 72.0;
constexpr double kAltezzaPerPunto = 1.2 * 96.0 / 72.0;
}  // namespace

// The initial scale runs from (0, 0) to (widthPx, heightPx), so one user unit is one pixel and y
// grows downwards until setScale is called.
CanvasRecorder::CanvasRecorder(double widthPx, double heightPx)
    : wpx_(widthPx), hpx_(heightPx), sx2_(widthPx), sy2_(heightPx) {}

std::vector<CanvasOp> CanvasRecorder::of(CanvasOp::Tipo t) const {
    std::vector<CanvasOp> out;
    for (const auto& o : ops)
        if (o.tipo == t) out.push_back(o);
    return out;
}

std::vector<CanvasOp> CanvasRecorder::lines(Colore c) const {
    std::vector<CanvasOp> out;
    for (const auto& o : ops)
        if (o.tipo == CanvasOp::Tipo::Line && o.colore == c) out.push_back(o);
    return out;
}

// Copies the current drawing state into a new op. pieno starts as the solid-fill flag; box and
// polygon overwrite it with their own argument.
CanvasOp CanvasRecorder::op(CanvasOp::Tipo t, Colore c) const {
    CanvasOp o;
    o.tipo = t;
    o.colore = c;
    o.pieno = fillSolid_;
    o.riempimento = fill_;
    o.larghezza = width_;
    o.stile = style_;
    o.font = font_;
    o.dimensione = size_;
    o.grassetto = bold_;
    o.autoRedraw = autoRedraw_;
    return o;
}

CanvasOp CanvasRecorder::op(CanvasOp::Tipo t, Colore c, double x1, double y1, double x2, double y2) const {
    CanvasOp o = op(t, c);
    o.x1 = x1;
    o.y1 = y1;
    o.x2 = x2;
    o.y2 = y2;
    return o;
}

// After a clear, the current point returns to the scale's top-left corner, so text printed next
// starts there.
void CanvasRecorder::clear() {
    ops.push_back(op(CanvasOp::Tipo::Clear, fore_));
    cx_ = sx1_;
    cy_ = sy1_;
}

bool CanvasRecorder::setScale(double x1, double y1, double x2, double y2) {
    const bool valida = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) &&
                        std::isfinite(y2) && x1 != x2 && y1 != y2;
    // A refused scale records nothing and leaves the corners, and so the text metrics, unchanged.
    if (!valida) return false;
    sx1_ = x1;
    sy1_ = y1;
    sx2_ = x2;
    sy2_ = y2;
    CanvasOp o = op(CanvasOp::Tipo::Scale, fore_, x1, y1, x2, y2);
    ops.push_back(o);
    return true;
}

void CanvasRecorder::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, fore_); }

void CanvasRecorder::line(double x1, double y1, double x2, double y2, Colore c) {
    CanvasOp o = op(CanvasOp::Tipo::Line, c, x1, y1, x2, y2);
    ops.push_back(o);
    cx_ = x2;
    cy_ = y2;
}

// Both lineTo forms go through line, so they record a Line op from the current point and move the
// current point to (x, y).
void CanvasRecorder::lineTo(double x, double y) { line(cx_, cy_, x, y, fore_); }
void CanvasRecorder::lineTo(double x, double y, Colore c) { line(cx_, cy_, x, y, c); }

void CanvasRecorder::circle(double x, double y, double r, Colore c) {
    CanvasOp o = op(CanvasOp::Tipo::Circle, c);
    o.x1 = x;
    o.y1 = y;
    o.r = r;
    ops.push_back(o);
    // A circle leaves the current point at its centre. A box leaves it at its second corner, and a
    // polygon leaves it unchanged.
    cx_ = x;
    cy_ = y;
}

void CanvasRecorder::box(double x1, double y1, double x2, double y2, Colore c, bool pieno) {
    CanvasOp o = op(CanvasOp::Tipo::Box, c, x1, y1, x2, y2);
    o.pieno = pieno;
    ops.push_back(o);
    cx_ = x2;
    cy_ = y2;
}

void CanvasRecorder::polygon(const std::vector<PuntoXY>& punti, Colore c, bool pieno) {
    CanvasOp o = op(CanvasOp::Tipo::Polygon, c);
    o.punti = punti;
    o.pieno = pieno;
    ops.push_back(o);
}

// Moving the current point records no op; it only shows up in the position of later text and
// lineTo calls.
void CanvasRecorder::moveTo(double x, double y) {
    cx_ = x;
    cy_ = y;
}

void CanvasRecorder::print(const std::string& testo) {
    CanvasOp o = op(CanvasOp::Tipo::Text, fore_);
    o.x1 = cx_;
    o.y1 = cy_;
    o.testo = testo;
    ops.push_back(o);
    // The advance follows the direction of the x axis. With scale corners 400 and 0 (x growing
    // leftwards), the current point moves to smaller x.
    cx_ += textWidth(testo) * (sx2_ >= sx1_ ? 1 : -1);
}

double CanvasRecorder::textWidth(const std::string& testo) const {
    // Counts bytes, so each Greek letter produced by SimboloGreco counts as two characters.
    // Example: "abc" at size 8 on the default 400-unit-wide, 400 px scale gives 3 × 5.33 = 16 user
    // units.
    return static_cast<double>(testo.size()) * size_ * kAvanzoPerPunto * std::abs(sx2_ - sx1_) / wpx_;
}

double CanvasRecorder::textHeight(const std::string&) const {
    return size_ * kAltezzaPerPunto * std::abs(sy2_ - sy1_) / hpx_;
}

}  // namespace miradux
