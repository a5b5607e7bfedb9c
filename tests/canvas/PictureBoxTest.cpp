#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "canvas/PictureBox.h"
#include "canvas/QtCanvas.h"

using namespace miradux;

namespace {
// A 200 × 100 picture on the user scale x -1..1, y 1 (top) .. -1 (bottom):
// 100 px per unit across, 50 px per unit upwards.
struct Picture {
    PictureBox box;
    Canvas& c;
    Picture() : c((box.resize(200, 100), box.canvas())) {
        box.setBackColor(Qt::white);
        c.clear();
        c.setScale(-1, 1, 1, -1);
    }
    QColor at(int x, int y) { return box.image().pixelColor(x, y); }
};
}  // namespace

TEST(PictureBox, MapsUserCoordinatesWithYUpwards) {
    Picture p;
    EXPECT_DOUBLE_EQ(p.c.widthPx(), 200);
    EXPECT_DOUBLE_EQ(p.c.heightPx(), 100);
    p.c.setDrawWidth(3);
    // Horizontal line at y = 0.5: pixel row (1 - 0.5) · 50 = 25, from x = 0 (px 100) to 1 (px 200).
    p.c.line(0, 0.5, 1, 0.5, QBColor(12));
    EXPECT_EQ(p.at(150, 25), QColor(255, 0, 0));
    EXPECT_EQ(p.at(50, 25), QColor(Qt::white));
    EXPECT_EQ(p.at(150, 75), QColor(Qt::white));
}

TEST(PictureBox, FilledCircleKeepsItsRadiusInHorizontalUnits) {
    Picture p;
    p.c.setFillSolid(true);
    p.c.setFillColor(QBColor(4));
    // Radius 0.2 across = 20 px; the centre (0, 0) is pixel (100, 50).
    p.c.circle(0, 0, 0.2, QBColor(4));
    EXPECT_EQ(p.at(100, 50), QColor(128, 0, 0));
    EXPECT_EQ(p.at(100, 50 - 15), QColor(128, 0, 0));  // 15 px up: inside
    EXPECT_EQ(p.at(100, 50 - 25), QColor(Qt::white));  // 25 px up: outside
}

TEST(PictureBox, ClearWithPersistentDrawingOffDropsOnlyTheTemporaryDrawing) {
    Picture p;
    p.c.setDrawWidth(3);
    p.c.line(-1, 0.5, 1, 0.5, QBColor(0));  // kept, row 25
    p.c.setAutoRedraw(false);
    p.c.line(-1, -0.5, 1, -0.5, QBColor(0));  // temporary, row 75
    EXPECT_EQ(p.at(100, 75), QColor(Qt::black));
    p.c.clear();
    p.c.setAutoRedraw(true);
    EXPECT_EQ(p.at(100, 75), QColor(Qt::white));
    EXPECT_EQ(p.at(100, 25), QColor(Qt::black));
    p.c.clear();  // with persistent drawing on, everything goes
    EXPECT_EQ(p.at(100, 25), QColor(Qt::white));
}

TEST(PictureBox, RefusedScaleAndNonFiniteCoordinatesPaintNothing) {
    Picture p;
    EXPECT_FALSE(p.c.setScale(0, 0, 0, 0));
    p.c.line(-1, 0, std::numeric_limits<double>::quiet_NaN(), 0, QBColor(0));
    for (int x = 0; x < 200; x += 10) EXPECT_EQ(p.at(x, 50), QColor(Qt::white)) << x;
}

TEST(QtCanvas, SymbolLettersAreWrittenInTheLabelFont) {
    QImage img(200, 100, QImage::Format_ARGB32);
    QtCanvas c(&img, QRectF(0, 0, 200, 100));
    c.setScale(0, 1, 2, 0);
    c.setFont("Times New Roman", 12, false);
    const double wGreco = [&] {
        QtCanvas t(&img, QRectF(0, 0, 200, 100));
        t.setScale(0, 1, 2, 0);
        t.setFont("Times New Roman", 12, false);
        return t.textWidth("ε");
    }();
    c.setFontName("Symbol");
    EXPECT_NE(c.currentFont().family(), QString("Symbol"));
    EXPECT_NEAR(c.textWidth("e"), wGreco, 1e-12);
    EXPECT_GT(c.textHeight("e"), 0);
}

TEST(QtCanvas, PaintsWithTheCallersPainterInsideItsArea) {
    // A page 200 × 100 whose right half (x 100..200) holds a picture scaled 0..1 across,
    // 1 (top) .. 0 (bottom): the point (0.5, 0.5) is pixel (150, 50).
    QImage page(200, 100, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QtCanvas c(&painter, QRectF(100, 0, 100, 100));
    c.setScale(0, 1, 1, 0);
    c.setDrawWidth(3);
    c.line(-1, 0.5, 2, 0.5, QBColor(1));  // runs past the area on both sides: clipped
    painter.end();
    EXPECT_EQ(page.pixelColor(150, 50), QColor(0, 0, 128));
    EXPECT_EQ(page.pixelColor(50, 50), QColor(Qt::white));
}
