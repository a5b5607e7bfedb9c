#include "checks/SLUF.h"

#include <gtest/gtest.h>

#include "checks/MaterialiFlessione.h"
#include "checks/RinforzoDiProva.h"
#include "checks/SLE.h"
#include "materials/MATERIALI.h"
#include "model/Global.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"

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

        Mat.Messaggi = &sink;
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
        Mat.eruP = Mat.eruN = eruFaccia;
        SLE sl;
        sl.Xni = 0.25;
        sl.esup1 = c.positivo ? c.e1 : -c.e1;
        sl.einf1 = -sl.esup1;
        SLUF v;
        v.okRinforzo = true;
        double mr = 0, xn = 0;
        const EsitoRicerca r = c.positivo ? v.MuMax(0, s, Mat, sl, 0, mr, xn)
                                          : v.MuMin(0, s, Mat, sl, 0, mr, xn);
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
        ASSERT_EQ(V.MuMax(0, S, Mat, Sl, 0, mr, xn), EsitoRicerca::Convergente);
        EXPECT_NEAR(mr, c.M, 0.01);
        // The depth handed back is one final step (at most Htot/20000) past the last one.
        EXPECT_NEAR(xn, c.x, 1e-4);
        if (c.AsSup > 0) {
            ASSERT_EQ(V.MuMin(0, S, Mat, Sl, 0, mr, xn), EsitoRicerca::Convergente);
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
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, true, 0, 0);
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
        v.EseguiVerifiche(Mat, S, Sl, true, 0, 0);
        v.okRinforzo = true;
        const EsitoVerifiche e = v.EseguiVerifiche(Mat, S, Sl, true, 0, 0);
        const double limite = c.positivo ? Mat.eruP : Mat.eruN;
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
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, true, 60, 0);
    ASSERT_TRUE(e.eseguita);
    ASSERT_TRUE(Sl.OkcalcoloI);
    ASSERT_GT(Sl.esup1, 0);
    ASSERT_LT(Sl.einf1, 0);
    EXPECT_EQ(e.positivo, EsitoRicerca::Convergente);
    EXPECT_DOUBLE_EQ(V.esup1(), Sl.esup1);
    EXPECT_NEAR(V.Def(2, 2), V.Def(1, 2) + Sl.esup1, 1e-12);
    EXPECT_NEAR(V.Def(5, 2), V.Def(6, 2) + Sl.einf1, 1e-12);
    EXPECT_GE(V.Def(6, 2), -Mat.eruP - 1e-7);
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
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, true, 1000, 0);
    EXPECT_FALSE(e.eseguita);
    EXPECT_FALSE(Sl.OkcalcoloI);
    EXPECT_EQ(V.Mrd(2), 0);
    EXPECT_EQ(V.MrdN(2), 0);
    colonnaVuota(V, 2);
}

TEST_F(SLUFTest, FibreRuptureStopsOnlyItsOwnSearch) {
    // Two side strips entered top first: strip 1 at 0.40 m is where the profile judges
    // them, strip 2 at the bottom (mid-height depth 0.5 − 0.025 = 0.475 m) is not judged.
    // With the concrete at εcu, strip 2 passes −0.0046 once the axis is shallower than
    // x = 0.0035 · 0.475 / (0.0035 + 0.0046) = 0.205 m, and the search coming down from
    // the bottom edge meets that before equilibrium (x ≈ 0.128 m without strips), so it
    // stops on the rupture. The strips are thin enough not to move the equilibrium.
    S.setArinf(2, 2 * 0.05 * 1e-5);
    S.setNstrisce(2, 2);
    S.setBfRinf(2, 0.05);
    S.setspRinf(2, 1e-5);
    S.setPosStrati(1, 0.40);
    S.setPosStrati(2, 0.0);
    aggiornaCg();

    V.okRinforzo = false;
    ASSERT_TRUE(V.EseguiVerifiche(Mat, S, Sl, true, 0, 0).eseguita);
    const double mrd1 = V.Mrd(1), xs1 = V.Xs(1);
    EXPECT_NEAR(mrd1, 139.734, 0.01);

    V.okRinforzo = true;
    const EsitoVerifiche e = V.EseguiVerifiche(Mat, S, Sl, true, 0, 0);
    EXPECT_EQ(e.positivo, EsitoRicerca::RotturaFibra);
    EXPECT_EQ(V.RotturaFib(), 1);
    EXPECT_EQ(V.Mrd(2), 0);
    EXPECT_EQ(V.Xs(2), 0);
    colonnaVuota(V, 2);
    EXPECT_EQ(V.Mrd(1), mrd1);
    EXPECT_EQ(V.Xs(1), xs1);
    ASSERT_FALSE(sink.messaggi.empty());
    EXPECT_EQ(sink.messaggi.front().titolo, "Impossibile eseguire il calcolo!");
    EXPECT_EQ(sink.messaggi.front().testo,
              "La deformazione della fibra di rinforzo supera i limiti ammissibili");

    // A later search of the same object is not stopped by the earlier rupture.
    V.okRinforzo = false;
    double mr = -1, xn = -1;
    EXPECT_EQ(V.MuMax(0, S, Mat, Sl, 0, mr, xn), EsitoRicerca::Convergente);
    EXPECT_NEAR(mr, 139.734, 0.01);
    EXPECT_EQ(V.RotturaFib(), 0);
}

TEST_F(SLUFTest, AxialForceOutOfReachReportsNonConvergence) {
    // The bars can take at most 0.0009 · 391304 = 352 kN of tension and the concrete a
    // few thousand kN of compression: ±1e6 kN is never balanced, the depth walks off.
    prova::aggiungiLivello(S, 0.0009, 0.45);
    aggiornaCg();
    for (double Nd1 : {-1e6, 1e6}) {
        SCOPED_TRACE(Nd1);
        double mr = 7, xn = 8;
        EXPECT_EQ(V.MuMax(Nd1, S, Mat, Sl, 0, mr, xn), EsitoRicerca::NonConvergente);
        EXPECT_EQ(V.MuMin(-Nd1, S, Mat, Sl, 0, mr, xn), EsitoRicerca::NonConvergente);
        EXPECT_EQ(mr, 7);
        EXPECT_EQ(xn, 8);
    }
}

TEST_F(SLUFTest, ProjectOwnsTheBendingCheckUntilResultsAreDiscarded) {
    Progetto p;
    p.VerSLU().okRinforzo = true;
    EXPECT_TRUE(p.VerSLU().okRinforzo);
    p.AzzeraCalcolo();
    EXPECT_FALSE(p.VerSLU().okRinforzo);
}

}  // namespace
}  // namespace miradux
