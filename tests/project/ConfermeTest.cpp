#include "project/Conferme.h"

#include <gtest/gtest.h>

#include <cmath>

#include "checks/Livelli.h"
#include "checks/RinforzoDiProva.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/LivelliDiProva.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/NuovoProgetto.h"
#include "project/Riapertura.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

void rettangolo(Progetto& P, double b, double h) { prova::rettangolo(P.Sezione(), b, h); }

std::vector<std::string> testi(const std::vector<Messaggio>& m) {
    std::vector<std::string> t;
    for (const Messaggio& x : m) t.push_back(x.testo);
    return t;
}

}  // namespace

TEST(VerificaPassi, StirrupAndBentBarSpacingsAgainstTheirLimits) {
    // d = Htot - height of the lowest bar level. Limits: stirrups 0.8 d and 0.33 m, bent
    // bars 1.2 d; a spacing equal to a limit passes.
    struct Caso {
        const char* nome;
        double h, staffe, ferri;
        std::vector<std::string> messaggi;
        bool noStaffe, noFerri;
    } casi[] = {
        {"0.25 > 0.8 x 0.30 = 0.24", 0.35, 0.25, 0, {PassoStaffeD}, true, true},
        {"0.24 = 0.8 x 0.30", 0.35, 0.24, 0, {}, false, true},
        {"0.34 > 0.33, not > 0.8 x 0.50 = 0.40", 0.55, 0.34, 0, {PassoStaffe33}, true, true},
        {"0.33 = 0.33", 0.55, 0.33, 0, {}, false, true},
        {"bent bars 0.60 = 1.2 x 0.50", 0.55, 0.20, 0.60, {}, false, false},
        {"bent bars 0.61 > 1.2 x 0.50", 0.55, 0.20, 0.61, {PassoFerriPiegati}, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        NuovoProgetto n;
        rettangolo(n.P, 0.30, c.h);
        livello(n.P.Sezione(), 1, 2, 0.016, 0.05);
        TAGLIO& T = n.P.VerTaglio();
        T.NoStaffe = false;
        T.setSt(1, 1, 0.008);
        T.setSt(1, 2, c.staffe);
        T.setSt(1, 3, 2);
        T.setFp(1, 1, 0.016);
        T.setFp(1, 2, c.ferri);
        T.setFp(1, 3, 2);
        n.P.DatiSalvati = true;
        VerificaPassi(n.P, n.sink);
        EXPECT_EQ(testi(n.sink.messaggi), c.messaggi);
        for (const Messaggio& m : n.sink.messaggi) {
            EXPECT_EQ(m.titolo, "Attenzione!");
            EXPECT_EQ(m.icona, MsgIcon::Warning);
        }
        EXPECT_EQ(T.NoStaffe, c.noStaffe);
        EXPECT_EQ(T.PassoStaffeKO, c.noStaffe);
        EXPECT_EQ(T.NoFerriP, c.noFerri);
        EXPECT_NEAR(T.Hu, c.h - 0.05, 1e-12);
        EXPECT_FALSE(n.P.DatiSalvati);
    }
}

TEST(VerificaPassi, DepthFollowsTheSignOfMsdAndAnEmptySectionFailsEverySpacing) {
    NuovoProgetto n;
    rettangolo(n.P, 0.30, 0.50);
    livello(n.P.Sezione(), 1, 2, 0.016, 0.05);
    livello(n.P.Sezione(), 2, 2, 0.012, 0.46);
    TAGLIO& T = n.P.VerTaglio();
    T.NoStaffe = false;
    T.setSt(1, 1, 0.008);
    T.setSt(1, 2, 0.20);
    T.setSt(1, 3, 2);
    n.P.Msd = 0;  // positive branch: d = 0.50 - 0.05
    VerificaPassi(n.P, n.sink);
    EXPECT_NEAR(T.Hu, 0.45, 1e-12);
    n.P.Msd = -10;  // negative: d = height of the highest level
    VerificaPassi(n.P, n.sink);
    EXPECT_NEAR(T.Hu, 0.46, 1e-12);
    EXPECT_TRUE(n.sink.messaggi.empty());

    NuovoProgetto vuoto;
    TAGLIO& V = vuoto.P.VerTaglio();
    V.NoStaffe = false;
    V.setSt(2, 1, 0.008);
    V.setSt(2, 2, 0.10);
    V.setSt(2, 3, 2);
    VerificaPassi(vuoto.P, vuoto.sink);
    EXPECT_EQ(testi(vuoto.sink.messaggi), std::vector<std::string>{PassoStaffeD});
    // With the steel already declared ineffective no spacing is examined.
    NuovoProgetto spunta;
    spunta.P.VerTaglio().setSt(1, 2, 0.9);
    spunta.P.VerTaglio().setSt(1, 1, 0.008);
    spunta.P.VerTaglio().setSt(1, 3, 2);
    VerificaPassi(spunta.P, spunta.sink);
    EXPECT_TRUE(spunta.sink.messaggi.empty());
    EXPECT_TRUE(spunta.P.VerTaglio().NoStaffe);
    EXPECT_TRUE(spunta.P.VerTaglio().NoFerriP);
}

TEST(ConfermaArmatura, PrestressMomentAndShearValues) {
    // Resultant 10 cm above the bottom of a section whose gross centroid is at 30 cm, with
    // P = 500 kN: Mprec = 500 × (0.10 − 0.30) = −100 kNm.
    NuovoProgetto n;
    rettangolo(n.P, 0.30, 0.60);
    livello(n.P.Sezione(), 1, 3, 0.016, 0.04);
    livello(n.P.Sezione(), 2, 2, 0.012, 0.56);
    n.P.PrecTrefoli = false;
    n.P.Sezione().Yi = 0.10;
    n.P.Pfin = 500;
    n.P.Msd = -5;
    ASSERT_TRUE(ConfermaArmatura(n.P, n.sink));
    EXPECT_NEAR(n.P.Mprec, -100, 1e-9);
    const TAGLIO& T = n.P.VerTaglio();
    EXPECT_DOUBLE_EQ(T.Bw, 0.30);
    EXPECT_NEAR(T.Ac, 0.18, 1e-12);
    EXPECT_NEAR(T.Hu, 0.56, 1e-12);  // Msd < 0: the highest level
    EXPECT_NEAR(T.Asl, AreaLivello(2, 0.012), 1e-15);
    EXPECT_TRUE(n.P.CalcEseguito(1));
    EXPECT_TRUE(n.P.MCalcAbilitato);
    EXPECT_TRUE(n.sink.domande.empty());  // force mode: no strand levels, no question
}

TEST(ConfermaArmatura, ShearValuesTakeEveryRowAtTheTensionLayersHeight) {
    // 30 × 50 with rows 2ø16 at 4 cm, 1ø12 at 46 cm, 1ø16 at 4 cm, 1ø12 at 46 cm: the tension
    // layer is both rows at its height. ø16: π · 0.016² / 4 = 2.0106e-4 m², ø12: 1.1310e-4 m².
    const double A16 = 3.14159265359 * 0.016 * 0.016 / 4, A12 = 3.14159265359 * 0.012 * 0.012 / 4;
    struct Caso {
        double Msd, Hu, Asl;
    } casi[] = {
        {90, 0.50 - 0.04, 3 * A16},  // 6.0319e-4 m²
        {-90, 0.46, 2 * A12},         // 2.2619e-4 m²
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Msd);
        NuovoProgetto n;
        rettangolo(n.P, 0.30, 0.50);
        SezCAP& S = n.P.Sezione();
        livello(S, 1, 2, 0.016, 0.04);
        livello(S, 2, 1, 0.012, 0.46);
        livello(S, 3, 1, 0.016, 0.04);
        livello(S, 4, 1, 0.012, 0.46);
        n.P.Msd = c.Msd;
        ASSERT_TRUE(ConfermaArmatura(n.P, n.sink));
        EXPECT_NEAR(n.P.VerTaglio().Hu, c.Hu, 1e-12);
        EXPECT_NEAR(n.P.VerTaglio().Asl, c.Asl, 1e-12);
    }
}

