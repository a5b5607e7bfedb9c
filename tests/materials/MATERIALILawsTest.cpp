// Constitutive laws, secant moduli and the inverse tendon law.

#include <gtest/gtest.h>

#include <cmath>

#include "materials/MATERIALI.h"
#include "materials/MaterialiNuovoProgetto.h"
#include "model/MessageSink.h"

using namespace miradux;

namespace {

const char* const MsgCls = "La deformazione nel cls supera i limiti ammissibili";
const char* const MsgFib = "La deformazione della fibra di rinforzo supera i limiti ammissibili";

constexpr double Fcd = 11758.333333;      // 20750 * 0.85 / 1.5
constexpr double Fyd = 273913.043478;     // 315000 / 1.15
constexpr double Eyd = 0.00130434783;     // Fyd / 210e6
constexpr double Fp1d = 1452173.913043;   // 1670000 / 1.15
constexpr double Er = 351000000;          // 0.9 * 390e6

class Leggi : public ::testing::Test {
protected:
    void SetUp() override { test::materialiNuovoProgetto(m); }
    MATERIALI m;
    RecordingSink sink;
};

// ---------------------------------------------------------------- concrete

TEST_F(Leggi, ConcreteParabolaRectangleInsideTheRange) {
    struct Caso { double eps, atteso; };
    const Caso casi[] = {
        {0, 0},
        {0.0005, 0.4375 * Fcd},   // r = 0.25: 0.25 * 1.75 = 0.4375 -> 5144.27
        {0.001, 0.75 * Fcd},      // r = 0.5: 0.5 * 1.5 = 0.75 -> 8818.75
        {0.002, Fcd},             // epcy
        {0.003, Fcd},
        {0.0035, Fcd},            // epcu
        {0.0035 + 5e-8, Fcd},     // within the tolerance of epcu
        {-5e-8, Fcd * -2.5e-5 * (2 + 2.5e-5)},  // within the tolerance of 0
    };
    for (const auto& c : casi) {
        const Tensione t = m.SigCls(c.eps, &sink);
        EXPECT_NEAR(t.sig, c.atteso, 1e-3) << c.eps;
        EXPECT_FALSE(t.oltre) << c.eps;
    }
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(Leggi, ConcreteOutsideTheRangeWarnsAtEveryCallAndGivesZero) {
    for (double eps : {-1e-6, 0.0035 + 2e-7, 0.01}) {
        const Tensione t = m.SigCls(eps, &sink);
        EXPECT_EQ(t.sig, 0) << eps;
        EXPECT_TRUE(t.oltre) << eps;
    }
    ASSERT_EQ(sink.messaggi.size(), 3u);
    EXPECT_EQ(sink.messaggi[0], (Messaggio{"Attenzione!", MsgCls, MsgIcon::Critical}));
}

TEST_F(Leggi, ConcreteRangeComesFromTheLastTableFill) {
    m.epcu = 0.01;
    EXPECT_EQ(m.SigCls(0.005, &sink).sig, 0);
    EXPECT_TRUE(m.SigCls(0.005, &sink).oltre);
    // Nothing of the verdict stays behind: the next call judges its own strain.
    m.FillMatCls();
    EXPECT_NEAR(m.SigCls(0.005, &sink).sig, Fcd, 1e-3);
    EXPECT_FALSE(m.SigCls(0.005, &sink).oltre);
}

TEST(LeggiSenzaTabella, ConcreteBeforeAnyFillUsesTheMembersAndASilentSink) {
    MATERIALI m;
    m.fck = 20000;
    m.alfa = 1;
    m.Gamcp = 1;
    m.epcy = 0.002;
    m.epcu = 0.0035;
    EXPECT_NEAR(m.SigCls(0.001, nullptr).sig, 15000, 1e-6);  // 20000 * 0.5 * 1.5
    const Tensione oltre = m.SigCls(0.004, nullptr);  // no sink: silent
    EXPECT_EQ(oltre.sig, 0);
    EXPECT_TRUE(oltre.oltre);
}

// ---------------------------------------------------------------- ordinary steel

TEST_F(Leggi, OrdinarySteelElasticPerfectlyPlastic) {
    struct Caso { double eps, atteso; };
    const Caso casi[] = {
        {0, 0},
        {0.001, 210000},       // 210e6 * 0.001
        {-0.001, -210000},
        {Eyd, Fyd},
        {-Eyd, -Fyd},
        {0.01, Fyd},
        {-0.01, -Fyd},
        {400, Fyd},            // epsu 500: no end to the plateau
    };
    for (const auto& c : casi) EXPECT_NEAR(m.SigAor(c.eps).sig, c.atteso, 1e-2) << c.eps;
}

TEST_F(Leggi, OrdinarySteelHardeningStopsAtKFydBeyondEpsu) {
    m.TipoLegAcciaio = 1;
    m.k = 1.2;
    m.epsu = 0.01;
    // span of the hardening line: 0.01 - 0.00130434783 = 0.00869565217
    struct Caso { double eps, atteso; };
    const Caso casi[] = {
        {0.001, 210000},                    // still elastic
        {0.005, Fyd * (1 + 0.2 * 0.425)},   // (0.005 - Eyd) / span = 0.425 -> 297195.65
        {-0.005, -Fyd * 1.085},
        {0.01, 1.2 * Fyd},                  // k * fyd = 328695.65
        {0.0100001, 1.2 * Fyd},             // the end of the line: no further
        {0.02, 1.2 * Fyd},                  // the line would give 1.43 fyd = 391695.65
        {-0.02, -1.2 * Fyd},
        {-400, -1.2 * Fyd},
    };
    for (const auto& c : casi) EXPECT_NEAR(m.SigAor(c.eps).sig, c.atteso, 1e-2) << c.eps;

    m.k = 1;  // hardening law with k = 1 is the plateau
    EXPECT_NEAR(m.SigAor(0.02).sig, Fyd, 1e-6);
}

TEST_F(Leggi, OrdinarySteelHardeningWithEndAtTheYieldStrainStaysFinite) {
    m.TipoLegAcciaio = 1;
    m.k = 1.2;
    m.epsu = m.fyd() / m.Es;  // no span for the hardening line
    EXPECT_NEAR(m.SigAor(0.01).sig, Fyd, 1e-6);
    EXPECT_NEAR(m.SigAor(-0.01).sig, -Fyd, 1e-6);
}

// ---------------------------------------------------------------- prestressing steel

TEST_F(Leggi, PrestressingSteelLaws) {
    m.GamP = 1;           // fp1d 1670000, fpd 1860000, elastic limit 1670000 / 200e6 = 0.00835
    m.epsuP = 0.02835;    // span of the hardening line 0.02
    m.TipoLegAcciaio = 1; // the ordinary-steel law does not enter
    struct Caso { int tipo; double eps, atteso; };
    const Caso casi[] = {
        {0, 0.005, 1000000},    // 200e6 * 0.005
        {0, -0.005, -1000000},
        {0, 0.00835, 1670000},
        {0, 0.01835, 1670000},
        {0, -0.05, -1670000},
        {1, 0.005, 1000000},
        {1, 0.01835, 1765000},  // half the span: 1670000 + 0.5 * 190000
        {1, 0.02835, 1860000},  // fpd at epsuP
        {1, -0.03835, -1860000},// 1.5 spans: fpd, not 1670000 + 1.5 * 190000 = 1955000
        {1, 0.5, 1860000},
    };
    for (const auto& c : casi) {
        m.TipoLegAcciaioP = c.tipo;
        EXPECT_NEAR(m.SigApr(c.eps).sig, c.atteso, 1e-3) << c.tipo << " " << c.eps;
    }
}

// The steel laws give a stress beyond their end strain too; their verdict tells where a strain lies:
// beyond a limited end strain (here 0.01 for bars and strands), never with 500, which
// stands for no limit.
TEST_F(Leggi, SteelVerdictJudgesOnlyALimitedEndStrain) {
    struct Caso { const char* nome; double fine, eps; bool oltre; };
    const Caso casi[] = {
        {"within", 0.01, 0.0099, false},
        {"at the end", 0.01, 0.01, false},
        {"within the tolerance, compressed", 0.01, -(0.01 + 5e-8), false},
        {"beyond", 0.01, 0.0101, true},
        {"beyond, compressed", 0.01, -0.02, true},
        {"no limit", 500, 400, false},
    };
    for (const Caso& c : casi) {
        m.epsu = m.epsuP = c.fine;
        EXPECT_EQ(m.SigAor(c.eps).oltre, c.oltre) << c.nome;
        EXPECT_EQ(m.SigApr(c.eps).oltre, c.oltre) << c.nome;
    }
}

// ---------------------------------------------------------------- fibre

TEST_F(Leggi, FibreCarriesTensionOnlyUpToTheRuptureStrain) {
    const double eru = 0.01;
    struct Caso { double eps, atteso; };
    const Caso casi[] = {
        {0.001, 0},
        {0, 0},
        {-0.005, -1755000},                  // 351e6 * -0.005
        {-0.01, -3510000},
        {-0.01 - 5e-8, Er * (-0.01 - 5e-8)}, // within the tolerance: -3510017.55
    };
    for (const auto& c : casi) {
        const Tensione t = m.SigFib(c.eps, eru, &sink);
        EXPECT_NEAR(t.sig, c.atteso, 1e-3) << c.eps;
        EXPECT_FALSE(t.oltre) << c.eps;
    }
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(Leggi, FibreBeyondTheRuptureStrainStopsTheCalculation) {
    const Tensione t = m.SigFib(-0.02, 0.01, &sink);
    EXPECT_EQ(t.sig, 0);
    EXPECT_TRUE(t.oltre);
    EXPECT_EQ(m.SigFib(-0.02, 0.01, &sink).sig, 0);
    ASSERT_EQ(sink.messaggi.size(), 2u);
    EXPECT_EQ(sink.messaggi[0],
              (Messaggio{"Impossibile eseguire il calcolo!", MsgFib, MsgIcon::Critical}));
}

TEST_F(Leggi, LawMessagesAreGivenOncePerOperationByTheSink) {
    {
        MessageOnce op(sink);
        m.SigCls(-0.001, &sink);
        m.SigCls(-0.002, &sink);
        m.SigFib(-1, 0.01, &sink);
        EXPECT_TRUE(m.SigFib(-1, 0.01, &sink).oltre);
    }
    EXPECT_EQ(sink.messaggi.size(), 2u);
}

// ---------------------------------------------------------------- secant moduli

TEST_F(Leggi, SecantModulusOfTheConcreteAppliesAlfaOnTopOfFcd) {
    const double af = 0.85 * Fcd;  // 9994.5833
    struct Caso { double eps, atteso; };
    const Caso casi[] = {
        {-0.001, 0},
        {0, 2 * af / 0.002},                      // initial slope 9994583.33
        {5e-8, 2 * af * (1 - 2.5e-5) / 0.002},    // still the initial slope branch
        {0.001, af * 0.5 * 1.5 / 0.001},          // 7495937.5
        {0.002, af / 0.002},                      // 4997291.67
        {0.003, af / 0.003},                      // 3331527.78
        {0.005, af / 0.005},                      // beyond epcu: no message
    };
    for (const auto& c : casi) EXPECT_NEAR(m.EsecCls(c.eps), c.atteso, 1e-2) << c.eps;
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(Leggi, SecantModuliOfSteelAndFibre) {
    m.TipoLegAcciaio = 1;  // the steel secant follows the plateau whatever the law
    m.k = 1.2;
    m.epsu = 0.01;
    struct Caso { const char* nome; double valore, atteso; };
    const Caso casi[] = {
        {"EsecAs(0)", m.EsecAs(0), 210000000},
        {"EsecAs(0.001)", m.EsecAs(0.001), 210000000},
        {"EsecAs(fyd/Es)", m.EsecAs(m.fyd() / m.Es), 210000000},
        {"EsecAs(0.01)", m.EsecAs(0.01), Fyd / 0.01},     // 27391304.35
        {"EsecAs(-0.01)", m.EsecAs(-0.01), Fyd / 0.01},
        {"EsecAp(0)", m.EsecAp(0), 200000000},
        {"EsecAp(0.005)", m.EsecAp(0.005), 200000000},
        {"EsecAp(-0.01)", m.EsecAp(-0.01), Fp1d / 0.01},  // plateau: 145217391.3
        {"EsecAr(0)", m.EsecAr(0), Er},
        {"EsecAr(-0.005)", m.EsecAr(-0.005), Er},
        {"EsecAr(0.001)", m.EsecAr(0.001), 0},
    };
    for (const auto& c : casi) EXPECT_NEAR(c.valore, c.atteso, 1e-2) << c.nome;
}

// ---------------------------------------------------------------- inverse tendon law

TEST_F(Leggi, InverseTendonLawOfANewProject) {
    // fp1d / Ep = 1452173.913 / 200e6 = 0.00726086957
    EXPECT_NEAR(m.EpsApr(-Fp1d), -0.00726086957, 1e-10);
    EXPECT_NEAR(m.EpsApr(-Fp1d * (1 - 1e-12)), -0.00726086957, 1e-10);  // elastic branch
    EXPECT_NEAR(m.EpsApr(-0.5 * Fp1d), -0.00363043478, 1e-10);
    EXPECT_NEAR(m.EpsApr(0), 0, 1e-15);
}

TEST_F(Leggi, InverseTendonLawFollowsTheHardeningBranchWhateverTheLaw) {
    m.GamP = 1;
    m.epsuP = 0.02835;  // Eh = (1860000 - 1670000) / (0.02835 - 0.00835) = 9.5e6
    m.FillMatApr();
    for (int tipo : {0, 1}) {
        m.TipoLegAcciaioP = tipo;
        EXPECT_NEAR(m.EpsApr(-1765000), -0.01835, 1e-12);  // -0.00835 - 95000 / 9.5e6
        EXPECT_NEAR(m.EpsApr(1860000), 0.02835, 1e-12);
    }
    // The elastic-limit strain is the one of the last fill: a new Ep reaches only the
    // elastic branch until the table is filled again.
    m.Ep = 100000000;
    EXPECT_NEAR(m.EpsApr(-835000), -0.00835, 1e-12);   // -835000 / 100e6
    EXPECT_NEAR(m.EpsApr(-1765000), -0.01835, 1e-12);
}

TEST_F(Leggi, InverseTendonLawWithoutHardeningOrModulusStaysFinite) {
    m.GamP = 1;
    m.fpk = m.fp1k;  // elastic-perfectly plastic through the data: no hardening slope
    m.FillMatApr();
    EXPECT_NEAR(m.EpsApr(-1670000), -0.00835, 1e-12);
    EXPECT_NEAR(m.EpsApr(-1800000), -0.00835, 1e-12);  // held at the start of the plateau
    m.Ep = 0;
    m.FillMatApr();
    EXPECT_EQ(m.EpsApr(-1000), 0);
    EXPECT_TRUE(std::isfinite(m.EpsApr(-1800000)));
}

}  // namespace
