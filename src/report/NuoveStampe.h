#pragma once
// The report builder behind "Stampa": the available chapters cut into pages of a fixed
// number of lines in "Courier New" 9, each page with a footer that carries the project
// file path and the date, recorded into a new page engine. The small wait window
// frmAttesa names the chapter being composed.

#include <QDialog>
#include <memory>

class QLabel;
class QPageLayout;

namespace miradux {

class MessageSink;
class cPrinterPreview;
struct Progetto;
struct StatoStampe;

class frmAttesa : public QDialog {
    Q_OBJECT
public:
    explicit frmAttesa(QWidget* parent = nullptr);
    void mostraTesto(const QString& testo);

private:
    QLabel* Label1_;
};

// Page layout of the report, in tenths of a millimetre of the printable area.
struct PaginaRelazione {
    int W = 0, H = 0;          // printable width and height
    int altezzaRiga = 0;       // one line of the report font
    int larghezzaCarattere = 0;
    int righe = 0;             // whole lines in the page height
    int righePerPagina = 0;    // chapter lines on a page
};

inline constexpr int MargineRelazione = 180;  // left edge of the text and of the footer

// Chooses the available chapters, sets ComPg to the project path and records the report
// into a new engine for pages of `pagina`. When not one chapter line fits the printable
// area it says so through the sink and returns null.
std::unique_ptr<cPrinterPreview> NuoveStampe(Progetto& P, StatoStampe& S, const QPageLayout& pagina,
                                             MessageSink& sink, QWidget* parent = nullptr);

// Starts the report's document on a new engine: page unit 0.1 mm from the top-left
// corner of the printable area, the report font; gives the layout measured with it.
PaginaRelazione IniziaRelazione(cPrinterPreview& e, const QPageLayout& pagina);

}  // namespace miradux
