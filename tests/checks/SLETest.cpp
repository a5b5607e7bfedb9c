#include <gtest/gtest.h>

#include <cmath>

#include "checks/SLE.h"
#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {
namespace {

// Materials whose concrete is linear for all practical purposes at the strains of these
// tests: with alfa = 1 and Gamcp = 1, fcd = fck and the secant modulus of the
// parabola is fck·(2 − ε/epcy)/epcy. With fck = 2.1e6 kN/m² and epcy = 0.2 the initial
// modulus is E0 = 2·2.1e6/0.2 = 2.1e7 kN/m², and at ε = 3e-4 the secant is lower by
// ε/(2·epcy) = 0.075 %. Es = 2.1e8 gives n = Es/E0 = 10; Er = 3.15e8 gives nf = 15.
[[maybe_unused]] constexpr double E0 = 2.1e7;
constexpr double Es = 2.1e8;
constexpr double Er = 3.15e8;

void MaterialiLineari(MATERIALI& Mat) {
    Mat.alfa = 1;
    Mat.Gamcp = 1;
    Mat.fck = 2.1e6;
    Mat.epcy = 0.2;
    Mat.epcu = 0.0035;
    Mat.Es = Es;
    Mat.fyk = 450000;  // fyd = 391304 kN/m²: the bars stay elastic
    Mat.Gams = 1.15;
    Mat.epsu = 500;
    Mat.Er = Er;
    Mat.eruF = 0.01;
}

// Rectangle 0.30 × 0.50 m, one bar level of 0.001 m² at 0.05 m (d = 0.45 m), and
// optionally a bottom strip of 1.2e-4 m².
void Rettangolo(SezCAP& S, double Arinf0 = 0) {
    S.MatDim(50, 0, 20, 20);
    S.Nt = 1;
    S.setTr(1, 1, 0.30);
    S.setTr(1, 2, 0.30);
    S.setTr(1, 3, 0.50);
    S.Nl = 1;
    S.setAf(1, 1, 1);
    S.setAf(1, 4, 0.05);
    S.setAf(1, 5, 0.001);
    S.setArinf(0, Arinf0);
    S.Cageo(15, 15, 0.8, 15);
}

struct Fixture : ::testing::Test {
    SezCAP S;
    MATERIALI Mat;
    RecordingSink sink;
    Avvisi avvisi{&sink, '.'};
    SLE sle;
    void SetUp() override { MaterialiLineari(Mat); }
    // One level of 4 strands 0.25 m above the bottom edge, of area A (m²): Ep = 2e8,
    // fptk 1860000, fp1k 1670000 and GamP 1.15 kN/m² (fp1d = 1452173.9), no end strain.
    void Trefoli(double A) {
        S.Np = 1;
        S.setAp(1, 1, 4);
        S.setAp(1, 2, 0.25);
        S.setAp(1, 5, A);
        S.Cageo(15, 15, 0.8, 15);
        Mat.Ep = 2e8;
        Mat.fpk = 1860000;
        Mat.fp1k = 1670000;
        Mat.GamP = 1.15;
        Mat.epsuP = 500;
    }
};

using SLEFase1 = Fixture;
using SLEFase2 = Fixture;
using SLEFallimenti = Fixture;

// Cracked elastic section, M = 50 kNm, n = 10, b = 0.30, d = 0.45, As = 0.001:
//   b·x²/2 = n·As·(d − x)  →  0.15·x² + 0.01·x − 0.0045 = 0
//   x = (−0.01 + √(0.0001 + 0.0027)) / 0.3 = (−0.01 + 0.0529150) / 0.3 = 0.143050 m
//   Ic = b·x³/3 + n·As·(d − x)² = 0.3·0.0029273/3 + 0.01·0.306950² = 0.00123491 m⁴
//   σc = M·x/Ic = 50·0.143050/0.00123491 = 5791.9 kN/m²     εc = σc/E0 = 2.7581e-4
//   σs = −n·M·(d − x)/Ic = −10·50·0.306950/0.00123491 = −124280 kN/m²
//   εs = σs/Es = −5.9181e-4;  bottom edge ε = −M·(h − x)/(E0·Ic) = −6.8821e-4
TEST_F(SLEFase1, MatchesTheCrackedElasticSectionUnderASmallMoment) {
    Rettangolo(S);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 50, 0, avvisi));
    EXPECT_TRUE(sle.OkcalcoloI);
    EXPECT_TRUE(sle.okMi);
    constexpr double rel = 0.005;
    EXPECT_NEAR(sle.Xni, 0.143050, 0.143050 * rel);
    EXPECT_NEAR(sle.esup1, 2.7581e-4, 2.7581e-4 * rel);
    EXPECT_NEAR(sle.einf1, -6.8821e-4, 6.8821e-4 * rel);
    EXPECT_NEAR(sle.sigsup1, 5791.9, 5791.9 * rel);
    EXPECT_EQ(sle.siginf1, 0);  // bottom edge in tension
    EXPECT_NEAR(sle.ef1I, -5.9181e-4, 5.9181e-4 * rel);
    EXPECT_NEAR(sle.sigSinf1, -124280, 124280 * rel);
    // One bar level: it is both the highest and the lowest.
    EXPECT_EQ(sle.ef1S, sle.ef1I);
    EXPECT_EQ(sle.sigSsup1, sle.sigSinf1);
    EXPECT_TRUE(sink.messaggi.empty());
}

