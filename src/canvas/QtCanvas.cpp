/*
 * User coordinates are mapped linearly onto a rectangle of a paint device, and each primitive is
 * painted through one paint() call. That call either opens a QPainter on the device or uses one
 * that the caller keeps active. setScale defines the mapping. The current position moves with
 * lines, boxes, circles, moveTo and printed text, and it moves even when nothing is painted. A
 * primitive whose mapped points are not finite is dropped silently, and painted() runs after each
 * paint that did happen.
 */
#include "canvas/QtCanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace miradux {

namespace {
constexpr double kScreenDpi = 96.0;
constexpr const char* kSymbolFont = "Symbol";
}  // namespace

QColor ToQColor(Colore c) { return QColor(c.r, c.g, c.b); }

QtCanvas::QtCanvas(QPaintDevice* device, QRectF area) : device_(device), area_(area) {
    // The default scale maps user units one to one onto area pixels. An empty area falls back to 1
    // so that the scale ends never coincide.
    sx2_ = area.width() > 0 ? area.width() : 1;
    sy2_ = area.height() > 0 ? area.height() : 1;
}

QtCanvas::QtCanvas(QPainter* painter, QRectF area) : QtCanvas(static_cast<QPaintDevice*>(nullptr), area) {
    painter_ = painter;
}

void QtCanvas::paint(const std::function<void(QPainter&)>& f) {
    // An empty area skips both the drawing and painted().
    if (area_.isEmpty()) return;
    if (painter_) {
        // save and restore keep the clip and the antialiasing hint out of the caller's later
        // drawing.
        painter_->save();
        painter_->setClipRect(area_);
        painter_->setRenderHint(QPainter::Antialiasing);
        f(*painter_);
        painter_->restore();
    } else {
        if (!device_) return;
        QPainter p(device_);
        // A painter that fails to begin on the device ends the call with nothing drawn.
        if (!p.isActive()) return;
        p.setClipRect(area_);
        p.setRenderHint(QPainter::Antialiasing);
        f(p);
    }
    painted();
}

double QtCanvas::deviceScale() const {
    const QPaintDevice* d = painter_ ? painter_->device() : device_;
    // With no device, or a DPI that is not positive, widths stay in device pixels.
    if (!d || d->logicalDpiX() <= 0) return 1.0;
    return d->logicalDpiX() / kScreenDpi;
}

double QtCanvas::widthPx() const { return area_.width() / deviceScale(); }
double QtCanvas::heightPx() const { return area_.height() / deviceScale(); }

std::optional<QPointF> QtCanvas::map(double x, double y) const {
    // With a scale of 0..10 on an area spanning x 50..250, x = 5 gives 50 + 0.5·200 = 150. A scale
    // with y1 > y2 flips the vertical axis.
    const double px = area_.left() + (x - sx1_) / (sx2_ - sx1_) * area_.width();
    const double py = area_.top() + (y - sy1_) / (sy2_ - sy1_) * area_.height();
    if (!std::isfinite(px) || !std::isfinite(py)) return std::nullopt;
    return QPointF(px, py);
}

QPen QtCanvas::pen(Colore c) const {
    QPen p(ToQColor(c));
    p.setWidthF(width_ * deviceScale());
    p.setStyle(style_ == DrawStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

void QtCanvas::erase() {
    paint([this](QPainter& p) {
        // Source composition replaces the pixels outright, so a transparent background really
        // clears them rather than blending over the old drawing.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area_, back_);
    });
}

void QtCanvas::clear() {
    erase();
    // A clear puts the current position back at the scale's first corner.
    cx_ = sx1_;
    cy_ = sy1_;
}

bool QtCanvas::setScale(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) || x1 == x2 ||
        y1 == y2)
        return false;
    sx1_ = x1;
    sy1_ = y1;
    sx2_ = x2;
    sy2_ = y2;
    return true;
}

void QtCanvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, fore_); }

void QtCanvas::line(double x1, double y1, double x2, double y2, Colore c) {
    // The position moves to the end point even when the line is not drawn.
    cx_ = x2;
    cy_ = y2;
    const auto a = map(x1, y1), b = map(x2, y2);
    if (!a || !b) return;
    paint([&](QPainter& p) {
        p.setPen(pen(c));
        p.drawLine(*a, *b);
    });
}

