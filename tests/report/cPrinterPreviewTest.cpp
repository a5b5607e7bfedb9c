#include "report/cPrinterPreview.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "RelazioneDiProva.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

// 8 × 11 inches without margins: 4800 × 6600 pixels of the 600-dpi recording.
QPageLayout Pagina8x11() {
    return QPageLayout(QPageSize(QSizeF(203.2, 279.4), QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QRect Inchiostro(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

TEST(cPrinterPreview, OperationsInTheWrongStateDoNothing) {
    cPrinterPreview e;
    EXPECT_EQ(e.TextWidth("abc"), 0);
    EXPECT_EQ(e.TextHeight(), 0);
    e.NewPage();
    e.ShowPage(1);
    EXPECT_EQ(e.Pages(), 0);
    EXPECT_EQ(e.Page(), 0);

    // A document with nothing drawn and no new page has one blank page.
    e.StartDoc(PaginaA4());
    EXPECT_TRUE(e.registrando());
    e.ShowPage(1);  // not ended yet
    EXPECT_FALSE(e.concluso());
    e.EndDoc();
    EXPECT_EQ(e.Pages(), 1);
    EXPECT_EQ(e.Page(), 1);
    EXPECT_TRUE(Inchiostro(ImmaginePagina(e, 1)).isEmpty());

    // After the end: no drawing, no page, no measure, no second document.
    e.NewPage();
    e.PrintOut(0, 0, "testo");
    e.StartDoc(PaginaA4());
    EXPECT_EQ(e.Pages(), 1);
    EXPECT_EQ(e.TextWidth("abc"), 0);
    EXPECT_TRUE(Inchiostro(ImmaginePagina(e, 1)).isEmpty());
}

TEST(cPrinterPreview, PageScaleMapsOntoTheRecording) {
    cPrinterPreview e;
    e.StartDoc(Pagina8x11());
    ASSERT_EQ(e.dispositivo(), QSize(4800, 6600));
    e.ScaleMode(0, 0, 2000, 2800);
    EXPECT_EQ(e.ScaleWidth(), 2000);
    EXPECT_EQ(e.ScaleHeight(), 2800);
    e.ScaleMode(0, 0, 0, 2800);  // no width: refused, the scale stays
    EXPECT_EQ(e.ScaleWidth(), 2000);
    e.setFontName("Courier New");
    e.setFontSize(9);
    // The page point (1000, 1400) is the pixel (2400, 3300): 1000 × 4800 / 2000 and
    // 1400 × 6600 / 2800. A black background marks the top-left corner of the text cell.
    e.PrintOut(1000, 1400, "M", Qt::black, Qt::black);
    e.EndDoc();
    const QRect ink = Inchiostro(ImmaginePagina(e, 1));
    EXPECT_NEAR(ink.left(), 2400 / 4, 1);
    EXPECT_NEAR(ink.top(), 3300 / 4, 1);
}

TEST(cPrinterPreview, TextMeasuresInTheReportFont) {
    cPrinterPreview e;
    e.StartDoc(Pagina8x11());  // the scale starts in device pixels
    e.setFontName("Courier New");
    e.setFontBold(false);
    e.setFontSize(9);
    // 9 points at 600 dpi: 9 × 600 / 72 = 75 pixels, raised to 76 (75.5 rounds to even):
    // the height of the character cell, hence of a line.
    EXPECT_EQ(e.TextHeight(), 76);
    const int media = QFontMetrics(e.font()).averageCharWidth();
    ASSERT_EQ(media % 2, 0) << "the cases below need an even average width";
    EXPECT_EQ(e.TextWidth("AB"), 3 * media);  // capitals count one and a half
    EXPECT_EQ(e.TextWidth("ab"), 2 * media);
    EXPECT_EQ(e.TextWidth("É"), media);  // only A to Z are capitals here
    EXPECT_EQ(e.TextWidth("9"), media);
    e.setFontBold(true);
    EXPECT_TRUE(e.FontBold());
    EXPECT_EQ(e.font().weight(), QFont::Bold);

    // On the report scale, 0.1 mm: 4800 pixels over 2032 units.
    e.ScaleMode(0, 0, 2032, 2794);
    EXPECT_EQ(e.TextHeight(), 32);  // 76 × 2794 / 6600 = 32.2
}

TEST(cPrinterPreview, PrintsAsManyPdfPagesAsItRecorded) {
    cPrinterPreview e;
    e.StartDoc(PaginaA4());
    e.setFontName("Courier New");
    e.setFontSize(9);
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) e.NewPage();
        e.DrawText(100, 100, 1000, 1000, QString("pagina %1\r\nseconda riga").arg(i),
                   cPrinterPreview::DT_WORDBREAK | cPrinterPreview::DT_NOCLIP, Qt::black, Qt::white);
    }
    EXPECT_EQ(e.Page(), 3);
    e.EndDoc();
    ASSERT_EQ(e.Pages(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Inchiostro(ImmaginePagina(e, i)).isEmpty()) << i;

    QTemporaryDir dir;
    const QString tutte = dir.filePath("tutte.pdf"), una = dir.filePath("una.pdf");
    for (const auto& [file, tutto] : {std::pair{tutte, true}, std::pair{una, false}}) {
        QPrinter pr(QPrinter::HighResolution);
        PreparaPdf(pr, file);
        QPainter p(&pr);
        if (tutto)
            e.PrintReport(pr, p);
        else
            e.PrintPage(pr, p);
    }
    EXPECT_EQ(PaginePdf(tutte), 3);
    EXPECT_EQ(PaginePdf(una), 1);
}
