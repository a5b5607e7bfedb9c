#include <gtest/gtest.h>

#include <array>

#include "DrawTestSupport.h"
#include "model/Archivio.h"
#include "model/SezCAP.h"
#include "model/SezCAPDraw.h"

using namespace miradux;
using namespace miradux::test;

namespace {

struct Strato {
    double bTop, bBot, h;
};

SezCAP Sezione(std::initializer_list<Strato> strati) {
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    s.Nt = static_cast<int>(strati.size());
    int i = 1;
    for (const auto& t : strati) {
        s.setTr(i, 1, t.bTop);
        s.setTr(i, 2, t.bBot);
        s.setTr(i, 3, t.h);
        ++i;
    }
    return s;
}

SezCAP Rettangolo() { return Sezione({{0.30, 0.30, 0.50}}); }

void LivelloBarre(SezCAP& s, int i, double n, double d, double y) {
    s.Nl = std::max(s.Nl, i);
    s.setAf(i, 1, n);
    s.setAf(i, 2, d);
    s.setAf(i, 4, y);
}

void LivelloTrefoli(SezCAP& s, int i, double n, double d, double y, double area) {
    s.Np = std::max(s.Np, i);
    s.setAp(i, 1, n);
    s.setAp(i, 2, y);
    s.setAp(i, 3, d);
    s.setAp(i, 4, area);
}

Archivio ProdottoLargo10cm() {
    Archivio a;
    a.NProd = 1;
    a.set(1, 2, 0.0000225);
    a.set(1, 3, 0.10);
    a.set(1, 4, 0.000225);
    return a;
}

}  // namespace

TEST(SezCAPDraw, SectionWithoutHeightLeavesTheBoxBlank) {
    SezCAP s = Sezione({{0, 0, 0}});
    CanvasRecorder c(200, 200);
    Draw(s, c, true, Archivio{});
    ASSERT_EQ(c.ops.size(), 1u);
    EXPECT_EQ(c.ops[0].tipo, CanvasOp::Tipo::Clear);
}

TEST(SezCAPDraw, WindowFitsTheSectionWithXOnTheAxisAndYFromTheBottom) {
    // Rectangle 0.30 × 0.50. R = height / width of the box; m = 1.25, or 1.4 with a slab.
    // R = 2: 0.50 < 2·0.30, wide: x = ±m·0.30/2, y = (0.50 ∓ m·0.30·2)/2
    //   m 1.25: ±0.1875, −0.125 .. 0.625;  m 1.4: ±0.21, −0.17 .. 0.67.
    // R = 1: 0.50 ≥ 0.30, tall: x = ±m·0.50/2, y = −0.075 .. 0.575
    //   m 1.25: ±0.3125;  m 1.4: ±0.35.
    struct Caso {
        double w, h;
        bool okSol;
        double xr, yb, yt;
    };
    const Caso casi[] = {
        {100, 200, false, 0.1875, -0.125, 0.625},
        {100, 200, true, 0.21, -0.17, 0.67},
        {200, 200, false, 0.3125, -0.075, 0.575},
        {200, 200, true, 0.35, -0.075, 0.575},
    };
    for (const auto& k : casi) {
        for (const bool rinfcode : {false, true}) {
            CanvasRecorder c(k.w, k.h);
            Draw(Rettangolo(), c, rinfcode, Archivio{}, k.okSol, 0.1);
            EXPECT_NEAR(c.scaleLeft(), -k.xr, 1e-12) << k.w << " " << k.okSol;
            EXPECT_NEAR(c.scaleRight(), k.xr, 1e-12);
            EXPECT_NEAR(c.scaleTop(), k.yt, 1e-12);
            EXPECT_NEAR(c.scaleBottom(), k.yb, 1e-12);
            EXPECT_TRUE(c.autoRedraw());
        }
    }
}

TEST(SezCAPDraw, ZeroSizedBoxDrawsNothing) {
    CanvasRecorder c(0, 200);
    Draw(Rettangolo(), c, true, Archivio{});
    EXPECT_TRUE(c.lines().empty());
}