// A negative moment of the same size on the section turned upside down (bar at
// 0.45 m): the same numbers with the roles of the edges exchanged.
// A moment beyond first yield of the bar (about 157 kNm in the elastic section above:
// 391304/(10·0.306950/0.00123491) = 157.4) still has an equilibrium, found after some
// hundreds of secant steps. Bar on its plateau, concrete triangle (linear up to 0.4 %):
//   T = fyd·As = 391304.35·0.001 = 391.304 kN;  M = T·(d − x/3)
//   x = 3·(0.45 − 165/391.304) = 3·(0.45 − 0.421667) = 0.085 m
//   εc = 2·T/(E0·b·x) = 782.609/(2.1e7·0.30·0.085) = 1.46145e-3
//   εs = −εc·(d − x)/x = −1.46145e-3·0.365/0.085 = −6.2756e-3
TEST_F(SLEFase1, YieldedBarStillFindsItsEquilibrium) {
    Rettangolo(S);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 165, 0, avvisi));
    constexpr double rel = 0.01;
    EXPECT_NEAR(sle.Xni, 0.085, 0.085 * rel);
    EXPECT_NEAR(sle.esup1, 1.46145e-3, 1.46145e-3 * rel);
    EXPECT_NEAR(sle.ef1I, -6.2756e-3, 6.2756e-3 * rel);
    EXPECT_NEAR(sle.sigSinf1, -391304.35, 0.01);
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(SLEFase1, NegativeMomentMirrorsThePositiveOne) {
    Rettangolo(S);
    S.setAf(1, 4, 0.45);
    S.Cageo(15, 15, 0.8, 15);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, -50, 0, avvisi));
    constexpr double rel = 0.005;
    EXPECT_NEAR(sle.einf1, 2.7581e-4, 2.7581e-4 * rel);
    EXPECT_NEAR(sle.esup1, -6.8821e-4, 6.8821e-4 * rel);
    EXPECT_NEAR(sle.siginf1, 5791.9, 5791.9 * rel);
    EXPECT_EQ(sle.sigsup1, 0);
    EXPECT_NEAR(sle.sigSsup1, -124280, 124280 * rel);
    // Zero-strain point 0.143050 m above the bottom edge: depth 0.5 − 0.143050.
    EXPECT_NEAR(sle.Xni, 0.356950, 0.143050 * rel);
}

TEST_F(SLEFase1, ZeroMomentWithoutStrandsGivesAZeroBlock) {
    Rettangolo(S);
    sle.esup1 = sle.sigSinf1 = sle.Xni = 1;  // stale values must go
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 0, 0, avvisi));
    const StatoSLE v = sle.Stato(1);
    for (double x : {v.esup, v.einf, v.efS, v.efI, v.sigsup, v.siginf, v.sigSsup, v.sigSinf,
                     v.Xn})
        EXPECT_EQ(x, 0);
    EXPECT_TRUE(v.ok);
    EXPECT_TRUE(v.okCalcolo);
}

