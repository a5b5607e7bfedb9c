/*
 * Records report pages as QPictures of a fixed device size and replays them scaled onto a preview
 * widget or a printer. StartDoc derives that size from the printable area at DpiRiferimento,
 * resets scale and font, and opens page 1. NewPage and EndDoc close the current picture into
 * pagine_. Drawing calls turn page units into device pixels through the factors ScaleMode sets.
 * Once concluso_ is set, ShowPage, DisegnaPagina and the print methods only read the stored
 * pictures, and a second StartDoc is ignored.
 */
#include "report/cPrinterPreview.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "report/frm_PrinterPreview.h"

namespace miradux {

namespace {

constexpr double MmPerPollice = 25.4;
constexpr int PuntiPerPollice = 72;
constexpr int PesoNormale = 400;
constexpr int PesoGrassetto = 700;
constexpr int SizeSistema = 10;  // points of the font a document starts with

int arrotonda(double v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

// a × b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) { return static_cast<int>(std::lround(static_cast<double>(a) * b / c)); }

// The text is always top-aligned; DT_RIGHT wins over DT_CENTER, and with neither the text goes
// left.
Qt::Alignment allineamento(int f) {
    Qt::Alignment a = Qt::AlignTop;
    if (f & cPrinterPreview::DT_RIGHT)
        a |= Qt::AlignRight;
    else if (f & cPrinterPreview::DT_CENTER)
        a |= Qt::AlignHCenter;
    else
        a |= Qt::AlignLeft;
    return a;
}

// Only these four flags and the alignment are carried over; any other DT_ bit is dropped.
int flagQt(int f) {
    int q = static_cast<int>(allineamento(f));
    if (f & cPrinterPreview::DT_WORDBREAK) q |= Qt::TextWordWrap;
    if (f & cPrinterPreview::DT_SINGLELINE) q |= Qt::TextSingleLine;
    if (f & cPrinterPreview::DT_EXPANDTABS) q |= Qt::TextExpandTabs;
    if (f & cPrinterPreview::DT_NOCLIP) q |= Qt::TextDontClip;
    return q;
}

// Report texts end their lines with CR LF; Qt breaks lines at LF.
QString righeQt(const QString& s) {
    QString t = s;
    // CR LF pairs go first, so a pair becomes one LF rather than two; lone CRs follow.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

}  // namespace

cPrinterPreview::cPrinterPreview() = default;

cPrinterPreview::~cPrinterPreview() {
    if (painter_.isActive()) painter_.end();
}

void cPrinterPreview::StartDoc(const QPageLayout& pagina) {
    if (registrando_ || concluso_) return;
    registrando_ = true;
    layout_ = pagina;
    const QRectF mm = pagina.paintRect(QPageLayout::Millimeter);
    // For example, a printable width of 190 mm gives 190 / 25.4 × 600 = 4488.19, so 4488 pixels.
    dispositivo_ = QSize(arrotonda(mm.width() / MmPerPollice * DpiRiferimento),
                         arrotonda(mm.height() / MmPerPollice * DpiRiferimento));
    // This must come after registrando_ is set, or ScaleMode ignores the call.
    ScaleMode(0, 0, dispositivo_.width(), dispositivo_.height());
    fontName_ = QFont().family();
    fontSize_ = SizeSistema;
    fontBold_ = false;
    aggiornaFont();
    Page_ = Pages_ = 1;
    NuovaPagina();
}

void cPrinterPreview::NuovaPagina() {
    // QPainter::begin resets the painter's settings, so font, pen and background are applied again
    // on every page.
    corrente_ = QPicture();
    painter_.begin(&corrente_);
    painter_.setFont(font_);
    painter_.setPen(fore_);
    painter_.setBackground(back_);
    // Opaque mode makes each text call fill its cell with back_.
    painter_.setBackgroundMode(Qt::OpaqueMode);
}

void cPrinterPreview::ChiudiPagina() {
    painter_.end();
    // The picture reports the whole page as its extent, whatever was drawn on it.
    corrente_.setBoundingRect(QRect(QPoint(0, 0), dispositivo_));
    pagine_.push_back(corrente_);
}

void cPrinterPreview::NewPage() {
    if (!registrando_) return;
    ChiudiPagina();
    NuovaPagina();
    ++Page_;
    ++Pages_;
}

void cPrinterPreview::EndDoc() {
    if (!registrando_) return;
    ChiudiPagina();
    registrando_ = false;
    concluso_ = true;
}

void cPrinterPreview::ScaleMode(int ScaleLeft, int ScaleTop, int ScaleRight, int ScaleBottom) {
    if (!registrando_ || ScaleRight == ScaleLeft || ScaleBottom == ScaleTop) return;
    // With reversed limits the factor is negative and flips the axis. For example, ScaleMode(0, 0,
    // 1900, 2770) on a 4488-pixel width gives sx = 4488 / 1900 ≈ 2.362 pixels per unit.
    sy_ = static_cast<float>(dispositivo_.height()) / static_cast<float>(ScaleBottom - ScaleTop);
    // The offset maps ScaleTop to device row 0, since sy_ × ScaleTop + oy_ = 0.
    oy_ = -sy_ * static_cast<float>(ScaleTop);
    sx_ = static_cast<float>(dispositivo_.width()) / static_cast<float>(ScaleRight - ScaleLeft);
    ox_ = -sx_ * static_cast<float>(ScaleLeft);
    left_ = ScaleLeft;
    top_ = ScaleTop;
    right_ = ScaleRight;
    bottom_ = ScaleBottom;
}

QPoint cPrinterPreview::UnitaADispositivo(double x, double y) const {
    return {arrotonda(sx_ * x + ox_), arrotonda(sy_ * y + oy_)};
}

QPoint cPrinterPreview::DispositivoAUnita(double x, double y) const {
    return {arrotonda((x - ox_) / sx_), arrotonda((y - oy_) / sy_)};
}

void cPrinterPreview::aggiornaFont() {
    QFont f(fontName_);
    f.setWeight(static_cast<QFont::Weight>(fontBold_ ? PesoGrassetto : PesoNormale));
    // The size asks for the height of the character cell (ascent and descent) in device
    // pixels, rounded as the platform does; the em size follows from the font's shape.
    const int m = MulDiv(fontSize_, DpiRiferimento, PuntiPerPollice);
    const int cella = arrotonda(m + 0.5);
    constexpr int campione = 1000;
    f.setPixelSize(campione);
    const double cellaCampione = QFontMetricsF(f).ascent() + QFontMetricsF(f).descent();
    f.setPixelSize(std::max(1, arrotonda(cella * campione / cellaCampione)));
    font_ = f;
    // StartDoc calls this before any page is open; NuovaPagina then applies font_ itself.
    if (painter_.isActive()) painter_.setFont(font_);
}

void cPrinterPreview::setFontName(const QString& nome) {
    if (!registrando_) return;
    fontName_ = nome;
    aggiornaFont();
}

void cPrinterPreview::setFontSize(int punti) {
    // Zero or negative sizes are ignored and the current size stays.
    if (!registrando_ || punti <= 0) return;
    fontSize_ = punti;
    aggiornaFont();
}

void cPrinterPreview::setFontBold(bool grassetto) {
    if (!registrando_) return;
    fontBold_ = grassetto;
    aggiornaFont();
}

int cPrinterPreview::TextWidth(const QString& Stringa) const {
    if (!registrando_) return 0;
    const int media = QFontMetrics(font_).averageCharWidth();
    double w = 0;
    for (const QChar c : Stringa) {
        const bool maiuscola = c.unicode() >= 'A' && c.unicode() <= 'Z';
        // The running total is rounded after each character. With an average of 40 pixels, "Ab"
        // gives 60 + 40 = 100 pixels.
        w = std::nearbyint(w + (maiuscola ? 1.5 * media : media));
    }
    // Subtracting the conversion of 0 cancels the offset ox_. At 2.362 pixels per unit, 100 pixels
    // become 42 units.
    return DispositivoAUnita(w, 0).x() - DispositivoAUnita(0, 0).x();
}

int cPrinterPreview::TextHeight() const {
    if (!registrando_) return 0;
    const QFontMetrics fm(font_);
    const int h = fm.ascent() + fm.descent() + fm.leading();
    return DispositivoAUnita(0, h).y() - DispositivoAUnita(0, 0).y();
}

void cPrinterPreview::setForeColor(const QColor& c) {
    if (!registrando_) return;
    fore_ = c;
    painter_.setPen(c);
}

void cPrinterPreview::setBackColor(const QColor& c) {
    if (!registrando_) return;
    back_ = c;
    painter_.setBackground(c);
}

void cPrinterPreview::DrawText(int x1, int y1, int x2, int y2, const QString& Stringa, int formattazione,
                               std::optional<QColor> foreColor, std::optional<QColor> backColor) {
    if (!registrando_) return;
    if (foreColor) setForeColor(*foreColor);
    if (backColor) setBackColor(*backColor);
    // QRect(p1, p2) includes p2, so the corner is pulled in one pixel and the rectangle stops just
    // short of (x2, y2).
    const QRect r(UnitaADispositivo(x1, y1), UnitaADispositivo(x2, y2) - QPoint(1, 1));
    painter_.drawText(r, flagQt(formattazione), righeQt(Stringa));
}

void cPrinterPreview::PrintOut(int x, int y, const QString& Stringa, std::optional<QColor> foreColor,
                               std::optional<QColor> backColor) {
    if (!registrando_) return;
    if (foreColor) setForeColor(*foreColor);
    if (backColor) setBackColor(*backColor);
    const QPoint p = UnitaADispositivo(x, y);
    // The rectangle reaches a page size beyond p and does not clip, so the line is neither wrapped
    // nor cut.
    painter_.drawText(QRect(p, dispositivo_), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                      righeQt(Stringa));
}

void cPrinterPreview::ShowPage(int pagina) {
    if (!concluso_ || pagina < 1 || pagina > Pages_) return;
    Page_ = pagina;
    // Without a page picture, only the current page changes.
    if (PCT_) PCT_->mostra(this, pagina);
}

void cPrinterPreview::DisegnaPagina(QPainter& p, int pagina, const QRectF& area) const {
    if (!concluso_ || pagina < 1 || pagina > Pages_ || dispositivo_.isEmpty()) return;
    // One factor keeps the proportions. For example, 4488×6543 into 595×842 gives min(0.1326,
    // 0.1287) = 0.1287, so the height limits the page.
    const double s = std::min(area.width() / dispositivo_.width(), area.height() / dispositivo_.height());
    p.save();
    p.translate(area.topLeft());
    p.scale(s, s);
    // After EndDoc pagine_ holds one picture per closed page, exactly Pages_ of them, so index
    // pagina − 1 is in range.
    p.drawPicture(0, 0, pagine_[static_cast<std::size_t>(pagina - 1)]);
    p.restore();
}

namespace {
QRectF areaStampabile(QPrinter& stampante) {
    // Only the printable area's size is used, placed at the painter's origin.
    return QRectF(QPointF(0, 0), stampante.pageRect(QPrinter::DevicePixel).size());
}
}  // namespace

void cPrinterPreview::PrintReport(QPrinter& stampante, QPainter& p) const {
    if (!concluso_) return;
    for (int i = 1; i <= Pages_; ++i) {
        // A new sheet comes before every page except the first, so the job ends without an empty
        // sheet.
        if (i > 1) stampante.newPage();
        DisegnaPagina(p, i, areaStampabile(stampante));
    }
}

void cPrinterPreview::PrintPage(QPrinter& stampante, QPainter& p, int pagina) const {
    if (!concluso_) return;
    // Page 0 selects the current page.
    DisegnaPagina(p, pagina == 0 ? Page_ : pagina, areaStampabile(stampante));
}

}  // namespace miradux
