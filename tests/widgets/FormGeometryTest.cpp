/*
 * Checks the window-geometry helpers: SalvaPosiz records a child control's rectangle as fractions
 * of its window, and Ridimensiona re-applies that record after a resize, so it needs SalvaPosiz
 * first. PosLinea and LineaDa do the same for a line's ends, and CentraForm and MisuraNelloSchermo
 * place and size a window against the screen.
 */
#include "widgets/FormGeometry.h"

#include <QLineF>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace miradux;

TEST(FormGeometry, TwiceAsWideDoublesWidthAndLeftKeepsHeightAndTop) {
    QWidget frm;
    frm.resize(400, 300);
    auto* b = new QPushButton(&frm);
    b->setGeometry(40, 60, 100, 30);
    QVector<PosControllo> pos;
    SalvaPosiz(&frm, pos);
    ASSERT_EQ(pos.size(), 1);
    // 100/400 = 0.25 of the width, 30/300 = 0.1 of the height, top 60/300, left 40/400
    EXPECT_DOUBLE_EQ(pos[0].larg, 0.25);
    EXPECT_DOUBLE_EQ(pos[0].top, 0.2);
    frm.resize(800, 300);
    Ridimensiona(&frm, pos);
    // Each fraction scales with the new size: left 0.1 · 800 = 80, width 0.25 · 800 = 200, while
    // top 60 and height 30 follow the unchanged 300.
    EXPECT_EQ(b->geometry(), QRect(80, 60, 200, 30));
}

TEST(FormGeometry, UnrecordedWindowKeepsItsLayout) {
    QWidget frm;
    frm.resize(400, 300);
    auto* b = new QPushButton(&frm);
    b->setGeometry(10, 20, 30, 40);
    // With an empty record there is nothing to re-apply, so the button stays where it was.
    Ridimensiona(&frm, {});
    EXPECT_EQ(b->geometry(), QRect(10, 20, 30, 40));
}

TEST(FormGeometry, LineFollowsTheWindow) {
    // (100,400)-(300,200) in 1000x1000, re-applied at 2000x1000 -> (200,400)-(600,200)
    const PosControllo p = PosLinea(QLineF(100, 400, 300, 200), 1000, 1000);
    const QLineF l = LineaDa(p, 2000, 1000);
    EXPECT_NEAR(l.x1(), 200, 1e-9);
    EXPECT_NEAR(l.y1(), 400, 1e-9);
    EXPECT_NEAR(l.x2(), 600, 1e-9);
    EXPECT_NEAR(l.y2(), 200, 1e-9);
}

TEST(FormGeometry, WindowLargerThanTheScreenGetsNegativePosition) {
    QWidget frm;
    frm.resize(20000, 20000);
    // Centring a window larger than the screen puts its corner above and left of the origin.
    CentraForm(&frm);
    EXPECT_LT(frm.x(), 0);
    EXPECT_LT(frm.y(), 0);
}

TEST(FormGeometry, AWindowFitsTheScreenWithItsFrame) {
    // A laptop's 1366 × 768 less a 30 px panel, a frame of 2 px borders and a 30 px title:
    // 1100 × 760 wanted, 1366 − 4 = 1362 and 738 − 32 = 706 available.
    const QRect area(0, 30, 1366, 738);
    const QMargins cornice(2, 30, 2, 2);
    // The height of 760 is over the 706 available and is cut, while the width of 1100 fits and
    // stays.
    EXPECT_EQ(MisuraNelloSchermo(QSize(1100, 760), area, cornice), QSize(1100, 706));
    // Only the side that overflows is reduced, here the width to 1362.
    EXPECT_EQ(MisuraNelloSchermo(QSize(1400, 500), area, cornice), QSize(1362, 500));
    EXPECT_EQ(MisuraNelloSchermo(QSize(640, 460), area, cornice), QSize(640, 460));
}
