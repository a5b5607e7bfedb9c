// Design values, service limits and law tables of the materials model.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "materials/MATERIALI.h"
#include "materials/MaterialiNuovoProgetto.h"

using namespace miradux;

namespace {

class Materiali : public ::testing::Test {
protected:
    void SetUp() override { test::materialiNuovoProgetto(m); }
    MATERIALI m;
};

TEST_F(Materiali, DesignValuesOfANewProject) {
    // 25^(2/3) = exp(2/3 * ln 25) = exp(2.1459172) = 8.549880
    struct Caso { const char* nome; double valore, atteso, tol; };
    const Caso casi[] = {
        {"fcd", m.fcd(), 20750 * 0.85 / 1.5, 0.01},       // 17637.5 / 1.5 = 11758.33
        {"fyd", m.fyd(), 315000 / 1.15, 0.01},            // 273913.04
        {"fpd", m.fpd(), 1860000 / 1.15, 0.01},           // 1617391.30
        {"fp1d", m.fp1d(), 1670000 / 1.15, 0.01},         // 1452173.91
        {"fud", m.fud(), 315000 / 1.15, 0.01},            // k 1: the plastic law's plateau
        {"Ec", m.Ec(), 24225000, 1e-3},                   // 5700 * 5 * 0.85 * 1000
        {"fctk", m.fctk(), 1615.93, 0.01},                // 0.27 * 8.549880 * 0.7 * 1000
        {"Gc", m.Gc(), 2018750, 1e-3},                    // 24225000 / 12
        {"tau_rd", m.tau_rd(0, 0), 269.32, 0.01},         // 0.25 * 1615.93 / 1.5
    };
    for (const auto& c : casi) EXPECT_NEAR(c.valore, c.atteso, c.tol) << c.nome;
    EXPECT_NEAR(m.fcd(), 11758.33, 0.01);
    EXPECT_NEAR(m.fyd(), 273913.04, 0.01);
}

TEST_F(Materiali, FcdWithMeanValuesIgnoresAlfaAndGamcp) {
    m.ValoriMediCls = true;
    m.alfa = 0.5;   // neither enters the mean-value branch
    m.Gamcp = 3;
    struct Caso { int mediFlex; double LCc, atteso; };
    const Caso casi[] = {
        {0, 1, 20750},            // mean value itself, the knowledge level is not read
        {1, 1, 20750 / 1.35},     // 15370.37
        {1, 2, 20750 / 1.2},      // 17291.67
        {1, 3, 20750},            // FC 1.0
    };
    for (const auto& c : casi) {
        m.MediFlex = c.mediFlex;
        m.LCc = c.LCc;
        EXPECT_NEAR(m.fcd(), c.atteso, 0.01) << "MediFlex " << c.mediFlex << " LCc " << c.LCc;
    }
}

TEST_F(Materiali, FydWithMeanValuesUsesTheSteelConfidenceFactor) {
    m.ValoriMediAs = true;
    m.Gams = 2;
    struct Caso { int mediFlex; double LCs, atteso; };
    const Caso casi[] = {
        {0, 1, 315000},
        {1, 1, 315000 / 1.35},  // 233333.33
        {1, 2, 315000 / 1.2},   // 262500
        {1, 3, 315000},
    };
    for (const auto& c : casi) {
        m.MediFlex = c.mediFlex;
        m.LCs = c.LCs;
        EXPECT_NEAR(m.fyd(), c.atteso, 0.01) << "MediFlex " << c.mediFlex << " LCs " << c.LCs;
    }
}

TEST_F(Materiali, CharacteristicValuesIgnoreMediFlexAndKnowledgeLevels) {
    for (int mediFlex : {0, 1}) {
        for (double lc : {1.0, 2.0}) {
            m.MediFlex = mediFlex;
            m.LCc = lc;
            m.LCs = lc;
            EXPECT_NEAR(m.fcd(), 11758.33, 0.01);
            EXPECT_NEAR(m.fyd(), 273913.04, 0.01);
        }
    }
}

// The steel's design values are those its law uses, whatever the value source: the yield
// strength fyd, the yield strain fyd / Es and the end stress, k·fyd with hardening and fyd
// itself with the plastic law. B 450 C: fyk 450000, Es 2.1e8, γs 1.15, εud 0.0675.
TEST_F(Materiali, SteelValuesAreThoseOfTheLaw) {
    m.fyk = 450000;
    m.epsu = 0.0675;
    struct Caso {
        const char* nome;
        bool medi;
        int mediFlex;
        double LCs;
        int legge;
        double k;
        double fyd, fud;
    };
    const Caso casi[] = {
        // 450000 / 1.15 = 391304.35; 1.15 × 391304.35 = 450000
        {"caratteristici, incrudente", false, 1, 1, 1, 1.15, 391304.35, 450000},
        // the knowledge level does not enter characteristic values
        {"caratteristici, plastico", false, 1, 1, 0, 1, 391304.35, 391304.35},
        // 450000 / 1.35 = 333333.33; 1.15 × 333333.33 = 383333.33
        {"medi, LC1, incrudente", true, 1, 1, 1, 1.15, 333333.33, 383333.33},
        // 450000 / 1.2 = 375000; 1.15 × 375000 = 431250
        {"medi, LC2, incrudente", true, 1, 2, 1, 1.15, 375000, 431250},
        // MediFlex 0: the mean value itself; 1.15 × 450000 = 517500
        {"medi, MediFlex 0, incrudente", true, 0, 1, 1, 1.15, 450000, 517500},
        // LC3 (FC 1): 450000, and the plastic law ends where it yields
        {"medi, LC3, plastico", true, 1, 3, 0, 1, 450000, 450000},
        // a plastic law with a k left from the hardening one (a file can hold it): still fyd
        {"medi, LC1, plastico con k 1.15", true, 1, 1, 0, 1.15, 333333.33, 333333.33},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        m.ValoriMediAs = c.medi;
        m.MediFlex = c.mediFlex;
        m.LCs = c.LCs;
        m.TipoLegAcciaio = c.legge;
        m.k = c.k;
        EXPECT_NEAR(m.fyd(), c.fyd, 0.01);
        EXPECT_NEAR(m.epyd(), c.fyd / 2.1e8, 1e-10);
        EXPECT_NEAR(m.fud(), c.fud, 0.01);
        // The law itself: elastic up to εyd, where it reaches fyd; fud at the end strain.
        EXPECT_NEAR(m.SigAor(m.epyd()).sig, c.fyd, 0.01);
        EXPECT_NEAR(m.SigAor(-m.epyd() * 0.5).sig, -c.fyd * 0.5, 0.01);
        EXPECT_NEAR(m.SigAor(0.0675).sig, c.fud, 0.01);
    }
    // No modulus, no yield strain.
    m.Es = 0;
    EXPECT_EQ(m.epyd(), 0);
}

TEST(MaterialiFattoriConfidenza, TableOfKnowledgeLevels) {
    struct Caso { double LC, atteso; };
    const Caso casi[] = {{1, 1.35}, {2, 1.2}, {3, 1.0}, {2.5, 0}, {0, 0}, {4, 0}};
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(MATERIALI::FCc(c.LC), c.atteso) << c.LC;
        EXPECT_DOUBLE_EQ(MATERIALI::FCs(c.LC), c.atteso) << c.LC;
    }
}

