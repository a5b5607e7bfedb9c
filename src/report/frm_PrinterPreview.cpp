/*
 * A top-level window that owns the page engine and shows its pages in a PaginaAnteprima child
 * placed below the button strip. Page, zoom, go-to, print and copy commands go to the engine. A
 * zoom change sizes the picture from the paper size. Layout then sets the bars' visibility,
 * geometry and ranges from the window and picture sizes. The picture's position is the bars'
 * values themselves. The window deletes itself on close.
 */
#include "report/frm_PrinterPreview.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "widgets/Controlli.h"
#include "widgets/FormGeometry.h"
#include "widgets/QtMessageSink.h"
#include "model/Canvas.h"
#include "model/MessageSink.h"
#include "model/Tools.h"
#include "report/LavoroStampa.h"
#include "report/SelezioneTesto.h"

namespace miradux {

namespace {

// This is the index of "100%" in the zoom list built in the constructor, so the two must change
// together.
constexpr int PosizioneZoom100 = 3;
// The number of characters selected when the go-to box gets the focus.
constexpr int CaratteriVaiA = 255;
// Bounds of a 16-bit integer, which a16 clamps to.
constexpr int Min16 = -32768;
constexpr int Max16 = 32767;
constexpr int LarghezzaAngolo = 31;  // 465 twips
constexpr int AltezzaAngolo = 28;    // 420 twips

// The file dialog and the messages that the preview opens stand over it, and once they
// close it is the window in front again, not the (maximised) main window it belongs to.
class InPrimoPiano {
public:
    // The guard must be built before the dialog or message it covers, so its destructor raises the
    // preview after that closes.
    InPrimoPiano(QWidget& w, MessageSink& sink) : w_(w), messaggi_(sink, &w) {}
    ~InPrimoPiano() {
        w_.raise();
        w_.activateWindow();
    }
    InPrimoPiano(const InPrimoPiano&) = delete;
    InPrimoPiano& operator=(const InPrimoPiano&) = delete;

private:
    QWidget& w_;
    MessaggiSopra messaggi_;
};

// Rounds, then clamps: 40000.4 becomes 32767.
int a16(double v) { return std::clamp(static_cast<int>(std::nearbyint(v)), Min16, Max16); }

// A bar whose minimum end may lie above its maximum end: the minimum stays at the bar's
// left (top) end. A position outside the new range goes to its nearer end; the first
// layout puts it at the minimum end.
void impostaBarra(QScrollBar* b, int min, int max, int piccolo, int grande, bool primo) {
    // A page larger than the window gives a negative max. With W = 800, Pw = 1200 and V = 19, max
    // = 800 − 1226 = −426. The range is then −426..7, inverted so that 7, the picture at its
    // margin, stays at the left end.
    b->setInvertedAppearance(min > max);
    b->setInvertedControls(min > max);
    b->setRange(std::min(min, max), std::max(min, max));
    b->setSingleStep(piccolo);
    b->setPageStep(grande);
    if (primo) b->setValue(min);
}

// The go-to number: the whole text (blanks aside, as LeggiNum skips them) must be a
// number, written with the decimal separator sep or a point.
std::optional<double> numeroDigitato(const QString& testo, char sep) {
    std::string t = testo.toStdString();
    const double v = LeggiNum(t, sep);  // rewrites the separator as a point
    static const QRegularExpression numero("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?$");
    QString s = QString::fromStdString(t);
    // Blanks are removed before matching. "3,5" with a comma separator has already become "3.5"
    // and passes; "1a" fails.
    s.remove(QRegularExpression("[ \\t\\n]"));
    // Text that is not a number leaves the page unchanged.
    if (!numero.match(s).hasMatch()) return std::nullopt;
    return v;
}

}  // namespace

PaginaAnteprima::PaginaAnteprima(QWidget* parent) : QWidget(parent) {
    setObjectName("PCT");
    // paintEvent fills the whole widget white itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaginaAnteprima::mostra(const cPrinterPreview* e, int pagina) {
    engine_ = e;
    // A null engine forces page 0, so paintEvent draws only the white sheet.
    pagina_ = e ? pagina : 0;
    update();
}

QImage PaginaAnteprima::immagine() { return grab().toImage(); }

void PaginaAnteprima::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!engine_ || pagina_ < 1) return;
    // The printable area at its place on the sheet.
    const QPageLayout& l = engine_->layout();
    const QRectF carta = l.fullRect(QPageLayout::Point);
    const QRectF area = l.paintRect(QPageLayout::Point);
    // An empty paper rectangle would make the factors divide by zero.
    if (carta.isEmpty()) return;
    const double kx = width() / carta.width(), ky = height() / carta.height();
    // The printable area keeps its place on the sheet. For example, on 595 points drawn 794 pixels
    // wide, kx ≈ 1.334, so a 28-point margin becomes 37 pixels.
    engine_->DisegnaPagina(p, pagina_, QRectF(area.x() * kx, area.y() * ky, area.width() * kx, area.height() * ky));
}