TEST(ConfermaArmatura, StrandsWithoutStressAskWhetherToReviseTheData) {
    for (const bool rivedi : {true, false}) {
        SCOPED_TRACE(rivedi);
        NuovoProgetto n;
        rettangolo(n.P, 0.30, 0.50);
        SezCAP& S = n.P.Sezione();
        livello(S, 1, 2, 0.016, 0.30);
        livello(S, 2, 2, 0.016, 0.05);
        S.setAp(1, 1, 4);
        S.setAp(1, 2, 0.06);
        S.setAp(1, 4, 0.93e-4);
        S.setAp(1, 5, 4 * 0.93e-4);
        S.Np = 1;
        n.P.Pfin = 0;
        n.P.Mprec = 7;
        n.sink.risposta = rivedi;
        EXPECT_EQ(ConfermaArmatura(n.P, n.sink), !rivedi);
        ASSERT_EQ(n.sink.domande.size(), 1u);
        EXPECT_EQ(n.sink.domande[0], (Messaggio{"Attenzione", DomandaTrefoli, MsgIcon::NoIcon}));
        // The levels are sorted in either case.
        EXPECT_EQ(S.Af(1, 4), 0.05);
        EXPECT_EQ(n.P.Mprec, rivedi ? 7 : 0);
    }
}

