#include "checks/SLUF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/Delaminazione.h"
#include "checks/MaterialiFlessione.h"
#include "checks/RinforzoDiProva.h"
#include "checks/RotturaPerCurvatura.h"
#include "checks/SLE.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"
#include "project/ProjectFile.h"

namespace miradux {
namespace {

// Rectangular beam b = 0.30 m, h = 0.50 m, bars 0.05 m above the bottom (d = 0.45 m) and,
// when asked, 0.05 m below the top.
// Materials of MaterialiFlessione.h: fcd = 11333.33 kN/m², fyd = 391304.35 kN/m².
//
// Parabola-rectangle block with the top edge at εcu, r = εc2/εcu = 4/7:
//   force   C = fcd·b·x·(1 − r/3) = fcd·b·x·17/21, 17/21 = 0.809524,
//           so C/x = 0.809524 · 11333.33 · 0.30 = 2752.381 kN/m;
//   depth of C below the top: rectangle 3/7 of area at 3/14·x, parabola 8/21 at
//           (1 − 5r/8)·x = 9/14·x: κ = (3/7·3/14 + 8/21·9/14)/(17/21) = 99/238 = 0.415966.
[[maybe_unused]] constexpr double kFyd = 450000 / 1.15;
[[maybe_unused]] constexpr double kCx = 2752.381;  // kN per metre of depth
[[maybe_unused]] constexpr double kKappa = 0.415966;

struct CasoFibra {
    const char* nome;
    bool positivo;  // bottom strip and bottom bars for M+, the mirror image for M−
    double e1;      // phase-1 strain of the compressed edge, −e1 at the other edge
    double x;       // m, zero of the increment diagram, measured from the compressed edge
    double M;       // kNm, magnitude
};

class SLUFTest : public ::testing::Test {
protected:
    void SetUp() override {
        S = prova::rettangolo();
        prova::aggiungiLivello(S, 0.0009, 0.05);

        prova::materialiFlessione(Mat);
        aggiornaCg();
    }
    void striscia(int k) { prova::strisciaProdotto(S, k); }
    void aggiornaCg() { S.Cageo(15, 15, 0, 18); }
    // Strengthened search of a 0.30 x 0.50 beam with bars 0.0009 m² and one strip on the
    // tension face, phase 1 of the given edge strain with Xni = 0.25 m; the face-fibre limit
    // is set directly.
    void verificaRinforzata(const CasoFibra& c, double eruFaccia) {
        SezCAP s = prova::rettangolo();
        prova::aggiungiLivello(s, 0.0009, c.positivo ? 0.05 : 0.45);
        prova::strisciaProdotto(s, c.positivo ? 0 : 1);
        s.Cageo(15, 15, 0, 18);
        ValoriDelaminazione D;
        D.inf.eru = D.sup.eru = eruFaccia;
        SLE sl;
        sl.Xni = 0.25;
        sl.esup1 = c.positivo ? c.e1 : -c.e1;
        sl.einf1 = -sl.esup1;
        SLUF v;
        v.okRinforzo = true;
        double mr = 0, xn = 0;
        const EsitoRicerca r = c.positivo ? v.MuMax(0, s, Mat, D, sl, 0, mr, xn, avvisi)
                                          : v.MuMin(0, s, Mat, D, sl, 0, mr, xn, avvisi);
        ASSERT_EQ(r, EsitoRicerca::Convergente);
        EXPECT_NEAR(mr, c.positivo ? c.M : -c.M, 0.01);
        EXPECT_NEAR(xn, c.positivo ? c.x : 0.5 - c.x, 1e-4);
        EXPECT_EQ(v.RotturaFib(), 0);
    }

