#include "checks/Livelli.h"

#include <gtest/gtest.h>

#include "checks/TAGLIO.h"
#include "model/LivelliDiProva.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

constexpr double Pi = 3.14159265359;

SezCAP sezione(double altezza) {
    SezCAP S;
    S.MatDim(50, 0, 20, 20);
    rettangolo(S, 0.30, altezza);
    return S;
}

std::vector<double> quote(const SezCAP& S) {
    std::vector<double> q;
    for (int i = 1; i <= S.Nl; ++i) q.push_back(S.Af(i, 4));
    return q;
}

}  // namespace

TEST(Livelli, CountsStopAtTheLastRowInUse) {
    SezCAP S = sezione(0.5);
    S.MatDim(50, 0, 20, 20);
    // Only layer 3 given: layers 1 and 2 stay in the outline, all zero.
    S.setTr(3, 3, 0.2);
    CalcNt(S);
    EXPECT_EQ(S.Nt, 3);
    // A bar level with only a height counts (the sum of bars, diameter, height).
    S.setAf(2, 4, 0.3);
    CalcNl(S);
    EXPECT_EQ(S.Nl, 2);
    // A strand level counts only with strands, height and area: height 0 does not.
    S.setAp(1, 1, 4);
    S.setAp(1, 5, 4 * 0.93e-4);
    CalcNp(S);
    EXPECT_EQ(S.Np, 0);
    S.setAp(1, 2, 0.06);
    CalcNp(S);
    EXPECT_EQ(S.Np, 1);
}

TEST(Livelli, CleanUpDropsLevelsWhoseCentreIsNotInsideTheSection) {
    // Section 50 cm high: levels at 5, 0 (with bars), 45 and 60 cm.
    SezCAP S = sezione(0.50);
    livelliAQuote(S, {0.05, 0.0, 0.45, 0.60});
    EXPECT_EQ(PulisciLivelli(S, '.').size(), 2u);
    EXPECT_EQ(S.Nl, 2);
    EXPECT_EQ(quote(S), (std::vector<double>{0.05, 0.45}));
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(S.Af(3, c), 0) << c;

    // 0.35, 0.50, 0.60, 0.05 m in a section 0.50 m high: the two at and above the top go.
    SezCAP U = sezione(0.50);
    livelliAQuote(U, {0.35, 0.50, 0.60, 0.05});
    EXPECT_EQ(PulisciLivelli(U, '.').size(), 2u);
    EXPECT_EQ(quote(U), (std::vector<double>{0.05, 0.35}));

    // At height 0 and without area the levels go too (the project file refuses the first);
    // equal heights keep their order.
    SezCAP T = sezione(0.50);
    livello(T, 1, 2, 0.016, 0.30);
    livello(T, 2, 0, 0.016, 0.10);
    livello(T, 3, 3, 0.020, 0.0);
    livello(T, 4, 4, 0.012, 0.30);
    EXPECT_EQ(PulisciLivelli(T, '.').size(), 2u);
    EXPECT_EQ(quote(T), (std::vector<double>{0.30, 0.30}));
    EXPECT_EQ(T.Af(1, 1), 2);
    EXPECT_EQ(T.Af(2, 1), 4);

    // An empty outline: every height is at or above the total height of 0.
    SezCAP V = sezione(0.0);
    livello(V, 1, 2, 0.016, 0.0);
    EXPECT_EQ(PulisciLivelli(V, '.').size(), 1u);
    EXPECT_EQ(V.Nl, 0);
}

TEST(Livelli, StrandCleanUpKeepsOnlyLevelsInsideWithStrandsAndNamesTheOthers) {
    // Section 50 cm high, rows: at 50 cm (the top edge), wholly empty, a height without
    // strands, 4 strands without height, 2 strands at 49 cm.
    SezCAP S = sezione(0.50);
    trefoli(S, 1, 3, 0.50);
    trefoli(S, 3, 0, 0.30);
    trefoli(S, 4, 4, 0.0);
    trefoli(S, 5, 2, 0.49);
    EXPECT_EQ(UltimoLivelloTrefoli(S), 5);
    EXPECT_EQ(PulisciLivelliTrefoli(S, 5, '.'),
              (std::vector<std::string>{"livello di trefoli 1: 3 ø 12.5 a 50 cm", "",
                                        "livello di trefoli 3: nessun trefolo a 30 cm",
                                        "livello di trefoli 4: 4 ø 12.5 senza quota"}));
    EXPECT_EQ(S.Np, 1);
    EXPECT_EQ(S.Ap(1, 2), 0.49);
    for (int c = 1; c <= SezCAP::ColonneAp; ++c) EXPECT_EQ(S.Ap(2, c), 0) << c;
    // Rows beyond n are not looked at.
    trefoli(S, 2, 4, 0.60);
    S.Np = 1;
    EXPECT_TRUE(PulisciLivelliTrefoli(S, 1, '.').empty());
    EXPECT_EQ(S.Ap(2, 2), 0.60);
}