TEST_F(Materiali, ZeroFactorsGiveZeroStrengthNotInfinity) {
    m.TipoLegAcciaio = 1;
    m.k = 1.2;
    EXPECT_NEAR(m.fud(), 328695.65, 0.01);  // 1.2 * 315000 / 1.15 = 378000 / 1.15
    m.Gams = 0;
    EXPECT_EQ(m.fud(), 0);
    EXPECT_EQ(m.fyd(), 0);
    m.GamP = 0;
    EXPECT_EQ(m.fpd(), 0);
    EXPECT_EQ(m.fp1d(), 0);
    m.Gamcp = 0;
    EXPECT_EQ(m.fcd(), 0);
    EXPECT_EQ(m.tau_rd(1, 1), 0);
    // A knowledge level outside 1 to 3 (damaged data) has no confidence factor.
    m.ValoriMediCls = true;
    m.LCc = 2.5;
    EXPECT_EQ(m.fcd(), 0);
}

TEST(MaterialiNuovo, FreshObjectHoldsZerosAndNoTables) {
    MATERIALI m;
    EXPECT_EQ(m.fck, 0);
    EXPECT_TRUE(m.TipoAcciaio.empty());
    EXPECT_EQ(m.Mf(2), 0);
    EXPECT_EQ(m.SigLimC(1), 0);
    EXPECT_EQ(m.fcd(), 0);
    EXPECT_EQ(m.fyd(), 0);
    EXPECT_THROW((void)m.LegClsD(0, 1), std::out_of_range);
    EXPECT_THROW((void)m.LegAorD(0, 1), std::out_of_range);
    EXPECT_THROW((void)m.LegAprD(0, 1), std::out_of_range);
}

