/*
 * Checks the fixed sixteen-colour palette, the swap of symbol letters for Greek ones, and
 * CanvasRecorder. The recorder keeps each line and text in the user coordinates chosen by
 * setScale, together with the width, style and colour current when it was drawn. It also keeps a
 * current point that line, lineTo and print move. Text sizes are estimated in pixels from the font
 * size and turned into user units through the scale.
 */
#include <gtest/gtest.h>

#include "model/Canvas.h"
#include "model/CanvasRecorder.h"

using namespace miradux;

// Indices outside 0 to 15, such as 16 and −1, give black, like index 0.
TEST(Canvas, PaletteOfSixteenColours) {
    struct Caso {
        int indice;
        Colore atteso;
    };
    const Caso casi[] = {
        {0, {0, 0, 0}},       {1, {0, 0, 128}},     {4, {128, 0, 0}},      {5, {128, 0, 128}},
        {7, {192, 192, 192}}, {11, {0, 255, 255}},  {12, {255, 0, 0}},     {14, {255, 255, 0}},
        {15, {255, 255, 255}}, {16, {0, 0, 0}},     {-1, {0, 0, 0}},
    };
    // Streaming the index makes a failing case name itself.
    for (const auto& c : casi) EXPECT_EQ(QBColor(c.indice), c.atteso) << c.indice;
}

TEST(Canvas, SymbolLettersBecomeGreek) {
    EXPECT_EQ(SimboloGreco("s"), "σ");
    EXPECT_EQ(SimboloGreco("e"), "ε");
    EXPECT_EQ(SimboloGreco("t"), "τ");
    EXPECT_EQ(SimboloGreco("D"), "Δ");
    // Only the leading letter is swapped; digits, blanks and the percent sign stay as they are.
    EXPECT_EQ(SimboloGreco("e1 %"), "ε1 %");
}

TEST(CanvasRecorder, KeepsUserCoordinatesAndState) {
    CanvasRecorder c(200, 100);
    EXPECT_FALSE(c.setScale(0, 1, 0, -1));  // zero width refused
    // x runs from −1 to 1 and y from 1 at the top to −1 at the bottom, so 200 × 100 px gives 0.01
    // per pixel across and 0.02 down.
    ASSERT_TRUE(c.setScale(-1, 1, 1, -1));
    c.setDrawWidth(3);
    c.setDrawStyle(DrawStyle::Dot);
    c.setForeColor(QBColor(4));
    c.line(0, 0, 0.5, 0.5);
    // lineTo starts from where the previous line ended, (0.5, 0.5), and its own colour does not
    // recolour the line drawn before it.
    c.lineTo(1, 0, QBColor(1));
    ASSERT_EQ(c.lines().size(), 2u);
    const auto l = c.lines()[1];
    EXPECT_DOUBLE_EQ(l.x1, 0.5);
    EXPECT_DOUBLE_EQ(l.y1, 0.5);
    EXPECT_DOUBLE_EQ(l.x2, 1);
    EXPECT_EQ(l.colore, QBColor(1));
    EXPECT_EQ(c.lines()[0].colore, QBColor(4));
    EXPECT_EQ(l.larghezza, 3);
    EXPECT_EQ(l.stile, DrawStyle::Dot);
    // lines(colour) keeps only the lines of that colour, here the one drawn by lineTo.
    EXPECT_EQ(c.lines(QBColor(1)).size(), 1u);
}

TEST(CanvasRecorder, TextIsMeasuredInUserUnits) {
    // 200 px across 2 user units: 0.01 per pixel. Size 9: advance 0.5·9·96/72 = 6 px
    // per character, height 1.2·9·96/72 = 14.4 px over 100 px for 2 units.
    CanvasRecorder c(200, 100);
    c.setScale(-1, 1, 1, -1);
    c.setFontSize(9);
    EXPECT_NEAR(c.textWidth("abc"), 3 * 6 * 0.01, 1e-12);
    EXPECT_NEAR(c.textHeight("abc"), 14.4 * 0.02, 1e-12);
    c.moveTo(0.1, 0.2);
    c.print("ab");
    ASSERT_EQ(c.texts().size(), 1u);
    EXPECT_DOUBLE_EQ(c.texts()[0].x1, 0.1);
    EXPECT_DOUBLE_EQ(c.texts()[0].y1, 0.2);
    // print moves the current x by the text's width: 2 characters × 6 px × 0.01 = 0.12.
    EXPECT_NEAR(c.currentX(), 0.1 + 0.12, 1e-12);
}
