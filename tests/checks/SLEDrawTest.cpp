#include <gtest/gtest.h>

#include "../model/DrawTestSupport.h"
#include "checks/SLE.h"
#include "checks/SLEDraw.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"

using namespace miradux;
using namespace miradux::test;

namespace {

SezCAP Sezione() { return RettangoloProva(); }
MATERIALI Materiali() { return MaterialiProva(); }

// One side strip 0.10 m wide with its lower edge at 0.10 m: its centre at 0.15 m.
SezCAP ConStrisciaLaterale() {
    SezCAP s = Sezione();
    s.setArinf(2, 1e-4);
    s.setNstrisce(2, 1);
    s.setPosStrati(1, 0.10);
    s.setBfRinf(2, 0.10);
    return s;
}

SLE Risultati() {
    SLE v;
    v.sigsup1 = 3000, v.sigSsup1 = 20000, v.sigSinf1 = -50000;
    v.esup1 = 0.0002, v.einf1 = -0.0003, v.ef1S = 0.00018, v.ef1I = -0.00028;
    v.sigsup12 = 10625, v.sigSsup12 = 160000, v.sigSinf12 = -260000;
    v.esup12 = 0.001, v.einf12 = -0.0015, v.ef2S = 0.0008, v.ef2I = -0.0013;
    v.EpRinf = -0.001, v.sigRinf = -230000;
    v.sigsupFre = 8000, v.esupFre = 0.0008, v.einfFre = -0.0012;
    v.sigsupRa = 12000, v.sigSinfRa = -300000, v.sigRinfRa = -276000;
    v.esupRa = 0.0012, v.einfRa = -0.0018, v.efIRa = -0.0016, v.epRinfRa = -0.0012;
    return v;
}

struct Disegno {
    CanvasRecorder tens{200, 200}, def{200, 200};
};

Disegno Disegna(const SLE& v, const SezCAP& s, const MATERIALI& m, int scala, double eSup, double einf,
                double xn, int cond, MessageSink* avvisi = nullptr) {
    Disegno d;
    DrawTensNL(v, d.tens, d.def, s, m, scala, eSup, einf, xn, cond, avvisi);
    return d;
}

}  // namespace

TEST(SLEDraw, NeutralAxisOverTheSection) {
    // Rectangle 0.30: x = ±1.1·0.30/2 = ±0.165; LXs 0.20 → y = 0.50 − 0.20 = 0.30.
    // A picture 300 px high is 4500 twips = 7.94 cm > 0.30: teal lines too, the dotted
    // one at 0.31 (j 1) or 0.29 (j 2). One 10 px high is 0.26 cm < 0.30: blue line only.
    const SezCAP s = Sezione();
    const SLE v;
    struct Caso {
        double hPx;
        int j;
        int linee;
        double yPunt;
    };
    for (const Caso& k : {Caso{300, 1, 3, 0.31}, Caso{300, 2, 3, 0.29}, Caso{10, 1, 1, 0}}) {
        CanvasRecorder c(200, k.hPx);
        DrawXn(v, c, 0.20, s, k.j);
        ASSERT_EQ(c.ops[0].tipo, CanvasOp::Tipo::Clear);
        EXPECT_FALSE(c.ops[0].autoRedraw);  // only the temporary drawing goes
        const auto l = c.lines();
        ASSERT_EQ(static_cast<int>(l.size()), k.linee);
        EXPECT_TRUE(UnaLinea(l[0], -0.165, 0.30, 0.165, 0.30, 1e-12));
        EXPECT_EQ(l[0].colore, QBColor(1));
        if (k.linee == 3) {
            EXPECT_EQ(l[1].colore, Verdeacqua);
            EXPECT_TRUE(UnaLinea(l[2], -0.165, k.yPunt, 0.165, k.yPunt, 1e-12));
            EXPECT_EQ(l[2].stile, DrawStyle::Dot);
        }
        EXPECT_EQ(c.drawStyle(), DrawStyle::Solid);
        EXPECT_TRUE(c.autoRedraw());
    }
    CanvasRecorder c(200, 300);
    DrawXn(v, c, 0, s, 1);
    EXPECT_TRUE(c.lines().empty());
}

