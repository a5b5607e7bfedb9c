/*
 * Tests of how a Progetto keeps its results, flags and owned objects. AzzeraCalcolo drops the
 * results, the saved-data flag and the print entry, and leaves the input-data flag and the
 * calculation entry alone. Each flag table throws std::out_of_range outside its index range. The
 * materials, the section and the shear, service and bending checks are each created on first use
 * and handed back as the same object, then come back empty after RilasciaOggetti or AzzeraCalcolo.
 * ControllaDati turns the calculation entry on only when every layer of the outline is complete.
 */
#include "project/Progetto.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/SezCAP.h"

using namespace miradux;

namespace {
// 45° as the program writes it: 45 times its pi over 180.
constexpr double kTeta45 = 141.37166941155 / 180;
}  // namespace

// Flag 1 records that input data exist, so it survives the reset; flags 2 to 4 and both OkTau
// entries are results and are cleared.
TEST(AzzeraCalcolo, ClearsResultsButKeepsTheInputDataFlag) {
    Progetto p;
    for (int i = 1; i <= 4; ++i) p.setCalcEseguito(i, true);
    p.setOkTau(0, true);
    p.setOkTau(1, true);
    p.DatiSalvati = true;
    p.MStampaAbilitato = true;
    p.MCalcAbilitato = true;
    p.OkCalcolo = 1;
    p.AzzeraCalcolo();
    EXPECT_TRUE(p.CalcEseguito(1));
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(p.CalcEseguito(i)) << i;
    EXPECT_FALSE(p.OkTau(0));
    EXPECT_FALSE(p.OkTau(1));
    EXPECT_FALSE(p.DatiSalvati);
    EXPECT_FALSE(p.MStampaAbilitato);
    EXPECT_TRUE(p.MCalcAbilitato);  // only the print entry is touched
    EXPECT_EQ(p.OkCalcolo, 0);
}

TEST(AzzeraCalcolo, DisablesPrintingEvenWithoutResults) {
    Progetto p;
    p.MStampaAbilitato = true;
    p.AzzeraCalcolo();
    EXPECT_FALSE(p.MStampaAbilitato);
    EXPECT_FALSE(p.CalcEseguito(1));
}

// The ranges shown are CalcEseguito 1 to 4, OkTau 0 to 1 and FlagA/FlagB up to 20. The A and B
// tables are separate, so setting FlagB(20) leaves FlagA(20) false.
TEST(Progetto, FlagTablesRefuseIndexesOutsideTheirRange) {
    Progetto p;
    EXPECT_THROW(p.CalcEseguito(0), std::out_of_range);
    EXPECT_THROW(p.setCalcEseguito(5, true), std::out_of_range);
    EXPECT_THROW(p.OkTau(2), std::out_of_range);
    EXPECT_THROW(p.OkTau(-1), std::out_of_range);
    EXPECT_THROW(p.FlagA(21), std::out_of_range);
    p.setFlagB(20, true);
    EXPECT_TRUE(p.FlagB(20));
    EXPECT_FALSE(p.FlagA(20));
}

// After RilasciaOggetti the accessor builds a new default object, so Rck set on the old one reads
// back as 0.
TEST(Progetto, MaterialsCreatedOnFirstUseAndFreshAfterRelease) {
    Progetto p;
    MATERIALI& m = p.Materiali();
    EXPECT_EQ(&m, &p.Materiali());
    m.Rck = 25000;
    p.RilasciaOggetti();
    EXPECT_EQ(p.Materiali().Rck, 0.0);
}

namespace {

struct Strato {
    double sopra, sotto, altezza;  // m
};

// MatDim sizes the tables before Nt and the rows are written. Layers count from 1, and columns 1,
// 2 and 3 take the top width, bottom width and height in metres.
void impostaStrati(SezCAP& s, const std::vector<Strato>& strati) {
    s.MatDim(50, 0, 20, 20);
    s.Nt = static_cast<int>(strati.size());
    for (int i = 1; i <= s.Nt; ++i) {
        const Strato& t = strati[static_cast<std::size_t>(i - 1)];
        s.setTr(i, 1, t.sopra);
        s.setTr(i, 2, t.sotto);
        s.setTr(i, 3, t.altezza);
    }
}

}  // namespace