    SezCAP S;
    MATERIALI Mat;
    SLE Sl;
    SLUF V;
    RecordingSink sink;
    Avvisi avvisi{&sink, '.'};
};

// Every strain of column c of the positive-moment table is 0.
void colonnaVuota(const SLUF& v, int c) {
    for (int R = 1; R <= 10; ++R) EXPECT_EQ(v.Def(R, c), 0) << "riga " << R;
}

struct CasoRC {
    const char* nome;
    double AsSup;  // m², 0.05 m below the top; 0 = none
    double x;      // m, depth of the neutral axis
    double M;      // kNm
};

TEST_F(SLUFTest, UnstrengthenedMomentsMatchTheStressBlock) {
    // Both cases: the concrete governs (candidate pinned at the top edge at εcu) and the
    // bottom bars yield, T = 0.0009 · 391304.35 = 352.174 kN.
    // Bottom bars only: C = T → x = 352.174 / 2752.381 = 0.127952 m; bar strain
    //   −0.0035 · (0.45 − 0.127952)/0.127952 = −0.008809, beyond εyd, within εud;
    //   M = T·(d − κx) = 352.174 · (0.45 − 0.415966 · 0.127952) = 352.174 · 0.396776
    //     = 139.734 kNm.
    // Same bars at the top too: the top bars stay elastic, σ' = Es·εcu·(x − 0.05)/x, so
    //   2752.381·x + 0.0009 · 2e8 · 0.0035 · (x − 0.05)/x = 352.174
    //   → 2752.381·x² + (630 − 352.174)·x − 31.5 = 0
    //   → x = (−277.826 + √(277.826² + 4 · 2752.381 · 31.5)) / (2 · 2752.381)
    //       = (−277.826 + √423987.3) / 5504.762 = (−277.826 + 651.143) / 5504.762 = 0.067817;
    //   top-bar strain 0.0035 · 0.017817/0.067817 = 0.00092 < εyd (elastic, as assumed);
    //   Cc = 2752.381 · 0.067817 = 186.659 kN at κx = 0.028210, Cs = 352.174 − 186.659
    //   = 165.515 kN at 0.05; M = 352.174 · 0.45 − 186.659 · 0.028210 − 165.515 · 0.05
    //   = 158.478 − 5.266 − 8.276 = 144.937 kNm.
    // The symmetric section fails under a negative moment as the mirror image:
    //   MrdN = −144.937 kNm with the axis at 0.50 − 0.067817 = 0.432183 m.
    const CasoRC casi[] = {
        {"solo armatura inferiore", 0, 0.127952, 139.734},
        {"armatura simmetrica", 0.0009, 0.067817, 144.937},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.AsSup > 0) prova::aggiungiLivello(S, c.AsSup, 0.45);
        aggiornaCg();
        double mr = 0, xn = 0;
        ASSERT_EQ(V.MuMax(0, S, Mat, {}, Sl, 0, mr, xn, avvisi), EsitoRicerca::Convergente);
        EXPECT_NEAR(mr, c.M, 0.01);
        // The depth handed back is one final step (at most Htot/20000) past the last one.
        EXPECT_NEAR(xn, c.x, 1e-4);
        if (c.AsSup > 0) {
            ASSERT_EQ(V.MuMin(0, S, Mat, {}, Sl, 0, mr, xn, avvisi), EsitoRicerca::Convergente);
            EXPECT_NEAR(mr, -c.M, 0.01);
            EXPECT_NEAR(xn, 0.50 - c.x, 1e-4);
        }
    }
}

TEST_F(SLUFTest, UnstrengthenedColumnStrainsAndModelFactor) {
    // Bottom bars only (see above): x = 0.127952, top concrete at εcu = 0.0035, bottom
    // bars −0.008809, bottom edge −0.0035 · (0.5 − 0.127952)/0.127952 = −0.010177.
    // γRd = 1.2: Mrd = 139.734 / 1.2 = 116.445 kNm. No fibre rows in column 1.
    Mat.YrdF = 1.2;
    striscia(0);
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 0, 0, avvisi);
    ASSERT_TRUE(e.eseguita);
    EXPECT_EQ(e.positivo, EsitoRicerca::Convergente);
    EXPECT_NEAR(V.Mrd(1), 116.445, 0.01);
    EXPECT_NEAR(V.Xs(1), 0.127952, 1e-4);
    EXPECT_NEAR(V.Def(2, 1), 0.0035, 1e-9);
    EXPECT_NEAR(V.Def(4, 1), -0.008809, 2e-5);
    EXPECT_NEAR(V.Def(3, 1), V.Def(4, 1), 1e-12);  // one bar level: highest = lowest
    EXPECT_NEAR(V.Def(5, 1), -0.010177, 2e-5);
    for (int R : {1, 6, 7, 8, 9, 10}) EXPECT_EQ(V.Def(R, 1), 0) << "riga " << R;
    colonnaVuota(V, 2);
    EXPECT_EQ(V.Mrd(2), 0);
}

TEST_F(SLUFTest, FaceStripRaisesTheMomentWithinItsStrainLimit) {
    // Bottom strip for the positive moment, top strip for the negative one, each with top
    // and bottom bars so that either sign has tension steel. As an intermediate section
    // the strip strain limit is kcr·ffdd/Er = 0.00355656 (see the debonding tests), below
    // εfd = 0.0069.
    prova::aggiungiLivello(S, 0.0009, 0.45);
    struct Caso {
        const char* nome;
        int faccia;
        bool positivo;
    } casi[] = {{"momento positivo, rinforzo inferiore", 0, true},
                {"momento negativo, rinforzo superiore", 1, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SLUF v;
        S.setArinf(0, 0);
        S.setArinf(1, 0);
        striscia(c.faccia);
        aggiornaCg();
        v.okRinforzo = false;
        v.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 0, 0, avvisi);
        v.okRinforzo = true;
        const EsitoVerifiche e = v.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 0, 0, avvisi);
        const double limite = v.Delaminazione().tesa(c.positivo).eru;
        EXPECT_NEAR(limite, 0.00355656, 1e-8);
        if (c.positivo) {
            EXPECT_EQ(e.positivo, EsitoRicerca::Convergente);
            EXPECT_GT(v.Mrd(2), v.Mrd(1) + 1);
            EXPECT_LT(v.Def(6, 2), 0);
            EXPECT_GE(v.Def(6, 2), -limite - 1e-7);
            // With no phase 1 the fibre carries the bottom-edge strain.
            EXPECT_NEAR(v.Def(6, 2), v.Def(5, 2), 1e-12);
        } else {
            EXPECT_EQ(e.negativo, EsitoRicerca::Convergente);
            EXPECT_LT(v.MrdN(2), v.MrdN(1) - 1);
            EXPECT_LT(v.Defn(1, 2), 0);
            EXPECT_GE(v.Defn(1, 2), -limite - 1e-7);
            EXPECT_NEAR(v.Defn(1, 2), v.Defn(2, 2), 1e-12);
        }
        EXPECT_TRUE(sink.messaggi.empty());
    }
}

