#include "checks/RotturaFlessione.h"

#include <gtest/gtest.h>

#include "checks/Delaminazione.h"
#include "checks/MaterialiFlessione.h"
#include "checks/RinforzoDiProva.h"
#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "model/MessageSink.h"
#include "model/SezioneDiProva.h"

using namespace miradux;

namespace {

// The beam of the bending-chapter tests: 0.30 × 0.50, bars 0.0009 m² 0.05 m above the
// bottom, one bottom strip, intermediate section. Positive moment:
// - unstrengthened: top edge at εcu = 3.5‰, bars −8.81‰;
// - strengthened: the strip at its debonding limit kcr·ffdd/Er = 0.00355656 (below εfd =
//   0.0069), top edge 2.00‰, bars −3.00‰.
// Negative moment, strengthened: the bottom edge, strip included, at +3.5‰.
class RotturaFlessioneTest : public ::testing::Test {
protected:
    void SetUp() override {
        S = prova::rettangolo();
        prova::aggiungiLivello(S, 0.0009, 0.05);
        prova::strisciaProdotto(S, 0);
        prova::materialiFlessione(M);
        S.Cageo(15, 15, 0, 18);
        D = CalcDelam(S, M, true);
        for (int c = 1; c <= 2; ++c) {
            V.okRinforzo = c == 2;
            V.EseguiVerifiche(M, S, Sl, D, 0, 0, Avvisi{});
        }
    }
    RotturaFlessione rottura(int c, bool positivo) const { return Rottura(V, S, M, D, c, positivo); }

    SezCAP S;
    MATERIALI M;
    ValoriDelaminazione D;
    SLE Sl;
    SLUF V;
};

constexpr double eDelam = 0.00355656;

}  // namespace

TEST_F(RotturaFlessioneTest, WhatReachedItsLimitInEachColumn) {
    const RotturaFlessione nr = rottura(1, true);
    EXPECT_TRUE(nr.calcestruzzo);
    EXPECT_NEAR(nr.eCls, 0.0035, 1e-9);
    EXPECT_FALSE(nr.barre());
    EXPECT_FALSE(nr.faccia);  // the unstrengthened column has no fibre row

    const RotturaFlessione r = rottura(2, true);
    EXPECT_FALSE(r.calcestruzzo);
    EXPECT_FALSE(r.barre());
    ASSERT_TRUE(r.faccia);
    EXPECT_FALSE(r.facciaSup);
    EXPECT_NEAR(r.eFaccia, -eDelam, 1e-8);
    EXPECT_TRUE(r.delaminazioneFaccia);
    EXPECT_FALSE(r.rotturaFaccia);
    EXPECT_FALSE(r.laterale);

    // Under a negative moment the compressed bottom strip reaches nothing; the concrete does.
    const RotturaFlessione n = rottura(2, false);
    EXPECT_TRUE(n.calcestruzzo);
    EXPECT_NEAR(n.eFaccia, 0.0035, 1e-9);
    EXPECT_FALSE(n.delaminazioneFaccia || n.rotturaFaccia);
}

// The limits are read when the decision is asked, so each case moves a limit onto the strain
// the check found (or off it) and looks at the verdict.
TEST_F(RotturaFlessioneTest, EachMaterialAgainstItsOwnLimit) {
    const double barre1 = -V.Def(4, 1), barre2 = -V.Def(4, 2);  // 8.81‰ and 3.00‰
    ASSERT_NEAR(barre1, 0.0088093, 1e-6);
    ASSERT_NEAR(barre2, 0.0030007, 1e-6);
    struct Caso {
        const char* nome;
        double eruF, eruD, epsu, epsuR;
        int legge, colonna;
        bool cls, barre, rottura, delaminazione;
    } casi[] = {
        // A rupture strain equal to the debonding strain: both hold (the report's word is
        // the debonding one).
        {"eruF = eruD", eDelam, eDelam, 0.0675, 0.0675, 0, 2, false, false, true, true},
        // At eruF below eruD the strip broke by rupture, not by debonding.
        {"eruD oltre", eDelam, 0.005, 0.0675, 0.0675, 0, 2, false, false, true, false},
        // Bars of the unstrengthened column against epsu.
        {"epsu sulle barre", 0.0069, eDelam, barre1, 0.0675, 0, 1, true, true, false, false},
        // The strengthened column judges bars against epsuR, and only with the hardening law.
        {"epsuR senza incrudimento", 0.0069, eDelam, 0.0675, barre2, 0, 2, false, false, false, true},
        {"epsuR con incrudimento", 0.0069, eDelam, 0.0675, barre2, 1, 2, false, true, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        M.eruF = c.eruF;
        D.inf.eruD = c.eruD;
        M.epsu = c.epsu;
        M.epsuR = c.epsuR;
        M.TipoLegAcciaio = c.legge;
        const RotturaFlessione r = rottura(c.colonna, true);
        EXPECT_EQ(r.calcestruzzo, c.cls);
        EXPECT_EQ(r.barreInf, c.barre);
        EXPECT_EQ(r.rotturaFaccia, c.rottura);
        EXPECT_EQ(r.delaminazioneFaccia, c.delaminazione);
    }
}