// "Calcolo" and the words that say why it is not available (the command-line report prints
// them) come from one test of the outline.
TEST(ControllaDati, CalculationOnlyWithEveryLayerComplete) {
    struct Caso {
        const char* nome;
        std::vector<Strato> strati;
        bool calcolo;
        const char* perche;
    };
    const std::vector<Caso> casi = {
        {"T section", {{0.8, 0.8, 0.1}, {0.3, 0.3, 0.4}}, true, ""},
        {"second layer without height", {{0.8, 0.8, 0.1}, {0.3, 0.3, 0}}, false,
         "Lo strato 2 della sezione ha altezza nulla"},
        {"first layer without bottom width", {{0.3, 0, 0.5}}, false,
         "Lo strato 1 della sezione ha larghezza inferiore nulla"},
        {"first layer without top width", {{0, 0.3, 0.5}}, false,
         "Lo strato 1 della sezione ha larghezza superiore nulla"},
        {"two layers incomplete: the first is named", {{0.3, 0.3, 0.2}, {0, 0.3, 0}, {0.3, 0.3, 0}}, false,
         "Lo strato 2 della sezione ha larghezza superiore e altezza nulle"},
        {"an empty layer", {{0, 0, 0}}, false,
         "Lo strato 1 della sezione ha larghezza superiore, larghezza inferiore e altezza nulle"},
        {"no layer", {}, false, "La sezione non ha strati"},
    };
    // A new Progetto for each case keeps the results of one outline from leaking into the next.
    for (const auto& c : casi) {
        Progetto p;
        // The entry starts at the opposite of the expected value, so the check proves that
        // ControllaDati sets it and does not just leave it.
        p.MCalcAbilitato = !c.calcolo;
        impostaStrati(p.Sezione(), c.strati);
        p.ControllaDati();
        EXPECT_EQ(p.MCalcAbilitato, c.calcolo) << c.nome;
        // Only the first incomplete layer is named: with layers 2 and 3 both incomplete, the text
        // speaks of layer 2.
        EXPECT_EQ(ContornoIncompleto(p.Sezione()), c.perche) << c.nome;
        EXPECT_TRUE(p.CalcEseguito(1)) << c.nome;  // input data present whatever the outline
    }
}

// ControllaDati judges the outline afresh on each call, so a completed height turns the entry back
// on.
TEST(ControllaDati, EnablesAgainOnceTheOutlineIsCompleted) {
    Progetto p;
    impostaStrati(p.Sezione(), {{0.3, 0.3, 0}});
    p.ControllaDati();
    EXPECT_FALSE(p.MCalcAbilitato);
    p.Sezione().setTr(1, 3, 0.5);
    p.ControllaDati();
    EXPECT_TRUE(p.MCalcAbilitato);
}

TEST(Progetto, SectionCreatedOnFirstUseAndFreshAfterRelease) {
    Progetto p;
    SezCAP& s = p.Sezione();
    EXPECT_EQ(&s, &p.Sezione());
    s.Nt = 3;
    p.RilasciaOggetti();
    EXPECT_EQ(p.Sezione().Nt, 0);
}

// AzzeraCalcolo discards the service-check object too, so the next VerSLE() reads esup1 as 0.
TEST(SLEProgetto, AzzeraCalcoloReleasesTheServiceResults) {
    Progetto P;
    P.VerSLE().esup1 = 0.001;
    EXPECT_EQ(P.VerSLE().esup1, 0.001);
    P.AzzeraCalcolo();
    EXPECT_EQ(P.VerSLE().esup1, 0);
}

// The second VerTaglio() call returns the same object with its angle, until RilasciaOggetti
// replaces it with one whose teta is 0.
TEST(ProgettoTaglio, OggettoCreatoAlPrimoUsoERilasciato) {
    RecordingSink sink;
    Progetto P;
    P.Messaggi = &sink;
    TAGLIO& T = P.VerTaglio();
    T.teta = kTeta45;
    EXPECT_EQ(&P.VerTaglio(), &T);
    EXPECT_EQ(P.VerTaglio().teta, kTeta45);
    P.RilasciaOggetti();
    EXPECT_EQ(P.VerTaglio().teta, 0);
}

// The bending check is dropped along with the other results, so okRinforzo reads false afterwards.
TEST(Progetto, OwnsTheBendingCheckUntilResultsAreDiscarded) {
    Progetto p;
    p.VerSLU().okRinforzo = true;
    EXPECT_TRUE(p.VerSLU().okRinforzo);
    p.AzzeraCalcolo();
    EXPECT_FALSE(p.VerSLU().okRinforzo);
}