TEST_F(SLUFTest, StrengthenedColumnAddsPhaseOneExceptToTheFibre) {
    // Mi = 60 kNm is carried by the unstrengthened section (its limit is 139.7 kNm):
    // concrete and bars record the phase-1 strain plus the increment, the bottom strip,
    // glued on afterwards, the increment alone.
    striscia(0);
    aggiornaCg();
    V.okRinforzo = true;
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 60, 0, avvisi);
    ASSERT_TRUE(e.eseguita);
    ASSERT_TRUE(Sl.OkcalcoloI);
    ASSERT_GT(Sl.esup1, 0);
    ASSERT_LT(Sl.einf1, 0);
    EXPECT_EQ(e.positivo, EsitoRicerca::Convergente);
    // The check locks in the service solver's phase 1, brought to exact equilibrium.
    EXPECT_NEAR(V.esup1(), Sl.esup1, 1e-3 * Sl.esup1);
    EXPECT_NEAR(V.einf1(), Sl.einf1, -1e-3 * Sl.einf1);
    EXPECT_NEAR(V.Def(2, 2), V.Def(1, 2) + V.esup1(), 1e-12);
    EXPECT_NEAR(V.Def(5, 2), V.Def(6, 2) + V.einf1(), 1e-12);
    EXPECT_GE(V.Def(6, 2), -V.Delaminazione().inf.eru - 1e-7);
    EXPECT_LE(V.Def(2, 2), Mat.epcu + 1e-7);
    // The recomputed depth is the zero of the total line through rows 2 and 5.
    EXPECT_NEAR(V.Xs(2), V.Def(2, 2) / (V.Def(2, 2) - V.Def(5, 2)) * 0.5, 1e-12);
    EXPECT_GT(V.Mrd(2), 139.734);
}

