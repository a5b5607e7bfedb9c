#include "checks/TAGLIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"

namespace miradux {
namespace {

constexpr double Grado = 3.14159265359 / 180;  // the program's degree
constexpr double Teta45 = 141.37166941155 / 180;
constexpr double Beta90 = 282.74333886 / 180;

// Rectangular beam 0.30 x 0.50 m, one bar level 0.05 m above the bottom with 9 cm²,
// d = 0.45 m; concrete 20 N/mm² (fctm 2.2), stirrup steel 400 N/mm², both as mean
// values taken as they are (MediTag 0); one stirrup set ø8 / 20 cm with two legs;
// fibre strips 100 mm wide at 250 mm, 0.165 mm thick, Ef 230000 N/mm².
class Trave : public ::testing::Test {
protected:
    SezCAP S;
    MATERIALI M;
    TAGLIO T;

    void SetUp() override {
        S.MatDim(50, 0, 20, 20);
        rettangolo(0.30, 0.50);
        S.Nl = 1;
        S.setAf(1, 4, 0.05);
        S.setAf(1, 5, 0.0009);
        S.Rc = 0.02;

        M.setMf(2, 15);
        M.setmp(2, 6);
        M.fck = 20000;
        M.fyk = 400000;
        M.Gamcp = 1.5;
        M.Gams = 1.15;
        M.ValoriMediCls = M.ValoriMediAs = true;
        M.MediTag = 0;
        M.LCc = M.LCs = 3;
        M.fctm = 2200;
        M.ErM = 230e6;
        M.eruLM = 0.015;
        M.YrdA = 1.2;
        M.YrdT = 1.2;
        M.na = 0.95;
        M.Nl = 1;

        T.setSt(1, 1, 0.008);
        T.setSt(1, 2, 0.20);
        T.setSt(1, 3, 2);
        T.NoStaffe = false;
        T.NoFerriP = true;
        T.teta = Teta45;
        T.BfRinf = 0.10;
        T.PasRinf = T.pasRinf1 = 0.25;
        T.spRinf = 0.000165;
        T.Arinf = 2 * 0.10 * 0.000165;
    }

