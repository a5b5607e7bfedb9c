#include "app/InizFrm.h"

#include <functional>
#include <gtest/gtest.h>

#include "widgets/GrigliaRisultati.h"
#include "checks/SLE.h"
#include "model/Tools.h"
#include "project/Calcolo.h"
#include "project/ProgettoDiProva.h"

using namespace miradux;

namespace {

// Numbers as the windows show them with the tests' point separator.
QString F(const char* formato, double v) { return QString::fromStdString(Formatta(formato, v, '.')); }

struct Diagrammi {
    Diagrammi(int Cond, const std::function<void(Progetto&)>& modifica = {}) {
        P.Separatore = '.';
        P.Messaggi = &sink;
        prova::progettoDiProva(P);
        if (modifica) modifica(P);
        const EsitoCalcolo e = Calcolo(P);
        EXPECT_TRUE(e.tensioni);
        P.CombDiag = Cond;
        w = std::make_unique<InizFrm>(P);
    }
    GrigliaRisultati& g(const char* nome) { return *w->findChild<GrigliaRisultati*>(nome); }

    Progetto P;
    RecordingSink sink;
    std::unique_ptr<InizFrm> w;
};

// Two lateral strips 0.10 m wide with their lower edges 0.05 and 0.20 m above the bottom,
// and no bottom plate.
void dueStrisceLaterali(Progetto& P) {
    SezCAP& S = P.Sezione();
    S.setArinf(0, 0);
    S.setArinf(2, 2 * 0.10 * 0.00045);
    S.setBfRinf(2, 0.10);
    S.setspRinf(2, 0.00045);
    S.setNstrisce(2, 2);
    S.setKRinf(2, 1);
    S.setPosStrati(1, 0.05);
    S.setPosStrati(2, 0.20);
}

}  // namespace

TEST(InizFrm, RareCombinationListsTheFibreOfTheBottomPlate) {
    Diagrammi d(4);
    EXPECT_EQ(d.w->windowTitle(), "Deformazioni e tensioni in esercizio- combin. rara");
    EXPECT_TRUE(d.w->disegnato());
    const SLE& V = d.P.VerSLE();
    const double Er = d.P.Materiali().Er;

    // The fibre takes the increment since it was bonded; on the increment line through
    // dTop at the top and x0 = H·dTop/(dTop − dBot), the bottom edge (y = H) gets
    // dTop·(x0 − H)/x0 = dBot = einfRa − einf1, in tension, so its stress is Er·dBot.
    const double dBot = V.einfRa - V.einf1;
    ASSERT_LT(dBot, 0);
    GrigliaRisultati& R = d.g("RinfLTab");
    ASSERT_EQ(R.rowCount(), 3);  // headings, bottom plate, and one row per lateral strip + top
    EXPECT_EQ(R.testo(1, 0), "  0.00");
    EXPECT_EQ(R.testo(1, 1), F("2.4", dBot * 100));
    EXPECT_EQ(R.testo(1, 2), F("3.2", Er * dBot / 1000));
    EXPECT_TRUE(R.testo(2, 0).isEmpty());
    EXPECT_EQ(R.testo(0, 0), "Yi-nastro\n(cm)");

    // The materials' table: the smallest fibre strain with its elastic stress.
    GrigliaRisultati& T = d.g("TensTab");
    const double er = std::min(V.epRinfRa, V.epRsupRa);
    EXPECT_EQ(T.testo(4, 0), "rinforzo");
    EXPECT_EQ(T.testo(4, 1), F("2.4", er * 100));
    EXPECT_EQ(T.testo(4, 2), F("3.2", Er * er / 1000));
    EXPECT_EQ(T.testo(1, 1), F("2.4", std::max(V.esupRa, V.einfRa) * 100));
    EXPECT_TRUE(d.sink.messaggi.empty());
}