TEST_F(SLUFTest, FaceFibreAtItsLimitGovernsTheStrengthenedSection) {
    // One strip 0.1 · 0.00045 = 4.5e-5 m² on the tension face, bars 0.0009 m² at 0.05 m
    // from it (d = 0.45 m), εf = 0.003. Concrete at εcu would overstrain the strip and the
    // bars at their limit would too, so the strip at −0.003 governs:
    //   Tf = 3.51e8 · 0.003 · 4.5e-5 = 47.385 kN, bars yielding Ts = 352.174 kN,
    //   C = Ts + Tf = 399.559 kN.
    // Increment diagram: 0 at x, −0.003 at the strip, Δc = 0.003 · x/(0.5 − x) at the
    // compressed edge. Phase 1 (Xni = 0.25): e1 at the compressed edge, −e1 at the strip.
    // Total concrete diagram: εc = e1 + Δc, −e1 − 0.003 at the strip face, zero at
    // xT = 0.5 · εc/(εc + e1 + 0.003). Below εc2: r = εc/εc2, C = fcd·b·xT·r(1 − r/3) with
    // fcd·b = 3400 kN/m, centroid at κ·xT, κ = (4 − r)/(12 − 4r); N = 0, so
    // M = Ts·(0.45 − κxT) + Tf·(0.5 − κxT).
    // e1 = 0: x = xT = 0.186996, Δc = 0.003 · 0.186996/0.313004 = 0.0017923, r = 0.896134,
    //   C = 3400 · 0.186996 · 0.896134 · 0.701289 = 399.56 ✓; κ = 3.103866/8.415462
    //   = 0.368829, κxT = 0.068970, M = 352.174 · 0.381030 + 47.385 · 0.431030 = 154.613.
    // e1 = 0.0005: x = 0.162683, Δc = 0.003 · 0.162683/0.337317 = 0.0014469,
    //   εc = 0.0019469, xT = 0.5 · 0.0019469/0.0054469 = 0.178714, r = 0.973427,
    //   C = 3400 · 0.178714 · 0.973427 · 0.675524 = 399.56 ✓; κ = 3.026573/8.106293
    //   = 0.373361, κxT = 0.066725, M = 352.174 · 0.383275 + 47.385 · 0.433275 = 155.510.
    //   The bars, total −0.0004 − 0.003 · 0.287317/0.337317 = −0.002955, still yield.
    const CasoFibra casi[] = {
        {"M+ senza prima fase", true, 0, 0.186996, 154.613},
        {"M+ con prima fase", true, 0.0005, 0.162683, 155.510},
        {"M- senza prima fase", false, 0, 0.186996, 154.613},
        {"M- con prima fase", false, 0.0005, 0.162683, 155.510},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        verificaRinforzata(c, 0.003);
    }
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(SLUFTest, ConcreteAtItsLimitCountsPhaseOneInTheStrengthenedSection) {
    // The section above with εf = 0.01: the concrete candidate comes first and now passes.
    // Its increment is εcu − e1 at the compressed edge, so the total edge strain is εcu.
    // e1 = 0.0005: increment 0.003 at the compressed edge, −Δf at the strip with
    //   Δf = 0.003 · (0.5 − x)/x; total diagram from 0.0035 to −0.0005 − Δf, zero at
    //   xT = 0.5 · 0.0035/(0.0040 + Δf); block of the concrete at εcu: C = 2752.381·xT at
    //   κ·xT (κ = 0.415966); strip Tf = 3.51e8 · 4.5e-5 · Δf = 15795·Δf.
    //   x = 0.156811: Δf = 0.003 · 0.343189/0.156811 = 0.0065657 (within 0.01),
    //   xT = 0.00175/0.0105657 = 0.165631, C = 455.88, Tf = 103.705,
    //   Ts + Tf = 352.174 + 103.705 = 455.879 ✓;
    //   bars −0.0004 − 0.003 · 0.293189/0.156811 = −0.006009: yielding, as assumed;
    //   κxT = 0.068897, M = 352.174 · 0.381103 + 103.705 · 0.431103 = 134.215 + 44.707
    //   = 178.922 kNm.
    // Taking the phase-1 strain of the wrong edge for the pivot would put that edge at
    // εcu + 2·e1 and move both figures.
    const CasoFibra casi[] = {
        {"M+", true, 0.0005, 0.156811, 178.922},
        {"M-", false, 0.0005, 0.156811, 178.922},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        verificaRinforzata(c, 0.01);
    }
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(SLUFTest, UnsolvedPhaseOneLeavesTheColumnAlone) {
    // Mi = 1000 kNm is far beyond the 139.7 kNm the section can carry: phase 1 fails and
    // the column keeps what it held.
    striscia(0);
    aggiornaCg();
    V.okRinforzo = true;
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 1000, 0, avvisi);
    EXPECT_FALSE(e.eseguita);
    EXPECT_FALSE(Sl.OkcalcoloI);
    EXPECT_EQ(V.Mrd(2), 0);
    EXPECT_EQ(V.MrdN(2), 0);
    colonnaVuota(V, 2);
}

TEST_F(SLUFTest, SideStripsWithoutAreaOrSizeStopNoSearch) {
    // Two side pairs counted, but with no area, or with no width or no thickness: they are no
    // strips, so neither the equilibrium nor the failure profile loads or judges them, and the
    // strengthened search is that of the beam without them (no other fibre here): the bars
    // alone, x ≈ 0.128 m, Mrd 139.734 kNm. Loaded, the lower one (depth 0.475 m) would pass
    // −0.0046 once x < 0.0035 · 0.475 / (0.0035 + 0.0046) = 0.205 m and stop the search on a
    // fibre rupture.
    struct Caso {
        const char* nome;
        double area, larghezza, spessore;
    } casi[] = {
        {"senza area", 0, 0.05, 1e-5},
        {"senza spessore", 2e-6, 0.05, 0},
        {"senza larghezza", 2e-6, 0, 1e-5},
    };
    V.okRinforzo = false;
    ASSERT_TRUE(V.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 0, 0, avvisi).eseguita);
    const double mrd = V.Mrd(1), xs = V.Xs(1);
    EXPECT_NEAR(mrd, 139.734, 0.01);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        S.setArinf(2, c.area);
        S.setNstrisce(2, 2);
        S.setBfRinf(2, c.larghezza);
        S.setspRinf(2, c.spessore);
        S.setPosStrati(1, 0.40);
        S.setPosStrati(2, 0.0);
        aggiornaCg();
        V.okRinforzo = true;
        const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 0, 0, avvisi);
        EXPECT_EQ(e.positivo, EsitoRicerca::Convergente);
        EXPECT_EQ(V.RotturaFib(), 0);
        // Within the searches' own convergence.
        EXPECT_NEAR(V.Mrd(2), mrd, 1e-3);
        EXPECT_NEAR(V.Xs(2), xs, 1e-6);
    }
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(SLUFTest, SideStripsAreJudgedWhereTheMomentStretchesThemMost) {
    // Two side strips 0.05 m wide, 1e-5 m thick, lower edges at 0.40 and 0 m, entered in
    // either order: mid-height depths 0.075 and 0.475 m; εfl = 0.0046; each strip, one on
    // each face, 2 · 0.05 · 1e-5 = 1e-6 m², so at its limit Tf = 3.51e8 · 0.0046 · 1e-6
    // = 1.6146 kN. No phase 1 (Mi = 0).
    // Positive moment: the concrete at εcu would stretch the lower strip past −0.0046 for
    // any axis shallower than 0.0035 · 0.475/0.0081 = 0.205 m, and the bars at their limit
    // would too; the lower strip at its limit governs: εc = 0.0046 · x/(0.475 − x), bars
    // −0.0046 · (0.45 − x)/(0.475 − x), yielding (T = 352.174 kN), the upper strip
    // compressed. With εc past εc2 the block is fcd·b·(x − xp/3), xp = x · εc2/εc, and
    // C = T + Tf = 353.789 kN gives x = 0.151010, εc = 0.0021440, xp = 0.140865; its
    // moment about the axis 3400 · (xp² · 5/12 + (x² − xp²)/2) = 33.1449 kNm puts it
    // 0.093686 m above the axis, at depth 0.057325;
    //   Mrd = 352.174 · 0.45 + 1.6146 · 0.475 − 353.789 · 0.057325 = 158.478 + 0.767
    //       − 20.281 = 138.964 kNm; upper strip 0.0021440 · 0.076010/0.151010 = 0.0010792.
    // Negative moment: the upper strip at its limit governs. Compressed height h at the
    // bottom, εc = 0.0046 · h/(0.425 − h), u = εc/εc2, C = 3400 · h · (u − u²/3); the bars,
    // 0.05 m up, stretch a little: εs = −0.0046 · (0.05 − h)/(0.425 − h), elastic.
    // C + 2e8 · 0.0009 · εs = 1.6146 gives h = 0.038088: εc = 0.00045282, u = 0.226412,
    // C = 27.1072 kN at 0.659864 · h = 0.025133 below the axis (depth 0.487045), bars
    // −0.00014163, −25.4926 kN;
    //   MrdN = −(27.1072 · 0.487045 − 25.4926 · 0.45 − 1.6146 · 0.075)
    //        = −(13.2024 − 11.4717 − 0.1211) = −1.6097 kNm;
    //   lower strip −0.0046 · (0.461912 − 0.475)/(0.461912 − 0.075) = 0.0001556.
    for (bool dallAlto : {true, false}) {
        SCOPED_TRACE(dallAlto ? "inseriti dall'alto" : "inseriti dal basso");
        S.setArinf(2, 2 * 0.05 * 1e-5);
        S.setNstrisce(2, 2);
        S.setBfRinf(2, 0.05);
        S.setspRinf(2, 1e-5);
        S.setPosStrati(1, dallAlto ? 0.40 : 0.0);
        S.setPosStrati(2, dallAlto ? 0.0 : 0.40);
        aggiornaCg();
        SLUF v;
        v.okRinforzo = true;
        const EsitoVerifiche e = v.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, true), 0, 0, avvisi);
        ASSERT_EQ(e.positivo, EsitoRicerca::Convergente);
        EXPECT_NEAR(v.Mrd(2), 138.964, 0.01);
        EXPECT_NEAR(v.Xs(2), 0.151010, 1e-4);
        EXPECT_NEAR(v.Def(8, 2), -0.0046, 1e-9);  // the lowest strip
        EXPECT_NEAR(v.Def(7, 2), 0.0010792, 2e-6);
        ASSERT_EQ(e.negativo, EsitoRicerca::Convergente);
        EXPECT_NEAR(v.MrdN(2), -1.6097, 0.005);
        EXPECT_NEAR(v.Defn(7, 2), -0.0046, 1e-9);  // the highest strip
        EXPECT_NEAR(v.Defn(8, 2), 0.0001556, 2e-6);
    }
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(SLUFTest, FailureBeforeTheMomentChangesSignIsNoResistance) {
    // Strands 0.05 m above the bottom stressed to 1000 N/mm² over 0.0015 m² (P = 1500 kN)
    // crush the bottom of the section before a negative moment can build up: the search
    // meets its equilibrium at a positive moment. The calculation by the curvature
    // confirms the sign; the search writes nothing and says why.
    prova::aggiungiTrefoli(S, 0.0015, 0.05);
    aggiornaCg();
    Mat.epsuP = 0.02;
    Mat.fpk = 1860000;
    Mat.fp1k = 1670000;
    Mat.GamP = 1.15;
    const double P = 1000000 * 0.0015;
    double mr = 7, xn = 8;
    EXPECT_EQ(V.MuMin(0, S, Mat, {}, Sl, P, mr, xn, avvisi), EsitoRicerca::RotturaPrimaDelSegno);
    EXPECT_EQ(mr, 7);
    EXPECT_EQ(xn, 8);

    prova::SezioneCurvatura sc;
    sc.strati = {{0.30, 0.30, 0.50}};
    sc.barre = {{0.45, 0.0009}};
    sc.trefoli = {{0.45, 0.0015}};
    prova::MaterialiCurvatura m;
    m.fcd = 0.85 * 20000 / 1.5;
    m.ec2 = 0.002;
    m.ecu = 0.0035;
    m.acciaio = {2e8, kFyd, kFyd, 500, false};
    m.trefolo = {1.95e8, 1670000 / 1.15, 1860000 / 1.15, 0.02, false};
    m.pre = 1000000 / 1.95e8;
    m.limS = 0.0675;
    m.limP = 0.02;
    EXPECT_GT(prova::MomentoResistente(sc, m, {}, {}, false), 0);

    EXPECT_EQ(MotivoNonCalcolato(EsitoRicerca::RotturaPrimaDelSegno),
              "la sezione giunge a rottura prima che il momento cambi segno");
    EXPECT_EQ(MotivoNonCalcolato(EsitoRicerca::RinforzoPrimaDelSegno),
              "il rinforzo teso raggiunge la deformazione ultima prima che il momento cambi segno");
}