frm_PrinterPreview::frm_PrinterPreview(std::unique_ptr<cPrinterPreview> engine, Stampante& stampante,
                                       MessageSink& sink, char separatore, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Preview_(std::move(engine)),
      stampante_(stampante),
      sink_(sink),
      separatore_(separatore) {
    setObjectName("frm_PrinterPreview");
    setWindowTitle("Anteprima di stampa");
    // Closing deletes the window and, with it, the engine it owns.
    setAttribute(Qt::WA_DeleteOnClose);

    frame_bottoni_ = new QFrame(this);
    frame_bottoni_->setObjectName("frame_bottoni");
    frame_bottoni_->setFrameShape(QFrame::StyledPanel);
    frame_bottoni_->setFixedHeight(AltezzaBottoni);
    auto* riga = new QHBoxLayout(frame_bottoni_);
    riga->setContentsMargins(4, 2, 4, 2);

    auto* btn_Begin = Pulsante("<<", frame_bottoni_, "btn_Begin");
    auto* btn_Prec = Pulsante("<", frame_bottoni_, "btn_Prec");
    txt_Pagina_ = new QLineEdit("1/1", frame_bottoni_);
    txt_Pagina_->setObjectName("txt_Pagina");
    txt_Pagina_->setReadOnly(true);
    // This box only shows "page/pages"; navigation goes through the buttons and the go-to box.
    txt_Pagina_->setFocusPolicy(Qt::NoFocus);
    txt_Pagina_->setAlignment(Qt::AlignCenter);
    txt_Pagina_->setMaximumWidth(70);
    auto* btn_Succ = Pulsante(">", frame_bottoni_, "btn_Succ");
    auto* btn_End = Pulsante(">>", frame_bottoni_, "btn_End");
    auto* Label1 = new QLabel("Zoom", frame_bottoni_);
    Label1->setObjectName("Label1");
    cmb_Zoom_ = new QComboBox(frame_bottoni_);
    cmb_Zoom_->setObjectName("cmb_Zoom");
    // Each item's data holds the percentage that cmb_Zoom_Click reads.
    for (const int v : {200, 150, 120, 100, 80, 70, 50}) cmb_Zoom_->addItem(QString("%1%").arg(v), v);
    auto* Label2 = new QLabel("Vai a", frame_bottoni_);
    Label2->setObjectName("Label2");
    txt_VaiA_ = new QLineEdit("1", frame_bottoni_);
    txt_VaiA_->setObjectName("txt_VaiA");
    txt_VaiA_->setMaximumWidth(60);
    SelezionaEntrando(txt_VaiA_, CaratteriVaiA);
    auto* btn_stampaPagina = Pulsante("Stampa Pagina", frame_bottoni_, "btn_stampaPagina");
    auto* btn_stampa = Pulsante("Stampa Tutto", frame_bottoni_, "btn_stampa");
    auto* btn_Copia = Pulsante("&Copia negli appunti", frame_bottoni_, "btn_CopiaInClipBoard");
    auto* btn_esci = Pulsante("Esci", frame_bottoni_, "btn_esci");
    for (QWidget* w : std::initializer_list<QWidget*>{btn_Begin, btn_Prec, txt_Pagina_, btn_Succ, btn_End, Label1,
                                                      cmb_Zoom_, Label2, txt_VaiA_, btn_stampaPagina, btn_stampa,
                                                      btn_Copia, btn_esci})
        riga->addWidget(w);
    riga->addStretch(1);

    PCT_ = new PaginaAnteprima(this);
    // The engine's ShowPage now redraws this picture.
    Preview_->setPCT(PCT_);
    HS_ = new QScrollBar(Qt::Horizontal, this);
    HS_->setObjectName("HS");
    HS_->setFixedHeight(Barra);
    VS_ = new QScrollBar(Qt::Vertical, this);
    VS_->setObjectName("VS");
    VS_->setFixedWidth(Barra);
    // The ranges stay empty until the first Layout sets them.
    HS_->setRange(0, 0);
    VS_->setRange(0, 0);
    shape_Rettangolo_ = new QFrame(this);
    shape_Rettangolo_->setObjectName("shape_Rettangolo");
    // This square fills the corner between the two bars.
    shape_Rettangolo_->resize(LarghezzaAngolo, AltezzaAngolo);
    shape_Rettangolo_->setAutoFillBackground(true);

    connect(btn_Begin, &QPushButton::clicked, this, [this] { mostraPagina(1); });
    connect(btn_End, &QPushButton::clicked, this, [this] { mostraPagina(Preview_->Pages()); });
    connect(btn_Prec, &QPushButton::clicked, this, [this] {
        // At the first or last page nothing happens; the arrows never step outside 1..Pages.
        if (Preview_->Page() != 1) mostraPagina(Preview_->Page() - 1);
    });
    connect(btn_Succ, &QPushButton::clicked, this, [this] {
        if (Preview_->Page() != Preview_->Pages()) mostraPagina(Preview_->Page() + 1);
    });
    connect(cmb_Zoom_, &QComboBox::currentIndexChanged, this, [this] { cmb_Zoom_Click(); });
    connect(txt_VaiA_, &QLineEdit::returnPressed, this, [this] { txt_VaiA_Invio(); });
    connect(btn_stampaPagina, &QPushButton::clicked, this, [this] { stampa(false); });
    connect(btn_stampa, &QPushButton::clicked, this, [this] { stampa(true); });
    connect(btn_Copia, &QPushButton::clicked, this, [this] { copiaNegliAppunti(); });
    connect(btn_esci, &QPushButton::clicked, this, &QWidget::close);
    // The bar's value is the picture's coordinate, so scrolling moves the picture directly.
    connect(HS_, &QScrollBar::valueChanged, this, [this](int v) { PCT_->move(v, PCT_->y()); });
    connect(VS_, &QScrollBar::valueChanged, this, [this](int v) { PCT_->move(PCT_->x(), v); });

    // The whole screen, frame included.
    AdattaAlloSchermo(this, AreaSchermo(this).size());
}

// Runs before the engine member is destroyed. The picture, destroyed later with the window's
// children, then no longer points at the engine.
frm_PrinterPreview::~frm_PrinterPreview() { PCT_->mostra(nullptr, 0); }

void frm_PrinterPreview::aggiornaIndicatore() {
    txt_Pagina_->setText(QString("%1/%2").arg(Preview_->Page()).arg(Preview_->Pages()));
}

void frm_PrinterPreview::mostraPagina(int p) {
    Preview_->ShowPage(p);
    aggiornaIndicatore();
}

void frm_PrinterPreview::ShowReport() {
    if (!Preview_->concluso()) return;
    // Page 1 is set first, so cmb_Zoom_Click finds a non-zero page and keeps it.
    Preview_->ShowPage(1);
    // setCurrentIndex signals only when the index changes, so at "100%" already the zoom is
    // applied by a direct call.
    if (cmb_Zoom_->currentIndex() == PosizioneZoom100)
        cmb_Zoom_Click();
    else
        cmb_Zoom_->setCurrentIndex(PosizioneZoom100);
    show();
    aggiornaIndicatore();
}

void frm_PrinterPreview::cmb_Zoom_Click() {
    PCT_->hide();
    const int valore = cmb_Zoom_->currentData().toInt();
    // The sheet at its paper size (whole twips) times the zoom.
    const QSizeF carta = Preview_->layout().fullRect(QPageLayout::Millimeter).size() * (TwipsPerCm / 10);
    PCT_->resize(a16(std::round(carta.width()) * valore / 100 / TwipsPerPixel),
                 a16(std::round(carta.height()) * valore / 100 / TwipsPerPixel));
    // Page 0 appears only before any page was shown; otherwise a zoom change keeps the current
    // page.
    Preview_->ShowPage(Preview_->Page() == 0 ? 1 : Preview_->Page());
    PCT_->show();
    // The new picture size changes the bars' visibility and ranges.
    Layout();
}

void frm_PrinterPreview::Layout() {
    if (isMinimized()) return;
    const int W = width(), H = height();
    const int F = frame_bottoni_->height(), B = HS_->height(), V = VS_->width();
    const int Pw = PCT_->width(), Ph = PCT_->height();
    // A bar is shown when the picture and both margins do not fit beside the other bar. For
    // example, 800 − 19 = 781 ≤ 1200 + 14 shows the horizontal one.
    HS_->setVisible(W - V <= Pw + 2 * Margine);
    VS_->setVisible(H - F - B <= Ph + 2 * Margine);
    // A window smaller than the strip and a bar gives the bars no length, not a negative one.
    frame_bottoni_->setGeometry(0, 0, W, F);
    HS_->setGeometry(0, H - B, std::max(0, W - V), B);
    VS_->setGeometry(W - V, F, V, std::max(0, H - F - B));
    shape_Rettangolo_->move(VS_->x(), HS_->y());
    impostaBarra(HS_, Margine, a16(W - (Pw + Margine + V)), a16(W / 5.0), a16(W / 4.0), primoLayout_);
    impostaBarra(VS_, F + Margine, a16(H - (Ph + Margine + B)), a16(H / 5.0), a16(H / 4.0), primoLayout_);
    primoLayout_ = false;
    // The picture follows the bars' values even when a bar is hidden.
    PCT_->move(HS_->value(), VS_->value());
    // Lowered, so the strip, the bars and the corner square stay above it where they overlap.
    PCT_->lower();
}

void frm_PrinterPreview::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Layout();
}