TEST(Livelli, SidePairsThatLeaveTheFaceGoAndTheOthersMoveDown) {
    struct Caso {
        const char* nome;
        double H, b;  // m: section height (of the web, under a flange), strip height
        std::vector<std::string> via;
        std::vector<double> restano;
        double quarta;  // m: the height kept for a fourth pair, not in use, afterwards
        double ala = 0;  // m: a flange 1 m wide on top, whose step ends the side face
    } casi[] = {
        // 0.45 + 0.10 reaches the top edge exactly and stays.
        {"up to the top edge", 0.55, 0.10, {}, {0.05, 0.20, 0.45}, 0.40},
        {"one above", 0.50, 0.10, {"coppia di nastri laterali 3: da 45 a 55 cm"}, {0.05, 0.20}, 0.40},
        {"strips taller than the section", 0.20, 0.25,
         {"coppia di nastri laterali 1: da 5 a 30 cm", "coppia di nastri laterali 2: da 20 a 45 cm",
          "coppia di nastri laterali 3: da 45 a 70 cm"},
         {}, 0},
        {"no height, no face yet", 0.0, 0.10, {}, {0.05, 0.20, 0.45}, 0.40},
        // A T 0.60 m high whose web is 0.50 m: 0.45 + 0.10 crosses onto the flange, 0.40 + 0.10
        // reaches its soffit.
        {"across the step of a T", 0.50, 0.10, {"coppia di nastri laterali 3: da 45 a 55 cm"}, {0.05, 0.20}, 0.40,
         0.10},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SezCAP S = sezione(c.H);
        if (c.ala > 0) sezioneAT(S, 1.0, c.ala, 0.30, c.H);
        S.setBfRinf(SezCAP::RinfLat, c.b);
        S.setNstrisce(SezCAP::RinfLat, 3);
        const double quote[] = {0.05, 0.20, 0.45, 0.40};
        for (int i = 1; i <= 4; ++i) S.setPosStrati(i, quote[i - 1]);
        EXPECT_EQ(PulisciCoppieLaterali(S, '.'), c.via);
        std::vector<double> restano;
        for (int i = 1; i <= S.Nstrisce(SezCAP::RinfLat); ++i) restano.push_back(S.PosStrati(i));
        EXPECT_EQ(restano, c.restano);
        for (int i = S.Nstrisce(SezCAP::RinfLat) + 1; i <= 3; ++i) EXPECT_EQ(S.PosStrati(i), 0) << i;
        EXPECT_EQ(S.PosStrati(4), c.quarta);
    }
}

