#pragma once
// The page engine of the report. A document is recorded page by page, one QPicture a
// page kept in memory (no file is written), in a page scale that the caller sets (the
// report uses tenths of a millimetre over the printable area). Pages are recorded as a
// printer of DpiRiferimento would print them: fonts and text widths are measured there.
// After EndDoc the engine shows any page in the preview's page picture and prints all
// pages or one page; each page then fills the printable area of the printer at hand.
//
// Every drawing and page operation does nothing unless a document is being recorded;
// showing and printing do nothing until it has ended.

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QString>
#include <optional>
#include <vector>

class QPrinter;

namespace miradux {

class PaginaAnteprima;

class cPrinterPreview {
public:
    static constexpr int DpiRiferimento = 600;

    // Text-format flags of DrawText (those of the platform's text call).
    static constexpr int DT_CENTER = 1;
    static constexpr int DT_RIGHT = 2;
    static constexpr int DT_WORDBREAK = 16;
    static constexpr int DT_SINGLELINE = 32;
    static constexpr int DT_EXPANDTABS = 64;
    static constexpr int DT_NOCLIP = 256;

    cPrinterPreview();
    ~cPrinterPreview();
    cPrinterPreview(const cPrinterPreview&) = delete;
    cPrinterPreview& operator=(const cPrinterPreview&) = delete;

    // Starts the document on pages of the given layout: a page is its printable area.
    // The scale starts in the device pixels of the recording. Nothing while recording.
    void StartDoc(const QPageLayout& pagina);
    // Closes the page being drawn and starts the next one.
    void NewPage();
    // Closes the last page and ends the document.
    void EndDoc();

    int Pages() const { return Pages_; }
    // While recording the page being drawn; afterwards the page shown (0 before StartDoc).
    int Page() const { return Page_; }
    bool registrando() const { return registrando_; }
    bool concluso() const { return concluso_; }
    // Layout of the pages and their size in device pixels of the recording.
    const QPageLayout& layout() const { return layout_; }
    QSize dispositivo() const { return dispositivo_; }

    // Page coordinates: (ScaleLeft, ScaleTop) is the top-left corner of the page and
    // (ScaleRight, ScaleBottom) its bottom-right one. A zero width or height is refused.
    void ScaleMode(int ScaleLeft, int ScaleTop, int ScaleRight, int ScaleBottom);
    int ScaleLeft() const { return left_; }
    int ScaleTop() const { return top_; }
    int ScaleRight() const { return right_; }
    int ScaleBottom() const { return bottom_; }
    int ScaleWidth() const { return right_ - left_; }
    int ScaleHeight() const { return bottom_ - top_; }

    // Font of the text. A size in points is the height of the character cell.
    void setFontName(const QString& nome);
    void setFontSize(int punti);
    void setFontBold(bool grassetto);
    QString FontName() const { return fontName_; }
    int FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    // The font as recorded, its size in device pixels of the recording.
    QFont font() const { return font_; }

    // Width of the text in page units: every capital letter A-Z counts one and a half
    // average character widths, any other character one. 0 unless recording.
    int TextWidth(const QString& Stringa) const;
    // Height of one line of the current font in page units, whatever the text.
    int TextHeight() const;

    void setForeColor(const QColor& c);
    void setBackColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    QColor backColor() const { return back_; }

    // Text in the rectangle (x1, y1)-(x2, y2) with the DT_ flags; text cells are filled
    // with the background colour. The colours, when given, become the current ones.
    void DrawText(int x1, int y1, int x2, int y2, const QString& Stringa, int formattazione,
                  std::optional<QColor> foreColor = {}, std::optional<QColor> backColor = {});
    // One line of text with its top-left corner at (x, y).
    void PrintOut(int x, int y, const QString& Stringa, std::optional<QColor> foreColor = {},
                  std::optional<QColor> backColor = {});

    // The preview's page picture, where ShowPage draws.
    void setPCT(PaginaAnteprima* pct) { PCT_ = pct; }
    PaginaAnteprima* PCT() const { return PCT_; }
    // Makes page `pagina` (1 to Pages) the current one and shows it in the page picture.
    void ShowPage(int pagina);
    // Every page in order on a job open on the printer, a new sheet between pages.
    void PrintReport(QPrinter& stampante, QPainter& p) const;
    // One page, by default the current one.
    void PrintPage(QPrinter& stampante, QPainter& p, int pagina = 0) const;

    // Page `pagina` drawn over `area` (the place of the printable area) at the largest
    // size that keeps its proportions, from the area's top-left corner.
    void DisegnaPagina(QPainter& p, int pagina, const QRectF& area) const;

private:
    QPoint UnitaADispositivo(double x, double y) const;
    QPoint DispositivoAUnita(double x, double y) const;
    void NuovaPagina();
    void ChiudiPagina();
    void aggiornaFont();

    bool registrando_ = false;
    bool concluso_ = false;
    int Page_ = 0;
    int Pages_ = 0;
    QPageLayout layout_;
    QSize dispositivo_;
    std::vector<QPicture> pagine_;
    QPicture corrente_;
    QPainter painter_;

    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    float sx_ = 1, ox_ = 0, sy_ = 1, oy_ = 0;

    QString fontName_;
    int fontSize_ = 0;
    bool fontBold_ = false;
    QFont font_;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    PaginaAnteprima* PCT_ = nullptr;
};

}  // namespace miradux