TEST(SLEDraw, ScalesCoverAllFourStates) {
    SezCAP s = Sezione();
    MATERIALI m = Materiali();
    const SLE v = Risultati();
    // Stresses (all materials): smax = 160000, smin = −300000, spread 460000 →
    // −346000 .. 206000. Strains: 0.0012 .. −0.0018, spread 0.003 → −0.0021 .. 0.0015,
    // also for the initial state, whose own fibre has no strain.
    // Height: picture square, Htot/B = 0.5/0.3 ≥ 1 → 1.1·0.5 = 0.55 .. −0.05.
    for (int cond : {1, 2}) {
        Disegno d = Disegna(v, s, m, 0, v.esup12, v.einf12, 0.2, cond);
        EXPECT_NEAR(d.tens.scaleLeft(), -346000, 1e-6);
        EXPECT_NEAR(d.tens.scaleRight(), 206000, 1e-6);
        EXPECT_NEAR(d.def.scaleLeft(), -0.0021, 1e-12);
        EXPECT_NEAR(d.def.scaleRight(), 0.0015, 1e-12);
        for (const auto* c : {&d.tens, &d.def}) {
            EXPECT_NEAR(c->scaleTop(), 0.55, 1e-12);
            EXPECT_NEAR(c->scaleBottom(), -0.05, 1e-12);
        }
    }
    // Concrete alone: ±1.8 · 12000 = ±21600, and no steel or fibre line.
    Disegno d = Disegna(v, s, m, 1, v.esup12, v.einf12, 0.2, 2);
    EXPECT_NEAR(d.tens.scaleLeft(), -21600, 1e-9);
    EXPECT_NEAR(d.tens.scaleRight(), 21600, 1e-9);
    EXPECT_TRUE(d.tens.lines(QBColor(4)).empty());
    EXPECT_TRUE(d.tens.lines(QBColor(14)).empty());

    // Any other ScaleCode: concrete edges only, here all positive (largest 12000,
    // smallest 100) → −0.1·12000 .. 1.1·12000 = −1200 .. 13200.
    SLE p = v;
    p.siginf1 = 500, p.siginf12 = 200, p.siginfFre = 300, p.siginfRa = 100;
    d = Disegna(p, s, m, 2, v.esup12, v.einf12, 0.2, 2);
    EXPECT_NEAR(d.tens.scaleLeft(), -1200, 1e-9);
    EXPECT_NEAR(d.tens.scaleRight(), 13200, 1e-9);

    // A picture four times as high as wide: 0.5/0.3 < 4 → bottom (0.5 − 1.2·0.3·4)/2 = −0.47.
    CanvasRecorder t(100, 400), e(100, 400);
    DrawTensNL(v, t, e, s, m, 0, v.esup12, v.einf12, 0.2, 2, nullptr);
    EXPECT_NEAR(t.scaleBottom(), -0.47, 1e-12);
    EXPECT_NEAR(t.scaleTop(), 0.97, 1e-12);
}

TEST(SLEDraw, StressDiagramHatchesTheCompressedConcreteAndMarksTheSteel) {
    SezCAP s = Sezione();
    MATERIALI m = Materiali();
    const SLE v = Risultati();
    // eSup 0.001, xn 0.2: σ = fcd·r(2 − r), r = ε/0.002.
    //   top: r 0.5 → 14166.667·0.75 = 10625; depth 0.1 (i = 15): ε 0.0005, r 0.25 →
    //   14166.667·0.4375 = 6197.917; the 30th line on the axis at y 0.3 with σ 0.
    // Steel: y 0.46 (depth 0.04): ε 0.001·0.16/0.2 = 0.0008 → 2e8·0.0008 = 160000;
    //        y 0.04 (depth 0.46): ε 0.001·(−0.26)/0.2 = −0.0013 → −260000.
    Disegno d = Disegna(v, s, m, 0, 0.001, -0.0015, 0.2, 1);
    const auto teal = d.tens.lines(Verdeacqua);
    ASSERT_EQ(teal.size(), 31u);
    EXPECT_TRUE(UnaLinea(teal[0], 0, 0.5, 10625, 0.5, 1e-6));
    EXPECT_TRUE(UnaLinea(teal[15], 0, 0.4, 6197.917, 0.4, 1e-3));
    EXPECT_TRUE(UnaLinea(teal[30], 0, 0.3, 0, 0.3, 1e-9));
    for (const auto& o : teal) EXPECT_EQ(o.larghezza, 2);
    const auto rosso = d.tens.lines(QBColor(4));
    ASSERT_EQ(rosso.size(), 2u);
    EXPECT_TRUE(UnaLinea(rosso[0], 0, 0.04, -260000, 0.04, 1e-6));
    EXPECT_TRUE(UnaLinea(rosso[1], 0, 0.46, 160000, 0.46, 1e-6));
    EXPECT_TRUE(d.tens.lines(QBColor(14)).empty());  // initial state: no fibre
    EXPECT_EQ(ContaLinee(d.tens.lines(QBColor(15)), 0, 0, 0, 0.5), 1);

    // Neutral axis outside the section (xn 0.6): steps of 0.5/30 down to the bottom edge.
    d = Disegna(v, s, m, 0, 0.001, 0.0002, 0.6, 1);
    const auto tutta = d.tens.lines(Verdeacqua);
    ASSERT_EQ(tutta.size(), 31u);
    EXPECT_NEAR(tutta.back().y1, 0, 1e-12);
    // At the bottom ε = 0.001·(0.6 − 0.5)/0.6 = 0.000167, r 0.0833 → 14166.667·0.1597 = 2262.7.
    EXPECT_NEAR(tutta.back().x2, 14166.667 * (1.0 / 12) * (2 - 1.0 / 12), 1e-2);
}

