/*
 * Tests the product table: InizArchivio fills eight built-in rows, column 1 holds a name and
 * columns 2 to 4 hold numbers, and an index outside rows 1 to 100 or columns 1 to 4 throws
 * std::out_of_range.
 */
#include "model/Archivio.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/Tools.h"

using namespace miradux;

TEST(Archivio, BuiltInProducts) {
    Archivio a;
    InizArchivio(a);
    EXPECT_EQ(a.NProd, 8);
    EXPECT_NEAR(a.Numero(1, 3), 0.07, 1e-15);
    EXPECT_NEAR(a.Numero(8, 2), 0.00005625, 1e-18);
    EXPECT_EQ(a.Testo(1, 1, '.'), "MIRADUX\xC2\xAE - VXR 800/7");  // registered sign held as UTF-8
    EXPECT_EQ(a.Testo(8, 1, '.'), "MIRADUX\xC2\xAE - VXM 400/25");
    // Rows past NProd, up to row 100, exist but are empty.
    EXPECT_TRUE(a.RigaVuota(9));
    EXPECT_TRUE(a.RigaVuota(100));
    EXPECT_FALSE(a.RigaVuota(8));
}

// Area of one strip of one ply = width × ply thickness, e.g. row 1: 0.07 × 0.00045 = 0.0000315.
TEST(Archivio, AreaIsWidthTimesPlyThicknessInEveryBuiltInRow) {
    Archivio a;
    InizArchivio(a);
    for (int R = 1; R <= a.NProd; ++R) EXPECT_NEAR(a.Numero(R, 2), a.Numero(R, 3) * a.Numero(R, 4), 1e-15) << R;
}

TEST(Archivio, RefillingDiscardsAddedRowsAndGivesTheSameTable) {
    Archivio a;
    InizArchivio(a);
    a.set(9, 1, std::string("prodotto utente"));
    a.set(9, 3, 0.05);
    a.set(2, 3, 0.5);
    a.NProd = 9;
    // Refilling sets NProd back to 8 and restores row 2's width too, so edits to built-in rows are
    // lost as well.
    InizArchivio(a);
    EXPECT_EQ(a.NProd, 8);
    EXPECT_TRUE(a.RigaVuota(9));
    EXPECT_NEAR(a.Numero(2, 3), 0.10, 1e-15);
}

TEST(Archivio, CellsReadAsTextOrNumber) {
    const char sep = ',';
    Archivio a;
    InizArchivio(a);
    // The separator replaces the decimal point, so 0.07 reads as "0,07".
    EXPECT_EQ(a.Testo(1, 3, sep), "0,07");
    EXPECT_EQ(a.Numero(1, 1), 0.0);  // a name is no number
    EXPECT_EQ(a.Testo(9, 1, sep), "");
}

TEST(Archivio, IndexOutsideTheTableIsRefused) {
    Archivio a;
    EXPECT_THROW(a(0, 1), std::out_of_range);
    EXPECT_THROW(a(101, 1), std::out_of_range);
    EXPECT_THROW(a(1, 5), std::out_of_range);
    EXPECT_THROW(a.set(1, 0, 1.0), std::out_of_range);
    // Row 100, column 4 is the last valid cell.
    EXPECT_NO_THROW(a(100, 4));
}