TEST(SezCAPDraw, OutlineOfTAndInvertedT) {
    const Colore bianco = QBColor(15);
    {
        // Flange 0.60 × 0.15 on a web 0.30 × 0.45.
        CanvasRecorder c(200, 200);
        Draw(Sezione({{0.60, 0.60, 0.15}, {0.30, 0.30, 0.45}}), c, false, Archivio{});
        const auto l = c.lines(bianco);
        EXPECT_EQ(l.size(), 8u);  // web: 2 sides + bottom; flange: 2 sides + 2 steps; top
        EXPECT_EQ(ContaLinee(l, -0.15, 0, 0.15, 0), 1);        // web bottom, across
        EXPECT_EQ(ContaLinee(l, -0.15, 0, -0.15, 0.45), 1);    // web sides
        EXPECT_EQ(ContaLinee(l, 0.15, 0, 0.15, 0.45), 1);
        EXPECT_EQ(ContaLinee(l, -0.30, 0.45, -0.15, 0.45), 1);  // steps at the joint
        EXPECT_EQ(ContaLinee(l, 0.30, 0.45, 0.15, 0.45), 1);
        EXPECT_EQ(ContaLinee(l, -0.30, 0.45, -0.30, 0.60), 1);  // flange sides
        EXPECT_EQ(ContaLinee(l, -0.30, 0.60, 0.30, 0.60), 1);   // top edge
        for (const auto& o : l) EXPECT_EQ(o.larghezza, 2);
    }
    {
        // Inverted: the flange below; the steps run from the web's bottom corners out.
        CanvasRecorder c(200, 200);
        Draw(Sezione({{0.30, 0.30, 0.45}, {0.60, 0.60, 0.15}}), c, false, Archivio{});
        const auto l = c.lines(bianco);
        EXPECT_EQ(ContaLinee(l, -0.30, 0, 0.30, 0), 1);
        EXPECT_EQ(ContaLinee(l, -0.15, 0.15, -0.30, 0.15), 1);
        EXPECT_EQ(ContaLinee(l, 0.15, 0.15, 0.30, 0.15), 1);
        EXPECT_EQ(ContaLinee(l, -0.15, 0.60, 0.15, 0.60), 1);
    }
}

TEST(SezCAPDraw, BarsSpreadAcrossTheWidthAndStrandsGroupOnTheAxis) {
    // Web 0.30: n > 1 bars from −(0.15 − 0.03) = −0.12 to 0.12, s = 0.24/(n − 1).
    // Strands 12.5 mm: s = 2·0.0125 = 0.025; two at ±s/2, three at 0 and ±s.
    SezCAP s = Rettangolo();
    LivelloBarre(s, 1, 2, 0.016, 0.04);
    LivelloBarre(s, 2, 3, 0.016, 0.20);
    LivelloBarre(s, 3, 1, 0.016, 0.30);
    LivelloBarre(s, 4, 2, 0.016, 0);      // at height 0: not drawn
    LivelloBarre(s, 5, 2, 0.016, 0.60);   // above the section: width 0, both on the axis
    LivelloTrefoli(s, 1, 2, 0.0125, 0.10, 0.93e-4);
    LivelloTrefoli(s, 2, 3, 0.0125, 0.40, 0.93e-4);
    LivelloTrefoli(s, 3, 2, 0.0125, 0.0, 0.93e-4);  // at height 0 with an area: drawn
    LivelloTrefoli(s, 4, 2, 0.0125, 0.45, 0);       // no area: not drawn
    CanvasRecorder c(200, 200);
    Draw(s, c, false, Archivio{});

    using V = std::vector<double>;
    struct Caso {
        double y;
        V x;
    };
    const Caso casi[] = {
        {0.04, {-0.12, 0.12}},      {0.20, {-0.12, 0, 0.12}}, {0.30, {0}},
        {0.60, {0, 0}},             {0.10, {-0.0125, 0.0125}}, {0.40, {-0.025, 0, 0.025}},
        {0.0, {-0.0125, 0.0125}},   {0.45, {}},
    };
    for (const auto& k : casi) {
        const V got = CentriA(c, k.y);
        ASSERT_EQ(got.size(), k.x.size()) << "y = " << k.y;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], k.x[i], 1e-12) << "y = " << k.y;
    }
    for (const auto& o : c.circles()) {
        EXPECT_EQ(o.colore, QBColor(4));
        EXPECT_TRUE(o.pieno);
        EXPECT_EQ(o.riempimento, QBColor(4));
    }
    // A 16 mm bar has radius 0.008; a 12.5 mm strand 0.00625.
    EXPECT_NEAR(c.circles()[0].r, 0.008, 1e-12);
    EXPECT_NEAR(c.circles().back().r, 0.00625, 1e-12);
}

