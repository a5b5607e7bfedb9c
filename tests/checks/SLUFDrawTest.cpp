#include <gtest/gtest.h>

#include "../model/DrawTestSupport.h"
#include "checks/SLUF.h"
#include "checks/SLUFDraw.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"

using namespace miradux;
using namespace miradux::test;

namespace {

SezCAP Sezione() { return RettangoloProva(); }
MATERIALI Materiali() { return MaterialiProva(); }

constexpr double kFyd = 450000 / 1.15;
constexpr double kFcd = 25000 * 0.85 / 1.5;

// Positive moment at failure, Xs = 0.1: ε(d) = 0.0035·(0.1 − d)/0.1.
//   D2 top 0.0035; D5 bottom (d 0.5) −0.014; D3 bars at 0.46 (d 0.04) 0.0021;
//   D4 bars at 0.04 (d 0.46) −0.0126; D6 bottom fibre −0.012; D9 = D10 strands −0.01.
DeformataRottura Positivo() {
    DeformataRottura r;
    r.D[2] = 0.0035, r.D[5] = -0.014, r.D[3] = 0.0021, r.D[4] = -0.0126, r.D[6] = -0.012;
    r.D[9] = r.D[10] = -0.01;
    r.Xn = 0.1;
    r.esup1 = 0.0004, r.einf1 = -0.0008;
    r.eruFibra = 0.015;
    return r;
}

}  // namespace

TEST(SLUFDraw, PositiveMomentStrainDiagram) {
    SezCAP s = Sezione();
    s.setArinf(0, 1e-4);
    MATERIALI m = Materiali();
    CanvasRecorder def(200, 200), tens(200, 200);
    DrawStrain(Positivo(), true, def, tens, s, m, 1, nullptr);
    // Strains: emax 0.0035, emin −0.014, spread 0.0175 → −0.014 − 0.004375 = −0.018375 ..
    // 0.0035 + 0.004375 = 0.007875; height 1.1·0.5 = 0.55 .. −0.05 (0.5/0.3 ≥ 1).
    EXPECT_NEAR(def.scaleLeft(), -0.018375, 1e-12);
    EXPECT_NEAR(def.scaleRight(), 0.007875, 1e-12);
    EXPECT_NEAR(def.scaleTop(), 0.55, 1e-12);
    EXPECT_NEAR(def.scaleBottom(), -0.05, 1e-12);
    const auto teal = def.lines(Verdeacqua);
    ASSERT_EQ(teal.size(), 3u);
    EXPECT_TRUE(UnaLinea(teal[0], 0, 0, -0.014, 0));
    EXPECT_TRUE(UnaLinea(teal[1], 0, 0.5, 0.0035, 0.5));
    EXPECT_TRUE(UnaLinea(teal[2], 0.0035, 0.5, -0.014, 0));
    const auto rosso = def.lines(QBColor(4));
    ASSERT_EQ(rosso.size(), 2u);
    EXPECT_TRUE(UnaLinea(rosso[0], 0, 0.04, -0.0126, 0.04));
    EXPECT_TRUE(UnaLinea(rosso[1], 0, 0.46, 0.0021, 0.46));
    EXPECT_EQ(ContaLinee(def.lines(QBColor(5)), 0, 0.06, -0.01, 0.06), 2);
    const auto giallo = def.lines(QBColor(14));
    ASSERT_EQ(giallo.size(), 1u);  // D1 = 0: no top fibre line
    EXPECT_TRUE(UnaLinea(giallo[0], 0, 0, -0.012, 0));
    // Phase 1, dotted in the fore colour: (0, 0.5)-(0.0004, 0.5)-(−0.0008, 0)-(0, 0).
    std::vector<CanvasOp> punteggiate;
    for (const auto& o : def.lines())
        if (o.stile == DrawStyle::Dot) punteggiate.push_back(o);
    ASSERT_EQ(punteggiate.size(), 3u);
    EXPECT_TRUE(UnaLinea(punteggiate[1], -0.0008, 0, 0.0004, 0.5));
    EXPECT_EQ(def.drawStyle(), DrawStyle::Solid);
}