TEST_F(Materiali, IndexedAccessorsKeepTheirRanges) {
    EXPECT_EQ(m.Mf(2), 15);
    EXPECT_EQ(m.mp(2), 15);
    EXPECT_EQ(m.Mf(1), 7);
    EXPECT_EQ(m.mp(3), 6);
    m.setMf(2, 12);
    EXPECT_EQ(m.Mf(2), 12);
    EXPECT_EQ(m.mp(2), 15);  // the tendons keep their own table
    for (int c : {0, 4}) {
        EXPECT_THROW((void)m.Mf(c), std::out_of_range);
        EXPECT_THROW(m.setmp(c, 1), std::out_of_range);
    }
    for (int R : {0, 3}) {
        EXPECT_THROW((void)m.SigLimC(R), std::out_of_range);
        EXPECT_THROW(m.setSigLimC(R, 1), std::out_of_range);
    }
    m.setSigLimC(2, 100);
    EXPECT_EQ(m.SigLimC(2), 100);
    EXPECT_THROW((void)m.LegClsD(33, 1), std::out_of_range);
    EXPECT_THROW((void)m.LegClsD(0, 0), std::out_of_range);
    EXPECT_THROW((void)m.LegClsD(0, 4), std::out_of_range);
    EXPECT_THROW(m.setLegAorD(5, 1, 0), std::out_of_range);
    EXPECT_THROW((void)m.LegAprD(0, 3), std::out_of_range);
}

TEST_F(Materiali, ServiceLimitsOfANewProject) {
    EXPECT_NEAR(m.SigLimC(1), 9337.5, 1e-6);   // 0.45 * 20750
    EXPECT_NEAR(m.SigLimC(2), 12450, 1e-6);    // 0.6 * 20750
    EXPECT_NEAR(m.SigLimS, -252000, 1e-6);     // -0.8 * 315000
    EXPECT_NEAR(m.SigLimP, -1488000, 1e-6);    // -0.8 * 1860000
    EXPECT_NEAR(m.sigRMax, 2134080, 1e-3);     // 0.8 * 0.95 * 351e6 * 0.008
    EXPECT_NEAR(m.fctm, 2308.47, 0.01);        // 0.27 * 8.549880 * 1000
}