// Prestress alone (Mi = 0), no bars, one strand level of 0.0006 m² at the centroid
// (0.25 m), Pfin = 600 kN, Ep = 2e8 kN/m²: the strand stress −600/0.0006 = −1e6 kN/m² is
// below fp1d = 1670000/1.15, so εp = −1e6/2e8 = −0.005. The section shortens uniformly:
//   εc·(E0·Ac + Ep·Ap) = Pfin  →  εc = 600/(2.1e7·0.15 + 2e8·0.0006) = 600/3.27e6
//   εc = 1.83486e-4;  σc = E0·εc = 3853.2 kN/m² (the secant is lower by εc/0.4 = 0.05 %)
//   strand: ε = εp + εc = −4.81651e-3,  σ = Ep·ε = −963303 kN/m²
// Equal edge strains leave the zero-strain depth at 0.
TEST_F(SLEFase1, PrestressAloneShortensTheSection) {
    Rettangolo(S);
    S.Nl = 0;
    Trefoli(0.0006);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 0, 600, avvisi));
    constexpr double rel = 0.001;
    EXPECT_NEAR(sle.esup1, 1.83486e-4, 1.83486e-4 * rel);
    EXPECT_NEAR(sle.einf1, 1.83486e-4, 1.83486e-4 * rel);
    EXPECT_NEAR(sle.sigsup1, 3853.2, 3853.2 * rel);
    EXPECT_NEAR(sle.siginf1, 3853.2, 3853.2 * rel);
    EXPECT_EQ(sle.Xni, 0);
    EXPECT_NEAR(sle.ePf1I, -4.81651e-3, 4.81651e-3 * rel);
    EXPECT_EQ(sle.ePf1S, sle.ePf1I);
    EXPECT_NEAR(sle.sigPinf1, -963303, 963303 * rel);

    // Phase 2: the strand adds to its phase-1 strain the strain added at its depth.
    ASSERT_TRUE(sle.CalcoloNLfin(S, Mat, 20, 600, avvisi));
    const double dt = sle.esup12 - sle.esup1, db = sle.einf12 - sle.einf1;
    EXPECT_NEAR(sle.ePf2I, sle.ePf1I + dt + (db - dt) * 0.5, 1e-12);
    EXPECT_NEAR(sle.sigPinf12, Mat.Ep * sle.ePf2I, 1e-6);
    EXPECT_GT(dt, 0);  // the moment compresses the top further
    EXPECT_LT(db, 0);
}

// Phase 2 with nothing locked in (Mi = 0): the strengthened cracked section, nf = 15,
// Af = 1.2e-4 m² at h = 0.50, M = 50 kNm:
//   b·x²/2 = n·As·(d − x) + nf·Af·(h − x)
//   0.15·x² + (0.01 + 0.0018)·x − (0.0045 + 0.0009) = 0
//   x = (−0.0118 + √(0.0118² + 0.6·0.0054)) / 0.3 = (−0.0118 + 0.0581312) / 0.3 = 0.154437 m
//   Ic = 0.3·x³/3 + 0.01·(0.45 − x)² + 0.0018·(0.5 − x)²
//      = 0.00036834 + 0.00087357 + 0.00021495 = 0.00145686 m⁴
//   σc = 50·0.154437/0.00145686 = 5300.3 kN/m²;   εc = 5300.3/2.1e7 = 2.5240e-4
//   σs = −10·50·0.295563/0.00145686 = −101438 kN/m²
//   εf = −M·(h − x)/(E0·Ic) = −50·0.345563/(2.1e7·0.00145686) = −5.6475e-4
//   σf = Er·εf = −177897 kN/m²
TEST_F(SLEFase2, BottomFibreWithNothingLockedInIsTheStrengthenedCrackedSection) {
    Rettangolo(S, 1.2e-4);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 0, 0, avvisi));
    ASSERT_TRUE(sle.CalcoloNLfin(S, Mat, 50, 0, avvisi));
    constexpr double rel = 0.005;
    EXPECT_NEAR(sle.Xnf, 0.154437, 0.154437 * rel);
    EXPECT_NEAR(sle.esup12, 2.5240e-4, 2.5240e-4 * rel);
    EXPECT_NEAR(sle.sigsup12, 5300.3, 5300.3 * rel);
    EXPECT_NEAR(sle.sigSinf12, -101438, 101438 * rel);
    EXPECT_NEAR(sle.EpRinf, -5.6475e-4, 5.6475e-4 * rel);
    EXPECT_NEAR(sle.sigRinf, -177897, 177897 * rel);
    EXPECT_EQ(sle.epRsup, 0);  // no top fibre
    EXPECT_EQ(sle.sigRsup, 0);
    EXPECT_TRUE(sle.okMqp);
    EXPECT_TRUE(sle.OkcalcoloF);
}

