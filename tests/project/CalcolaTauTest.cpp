#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "checks/InterfacciaDiProva.h"
#include "checks/SLE.h"
#include "checks/TensioniInterfaccia.h"
#include "model/MessageSink.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"

namespace miradux {
namespace {

using prova::Bw;
using prova::Prepara;

// The degenerate cracked section of the interface tests (a single bar level 15·0.000402 m²
// at depth 0.03 m, no edge compressed): the project's combination keeps no row and its sink
// says why.
TEST(TensioniInterfacciaProgetto, DegenerateCrackedSectionGivesNoRowAndSaysWhy) {
    auto unLivello = [](SezCAP& s) {
        s.setAf(1, 4, 0.47);
        s.setAf(1, 5, 0.000402);
    };
    Progetto P;
    RecordingSink sink;
    P.Messaggi = &sink;
    Prepara(P.Sezione(), P.Materiali());
    unLivello(P.Sezione());
    P.VerTaglio().Bw = Bw;
    P.Mfre = P.Mra = -40;
    P.Vfre = P.Vra = 50;
    P.VerSLE().XnfFre = P.VerSLE().XnfRa = 0.75;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        sink.messaggi.clear();
        EXPECT_EQ(CalcolaTau(P, k).esito, EsitoTau::FessurataDegenere);
        EXPECT_FALSE(P.OkTau(k));
        EXPECT_EQ(k == 0 ? P.VerSLE().TaubFre : P.VerSLE().TaubRa, 0);
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi[0].titolo, "Attenzione!");
        EXPECT_EQ(sink.messaggi[0].icona, MsgIcon::Warning);
        EXPECT_EQ(sink.messaggi[0].testo,
                  std::string("Tensioni tangenziali di interfaccia non calcolate per la combinazione ") +
                      (k == 0 ? "frequente" : "rara") +
                      ":\rla sezione fessurata non ha area o momento d'inerzia apprezzabili");
    }
}

// The project's combinations: frequent (k = 0) and rare (k = 1) with their own moment,
// shear, service state, partial factor and stored values.
TEST(TensioniInterfacciaProgetto, EachCombinationStoresItsRowAndFlag) {
    Progetto P;
    Prepara(P.Sezione(), P.Materiali());
    P.VerTaglio().Bw = Bw;
    // Frequent: M = 0, V = 100: tau = 1312.175 as above; fbd = 3491.814/1.2 = 2909.845.
    P.Mfre = 0;
    P.Vfre = 100;
    // Rare: no shear, no row; its stale stress goes back to 0, its limit is left alone.
    P.Mra = 40;
    P.Vra = 0;
    P.VerSLE().TaubRa = 77;
    P.VerSLE().FbdRa = 88;
    P.setOkTau(1, true);

    const RigaTau fre = CalcolaTau(P, 0);
    ASSERT_TRUE(fre.ok());
    EXPECT_NEAR(P.VerSLE().TaubFre, 1312.175, 0.01);
    EXPECT_NEAR(P.VerSLE().fbdFre, 2909.845, 0.01);
    EXPECT_TRUE(P.OkTau(0));

    const RigaTau ra = CalcolaTau(P, 1);
    EXPECT_FALSE(ra.ok());
    EXPECT_EQ(P.VerSLE().TaubRa, 0);
    EXPECT_EQ(P.VerSLE().FbdRa, 88);
    EXPECT_FALSE(P.OkTau(1));
    EXPECT_TRUE(P.OkTau(0));
    EXPECT_THROW(CalcolaTau(P, 2), std::out_of_range);
}

}  // namespace
}  // namespace miradux
