// Builds the report of a sample project, prints it to PDF and renders every page to PNG
// (folder "stampe" beside the test program) for a person to look at.
#include "report/NuoveStampe.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include "RelazioneDiProva.h"
#include "report/CapitoliRelazione.h"
#include "report/Impaginazione.h"
#include "report/cPrinterPreview.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

// Ink between two heights (fractions of the page) and two abscissas.
bool Inchiostro(const QImage& img, double y1, double y2, double x1 = 0, double x2 = 1) {
    for (int y = int(y1 * img.height()); y < int(y2 * img.height()); ++y)
        for (int x = int(x1 * img.width()); x < int(x2 * img.width()); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

class Relazione : public ::testing::Test {
protected:
    void SetUp() override {
        P.Messaggi = &sink;
        ASSERT_NO_FATAL_FAILURE(CaricaECalcola(P, "armata_inferiore.tra"));
    }
    // Line counts (CRs) of the report texts in their order.
    std::vector<int> Righe() {
        std::vector<int> n;
        for (const int c : OrdineCapitoli)
            for (const std::string& t : TestiCapitolo(P, c, "")) n.push_back(NumberLinesFromString(t));
        return n;
    }
    Progetto P;
    RecordingSink sink;
    StatoStampe S;
};

}  // namespace

TEST_F(Relazione, SampleProjectOnA4PrintsToPdfAndPng) {
    const auto e = NuoveStampe(P, S, PaginaA4(), sink);
    ASSERT_TRUE(e);
    EXPECT_TRUE(sink.messaggi.empty());
    EXPECT_EQ(S.ComPg, P.NomeFile);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(S.StampaSel(i));

    // Printable 202.94 × 289.94 mm: W = 2030, H = 2900; a line 32 high gives 90 rows
    // and 82 lines a page.
    cPrinterPreview misura;
    const PaginaRelazione l = IniziaRelazione(misura, PaginaA4());
    EXPECT_EQ(l.W, 2030);
    EXPECT_EQ(l.H, 2900);
    EXPECT_EQ(l.altezzaRiga, 32);
    EXPECT_EQ(l.righePerPagina, 82);
    // Every text of this project (input data, service stresses, bending + and -, shear)
    // has fewer than 82 lines: one page each.
    const std::vector<int> righe = Righe();
    ASSERT_EQ(righe.size(), 5u);
    for (const int n : righe) EXPECT_LT(n, 82);
    EXPECT_EQ(e->Pages(), 5);

    const QString pdf = Cartella("stampe") + "/armata_inferiore.pdf";
    {
        QPrinter pr(QPrinter::HighResolution);
        PreparaPdf(pr, pdf);
        QPainter p(&pr);
        e->PrintReport(pr, p);
    }
    EXPECT_EQ(PaginePdf(pdf), e->Pages());

    // Each page: text below the five empty rows, and one footer two rows above the
    // bottom, with the path at the left and the date at the right.
    const double riga = 32.0 / 2900;
    for (int i = 1; i <= e->Pages(); ++i) {
        const QImage img = ImmaginePagina(*e, i);
        EXPECT_TRUE(img.save(Cartella("stampe") + QString("/pagina_%1.png").arg(i)));
        EXPECT_FALSE(Inchiostro(img, 0, 5 * riga)) << i;
        EXPECT_TRUE(Inchiostro(img, 5 * riga, 7 * riga)) << i;
        EXPECT_TRUE(Inchiostro(img, 88 * riga, 89 * riga, 0, 0.5)) << i;
        EXPECT_TRUE(Inchiostro(img, 88 * riga, 89 * riga, 0.8, 1)) << i;
        EXPECT_FALSE(Inchiostro(img, 89 * riga, 1)) << i;
    }
}

TEST_F(Relazione, LongChaptersRunOverSeveralPages) {
    // Printable 202.94 × 140.94 mm: H = 1410, 44 rows of 32, 36 lines a page.
    cPrinterPreview misura;
    ASSERT_EQ(IniziaRelazione(misura, PaginaA5Orizzontale()).righePerPagina, 36);
    // Each of the five texts holds 37 to 72 lines: two pages each, ten in all.
    for (const int n : Righe()) {
        EXPECT_GT(n, 36);
        EXPECT_LE(n, 72);
    }
    const auto e = NuoveStampe(P, S, PaginaA5Orizzontale(), sink);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Pages(), 10);
    const QString pdf = Cartella("stampe") + "/armata_inferiore_A5.pdf";
    {
        QPrinter pr(QPrinter::HighResolution);
        PreparaPdf(pr, pdf, PaginaA5Orizzontale());
        QPainter p(&pr);
        e->PrintReport(pr, p);
    }
    EXPECT_EQ(PaginePdf(pdf), 10);
}

TEST_F(Relazione, OnlyTheAvailableChaptersAndAFooterWithoutPlaceholder) {
    // Input data alone: one page with its footer. A cancelled file dialog leaves
    // "NoFile" as the project path: the footer shows no path.
    for (int i = 2; i <= 4; ++i) P.setCalcEseguito(i, false);
    P.NomeFile = "NoFile";
    auto e = NuoveStampe(P, S, PaginaA4(), sink);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Pages(), 1);
    EXPECT_EQ(S.ComPg, "");
    EXPECT_FALSE(S.StampaSel(2));
    const QImage img = ImmaginePagina(*e, 1);
    const double riga = 32.0 / 2900;
    EXPECT_FALSE(Inchiostro(img, 88 * riga, 89 * riga, 0, 0.5));  // no path
    EXPECT_TRUE(Inchiostro(img, 88 * riga, 89 * riga, 0.8, 1));   // the date

    // No chapter at all: one blank page without footer.
    P.setCalcEseguito(1, false);
    e = NuoveStampe(P, S, PaginaA4(), sink);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Pages(), 1);
    EXPECT_FALSE(Inchiostro(ImmaginePagina(*e, 1), 0, 1));
}

TEST_F(Relazione, APrintableAreaWithoutRoomForOneLineBuildsNoReport) {
    // 297 - 2 × 140 mm = 17 mm printable: 170 / 32 = 5 rows, no chapter line.
    const QPageLayout stretta(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 140, 0, 140),
                              QPageLayout::Millimeter);
    EXPECT_FALSE(NuoveStampe(P, S, stretta, sink));
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].titolo, "Attenzione!");
    EXPECT_NE(sink.messaggi[0].testo.find("area stampabile"), std::string::npos);
}