// With Mi = 30 kNm locked in, the fibre strain is the total strain at the bottom edge
// less the phase-1 strain there, and the bars follow the total diagram.
TEST_F(SLEFase2, FibreTakesOnlyTheStrainAddedAfterPhaseOne) {
    Rettangolo(S, 1.2e-4);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 30, 0, avvisi));
    ASSERT_LT(sle.einf1, 0);
    struct Caso {
        bool (SLE::*calcolo)(const SezCAP&, const MATERIALI&, double, double, const Avvisi&);
        double M;
        int Cond;
    };
    const Caso casi[] = {{&SLE::CalcoloNLfin, 40, 2}, {&SLE::CalcoloNLFre, 50, 3},
                         {&SLE::CalcoloNLRa, 60, 4}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cond);
        ASSERT_TRUE((sle.*c.calcolo)(S, Mat, c.M, 0, avvisi));
        const StatoSLE v = sle.Stato(c.Cond);
        EXPECT_NEAR(v.epRinf, v.einf - sle.einf1, 1e-12);
        EXPECT_LT(v.epRinf, 0);
        EXPECT_GT(v.epRinf, v.einf);  // less tension than the concrete edge
        EXPECT_NEAR(v.sigRinf, Er * v.epRinf, 1e-6);
        // Bar at depth 0.45: et + (eb − et)·0.45/0.50 of the total diagram.
        EXPECT_NEAR(v.efI, v.esup + (v.einf - v.esup) * 0.9, 1e-12);
        EXPECT_NEAR(v.sigSinf, Es * v.efI, 1e-6);
        EXPECT_TRUE(v.ok);
        EXPECT_TRUE(v.okCalcolo);
    }
    // A larger moment stretches the fibre more.
    EXPECT_LT(sle.epRinfRa, sle.epRinfFre);
    EXPECT_LT(sle.epRinfFre, sle.EpRinf);
}

// The same total moment as phase 1: the locked-in forces balance the load and nothing
// is added, so the fibre stays unstrained and the totals equal phase 1.
TEST_F(SLEFase2, MomentEqualToPhaseOneAddsNothing) {
    Rettangolo(S, 1.2e-4);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 30, 0, avvisi));
    ASSERT_TRUE(sle.CalcoloNLfin(S, Mat, 30, 0, avvisi));
    EXPECT_NEAR(sle.EpRinf, 0, 1e-9);
    EXPECT_NEAR(sle.sigRinf, 0, 1e-9 * Er);
    EXPECT_NEAR(sle.esup12, sle.esup1, 1e-9);
    EXPECT_NEAR(sle.einf12, sle.einf1, 1e-9);
}

// A zero combination moment leaves its block at 0 and its ok flag as it was.
TEST_F(SLEFase2, ZeroMomentLeavesTheBlockEmpty) {
    Rettangolo(S, 1.2e-4);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 30, 0, avvisi));
    struct Caso {
        bool (SLE::*calcolo)(const SezCAP&, const MATERIALI&, double, double, const Avvisi&);
        int Cond;
    };
    for (const Caso& c : {Caso{&SLE::CalcoloNLfin, 2}, Caso{&SLE::CalcoloNLFre, 3},
                          Caso{&SLE::CalcoloNLRa, 4}}) {
        SCOPED_TRACE(c.Cond);
        ASSERT_TRUE((sle.*c.calcolo)(S, Mat, 50, 0, avvisi));
        ASSERT_TRUE((sle.*c.calcolo)(S, Mat, 0, 0, avvisi));
        const StatoSLE v = sle.Stato(c.Cond);
        for (double x : {v.esup, v.einf, v.efI, v.sigsup, v.sigSinf, v.Xn, v.epRinf,
                         v.sigRinf})
            EXPECT_EQ(x, 0);
        EXPECT_TRUE(v.ok);  // from the first call, not changed by the second
        EXPECT_TRUE(v.okCalcolo);
    }
}