// Strands entered before the outline, at 6 cm above a section with no height yet: the depth
// for shear is 0, not 0 - 0.06 m, and the project saves and opens again.
TEST(ConfermaArmatura, StrandsAboveASectionWithoutHeightGiveNoNegativeDepth) {
    NuovoProgetto n;
    SezCAP& S = n.P.Sezione();
    S.Np = 1;
    S.setAp(1, 1, 4);
    S.setAp(1, 2, 0.06);
    S.setAp(1, 4, 0.93e-4);
    S.setAp(1, 5, 4 * 0.93e-4);
    ASSERT_TRUE(ConfermaArmatura(n.P, n.sink));
    EXPECT_EQ(n.P.VerTaglio().Hu, 0.0);
    VerificaRiapertura(n.P);
}

TEST(ConfermaArmatura, ASetWithoutLegsIsKeptWithAWarningAndCountsForNothing) {
    // Stirrups ø8 at 150 mm with no leg; then bent bars ø16 at 400 mm with no bar.
    struct Caso {
        bool staffe;
        std::string testo;
    } casi[] = {
        {true, "La staffatura 1 ha diametro e passo ma nessun braccio" + std::string(TestoSenzaBracci)},
        {false, "I ferri piegati 1 hanno diametro e passo ma nessun ferro" + std::string(TestoSenzaBracci)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.staffe);
        NuovoProgetto n;
        rettangolo(n.P, 0.30, 0.50);
        livello(n.P.Sezione(), 1, 2, 0.016, 0.05);
        TAGLIO& T = n.P.VerTaglio();
        T.NoStaffe = false;
        if (c.staffe) {
            T.setSt(1, 1, 0.008);
            T.setSt(1, 2, 0.15);
        } else {
            T.setFp(1, 1, 0.016);
            T.setFp(1, 2, 0.40);
        }
        EXPECT_TRUE(ConfermaArmatura(n.P, n.sink));
        EXPECT_EQ(n.sink.messaggi, (std::vector<Messaggio>{{TitoloPassi, c.testo, MsgIcon::Warning}}));
        EXPECT_EQ(c.staffe ? T.St(1, 2) : T.Fp(1, 2), c.staffe ? 0.15 : 0.40);  // kept
        EXPECT_EQ(T.AswSt, 0.0);
        EXPECT_EQ(T.AswFp, 0.0);
        EXPECT_TRUE(T.NoStaffe);  // nothing left to count
    }
}

