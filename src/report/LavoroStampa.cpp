/*
 * Owns or borrows the QPrinter that the printing code shares, runs one painter job on it and
 * prints plain texts line by line. Stampante::printer builds its own printer on the first call
 * unless one was lent. EseguiStampa asks for a PDF file when needed, opens a QPainter, hands it to
 * the job callback and reports a failed job through the sink. StampaTesti is one such job: it
 * measures every line, then lets FogliRighe decide where the sheets break.
 */
#include "report/LavoroStampa.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <limits>

#include "model/MessageSink.h"
#include "report/Impaginazione.h"

namespace miradux {

namespace {

constexpr const char* FontRelazione = "Courier New";

QString sceltaFilePdf(Stampante& s) {
    // The test hook takes precedence over the dialog, and its answer is used as it is, with no
    // suffix added.
    if (s.sceltaPdf) return s.sceltaPdf();
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString f = QFileDialog::getSaveFileName(s.finestra, "Stampa su file PDF",
                                             QDir(cartella).filePath("Relazione.pdf"), "file PDF (*.pdf)");
    // The suffix is added only when the name has none: "rel" becomes "rel.pdf", while "rel.txt" is
    // kept.
    if (!f.isEmpty() && QFileInfo(f).suffix().isEmpty()) f += ".pdf";
    return f;
}

}  // namespace

Stampante::Stampante(QWidget* f) : finestra(f) {}

Stampante::Stampante(QPrinter& printer, QWidget* f, std::function<QString()> scelta)
    : finestra(f), sceltaPdf(std::move(scelta)), printer_(&printer) {}

Stampante::~Stampante() = default;

QPrinter& Stampante::printer() {
    // propria_ owns a printer only when none was lent; printer_ points to whichever one is in use.
    if (!printer_) {
        propria_ = std::make_unique<QPrinter>();
        printer_ = propria_.get();
        // Only when no printer is installed is the output switched to PDF on A4; otherwise the new
        // QPrinter keeps the settings it was built with.
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setPageSize(QPageSize(QPageSize::A4));
        }
    }
    return *printer_;
}

bool EseguiStampa(Stampante& s, MessageSink& sink, const std::function<void(QPrinter&, QPainter&)>& lavoro) {
    QPrinter& pr = s.printer();
    // A file asked for this job only: the next job asks again rather than overwrite it.
    const bool chiediFile = pr.outputFormat() == QPrinter::PdfFormat && pr.outputFileName().isEmpty();
    if (chiediFile) {
        const QString f = sceltaFilePdf(s);
        // A cancelled choice returns before any painter is opened, and no message is shown.
        if (f.isEmpty()) return false;
        pr.setOutputFileName(f);
    }
    bool ok = false;
    {
        QPainter p;
        if (p.begin(&pr)) {
            lavoro(pr, p);
            ok = p.end();
        }
    }
    // The name is read before it is cleared, so the message can name the file that was attempted.
    const QString file = pr.outputFileName();
    // The name is cleared only when this job set it; a name the caller chose stays.
    if (chiediFile) pr.setOutputFileName(QString());
    if (!ok) {
        const std::string testo = file.isEmpty()
            ? std::string("La stampante non ha accettato la stampa.")
            : "Impossibile scrivere il file " + file.toStdString();
        sink.mostra("Impossibile stampare!", testo, MsgIcon::Critical);
    }
    return ok;
}

void StampaTesti(QPrinter& stampante, QPainter& p, const std::vector<std::string>& testi, int punti) {
    QFont font(FontRelazione);
    font.setPointSize(punti);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF fm(font, &stampante);
    // Sizes are in device pixels, the unit of the painter on the printer; all positions below use
    // them.
    const QSizeF foglio = stampante.pageRect(QPrinter::DevicePixel).size();
    const int flag = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    bool primo = true;
    for (const std::string& testo : testi) {
        if (!primo) stampante.newPage();
        primo = false;
        std::vector<QString> righe;
        std::vector<double> altezze;
        for (const std::string_view r : RigheTesto(testo)) {
            righe.push_back(QString::fromUtf8(r.data(), static_cast<qsizetype>(r.size())));
            // Measuring against the sheet width with an unbounded height gives the wrapped height.
            // The max gives an empty line at least one line spacing.
            const QRectF ingombro = fm.boundingRect(QRectF(0, 0, foglio.width(), std::numeric_limits<int>::max()),
                                                    flag, righe.back());
            altezze.push_back(std::max(fm.lineSpacing(), ingombro.height()));
        }
        const std::vector<PosizioneRiga> pos = FogliRighe(altezze, foglio.height());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            // A new sheet starts whenever FogliRighe moved to the next sheet index; y then
            // restarts at 0 there.
            if (i > 0 && pos[i].foglio != pos[i - 1].foglio) stampante.newPage();
            p.drawText(QRectF(0, pos[i].y, foglio.width(), altezze[i]), flag, righe[i]);
        }
    }
}

}  // namespace miradux