TEST_F(SLUFTest, NoEquilibriumForAReasonTheDataShow) {
    // With a strip limit of 0 the strip may not stretch and no failure diagram turns the
    // section: the search has nothing to look for, whether phase 1 locks in Mi = 60 kNm or
    // is the unstrained section (Mi = 0, where the strains all 0 would balance). The reason
    // is named; mr and xn stay as they were.
    striscia(0);
    aggiornaCg();
    struct Caso {
        const char* nome;
        bool intermedia;
        double eruF;
        EsitoRicerca atteso;
    } casi[] = {
        // CalcDelam: at an end section without anchorage length r = 0, the strength 0.
        {"sezione di estremita' senza ancoraggio", false, 0.0069, EsitoRicerca::AncoraggioNullo},
        {"rinforzo con deformazione di rottura nulla", true, 0, EsitoRicerca::RinforzoBloccato},
    };
    for (const Caso& c : casi)
        for (double Mi : {60.0, 0.0}) {
            SCOPED_TRACE(std::string(c.nome) + ", Mi " + std::to_string(Mi));
            Mat.eruF = c.eruF;
            SLUF v;
            v.okRinforzo = true;
            const EsitoVerifiche e = v.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, c.intermedia), Mi, 0, avvisi);
            ASSERT_TRUE(e.eseguita);
            EXPECT_EQ(v.Delaminazione().inf.eru, 0);
            EXPECT_EQ(e.positivo, c.atteso);
            EXPECT_EQ(v.Mrd(2), 0);
            colonnaVuota(v, 2);
            double mr = 7, xn = 8;
            EXPECT_EQ(v.MuMax(0, S, Mat, v.Delaminazione(), Sl, 0, mr, xn, avvisi), c.atteso);
            EXPECT_EQ(mr, 7);
            EXPECT_EQ(xn, 8);
        }

    // The only bars lie on the bottom edge: under a negative moment nothing above the
    // compressed edge can take tension.
    SezCAP s = prova::rettangolo();
    prova::aggiungiLivello(s, 0.0009, 0);
    s.Cageo(15, 15, 0, 18);
    double mr = 7, xn = 8;
    EXPECT_EQ(V.MuMin(0, s, Mat, {}, Sl, 0, mr, xn, avvisi), EsitoRicerca::TesoSenzaArmatura);
    EXPECT_EQ(mr, 7);
    EXPECT_EQ(xn, 8);
    EXPECT_EQ(V.MuMax(0, s, Mat, {}, Sl, 0, mr, xn, avvisi), EsitoRicerca::Convergente);
    EXPECT_TRUE(sink.messaggi.empty());

    EXPECT_EQ(MotivoNonCalcolato(EsitoRicerca::Convergente), "");
    EXPECT_EQ(MotivoNonCalcolato(EsitoRicerca::TesoSenzaArmatura),
              "lembo teso senza armature n\u00E9 rinforzi");
}