TEST(SezCAPDraw, CountsThatAreNotWholeDrawWholeBarsInsideTheSection) {
    // A count that is not whole is drawn as the whole bars it needs, spread as bars are
    // (from 0.03 inside one face to 0.03 inside the other), and no row of bars or strands
    // reaches past the faces.
    using V = std::vector<double>;
    struct Caso {
        const char* nome;
        double b;              // width of the rectangle 0.50 high, m
        bool trefoli;
        double n, d, y;
        V x;
    };
    const double s7 = (1.00 - 0.06) / 6;     // 6.67 bars: 7 over 0.94 m
    const double s20 = 0.24 / 19;            // 20 strands: 19 · 2 · 0.0152 = 0.578 > 0.24
    const Caso casi[] = {
        {"2.5 bars in 0.30: 3, s = 0.24 / 2", 0.30, false, 2.5, 0.016, 0.04, {-0.12, 0, 0.12}},
        {"6.67 bars in 1.00: 7", 1.00, false, 6.67, 0.012, 0.03, {-3 * s7, -2 * s7, -s7, 0, s7, 2 * s7, 3 * s7}},
        {"0.5 bars: 1 on the axis", 0.30, false, 0.5, 0.016, 0.04, {0}},
        {"whole count computed a hair above 3: 3", 0.30, false, 3 + 1e-12, 0.016, 0.04, {-0.12, 0, 0.12}},
        // 0.04 wide, less than two covers: centres within 0.04 − 0.016, the bars touch the faces.
        {"2 bars in 0.04", 0.04, false, 2, 0.016, 0.04, {-0.012, 0.012}},
        {"5.833 strands ø6: 6 at 2ø", 0.30, true, 35.0 / 6, 0.006, 0.05, {-0.030, -0.018, -0.006, 0.006, 0.018, 0.030}},
        {"20 strands ø15.2 in 0.30: closer", 0.30, true, 20, 0.0152, 0.05,
         {-9.5 * s20, -8.5 * s20, -7.5 * s20, -6.5 * s20, -5.5 * s20, -4.5 * s20, -3.5 * s20, -2.5 * s20,
          -1.5 * s20, -0.5 * s20, 0.5 * s20, 1.5 * s20, 2.5 * s20, 3.5 * s20, 4.5 * s20, 5.5 * s20, 6.5 * s20,
          7.5 * s20, 8.5 * s20, 9.5 * s20}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SezCAP s = Sezione({{c.b, c.b, 0.50}});
        if (c.trefoli)
            LivelloTrefoli(s, 1, c.n, c.d, c.y, 1e-4);
        else
            LivelloBarre(s, 1, c.n, c.d, c.y);
        CanvasRecorder r(200, 200);
        Draw(s, r, false, Archivio{});
        const V got = CentriA(r, c.y);
        ASSERT_EQ(got.size(), c.x.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.x[i], 1e-12);
            EXPECT_LE(std::abs(got[i]) + c.d / 2, c.b / 2 + 1e-12);
        }
    }
}