// After a change of the data, Deriva brings every value that follows into line; DerivaLimiti
// (the load) only what the file does not carry, keeping fck, Er and eruF as stored.
// Rck 30: fck = 0.83 · 30000 = 24900, fctm = 270 · 30^(2/3) = 270 · 9.654894 = 2606.82;
// Err 2.3e8, alfaFe 0.8: Er = 1.84e8; eruL 0.015, na 0.85, Yr 1.25: eruF = 0.015 · 0.85 / 1.25
// = 0.0102, eruFl = 0.0068; ErrM, fixed at 3.9e8: ErM = 3.12e8; sigRMax = 0.8 · 0.85 · 1.84e8 · 0.015
// = 1876800; SigLimC(1) = 0.45 · 24900 = 11205, the table's fck row 24900.
TEST_F(Materiali, DerivaFollowsTheDataAndDerivaLimitiTheStoredValues) {
    const auto cambia = [](MATERIALI& x) {
        x.Rck = 30000;
        x.Err = 2.3e8;
        x.alfaFe = 0.8;
        x.eruL = 0.015;
        x.na = 0.85;
        x.Yr = 1.25;
    };
    cambia(m);
    m.Deriva();
    struct Caso { const char* nome; double valore, atteso, tol; };
    const Caso casi[] = {
        {"fck", m.fck, 24900, 1e-9},       {"fctm", m.fctm, 2606.82, 0.01},    {"Er", m.Er, 1.84e8, 1e-3},
        {"eruF", m.eruF, 0.0102, 1e-12},   {"eruFl", m.eruFl, 0.0068, 1e-12},  {"ErM", m.ErM, 3.12e8, 1e-3},
        {"sigRMax", m.sigRMax, 1876800, 1e-3}, {"SigLimC", m.SigLimC(1), 11205, 1e-6},
        {"tabella", m.LegClsD(32, 2), 24900, 1e-6},
    };
    for (const auto& c : casi) EXPECT_NEAR(c.valore, c.atteso, c.tol) << c.nome;

    MATERIALI caricato;
    test::materialiNuovoProgetto(caricato);
    cambia(caricato);
    caricato.DerivaLimiti();
    EXPECT_EQ(caricato.fck, 20750);           // as the file says
    EXPECT_NEAR(caricato.Er, 3.51e8, 1e-3);
    EXPECT_NEAR(caricato.fctm, 2606.82, 0.01);
    EXPECT_NEAR(caricato.ErM, 3.12e8, 1e-3);
    EXPECT_NEAR(caricato.eruFl, caricato.eruF / 1.5, 1e-15);

    // A zero partial factor (a fresh object) gives no design strain rather than infinity.
    MATERIALI vuoto;
    vuoto.Deriva();
    EXPECT_EQ(vuoto.eruF, 0);
}

TEST_F(Materiali, LimitsAndTablesKeepTheLastRunUntilRefilled) {
    m.fck = 30000;
    m.epcu = 0.004;
    EXPECT_NEAR(m.SigLimC(1), 9337.5, 1e-6);
    EXPECT_NEAR(m.LegClsD(32, 2), 20750, 1e-6);
    EXPECT_NEAR(m.LegClsD(0, 2), 0.0035, 1e-12);
    m.TensLimiti();
    m.FillMatCls();
    EXPECT_NEAR(m.SigLimC(1), 13500, 1e-6);    // 0.45 * 30000
    EXPECT_NEAR(m.LegClsD(32, 2), 30000, 1e-6);
    EXPECT_NEAR(m.LegClsD(0, 2), 0.004, 1e-12);
}

TEST_F(Materiali, ConcreteTableOfANewProject) {
    // step = 0.002 / 30; row 16 holds 15 steps = 0.001, where the parabola is
    // (2/0.002 - 0.001/0.002²) * 0.001 = (1000 - 250) * 0.001 = 0.75.
    struct Riga { int R; double eps, sk, sd; };
    const Riga righe[] = {
        {1, 0, 0, 0},
        {16, 0.001, 0.75 * 20750, 0.75 * 11758.333333},   // 15562.5, 8818.75
        {31, 0.002, 20750, 11758.333333},
        {32, 0.0035, 20750, 11758.333333},
    };
    EXPECT_EQ(m.LegClsD(0, 1), 0);
    EXPECT_EQ(m.LegClsD(0, 2), 0.0035);
    for (const auto& r : righe) {
        EXPECT_NEAR(m.LegClsD(r.R, 1), r.eps, 1e-12) << r.R;
        EXPECT_NEAR(m.LegClsD(r.R, 2), r.sk, 1e-4) << r.R;
        EXPECT_NEAR(m.LegClsD(r.R, 3), r.sd, 1e-4) << r.R;
    }
}