TEST_F(SLUFTest, UnstrengthenedSearchReadsNothingAStrengthenedOneLeaves) {
    // Bars on the bottom edge only, a strip on the top face. Under a negative moment the
    // unstrengthened section has nothing to take tension, and at the bottom edge's depth
    // none of its diagrams turns: no equilibrium, whatever debonding limits it is handed and
    // whatever phase 1 a strengthened computation has left in the service object.
    // Positive moment, bars yielding at d = 0.50: 2752.381·x = 0.0009·391304.35 = 352.174 kN
    // → x = 0.127952 m, M = 352.174·(0.50 − 0.415966·0.127952) = 157.343 kNm.
    SezCAP s = prova::rettangolo();
    prova::aggiungiLivello(s, 0.0009, 0);
    prova::strisciaProdotto(s, 1);
    s.Cageo(15, 15, 0, 18);
    const struct {
        const char* nome;
        double eru, e1;  // fibre limits; phase 1: e1 at the top, −e1 at the bottom
    } stati[] = {
        {"nulla lasciato", 0, 0},
        {"limiti di delaminazione", 0.005, 0},
        {"limiti e prima fase", 0.005, 0.0008},
    };
    for (const auto& st : stati) {
        SCOPED_TRACE(st.nome);
        ValoriDelaminazione D;
        D.inf.eru = D.sup.eru = Mat.eruFl = st.eru;
        SLE sl;
        sl.Xni = 0.25;
        sl.esup1 = st.e1;
        sl.einf1 = -st.e1;
        SLUF v;
        double mr = 7, xn = 8;
        EXPECT_EQ(v.MuMin(0, s, Mat, D, sl, 0, mr, xn, avvisi), EsitoRicerca::TesoSenzaArmatura);
        EXPECT_EQ(mr, 7);
        EXPECT_EQ(xn, 8);
        ASSERT_EQ(v.MuMax(0, s, Mat, D, sl, 0, mr, xn, avvisi), EsitoRicerca::Convergente);
        EXPECT_NEAR(mr, 157.343, 0.01);
        EXPECT_NEAR(xn, 0.127952, 1e-5);
        EXPECT_EQ(v.esup1(), 0);
        EXPECT_EQ(v.einf1(), 0);
    }
}

TEST_F(SLUFTest, AxialForceOutOfReachReportsNonConvergence) {
    // The bars can take at most 0.0009 · 391304 = 352 kN of tension and the concrete a
    // few thousand kN of compression: ±1e6 kN is never balanced, the depth walks off.
    prova::aggiungiLivello(S, 0.0009, 0.45);
    aggiornaCg();
    for (double Nd1 : {-1e6, 1e6}) {
        SCOPED_TRACE(Nd1);
        double mr = 7, xn = 8;
        EXPECT_EQ(V.MuMax(Nd1, S, Mat, {}, Sl, 0, mr, xn, avvisi), EsitoRicerca::NonConvergente);
        EXPECT_EQ(V.MuMin(-Nd1, S, Mat, {}, Sl, 0, mr, xn, avvisi), EsitoRicerca::NonConvergente);
        EXPECT_EQ(mr, 7);
        EXPECT_EQ(xn, 8);
    }
}

// ---------------------------------------------------------------- against the curvature

// Strips of one face: width and thickness of one ply (m), strips, plies, product row; the
// side strips (k = 2) come in pairs, one on each face, at the heights of their lower edges.
struct Faccia {
    int k;  // 0 bottom, 1 top, 2 sides
    double bf, tf;
    int strisce, strati, prodotto;
    std::vector<double> quote = {};  // m above the bottom edge, side strips only
    double area() const { return bf * tf * strisce * strati * (k == 2 ? 2 : 1); }
};

struct Livelli {
    double h, A;  // height above the bottom edge (m), area (m²)
};

// A section as the user enters it; the other materials are those of a new project.
struct CasoCurvatura {
    const char* nome;
    std::vector<prova::Trapezio> strati;
    std::vector<Livelli> barre, trefoli;
    double sigmaP;      // final strand stress, kN/m²
    double Rck, fyk;    // kN/m²
    bool barreIncrudenti;    // TipoLegAcciaio 1, k 1.15, epsuR 0.01
    bool trefoliIncrudenti;  // TipoLegAcciaioP 1, epsuP 0.02
    std::vector<Faccia> fibre;
    bool intermedia;
    double La;  // anchorage length of both faces, mm
    double Mi;  // kNm
};

// Both columns of the program, then the four moments by the curvature.
struct RisultatoCurvatura {
    double programma[2][2];  // [column 1, 2][positive, negative], kNm
    double curvatura[2][2];
};