TEST(ConfermaArmatura, PropertiesAreComputedAfterTheCleanUp) {
    // A level at the section's top edge is removed: the homogenised area counts the
    // concrete and the level left, 0.30 × 0.50 + 15 × As.
    NuovoProgetto n;
    rettangolo(n.P, 0.30, 0.50);
    livello(n.P.Sezione(), 1, 2, 0.016, 0.05);
    livello(n.P.Sezione(), 2, 2, 0.016, 0.50);
    ASSERT_TRUE(ConfermaArmatura(n.P, n.sink));
    EXPECT_EQ(testi(n.sink.messaggi),
              std::vector<std::string>{std::string(TestoPuliziaArmatura) +
                                       ":\r- livello di armatura 2: 2 ø 16 a 50 cm\rLa sezione è alta 50 cm."});
    EXPECT_NEAR(n.P.Sezione().Cg(1, 2), 0.15 + 15 * AreaLivello(2, 0.016), 1e-12);

    // Without any complete layer the properties are 0, whatever they were.
    n.P.Sezione().setTr(1, 3, 0);
    ASSERT_TRUE(ConfermaArmatura(n.P, n.sink));
    for (int r : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(n.P.Sezione().Cg(r, 2), 0) << r;
}

// A wholly empty row among the bar levels held nothing: it goes without a word, and the
// levels after it move down.
TEST(ConfermaArmatura, AnEmptyBarRowGoesWithoutAWord) {
    NuovoProgetto n;
    rettangolo(n.P, 0.30, 0.50);
    SezCAP& S = n.P.Sezione();
    livello(S, 1, 2, 0.016, 0.05);
    livello(S, 3, 2, 0.012, 0.45);
    ASSERT_EQ(S.Nl, 3);
    ASSERT_TRUE(ConfermaArmatura(n.P, n.sink));
    EXPECT_TRUE(n.sink.messaggi.empty());
    ASSERT_EQ(S.Nl, 2);
    EXPECT_EQ(S.Af(2, 4), 0.45);
}

TEST(ConfermaGeometria, ASectionWithAHeightIsBroughtIntoLineAlsoAtTheFirstConfirmation) {
    // A new project: the input-data flag is not set yet.
    NuovoProgetto n;
    ASSERT_FALSE(n.P.CalcEseguito(1));
    rettangolo(n.P, 0.30, 0.50);
    SezCAP& S = n.P.Sezione();
    livelliAQuote(S, {0.35, 0.50, 0.60, 0.05});
    n.P.Msd = 0;
    n.P.VerTaglio().OkSol = true;
    ASSERT_EQ(n.P.Materiali().RckS, 0);
    ConfermaGeometria(n.P, true, n.sink);
    ASSERT_EQ(n.sink.messaggi.size(), 1u);
    EXPECT_EQ(n.sink.messaggi[0], (Messaggio{"ATTENZIONE!",
                                             std::string(TestoPuliziaGeometria) +
                                                 ":\r- livello di armatura 2: 2 ø 16 a 50 cm"
                                                 "\r- livello di armatura 3: 2 ø 16 a 60 cm\rLa sezione è alta 50 cm.",
                                             MsgIcon::Warning}));
    EXPECT_EQ(S.Nl, 2);
    EXPECT_EQ(S.Af(1, 4), 0.05);
    EXPECT_EQ(S.Af(2, 4), 0.35);
    const TAGLIO& T = n.P.VerTaglio();
    EXPECT_DOUBLE_EQ(T.Bw, 0.30);
    EXPECT_NEAR(T.Ac, 0.15, 1e-12);
    EXPECT_NEAR(T.Hu, 0.45, 1e-12);
    EXPECT_TRUE(T.OkSol);  // a rectangle keeps its slab
    EXPECT_TRUE(S.TraveSpessore);
    EXPECT_TRUE(n.P.MCalcAbilitato);
    EXPECT_FALSE(n.P.DatiSalvati);
    // The debonding values were computed with the beam's concrete, and the cover concrete
    // still follows the beam: nothing was copied into it.
    EXPECT_EQ(n.P.Materiali().RckS, 0);

    // An outline without height before the first confirmation: nothing is aligned, and
    // the properties are 0.
    NuovoProgetto vuoto;
    livello(vuoto.P.Sezione(), 1, 2, 0.016, 0.05);
    vuoto.P.Sezione().Forma = 1;
    vuoto.P.VerTaglio().OkSol = true;
    ConfermaGeometria(vuoto.P, false, vuoto.sink);
    EXPECT_EQ(vuoto.P.Sezione().Nl, 1);
    EXPECT_TRUE(vuoto.sink.messaggi.empty());
    EXPECT_FALSE(vuoto.P.VerTaglio().OkSol);  // a T or generic outline has no slab
    EXPECT_FALSE(vuoto.P.MCalcAbilitato);
    EXPECT_EQ(vuoto.P.Sezione().Cg(1, 1), 0);
}

// An outline narrowed after the strips were chosen keeps them, and says that they no
// longer fit the face they lie on.
TEST(ConfermaGeometria, StripsThatNoLongerFitStayWithAWarning) {
    NuovoProgetto n;
    rettangolo(n.P, 0.30, 0.50);
    SezCAP& S = n.P.Sezione();
    S.setKRinf(SezCAP::RinfInf, 6);
    S.setBfRinf(SezCAP::RinfInf, 0.15);
    S.setNstrisce(SezCAP::RinfInf, 2);
    S.setArinf(SezCAP::RinfInf, 6.75e-5);
    ConfermaGeometria(n.P, false, n.sink);
    EXPECT_TRUE(n.sink.messaggi.empty());  // 2 × 15 cm on 30 cm
    rettangolo(n.P, 0.27, 0.50);
    ConfermaGeometria(n.P, false, n.sink);
    EXPECT_EQ(n.sink.messaggi,
              (std::vector<Messaggio>{{TitoloPassi,
                                       "Il rinforzo inferiore (2 nastri da 15 cm) non entra nella faccia inferiore "
                                       "della sezione, larga 27 cm" + std::string(TestoStrisceFuori),
                                       MsgIcon::Warning}}));
    EXPECT_EQ(S.Nstrisce(SezCAP::RinfInf), 2);
    EXPECT_EQ(S.Arinf(SezCAP::RinfInf), 6.75e-5);
    EXPECT_TRUE(n.P.MCalcAbilitato);  // "Calcolo" opens, and says why it cannot run
}

// A layer without height in an outline that holds any size is refused: the refusal names it,
// and nothing is cleaned up, aligned or marked confirmed.
TEST(ConfermaGeometria, ALayerWithoutHeightIsRefusedAndNothingChanges) {
    NuovoProgetto n;
    SezCAP& S = n.P.Sezione();
    sezioneAT(S, 1.00, 0.20, 0.30, 0);  // the web left at height 0
    livello(S, 1, 2, 0.016, 0.50);  // above the 0.20 m of the flange
    EXPECT_FALSE(ConfermaGeometria(n.P, true, n.sink));
    EXPECT_EQ(n.sink.messaggi, (std::vector<Messaggio>{{kTitoloDatoRifiutato,
                                                        "Lo strato 2 della sezione ha altezza nulla" +
                                                            std::string(TestoStratoSenzaAltezza),
                                                        MsgIcon::Critical}}));
    EXPECT_EQ(S.Nl, 1);
    EXPECT_FALSE(S.TraveSpessore);
    EXPECT_FALSE(n.P.CalcEseguito(1));
    EXPECT_TRUE(n.P.DatiSalvati);

    S.setTr(2, 3, 0.40);
    EXPECT_TRUE(ConfermaGeometria(n.P, true, n.sink));
    EXPECT_TRUE(n.P.MCalcAbilitato);
}

// Layers that together are taller than any section: a T with a web of 9.95 m under its flange
// of 0.12 m, 10.07 m (1007 cm), although each layer keeps to 10 m.
TEST(ConfermaGeometria, LayersTallerThanAnySectionTogetherAreRefusedAndNothingChanges) {
    NuovoProgetto n;
    SezCAP& S = n.P.Sezione();
    sezioneAT(S, 0.80, 0.12, 0.30, 9.95);
    EXPECT_FALSE(ConfermaGeometria(n.P, false, n.sink));
    EXPECT_EQ(n.sink.messaggi,
              (std::vector<Messaggio>{{kTitoloDatoRifiutato,
                                       std::string(TestoAltezzeStrati) +
                                           "sezione alta in totale 1007 cm, oltre il massimo di 1000 cm" +
                                           TestoAltezzaTotale,
                                       MsgIcon::Critical}}));
    EXPECT_FALSE(n.P.CalcEseguito(1));
    EXPECT_TRUE(n.P.DatiSalvati);

    S.setTr(2, 3, 9.88);  // 10 m
    EXPECT_TRUE(ConfermaGeometria(n.P, false, n.sink));
    EXPECT_TRUE(n.P.MCalcAbilitato);
}

// The side pairs lie on the flat side face: a T whose web is lowered under a pair loses it,
// and the notice says where the face ends.
TEST(ConfermaGeometria, APairThatNowCrossesTheStepOfATIsRemoved) {
    NuovoProgetto n;
    SezCAP& S = n.P.Sezione();
    sezioneAT(S, 1.00, 0.20, 0.30, 0.40);
    S.setBfRinf(SezCAP::RinfLat, 0.10);
    S.setNstrisce(SezCAP::RinfLat, 2);
    S.setPosStrati(1, 0.05);
    S.setPosStrati(2, 0.35);  // 35 to 45 cm: onto the flange's soffit, within the 60 cm
    ASSERT_TRUE(ConfermaGeometria(n.P, false, n.sink));
    EXPECT_EQ(S.Nstrisce(SezCAP::RinfLat), 1);
    EXPECT_EQ(testi(n.sink.messaggi),
              std::vector<std::string>{std::string(TestoPuliziaGeometria) +
                                       ":\r- coppia di nastri laterali 2: da 35 a 45 cm"
                                       "\rLa sezione è alta 60 cm; il fianco piano arriva a 40 cm, dove la sezione "
                                       "cambia larghezza."});
}

// The wraps' largest spacing across the fibres is min(max(0.5 d, wf), 3 wf, wf + 0.2): it follows
// the section, and the outline's confirmation applies it with the strengthening dialog's
// warning. Own wraps 25 cm wide, 0.2 mm thick, at 36 cm and 45° on a 26 cm beam whose bars lie
// 4.3 cm above the bottom edge (d = h − 0.043):
// - 92 cm: d = 0.877, 0.5 d = 0.4385, limit 0.4385 m; 0.36 × sin 45° = 0.2546 m passes.
// - 40 cm: d = 0.357, 0.5 d = 0.1785 < wf, limit 0.25 m; 0.2546 m does not: along the axis
//   0.25 / sin 45° = 0.353553 m, so 35 cm, 0.247487 m across, and the area
//   0.25 × 0.0002 / (0.35 / 100) = 0.0142857 m².
// - 40 cm with continuous sheets: no strip rule.
TEST(ConfermaGeometria, TheWrapsLargestSpacingFollowsTheSection) {
    const double s45 = std::sin(Radianti(45));
    struct Caso {
        const char* nome;
        double h;
        bool fogli;
        double passo;
        std::vector<std::string> messaggi;
    } casi[] = {
        {"92 cm", 0.92, false, 0.36, {}},
        // d = 40 − 4.3 cm: the largest spacing across the fibres is the strips' width,
        // min(max(0.5 d, 25), 75, 45) = 25 cm; 35 cm would leave them 24.75 cm apart, over each
        // other, so they touch at 25 / sin 45° = 35.36 cm.
        {"40 cm", 0.40, false, 0.25 / s45, {AvvisoPassoMassimo(0.25 / s45 * 100, 0.25 / s45 * 100)}},
        {"40 cm, continuous sheets", 0.40, true, 0.36, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        NuovoProgetto n;
        rettangolo(n.P, 0.26, c.h);
        livello(n.P.Sezione(), 1, 2, 0.012, 0.043);
        TAGLIO& T = n.P.VerTaglio();
        T.KRinf = 0;
        T.BfRinf = 0.25;
        T.spRinf = 0.0002;
        T.PasRinf = 0.36;
        T.beta = Radianti(45);
        T.pasRinf1 = 0.36 * s45;
        T.FogliContinui = c.fogli;
        T.Arinf = 0.25 * 0.0002 / (0.36 / 100);
        ASSERT_TRUE(ConfermaGeometria(n.P, false, n.sink));
        EXPECT_EQ(testi(n.sink.messaggi), c.messaggi);
        EXPECT_NEAR(T.PasRinf, c.passo, 1e-12);
        EXPECT_NEAR(T.pasRinf1, c.passo * s45, 1e-12);
        EXPECT_NEAR(T.Arinf, 0.25 * 0.0002 / (c.passo / 100), 1e-12);
    }
}

// Side pairs that a lowered outline no longer holds go, and the area of those left is the one
// their own sizes give, whatever their product.
TEST(ConfermaGeometria, ThePairsLeftKeepTheAreaTheirSizesGive) {
    // Three pairs of strips 0.10 m tall at 5, 20 and 35 cm; the outline lowered to 0.40 m
    // takes the third off the face. Whatever the product (9, which the table lacks, 1.4 mm
    // thick; 5, the table's, 0.225 mm), the two pairs left hold 2 × 2 × 0.10 × thickness:
    // 5.6 cm² and 0.9 cm².
    struct Caso {
        int K;
        double spessore, area;  // m, m²
    } casi[] = {{9, 0.0014, 0.00056}, {5, 0.000225, 0.00009}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.K);
        NuovoProgetto n;
        rettangolo(n.P, 0.30, 0.55);
        SezCAP& S = n.P.Sezione();
        const int k = SezCAP::RinfLat;
        S.setKRinf(k, c.K);
        S.setNStrati(k, 1);
        S.setNstrisce(k, 3);
        S.setBfRinf(k, 0.10);
        S.setspRinf(k, c.spessore);
        S.setArinf(k, AreaNastri(S, k));
        for (int i = 1; i <= 3; ++i) S.setPosStrati(i, 0.05 + 0.15 * (i - 1));
        rettangolo(n.P, 0.30, 0.40);
        ConfermaGeometria(n.P, false, n.sink);
        EXPECT_EQ(S.Nstrisce(k), 2);
        EXPECT_NEAR(S.Arinf(k), c.area, 1e-15);
        EXPECT_EQ(S.spRinf(k), c.spessore);
    }
}

// A slab no thinner than the beam would leave the wraps no height, which the project file
// refuses: an outline lowered under it, or the slab ticked again over a thickness kept from a
// deeper outline, no longer counts it, with a warning; its thickness stays.
TEST(ControllaSolaio, ASlabNoThinnerThanTheBeamIsNoLongerCounted) {
    const Messaggio avviso{TitoloPassi, std::string(kTestoSpessoreSolaio) + TestoSolaioEscluso, MsgIcon::Warning};
    struct Caso {
        const char* nome;
        double h, solaio;
        bool conferma;  // true: the outline's confirmation; false: the strengthening dialog's
        bool resta;
    } casi[] = {
        {"trave di 50 cm, solaio di 20", 0.50, 0.20, true, true},
        {"trave abbassata a 15 cm", 0.15, 0.20, true, false},
        {"trave alta quanto il solaio", 0.20, 0.20, true, false},
        {"solaio di 60 cm spuntato di nuovo", 0.50, 0.60, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        NuovoProgetto n;
        rettangolo(n.P, 0.30, c.h);
        TAGLIO& T = n.P.VerTaglio();
        T.OkSol = true;
        T.Hsol = c.solaio;
        if (c.conferma)
            ConfermaGeometria(n.P, false, n.sink);
        else
            ConfermaRinforzo(n.P, {false, false}, false);
        EXPECT_EQ(T.OkSol, c.resta);
        EXPECT_EQ(T.Hsol, c.solaio);
        EXPECT_EQ(n.sink.messaggi, c.resta ? std::vector<Messaggio>{} : std::vector<Messaggio>{avviso});
    }
}

// Wraps given a spacing hold their area after the strengthening dialog's confirmation, with
// or without an outline: an area of 0 would leave them out of the strut's resistance.
TEST(ConfermaRinforzo, WrapsWithASpacingTakeTheirAreaAlsoWithoutAnOutline) {
    NuovoProgetto n;
    TAGLIO& T = n.P.VerTaglio();
    T.KRinf = 5;  // 0.10 m, 0.225 mm, 2.25e-5 m² a strip of one ply; one ply
    T.BfRinf = 0.10;
    T.spRinf = 0.000225;
    T.PasRinf = 0.30;
    T.beta = T.beta1 = Angolo90;
    T.Arinf = 0;
    ConfermaRinforzo(n.P, {false, false}, false);
    // Without an outline d is 0: the largest spacing is the strip width, 10 cm, and the area
    // 2.25e-5 × 1 / (0.10 / 100) = 0.0225.
    EXPECT_NEAR(T.PasRinf, 0.10, 1e-12);
    EXPECT_NEAR(T.Arinf, 0.0225, 1e-12);
}

TEST(ConfermaSollecitazioni, DepthBySignOfMsdAndResultsDiscarded) {
    NuovoProgetto n;
    rettangolo(n.P, 0.30, 0.50);
    livello(n.P.Sezione(), 1, 2, 0.016, 0.05);
    livello(n.P.Sezione(), 2, 2, 0.016, 0.44);
    n.P.setCalcEseguito(2, true);
    n.P.MStampaAbilitato = true;
    n.P.MCalcAbilitato = true;
    for (const auto& [msd, d] : {std::pair{0.0, 0.45}, std::pair{-1.0, 0.44}, std::pair{3.0, 0.45}}) {
        n.P.Msd = msd;
        ConfermaSollecitazioni(n.P, n.sink);
        EXPECT_NEAR(n.P.VerTaglio().Hu, d, 1e-12) << msd;
    }
    EXPECT_FALSE(n.P.CalcEseguito(2));
    EXPECT_FALSE(n.P.MStampaAbilitato);
    EXPECT_TRUE(n.P.MCalcAbilitato);  // the layer check is not run here
}

// The reinforcement's and the actions' confirmations give the effective depth, and the wraps'
// largest spacing follows it as it does the outline's, with the strengthening dialog's warning.
// Wraps of product 5 (10 cm wide, one ply of 0.225 mm: 2.25e-5 m² a strip) at 30 cm and 45° on
// a 30 × 50 beam, bars at 4 and 46 cm, Msd positive; across the fibres the largest spacing is
// min(max(0.5 d, 0.10), 3 × 0.10, 0.10 + 0.2) and the spacing 0.30 × sin 45° = 0.2121 m:
// - bottom bars raised to 20 cm: d = 0.50 − 0.20 = 0.30, limit max(0.15, 0.10) = 0.15 m,
//   along the axis 0.15 / sin 45° = 0.212132 m, so 21 cm, and the area 2.25e-5 / (0.21 / 100);
// - bars left at 4 cm: d = 0.46, limit 0.23 m: 0.2121 m passes, no word;
// - Msd turned negative with the top bars at 20 cm: d = 0.20, limit max(0.10, 0.10) = 0.10 m,
//   0.10 / sin 45° = 0.141421 m, so 14 cm;
// - the same actions on a section without an outline: nothing to follow, the spacing stays.
TEST(ConfermaArmatura, TheWrapsLargestSpacingFollowsTheDepthOfTheReinforcementAndTheActions) {
    const double s45 = std::sin(Radianti(45));
    struct Caso {
        const char* nome;
        bool armatura;  // the reinforcement's confirmation, or the actions'
        bool contorno;
        double inferiori, superiori, msd;
        double passo;
        std::vector<std::string> messaggi;
    } casi[] = {
        {"bottom bars raised to 20 cm", true, true, 0.20, 0.46, 90, 0.21, {AvvisoPassoMassimo(15 / s45, 21)}},
        {"bars left at 4 cm", true, true, 0.04, 0.46, 90, 0.30, {}},
        // d = 20 cm: the largest spacing across the fibres is the strips' width, 10 cm, and 14 cm
        // would leave them 9.90 cm apart: they touch at 10 / sin 45° = 14.14 cm.
        {"Msd negative, top bars at 20 cm", false, true, 0.04, 0.20, -90, 0.10 / s45,
         {AvvisoPassoMassimo(10 / s45, 10 / s45)}},
        {"Msd negative, no outline", false, false, 0.04, 0.20, -90, 0.30, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        NuovoProgetto n;
        if (c.contorno) rettangolo(n.P, 0.30, 0.50);
        livello(n.P.Sezione(), 1, 3, 0.016, c.inferiori);
        livello(n.P.Sezione(), 2, 2, 0.012, c.superiori);
        n.P.Msd = c.msd;
        TAGLIO& T = n.P.VerTaglio();
        fasceDelProdotto(T, n.P.Archivio, 5, 0.30, Radianti(45));
        if (c.armatura)
            ASSERT_TRUE(ConfermaArmatura(n.P, n.sink));
        else
            ConfermaSollecitazioni(n.P, n.sink);
        EXPECT_EQ(testi(n.sink.messaggi), c.messaggi);
        EXPECT_NEAR(T.PasRinf, c.passo, 1e-12);
        EXPECT_NEAR(T.pasRinf1, c.passo * s45, 1e-12);
        EXPECT_NEAR(T.Arinf, 2.25e-5 / (c.passo / 100), 1e-12);
    }
}
