#include "report/Impaginazione.h"

#include <gtest/gtest.h>

using namespace miradux;

namespace {
// A chapter text of n lines, each ended by CR LF.
std::string Righe(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "riga " + std::to_string(i) + "\r\n";
    return t;
}
}  // namespace

TEST(Impaginazione, LinesAreCountedByCarriageReturns) {
    EXPECT_EQ(NumberLinesFromString("a\r\nb\r\nc\r\n"), 3);
    EXPECT_EQ(NumberLinesFromString("senza ritorno"), 0);
    EXPECT_EQ(NumberLinesFromString("a\r\nb"), 1);  // a last line without CR is not counted

    const std::string tre = "a\r\nb\r\nc\r\n";
    EXPECT_EQ(GetTextFromText(tre, 1, 2), "b\r\nc\r\n");
    EXPECT_EQ(GetTextFromText(tre, 1, 3), "b\r\nc\r\n\r\n");  // past the end: an empty line
    EXPECT_EQ(GetTextFromText(tre, 0, 0), "a\r\n");

    // One CR and one LF right after it end a line; a lone LF belongs to the line.
    const auto r = RigheTesto("x\ny\r\rz\r\n");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], "x\ny");
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], "z");
    EXPECT_EQ(r[3], "");
}

TEST(Impaginazione, RowsOfAPageFromTheLineHeight) {
    // 203 × 289 mm printable, line 3.2 mm: 2890 / 32 = 90.3 → 90 rows, 90 - 8 = 82 lines.
    EXPECT_EQ(RigheDellaPagina(2890, 32).righe, 90);
    EXPECT_EQ(RigheDellaPagina(2890, 32).righePerPagina, 82);
    // 1410 / 32 = 44.06 → 44 rows, 36 lines.
    EXPECT_EQ(RigheDellaPagina(1410, 32).righePerPagina, 36);
    // 288 / 32 = 9 rows: one line. 256 / 32 = 8 rows: none.
    EXPECT_EQ(RigheDellaPagina(288, 32).righePerPagina, 1);
    EXPECT_EQ(RigheDellaPagina(256, 32).righePerPagina, 0);
    EXPECT_EQ(RigheDellaPagina(2890, 0).righePerPagina, 0);
}

TEST(Impaginazione, PagesOfAChapter) {
    using P = std::vector<PaginaTesto>;
    // 200 CRs at 82 lines a page: 200 / 82 = 2 full pages and the rest.
    EXPECT_EQ(PagineCapitolo(200, 82), (P{{0, 81}, {82, 163}, {164, 200}}));
    // 164 CRs: line 164 is the empty line after the last CR LF and adds no page.
    EXPECT_EQ(PagineCapitolo(164, 82), (P{{0, 81}, {82, 164}}));
    // The same count whose last line holds text (no final CR) gets a page of its own
    // instead of being drawn over the top of the second page.
    EXPECT_EQ(PagineCapitolo(164, 82, false), (P{{0, 81}, {82, 163}, {164, 164}}));
    // An empty chapter still gets its page.
    EXPECT_EQ(PagineCapitolo(0, 82), (P{{0, 0}}));
    EXPECT_EQ(PagineCapitolo(81, 82), (P{{0, 81}}));
    EXPECT_EQ(PagineCapitolo(82, 82), (P{{0, 82}}));
    // No line fits: no page.
    EXPECT_TRUE(PagineCapitolo(10, 0).empty());

    // Every line of a 200-line text lands on exactly one page.
    const std::string t = Righe(200);
    std::string unite;
    for (const PaginaTesto& p : PagineCapitolo(NumberLinesFromString(t), 82)) unite += GetTextFromText(t, p.da, p.a);
    EXPECT_EQ(unite, t + "\r\n");  // and the empty line after the last CR LF
}

TEST(Impaginazione, DirectPrintingCarriesLinesOntoFurtherSheets) {
    // Lines 10 high on sheets 35 high: three lines a sheet.
    const auto p = FogliRighe(std::vector<double>(7, 10), 35);
    const int fogli[] = {0, 0, 0, 1, 1, 1, 2};
    const double y[] = {0, 10, 20, 0, 10, 20, 0};
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].foglio, fogli[i]) << i;
        EXPECT_DOUBLE_EQ(p[i].y, y[i]) << i;
    }
    // A wrapped line two rows high that would cross the bottom (20 + 20 > 35) moves on;
    // a line taller than a sheet stands alone at the top of one.
    const auto q = FogliRighe({10, 10, 20, 50, 10}, 35);
    EXPECT_EQ(q[2].foglio, 1);
    EXPECT_DOUBLE_EQ(q[2].y, 0);
    EXPECT_EQ(q[3].foglio, 2);
    EXPECT_DOUBLE_EQ(q[3].y, 0);
    EXPECT_EQ(q[4].foglio, 3);
    for (const auto& r : p) EXPECT_LE(r.y + 10, 35);
}

TEST(Impaginazione, FooterTextFromItsTwoOptions) {
    const struct {
        bool file, data;
        std::string atteso;
    } casi[] = {
        {true, true, "C:/lavori/trave.tra    14/12/26"},
        {false, true, std::string(50, ' ') + "14/12/26"},
        {true, false, "C:/lavori/trave.tra"},
        {false, false, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ComponiPiede(c.file, c.data, "C:/lavori/trave.tra", "14/12/26"), c.atteso) << c.file << c.data;
}
