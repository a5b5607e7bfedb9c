#include "checks/Delaminazione.h"

#include <gtest/gtest.h>

#include "checks/RinforzoDiProva.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"

namespace miradux {
namespace {

// Beam 300 mm wide, 500 mm high; Rck 25 N/mm² and no cover-concrete strength given, so
// the cover takes Rck: fckS = 0.83 · 25000 = 20750 kN/m²,
// fctmS = 1000 · 0.27 · 25^(2/3) = 270 · 8.54988 = 2308.47 kN/m².
// One table product strip 100 mm wide, tf = 0.45 mm, Er = 3.51e8 kN/m², γc 1.5, γf,d 1.2:
//   bf/b = 100/300 = 0.333 ≥ 0.33 → kb = √((2 − 0.3333)/(1 + 100/400)) = √1.33333 = 1.15470
//   le = √(3.51e8 · 0.45 / (2 · 2308.47)) = √(1.5795e8 / 4616.94) = √34210.6 = 184.962 mm
//   ΓFk = 0.03 · 1.15470 · √(20750 · 2308.47) / 1000 = 0.034641 · 6921.04 / 1000 = 0.239752
//   ffdd = √(2 · 3.51e8 · 0.239752 / (1000 · 0.45 · 1.5)) / 1.2 = √249341 / 1.2 = 416.118
//   kcr · ffdd = 3 · 416.118 = 1248.353 N/mm²
//   fctk = 0.7 · 0.27 · 25^(2/3) · 1000 = 1615.93 kN/m², fbd = 1615.93 · 1.15470 = 1865.91
constexpr double kFfdd = 416.118;
constexpr double kFfd2 = 1248.353;
constexpr double kLe = 184.962;
constexpr double kEr = 3.51e8;
constexpr double kFbd = 1865.91;

class CalcDelamTest : public ::testing::Test {
protected:
    void SetUp() override {
        S = prova::rettangolo();
        Mat = MATERIALI{};
        Mat.Rck = 25000;
        Mat.Er = kEr;
        Mat.Gamcp = 1.5;
        Mat.YrdA = 1.2;
        Mat.Kcr = 3.0;
        Mat.eruF = 0.0069;
    }
    void striscia(int k, int nStrisce = 1, double KR = 1) {
        prova::strisciaProdotto(S, k, nStrisce, KR);
    }
    // The beam becomes a 100 mm top layer over a 400 mm layer of widths bs (top), bi (m).
    void stratoInferiore(double bs, double bi) {
        S.Nt = 2;
        S.setTr(1, 3, 0.10);
        S.setTr(2, 1, bs);
        S.setTr(2, 2, bi);
        S.setTr(2, 3, 0.40);
    }
    SezCAP S;
    MATERIALI Mat;
};

struct CasoInf {
    const char* nome;
    bool interm;
    double La;      // mm
    double eruF;
    int nStrisce;
    double KR;
    double ffd;     // N/mm², as used for the strain
    double ffd2;    // N/mm²
    double eruDP;
    double eruP;
    double fbdP;    // kN/m²
};

TEST_F(CalcDelamTest, BottomFibreDesignValues) {
    // eruD = 1000 · ffd / Er.
    // End section, La 150: r = 150/184.962 = 0.810977, r(2 − r) = 0.810977 · 1.189023 = 0.964271,
    //   ffd = 416.118 · 0.964271 = 401.250 → eruD = 1000 · 401.250 / 3.51e8 = 0.00114316.
    // End section, La 300 ≥ le: r = 1, ffd = ffdd → eruD = 416118 / 3.51e8 = 0.00118552.
    // Intermediate: ffd = 1248.353 → eruD = 1248353 / 3.51e8 = 0.00355656.
    // Three strips of a product, bf = 300 = b: kb = √(1/1.75) = 0.756 → raised to 1, so
    //   ffdd scales by √(1/1.15470): 416.118 / 1.074570 = 387.241, kcr·ffdd = 1161.72,
    //   eruD = 1161720 / 3.51e8 = 0.00330975, and fbd = fctk · 1 = 1615.93.
    // Seven strips, bf = 700 mm on b = 300 mm, are wider than their face: bf/b counts as 1
    //   (2 − 7/3 < 0 has no square root), kb = √(1/2.75) = 0.603 → raised to 1, and the
    //   values are those of the three strips.
    // The same three strips without a product: bf is one strip, the first case again.
    const CasoInf casi[] = {
        {"intermedia", true, 0, 0.0069, 1, 1, kFfd2, kFfd2, 0.00355656, 0.00355656, kFbd},
        {"estremita La 150", false, 150, 0.0069, 1, 1, 401.250, kFfd2, 0.00114316, 0.00114316, kFbd},
        {"estremita La oltre le", false, 300, 0.0069, 1, 1, kFfdd, kFfd2, 0.00118552, 0.00118552, kFbd},
        {"estremita La 0", false, 0, 0.0069, 1, 1, 0, kFfd2, 0, 0, kFbd},
        {"limite di rottura", true, 0, 0.003, 1, 1, kFfd2, kFfd2, 0.00355656, 0.003, kFbd},
        {"strisce larghe", true, 0, 0.0069, 3, 2, 1161.72, 1161.72, 0.00330975, 0.00330975, 1615.93},
        {"strisce oltre la faccia", true, 0, 0.0069, 7, 2, 1161.72, 1161.72, 0.00330975, 0.00330975, 1615.93},
        {"strisce senza prodotto", true, 0, 0.0069, 3, 0, kFfd2, kFfd2, 0.00355656, 0.00355656, kFbd},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        striscia(0, c.nStrisce, c.KR);
        S.LaInf = c.La;
        Mat.eruF = c.eruF;
        const ValoriDelaminazione d = CalcDelam(S, Mat, c.interm);
        EXPECT_NEAR(d.inf.Ffd, c.ffd, 0.01);
        EXPECT_NEAR(d.inf.Ffd2, c.ffd2, 0.01);
        EXPECT_NEAR(d.inf.eruD, c.eruDP, 1e-8);
        EXPECT_NEAR(d.inf.eru, c.eruP, 1e-8);
        EXPECT_NEAR(d.inf.fbd, c.fbdP, 0.01);
        EXPECT_EQ(d.sup.eruD, 0);
        EXPECT_EQ(d.sup.eru, 0);
    }
}

TEST_F(CalcDelamTest, CoverConcreteFollowsTheBeamUntilGiven) {
    striscia(0, 1, 1);
    EXPECT_NEAR(CalcDelam(S, Mat, true).inf.Le, kLe, 0.001);
    // Nothing given: the cover stays "as the beam" and follows a change of class.
    EXPECT_EQ(Mat.RckS, 0);
    EXPECT_EQ(Mat.fckS, 0);
    EXPECT_EQ(Mat.fctmS, 0);
    // Rck 30: fctm = 270 · 30^(2/3) = 270 · 9.654894 = 2606.821 kN/m²,
    // le = √(1.5795e8 / (2 · 2606.821)) = √30295.5 = 174.056 mm.
    Mat.Rck = 30000;
    const MATERIALI::CalcestruzzoCopriferro trave = Mat.Copriferro();
    EXPECT_DOUBLE_EQ(trave.Rck, 30000);
    EXPECT_DOUBLE_EQ(trave.fck, 0.83 * 30000);
    EXPECT_NEAR(trave.fctm, 2606.821, 0.001);
    EXPECT_NEAR(CalcDelam(S, Mat, true).inf.Le, 174.056, 0.001);

    // A cover of its own, Rck 20: fctm = 270 · 20^(2/3) = 270 · 7.368063 = 1989.377 kN/m²,
    // le = √(1.5795e8 / 3978.754) = 199.244 mm, whatever the beam's class.
    Mat.setRckS(20000);
    EXPECT_DOUBLE_EQ(Mat.fckS, 16600);
    EXPECT_NEAR(Mat.fctmS, 1989.377, 0.001);
    for (const double Rck : {25000.0, 35000.0}) {
        Mat.Rck = Rck;
        const ValoriDelaminazione d = CalcDelam(S, Mat, true);
        EXPECT_DOUBLE_EQ(Mat.Copriferro().Rck, 20000);
        EXPECT_NEAR(d.inf.Le, 199.244, 0.001);
    }
    // 0 follows the beam again.
    Mat.setRckS(0);
    EXPECT_DOUBLE_EQ(Mat.Copriferro().Rck, 35000);

    // Given values stand even when they disagree with RckS: with fctmS 4 · 2308.47 the bond
    // length halves, le = 184.962 / 2 = 92.481 mm.
    Mat.RckS = 30000;
    Mat.fckS = 20750;
    Mat.fctmS = 4 * 2308.4675;
    const ValoriDelaminazione d = CalcDelam(S, Mat, true);
    EXPECT_DOUBLE_EQ(Mat.RckS, 30000);
    EXPECT_DOUBLE_EQ(Mat.fckS, 20750);
    EXPECT_NEAR(d.inf.Le, kLe / 2, 0.001);
}

TEST_F(CalcDelamTest, TopFibreUsesTopWidthAndGivesTheBottomNothing) {
    // Top layer 300 mm wide over a web 150 mm wide: the top strip bears on 300 mm, the
    // same figures as the bottom strip of a 300 mm beam.
    stratoInferiore(0.15, 0.15);
    striscia(1, 1, 1);
    S.LaSup = 150;
    const ValoriDelaminazione d = CalcDelam(S, Mat, false);
    EXPECT_NEAR(d.sup.Le, kLe, 0.001);
    EXPECT_NEAR(d.sup.Ffd, 401.250, 0.01);
    EXPECT_NEAR(d.sup.Ffd2, kFfd2, 0.01);
    EXPECT_NEAR(d.sup.eruD, 0.00114316, 1e-8);
    EXPECT_NEAR(d.sup.eru, 0.00114316, 1e-8);
    EXPECT_NEAR(d.sup.fbd, kFbd, 0.01);
    EXPECT_EQ(d.inf, DelaminazioneFaccia{});  // no bottom strip: no bond length either
}

TEST_F(CalcDelamTest, BottomFibreBearsOnTheTopWidthOfTheLowestLayer) {
    // Lowest layer 300 mm wide at its top and 600 mm at its bottom: b = 300 mm, so the
    // reference figures hold (kb 1.15470, intermediate kcr·ffdd = 1248.353 N/mm²). With
    // b = 600 mm, bf/b = 0.167 < 0.33 would give kb = √(1.67/1.25) = 1.15586 instead.
    stratoInferiore(0.30, 0.60);
    striscia(0, 1, 1);
    const ValoriDelaminazione d = CalcDelam(S, Mat, true);
    EXPECT_NEAR(d.inf.Ffd, kFfd2, 0.01);
    EXPECT_NEAR(d.inf.fbd, kFbd, 0.01);
}

TEST_F(CalcDelamTest, ZeroLayerOrMissingThicknessGivesNoValues) {
    striscia(0, 1, 1);
    striscia(1, 1, 1);
    ASSERT_GT(CalcDelam(S, Mat, true).inf.eru, 0);

    S.setTr(1, 2, 0);
    ValoriDelaminazione d = CalcDelam(S, Mat, true);
    EXPECT_EQ(d.inf.eru, 0);
    EXPECT_EQ(d.sup.eru, 0);
    EXPECT_EQ(d.inf.Ffd, 0);
    EXPECT_EQ(d.sup.Ffd2, 0);

    // Fibre with an area but no thickness cannot be evaluated: it counts as absent.
    S.setTr(1, 2, 0.30);
    S.setspRinf(0, 0);
    d = CalcDelam(S, Mat, true);
    EXPECT_EQ(d.inf.eru, 0);
    EXPECT_EQ(d.inf.Ffd, 0);
    EXPECT_GT(d.sup.eru, 0);
}

}  // namespace
}  // namespace miradux
