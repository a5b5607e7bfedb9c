#include "checks/TensioniInterfaccia.h"

#include <gtest/gtest.h>

#include "checks/InterfacciaDiProva.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"

namespace miradux {
namespace {

using prova::Bw;
using prova::Prepara;

struct TensioniInterfaccia : ::testing::Test {
    SezCAP S;
    MATERIALI Mat;
    void SetUp() override { Prepara(S, Mat); }
};

struct CasoTau {
    const char* nome;
    double M, V, Xn, sigmac, gamma;
    double tau, fbd;  // kN/m²
};

TEST_F(TensioniInterfaccia, StressAndLimitFollowTheFormulasOnEitherFace) {
    // Bottom strip (M >= 0): bf = 100 mm, tf = 1 mm.
    //   If = 100·1³/12 = 8.33333 mm⁴; gammaP = (2.3·100·134.58333/(4·200000·8.33333))^¼
    //   = 0.00464313^¼ = 0.261037 /mm; beta = √(134.58333/(2e8·0.001)) = 0.0259406 /mm.
    //   b = 0.30 (top width of the lowest layer): bf/b = 0.3333 ≥ 0.33,
    //   kb = √((2 − 0.3333)/(1 + 100/400)) = √1.33333 = 1.154701; fbd = 3024·1.154701 = 3491.81.
    // 1. M = 0, V = 100, rare: A = 1, kid = (1.15 + 0.261037^1.5)^⅔ = (1.15 + 0.133369)^⅔
    //    = 1.180958; taum = 100/(0.9·0.50·0.20) = 1111.111; tau = 1312.175.
    // 2. M = 50, V = 100, Xn = 0.08, sigmac = 8000, rare: A = 1 + 0.0259406·50/100 = 1.012970;
    //    kid = (1.15·1.012970^1.5 + (0.261037·1.012970·1)^1.5)^⅔ = (1.172446 + 0.135972)^⅔
    //    = 1.196275. Ic: compressed flange 0.60 × 0.08 (area 0.048 at 0.04, own 0.6·0.08³/12
    //    = 2.56e-5), bars 15·0.001 = 0.015 at 0.45, bottom fibre in tension 18·0.0001 = 0.0018 at
    //    0.50: A = 0.0648, S = 0.00192 + 0.00675 + 0.0009 = 0.00957,
    //    J = 2.56e-5 + 0.048·0.04² + 0.015·0.45² + 0.0018·0.5² = 0.0035899,
    //    Ic = 0.0035899 − 0.00957²/0.0648 = 0.00217655 m⁴;
    //    taum = 100·0.001·(0.50 − 0.08)·18/0.00217655 = 347.338; tau = 1.196275·347.338 = 415.512.
    // Top strip (M < 0): bf = 200 mm, tf = 0.5 mm, b = 0.60 (top width of the top layer).
    //   If = 200·0.5³/12 = 2.08333; gammaP = (2.3·200·134.58333/(4·200000·2.08333))^¼
    //   = 0.037145^¼ = 0.439011; beta = √(134.58333/(2e8·0.0005)) = 0.0366856.
    //   bf/b = 0.3333: kb = √(1.66667/(1 + 200/400)) = 1.054093; frequent: fbd = 3024·1.054093/1.2
    //   = 2656.31.
    // 3. M = −30, V = 60, Xn = 0.35, sigmac = −2000: A = 1 − 0.0366856·0.5 = 0.981657;
    //    kid = (1.15·0.981657^1.5 + (0.439011·0.981657·0.5)^1.5)^⅔ = (1.118504 + 0.100025)^⅔
    //    = 1.140838. Ic: the web below 0.35 is compressed, a trapezoid 0.2375 (web width 0.15
    //    above the bottom: 0.20 + 0.10·0.15/0.40) to 0.20 wide and 0.15 deep: area 0.0328125,
    //    centroid 0.15·(0.2375 + 0.40)/(3·0.4375) = 0.072857 below 0.35, own second moment
    //    0.15³·(0.2375² + 4·0.2375·0.20 + 0.20²)/(36·0.4375) = 6.13728e-5; bars 0.015 at 0.45;
    //    top fibre in tension 0.0018 at 0: A = 0.0496125, S = 0.0328125·0.422857 + 0.015·0.45
    //    = 0.020625, J = 6.13728e-5 + 0.0328125·0.422857² + 0.015·0.45² = 0.00896602,
    //    Ic = 0.00896602 − 0.020625²/0.0496125 = 0.000391753 m⁴;
    //    taum = 60·0.0005·0.35·18/0.000391753 = 482.447; tau = 1.140838·482.447 = 550.394.
    const CasoTau casi[] = {
        {"momento nullo", 0, 100, 0, 0, GammaTauRara, 1312.175, 3491.814},
        {"momento positivo", 50, 100, 0.08, 8000, GammaTauRara, 415.512, 3491.814},
        {"momento negativo", -30, 60, 0.35, -2000, GammaTauFrequente, 550.394, 2656.313},
    };
    for (const CasoTau& c : casi) {
        SCOPED_TRACE(c.nome);
        const RigaTau r = TauInterfaccia(S, Mat, Bw, c.M, c.V, c.Xn, c.sigmac, c.gamma);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.V, c.V);
        EXPECT_NEAR(r.tau, c.tau, 0.01);
        EXPECT_NEAR(r.fbd, c.fbd, 0.01);
        EXPECT_FALSE(r.superata());
    }
}

// A service state that compresses the whole section (zero-strain point above the top edge,
// below the bottom one, or none: Xn = 0 with the top edge compressed) cracks nothing: the
// whole homogenised section reacts, and the strip's lever arm is its distance from that
// section's centroid (column 3: concrete, bars and both strips).
//   Flange 0.60 × 0.10: A 0.06 at 0.05, own J 5e-5. Web 0.30 → 0.20 × 0.40 from 0.10: A 0.10,
//   centroid 0.40 · (0.30 + 0.40)/(3 · 0.50) = 0.186667 below its top (0.286667), own J
//   0.40³ · (0.09 + 0.24 + 0.04)/(36 · 0.50) = 0.00131556. Bars 0.015 at 0.45; strips
//   18 · 0.0001 = 0.0018 at 0.50 and at 0.
//   A = 0.1786, S = 0.003 + 0.0286667 + 0.00675 + 0.0009 = 0.0393167, yG = 0.220138;
//   J about the top = 5e-5 + 0.00015 + 0.00131556 + 0.1 · 0.286667² + 0.015 · 0.2025
//   + 0.0018 · 0.25 = 0.0132208; Ic = 0.0132208 − 0.1786 · 0.220138² = 0.00456574 m⁴.
// Bottom strip, M = 50, V = 100: kid = 1.196275 (as in the cracked case, the same M / V);
//   taum = 100 · 0.001 · (0.50 − 0.220138) · 18 / 0.00456574 = 110.333; tau = 131.989, whatever
//   the depth of the zero-strain point, and twice that under M = 100, V = 200 (same M / V, so
//   the same kid).
// Top strip, M = −30, V = 60: kid = 1.140838; taum = 60 · 0.0005 · 0.220138 · 18 / 0.00456574
//   = 26.0362; tau = 29.7031.
TEST_F(TensioniInterfaccia, WholeSectionCompressedReactsUncracked) {
    const CasoTau casi[] = {
        {"asse sopra il lembo superiore", 50, 100, -0.30, 8000, GammaTauRara, 131.989, 3491.814},
        {"asse molto sopra", 50, 100, -3.75, 8000, GammaTauRara, 131.989, 3491.814},
        {"asse sotto il lembo inferiore", 50, 100, 0.62, 8000, GammaTauRara, 131.989, 3491.814},
        {"deformazione uniforme", 50, 100, 0, 8000, GammaTauRara, 131.989, 3491.814},
        {"taglio doppio", 100, 200, -3.75, 8000, GammaTauRara, 263.977, 3491.814},
        {"momento negativo", -30, 60, -0.20, 2000, GammaTauFrequente, 29.703, 2656.313},
    };
    for (const CasoTau& c : casi) {
        SCOPED_TRACE(c.nome);
        const RigaTau r = TauInterfaccia(S, Mat, Bw, c.M, c.V, c.Xn, c.sigmac, c.gamma);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.tau, c.tau, 0.01);
        EXPECT_NEAR(r.fbd, c.fbd, 0.01);
    }
}