// A rupture strain passed under Mi refuses phase 1 with the program's messages. From
// the cracked section above: top concrete strain 2.758e-4, bar strain −5.918e-4.
TEST_F(SLEFase1, StrainsBeyondRuptureRefusePhaseOne) {
    struct Caso {
        double epcu, epsu;
        const char* testo;
    };
    const Caso casi[] = {
        {1e-4, 500,
         "Sotto i momenti di prima fase le deformazioni nel cls superano quelle  di rottura"},
        {0.0035, 5e-4,
         "Sotto i momenti di prima fase le deformazioni nell'acciaio superano quelle  di "
         "rottura"},
    };
    Rettangolo(S);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        sink.messaggi.clear();
        Mat.epcu = c.epcu;
        Mat.epsu = c.epsu;
        sle.esup1 = 1;
        EXPECT_FALSE(sle.CalcoloNL(S, Mat, 50, 0, avvisi));
        EXPECT_FALSE(sle.OkcalcoloI);
        EXPECT_FALSE(sle.okMi);
        EXPECT_EQ(sle.esup1, 0);
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi[0].titolo, "Impossibile eseguire il calcolo!");
        EXPECT_EQ(sink.messaggi[0].testo, c.testo);
        EXPECT_EQ(sink.messaggi[0].icona, MsgIcon::Critical);
    }
}

// Stiffness of a T section (flange 0.60 × 0.10 on a web 0.30 × 0.40, H = 0.50) at zero
// strain, where every concrete strip takes E0 = 2·fcd/epcy = 2.1e7 kN/m². The 100 strips
// are 0.005 m high; strip 20 runs from 0.405 down to the flange-web step at 0.40, so its
// edge widths are 0.60 and 0.30 and it is a trapezoid:
//   areas: 19·0.60·0.005 = 0.057 (centroid 0.4525), (0.60 + 0.30)/2·0.005 = 0.00225
//   (centroid (2·0.30 + 0.60)·0.005/(3·0.90) = 0.0022222 below 0.405: 0.4027778) and
//   80·0.30·0.005 = 0.12 (centroid 0.20); total 0.17925 m², not the gross 0.18.
// Lever arms from the gross centroid: Cg(3,1) = 0.5 − (0.06·0.05 + 0.12·0.30)/0.18 = 0.283333.
//   R11 = 2.1e7·0.17925 + 2.1e8·0.001 = 3764250 + 210000 = 3974250 kN
//   ΣA·h = 0.057·0.4525 + 0.00225·0.4027778 + 0.12·0.20 = 0.05069875
//   R12 = 2.1e7·(0.05069875 − 0.17925·0.283333) + 2.1e8·0.001·(0.05 − 0.283333)
//       = 2.1e7·(−0.00008875) − 49000 = −1863.75 − 49000 = −50863.75 kN·m
// The strengthened section adds its bottom fibre, 1.2e-4 m² at height 0, with Er = 3.15e8:
//   ΔR11 = 37800, ΔR12 = 37800·(0 − 0.283333) = −10710, ΔR22 = 37800·0.283333² = 3034.5
// Nothing is locked in on a fresh object, so Nstar and Mstar stay 0.
TEST_F(SLEFase1, StiffnessOfATSectionTakesTheStripEdgeWidths) {
    Rettangolo(S, 1.2e-4);
    S.Nt = 2;
    S.setTr(1, 1, 0.60);
    S.setTr(1, 2, 0.60);
    S.setTr(1, 3, 0.10);
    S.setTr(2, 1, 0.30);
    S.setTr(2, 2, 0.30);
    S.setTr(2, 3, 0.40);
    S.Cageo(15, 15, 0.8, 15);
    ASSERT_NEAR(S.Cg(3, 1), 0.283333, 1e-6);

    const SLE::Rigidezza f1 = sle.Matrice(S, Mat, SLE::Strisce(S), 0, 0, false, 0);
    EXPECT_NEAR(f1.R11, 3974250, 0.01);
    EXPECT_NEAR(f1.R12, -50863.75, 0.01);
    EXPECT_EQ(f1.Nstar, 0);
    EXPECT_EQ(f1.Mstar, 0);

    const SLE::Rigidezza f2 = sle.Matrice(S, Mat, SLE::Strisce(S), 0, 0, true, 0);
    EXPECT_NEAR(f2.R11 - f1.R11, 37800, 1e-6);
    EXPECT_NEAR(f2.R12 - f1.R12, -10710, 1e-6);
    EXPECT_NEAR(f2.R22 - f1.R22, 3034.5, 1e-6);
    EXPECT_EQ(f2.Nstar, 0);
    EXPECT_EQ(f2.Mstar, 0);
}

TEST(SLEStar, ComparesMagnitudesStrictly) {
    struct Caso {
        double sig, lim;
        const char* atteso;
    };
    for (const Caso& c : {Caso{-150, 120, "*"}, Caso{120, -120, ""}, Caso{119, 120, ""},
                          Caso{-121, -120, "*"}})
        EXPECT_EQ(SLE::Star(c.sig, c.lim), c.atteso) << c.sig << " " << c.lim;
}