TEST(SLUFDraw, PositiveMomentStressDiagram) {
    SezCAP s = Sezione();
    s.setArinf(0, 1e-4);
    MATERIALI m = Materiali();
    CanvasRecorder def(200, 200), tens(200, 200);
    DrawStrain(Positivo(), true, def, tens, s, m, 0, nullptr);
    // sC = σ(0.0035) = fcd; bars: σ(0.0021) = fyd, σ(−0.0126) = −fyd; strands −fp1d;
    // fibre 2.3e8·(−0.012) = −2.76e6. smax = fyd, smin = −2.76e6 → left −2.76e6,
    // right fyd + (fyd + 2.76e6)/6 = 391304.35 + 525217.39 = 916521.74.
    EXPECT_NEAR(tens.scaleLeft(), -2.76e6, 1e-6);
    EXPECT_NEAR(tens.scaleRight(), kFyd + (kFyd + 2.76e6) / 6, 1e-6);
    EXPECT_NEAR(tens.scaleTop(), 0.55, 1e-12);
    const auto teal = tens.lines(Verdeacqua);
    ASSERT_EQ(teal.size(), 31u);
    EXPECT_TRUE(UnaLinea(teal[0], 0, 0.5, kFcd, 0.5, 1e-6));
    // i = 15: depth 0.05, ε 0.00175, r 0.875 → fcd·0.875·1.125 = 13945.31.
    EXPECT_TRUE(UnaLinea(teal[15], 0, 0.45, kFcd * 0.875 * 1.125, 0.45, 1e-6));
    EXPECT_TRUE(UnaLinea(teal[30], 0, 0.4, 0, 0.4, 1e-9));  // on the neutral axis
    for (const auto& o : teal) EXPECT_EQ(o.larghezza, 2);
    const auto rosso = tens.lines(QBColor(4));
    ASSERT_EQ(rosso.size(), 2u);
    EXPECT_TRUE(UnaLinea(rosso[0], 0, 0.04, -kFyd, 0.04, 1e-6));
    EXPECT_TRUE(UnaLinea(rosso[1], 0, 0.46, kFyd, 0.46, 1e-6));
    EXPECT_EQ(ContaLinee(tens.lines(QBColor(5)), 0, 0.06, -1670000 / 1.15, 0.06, 1e-6), 2);
    const auto giallo = tens.lines(QBColor(14));
    ASSERT_EQ(giallo.size(), 1u);
    EXPECT_TRUE(UnaLinea(giallo[0], 0, 0, -2.76e6, 0, 1e-6));
    EXPECT_EQ(tens.lines(QBColor(15)).front().larghezza, 1);
}

TEST(SLUFDraw, NegativeMomentHatchesFromTheBottomAndNeedsFibreArea) {
    // XsN 0.4, D2 −0.01: ε(Y) = −0.01·(0.4 − Y)/0.4; bottom (Y 0.5) 0.0025, bars at 0.46
    // (Y 0.04) −0.009, bars at 0.04 (Y 0.46) 0.0015; top fibre −0.009; bottom fibre −0.005
    // but no fibre area at the bottom.
    SezCAP s = Sezione();
    s.Np = 0;
    s.setArinf(1, 1e-4);
    MATERIALI m = Materiali();
    DeformataRottura r;
    r.D[1] = -0.009, r.D[2] = -0.01, r.D[3] = -0.009, r.D[4] = 0.0015, r.D[5] = 0.0025, r.D[6] = -0.005;
    r.Xn = 0.4;
    r.eruFibra = 0.015;
    CanvasRecorder def(200, 200), tens(200, 200);
    DrawStrain(r, false, def, tens, s, m, 0, nullptr);
    const auto gialloDef = def.lines(QBColor(14));
    ASSERT_EQ(gialloDef.size(), 1u);
    EXPECT_TRUE(UnaLinea(gialloDef[0], 0, 0.5, -0.009, 0.5));
    // sC = σ(0.0025) = fcd; bars −fyd and 2e8·0.0015 = 300000; fibre 2.3e8·(−0.009) = −2.07e6.
    // smax 300000, smin −2.07e6 → −2.07e6 .. 300000 + 2.37e6/6 = 695000.
    EXPECT_NEAR(tens.scaleLeft(), -2.07e6, 1e-6);
    EXPECT_NEAR(tens.scaleRight(), 695000, 1e-6);
    const auto teal = tens.lines(Verdeacqua);
    ASSERT_EQ(teal.size(), 31u);
    EXPECT_TRUE(UnaLinea(teal[0], 0, 0, kFcd, 0, 1e-6));
    // i = 1: y = 0.1/30, Y = 0.49667, ε = 0.0024167 ≥ εc2 → fcd; i = 30 on the axis at y 0.1.
    EXPECT_TRUE(UnaLinea(teal[1], 0, 0.1 / 30, kFcd, 0.1 / 30, 1e-6));
    EXPECT_TRUE(UnaLinea(teal[30], 0, 0.1, 0, 0.1, 1e-9));
    const auto giallo = tens.lines(QBColor(14));
    ASSERT_EQ(giallo.size(), 1u);
    EXPECT_TRUE(UnaLinea(giallo[0], 0, 0.5, -2.07e6, 0.5, 1e-6));
}