TEST(SezCAPDraw, BottomAndTopStripsFitTheFaceOrAreLeftOut) {
    // Face 0.30, strips 0.10: g = (0.30 − n·0.10)/n, first from −0.15 + g/2.
    //   n 2: g 0.05 → −0.125..−0.025 and 0.025..0.125; n 3: g 0 → abutting −0.15..0.15;
    //   n 4: g −0.025 < 0 → not drawn.
    const Colore giallo = QBColor(14);
    struct Caso {
        int n;
        std::vector<std::pair<double, double>> strisce;
    };
    const Caso casi[] = {
        {2, {{-0.125, -0.025}, {0.025, 0.125}}},
        {3, {{-0.15, -0.05}, {-0.05, 0.05}, {0.05, 0.15}}},
        {4, {}},
    };
    for (const auto& k : casi) {
        for (const int pos : {0, 1}) {
            SezCAP s = Rettangolo();
            s.setArinf(pos, 1e-4);
            s.setKRinf(pos, 1);
            s.setNstrisce(pos, k.n);
            CanvasRecorder c(200, 200);
            Draw(s, c, true, ProdottoLargo10cm());
            const double y = pos == 0 ? 0 : 0.50;
            const auto l = c.lines(giallo);
            ASSERT_EQ(l.size(), k.strisce.size()) << k.n << " pos " << pos;
            for (const auto& [a, b] : k.strisce) EXPECT_EQ(ContaLinee(l, a, y, b, y, 1e-12), 1) << k.n;
            for (const auto& o : l) EXPECT_EQ(o.larghezza, 4);
        }
    }
}

// The bottom strips lie across the bottom edge: a lowest layer 0.20 m wide at its top and
// 0.40 m at the bottom edge holds three strips of 0.10 m, g = (0.40 − 0.30)/3 = 0.0333,
// the first from −0.20 + g/2 = −0.18333.
TEST(SezCAPDraw, BottomStripsLieAcrossTheBottomEdge) {
    SezCAP s = Sezione({{0.20, 0.20, 0.40}, {0.20, 0.40, 0.10}});
    s.setArinf(0, 1e-4);
    s.setKRinf(0, 1);
    s.setNstrisce(0, 3);
    CanvasRecorder c(200, 200);
    Draw(s, c, true, ProdottoLargo10cm());
    const auto l = c.lines(QBColor(14));
    ASSERT_EQ(l.size(), 3u);
    const double g = 0.10 / 3;
    for (int j = 0; j < 3; ++j) {
        const double x = -0.20 + g / 2 + j * (0.10 + g);
        EXPECT_EQ(ContaLinee(l, x, 0, x + 0.10, 0, 1e-12), 1) << j;
    }
    // A product the table lacks: the strips keep their own width of 0.10 m.
    s.setBfRinf(0, 0.10);
    CanvasRecorder senza(200, 200);
    Draw(s, senza, true, Archivio{});
    EXPECT_EQ(senza.lines(QBColor(14)).size(), 3u);
    EXPECT_EQ(ContaLinee(senza.lines(QBColor(14)), -0.20 + g / 2, 0, -0.10 + g / 2, 0, 1e-12), 1);
}

TEST(SezCAPDraw, OwnGeometryDrawsOneCentredStrip) {
    SezCAP s = Rettangolo();
    s.setArinf(0, 1e-4);
    s.setKRinf(0, 0);
    s.setBfRinf(0, 0.20);
    s.setNstrisce(0, 3);
    CanvasRecorder c(200, 200);
    Draw(s, c, true, Archivio{});
    const auto l = c.lines(QBColor(14));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_TRUE(UnaLinea(l[0], -0.10, 0, 0.10, 0));
}