    void rettangolo(double b, double h) {
        S.Nt = 1;
        S.setTr(1, 1, b);
        S.setTr(1, 2, b);
        S.setTr(1, 3, h);
    }
    void layout(int tipo, double beta) {
        T.TipoConf = tipo;
        T.beta = beta;
    }
    void calcola(double Msd = 0, double Pfin = 0) { T.Calcolo(S, M, Msd, Pfin); }
    double fibra(double d) { return T.CalcolaFfd_Fed_Vrinf(S, M, T.beta, T.pasRinf1, d); }
};

// Shared hand values of the fixture (N, mm):
//   rol = 0.0009 / (0.30 * 0.45) = 0.0066667;  Kp = 1 + sqrt(200/450) = 1.6667
//   vRd,c = 0.18 * 1.6667 * (100 * 0.0066667 * 20)^(1/3) / 1.5 = 0.3 * 2.37125 / 1.5 = 0.474252
//   vmin  = 0.035 * 1.6667^1.5 * sqrt(20) = 0.336788  ->  Vcd = 0.474252 * 0.30 * 0.45 * 1000
constexpr double VcdAtteso = 64.0241;
//   AswSt = 3.141592654 * 0.008² / 4 * 2 / 0.20 = 5.02655e-4 m²/m
//   Vwdi = 0.9 * 0.45 * 400000 * 5.02655e-4 / tan 45° = 81.4301
constexpr double VwdiAtteso = 81.4301;
//   fibre: hwe = min(0.9 * 450, 500) = 405, r = 100/250 = 0.4,
//   kb = sqrt((2 - 0.4) / (1 + 100/400)) = sqrt(1.28) = 1.131371
//   GFk = 0.03 * 1.131371 * sqrt(2200 * 20000) / 1000 = 0.225140 N/mm
//   Ffd = sqrt(2 * 230000 * 0.225140 / (1.5 * 0.165)) / 1.2 = 539.059 N/mm²
//   Le  = sqrt(230e6 * 0.165 / (2 * 2200)) = sqrt(8625) = 92.8709 mm
constexpr double FfdAtteso = 539.059;
constexpr double LeAtteso = 92.8709;
//   strut for stirrups (cot a = 0), no prestress (ac = 1), cot t = 1:
//   0.9 * 0.45 * 0.30 * 0.5 * 20000 * 1 / 2 = 607.5
constexpr double VRcdStaffe = 607.5;

TEST(TabelleTaglio, IndiciFuoriTabellaSonoRifiutatiSenzaToccareLeCelle) {
    TAGLIO T;
    T.setSt(4, 3, 2);
    T.setFp(1, 3, 5);
    EXPECT_THROW(T.St(5, 1), std::out_of_range);
    EXPECT_THROW(T.setSt(0, 1, 1), std::out_of_range);
    EXPECT_THROW(T.Fp(1, 4), std::out_of_range);
    EXPECT_THROW(T.setFp(1, 4, 1), std::out_of_range);
    EXPECT_EQ(T.St(4, 3), 2);
    EXPECT_EQ(T.Fp(1, 3), 5);
}

TEST(TabelleTaglio, AreePerMetro) {
    struct Caso {
        const char* nome;
        double D, s, n, pasBR;
        double AswSt, AswBR;
    } casi[] = {
        // 3.141592654 * 0.008² / 4 * 2 / 0.20 = 5.02655e-4; no glued-in bars
        {"staffe", 0.008, 0.20, 2, 0, 5.02655e-4, 0},
        // legs without spacing add nothing
        {"passo nullo", 0.008, 0, 2, 0, 0, 0},
        // no legs add nothing
        {"senza bracci", 0.008, 0.20, 0, 0, 0, 0},
        // 6.283185308 * 0.010² / 4 / 0.20 = 7.853982e-4
        {"barre inghisate", 0, 0, 0, 0.20, 0, 7.853982e-4},
    };
    for (const auto& c : casi) {
        TAGLIO T;
        for (int R : {1, 3}) {  // the same set twice, on rows 1 and 3, for stirrups and bent bars
            T.setSt(R, 1, c.D); T.setSt(R, 2, c.s); T.setSt(R, 3, c.n);
            T.setFp(R, 1, c.D); T.setFp(R, 2, c.s); T.setFp(R, 3, c.n);
        }
        T.pasBR = c.pasBR;
        T.CalcAswt();
        EXPECT_NEAR(T.AswSt, 2 * c.AswSt, 1e-9) << c.nome;
        EXPECT_NEAR(T.AswFp, 2 * c.AswSt, 1e-9) << c.nome;
        EXPECT_NEAR(T.AswBR, c.AswBR, 1e-10) << c.nome;
    }
}

TEST(TabelleTaglio, NomiDelleDisposizioni) {
    const char* nomi[] = {"", "U-JACKETING-45°", "U-JACKETING-90°", "U-JACKETING-45° An",
                          "U-JACKETING-90° An", "COMPLETE WRAPPING-45°",
                          "COMPLETE WRAPPING-90°", ""};
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(TAGLIO::TipoConfStringa(i), nomi[i]) << i;
}

TEST(TabelleTaglio, LimitiDiCotTeta) {
    struct Caso {
        double gradi;
        bool ammesso;
    } casi[] = {
        {45, true},      // cot = 0.9999999999999, inside only through the tolerance
        {21.81, true},   // cot = 2.4989
        {21.80, false},  // cot = 2.5002
        {30, true},      // cot = 1.732
        {50, false},     // cot = 0.839
        {90, false},     // cot about -1e-13
        {0, false},      // tan = 0
    };
    for (const auto& c : casi)
        EXPECT_EQ(TAGLIO::CotTetaNeiLimiti(c.gradi * Grado), c.ammesso) << c.gradi;
}

TEST_F(Trave, AltezzaDelRinforzo) {
    EXPECT_NEAR(T.hw(S), 0.50, 1e-12);
    T.OkSol = true;
    T.Hsol = 0.20;
    EXPECT_NEAR(T.hw(S), 0.30, 1e-12);
    // Inverted T: web 0.30 x 0.40 on a bottom flange 0.80 x 0.25.
    T.OkSol = false;
    S.Nt = 2;
    S.Forma = 1;
    S.setTr(1, 3, 0.40);
    S.setTr(2, 1, 0.80);
    S.setTr(2, 2, 0.80);
    S.setTr(2, 3, 0.25);
    EXPECT_NEAR(T.hw(S), 0.25, 1e-12);
}

TEST_F(Trave, InitAltezzaUtileEFattoreDiScala) {
    struct Caso {
        double h;   // section height with the bars 0.05 m above the bottom
        double Kp;
    } casi[] = {
        {0.25, 2.0},  // d = 0.20: 1 + sqrt(200/200) = 2
        {0.85, 1.5},  // d = 0.80: 1 + sqrt(200/800) = 1.5
        {0.20, 2.0},  // d = 0.15: 1 + sqrt(200/150) = 2.155, capped at 2
    };
    for (const auto& c : casi) {
        rettangolo(0.30, c.h);
        T.Init(S, M, 0);
        EXPECT_NEAR(T.Hu, c.h - 0.05, 1e-12) << c.h;
        EXPECT_NEAR(T.Kp, c.Kp, 1e-9) << c.h;
        EXPECT_LE(T.Kp, 2.0);
    }
}

TEST_F(Trave, InitSegnoDelMomentoERapportoDiArmatura) {
    S.Nl = 2;
    S.setAf(2, 4, 0.45);
    S.setAf(2, 5, 0.0004);

    T.Init(S, M, 0);  // zero counts as a positive moment: lowest level
    EXPECT_NEAR(T.Hu, 0.45, 1e-12);
    EXPECT_NEAR(T.Asl, 0.0009, 1e-15);
    EXPECT_NEAR(T.rol, 0.0009 / (0.30 * 0.45), 1e-12);

    T.Init(S, M, -10);  // highest level, 0.45 above the bottom
    EXPECT_NEAR(T.Hu, 0.45, 1e-12);
    EXPECT_NEAR(T.Asl, 0.0004, 1e-15);

    // 0.025 * 0.30 * 0.45 = 0.003375 m² gives a ratio of 0.025, capped at 0.02.
    S.setAf(1, 5, 0.003375);
    T.Init(S, M, 0);
    EXPECT_NEAR(T.rol, 0.02, 1e-12);

    // Without bar levels there is no tension steel: the area of levels since removed does
    // not count.
    S.Nl = 0;
    T.Init(S, M, 0);
    EXPECT_EQ(T.Asl, 0);
}

TEST_F(Trave, InitResistenzePerMeccanismiFragili) {
    M.alfa = 0.85;
    M.LCc = M.LCs = 1;  // confidence factor 1.35
    struct Caso {
        bool medi;
        int tag;
        double fckT, fywdT;  // kN/m²
    } casi[] = {
        {true, 0, 20000, 400000},
        {true, 1, 20000 / 1.35, 400000 / 1.35},
        {true, 2, 20000 / 1.35 / 1.5, 400000 / 1.35 / 1.15},
    };
    for (const auto& c : casi) {
        M.ValoriMediCls = M.ValoriMediAs = c.medi;
        M.MediTag = c.tag;
        T.Init(S, M, 0);
        EXPECT_NEAR(T.fckT(), c.fckT, 1e-6) << c.tag;
        EXPECT_NEAR(T.fcdT(), c.fckT, 1e-6) << c.tag;
        EXPECT_NEAR(T.fywdT(), c.fywdT, 1e-6) << c.tag;
        EXPECT_NEAR(T.fysT(), 576000, 1e-9);
    }
    // Characteristic values: the design values of the materials, fck unchanged.
    M.ValoriMediCls = M.ValoriMediAs = false;
    T.Init(S, M, 0);
    EXPECT_NEAR(T.fcdT(), 20000 * 0.85 / 1.5, 1e-6);
    EXPECT_NEAR(T.fckT(), 20000, 1e-9);
    EXPECT_NEAR(T.fywdT(), 400000 / 1.15, 1e-6);
}

TEST_F(Trave, InitRiduzioneNu) {
    struct Caso {
        double fck, Nu;
    } casi[] = {{40000, 0.5}, {20000, 0.6}, {60000, 0.5}};  // 0.7 - fck/200, at least 0.5
    for (const auto& c : casi) {
        M.fck = c.fck;
        T.Init(S, M, 0);
        EXPECT_NEAR(T.Nu, c.Nu, 1e-12) << c.fck;
    }
}

TEST_F(Trave, FibraValoriDiProgetto) {
    layout(2, Beta90);
    T.Init(S, M, 0);
    fibra(0.45);
    EXPECT_NEAR(T.Ffd, FfdAtteso, 1e-2);
    EXPECT_NEAR(T.Le, LeAtteso, 1e-3);
    // Leq = 0.2 * sin 90° * 230000 / 539.059 = 85.335 mm
    EXPECT_NEAR(T.Leq, 85.335, 1e-2);

    // wf/pf = 100/400 = 0.25 < 0.33: kb = sqrt(1.67 / 1.25) = 1.155855,
    // GFk = 0.03 * 1.155855 * 6.633250 = 0.230012, Ffd = sqrt(2 * 230000 * 0.230012 / 0.2475) / 1.2
    T.pasRinf1 = 0.40;
    fibra(0.45);
    EXPECT_NEAR(T.Ffd, 544.861, 1e-2);

    // Strips as wide as their spacing: kb = sqrt(1 / 1.25) < 1 becomes 1,
    // GFk = 0.03 * 6.633250 / 1 = 0.198998, Ffd = sqrt(2 * 230000 * 0.198998 / 0.2475) / 1.2 = 506.797
    T.pasRinf1 = 0.10;
    fibra(0.45);
    EXPECT_NEAR(T.Ffd, 506.797, 1e-2);
}

TEST_F(Trave, FibraRaggioDegliSpigoli) {
    layout(6, Beta90);
    T.Init(S, M, 0);
    // f_fd = 0.95 * 1 * 230000 * 0.015 / 1.2 = 2731.25; 1 - Le/hwe = 1 - 92.8709/405 = 0.770689;
    // Ffd * (1 - Le / (6 * 405)) = 539.059 * 0.961782 = 518.457
    struct Caso {
        double Rc, Fed;
    } casi[] = {
        // rb = 0.2/0.3 capped at 0.5, phiR = 1.0:
        // t2 = 0.5 * (2731.25 - 539.059) * 0.770689 = 844.749
        {0.20, 518.457 + 844.749},
        // rb = 0.0667, phiR = 0.3067: t2 = 0.5 * (837.583 - 539.059) * 0.770689 = 115.035
        {0.02, 518.457 + 115.035},
    };
    for (const auto& c : casi) {
        S.Rc = c.Rc;
        fibra(0.45);
        EXPECT_NEAR(T.Fed, c.Fed, 1e-2) << c.Rc;
    }
}

TEST_F(Trave, FibraCasiSenzaContributo) {
    layout(1, Teta45);
    T.Init(S, M, 0);

    // A slab leaving less than half the height to wrap: nothing, whatever the fibre.
    T.OkSol = true;
    T.Hsol = 0.30;
    EXPECT_EQ(fibra(0.45), 0);
    T.OkSol = false;

    // Separate strips without spacing give nothing; continuous sheets still count.
    T.pasRinf1 = 0;
    EXPECT_EQ(fibra(0.45), 0);
    T.FogliContinui = true;
    EXPECT_GT(fibra(0.45), 0);
    T.FogliContinui = false;
    T.pasRinf1 = 0.25;

    // beta = 0: design values computed, no contribution.
    T.Ffd = T.Le = T.Fed = -1;
    T.beta = 0;
    EXPECT_EQ(fibra(0.45), 0);
    EXPECT_NEAR(T.Ffd, FfdAtteso, 1e-2);
    EXPECT_NEAR(T.Le, LeAtteso, 1e-3);
    EXPECT_NEAR(T.Fed, FfdAtteso, 1e-2);  // sin 0 = 0: no reduction
    // Fibres along the axis the other way (180°) are no better, nor a full turn, whose sine
    // (4e-13 with the program's π) is positive: the same null angle the dialog warns about.
    for (double gradi : {180.0, 360.0, 720.0}) {
        T.beta = gradi * Grado;
        EXPECT_TRUE(TAGLIO::AngoloNullo(T.beta)) << gradi;
        EXPECT_EQ(fibra(0.45), 0) << gradi;
    }
    EXPECT_FALSE(TAGLIO::AngoloNullo(1e-6));
    T.beta = Teta45;

    // A layout outside 1..6 gives nothing and keeps the last stress.
    T.Fed = 123;
    T.TipoConf = 7;
    EXPECT_EQ(fibra(0.45), 0);
    EXPECT_EQ(T.Fed, 123);
    T.TipoConf = 1;

    // A bond length long against the height: 1 - 92.87 * 0.7071 / (3 * 0.9 * 20) < 0, stress 0.
    EXPECT_EQ(fibra(0.02), 0);
    EXPECT_EQ(T.Fed, 0);
}

TEST_F(Trave, FibraSenzaAltezzaOPassoNonDaNaN) {
    // phiR * f_fd below Ffd makes the wrap formula inf - inf at a zero height.
    M.eruLM = 0.001;
    for (int tipo = 1; tipo <= 6; ++tipo) {
        layout(tipo, tipo % 2 ? Teta45 : Beta90);
        T.Init(S, M, 0);
        EXPECT_EQ(fibra(0), 0) << tipo;
        T.FogliContinui = true;
        EXPECT_EQ(fibra(0), 0) << tipo;
        // beta + teta past 180°: the sheet spacing hwe * sin(beta + teta) / sin(teta) < 0
        T.beta = 150 * Grado;
        EXPECT_EQ(fibra(0.45), 0) << tipo;
        T.FogliContinui = false;
    }
    // A strut angle of 0 (no angle found) gives no contribution rather than a division by 0.
    layout(6, Beta90);
    T.teta = 0;
    EXPECT_EQ(fibra(0.45), 0);
}

// Fibres at less than 45° to the axis count nothing: no tie, no weight in the strut, the
// results of the same beam with a null angle (strut 607.5, tie 81.4301 + 64.0241 = 145.4542),
// where cot b would have raised the fibre term without bound (cot 1° = 57.3). 45° as the
// layouts store it, or a hair below within the tolerance, keeps its 45.4342 (VerificaConStaffeERinforzo).
TEST_F(Trave, FibraSotto45GradiNonPorta) {
    layout(6, 0);
    calcola();
    const double Vrd0 = T.Vrd, VrdN0 = T.VrdN;
    EXPECT_NEAR(Vrd0, VwdiAtteso + VcdAtteso, 1e-3);
    for (int tipo : {1, 6})
        for (double gradi : {1.0, 10.0, 30.0, 44.99}) {
            SCOPED_TRACE(std::to_string(tipo) + " " + std::to_string(gradi));
            layout(tipo, gradi * Grado);
            EXPECT_TRUE(TAGLIO::FibreSotto45(T.beta));
            calcola();
            EXPECT_EQ(T.Vrinf, 0);
            EXPECT_NEAR(T.Vrd2i, VRcdStaffe, 1e-6);
            EXPECT_NEAR(T.VrdTr, VwdiAtteso + VcdAtteso, 1e-3);
            EXPECT_EQ(T.Vrd, Vrd0);
            if (tipo == 6) {
                EXPECT_EQ(T.VrdN, VrdN0);
            }
        }
    for (double beta : {Teta45, Teta45 - 0.5e-7}) {
        layout(1, beta);
        EXPECT_FALSE(TAGLIO::FibreSotto45(beta));
        calcola();
        EXPECT_NEAR(T.Vrinf, 45.4342, 1e-3);
    }
    // The null angle is its own case, not one of these.
    EXPECT_FALSE(TAGLIO::FibreSotto45(0));
    EXPECT_FALSE(TAGLIO::FibreSotto45(90 * Grado));
}

TEST_F(Trave, SezioneSenzaArmatureDaResistenzeFinite) {
    S.Nl = 0;  // no bar or strand level yet: d = 0, hwe = 0
    M.eruLM = 0.001;
    for (int tipo : {1, 6}) {
        layout(tipo, Beta90);
        calcola();
        EXPECT_EQ(T.Vrinf, 0) << tipo;
        EXPECT_TRUE(std::isfinite(T.Vrd)) << tipo;
        EXPECT_TRUE(std::isfinite(T.VrdN)) << tipo;
    }
}

TEST_F(Trave, VerificaConStaffeERinforzo) {
    struct Caso {
        const char* nome;
        int tipo;
        double beta;
        double Fed, Vrinf, Vrd2i, Vrd, Vrd2iN, VrdN;
    } casi[] = {
        // Fed = 539.059 * (1 - 92.8709 * 1 / (3 * 405)) = 539.059 * 0.923564 = 497.855
        // Vrinf = (1/1.2) * 0.9 * 450 * 497.855 * 2 * 0.165 * 0.4 * (1 + 0) / 1000 = 22.1794
        // strut of the fibre at 90° = strut of the stirrups, so the weighted mean is 607.5;
        // tie 81.4301 + 64.0241 + 0 + 22.1794 = 167.6336 below it; reversed shear:
        // no fibre for a U-jacket, 81.4301 + 64.0241 = 145.4542
        {"U-jacketing 90°", 2, Beta90, 497.855, 22.1794, VRcdStaffe, 167.6336, VRcdStaffe,
         145.4542},
        // Fed = 539.059 * (1 - 92.8709 * 0.707107 / 1215) = 539.059 * 0.945951 = 509.923
        // Vrinf = (1/1.2) * 0.9 * 450 * 509.923 * 2 * 0.165 * 0.4 * (1 + 1) / 1000 = 45.4342
        // strut of the fibre at 45°: 0.9 * 0.45 * 0.30 * 0.5 * 20000 * (1 + 1) / 2 = 1215,
        // weighted (81.4301 * 607.5 + 45.4342 * 1215) / (81.4301 + 45.4342) = 825.065;
        // tie 81.4301 + 64.0241 + 45.4342 = 190.8884
        {"U-jacketing 45°", 1, Teta45, 509.923, 45.4342, 825.065, 190.8884, VRcdStaffe,
         145.4542},
        // Fed = 518.457 + 115.035 = 633.492 (see FibraRaggioDegliSpigoli, Rc = 0.02)
        // Vrinf = (1/1.2) * 0.9 * 450 * 633.492 * 2 * 0.165 * 0.4 / 1000 = 28.2221
        // tie 81.4301 + 64.0241 + 28.2221 = 173.6762; a complete wrap at 90° also counts
        // in reversed shear
        {"complete wrapping 90°", 6, Beta90, 633.492, 28.2221, VRcdStaffe, 173.6762,
         VRcdStaffe, 173.6762},
    };
    for (const auto& c : casi) {
        layout(c.tipo, c.beta);
        calcola();
        EXPECT_NEAR(T.Vcd, VcdAtteso, 1e-3) << c.nome;
        EXPECT_NEAR(T.Vwdi, VwdiAtteso, 1e-3) << c.nome;
        EXPECT_NEAR(T.Fed, c.Fed, 1e-2) << c.nome;
        EXPECT_NEAR(T.Vrinf, c.Vrinf, 1e-3) << c.nome;
        EXPECT_NEAR(T.Vrd2i, c.Vrd2i, 1e-2) << c.nome;
        EXPECT_NEAR(T.VrdTr, VwdiAtteso + VcdAtteso + c.Vrinf, 1e-3) << c.nome;
        EXPECT_NEAR(T.Vrd, c.Vrd, 1e-3) << c.nome;
        EXPECT_NEAR(T.Vrd2iN, c.Vrd2iN, 1e-6) << c.nome;
        EXPECT_NEAR(T.VrdN, c.VrdN, 1e-3) << c.nome;
    }
}

// Fibres leaning back: cot t + cot b = 1 + cot b at t = 45° falls to 0 at b = 135°, where the
// strips lie along the struts, and below it beyond. There they carry nothing, the strut and the
// tie are those of the beam without them (607.5 and 81.4301 + 64.0241 = 145.4542), and nothing
// is divided by sin b as b nears 180°. Below the boundary they still carry, in proportion to
// cot t + cot b: with sin b = 0.866025 at 60° and 120°,
//   Fed = 539.059 * (1 - 92.8709 * 0.866025 / 1215) = 503.375,
//   Vrinf = (1/1.2) * 405 * 503.375 * 2 * 0.165 * 0.4 * (1 ± 0.577350) / 1000
//         = 35.3727 at 60° (sum 1.577350), 9.47808 at 120° (sum 0.422650);
//   strut of the fibre 1215 * sum / 2 = 958.240 and 256.760, weighted with the stirrups':
//   (81.4301 * 607.5 + 35.3727 * 958.240) / 116.8028 = 713.719,
//   (81.4301 * 607.5 + 9.47808 * 256.760) / 90.9082 = 570.932.
//   At 134°: sin 0.719340, Fed = 539.059 * (1 - 92.8709 * 0.719340 / 1215) = 509.419,
//   sum = 1 - 0.965689 = 0.0343112, Vrinf = 0.778681, strut 1215 * 0.0343112 / 2 = 20.8441,
//   weighted (81.4301 * 607.5 + 0.778681 * 20.8441) / 82.2088 = 601.943.
TEST_F(Trave, FibraInclinataOltreLeBielleNonPorta) {
    struct Caso {
        double gradi;
        double Vrinf, Vrd2i;
    } casi[] = {
        {60, 35.3727, 713.719},
        {120, 9.47808, 570.932},
        {134, 0.778681, 601.943},
        {135, 0, VRcdStaffe},
        {136, 0, VRcdStaffe},
        {170, 0, VRcdStaffe},
        {179.9, 0, VRcdStaffe},
        {179.99999, 0, VRcdStaffe},  // sin b = 1.7e-7, past the null-angle tolerance
        {180, 0, VRcdStaffe},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.gradi);
        layout(1, c.gradi * Grado);
        EXPECT_EQ(TAGLIO::NastriTesi(T.teta, T.beta), c.Vrinf > 0);
        calcola();
        EXPECT_NEAR(T.Vrinf, c.Vrinf, 1e-4);
        EXPECT_NEAR(T.Vrd2i, c.Vrd2i, 1e-3);
        EXPECT_NEAR(T.VrdTr, VwdiAtteso + VcdAtteso + c.Vrinf, 1e-3);
        EXPECT_NEAR(T.Vrd, std::min(c.Vrd2i, VwdiAtteso + VcdAtteso + c.Vrinf), 1e-3);
    }
    // A complete wrap also counts in reversed shear: there too the beam without it.
    layout(6, 170 * Grado);
    calcola();
    EXPECT_EQ(T.Vrinf, 0);
    EXPECT_NEAR(T.Vrd2iN, VRcdStaffe, 1e-6);
    EXPECT_NEAR(T.VrdTrN, VwdiAtteso + VcdAtteso, 1e-3);
    EXPECT_NEAR(T.VrdN, VwdiAtteso + VcdAtteso, 1e-3);
    // The boundary moves with the strut: at cot t = 2.5 (t = 21.80°) it lies at 158.20°.
    T.teta = std::atan(1 / 2.5);
    EXPECT_TRUE(TAGLIO::NastriTesi(T.teta, 158 * Grado));
    EXPECT_FALSE(TAGLIO::NastriTesi(T.teta, 158.3 * Grado));
}

TEST_F(Trave, ContributiEscludibili) {
    // No stirrups, bent bars or fibre: every weight is 0, so the strut and Vrd are 0,
    // while the concrete is still computed.
    T.NoStaffe = true;
    T.Arinf = 0;
    layout(2, 0);
    calcola();
    EXPECT_EQ(T.Vwdi, 0);
    EXPECT_EQ(T.Vrd2i, 0);
    EXPECT_EQ(T.Vrd, 0);
    EXPECT_NEAR(T.Vcd, VcdAtteso, 1e-3);

    // Bent bars ø12 / 30 cm, 1 bar, at 45°: counted only while NoFerriP is off.
    T.setFp(1, 1, 0.012);
    T.setFp(1, 2, 0.30);
    T.setFp(1, 3, 1);
    T.alfaP = Teta45;
    calcola();
    EXPECT_EQ(T.Vwfpi, 0);
    T.NoFerriP = false;
    calcola();
    // AswFp = 3.141592654 * 0.012² / 4 / 0.30 = 3.76991e-4;
    // Vwfpi = 0.9 * 0.45 * 400000 * 3.76991e-4 * (0.707107 / 1 + 0.707107) = 86.3699
    EXPECT_NEAR(T.Vwfpi, 86.3699, 1e-3);
    // Strut of the bent bars alone: 0.9 * 0.45 * 0.30 * 0.5 * 20000 * (1 + 1) / 2 = 1215
    EXPECT_NEAR(T.Vrd2i, 1215, 1e-6);
    // Bent bars never count in reversed shear.
    EXPECT_NEAR(T.VrdTrN, VcdAtteso, 1e-3);
}

TEST_F(Trave, TraveInSpessore) {
    S.TraveSpessore = true;
    T.NoStaffe = true;
    T.pasBR = 0.20;
    layout(6, Beta90);
    calcola();
    // VwBR = 0.9 * 0.45 * 576000 * 7.853982e-4 / 1 = 183.2177
    EXPECT_NEAR(T.VwBR, 183.2177, 1e-3);
    // The fibre is computed but enters neither resistance.
    EXPECT_GT(T.Vrinf, 0);
    EXPECT_NEAR(T.Vrd2i, VRcdStaffe, 1e-6);
    EXPECT_NEAR(T.Vrd2iN, VRcdStaffe, 1e-6);
    EXPECT_NEAR(T.VrdTr, VcdAtteso + 183.2177, 1e-3);
    EXPECT_NEAR(T.VrdTrN, VcdAtteso + 183.2177, 1e-3);
}

TEST_F(Trave, PrecompressioneLimitata) {
    // sigma_cp = 1000 / 0.15 = 6667 kN/m², capped at 0.2 * 20000 = 4000 -> 4 N/mm²,
    // ac = 1 + 4/20 = 1.2; Vcd gains 0.15 * 4 * 0.30 * 0.45 * 1000 = 81
    // (vRd,c = 0.474252 + 0.6 = 1.074252 -> 145.0241).
    layout(2, 0);
    calcola(0, 1000);
    EXPECT_NEAR(T.Vcd, VcdAtteso + 81, 1e-3);
    EXPECT_NEAR(T.Vrd2i, VRcdStaffe * 1.2, 1e-6);
}

TEST_F(Trave, AngoloDelPuntone) {
    // The equality VRcd = VRsd,s: 1 + cot²θ = αc · 0.5 · bw · fcd / (fyd · Asw), that is
    // cot²θ = D / (fyd · Asw) with D = αc · 0.5 · bw · fcd − fyd · Asw, here
    // D = 1 · 0.5 · 0.30 · 20000 − 400000 · Asw = 3000 − 400000 · Asw; the angle is then
    // kept within 1 <= cot θ <= 2.5.
    RecordingSink sink;
    T.setSink(&sink);
    layout(2, Beta90);
    struct Caso {
        const char* nome;
        double diam, passo, bracci;
        double cot;     // of the angle returned
        bool avviso;    // "no angle gives the equality"
    } casi[] = {
        // ø8/20, 2 legs: Asw = 5.02655e-4, fyd·Asw = 201.06, D = 2798.94,
        // cot = √13.9208 = 3.731 > 2.5: the upper end.
        {"oltre 2.5", 0.008, 0.20, 2, 2.5, false},
        // ø12/15, 2 legs: Asw = 1.507964e-3, fyd·Asw = 603.19, D = 2396.81, cot = √3.97359 = 1.99339.
        {"nel campo", 0.012, 0.15, 2, 1.99339, false},
        // ø16/10, 2 legs: Asw = 4.021239e-3, fyd·Asw = 1608.50, D = 1391.50, cot = √0.86509 = 0.9301 < 1.
        {"sotto 1", 0.016, 0.10, 2, 1, false},
        // ø20/5, 4 legs: fyd·Asw = 10053 > 3000, D < 0: the strut is weaker at every angle.
        {"nessun angolo", 0.020, 0.05, 4, 1, true},
        // No stirrups: the equality lies at no finite angle, beyond 2.5.
        {"senza staffe", 0.008, 0.20, 0, 2.5, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        sink.messaggi.clear();
        T.setSt(1, 1, c.diam);
        T.setSt(1, 2, c.passo);
        T.setSt(1, 3, c.bracci);
        const double teta = T.TetaEc2(S, M, 0, 0);
        EXPECT_NEAR(1 / std::tan(teta), c.cot, 1e-5);
        EXPECT_TRUE(TAGLIO::CotTetaNeiLimiti(teta));
        ASSERT_EQ(sink.messaggi.size(), c.avviso ? 1u : 0u);
        if (c.avviso) {
            EXPECT_EQ(sink.messaggi[0].titolo, "Attenzione!");
            EXPECT_EQ(sink.messaggi[0].testo, "Impossibile calcolare l'angolo per cui si verifca VRcd = VRds");
            EXPECT_EQ(sink.messaggi[0].icona, MsgIcon::NoIcon);  // a plain box, like the other "Attenzione!" warnings
        }
    }
}

}  // namespace
}  // namespace miradux