TEST(Livelli, DeletingARowMovesTheRowsAboveDown) {
    SezCAP S = sezione(0.5);
    livelliAQuote(S, {0.1, 0.2, 0.3});
    int cur = 2;
    ASSERT_TRUE(EliminaLivello(S, cur));
    EXPECT_EQ(S.Nl, 2);
    EXPECT_EQ(cur, 2);
    EXPECT_EQ(quote(S), (std::vector<double>{0.1, 0.3}));
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(S.Af(3, c), 0);
    ASSERT_TRUE(EliminaLivello(S, cur));
    EXPECT_EQ(cur, 1);
    cur = 2;
    EXPECT_FALSE(EliminaLivello(S, cur));  // beyond the levels in use
    cur = 1;
    ASSERT_TRUE(EliminaLivello(S, cur));
    EXPECT_EQ(S.Nl, 0);
    EXPECT_EQ(cur, 1);

    // Strand levels move with their type.
    for (int i = 1; i <= 3; ++i) {
        S.setAp(i, 1, i);
        S.setAp(i, 2, 0.05 * i);
        S.setAp(i, 6, i);
    }
    S.Np = 3;
    cur = 1;
    ASSERT_TRUE(EliminaLivelloTrefoli(S, cur));
    EXPECT_EQ(S.Np, 2);
    EXPECT_EQ(S.Ap(1, 6), 2);
    EXPECT_EQ(S.Ap(2, 6), 3);
    EXPECT_EQ(S.Ap(3, 6), 0);

    // Stirrup set 2 of four: sets 3 and 4 move to 2 and 3, set 4 is emptied, set 1 current.
    TAGLIO T;
    for (int k = 1; k <= 4; ++k) T.setSt(k, 1, 0.006 + 0.002 * k);
    cur = 2;
    ASSERT_TRUE(EliminaSetTaglio(T, true, cur));
    EXPECT_EQ(cur, 1);
    EXPECT_DOUBLE_EQ(T.St(2, 1), 0.012);
    EXPECT_DOUBLE_EQ(T.St(3, 1), 0.014);
    EXPECT_EQ(T.St(4, 1), 0);
    cur = 2;
    EXPECT_FALSE(EliminaSetTaglio(T, false, cur));  // one bent-bar set only
}

TEST(Livelli, ListLines) {
    SezCAP S = sezione(0.5);
    const auto strato = [&S](int i, double b1, double b2, double h) {
        S.setTr(i, 1, b1);
        S.setTr(i, 2, b2);
        S.setTr(i, 3, h);
    };
    strato(2, 0.30, 0.30, 1.00);
    // Values of 100 cm or more fill their field of five characters: the blanks between the
    // values keep them apart.
    EXPECT_EQ(RigaStrato(S, 2, '.'), "trap. 2:  30.0   30.0  100.0");
    EXPECT_EQ(RigaStrato(S, 3, '.'), "trap. 3:   0.0    0.0    0.0");
    strato(3, 1.00, 1.00, 2.00);
    EXPECT_EQ(RigaStrato(S, 3, ','), "trap. 3: 100,0  100,0  200,0");
    // Heights with the decimals they hold, whole ones aligned as before: 0.045 m is 4.5 cm,
    // not the 4.499999999999999 of its product by 100.
    livello(S, 1, 2, 0.016, 0.04);
    livello(S, 2, 3, 0.0125, 0.455);
    livello(S, 3, 2, 0.012, 0.045);
    livello(S, 4, 4, 0.010, 0.879);
    EXPECT_EQ(RigaLivello(S, 1, '.'), "Livello 1:   2 ø  16  a   4 cm");
    EXPECT_EQ(RigaLivello(S, 2, '.'), "Livello 2:   3 ø  12.5  a 45.5 cm");
    EXPECT_EQ(RigaLivello(S, 3, ','), "Livello 3:   2 ø  12  a 4,5 cm");
    EXPECT_EQ(RigaLivello(S, 4, '.'), "Livello 4:   4 ø  10  a 87.9 cm");
    S.setAp(1, 1, 4);
    S.setAp(1, 2, 0.06);
    S.setAp(1, 3, 0.0125);
    EXPECT_EQ(RigaTrefoli(S, 1, '.'), "4   ø  12.5  a   6 cm");
    S.setAp(1, 2, 0.126);
    EXPECT_EQ(RigaTrefoli(S, 1, ','), "4   ø  12,5  a 12,6 cm");

    TAGLIO T;
    T.setSt(1, 1, 0.008);
    T.setSt(1, 2, 0.25);
    T.setSt(1, 3, 2);
    T.setSt(2, 1, 0.010);  // no spacing: no line
    EXPECT_EQ(RigaStaffe(T, 1, '.'), "staffatura 1:    ø   8 / 25.0 a   2br.");
    EXPECT_EQ(RigaStaffe(T, 2, '.'), "");
    T.setFp(1, 1, 0.016);
    T.setFp(1, 2, 0.40);
    T.setFp(1, 3, 2);
    EXPECT_EQ(RigaFerriPiegati(T, 1, '.'), "ferri 1:     2 ø  16 / 40.0");
    // One bar of 16 mm: π × 0.016² / 4.
    EXPECT_NEAR(AreaLivello(1, 0.016), Pi * 0.000256 / 4, 1e-15);
}