TEST(InizFrm, LateralStripsShowTheirHeightsAndOnlyTensionStresses) {
    Diagrammi d(4, dueStrisceLaterali);
    const SLE& V = d.P.VerSLE();
    const double H = 0.50;
    const double dTop = V.esupRa - V.esup1, dBot = V.einfRa - V.einf1;
    GrigliaRisultati& R = d.g("RinfLTab");
    ASSERT_EQ(R.rowCount(), 5);
    // Strip centres 0.05 + 0.05 = 0.10 m and 0.20 + 0.05 = 0.25 m above the bottom, at depths
    // 0.40 and 0.25; on the increment line the strain at depth y is dTop + (dBot − dTop)·y/H.
    const struct {
        int riga;
        const char* quota;
        double y;
    } strisce[] = {{1, " 10.0", 0.40}, {2, " 25.0", 0.25}};
    for (const auto& s : strisce) {
        SCOPED_TRACE(s.quota);
        const double e = dTop + (dBot - dTop) * s.y / H;
        EXPECT_EQ(R.testo(s.riga, 0), s.quota);
        EXPECT_EQ(R.testo(s.riga, 1), F("2.4", e * 100));
        EXPECT_EQ(R.testo(s.riga, 2).isEmpty(), e >= 0);
    }
    for (int r = 3; r <= 4; ++r) EXPECT_TRUE(R.testo(r, 0).isEmpty()) << r;
}

TEST(InizFrm, InitialStateAndZeroMomentHaveNoFibreRows) {
    struct Caso {
        int Cond;
        double Mqp;
        bool disegnato;
        bool rigaFibra;
    } casi[] = {{1, 40, true, false}, {2, 0, false, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cond);
        Diagrammi d(c.Cond, [&](Progetto& P) { P.Mqp = c.Mqp; });
        EXPECT_EQ(d.w->disegnato(), c.disegnato);
        EXPECT_EQ(d.g("TensTab").testo(4, 0).isEmpty(), !c.rigaFibra);
        EXPECT_FALSE(d.g("TensTab").testo(1, 1).isEmpty());
        GrigliaRisultati& R = d.g("RinfLTab");
        for (int r = 1; r < R.rowCount(); ++r) EXPECT_TRUE(R.testo(r, 1).isEmpty()) << r;
    }
}

// 40 cm² of bars at the bottom and a frequent moment of 400 kNm: the frequent state's
// concrete strain leaves its law's range (see the run's tests), so the state is failed.
// Its window draws nothing and lists no strain or stress, and asks the laws nothing (no
// message beyond the run's one). The initial state is drawn from its own flag, though the
// run's last solution, the frequent one, left the concrete's law.
TEST(InizFrm, FailedStateShowsNoValuesAndTheInitialStateItsOwn) {
    auto pesante = [](Progetto& P) {
        SezCAP& S = P.Sezione();
        S.setAf(1, 3, 0.004);
        S.setAf(1, 5, 0.004);
        S.Cageo(15, 15, 0, 18);
        P.Mfre = 400;
    };
    struct Caso {
        int Cond;
        bool disegnato;
    } casi[] = {{3, false}, {1, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Cond);
        Diagrammi d(c.Cond, pesante);
        ASSERT_FALSE(d.P.VerSLE().okMfre);
        EXPECT_EQ(d.sink.messaggi.size(), 1u);
        EXPECT_EQ(d.w->disegnato(), c.disegnato);
        GrigliaRisultati& T = d.g("TensTab");
        EXPECT_EQ(T.testo(1, 0), "calcestruzzo");
        EXPECT_EQ(T.testo(1, 1).isEmpty(), !c.disegnato);
        EXPECT_EQ(T.testo(1, 2).isEmpty(), !c.disegnato);
        GrigliaRisultati& R = d.g("RinfLTab");
        for (int r = 1; r < R.rowCount(); ++r) EXPECT_TRUE(R.testo(r, 1).isEmpty()) << r;
    }
}