TEST_F(Materiali, ConcreteTableTakesFcdOfTheMeanValueBranch) {
    m.ValoriMediCls = true;
    m.MediFlex = 0;
    m.FillMatCls();
    EXPECT_NEAR(m.LegClsD(32, 3), 20750, 1e-6);
    EXPECT_NEAR(m.LegClsD(16, 3), 15562.5, 1e-4);  // 0.75 * 20750
}

TEST_F(Materiali, SteelTablesOfANewProject) {
    // A new project fills the ordinary-steel table before it sets epsu: fill it again.
    m.FillMatAor();
    // Ordinary steel: fyd / Es = 273913.04 / 210e6 = 0.00130434783.
    const double aor[5][2] = {{-500, 500},
                              {-500, -273913.043},
                              {-0.00130434783, -273913.043},
                              {0.00130434783, 273913.043},
                              {500, 273913.043}};
    // Prestressing steel: fp1d / Ep = 1452173.913 / 200e6 = 0.00726086957.
    const double apr[5][2] = {{-500, -1617391.304},
                              {-0.00726086957, -1452173.913},
                              {0, 0},
                              {0.00726086957, 1452173.913},
                              {500, 1617391.304}};
    for (int R = 0; R <= 4; ++R) {
        EXPECT_NEAR(m.LegAorD(R, 1), aor[R][0], 1e-10) << R;
        EXPECT_NEAR(m.LegAorD(R, 2), aor[R][1], 1e-3) << R;
        EXPECT_NEAR(m.LegAprD(R, 1), apr[R][0], 1e-10) << R;
        EXPECT_NEAR(m.LegAprD(R, 2), apr[R][1], 1e-3) << R;
    }
}

TEST_F(Materiali, SteelTablesWithoutModulusKeepZeroStrains) {
    m.Ep = 0;
    m.Es = 0;
    m.FillMatApr();
    m.FillMatAor();
    const double sApr[5] = {-1617391.304, -1452173.913, 0, 1452173.913, 1617391.304};
    for (int R = 0; R <= 4; ++R) {
        EXPECT_EQ(m.LegAprD(R, 1), 0) << R;
        EXPECT_NEAR(m.LegAprD(R, 2), sApr[R], 1e-3) << R;
    }
    EXPECT_EQ(m.LegAorD(2, 1), 0);
    EXPECT_EQ(m.LegAorD(3, 1), 0);
    EXPECT_NEAR(m.LegAorD(3, 2), 273913.043, 1e-3);
}

TEST_F(Materiali, MatDimResizesOnlyTheTablesWithACount) {
    MATERIALI f;
    f.MatDim(10, 5, 0, 3);
    EXPECT_EQ(f.LegClsD(10, 3), 0);
    EXPECT_THROW((void)f.LegClsD(11, 1), std::out_of_range);
    EXPECT_THROW((void)f.LegAorD(0, 1), std::out_of_range);
    EXPECT_EQ(f.LegAprD(3, 2), 0);
    f.setLegClsD(10, 3, 7);
    EXPECT_EQ(f.LegClsD(10, 3), 7);
}

TEST_F(Materiali, ReportWords) {
    struct Caso { int cod; const char* testo; };
    const Caso casi[] = {{0, ""},
                         {1, "poco aggressivo"},
                         {2, "moderatamente aggressivo"},
                         {3, "molto aggressivo"},
                         {4, ""}};
    for (const auto& c : casi) EXPECT_EQ(MATERIALI::Ambiente(c.cod), c.testo);

    m.epsuR = 0.01;
    EXPECT_EQ(m.RotturaAcciaioR(-0.01, " inferiore"), "");  // elastic-plastic law
    m.TipoLegAcciaio = 1;
    EXPECT_EQ(m.RotturaAcciaioR(-0.01 + 5e-8, " inferiore"), "rottura acciaio inferiore");
    EXPECT_EQ(m.RotturaAcciaioR(0.009, " inferiore"), "");
}

}  // namespace