TEST(SezCAPDraw, SideStripsFollowTheFacesAndTheSlabStandsBesideTheTop) {
    // Trapezoid 0.40 top, 0.20 bottom, 0.50 high: Bsez(y) = 0.20 + 0.40·y.
    // Strip from 0.10 to 0.20: half widths 0.24/2 = 0.12 and 0.28/2 = 0.14.
    // Slab 0.10 (OkSol): square box, tall (0.50 ≥ 0.40): xl = −1.4·0.50/2 = −0.35;
    // top y 0.50 half width 0.20; underside y 0.40 half width (0.20 + 0.16)/2 = 0.18.
    SezCAP s = Sezione({{0.40, 0.20, 0.50}});
    s.setArinf(2, 1e-4);
    s.setNstrisce(2, 1);
    s.setPosStrati(1, 0.10);
    s.setBfRinf(2, 0.10);
    CanvasRecorder c(200, 200);
    Draw(s, c, true, Archivio{}, true, 0.10);
    const auto giallo = c.lines(QBColor(14));
    ASSERT_EQ(giallo.size(), 2u);
    EXPECT_EQ(ContaLinee(giallo, 0.12, 0.10, 0.14, 0.20, 1e-12), 1);
    EXPECT_EQ(ContaLinee(giallo, -0.12, 0.10, -0.14, 0.20, 1e-12), 1);
    const auto nero = c.lines(QBColor(0));
    ASSERT_EQ(nero.size(), 6u);
    EXPECT_EQ(ContaLinee(nero, -0.35, 0.50, -0.20, 0.50, 1e-12), 1);
    EXPECT_EQ(ContaLinee(nero, -0.35, 0.40, -0.18, 0.40, 1e-12), 1);
    EXPECT_EQ(ContaLinee(nero, -0.18, 0.40, -0.18, 0.50, 1e-12), 1);
    EXPECT_EQ(ContaLinee(nero, 0.35, 0.50, 0.20, 0.50, 1e-12), 1);
    for (const auto& o : nero) EXPECT_EQ(o.larghezza, 2);

    CanvasRecorder senza(200, 200);
    Draw(s, senza, false, Archivio{}, true, 0.10);
    EXPECT_TRUE(senza.lines(QBColor(14)).empty());
    EXPECT_TRUE(senza.lines(QBColor(0)).empty());
}

TEST(SezCAPDraw, FaultyStepIsSkippedAndTheRestDrawn) {
    // A bar-level count beyond the table's 20 rows fails at level 21; the strips are drawn.
    SezCAP s = Rettangolo();
    s.Nl = 21;
    for (int k : {0, 1}) {
        s.setArinf(k, 1e-4);
        s.setKRinf(k, 1);
        s.setNstrisce(k, 1);
    }
    CanvasRecorder c(200, 200);
    Draw(s, c, true, ProdottoLargo10cm());
    const auto l = c.lines(QBColor(14));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(UnaLinea(l[0], -0.05, 0, 0.05, 0));
    EXPECT_TRUE(UnaLinea(l[1], -0.05, 0.50, 0.05, 0.50));
}

TEST(SezCAPDraw, SidePairsOffTheFlatFaceAreLeftOut) {
    // T: flange 1.00 × 0.20 over a web 0.30 × 0.40, whose face ends at 0.40 under the flange.
    // Pairs of 0.10: 0.05 to 0.15 and 0.30 to 0.40 on the web (half width 0.15), 0.35 to 0.45
    // across the step, 0.55 to 0.65 above the section; neither of the last two is drawn.
    SezCAP s = Sezione({{1.00, 1.00, 0.20}, {0.30, 0.30, 0.40}});
    s.setArinf(2, 1e-4);
    s.setBfRinf(2, 0.10);
    s.setNstrisce(2, 4);
    for (int j = 1; j <= 4; ++j) s.setPosStrati(j, std::array{0.05, 0.35, 0.30, 0.55}[j - 1]);
    CanvasRecorder c(200, 200);
    Draw(s, c, true, Archivio{});
    const auto giallo = c.lines(QBColor(14));
    ASSERT_EQ(giallo.size(), 4u);
    for (const double x : {-0.15, 0.15}) {
        EXPECT_EQ(ContaLinee(giallo, x, 0.05, x, 0.15, 1e-12), 1) << x;
        EXPECT_EQ(ContaLinee(giallo, x, 0.30, x, 0.40, 1e-12), 1) << x;
    }
}