TEST(SLETestNL, ConvergesOnlyBelowTheTolerance) {
    struct Caso {
        double dSc, dCur;
        bool atteso;
    };
    for (const Caso& c : {Caso{0.5e-7, 0.5e-7, true}, Caso{1e-7, 0, false},
                          Caso{0, 1e-7, false}, Caso{2e-7, 2e-7, false}}) {
        double Sco = 0, curo = 0;  // differences exact in floating point
        const double Sc = Sco + c.dSc, Cur = curo + c.dCur;
        EXPECT_EQ(SLE::TestNL(Sc, Cur, Sco, curo), c.atteso) << c.dSc << " " << c.dCur;
        if (!c.atteso) {
            EXPECT_EQ(Sco, Sc);
            EXPECT_EQ(curo, Cur);
        }
    }
}

// Each state reads its own moment of the project: with only that moment non-zero, only
// its block holds strains. Without fibre and with nothing locked in, every phase sees the
// same cracked section: 50 kNm gives the depth 0.143050 m worked out above.
TEST(SLEProgetto, EachStateReadsItsOwnMoment) {
    struct Caso {
        double DatiProgetto::*M;
        bool (SLE::*calcolo)(DatiProgetto&);
        int Cond;
    };
    const Caso casi[] = {{&DatiProgetto::Mi, &SLE::CalcoloNL, 1},
                         {&DatiProgetto::Mqp, &SLE::CalcoloNLfin, 2},
                         {&DatiProgetto::Mfre, &SLE::CalcoloNLFre, 3},
                         {&DatiProgetto::Mra, &SLE::CalcoloNLRa, 4}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cond);
        DatiProgetto P;
        Rettangolo(P.Sezione());
        MaterialiLineari(P.Materiali());
        P.*c.M = 50;
        SLE sle;
        for (const Caso& d : casi) ASSERT_TRUE((sle.*d.calcolo)(P));
        for (int k = 1; k <= 4; ++k) {
            if (k == c.Cond)
                EXPECT_NEAR(sle.Stato(k).Xn, 0.143050, 0.143050 * 0.005);
            else
                EXPECT_EQ(sle.Stato(k).esup, 0) << k;
        }
    }
}

// Prestress that the strands cannot take: strand levels without area, or a strand stress
// Pfin / ApTot at or beyond fp1d = 1670000/1.15 = 1452173.9 kN/m². One strand level of
// 0.0006 m² (as above): 1460 N/mm² is Pfin = 1460000·0.0006 = 876 kN; fp1d itself is
// 1452173.9·0.0006 = 871.304 kN. Every state refuses with one message and keeps no value;
// just below fp1d the state is computed.
TEST_F(SLEFallimenti, PrestressTheStrandsCannotTakeRefusesEveryState) {
    const double fp1d = 1670000 / 1.15;
    struct Caso {
        const char* nome;
        double area, Pfin;
        const char* testo;  // null: computed
    };
    const Caso casi[] = {
        {"area nulla", 0, 600,
         "I livelli di trefoli hanno area nulla: la precompressione non pu\u00F2 essere applicata\r"
         "Rivedere i dati!"},
        {"oltre fp1d", 0.0006, 876,
         "Tensione di precompressione dei trefoli = 1460.00 N/mm\u00B2, non inferiore a fp1d = "
         "1452.17 N/mm\u00B2\rRivedere i dati!"},
        {"pari a fp1d", 0.0006, fp1d * 0.0006,
         "Tensione di precompressione dei trefoli = 1452.17 N/mm\u00B2, non inferiore a fp1d = "
         "1452.17 N/mm\u00B2\rRivedere i dati!"},
        {"sotto fp1d", 0.0006, (fp1d - 1) * 0.0006, nullptr},
    };
    Rettangolo(S, 1.2e-4);
    S.Np = 1;
    S.setAp(1, 1, 4);
    S.setAp(1, 2, 0.25);
    Mat.Ep = 2e8;
    Mat.fpk = 1860000;
    Mat.fp1k = 1670000;
    Mat.GamP = 1.15;
    Mat.epsuP = 500;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        S.setAp(1, 5, c.area);
        S.Cageo(15, 15, 0.8, 15);
        sink.messaggi.clear();
        sle.esup1 = sle.esupRa = 1;
        double eSup = 7, einf = 7;
        const bool rifiuta = c.testo != nullptr;
        EXPECT_EQ(sle.PressFlessNonLin(S, Mat, 0, 20, eSup, einf, false, c.Pfin) == SLE::Esito::Precompressione,
                  rifiuta);
        EXPECT_EQ(sle.CalcoloNL(S, Mat, 20, c.Pfin, avvisi), !rifiuta);
        EXPECT_EQ(sle.OkcalcoloI, !rifiuta);
        EXPECT_EQ(sle.okMi, !rifiuta);
        EXPECT_EQ(sle.CalcoloNLRa(S, Mat, 30, c.Pfin, avvisi), !rifiuta);
        EXPECT_EQ(sle.okMra, !rifiuta);
        if (!rifiuta) {
            EXPECT_TRUE(sink.messaggi.empty());
            continue;
        }
        EXPECT_EQ(sle.esup1, 0);
        EXPECT_EQ(sle.esupRa, 0);
        ASSERT_EQ(sink.messaggi.size(), 2u);  // one per state
        for (const Messaggio& m : sink.messaggi) {
            EXPECT_EQ(m.titolo, "Impossibile eseguire il calcolo!");
            EXPECT_EQ(m.testo, c.testo);
            EXPECT_EQ(m.icona, MsgIcon::Critical);
        }
    }
}