void QtCanvas::lineTo(double x, double y) { line(cx_, cy_, x, y, fore_); }
void QtCanvas::lineTo(double x, double y, Colore c) { line(cx_, cy_, x, y, c); }

void QtCanvas::circle(double x, double y, double r, Colore c) {
    cx_ = x;
    cy_ = y;
    const auto centro = map(x, y);
    // The radius uses only the x scale, so circles stay round; abs covers a reversed axis.
    const double rpx = std::abs(r * pixelsPerUnitX());
    if (!centro || !std::isfinite(rpx)) return;
    paint([&](QPainter& p) {
        p.setPen(pen(c));
        // Circles fill with the fill colour only when solid fill is set, while boxes and polygons
        // fill with their outline colour.
        p.setBrush(fillSolid_ ? QBrush(ToQColor(fill_)) : Qt::NoBrush);
        p.drawEllipse(*centro, rpx, rpx);
    });
}

void QtCanvas::box(double x1, double y1, double x2, double y2, Colore c, bool pieno) {
    cx_ = x2;
    cy_ = y2;
    const auto a = map(x1, y1), b = map(x2, y2);
    if (!a || !b) return;
    paint([&](QPainter& p) {
        p.setPen(pen(c));
        p.setBrush(pieno ? QBrush(ToQColor(c)) : Qt::NoBrush);
        p.drawRect(QRectF(*a, *b).normalized());
    });
}

void QtCanvas::polygon(const std::vector<PuntoXY>& punti, Colore c, bool pieno) {
    QPolygonF poly;
    for (const auto& q : punti) {
        const auto m = map(q.x, q.y);
        // One unmappable vertex drops the whole polygon.
        if (!m) return;
        poly << *m;
    }
    if (poly.size() < 2) return;
    paint([&](QPainter& p) {
        p.setPen(pen(c));
        p.setBrush(pieno ? QBrush(ToQColor(c)) : Qt::NoBrush);
        p.drawPolygon(poly);
    });
}

void QtCanvas::moveTo(double x, double y) {
    cx_ = x;
    cy_ = y;
}

void QtCanvas::setFontName(const std::string& nome) {
    fontName_ = nome;
    // The last font that is not "Symbol" becomes the one used for symbol text.
    if (nome != kSymbolFont) labelFont_ = nome;
}

QFont QtCanvas::currentFont() const {
    QFont f(QString::fromStdString(fontName_ == kSymbolFont ? labelFont_ : fontName_));
    f.setPointSizeF(size_);
    f.setBold(bold_);
    return f;
}

QString QtCanvas::labelText(const std::string& testo) const {
    return QString::fromStdString(fontName_ == kSymbolFont ? SimboloGreco(testo) : testo);
}

void QtCanvas::print(const std::string& testo) {
    const auto at = map(cx_, cy_);
    const double w = textWidth(testo);
    if (at) {
        paint([&](QPainter& p) {
            p.setFont(currentFont());
            p.setPen(ToQColor(fore_));
            // A huge rectangle with TextDontClip anchors the text's top-left at the point without
            // wrapping it.
            p.drawText(QRectF(*at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       labelText(testo));
        });
    }
    // The position advances by the text width in user units, toward smaller x on a reversed scale,
    // even when nothing was drawn.
    cx_ += (sx2_ >= sx1_ ? w : -w);
}

double QtCanvas::textWidth(const std::string& testo) const {
    const QPaintDevice* d = painter_ ? painter_->device() : device_;
    const QFontMetricsF fm = d ? QFontMetricsF(currentFont(), d) : QFontMetricsF(currentFont());
    // The pixel advance is turned into user units: 40 px on a 200-px area with a scale span of 10
    // gives 2 units.
    return fm.horizontalAdvance(labelText(testo)) * std::abs(sx2_ - sx1_) / area_.width();
}

double QtCanvas::textHeight(const std::string&) const {
    const QPaintDevice* d = painter_ ? painter_->device() : device_;
    const QFontMetricsF fm = d ? QFontMetricsF(currentFont(), d) : QFontMetricsF(currentFont());
    // The text itself is ignored; only the font's line height counts, converted the same way along
    // y.
    return fm.height() * std::abs(sy2_ - sy1_) / area_.height();
}

}  // namespace miradux
