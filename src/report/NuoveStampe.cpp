/*
 * Records the paged report into a new cPrinterPreview engine. IniziaRelazione starts the document
 * and measures the report font, giving the layout in tenths of a millimetre. NuoveStampe walks
 * OrdineCapitoli and skips the chapters not selected in StatoStampe. For each chapter text it
 * starts a page, draws the footer and lets Compositore::Impagina spread the text over the pages
 * PagineCapitolo gives, each further page with its own footer. A wait window names the chapter
 * being composed, and events are processed between chapters so that it repaints.
 */
#include "report/NuoveStampe.h"

#include <QApplication>
#include <QLabel>
#include <QPageLayout>
#include <QVBoxLayout>
#include <cmath>

#include "widgets/CursoreAttesa.h"
#include "widgets/FormGeometry.h"
#include "model/MessageSink.h"
#include "project/Progetto.h"
#include "report/CapitoliRelazione.h"
#include "report/Impaginazione.h"
#include "report/cPrinterPreview.h"

namespace miradux {

namespace {

constexpr const char* FontRelazione = "Courier New";
constexpr int PuntiRelazione = 9;
constexpr int RigheSopra = 5;  // empty rows above the chapter text
constexpr int RigaPiede = 2;   // the footer stands on the second row from the bottom
constexpr int CaratteriDopoData = 3;
constexpr int DecimiPerMm = 10;
constexpr int FormatoTesto = cPrinterPreview::DT_WORDBREAK | cPrinterPreview::DT_NOCLIP;

// Under the default rounding mode, nearbyint sends 2.5 to 2 and 3.5 to 4.
int arrotonda(double v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

// User input is left queued, so no click reaches a window while the report is composed.
void processaEventi() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Draws the report pages into the engine.
class Compositore {
public:
    Compositore(cPrinterPreview& e, const PaginaRelazione& l, std::string piede, std::string data)
        : e_(e), l_(l), piede_(std::move(piede)), data_(std::move(data)) {}

    void PieDiPagina() {
        // Example: with 69 rows of 40 units each, the footer stands at y = 67 * 40 = 2680.
        const int y = arrotonda((l_.righe - RigaPiede) * static_cast<double>(l_.altezzaRiga));
        e_.PrintOut(MargineRelazione, y, QString::fromStdString(piede_), Qt::black, Qt::white);
        const QString data = QString::fromStdString(data_);
        // The date is right-aligned with three character widths after it. Example: scale width
        // 1900, a date of 8 characters and a character width of 24 give x = 1900 - 11 * 24 = 1636.
        const int x = arrotonda(e_.ScaleWidth() - (data.size() + CaratteriDopoData) * static_cast<double>(l_.larghezzaCarattere));
        e_.PrintOut(x, y, data, Qt::black, Qt::white);
    }

    // The text on pages of its own: the first one is the current page, with its footer.
    void Impagina(const std::string& testo) {
        const std::vector<std::string_view> righe = RigheTesto(testo);
        // RigheTesto always returns at least one line, so NL (the number of CRs) is at least 0 and
        // back() is valid.
        const int NL = static_cast<int>(righe.size()) - 1;
        // The last line is empty when the text ends with CR LF or is empty; PagineCapitolo then
        // lets that line close the previous full page.
        const std::vector<PaginaTesto> pagine = PagineCapitolo(NL, l_.righePerPagina, righe.back().empty());
        const int alto = arrotonda(RigheSopra * static_cast<double>(l_.altezzaRiga));
        // The text box spans righePerPagina lines in the page unit; for example, 61 lines of 40
        // give 2440.
        const int basso = arrotonda(l_.righePerPagina * static_cast<double>(l_.altezzaRiga));
        for (std::size_t k = 0; k < pagine.size(); ++k) {
            // The first page was started and footed by the caller; each later page is started and
            // footed here.
            if (k > 0) {
                e_.NewPage();
                PieDiPagina();
            }
            std::string t;
            // Lines da to a inclusive, each followed by CR LF.
            for (int i = pagine[k].da; i <= pagine[k].a; ++i) t.append(righe[static_cast<std::size_t>(i)]).append("\r\n");
            e_.DrawText(MargineRelazione, alto, l_.W, basso, QString::fromStdString(t), FormatoTesto, Qt::black,
                        Qt::white);
        }
    }

private:
    cPrinterPreview& e_;
    const PaginaRelazione& l_;
    std::string piede_;
    std::string data_;
};

}  // namespace

frmAttesa::frmAttesa(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAttesa");
    setWindowTitle("Attesa . . . .");
    setModal(false);
    auto* v = new QVBoxLayout(this);
    Label1_ = new QLabel("Composizione file di stampa", this);
    Label1_->setObjectName("Label1");
    Label1_->setFont(QFont("MS Sans Serif", 10));
    Label1_->setAlignment(Qt::AlignCenter);
    Label1_->setMinimumWidth(320);
    v->addWidget(Label1_);
}

void frmAttesa::mostraTesto(const QString& testo) { Label1_->setText(testo); }

PaginaRelazione IniziaRelazione(cPrinterPreview& e, const QPageLayout& pagina) {
    PaginaRelazione l;
    const QRectF mm = pagina.paintRect(QPageLayout::Millimeter);
    // Rounded to whole millimetres before scaling: 209.6 mm becomes 210, then 2100.
    l.W = arrotonda(mm.width()) * DecimiPerMm;
    l.H = arrotonda(mm.height()) * DecimiPerMm;
    e.StartDoc(pagina);
    // Sets the engine unit to 0.1 mm over the printable area, which TextHeight and TextWidth below
    // then use.
    e.ScaleMode(0, 0, l.W, l.H);
    e.setFontName(FontRelazione);
    e.setFontBold(false);
    e.setFontSize(PuntiRelazione);
    // The font must be set before these measurements, or the row counts would not match the font
    // that draws the text.
    l.altezzaRiga = e.TextHeight();
    l.larghezzaCarattere = e.TextWidth("-");
    const RighePagina r = RigheDellaPagina(e.ScaleHeight(), l.altezzaRiga);
    l.righe = r.righe;
    l.righePerPagina = r.righePerPagina;
    return l;
}

std::unique_ptr<cPrinterPreview> NuoveStampe(Progetto& P, StatoStampe& S, const QPageLayout& pagina,
                                             MessageSink& sink, QWidget* parent) {
    S.scegliDisponibili(P);
    S.ComPg = PercorsoProgetto(P);

    auto e = std::make_unique<cPrinterPreview>();
    const PaginaRelazione l = IniziaRelazione(*e, pagina);
    // With no line a page, PagineCapitolo would give no page at all, so the report stops here with
    // a warning.
    if (l.righePerPagina <= 0) {
        sink.mostra("Attenzione!",
                    "L'area stampabile del foglio è troppo piccola: non vi entra nessuna riga della relazione.\r"
                    "Scegliere un foglio più grande con \"Imposta stampante\".",
                    MsgIcon::Warning);
        return nullptr;
    }

    // The wait cursor and the wait window last until the function returns.
    CursoreAttesa cursore;
    frmAttesa attesa(parent);
    attesa.show();
    CentraForm(&attesa);
    // Lets the wait window paint before the long composition starts.
    processaEventi();

    Compositore c(*e, l, S.ComPg, DataBreve());
    bool stampato = false;
    for (const int n : OrdineCapitoli) {
        if (!S.StampaSel(n)) continue;
        attesa.mostraTesto(TestoAttesa(n));
        processaEventi();
        const std::vector<std::string> testi = TestiCapitolo(P, n, S.ComPg);
        for (std::size_t j = 0; j < testi.size(); ++j) {
            // A new page starts before every text except the first one of the whole report.
            if (stampato || j > 0) e->NewPage();
            c.PieDiPagina();
            c.Impagina(testi[j]);
        }
        // Set after every selected chapter, even one that gave no text.
        stampato = true;
    }
    attesa.close();
    // The document ends after the wait window closes; the caller receives the recorded engine.
    e->EndDoc();
    return e;
}

}  // namespace miradux