// The refusal quotes its numbers with the separator it is given: 876 kN over 0.0006 m²
// is 1460 N/mm² against fp1d = 1670/1.15 = 1452.17 N/mm² (as above).
TEST_F(SLEFallimenti, PrestressRefusalQuotesWithTheSeparatorGiven) {
    Rettangolo(S, 1.2e-4);
    Trefoli(0.0006);
    EXPECT_FALSE(sle.CalcoloNL(S, Mat, 20, 876, Avvisi{&sink, ','}));
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].testo,
              "Tensione di precompressione dei trefoli = 1460,00 N/mm\u00B2, non inferiore a fp1d = "
              "1452,17 N/mm\u00B2\rRivedere i dati!");
}

// A combination whose converged strains leave a law's range is refused like phase 1: its
// block stays empty, its flags false, and one message names the state and the material.
// From the strengthened cracked section under 50 kNm with nothing locked in (above):
// concrete 2.524e-4, bar −4.830e-4 (−101438/2.1e8), fibre −5.6475e-4; each limit below is
// set under the strain it judges and leaves the others free.
TEST_F(SLEFallimenti, CombinationBeyondALawsRangeIsRefused) {
    struct Caso {
        double epcu, epsu, eruF;
        const char* dove;
    };
    const Caso casi[] = {{2.0e-4, 500, 0.01, "nel cls"},
                         {0.0035, 4.0e-4, 0.01, "nell'acciaio"},
                         {0.0035, 500, 5.0e-4, "nella fibra di rinforzo"}};
    struct Stato {
        bool (SLE::*calcolo)(const SezCAP&, const MATERIALI&, double, double, const Avvisi&);
        int Cond;
        const char* nome;
    };
    const Stato stati[] = {{&SLE::CalcoloNLfin, 2, "combinazione quasi permanente"},
                           {&SLE::CalcoloNLFre, 3, "combinazione frequente"},
                           {&SLE::CalcoloNLRa, 4, "combinazione rara"}};
    Rettangolo(S, 1.2e-4);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 0, 0, avvisi));
    for (const Caso& c : casi)
        for (const Stato& st : stati) {
            SCOPED_TRACE(std::string(c.dove) + ", " + st.nome);
            Mat.epcu = c.epcu;
            Mat.epsu = c.epsu;
            Mat.eruF = c.eruF;
            sink.messaggi.clear();
            sle.okMqp = sle.okMfre = sle.okMra = true;  // as the results run sets them
            EXPECT_FALSE((sle.*st.calcolo)(S, Mat, 50, 0, avvisi));
            const StatoSLE v = sle.Stato(st.Cond);
            EXPECT_FALSE(v.ok);
            EXPECT_FALSE(v.okCalcolo);
            for (double x : {v.esup, v.einf, v.sigsup, v.sigSinf, v.epRinf, v.sigRinf, v.Xn})
                EXPECT_EQ(x, 0);
            ASSERT_EQ(sink.messaggi.size(), 1u);
            EXPECT_EQ(sink.messaggi[0].titolo, "Impossibile eseguire il calcolo!");
            EXPECT_EQ(sink.messaggi[0].testo, std::string("Sotto il momento della ") + st.nome +
                                                  " le deformazioni " + c.dove +
                                                  " superano quelle di rottura");
            EXPECT_EQ(sink.messaggi[0].icona, MsgIcon::Critical);
        }
}