TEST(SLEDraw, BottomCompressedHatchesUpFromTheBottomEdge) {
    // Negative moment: eSup −0.001, einf 0.0008, xn 0.3 (zero strain at y 0.2): lines at
    // h = i·0.2/30; at the bottom ε 0.0008 → r 0.4, σ = 14166.667·0.64 = 9066.667.
    SezCAP s = Sezione();
    MATERIALI m = Materiali();
    Disegno d = Disegna(Risultati(), s, m, 0, -0.001, 0.0008, 0.3, 1);
    const auto teal = d.tens.lines(Verdeacqua);
    ASSERT_EQ(teal.size(), 31u);
    EXPECT_TRUE(UnaLinea(teal[0], 0, 0, 9066.667, 0, 1e-3));
    EXPECT_TRUE(UnaLinea(teal[30], 0, 0.2, 0, 0.2, 1e-9));
}

TEST(SLEDraw, FibreLinesOfTheCombinations) {
    SezCAP s = ConStrisciaLaterale();
    const MATERIALI m = Materiali();
    RecordingSink sink;
    SLE v = Risultati();
    // Lateral strip at y = 0.10 + 0.05 = 0.15 (depth 0.35). Increments since the initial
    // state: Δtop = 0.001 − 0.0002 = 0.0008, Δbot = −0.0015 + 0.0003 = −0.0012 →
    // xΔ = 0.5·0.0008/0.002 = 0.2; ε = 0.0008·(0.2 − 0.35)/0.2 = −0.0006 →
    // σ = 2.3e8·(−0.0006) = −138000.
    Disegno d = Disegna(v, s, m, 0, v.esup12, v.einf12, 0.2, 2, &sink);
    const auto giallo = d.tens.lines(QBColor(14));
    ASSERT_EQ(giallo.size(), 2u);
    EXPECT_TRUE(UnaLinea(giallo[0], 0, 0, -230000, 0, 1e-6));
    EXPECT_TRUE(UnaLinea(giallo[1], 0, 0.15, -138000, 0.15, 1e-6));
    const auto gialloDef = d.def.lines(QBColor(14));
    ASSERT_EQ(gialloDef.size(), 1u);
    EXPECT_TRUE(UnaLinea(gialloDef[0], 0, 0, -0.001, 0, 1e-12));
    // Strain outline: (0, 0.5) → (0.001, 0.5) → (−0.0015, 0) → (0, 0).
    const auto profilo = d.def.lines(Verdeacqua);
    ASSERT_EQ(profilo.size(), 3u);
    EXPECT_TRUE(UnaLinea(profilo[0], 0, 0.5, 0.001, 0.5));
    EXPECT_TRUE(UnaLinea(profilo[1], 0.001, 0.5, -0.0015, 0));
    EXPECT_TRUE(UnaLinea(profilo[2], -0.0015, 0, 0, 0));

    // A bottom fibre strain of −1e-8 counts as zero: no bottom line in either picture.
    v.EpRinf = -1e-8;
    s.setNstrisce(2, 0);
    d = Disegna(v, s, m, 0, v.esup12, v.einf12, 0.2, 2, &sink);
    EXPECT_TRUE(d.tens.lines(QBColor(14)).empty());
    EXPECT_TRUE(d.def.lines(QBColor(14)).empty());
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST(SLEDraw, LateralStripWithoutStrainIncrementDrawsNoLineAndNoMessage) {
    // A combination whose edge strains equal those of the initial state: Δtop = Δbot = 0,
    // so xΔ = 0.5·0/(0 − 0) does not exist. The strip's line is skipped; the fibre law
    // is not asked about a strain that does not exist.
    SezCAP s = ConStrisciaLaterale();
    const MATERIALI m = Materiali();
    RecordingSink sink;
    SLE v = Risultati();
    v.esup12 = v.esup1;
    v.einf12 = v.einf1;
    v.EpRinf = 0;
    Disegno d = Disegna(v, s, m, 0, v.esup12, v.einf12, 0.2, 2, &sink);
    EXPECT_TRUE(d.tens.lines(QBColor(14)).empty());
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST(SLEDraw, StrainBeyondTheConcreteLawIsToldOncePerDrawing) {
    // A strain beyond εcu makes the law refuse it (message, σ 0); the drawing reads the
    // materials only, and gives the law's message once.
    SezCAP s = Sezione();
    const MATERIALI m = Materiali();
    RecordingSink sink;
    Disegno d = Disegna(Risultati(), s, m, 0, 0.004, -0.001, 0.2, 1, &sink);
    ASSERT_EQ(sink.messaggi.size(), 1u);  // once per drawing
    EXPECT_EQ(sink.messaggi[0].testo, "La deformazione nel cls supera i limiti ammissibili");
    EXPECT_EQ(d.tens.lines(Verdeacqua).size(), 31u);
}