TEST(SLUFDraw, StrainRangesOfDegenerateResults) {
    SezCAP s = Sezione();
    MATERIALI m = Materiali();
    {
        // No results in the column: strain picture cleared and empty, stress picture untouched.
        const SLUF v;
        CanvasRecorder def(200, 200), tens(200, 200);
        DrawStrainP(v, def, tens, s, m, 2, 0, nullptr);
        DrawStrainN(v, def, tens, s, m, 3, 0, nullptr);  // a column that does not exist: nothing
        EXPECT_TRUE(def.lines().empty());
        EXPECT_TRUE(tens.ops.empty());
    }
    {
        // D1 = D2 = D5 = D6 = D9 = D10 = 0.002: −0.1·0.002 .. 1.1·0.002.
        DeformataRottura r;
        r.D[1] = r.D[2] = r.D[5] = r.D[6] = r.D[9] = r.D[10] = 0.002;
        r.Xn = 0.6;
        CanvasRecorder def(200, 200), tens(200, 200);
        DrawStrain(r, true, def, tens, s, m, 0, nullptr);
        EXPECT_NEAR(def.scaleLeft(), -0.0002, 1e-12);
        EXPECT_NEAR(def.scaleRight(), 0.0022, 1e-12);
    }
    {
        // Strands stretched by their prestrain beyond both edges (−0.006 against 0.0035 ..
        // −0.001): the range takes them in, −0.006 − 0.0095/4 .. 0.0035 + 0.0095/4, and
        // their line reaches −0.006 at their height (0.06 m).
        DeformataRottura r;
        r.D[2] = 0.0035, r.D[5] = -0.001, r.D[9] = r.D[10] = -0.006;
        r.Xn = 0.39;
        CanvasRecorder def(200, 200), tens(200, 200);
        DrawStrain(r, true, def, tens, s, m, 0, nullptr);
        EXPECT_NEAR(def.scaleLeft(), -0.008375, 1e-12);
        EXPECT_NEAR(def.scaleRight(), 0.005875, 1e-12);
        const auto magenta = def.lines(QBColor(5));
        ASSERT_EQ(magenta.size(), 2u);
        EXPECT_TRUE(UnaLinea(magenta[0], 0, 0.06, -0.006, 0.06));
    }
}

TEST(SLUFDraw, NeutralAxisAtFailure) {
    // LXs 0.2 on the 0.30 rectangle: y 0.30, x ±0.165; teal only, dotted 0.01 above (j 1)
    // or below (j 2).
    const SezCAP s = Sezione();
    const SLUF v;
    for (const auto& [j, yp] : {std::pair{1, 0.31}, std::pair{2, 0.29}}) {
        CanvasRecorder c(200, 300);
        DrawXn(v, c, 0.20, 0, s, j);
        const auto l = c.lines();
        ASSERT_EQ(l.size(), 2u);
        EXPECT_TRUE(UnaLinea(l[0], -0.165, 0.30, 0.165, 0.30, 1e-12));
        EXPECT_EQ(l[0].colore, Verdeacqua);
        EXPECT_TRUE(UnaLinea(l[1], -0.165, yp, 0.165, yp, 1e-12));
        EXPECT_EQ(l[1].stile, DrawStyle::Dot);
    }
    CanvasRecorder c(200, 300);
    DrawXn(v, c, 0, 0, s, 1);
    EXPECT_TRUE(c.lines().empty());
}