// Sections that cannot carry the moment: the solver stops and says why, and the state
// keeps no value. Plain concrete cracks until no stiffness is left (singular system).
// One bar level of 0.001 m² yielding at fyd = 450000/1.15 = 391304 kN/m² carries at most
// 391.3 kN with a lever arm below d = 0.45 m, that is less than 176 kNm: under 200 kNm the
// compressed block shrinks step by step until it has no stiffness left either. A moment
// that is not a finite number gives steps that are not finite numbers.
TEST_F(SLEFallimenti, SolverReportsWhyItStops) {
    struct Caso {
        int Nl;
        double M;
        SLE::Esito atteso;
    };
    for (const Caso& c : {Caso{0, 10, SLE::Esito::Singolare}, Caso{0, -10, SLE::Esito::Singolare},
                          Caso{1, 200, SLE::Esito::Singolare},
                          Caso{1, HUGE_VAL, SLE::Esito::NonConvergente}}) {
        SCOPED_TRACE(c.M);
        Rettangolo(S);
        S.Nl = c.Nl;
        S.Cageo(15, 15, 0.8, 15);
        double eSup = 7, einf = 7;
        EXPECT_EQ(sle.PressFlessNonLin(S, Mat, 0, c.M, eSup, einf, false, 0), c.atteso);
        EXPECT_EQ(eSup, 7);  // untouched
        EXPECT_EQ(einf, 7);
    }
}

TEST_F(SLEFallimenti, PhaseOneFailureLeavesNoBlockAndTellsEachTime) {
    Rettangolo(S);
    sle.esup1 = sle.sigsup1 = sle.Xni = 1;
    for (int volta = 1; volta <= 2; ++volta) {
        EXPECT_FALSE(sle.CalcoloNL(S, Mat, 200, 0, avvisi));
        EXPECT_FALSE(sle.OkcalcoloI);
        EXPECT_FALSE(sle.okMi);
        EXPECT_EQ(sle.esup1, 0);
        EXPECT_EQ(sle.sigsup1, 0);
        EXPECT_EQ(sle.Xni, 0);
        ASSERT_EQ(sink.messaggi.size(), std::size_t(volta));
        EXPECT_EQ(sink.messaggi.back().titolo, "Impossibile eseguire il calcolo!");
        EXPECT_EQ(sink.messaggi.back().testo,
                  "La sezione non ha rigidezza sufficiente per il calcolo delle tensioni di "
                  "esercizio (momento iniziale)");
    }
}

// Plain concrete: phase 1 under Mi = 0 stands (nothing to carry), every combination
// moment then meets a section without stiffness.
TEST_F(SLEFallimenti, PhaseTwoFailureClearsItsBlockAndFlags) {
    Rettangolo(S);
    S.Nl = 0;
    S.Cageo(15, 15, 0.8, 15);
    ASSERT_TRUE(sle.CalcoloNL(S, Mat, 0, 0, avvisi));
    struct Caso {
        bool (SLE::*calcolo)(const SezCAP&, const MATERIALI&, double, double, const Avvisi&);
        int Cond;
        const char* nome;
    };
    for (const Caso& c : {Caso{&SLE::CalcoloNLfin, 2, "combinazione quasi permanente"},
                          Caso{&SLE::CalcoloNLFre, 3, "combinazione frequente"},
                          Caso{&SLE::CalcoloNLRa, 4, "combinazione rara"}}) {
        SCOPED_TRACE(c.nome);
        sink.messaggi.clear();
        sle.okMqp = sle.okMfre = sle.okMra = true;  // as the results run sets them
        sle.esup12 = sle.esupFre = sle.esupRa = 1;
        EXPECT_FALSE((sle.*c.calcolo)(S, Mat, 10, 0, avvisi));
        const StatoSLE v = sle.Stato(c.Cond);
        EXPECT_FALSE(v.okCalcolo);
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.esup, 0);
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi[0].testo,
                  std::string("La sezione non ha rigidezza sufficiente per il calcolo delle "
                              "tensioni di esercizio (") + c.nome + ")");
    }
}

}  // namespace
}  // namespace miradux