TEST_F(TensioniInterfaccia, WidthFactorBranches) {
    // M = 0, V = 100, rare: fbd = 3024·kb, b = 0.30 (the lowest layer's top width).
    // bf = 98.7 mm: bf/b = 0.329 < 0.33: kb = √(1.67/(1 + 98.7/400)) = √1.339483 = 1.157360.
    // bf = 280 mm: bf/b = 0.9333: kb = √(1.06667/1.7) = 0.792118 < 1, so kb = 1.
    // bf = 700 mm is wider than the face: bf/b counts as 1, kb = √(1/2.75) = 0.603, so kb = 1.
    // Own widths (KRinf 0), so bf is the width entered.
    struct Caso {
        double bf, fbd;
    } casi[] = {{0.0987, 3024 * 1.157360}, {0.28, 3024}, {0.70, 3024}};
    S.setKRinf(0, 0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.bf);
        S.setBfRinf(0, c.bf);
        const RigaTau r = TauInterfaccia(S, Mat, Bw, 0, 100, 0, 0, GammaTauRara);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r.fbd, c.fbd, 0.01);
    }
}

TEST_F(TensioniInterfaccia, NoRowWithoutDataOrWhereTheFormulasGiveNoNumber) {
    struct Caso {
        const char* nome;
        void (*prepara)(SezCAP&, MATERIALI&);
        double M, V;
        EsitoTau esito;
        double bw = Bw;
    } casi[] = {
        {"taglio nullo", [](SezCAP&, MATERIALI&) {}, 10, 0, EsitoTau::SenzaDati},
        {"taglio negativo", [](SezCAP&, MATERIALI&) {}, 10, -5, EsitoTau::SenzaDati},
        // A strip in tension under a shear, but a thickness missing: the check cannot be made.
        {"senza adesivo", [](SezCAP& s, MATERIALI&) { s.ta = 0; }, 10, 50, EsitoTau::SenzaSpessore},
        {"senza calcestruzzo efficace", [](SezCAP& s, MATERIALI&) { s.tc = 0; }, -10, 50, EsitoTau::SenzaSpessore},
        {"senza adesivo ne taglio", [](SezCAP& s, MATERIALI&) { s.ta = 0; }, 10, 0, EsitoTau::SenzaDati},
        {"modulo adesivo nullo", [](SezCAP&, MATERIALI& m) { m.Ga = 0; }, 10, 50, EsitoTau::SenzaDati},
        {"nessuna fibra in basso", [](SezCAP& s, MATERIALI&) { s.setBfRinf(0, 0); }, 0, 50,
         EsitoTau::SenzaDati},
        {"nessuna fibra in alto", [](SezCAP& s, MATERIALI&) { s.setspRinf(1, 0); }, -10, 50,
         EsitoTau::SenzaDati},
        // A = 1 + 0.0366856·(−100)/1 = −2.67: the 1.5 power has no value.
        {"A negativo", [](SezCAP&, MATERIALI&) {}, -100, 1, EsitoTau::NonDefinita},
        // M = 0 divides by 0.9·Htot·Bw.
        {"anima nulla", [](SezCAP&, MATERIALI&) {}, 0, 50, EsitoTau::NonDefinita, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(S, Mat);
        c.prepara(S, Mat);
        const RigaTau r = TauInterfaccia(S, Mat, c.bw, c.M, c.V, 0.2, 5000, GammaTauRara);
        EXPECT_EQ(r.esito, c.esito);
        // Only a missing thickness has a reason to give.
        const std::string motivo = MotivoSenzaSpessore(S, c.M, c.V);
        EXPECT_EQ(motivo.empty(), c.esito != EsitoTau::SenzaSpessore) << motivo;
        EXPECT_EQ(r.tau, 0);
        EXPECT_EQ(r.fbd, 0);
    }
}

// A state that compresses no concrete (σc = 0 at both edges, the zero-strain point below the
// bottom edge) with a single bar level, 15·0.000402 = 0.00603 m² at depth 0.03 m: the cracked
// section is one point, its inertia about its own centroid is nil, a round-off residue
// (about 1e-21 m⁴) against the gross 0.60·0.10 flange and web. Dividing by it would give
// τ of the order of 1e20 kN/m²; the row stays empty (the project's run says why).
TEST_F(TensioniInterfaccia, DegenerateCrackedSectionGivesNoRowAndSaysWhy) {
    auto unLivello = [](SezCAP& s) {
        s.setAf(1, 4, 0.47);
        s.setAf(1, 5, 0.000402);
    };
    unLivello(S);
    const RigaTau r = TauInterfaccia(S, Mat, Bw, -40, 50, 0.75, 0, GammaTauRara);
    EXPECT_EQ(r.esito, EsitoTau::FessurataDegenere);
    EXPECT_EQ(r.tau, 0);
}

// The top-edge stress that the cracked section stands on, from a state's edge stresses and
// axis (H = 0.50 m). A compressed top keeps its own stress, so positive moments are unchanged;
// a top in tension takes the bottom's stress through the axis, negative, so that the concrete
// below the axis counts: 4000 · 0.35 / (0.50 − 0.35) = 9333.33.
TEST(SigmaSupLineare, CompressedTopKeepsItsStressTensionedTopTakesTheBottomsThroughTheAxis) {
    struct Caso {
        const char* nome;
        double sigsup, siginf, Xn, atteso;
    } casi[] = {
        {"lembo superiore compresso", 8000, 0, 0.08, 8000},
        {"sezione tutta compressa", 8000, 3000, -0.30, 8000},
        {"lembo inferiore compresso", 0, 4000, 0.35, -9333.333},
        {"nessun lembo compresso", 0, 0, 0.75, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(SigmaSupLineare(c.sigsup, c.siginf, c.Xn, 0.50), c.atteso, 1e-3);
    }
}

TEST_F(TensioniInterfaccia, StressAboveItsLimitIsMarkedEqualPasses) {
    RigaTau r;
    r.esito = EsitoTau::Calcolata;
    r.tau = r.fbd = 1500;
    EXPECT_FALSE(r.superata());
    r.tau = -1500.5;
    EXPECT_TRUE(r.superata());
}

}  // namespace
}  // namespace miradux