void frm_PrinterPreview::txt_VaiA_Invio() {
    const std::optional<double> n = numeroDigitato(txt_VaiA_->text(), separatore_);
    if (!n) return;
    double pagina = *n;
    // Out-of-range numbers are written back as the limit. For example, "0" becomes 1, and "99"
    // with 12 pages becomes 12. "2,6" with a comma separator rounds to page 3 and keeps its text.
    if (pagina < 1) {
        pagina = 1;
        txt_VaiA_->setText("1");
    } else if (pagina > Preview_->Pages()) {
        pagina = Preview_->Pages();
        txt_VaiA_->setText(QString::number(Preview_->Pages()));
    }
    mostraPagina(static_cast<int>(std::nearbyint(pagina)));
}

void frm_PrinterPreview::copiaNegliAppunti() {
    // The image is the picture at its current zoom, not the recorded page.
    QGuiApplication::clipboard()->setImage(PCT_->immagine());
    const InPrimoPiano davanti(*this, sink_);
    sink_.mostra("Attenzione!", "Il file è stato copiato negli appunti", MsgIcon::Warning);
}

void frm_PrinterPreview::stampa(bool tutto) {
    const InPrimoPiano davanti(*this, sink_);
    Stampante qui{stampante_.printer(), this, stampante_.sceltaPdf};
    // The callback runs with the print job open; tutto chooses every page, otherwise the page
    // shown.
    EseguiStampa(qui, sink_, [this, tutto](QPrinter& pr, QPainter& p) {
        if (tutto)
            Preview_->PrintReport(pr, p);
        else
            Preview_->PrintPage(pr, p);
    });
}

}  // namespace miradux