RisultatoCurvatura RisolviCaso(const CasoCurvatura& c) {
    MATERIALI Mat;
    ValoriNuovoProgetto(Mat);
    Mat.Rck = c.Rck;
    Mat.fck = 0.83 * c.Rck;
    Mat.fyk = c.fyk;
    if (c.barreIncrudenti) {
        Mat.TipoLegAcciaio = 1;
        Mat.k = 1.15;
        Mat.epsuR = 0.01;
    }
    if (c.trefoliIncrudenti) {
        Mat.TipoLegAcciaioP = 1;
        Mat.epsuP = 0.02;
    }
    Mat.TensLimiti();
    Mat.FillMatCls();
    Mat.FillMatAor();
    Mat.FillMatApr();

    SezCAP S;
    S.MatDim(50, 0, 20, 20);
    for (const prova::Trapezio& t : c.strati) {
        ++S.Nt;
        S.setTr(S.Nt, 1, t.b1);
        S.setTr(S.Nt, 2, t.b2);
        S.setTr(S.Nt, 3, t.h);
    }
    for (const Livelli& b : c.barre) prova::aggiungiLivello(S, b.A, b.h);
    for (const Livelli& p : c.trefoli) prova::aggiungiTrefoli(S, p.A, p.h);
    for (const Faccia& f : c.fibre) {
        S.setArinf(f.k, f.area());
        S.setBfRinf(f.k, f.bf);
        S.setspRinf(f.k, f.tf * f.strati);
        S.setNstrisce(f.k, f.strisce);
        S.setNStrati(f.k, f.strati);
        S.setKRinf(f.k, f.prodotto);
        for (std::size_t i = 0; i < f.quote.size(); ++i) S.setPosStrati(static_cast<int>(i) + 1, f.quote[i]);
    }
    S.LaInf = S.LaSup = c.La;
    S.Cageo(Mat.Mf(2), Mat.mp(2), 0, Mat.mr);
    const double Pfin = c.sigmaP * S.ApTot();

    RisultatoCurvatura r{};
    SLE Sl;
    SLUF V;
    for (int k = 1; k <= 2; ++k) {
        V.okRinforzo = k == 2;
        const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, CalcDelam(S, Mat, c.intermedia), c.Mi, Pfin, Avvisi{});
        EXPECT_EQ(e.positivo, EsitoRicerca::Convergente) << "colonna " << k;
        EXPECT_EQ(e.negativo, EsitoRicerca::Convergente) << "colonna " << k;
        r.programma[k - 1][0] = V.Mrd(k);
        r.programma[k - 1][1] = V.MrdN(k);
    }

    // The same section for the curvature, from the data and the materials of a new project:
    // α 0.85, γc 1.5, εc2 2‰, εcu 3.5‰; Es 210000 N/mm², γs 1.15; strands fp(1)k 1670 and
    // fptk 1860 N/mm², γp 1.15, Ep 200000 N/mm²; fibre 0.9 · 390000 N/mm². The fibre
    // limits are the debonding values that the check computed (tested on their own; the
    // side strips' is εfd/1.5), and γRd = 1 makes Mrd the moment of the search.
    prova::SezioneCurvatura sc;
    sc.strati = c.strati;
    const double H = sc.H();
    for (const Livelli& b : c.barre) sc.barre.push_back({H - b.h, b.A});
    for (const Livelli& p : c.trefoli) sc.trefoli.push_back({H - p.h, p.A});
    prova::MaterialiCurvatura m;
    m.fcd = 0.85 * 0.83 * c.Rck / 1.5;
    m.alfa = 0.85;
    m.ec2 = 0.002;
    m.ecu = 0.0035;
    m.fyd = c.fyk / 1.15;
    m.acciaio = {2.1e8, m.fyd, 1.15 * m.fyd, 500, c.barreIncrudenti};
    m.trefolo = {2e8, 1670000 / 1.15, 1860000 / 1.15, c.trefoliIncrudenti ? 0.02 : 500,
                 c.trefoliIncrudenti};
    m.pre = c.sigmaP / 2e8;  // below fp1d: on the elastic branch
    m.Er = 0.9 * 3.9e8;
    m.limP = c.trefoliIncrudenti ? 0.02 : 500;
    for (int k = 1; k <= 2; ++k) {
        m.limS = k == 1 ? 500 : (c.barreIncrudenti ? 0.01 : 500);
        const prova::Diagramma fase1 = k == 1 ? prova::Diagramma{} : prova::FasePrima(sc, m, c.Mi);
        for (bool positivo : {true, false}) {
            // The strengthened section: the face in tension with its debonding limit.
            // The side strips, both signs, at mid-height, with their own limit.
            std::vector<prova::Nastro> fibre;
            for (const Faccia& f : c.fibre) {
                if (k == 2 && f.k == (positivo ? 0 : 1))
                    fibre.push_back({positivo ? H : 0, f.area(), V.Delaminazione().tesa(positivo).eru});
                if (k == 2 && f.k == 2)
                    for (double q : f.quote)
                        fibre.push_back({H - q - f.bf / 2, 2 * f.bf * f.tf * f.strati, Mat.eruFl});
            }
            r.curvatura[k - 1][positivo ? 0 : 1] =
                prova::MomentoResistente(sc, m, fibre, fase1, positivo);
        }
    }
    return r;
}

TEST(SLUFCurvatura, SearchAgreesWithTheCurvatureCalculation) {
    const double pi = 3.14159265358979;
    auto barre = [&](int n, double fi) { return n * pi * fi * fi / 4; };
    const double nan = std::nan("");
    struct Riga {
        CasoCurvatura caso;
        // [positive, negative][column 1, 2]: values of the curvature calculation given
        // with the example, kNm.
        double atteso[2][2];
    };
    const Riga righe[] = {
        // Strands on the hardening law and hardening bars: the unstrengthened negative
        // search used to walk off; the strengthened negative one converged.
        {{"trefoli incrudenti",
          {{0.30, 0.30, 0.50}},
          {{0.04, barre(3, 0.016)}, {0.46, barre(2, 0.012)}},
          {{0.06, 4 * 0.93e-4}},
          1000000, 25000, 315000, true, true,
          {{0, 0.15, 0.000225, 2, 1, 6}},
          true, 300, 0},
         {{nan, nan}, {-34.25, -33.78}}},
        // T section, top strips, end section, a small negative Mi: the strengthened
        // positive moment depends on the phase-1 diagram to a fine degree.
        {{"sezione a T di estremita'",
          {{0.57, 0.57, 0.13}, {0.40, 0.40, 0.51}},
          {{0.049, barre(4, 0.024)}},
          {},
          0, 35000, 450000, false, false,
          {{0, 0.15, 0.000225, 1, 3, 6}, {1, 0.20, 0.00045, 2, 2, 3}},
          false, 306, -1.8},
         {{nan, 124.13}, {nan, nan}}},
        // T section with a top strip and hardening bars under a negative Mi.
        {{"sezione a T con rinforzo superiore e acciaio incrudente",
          {{0.80, 0.80, 0.12}, {0.30, 0.30, 0.48}},
          {{0.04, barre(3, 0.016)}, {0.56, barre(2, 0.012)}},
          {},
          0, 30000, 450000, true, false,
          {{1, 0.10, 0.00045, 2, 1, 2}},
          true, 300, -20},
         {{nan, nan}, {nan, nan}}},
        // Side strips entered top first, with strands and a positive Mi: the negative
        // search meets diagrams turned over on a strand level, which stretch the lower strip
        // most, and used to stop on its rupture.
        {{"nastri laterali dall'alto e trefoli",
          {{0.26, 0.26, 0.92}},
          {{0.043, barre(2, 0.012)}, {0.879, barre(4, 0.010)}},
          {{0.126, 4 * 1.39e-4}},
          1126000, 40000, 315000, false, true,
          {{0, 0.20, 0.000225, 1, 2, 7}, {2, 0.15, 0.000225, 2, 1, 6, {0.28, 0.05}}},
          true, 0, 73.1},
         {{nan, nan}, {nan, nan}}},
        // Side strips only, the second below the first, no Mi.
        {{"soli nastri laterali in ordine sparso",
          {{0.621, 0.621, 0.28}},
          {{0.025, barre(2, 0.030)}, {0.255, barre(4, 0.026)}},
          {},
          0, 55000, 450000, false, false,
          {{2, 0.10, 0.00045, 2, 1, 8, {0.05, 0.045}}},
          false, 0, 0},
         {{nan, nan}, {nan, nan}}},
        // A tapered beam entered as four layers on one straight outline, strips on both
        // faces: the layers make one stretch, cut by the axis where it is narrower or wider.
        {{"trapezio in quattro strati",
          {{0.20, 0.25, 0.15}, {0.25, 0.30, 0.15}, {0.30, 0.35, 0.15}, {0.35, 0.40, 0.15}},
          {{0.04, barre(3, 0.016)}, {0.56, barre(2, 0.016)}},
          {},
          0, 30000, 450000, false, false,
          {{0, 0.15, 0.000225, 1, 1, 6}, {1, 0.15, 0.000225, 1, 1, 6}},
          true, 300, 15},
         {{nan, nan}, {nan, nan}}},
        // A hexagon in three layers of three slopes, whose axis lies in the sloped ones.
        {{"esagono in tre strati",
          {{0.16, 0.40, 0.12}, {0.40, 0.40, 0.36}, {0.40, 0.16, 0.12}},
          {{0.04, barre(3, 0.016)}, {0.56, barre(3, 0.016)}},
          {},
          0, 30000, 450000, false, false,
          {{0, 0.15, 0.000225, 1, 1, 6}, {1, 0.15, 0.000225, 1, 1, 6}},
          true, 300, -10},
         {{nan, nan}, {nan, nan}}},
        // A rectangle with a bottom strip whose searches converge by their steps.
        {{"rettangolo rinforzato all'intradosso",
          {{0.30, 0.30, 0.50}},
          {{0.04, barre(3, 0.016)}, {0.46, barre(2, 0.012)}},
          {},
          0, 30000, 315000, false, false,
          {{0, 0.15, 0.000225, 2, 1, 6}},
          true, 300, 20},
         {{nan, nan}, {nan, nan}}},
    };
    for (const Riga& riga : righe) {
        SCOPED_TRACE(riga.caso.nome);
        const RisultatoCurvatura r = RisolviCaso(riga.caso);
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s < 2; ++s) {
                SCOPED_TRACE(std::string(k == 0 ? "non rinforzata" : "rinforzata") +
                             (s == 0 ? ", positivo" : ", negativo"));
                const double c = r.curvatura[k][s];
                ASSERT_TRUE(std::isfinite(c));
                EXPECT_NEAR(r.programma[k][s], c, 1e-3 * std::fabs(c));
                if (!std::isnan(riga.atteso[s][k])) {
                    EXPECT_NEAR(c, riga.atteso[s][k], 0.005);
                }
            }
    }
}

}  // namespace
}  // namespace miradux
