#include "project/Calcolo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "checks/RotturaPerCurvatura.h"
#include "checks/SLE.h"
#include "checks/SLEDraw.h"
#include "checks/SLERelazione.h"
#include "checks/TAGLIORelazione.h"
#include "checks/SLUF.h"
#include "checks/SLUFDraw.h"
#include "checks/SLUFRelazione.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/Archivio.h"
#include "model/CanvasRecorder.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/Relazione.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Conferme.h"
#include "project/Progetto.h"
#include "project/ProgettoDiProva.h"
#include "project/ProjectFile.h"
#include "project/Riapertura.h"

namespace miradux {
namespace {

constexpr double Grado = prova::GradoProgramma;

// Rectangular beam 0.30 × 0.50 m with 9 cm² of bars 0.05 m above the bottom and 0.05 m below
// the top, one bottom strip 100 mm × 0.45 mm; fcd = 0.85·20000/1.5 = 11333.33 kN/m²,
// fyd = 450000/1.15 = 391304.35 kN/m², Es = 2e8, εcu = 0.0035.
//
// Unstrengthened resisting moment (the moment limits of the run are not divided by γRd):
// the bottom bars yield, T = 0.0009·391304.35 = 352.174 kN; the top bars stay elastic, so with
// the parabola-rectangle block C = 0.809524·11333.33·0.30·x = 2752.381·x (17/21 of the
// rectangle, resultant at κx = 0.415966x below the top):
//   2752.381·x + 0.0009·2e8·0.0035·(x − 0.05)/x = 352.174
//   → 2752.381·x² + 277.826·x − 31.5 = 0 → x = 0.067817 m;
//   Cc = 186.659 kN at 0.028210 m, Cs = 165.515 kN at 0.05 m,
//   M = 352.174·0.45 − 186.659·0.028210 − 165.515·0.05 = 144.937 kNm,
// and −144.937 kNm for a negative moment by symmetry. Shown with "3.2": " 144.94", "-144.94".
// With fibre at the bottom only the negative limit stays the unstrengthened one, and the
// strengthened positive one lies above 144.937 and below the sum of every tension force
// times the whole height: 352.174·0.45 + 3.51e8·0.00355656·4.5e-5·0.50 = 158.48 + 28.09
// = 186.57 kNm (0.00355656 the debonding strain of the intermediate section).
constexpr double MrUnstrengthened = 144.937;
constexpr double MrStrengthenedMax = 186.57;

class CalcoloTest : public ::testing::Test {
protected:
    Progetto P;
    RecordingSink sink;

    void SetUp() override {
        P.Separatore = '.';
        P.Messaggi = &sink;
        prova::progettoDiProva(P);
    }

    // The four service-state flags in the order Mi, Mqp, Mfre, Mra.
    std::array<bool, 4> flags() {
        const SLE& s = P.VerSLE();
        return {s.okMi, s.okMqp, s.okMfre, s.okMra};
    }
    std::array<bool, 3> capitoli() {
        return {P.CalcEseguito(2), P.CalcEseguito(3), P.CalcEseguito(4)};
    }
};

TEST_F(CalcoloTest, AllMomentsWithinLimitsRunEveryCheck) {
    const EsitoCalcolo e = Calcolo(P);
    EXPECT_TRUE(sink.messaggi.empty());
    EXPECT_TRUE(e.flessione);
    EXPECT_EQ(e.fuori, MomentoFuori::Nessuno);
    EXPECT_TRUE(e.verifiche);
    EXPECT_TRUE(e.tensioni);
    EXPECT_TRUE(e.taglio);
    EXPECT_EQ(capitoli(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(flags(), (std::array<bool, 4>{true, true, true, true}));

    // Limits in force at the last test: strengthened positive, unstrengthened negative.
    EXPECT_GT(e.Mrpos, MrUnstrengthened + 1);
    EXPECT_LT(e.Mrpos, MrStrengthenedMax);
    EXPECT_NEAR(e.Mrneg, -MrUnstrengthened, 0.01);

    // Column 1 of the bending check, divided by γRd = 1.2: 144.937/1.2 = 120.781 kNm.
    const SLUF& V = P.VerSLU();
    EXPECT_NEAR(V.Mrd(1), 120.781, 0.01);
    EXPECT_NEAR(V.MrdN(1), -120.781, 0.01);
    EXPECT_NEAR(V.Mrd(2), e.Mrpos / 1.2, 0.01);
    for (int c = 1; c <= 2; ++c)
        for (bool positivo : {true, false}) EXPECT_TRUE(e.rigaFlessione(c, positivo));

    // Service stresses of the four states and both interface rows.
    const SLE& s = P.VerSLE();
    EXPECT_TRUE(s.OkcalcoloI && s.OkcalcoloF && s.OkcalcoloFre && s.OkcalcoloRa);
    EXPECT_GT(s.sigsupRa, s.sigsupFre);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(e.tau[k].ok()) << k;
        EXPECT_TRUE(P.OkTau(k)) << k;
    }
    EXPECT_EQ(s.TaubFre, e.tau[0].tau);
    EXPECT_EQ(s.TaubRa, e.tau[1].tau);
    EXPECT_GT(s.TaubRa, 0);
    EXPECT_NE(P.VerTaglio().Vrd, 0);
}

struct CasoMomento {
    const char* nome;
    double Mi, Mqp, Mfre, Mra;
    MomentoFuori fuori;
    const char* riga;  // middle line; %P stands for the strengthened positive limit
    std::array<bool, 4> flags;
};

TEST_F(CalcoloTest, FirstServiceMomentOutsideItsLimitsStopsTheBendingPart) {
    // Mi is tested against the unstrengthened limits ±144.937 (see the fixture), the three
    // combinations against the strengthened positive limit and the unstrengthened negative
    // one. A combination that fails leaves the later ones untested and their flags true.
    const CasoMomento casi[] = {
        {"Mi positivo", 150, 40, 50, 60, MomentoFuori::Mi,
         "(Mi= 150.00 Mrpos= 144.94 Mrneg=-144.94)", {false, true, true, true}},
        {"Mi negativo", -150, 40, 50, 60, MomentoFuori::Mi,
         "(Mi=-150.00 Mrpos= 144.94 Mrneg=-144.94)", {false, true, true, true}},
        {"Mqp sotto il limite negativo", 20, -150, 300, 300, MomentoFuori::Mqp,
         "(Mqp=-150.00 Mrpos=%P Mrneg=-144.94)", {true, false, true, true}},
        {"Mfre oltre il limite positivo", 20, 40, 300, 60, MomentoFuori::Mfre,
         "(Mfre= 300.00 Mrpos=%P Mrneg=-144.94)", {true, true, false, true}},
        {"Mra oltre il limite positivo", 0, 0, 50, 300, MomentoFuori::Mra,
         "(Mra= 300.00 Mrpos=%P Mrneg=-144.94)", {true, true, true, false}},
    };
    const char* frasi[] = {
        "",
        "Il momento iniziale supera il momento resistente della sezione non rinforzata",
        "Il momento della combinazione quasi permanente supera il momento resistente",
        "Il momento della combinazione frequente supera il momento resistente",
        "Il momento della combinazione rara supera il momento resistente",
    };
    for (const CasoMomento& c : casi) {
        SCOPED_TRACE(c.nome);
        P.AzzeraCalcolo();
        sink.messaggi.clear();
        P.Mi = c.Mi;
        P.Mqp = c.Mqp;
        P.Mfre = c.Mfre;
        P.Mra = c.Mra;
        const EsitoCalcolo e = Calcolo(P);
        EXPECT_EQ(e.fuori, c.fuori);
        if (c.fuori != MomentoFuori::Mi) {
            EXPECT_GT(e.Mrpos, MrUnstrengthened + 1);
            EXPECT_LT(e.Mrpos, MrStrengthenedMax);
        }
        std::string riga = c.riga;
        if (const auto p = riga.find("%P"); p != std::string::npos)
            riga.replace(p, 2, Formatta("3.2", e.Mrpos, P.Separatore));
        ASSERT_EQ(sink.messaggi.size(), 1u);
        const Messaggio& m = sink.messaggi.front();
        EXPECT_EQ(m.titolo, "Attenzione!");
        EXPECT_EQ(m.icona, MsgIcon::NoIcon);
        EXPECT_EQ(m.testo, std::string(frasi[static_cast<int>(c.fuori)]) + "\r" + riga +
                               "\rRivedere i dati!");
        EXPECT_EQ(flags(), c.flags);

        // Nothing of the bending and stress part is shown or reported.
        EXPECT_FALSE(e.verifiche);
        EXPECT_FALSE(e.tensioni);
        EXPECT_FALSE(e.rigaFlessione(1, true));
        EXPECT_EQ(P.VerSLU().Mrd(1), 0);
        EXPECT_EQ(capitoli(), (std::array<bool, 3>{false, true, false}));
        EXPECT_FALSE(P.OkTau(0));
        EXPECT_FALSE(P.OkTau(1));
        EXPECT_EQ(P.VerSLE().TaubFre, 0);
        EXPECT_TRUE(e.taglio);
    }
}

TEST_F(CalcoloTest, AMomentWhoseResistingMomentWasNotFoundIsNamedWithTheReason) {
    // Every bar level moved to one edge leaves the other edge with nothing in tension: the
    // unstrengthened search of that sign finds no equilibrium, and its limit is no 0.00 to
    // test against. A moment of that sign stops the run with the limit it lacks and why; a
    // moment of the other sign beyond its own limit prints the missing one as "non calcolato".
    // The test beam's strip is at the bottom only: no strengthened negative search replaces
    // the negative limit.
    struct Caso {
        const char* nome;
        double quota;  // height of every bar level, m
        double Mi, Mqp;
        MomentoFuori fuori;
        const char* testo;
    } casi[] = {
        {"barre al lembo superiore, Mi positivo", 0.50, 20, 40, MomentoFuori::Mi,
         "Impossibile verificare il momento iniziale: il momento resistente positivo della sezione non "
         "rinforzata non \u00E8 stato calcolato (lembo teso senza armature n\u00E9 rinforzi)\r(Mi=  20.00)\r"
         "Rivedere i dati!"},
        {"barre al lembo inferiore, Mqp negativo", 0.0, 0, -40, MomentoFuori::Mqp,
         "Impossibile verificare il momento della combinazione quasi permanente: il momento resistente "
         "negativo della sezione non rinforzata non \u00E8 stato calcolato (lembo teso senza armature n\u00E9 "
         "rinforzi)\r(Mqp= -40.00)\rRivedere i dati!"},
        {"barre al lembo inferiore, Mqp oltre il limite positivo", 0.0, 0, 5000, MomentoFuori::Mqp,
         "Il momento della combinazione quasi permanente supera il momento resistente\r(Mqp=5000.00 Mrpos=%P "
         "Mrneg= non calcolato)\rRivedere i dati!"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::progettoDiProva(P);
        sink.messaggi.clear();
        for (int i = 1; i <= P.Sezione().Nl; ++i) P.Sezione().setAf(i, 4, c.quota);
        CalcolaProprieta(P);
        P.Mi = c.Mi;
        P.Mqp = c.Mqp;
        const EsitoCalcolo e = Calcolo(P);
        EXPECT_EQ(e.fuori, c.fuori);
        EXPECT_EQ(c.quota > 0 ? e.esitoMrpos : e.esitoMrneg, EsitoRicerca::TesoSenzaArmatura);
        std::string testo = c.testo;
        if (const auto p = testo.find("%P"); p != std::string::npos)
            testo.replace(p, 2, Formatta("3.2", e.Mrpos, P.Separatore));
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi[0].titolo, "Attenzione!");
        EXPECT_EQ(sink.messaggi[0].testo, testo);
        EXPECT_FALSE(e.verifiche);
    }
}

// The run writes the numbers of its messages with the project's separator: Mi = 150
// against the unstrengthened limits ±144.937 (see the fixture).
TEST_F(CalcoloTest, MessagesWriteNumbersWithTheProjectsSeparator) {
    P.Separatore = ',';
    P.Mi = 150;
    Calcolo(P);
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_NE(sink.messaggi[0].testo.find("\r(Mi= 150,00 Mrpos= 144,94 Mrneg=-144,94)\r"), std::string::npos)
        << sink.messaggi[0].testo;
}

TEST_F(CalcoloTest, InitialMomentAtItsLimitFailsWithinTheTolerance) {
    // First learn the unstrengthened positive limit from a failing run, then move Mi to it.
    P.Mi = 1000;
    const double Mrpos = Calcolo(P).Mrpos;
    ASSERT_NEAR(Mrpos, MrUnstrengthened, 0.01);
    struct Caso {
        double Mi;
        bool passa;
    } casi[] = {{Mrpos, false}, {Mrpos - 0.5e-7, false}, {Mrpos - 1e-3, true}, {0, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Mi);
        P.AzzeraCalcolo();
        P.Mi = c.Mi;
        EXPECT_EQ(Calcolo(P).fuori == MomentoFuori::Mi, !c.passa);
    }
}

TEST_F(CalcoloTest, BendingPartSkippedSilentlyWithoutFibreOrBars) {
    struct Caso {
        const char* nome;
        void (*togli)(SezCAP&);
    } casi[] = {
        {"senza fibra", [](SezCAP& S) { S.setArinf(0, 0); }},
        {"senza armature", [](SezCAP& S) { S.Nl = 0; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        P.AzzeraCalcolo();
        sink.messaggi.clear();
        c.togli(P.Sezione());
        const EsitoCalcolo e = Calcolo(P);
        EXPECT_FALSE(e.flessione);
        EXPECT_TRUE(sink.messaggi.empty());
        EXPECT_EQ(flags(), (std::array<bool, 4>{false, false, false, false}));
        EXPECT_EQ(capitoli(), (std::array<bool, 3>{false, true, false}));
        EXPECT_FALSE(P.OkTau(0));
        EXPECT_FALSE(P.OkTau(1));
        EXPECT_TRUE(e.taglio);
    }
}

TEST_F(CalcoloTest, ShearRunsOnlyWithCotThetaFromOneToTwoAndAHalfAndSaysWhyOtherwise) {
    // 45° with the program's π gives cot θ = 0.9999999999999, inside by the tolerance;
    // cot 21.81° = 2.4989 and cot 21.80° = 2.5002; cot 17° = 3.27; cot 90° ≈ −1e-13; tan 0 = 0.
    struct Caso {
        double gradi;
        bool calcola;
        const char* angolo;  // as the message and the chapter give it
    } casi[] = {{45, true, ""},         {21.81, true, ""},    {21.80, false, "21.8"},
                {17, false, "17"},      {90, false, "90"},    {0, false, "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.gradi);
        sink.messaggi.clear();
        P.setCalcEseguito(3, false);
        TAGLIO& T = P.VerTaglio();
        T.teta = c.gradi * Grado;
        T.Vrd = -1;  // untouched unless the shear check runs
        const EsitoCalcolo e = Calcolo(P);
        EXPECT_EQ(e.taglio, c.calcola);
        EXPECT_EQ(T.Vrd != -1, c.calcola);
        // The shear chapter after every run; without the check it says so and prints no
        // resistance ("Vrd = 0.00 kN" of a check that never ran).
        EXPECT_TRUE(P.CalcEseguito(3));
        // So does the results window's "Calcola" alone, after a new angle took the chapter away.
        P.setCalcEseguito(3, false);
        EXPECT_EQ(CalcolaTaglio(P), c.calcola);
        EXPECT_TRUE(P.CalcEseguito(3));
        const std::string capitolo = Relazione(T, P, "titolo", "", "");
        const std::string motivo = std::string("teta = ") + c.angolo + "\u00B0 fuori dai limiti 1 <= cot(teta) <= 2.5";
        if (c.calcola) {
            EXPECT_TRUE(sink.messaggi.empty());
            EXPECT_NE(capitolo.find("Vrd ="), std::string::npos);
            EXPECT_EQ(capitolo.find(TestoTaglioNonEseguito), std::string::npos);
            continue;
        }
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi[0],
                  (Messaggio{"Attenzione!", std::string(TestoTaglioNonEseguito) + "\r" + motivo, MsgIcon::Warning}));
        EXPECT_EQ(capitolo.find("Vrd ="), std::string::npos);
        EXPECT_NE(capitolo.find(Spazi(9) + TestoTaglioNonEseguito + "\r\n" + Spazi(9) + motivo + "\r\n"),
                  std::string::npos)
            << capitolo;
    }
}

// Without the adhesive thickness the strip in tension has no interface check: the run
// says so once for both combinations, the grid rows stay empty and the service-stress
// chapter says the check was not made and why.
TEST_F(CalcoloTest, InterfaceCheckWithoutAdhesiveSaysWhyInTheRunAndTheReport) {
    P.Sezione().ta = 0;
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.tensioni);
    EXPECT_EQ(e.tau[0].esito, EsitoTau::SenzaSpessore);
    EXPECT_EQ(e.tau[1].esito, EsitoTau::SenzaSpessore);
    EXPECT_FALSE(P.OkTau(0));
    EXPECT_FALSE(P.OkTau(1));
    const Messaggio atteso{"Attenzione!", std::string(TestoTauNonEseguita) + "\rspessore dell'adesivo ta nullo",
                           MsgIcon::Warning};
    EXPECT_EQ(sink.messaggi, std::vector<Messaggio>{atteso});
    const std::string capitolo = Relazione(P.VerSLE(), P, "titolo", "", "");
    EXPECT_NE(capitolo.find(Spazi(9) + TestoTauNonEseguita + "\r\n" + Spazi(9) + "spessore dell'adesivo ta nullo\r\n"),
              std::string::npos)
        << capitolo;
    EXPECT_EQ(capitolo.find("tensione tangenziale equivalente"), std::string::npos);

    // With the thickness back, the check is made and the chapter has its rows.
    P.Sezione().ta = 0.002;
    sink.messaggi.clear();
    Calcolo(P);
    EXPECT_TRUE(P.OkTau(0));
    EXPECT_TRUE(sink.messaggi.empty());
    const std::string calcolato = Relazione(P.VerSLE(), P, "titolo", "", "");
    EXPECT_EQ(calcolato.find(TestoTauNonEseguita), std::string::npos);
    EXPECT_NE(calcolato.find("tensione tangenziale equivalente"), std::string::npos);
}

TEST_F(CalcoloTest, SearchWithoutEquilibriumShowsAnEmptyRowAndAMessage) {
    // An end section without its anchorage data has no debonding strain limit: the bottom
    // strip may not stretch, and with Mi = 20 kNm locked in no strengthened positive
    // failure balances. The message says why.
    P.SezInterm = false;
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.verifiche);
    ASSERT_EQ(e.colonna[1].positivo, EsitoRicerca::AncoraggioNullo);
    EXPECT_FALSE(e.rigaFlessione(2, true));
    EXPECT_TRUE(e.rigaFlessione(1, true));
    EXPECT_TRUE(e.rigaFlessione(1, false));
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi.front().titolo, "Attenzione!");
    EXPECT_EQ(sink.messaggi.front().testo,
              "Momento resistente non calcolato: sezione di estremit\u00E0 senza lunghezza di "
              "ancoraggio del rinforzo teso\r- momento positivo, sezione rinforzata");
}

TEST_F(CalcoloTest, UnstrengthenedColumnReadsNothingAnEarlierRunLeft) {
    // Bars on the bottom edge only, strips on both faces: under a negative moment the
    // unstrengthened section has nothing to take tension. Each run leaves debonding limits
    // in the materials and phase 1 in the service object before the next one's
    // unstrengthened searches: they read neither, and every run says the same.
    // Positive moment, bars yielding at d = 0.50 (fixture's constants): 2752.381·x = 352.174
    // → x = 0.127952 m, M = 352.174·(0.50 − 0.415966·0.127952) = 157.343 kNm, /γRd 1.2.
    SezCAP& S = P.Sezione();
    S.Nl = 1;
    S.setAf(1, 4, 0);
    prova::strisciaProdotto(S, 1);
    S.Cageo(15, 15, 0, 18);
    const std::string motivo = "Momento resistente non calcolato: lembo teso senza armature n\u00E9 "
                               "rinforzi\r- momento negativo, sezione non rinforzata";
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        sink.messaggi.clear();
        const EsitoCalcolo e = Calcolo(P);
        ASSERT_TRUE(e.verifiche);
        EXPECT_EQ(e.colonna[0].negativo, EsitoRicerca::TesoSenzaArmatura);
        EXPECT_FALSE(e.rigaFlessione(1, false));
        EXPECT_NEAR(P.VerSLU().Mrd(1), 157.343 / 1.2, 0.01);
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi.front().testo, motivo);
    }
}

// The fixture with 40 cm² of bars at the bottom: near its resisting moment the concrete
// governs, and the service laws, which take α once more in the concrete's secant modulus,
// strain it beyond εcu = 0.0035 before the bending check does: under 400 kNm the service
// top strain is about 0.0048, while the strengthened resisting moment is about 419 kNm.
class CalcoloArmaturaPesante : public CalcoloTest {
protected:
    void SetUp() override {
        CalcoloTest::SetUp();
        SezCAP& S = P.Sezione();
        S.setAf(1, 3, 0.004);
        S.setAf(1, 5, 0.004);
        S.Cageo(15, 15, 0, 18);
        P.Mi = 0;
    }
};

TEST_F(CalcoloArmaturaPesante, ServiceStateBeyondALawsRangeIsEmptyAndToldOnce) {
    P.Mra = 400;
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_EQ(e.fuori, MomentoFuori::Nessuno);
    ASSERT_GT(e.Mrpos, P.Mra);
    EXPECT_TRUE(e.tensioni);

    // The rare state is failed, the others stand; no stress of 0 is given as a value.
    EXPECT_EQ(flags(), (std::array<bool, 4>{true, true, true, false}));
    const SLE& s = P.VerSLE();
    EXPECT_FALSE(s.OkcalcoloRa);
    EXPECT_EQ(s.sigsupRa, 0);
    EXPECT_EQ(s.esupRa, 0);
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0],
              (Messaggio{"Impossibile eseguire il calcolo!",
                         "Sotto il momento della combinazione rara le deformazioni nel cls superano "
                         "quelle di rottura",
                         MsgIcon::Critical}));
    // No interface row from a failed state.
    EXPECT_TRUE(P.OkTau(0));
    EXPECT_FALSE(P.OkTau(1));
    EXPECT_EQ(s.TaubRa, 0);

    // The report's rare row ends after its moment: label padded to 16, " ", " 400.00".
    const std::string capitolo = Relazione(s, P, "Titolo", "", "");
    const std::string rara = "\r\n         rara" + std::string(12, ' ') + "  400.00\r\n";
    EXPECT_NE(capitolo.find(rara), std::string::npos) << capitolo;
}

// A phase 1 that cannot be solved is met by every solution of the run (the initial
// moment's own, the two bending columns, the service part): one run tells it once.
TEST_F(CalcoloArmaturaPesante, PhaseOneFailureIsToldOncePerRun) {
    P.Mi = 400;
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_EQ(e.fuori, MomentoFuori::Nessuno);
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].testo,
              "Sotto i momenti di prima fase le deformazioni nel cls superano quelle  di rottura");
    EXPECT_FALSE(e.verifiche);
    EXPECT_FALSE(e.tensioni);
    EXPECT_EQ(flags(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(capitoli(), (std::array<bool, 3>{false, true, false}));

    // The next run is another operation: it tells it again.
    Calcolo(P);
    EXPECT_EQ(sink.messaggi.size(), 2u);
}

// A strand stress at or beyond fp1d = 1670000/1.15 = 1452173.9 kN/m²: 1460 N/mm² on one
// strand level of 0.0006 m² is Pfin = 876 kN. The service part is refused with one message,
// under Mi = 0 as under Mi = 20 kNm: no phase 2 stands on an unsolved phase 1.
TEST_F(CalcoloTest, PrestressTheStrandsCannotTakeStopsTheServicePart) {
    for (double Mi : {0.0, 20.0}) {
        SCOPED_TRACE(Mi);
        SetUp();
        SezCAP& S = P.Sezione();
        S.Np = 1;
        S.setAp(1, 1, 4);
        S.setAp(1, 2, 0.10);
        S.setAp(1, 5, 0.0006);
        S.Cageo(15, 15, 0, 18);
        MATERIALI& M = P.Materiali();
        M.fpk = 1860000;
        M.fp1k = 1670000;
        M.GamP = 1.15;
        P.AzzeraCalcolo();
        sink.messaggi.clear();
        P.Pfin = 876;
        P.Mi = Mi;
        const EsitoCalcolo e = Calcolo(P);
        ASSERT_EQ(e.fuori, MomentoFuori::Nessuno);
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi[0].titolo, "Impossibile eseguire il calcolo!");
        EXPECT_EQ(sink.messaggi[0].testo,
                  "Tensione di precompressione dei trefoli = 1460.00 N/mm\u00B2, non inferiore a fp1d = "
                  "1452.17 N/mm\u00B2\rRivedere i dati!");
        EXPECT_FALSE(e.tensioni);
        EXPECT_FALSE(e.verifiche);
        EXPECT_EQ(flags(), (std::array<bool, 4>{false, false, false, false}));
        const SLE& s = P.VerSLE();
        EXPECT_FALSE(s.OkcalcoloI || s.OkcalcoloF || s.OkcalcoloFre || s.OkcalcoloRa);
        EXPECT_EQ(capitoli(), (std::array<bool, 3>{false, true, false}));
        EXPECT_FALSE(P.OkTau(0) || P.OkTau(1));
        EXPECT_TRUE(e.taglio);
    }
}

// Two strips of 250 mm on a face 200 mm wide, as a narrowed outline leaves them: the width
// factor takes them as wide as the face and the strengthened moment is found; but the
// project file refuses such strips, so the save names them and writes nothing.
// Strips of a product wider than their face (an outline narrowed after they were chosen):
// "Calcolo" refuses to run, naming the face. (The project saves and opens as it is: the
// project-file tests.)
TEST_F(CalcoloTest, StripsWiderThanTheirFaceAreNotComputed) {
    SezCAP& S = P.Sezione();
    S.setTr(1, 1, 0.20);
    S.setTr(1, 2, 0.20);
    S.setArinf(0, 2 * 0.25 * 0.00045);
    S.setBfRinf(0, 0.25);
    S.setNstrisce(0, 2);
    S.setKRinf(0, 4);
    S.Cageo(15, 15, 0, 18);
    const Messaggio rifiuto{"Impossibile eseguire il calcolo!",
                            "Il rinforzo inferiore (2 nastri da 25 cm) non entra nella faccia inferiore della "
                            "sezione, larga 20 cm" + std::string(TestoRivedereRinforzo),
                            MsgIcon::Critical};
    EsitoCalcolo e = Calcolo(P);
    EXPECT_TRUE(e.rifiutato);
    EXPECT_FALSE(e.flessione || e.taglio || e.rigaFlessione(2, true));
    EXPECT_EQ(capitoli(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(sink.messaggi, std::vector<Messaggio>{rifiuto});

    // Strips that fit again are computed.
    S.setNstrisce(0, 0);
    sink.messaggi.clear();
    e = Calcolo(P);
    EXPECT_FALSE(e.rifiutato);
    EXPECT_TRUE(e.taglio);
}

TEST(EsitoCalcoloRighe, OnlyASearchThatFoundItsEquilibriumHasARow) {
    struct Caso { bool eseguita; EsitoRicerca ricerca; bool riga; };
    const Caso casi[] = {
        {true, EsitoRicerca::Convergente, true},
        {true, EsitoRicerca::RotturaFibra, false},    // the fibre law has given its message
        {true, EsitoRicerca::NonConvergente, false},  // the run gives its message
        {true, EsitoRicerca::AncoraggioNullo, false},
        {false, EsitoRicerca::Convergente, false},    // phase 1 not solved: nothing computed
    };
    for (const Caso& c : casi) {
        EsitoCalcolo e;
        e.verifiche = true;
        e.colonna[1] = EsitoVerifiche{c.eseguita, c.ricerca, EsitoRicerca::Convergente};
        EXPECT_EQ(e.rigaFlessione(2, true), c.riga) << static_cast<int>(c.ricerca);
        EXPECT_EQ(e.rigaFlessione(2, false), c.eseguita);
    }
    EsitoCalcolo senza;  // the bending part did not run
    EXPECT_FALSE(senza.rigaFlessione(1, true));
}

}  // namespace

namespace {

// A sample project as "Apri" leaves it.
void Carica(Progetto& P, RecordingSink& sink, const char* nome) {
    P.Separatore = '.';
    P.Messaggi = &sink;
    InizArchivio(P.Archivio);
    ASSERT_TRUE(CaricaFile(P, std::filesystem::path(MIRADUX_FIXTURES) / nome).ok) << nome;
}

// The values of one column of the bending check.
std::vector<double> Colonna(const SLUF& V, int k) {
    std::vector<double> v = {V.Mrd(k), V.MrdN(k), V.Xs(k), V.XsN(k)};
    for (int R = 1; R <= 10; ++R) {
        v.push_back(V.Def(R, k));
        v.push_back(V.Defn(R, k));
    }
    return v;
}

std::vector<double> Stati(const SLE& sle) {
    std::vector<double> v;
    for (int c = 1; c <= 4; ++c) {
        const StatoSLE s = sle.Stato(c);
        for (double x : {s.esup, s.einf, s.efS, s.efI, s.ePfS, s.ePfI, s.sigsup, s.siginf, s.Xn,
                         s.epRinf, s.epRsup, s.sigRinf, s.sigRsup})
            v.push_back(x);
    }
    return v;
}

}  // namespace

// The run solves phase 1 once and each search once, and hands their results on: every
// value of the bending check and of the service states is, to the last bit, what each
// column computed on its own from the same project gives.
TEST(CalcoloUnaVolta, EachColumnIsWhatItsOwnComputationGives) {
    for (const char* nome : {"precompressa.tra", "sezione_T_laterale.tra", "armata_superiore.tra",
                             "sezione_T_estremita.tra", "trefoli_incrudenti.tra"}) {
        Progetto P, Q;
        RecordingSink sinkP, sinkQ;
        Carica(P, sinkP, nome);
        Carica(Q, sinkQ, nome);
        const EsitoCalcolo e = Calcolo(P);
        ASSERT_TRUE(e.verifiche && e.tensioni) << nome;

        SLUF& V = Q.VerSLU();
        SLE& sle = Q.VerSLE();
        for (int c = 1; c <= 2; ++c) {
            V.okRinforzo = c == 2;
            const EsitoVerifiche esito = V.EseguiVerifiche(Q.Materiali(), Q.Sezione(), sle,
                                                           Q.Delam, Q.Mi, Q.Pfin, Q.Avvisi());
            EXPECT_EQ(esito.positivo, e.colonna[c - 1].positivo) << nome << " " << c;
            EXPECT_EQ(esito.negativo, e.colonna[c - 1].negativo) << nome << " " << c;
            EXPECT_EQ(Colonna(V, c), Colonna(P.VerSLU(), c)) << nome << " " << c;
        }
        EXPECT_EQ(V.esup1(), P.VerSLU().esup1()) << nome;
        EXPECT_EQ(V.einf1(), P.VerSLU().einf1()) << nome;
        sle.CalcoloNLfin(Q.Sezione(), Q.Materiali(), Q.Mqp, Q.Pfin, Q.Avvisi());
        sle.CalcoloNLFre(Q.Sezione(), Q.Materiali(), Q.Mfre, Q.Pfin, Q.Avvisi());
        sle.CalcoloNLRa(Q.Sezione(), Q.Materiali(), Q.Mra, Q.Pfin, Q.Avvisi());
        EXPECT_EQ(Stati(sle), Stati(P.VerSLE())) << nome;
    }
}

// The same beam as one layer 0.50 m high and as 50 layers of 0.01 m: the outline is the
// same, so are the moments, depths, strains and stresses (to the round-off of adding the
// layer heights).
TEST(CalcoloUnaVolta, FiftyLayersGiveWhatOneLayerGives) {
    Progetto P, Q;
    RecordingSink sinkP, sinkQ;
    Carica(P, sinkP, "precompressa.tra");
    Carica(Q, sinkQ, "precompressa_50_strati.tra");
    ASSERT_EQ(Q.Sezione().Nt, 50);
    ASSERT_TRUE(Calcolo(P).verifiche);
    ASSERT_TRUE(Calcolo(Q).verifiche);
    auto confronta = [](const std::vector<double>& a, const std::vector<double>& b,
                        const char* cosa) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], 1e-9 * std::fmax(1, std::fabs(a[i]))) << cosa << " " << i;
    };
    for (int c = 1; c <= 2; ++c)
        confronta(Colonna(P.VerSLU(), c), Colonna(Q.VerSLU(), c), "colonna");
    confronta(Stati(P.VerSLE()), Stati(Q.VerSLE()), "stati");
}

TEST(CalcoloFase1, TheRunsStrengthenedLimitIsTheBendingChecksMoment) {
    // A T section whose phase 1 (Mi = -1.8 kNm) compresses only 3.9 cm at the bottom: the
    // strengthened limit that the run compares the service moments with stands on the same
    // locked-in diagram as the bending check, so it is the grid's moment times γRd.
    Progetto P;
    RecordingSink sink;
    P.Separatore = '.';
    P.Messaggi = &sink;
    InizArchivio(P.Archivio);
    ASSERT_TRUE(CaricaFile(P, std::filesystem::path(MIRADUX_FIXTURES) / "sezione_T_estremita.tra").ok);
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.verifiche);
    ASSERT_TRUE(e.rigaFlessione(2, true));
    const double atteso = P.VerSLU().Mrd(2) * P.Materiali().YrdF;
    EXPECT_NEAR(e.Mrpos, atteso, 1e-9 * std::fabs(atteso));
}


// ---------------------------------------------------------------- against the curvature

namespace {

// A sample project, loaded as "Apri" loads it.
void Carica(Progetto& P, const char* nome) {
    P.Separatore = '.';
    InizArchivio(P.Archivio);
    ASSERT_TRUE(CaricaFile(P, (std::filesystem::path(MIRADUX_FIXTURES) / nome).string()).ok) << nome;
}

// [column 1, 2][positive, negative], kNm.
using Momenti = std::array<std::array<double, 2>, 2>;

// The four resisting moments of the loaded section under the initial moment Mi, by the
// calculation that raises the curvature: its own laws and integration, on the section as
// loaded and the design values of its materials (fcd, fyd, fp1d, fpd, moduli, limits,
// fibre limits of the debonding check already run), each divided by γRd as the check
// divides its own. The side strips are pairs of points at mid-height with their limit.
// Only column k and the sign asked for when `solo` is given: [k − 1][0 positive, 1 negative].
Momenti Curvatura(const SezCAP& S, const MATERIALI& Mat, const ValoriDelaminazione& D, double Pfin, double Mi,
                  std::optional<std::pair<int, bool>> solo = {}) {
    prova::SezioneCurvatura sc;
    for (int i = 1; i <= S.Nt; ++i) sc.strati.push_back({S.Tr(i, 1), S.Tr(i, 2), S.Tr(i, 3)});
    const double H = sc.H();
    for (int j = 1; j <= S.Nl; ++j) sc.barre.push_back({H - S.Af(j, 4), S.Af(j, 5)});
    for (int p = 1; p <= S.Np; ++p) sc.trefoli.push_back({H - S.Ap(p, 2), S.Ap(p, 5)});
    prova::MaterialiCurvatura m;
    m.fcd = Mat.fcd();
    m.alfa = Mat.alfa;
    m.ec2 = Mat.epcy;
    m.ecu = Mat.epcu;
    m.fyd = Mat.fyd();
    m.acciaio = {Mat.Es, Mat.fyd(), Mat.k * Mat.fyd(), Mat.epsu, Mat.TipoLegAcciaio == 1};
    m.trefolo = {Mat.Ep, Mat.fp1d(), Mat.fpd(), Mat.epsuP, Mat.TipoLegAcciaioP == 1};
    m.pre = S.ApTot() > 0 ? Pfin / (S.ApTot() * Mat.Ep) : 0;  // below fp1d: elastic
    m.Er = Mat.Er;
    m.limP = Mat.epsuP;
    Momenti r{};
    for (int k = 1; k <= 2; ++k) {
        if (solo && solo->first != k) continue;
        m.limS = k == 1 ? Mat.epsu : Mat.epsuR;
        const prova::Diagramma fase1 = k == 1 ? prova::Diagramma{} : prova::FasePrima(sc, m, Mi);
        for (bool positivo : {true, false}) {
            if (solo && solo->second != positivo) continue;
            std::vector<prova::Nastro> fibre;
            if (k == 2) {
                if (positivo && S.Arinf(0) > 0) fibre.push_back({H, S.Arinf(0), D.inf.eru});
                if (!positivo && S.Arinf(1) > 0) fibre.push_back({0, S.Arinf(1), D.sup.eru});
                for (int i = 1; i <= S.Nstrisce(2); ++i)
                    fibre.push_back({H - S.PosStrati(i) - S.BfRinf(2) / 2,
                                     2 * S.BfRinf(2) * S.spRinf(2), Mat.eruFl});
            }
            r[k - 1][positivo ? 0 : 1] =
                prova::MomentoResistente(sc, m, fibre, fase1, positivo) / Mat.YrdF;
        }
    }
    return r;
}

// The four moments of a run against the curvature (within 1e-3) and, where given (not
// nan), against the values expected [column 1, 2][positive, negative] within tolAtteso of them.
void ConfrontaMomenti(const SLUF& V, const EsitoCalcolo& e, const Momenti& curva, const double atteso[2][2],
                      double tolAtteso) {
    for (int k = 1; k <= 2; ++k)
        for (bool positivo : {true, false}) {
            SCOPED_TRACE(std::string(k == 1 ? "non rinforzata" : "rinforzata") +
                         (positivo ? ", positivo" : ", negativo"));
            ASSERT_TRUE(e.rigaFlessione(k, positivo));
            const double mr = positivo ? V.Mrd(k) : V.MrdN(k);
            const double cv = curva[k - 1][positivo ? 0 : 1];
            EXPECT_NEAR(mr, cv, 1e-3 * std::fabs(cv));
            const double a = atteso[k - 1][positivo ? 0 : 1];
            if (!std::isnan(a)) {
                EXPECT_NEAR(mr, a, tolAtteso * std::fabs(a));
            }
        }
}

}  // namespace

TEST(CalcoloCurvatura, SideStripsNoLongerLoseTheStrengthenedMoment) {
    // Side strips entered in any order, with strands, bottom or top strips, both signs of
    // Mi, a rectangle and a T: the run used to stop on a side strip beyond its limit. Every
    // moment agrees with the curvature; the strengthened ones that were lost also with the
    // values that calculation gave when they were found lost (0.2 %), and the positive one of
    // the side pairs clear of each other at 5 and 15 cm with an independent calculation's.
    const double nan = std::nan("");
    struct Caso {
        const char* file;
        double atteso[2][2];  // [column 1, 2][positive, negative], kNm; nan: not given
    } casi[] = {
        {"laterali_trefoli_1.tra", {{nan, nan}, {nan, -130.19}}},
        {"laterali_trefoli_2.tra", {{nan, nan}, {nan, -321.52}}},
        {"nastri_laterali_1.tra", {{132.03, -195.60}, {151.92, nan}}},
        {"nastri_laterali_T.tra", {{nan, nan}, {nan, nan}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        Progetto P;
        RecordingSink sink;
        P.Messaggi = &sink;
        Carica(P, c.file);
        const EsitoCalcolo e = Calcolo(P);
        ASSERT_TRUE(e.verifiche);
        EXPECT_TRUE(sink.messaggi.empty()) << sink.messaggi.front().testo;
        const Momenti curva = Curvatura(P.Sezione(), P.Materiali(), P.Delam, P.Pfin, P.Mi);
        ConfrontaMomenti(P.VerSLU(), e, curva, c.atteso, 2e-3);
    }
}

TEST(CalcoloCurvatura, StripThatDebondsBeforeTheMomentTurnsGivesNoResistance) {
    // Strips on both faces, the bottom bars yielding under Mi: the locked-in curvature
    // grows fast as Mi nears the unstrengthened limit (38.88 kNm), and the top strip, which
    // takes the increment alone, reaches its debonding strain ever sooner under a negative
    // moment. The curvature gives the same negative moment as the search over the sweep
    // (−5.04 kNm at Mi = 33); by Mi = 33.28 the failure comes before the moment turns
    // negative, and that is no negative resistance: nothing written, and the reason said.
    Progetto P;
    Carica(P, "nastri_due_facce_Mi.tra");
    ASSERT_NEAR(P.Mi, 33.28, 1e-9);
    struct Punto {
        double Mi, MrdN;  // kNm; MrdN as the calculation by the curvature gave it, nan: none
    } punti[] = {{26, -430.51}, {30, -266.80}, {32, -147.36}, {33, std::nan("")},
                 {33.28, std::nan("")}};
    for (const Punto& p : punti) {
        SCOPED_TRACE(p.Mi);
        SLE Sl;
        SLUF V;
        V.okRinforzo = true;
        const EsitoVerifiche e =
            V.EseguiVerifiche(P.Materiali(), P.Sezione(), Sl, P.Delam, p.Mi, P.Pfin, Avvisi{});
        ASSERT_TRUE(e.eseguita);
        const double cv =
            Curvatura(P.Sezione(), P.Materiali(), P.Delam, P.Pfin, p.Mi, std::pair{2, false})[1][1];
        if (cv < 0) {
            ASSERT_EQ(e.negativo, EsitoRicerca::Convergente);
            EXPECT_NEAR(V.MrdN(2), cv, 1e-3 * std::fabs(cv));
            if (!std::isnan(p.MrdN)) {
                EXPECT_NEAR(V.MrdN(2), p.MrdN, 2e-3 * std::fabs(p.MrdN));
            }
        } else {
            // Mi = 33.28 kNm, the project's: +10.73 kNm by the curvature.
            EXPECT_NEAR(cv, 10.73, 0.01);
            EXPECT_EQ(e.negativo, EsitoRicerca::RinforzoPrimaDelSegno);
            EXPECT_EQ(V.MrdN(2), 0);
            EXPECT_EQ(V.Defn(1, 2), 0);
        }
        EXPECT_EQ(e.positivo, EsitoRicerca::Convergente);
    }

    RecordingSink sink;
    P.Messaggi = &sink;
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.verifiche);
    EXPECT_FALSE(e.rigaFlessione(2, false));
    EXPECT_TRUE(e.rigaFlessione(2, true));
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].testo,
              "Momento resistente non calcolato: il rinforzo teso raggiunge la deformazione ultima "
              "prima che il momento cambi segno\r- momento negativo, sezione rinforzata");
}

TEST(CalcoloCurvatura, StrandLevelsInAnyOrderGiveTheSameMoments) {
    // The strand levels as entered, in height order, reversed and turned round by one: the
    // four moments stay those of the curvature calculation, and no failure diagram that a
    // search tries strains a strand level beyond εsuP (each evaluation is watched).
    // trefoli_dall_alto.tra enters its two levels top first: the unstrengthened positive
    // moment, 179.16 kNm by the curvature, was not found. trefoli_tre_livelli.tra has three
    // hardening levels entered at 12, 4 and 20 cm on a 1.2 m wide beam: the deepest reaches
    // εsuP = 14 ‰ in the unstrengthened positive failure (378.45 kNm by the curvature, whose
    // strand law stops at fpd beyond εsuP as the program's does).
    const double nan = std::nan("");
    struct Caso {
        const char* file;
        double atteso[2][2];  // [column 1, 2][positive, negative], kNm; nan: not given
    } casi[] = {
        {"trefoli_dall_alto.tra", {{179.16, nan}, {nan, nan}}},
        {"trefoli_tre_livelli.tra", {{378.45, nan}, {nan, nan}}},
        {"precompressa.tra", {{nan, nan}, {nan, nan}}},
        {"trefoli_incrudenti.tra", {{nan, nan}, {nan, nan}}},
        {"laterali_trefoli_1.tra", {{nan, nan}, {nan, nan}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        Progetto P0;
        Carica(P0, c.file);
        const int n = P0.Sezione().Np;
        ASSERT_GT(n, 0);
        const Momenti curva = Curvatura(P0.Sezione(), P0.Materiali(), P0.Delam, P0.Pfin, P0.Mi);

        std::vector<int> comeInseriti(n), perQuota(n), rovesciati(n), girati(n);
        for (int i = 0; i < n; ++i) {
            comeInseriti[i] = i;
            rovesciati[i] = n - 1 - i;
            girati[i] = (i + 1) % n;
        }
        perQuota = comeInseriti;
        std::stable_sort(perQuota.begin(), perQuota.end(), [&](int a, int b) {
            return P0.Sezione().Ap(a + 1, 2) < P0.Sezione().Ap(b + 1, 2);
        });
        for (const auto& [nome, ordine] : {std::pair{"come inseriti", comeInseriti}, std::pair{"per quota", perQuota},
                                           std::pair{"rovesciati", rovesciati}, std::pair{"girati", girati}}) {
            SCOPED_TRACE(nome);
            Progetto P;
            RecordingSink sink;
            P.Messaggi = &sink;
            Carica(P, c.file);
            SezCAP& S = P.Sezione();
            for (int i = 0; i < n; ++i)
                for (int k = 1; k <= SezCAP::ColonneAp; ++k)
                    S.setAp(i + 1, k, P0.Sezione().Ap(ordine[i] + 1, k));
            const double limite = P.Materiali().epsuP;
            int valutazioni = 0, oltre = 0;
            P.VerSLU().Osserva = [&](const ValutazioneProfilo& v) {
                ++valutazioni;
                for (double e : v.eTrefoli)
                    if (std::fabs(e) > limite + 1e-7) ++oltre;
            };
            const EsitoCalcolo e = Calcolo(P);
            ASSERT_TRUE(e.verifiche);
            EXPECT_TRUE(sink.messaggi.empty()) << sink.messaggi.front().testo;
            EXPECT_GT(valutazioni, 0);
            EXPECT_EQ(oltre, 0);
            ConfrontaMomenti(P.VerSLU(), e, curva, c.atteso, 3e-5);
        }
    }
}

TEST(CalcoloFlessione, StrandRowsShowTheStrainAndStressOfTheEquilibrium) {
    // precompressa.tra, negative moment, unstrengthened: the bottom edge at εcu = 3.5 ‰,
    // u = 0.5 − X the compressed depth. Concrete 0.85 · 24900 / 1.5 = 14110 kN/m² over the
    // parabola-rectangle block, 17/21 · 14110 · 0.30 · u = 3426.7 · u kN; the 2ø12 at 4 cm from
    // the top yield, 2.26195e-4 · 315000/1.15 = 61.958 kN; the strands (4 · 9.3e-5 m², Ep 2e8,
    // prestrain 1000/200000 = 5 ‰) at 6 cm from the bottom take 3.5 ‰ · (u − 0.06)/u less the
    // prestrain, 74400 · (0.0035 − 0.00021/u − 0.005) = −111.6 − 15.624/u kN.
    // N = 0: 3426.7 u² − 173.558 u − 15.624 = 0, u = 0.097444 m; the strands'
    // 3.5 ‰ · (1 − 0.06/0.097444) = 1.3449 ‰ less 5 ‰: −3.655 ‰ and 2e5 · −0.003655 = −731.0
    // N/mm², on the elastic branch (below fp1d/Ep = 1452.17/200000 = 7.26 ‰), both rows.
    Progetto P;
    P.Messaggi = nullptr;
    Carica(P, "precompressa.tra");
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.rigaFlessione(1, false));
    const SLUF& V = P.VerSLU();
    EXPECT_NEAR(V.XsN(1), 0.5 - 0.097444, 1e-4);
    for (int R : {9, 10}) {
        EXPECT_NEAR(V.DefnAp(R, 1), -0.003655, 2e-6);
        EXPECT_NEAR(V.Defn(R, 1), 0.0013449, 2e-6);  // what the strand limit is judged on
    }
    const std::string capitolo = RelazioneN(V, P, "", "", "");
    for (const char* etichetta : {"Ap superiore    ", "Ap inferiore    "}) {
        SCOPED_TRACE(etichetta);
        // The unstrengthened block comes after the strengthened one.
        const auto blocco = capitolo.find("momenti negativi)- sezione non rinforzata");
        ASSERT_NE(blocco, std::string::npos);
        const auto p = capitolo.find(etichetta, blocco);
        ASSERT_NE(p, std::string::npos);
        const std::string riga = capitolo.substr(p, capitolo.find('\r', p) - p);
        EXPECT_NEAR(std::stod(riga.substr(16, 8)), -3.655, 0.006);
        EXPECT_NEAR(std::stod(riga.substr(31, 8)), -731.0, 0.2);
        EXPECT_EQ(riga.substr(40), std::string(etichetta[3] == 's' ? " trefoli" : " acciaio") + " in campo elastico");
    }
    // The failure diagram draws the same strain at the strands' height, 0.06 m.
    CanvasRecorder def(200, 200), tens(200, 200);
    DrawStrainN(V, def, tens, P.Sezione(), P.Materiali(), 1, 0, nullptr);
    const auto trefoli = def.lines(QBColor(5));
    ASSERT_EQ(trefoli.size(), 2u);
    for (const CanvasOp& l : trefoli) {
        EXPECT_NEAR(l.x1, 0, 1e-12);
        EXPECT_NEAR(l.x2, -0.003655, 2e-6);
        EXPECT_NEAR(l.y2, 0.06, 1e-12);
    }
}

TEST(CalcoloFlessione, StrandsAtTheirLimitCarryFpdAndNoMore) {
    // trefoli_tre_livelli.tra, unstrengthened positive failure. Three levels of 2 × 93 mm²
    // (1.86e-4 m²) at depths 0.30, 0.38, 0.46 m; prestrain 558 / (5.58e-4 · 2e8) = 5 ‰; the
    // search judges εsuP = 14 ‰ on the strain without it, so the deepest level fails at a
    // total of 19 ‰. The hardening line from fp1d = 1670000 / 1.15 = 1452173.9 at 7.26 ‰ to
    // fpd = 1860000 / 1.15 = 1617391.3 kN/m² at 14 ‰ ends there: the level carries fpd,
    // 1.86e-4 · 1617391.3 = 300.83 kN (the line carried on gave 1739.97 N/mm²).
    // By hand, pivot −14 ‰ at 0.46 m, X = 0.08863 m from N = 0:
    //   concrete top 14 ‰ · X / (0.46 − X) = 3.341 ‰, block 1.2 · 11758.33 · X · (1 − 2 / (3 · 3.341))
    //     = 1001.06 kN at 0.03658 m below the top;
    //   bars 3ø16 at 0.46 m −14 ‰ and 2ø12 at 0.04 m 1.83 ‰, both beyond fyd / Es = 1.30 ‰:
    //     −6.0319e-4 · 273913 = −165.22 kN, 2.2619e-4 · 273913 = 61.96 kN;
    //   strands at 0.38 m −14 · 0.2914 / 0.3714 − 5 = −15.98 ‰, beyond 14 ‰: −300.83 kN;
    //   at 0.30 m −12.97 ‰: 1452.17 + 165.22 · (12.97 − 7.26) / 6.74 = 1592.10 N/mm², −296.13 kN;
    //   N = 1001.06 + 61.96 − 165.22 − 2 · 300.83 − 296.13 = 0;
    //   M = 165.22 · 0.46 + 300.83 · (0.46 + 0.38) + 296.13 · 0.30 − 61.96 · 0.04 − 1001.06 · 0.03658
    //     = 378.45 kNm, as the curvature calculation with the same law gives.
    Progetto P;
    P.Messaggi = nullptr;
    Carica(P, "trefoli_tre_livelli.tra");
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.rigaFlessione(1, true));
    const SLUF& V = P.VerSLU();
    const MATERIALI& M = P.Materiali();
    EXPECT_NEAR(V.Mrd(1), 378.45, 0.01);
    EXPECT_NEAR(V.Xs(1), 0.08863, 1e-4);
    EXPECT_NEAR(V.Def(10, 1), -0.014, 1e-9);  // what the strand limit is judged on
    EXPECT_NEAR(V.DefAp(10, 1), -0.019, 1e-9);
    EXPECT_NEAR(M.SigApr(V.DefAp(10, 1)).sig * 1.86e-4, -300.83, 0.01);
    EXPECT_NEAR(V.DefAp(9, 1), -0.012968, 1e-5);
    EXPECT_NEAR(M.SigApr(V.DefAp(9, 1)).sig, -1592097, 20);
    const std::string capitolo = Relazione(V, P, "", "", "");
    EXPECT_NE(capitolo.find("Ap inferiore      -19.00       -1617.39 rottura acciaio"), std::string::npos) << capitolo;
}

TEST(CalcoloFlessione, StrengthenedStrandsPastFp1dAreHardening) {
    // trefoli_incrudenti.tra, strengthened section, positive moment: the strands' strain
    // lies between the ends of their hardening line, fp1d / Ep = 1670000 / 1.15 / 2e8 =
    // 7.261 ‰ and fpd / Ep = 1860000 / 1.15 / 2e8 = 8.087 ‰. The strengthened block words it
    // as the unstrengthened one does, on the line from fp1d: "in campo incrudente".
    Progetto P;
    P.Messaggi = nullptr;
    Carica(P, "trefoli_incrudenti.tra");
    ASSERT_TRUE(Calcolo(P).rigaFlessione(2, true));
    const double e = -P.VerSLU().DefAp(10, 2);
    ASSERT_GT(e, 1670000 / 1.15 / 2e8);
    ASSERT_LT(e, 1860000 / 1.15 / 2e8);
    const std::string capitolo = Relazione(P.VerSLU(), P, "", "", "");
    const std::string blocco = capitolo.substr(0, capitolo.find("sezione non rinforzata"));
    for (const char* parole : {"  trefoli in campo incrudente\r", "  acciaio in campo incrudente\r"})
        EXPECT_NE(blocco.find(parole), std::string::npos) << parole << blocco;
}

TEST(CalcoloCurvatura, AUniformPhase1CountsAtEveryLevel) {
    // precompressa_centrata.tra: 2ø12 at 4 and at 46 cm, the strands at mid-height, Mi = 0:
    // phase 1 is the prestress alone, a uniform shortening e1 (no depth of zero strain).
    // N = 0 with the service laws, u = e1 / 2 ‰: concrete 0.15 · 0.85 · 14110 · (2u − u²) =
    // 1799.1 (2u − u²), bars 2.1e8 · 4.5239e-4 · 0.002 u = 190.0 u, strands 74400 · (0.002 u
    // − 5 ‰) = 148.8 u − 372: 1799.1 u² − 3937.0 u + 372 = 0, u = 0.09897, e1 = 0.198 ‰.
    // Every level of the strengthened section holds e1 on top of its increment: the bar and
    // strand rows lie on the line through the two concrete edges, the search judges the
    // levels there (with a bar limit of 4.3 ‰ between the bottom bars' −4.25 ‰ and their
    // increment −4.45 ‰ too) and the watcher sees the strands there.
    Progetto P;
    Carica(P, "precompressa_centrata.tra");
    const SezCAP& S = P.Sezione();
    const double H = S.Htot();
    const double prestrain = 372 / (3.72e-4 * 2e8);  // 5 ‰
    for (double limiteBarre : {P.Materiali().epsuR, 0.0043}) {
        SCOPED_TRACE(limiteBarre);
        P.Materiali().epsuR = limiteBarre;
        SLE Sl;
        SLUF V;
        V.okRinforzo = true;
        std::vector<ValutazioneProfilo> viste;
        V.Osserva = [&](const ValutazioneProfilo& v) { viste.push_back(v); };
        const EsitoVerifiche e =
            V.EseguiVerifiche(P.Materiali(), P.Sezione(), Sl, P.Delam, P.Mi, P.Pfin, Avvisi{});
        ASSERT_TRUE(e.eseguita);
        ASSERT_EQ(e.positivo, EsitoRicerca::Convergente);
        ASSERT_EQ(e.negativo, EsitoRicerca::Convergente);
        EXPECT_EQ(Sl.Xni, 0);
        EXPECT_NEAR(Sl.esup1, 0.000198, 1e-6);
        EXPECT_NEAR(Sl.einf1, Sl.esup1, 1e-12);
        const Momenti curva = Curvatura(S, P.Materiali(), P.Delam, P.Pfin, P.Mi);
        EXPECT_NEAR(V.Mrd(2), curva[1][0], 1e-3 * std::fabs(curva[1][0]));
        EXPECT_NEAR(V.MrdN(2), curva[1][1], 1e-3 * std::fabs(curva[1][1]));
        for (bool positivo : {true, false}) {
            SCOPED_TRACE(positivo ? "positivo" : "negativo");
            auto D = [&](int R) { return positivo ? V.Def(R, 2) : V.Defn(R, 2); };
            auto linea = [&](double y) { return D(2) + (D(5) - D(2)) * y / H; };
            EXPECT_NEAR(D(3), linea(H - S.Af(2, 4)), 1e-9);
            EXPECT_NEAR(D(4), linea(H - S.Af(1, 4)), 1e-9);
            for (int R : {9, 10}) {
                EXPECT_NEAR(D(R), linea(H - S.Ap(1, 2)), 1e-9);
                EXPECT_NEAR(positivo ? V.DefAp(R, 2) : V.DefnAp(R, 2), D(R) - prestrain, 1e-9);
            }
            // The last evaluation of the search lies a step of at most H / 20000 from the depth
            // found: far closer than e1.
            const auto ultima = std::find_if(viste.rbegin(), viste.rend(), [&](const ValutazioneProfilo& v) {
                return v.segno == (positivo ? 'P' : 'N');
            });
            ASSERT_NE(ultima, viste.rend());
            ASSERT_EQ(ultima->eTrefoli.size(), 1u);
            EXPECT_NEAR(ultima->eTrefoli[0], D(9), 1e-5);
        }
    }
}

namespace {

// What a run gives that reads the bar and strand levels by height: every value of the four
// service states, the service-stress and bending chapters, the shear check for a positive
// and a negative design moment (d, Asl, resistances and chapter), and the failure and
// service diagrams of every column, sign and state.
struct Uscite {
    static constexpr std::size_t ValoriTaglio = 10;  // per sign, d and Asl first
    std::vector<double> stati, taglio;
    std::string capitoli;
    std::vector<CanvasOp> disegni;
};

Uscite Raccogli(Progetto& P) {
    Uscite u;
    const SLE& sle = P.VerSLE();
    const SLUF& V = P.VerSLU();
    const SezCAP& S = P.Sezione();
    for (int c = 1; c <= 4; ++c) {
        const StatoSLE t = sle.Stato(c);
        u.stati.insert(u.stati.end(), {t.esup, t.einf, t.efS, t.efI, t.ePfS, t.ePfI, t.sigsup, t.siginf,
                                       t.sigSsup, t.sigSinf, t.sigPsup, t.sigPinf, t.Xn, t.epRinf, t.epRsup,
                                       t.sigRinf, t.sigRsup});
        CanvasRecorder tens(200, 260), def(200, 260);
        DrawTensNL(sle, tens, def, S, P.Materiali(), 0, t.esup, t.einf, t.Xn, c, nullptr);
        for (const CanvasRecorder* r : {&tens, &def})
            u.disegni.insert(u.disegni.end(), r->ops.begin(), r->ops.end());
    }
    u.capitoli = Relazione(sle, P, "", "", "") + Relazione(V, P, "", "", "") + RelazioneN(V, P, "", "", "");
    const double Msd = P.Msd;
    TAGLIO& T = P.VerTaglio();
    for (double segno : {1.0, -1.0}) {
        P.Msd = segno * std::fabs(Msd);
        EXPECT_TRUE(CalcolaTaglio(P));
        u.taglio.insert(u.taglio.end(), {T.Hu, T.Asl, T.Kp, T.rol, T.Vcd, T.Vwdi, T.Vrd2i, T.VrdTr, T.Vrd, T.VrdN});
        u.capitoli += Relazione(T, P, "", "", "");
    }
    P.Msd = Msd;
    for (int k = 1; k <= 2; ++k)
        for (bool positivo : {true, false}) {
            CanvasRecorder def(200, 260), tens(200, 260);
            (positivo ? DrawStrainP : DrawStrainN)(V, def, tens, S, P.Materiali(), k, 0, nullptr);
            for (const CanvasRecorder* r : {&def, &tens})
                u.disegni.insert(u.disegni.end(), r->ops.begin(), r->ops.end());
        }
    return u;
}

// The rows 1 to n of a level table, `colonne` values each, put in the order `ordine` (0-based
// rows as held).
template <class Get, class Set>
void Riordina(int n, int colonne, const std::vector<int>& ordine, Get get, Set set) {
    std::vector<std::vector<double>> righe;
    for (int i = 1; i <= n; ++i) {
        righe.emplace_back();
        for (int c = 1; c <= colonne; ++c) righe.back().push_back(get(i, c));
    }
    for (int i = 1; i <= n; ++i) {
        const std::vector<double>& da = righe.at(static_cast<std::size_t>(ordine.at(static_cast<std::size_t>(i - 1))));
        for (int c = 1; c <= colonne; ++c) set(i, c, da.at(static_cast<std::size_t>(c - 1)));
    }
}

// The rows of n levels by height (quota of row i, 1-based), lowest first or highest first.
template <class Quota>
std::vector<int> PerQuota(int n, Quota quota, bool dallAlto) {
    std::vector<int> o;
    for (int i = 0; i < n; ++i) o.push_back(i);
    std::stable_sort(o.begin(), o.end(), [&](int a, int b) {
        return dallAlto ? quota(a + 1) > quota(b + 1) : quota(a + 1) < quota(b + 1);
    });
    return o;
}

}  // namespace

TEST(CalcoloOrdineLivelli, LevelsHeldInAnyOrderComputePrintAndDrawAsTheSectionSorted) {
    // A file may hold its bar levels in any order (the reinforcement dialog sorts them only
    // when confirmed), and the strand levels keep the order they were entered in. Each file
    // below, saved with its bar levels, its strand levels or both held top first and opened
    // again, gives the service states, chapters and diagrams of the same section sorted by
    // height: the lowest and highest bar and strand levels are the ones by height wherever a
    // row or a line names them (precompressa_tutta_compressa.tra: the bottom bars at 4 cm,
    // −5.74 ‰ at failure, drawn at 0.04 m and not at 0.56 m). The shear check takes d and
    // Asl from the same levels: armata_inferiore.tra, 3ø16 at 4 cm and 2ø12 at 46 cm of a
    // 50 cm beam, has d = 0.50 − 0.04 = 0.46 m and Asl = 6.03 cm² for a positive moment
    // however its levels are held (top first it used to take d = 0.04 m and 2.26 cm²), and
    // d = 0.46 m, Asl = 2.26 cm² for a negative one. The input-data chapter lists the levels
    // as held and is not compared.
    const std::filesystem::path cartella = std::filesystem::path(::testing::TempDir()) / "ordine_livelli";
    std::filesystem::create_directories(cartella);
    for (const char* nome : {"precompressa_tutta_compressa.tra", "trefoli_tre_livelli.tra", "armata_inferiore.tra"}) {
        SCOPED_TRACE(nome);
        auto ordina = [&](Progetto& P, bool barreDallAlto, bool trefoliDallAlto) {
            SezCAP& S = P.Sezione();
            Riordina(S.Nl, SezCAP::ColonneAf, PerQuota(S.Nl, [&](int i) { return S.Af(i, 4); }, barreDallAlto),
                     [&](int i, int c) { return S.Af(i, c); }, [&](int i, int c, double v) { S.setAf(i, c, v); });
            Riordina(S.Np, SezCAP::ColonneAp, PerQuota(S.Np, [&](int i) { return S.Ap(i, 2); }, trefoliDallAlto),
                     [&](int i, int c) { return S.Ap(i, c); }, [&](int i, int c, double v) { S.setAp(i, c, v); });
        };
        Progetto R;
        Carica(R, nome);
        ordina(R, false, false);
        ASSERT_TRUE(Calcolo(R).verifiche);
        const Uscite attese = Raccogli(R);

        if (std::string(nome) == "armata_inferiore.tra") {
            // d and Asl for a positive and a negative moment: 3ø16 = 6.03e-4 m², 2ø12 = 2.26e-4 m².
            const double attesi[] = {0.46, 3 * std::numbers::pi * 0.016 * 0.016 / 4, 0.46, 2 * std::numbers::pi * 0.012 * 0.012 / 4};
            ASSERT_EQ(attese.taglio.size(), 2 * Uscite::ValoriTaglio);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(attese.taglio[k * Uscite::ValoriTaglio], attesi[2 * k], 1e-9);
                EXPECT_NEAR(attese.taglio[k * Uscite::ValoriTaglio + 1], attesi[2 * k + 1], 1e-12);
            }
        }
        for (const auto& [barre, trefoli] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
            SCOPED_TRACE(std::string(barre ? "barre dall'alto " : "") + (trefoli ? "trefoli dall'alto" : ""));
            if ((barre && R.Sezione().Nl < 2) || (trefoli && R.Sezione().Np < 2)) continue;
            const std::string file = (cartella / nome).string();
            {
                Progetto Q;
                Carica(Q, nome);
                ordina(Q, barre, trefoli);
                ASSERT_TRUE(SalvaFile(Q, file).ok);
            }
            Progetto P;
            P.Separatore = '.';
            InizArchivio(P.Archivio);
            ASSERT_TRUE(CaricaFile(P, file).ok);
            const SezCAP& S = P.Sezione();
            ASSERT_EQ(S.Nl > 1 && S.Af(1, 4) > S.Af(S.Nl, 4), barre);
            ASSERT_EQ(S.Np > 1 && S.Ap(1, 2) > S.Ap(S.Np, 2), trefoli);
            ASSERT_TRUE(Calcolo(P).verifiche);
            const Uscite u = Raccogli(P);
            ASSERT_EQ(u.stati.size(), attese.stati.size());
            auto vicini = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fmax(1, std::fabs(b)); };
            for (std::size_t i = 0; i < u.stati.size(); ++i)
                EXPECT_TRUE(vicini(u.stati[i], attese.stati[i])) << "stato " << i;
            ASSERT_EQ(u.taglio.size(), attese.taglio.size());
            for (std::size_t i = 0; i < u.taglio.size(); ++i)
                EXPECT_TRUE(vicini(u.taglio[i], attese.taglio[i])) << "taglio " << i;
            EXPECT_EQ(u.capitoli, attese.capitoli);
            ASSERT_EQ(u.disegni.size(), attese.disegni.size());
            for (std::size_t i = 0; i < u.disegni.size(); ++i) {
                const CanvasOp &a = u.disegni[i], &b = attese.disegni[i];
                EXPECT_TRUE(a.tipo == b.tipo && a.colore == b.colore && a.larghezza == b.larghezza &&
                            vicini(a.x1, b.x1) && vicini(a.y1, b.y1) && vicini(a.x2, b.x2) && vicini(a.y2, b.y2))
                    << "disegno " << i << ": (" << a.x1 << ", " << a.y1 << ")-(" << a.x2 << ", " << a.y2
                    << ") invece di (" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
            }
        }
    }
}

TEST(CalcoloCurvatura, EndSectionWithoutAnchorageIsNotComputedWhateverMi) {
    // End section, no anchorage length, no prestress: the bottom strip may not stretch.
    // Under Mi = 0 the strains all 0 used to balance and print Mrd = 0.00, which then
    // stood as the strengthened positive limit of the service moments. Under Mi = 0 and
    // Mi = 0.01 alike the column is not computed, the run says why, and the service check
    // stands on the unstrengthened limit.
    for (double Mi : {0.0, 0.01}) {
        SCOPED_TRACE(Mi);
        Progetto P;
        RecordingSink sink;
        P.Messaggi = &sink;
        Carica(P, "estremita_senza_ancoraggio.tra");
        sink.messaggi.clear();  // opening spaces the overlapping wraps, with a warning
        P.Mi = Mi;
        const EsitoCalcolo e = Calcolo(P);
        ASSERT_TRUE(e.verifiche);
        EXPECT_TRUE(e.tensioni);
        EXPECT_FALSE(e.rigaFlessione(2, true));
        EXPECT_EQ(e.colonna[1].positivo, EsitoRicerca::AncoraggioNullo);
        const double mr =
            Curvatura(P.Sezione(), P.Materiali(), P.Delam, P.Pfin, P.Mi, std::pair{1, true})[0][0];
        EXPECT_NEAR(e.Mrpos, mr * P.Materiali().YrdF, 1e-3 * mr);
        ASSERT_EQ(sink.messaggi.size(), 1u);
        EXPECT_EQ(sink.messaggi[0].testo,
                  "Momento resistente non calcolato: sezione di estremit\u00E0 senza lunghezza "
                  "di ancoraggio del rinforzo teso\r- momento positivo, sezione rinforzata");
    }
}

// ---------------------------------------------------------------- shear and interface

// A stored strut angle of 10° (cot θ = 5.67) keeps the shear check from being made; its
// chapter states the data the check would use, gathered from the project as it stands:
// Rck 30 N/mm², fck = 0.83 · 30 = 24.90, fcd = 0.85 · 24.90 / 1.5 = 14.11; fyk 315 N/mm²,
// fyd = 315 / 1.15 = 273.91; the ø 8 / 20 cm stirrups with two legs. After a load these came
// out as 0.00, and without the stirrups, since nothing had computed them.
TEST(CalcoloTaglio, WithoutTheCheckTheChapterStatesTheProjectsDataAsItStands) {
    Progetto P;
    RecordingSink sink;
    P.Messaggi = &sink;
    Carica(P, "angolo_bielle_fuori_limiti.tra");
    TAGLIO& T = P.VerTaglio();
    ASSERT_NEAR(T.teta, 10 * Grado, 1e-9);
    auto capitolo = [&] {
        EXPECT_FALSE(Calcolo(P).taglio);
        EXPECT_TRUE(P.CalcEseguito(3));
        return Relazione(T, P, "titolo", "", "");
    };
    const std::string c = capitolo();
    const std::string attese[] = {
        Spazi(9) + "Rck =  30.00 N/mm²   fck =  24.90 N/mm²   fcd =  14.11 N/mm²\r\n",
        Spazi(9) + "fyk = 315.00 N/mm²   fyd = 273.91 N/mm²\r\n",
        Spazi(9) + "Staffatura presente\r\n",
        Spazi(9) + "  8" + Spazi(6) + " 20.00" + Spazi(4) + "  2\r\n",
        Spazi(9) + TestoTaglioNonEseguito + "\r\n",
    };
    for (const std::string& riga : attese) EXPECT_NE(c.find(riga), std::string::npos) << riga << c;

    // In the results window the shear object outlives a run: a check made at 45°, then a
    // concrete of Rck 40 and the angle back at 10°. The chapter follows the new concrete:
    // fck = 0.83 · 40 = 33.20, fcd = 0.85 · 33.20 / 1.5 = 18.81.
    T.teta = 45 * Grado;
    ASSERT_TRUE(Calcolo(P).taglio);
    P.Materiali().Rck = 40000;
    P.Materiali().Deriva();
    T.teta = 10 * Grado;
    EXPECT_NE(capitolo().find("Rck =  40.00 N/mm²   fck =  33.20 N/mm²   fcd =  18.81 N/mm²"), std::string::npos);
}

// precompressa_tutta_compressa.tra: the frequent (140 kNm, 80 kN) and rare (170 kNm, 110 kN)
// service states compress the whole section, their zero-strain points 0.39 m and 3.75 m
// above the top edge. The whole homogenised section then reacts (column 3): 30 × 60 cm,
// 15 · 2.2619e-4 m² of bars at depths 0.04 and 0.56, 15 · 5.56e-4 and 15 · 2.78e-4 m² of
// strands at 0.54 and 0.48, 18 · 4.5e-5 m² of bottom strip at 0.60:
//   A = 0.200106 m², centroid 0.314968 m below the top, J = 650228.24 cm⁴ (as the report).
// Bottom strips 2 × 100 mm × 0.225 mm: taum = V · 0.000225 · (0.60 − 0.314968) · 18 / 0.00650228
//   = 0.1775345 · V kN/m², in proportion to V (80 kN: 14.2028; 110 kN: 19.5288).
// kid: Gc = 5700 · √50 · 0.85 · 1000 · 0.5 · 0.2 / 1.2 = 2854.94 N/mm², Ga = 1730 N/mm², tc 20 mm,
//   ta 1 mm: k1 = 1 / (20/2854.94 + 1/1730) = 131.8665 N/mm³; Er = 351000 N/mm²:
//   beta = √(131.8665 / (3.51e8 · 0.000225)) = 0.0408623 /mm; If = 200 · 0.225³ / 12 = 0.189844,
//   gammaP = (2.3 · 200 · 131.8665 / (4 · 351000 · 0.189844))^¼ = 0.690689 /mm;
//   frequent: A = 1 + 0.0408623 · 140/80 = 1.071509, kid = (1.15 · A^1.5 + (gammaP · A · 0.225)^1.5)^⅔
//   = 1.217554, tau = 17.2926 kN/m²; rare: A = 1.063151, kid = 1.208056, tau = 23.5919.
// Measured from the zero-strain point the lever arm grew without bound: 0.061 and 0.364 N/mm².
TEST(CalcoloTau, WholeSectionCompressedReactsUncrackedInProportionToTheShear) {
    Progetto P;
    RecordingSink sink;
    P.Messaggi = &sink;
    Carica(P, "precompressa_tutta_compressa.tra");
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.tensioni);
    const SLE& sle = P.VerSLE();
    EXPECT_NEAR(sle.XnfFre, -0.39, 0.005);
    EXPECT_NEAR(sle.XnfRa, -3.75, 0.005);
    ASSERT_TRUE(P.OkTau(0) && P.OkTau(1));
    EXPECT_NEAR(sle.TaubFre, 17.2926, 1e-3);
    EXPECT_NEAR(sle.TaubRa, 23.5919, 1e-3);
    EXPECT_NEAR(sle.TaubFre / 1.217554 / 80, sle.TaubRa / 1.208056 / 110, 1e-6);
    EXPECT_NEAR(e.tau[0].tau, sle.TaubFre, 1e-12);
}

// armata_superiore.tra: 30 × 50 cm, bars 2 ø12 at 4 cm and 3 ø16 at 46 cm above the bottom
// (Mf = 15), top strips 2 × 150 mm × 0.225 mm (mr = 18). Frequent: M = −40 kNm, V = 40 kN; its
// service state puts the zero-strain point at Xn = 0.350617 m (report: 0.35) with the top in
// tension and the bottom compressed, so the web below the axis reacts with the steel and the
// top strip (at depth 0: area only):
//   web 0.30 · (0.50 − 0.350617) = 0.0448150 at 0.425308, own J 0.30 · 0.149383³ / 12 = 8.33389e-5;
//   bars 15 · 2.26195e-4 = 0.00339292 at 0.46, 15 · 6.03186e-4 = 0.00904779 at 0.04;
//   strip 18 · 6.75e-5 = 0.001215 at 0.
//   A = 0.0584708 m², S = 0.0190602 + 0.00156074 + 0.000361911 = 0.0209829, yG = 0.358861,
//   J about the top = 8.33389e-5 + 0.0448150 · 0.425308² + 0.00339292 · 0.2116
//   + 0.00904779 · 0.0016 = 0.00892222, Ic = 0.00892222 − 0.358861² · 0.0584708 = 0.00139229 m⁴.
// The strip's static moment about the axis over Ic · bf: taum = V · tf · Xn · mr / Ic
//   = 40 · 0.000225 · 0.350617 · 18 / 0.00139229 = 40.7959 kN/m².
// kid: Gc = 5700 · √30 · 0.85 / 12 = 2211.43 N/mm², Ga = 1730: k1 = 1 / (20/2211.43 + 1/1730)
//   = 103.9290 N/mm³; beta = √(103.9290 / (351000 · 0.225)) = 0.0362763 /mm;
//   If = 300 · 0.225³ / 12 = 0.284766; gammaP = (2.3 · 300 · 103.929 / (4 · 351000 · 0.284766))^¼
//   = 0.650778; A = 1 − 0.0362763 = 0.963724; kid = (1.15 · A^1.5 + (gammaP · A · 0.225)^1.5)^⅔
//   = 1.091921; tau = 44.5459 kN/m².
// Rare (−50 kNm, 50 kN, same M / V so the same kid): Xn = 0.348580, Ic = 0.00139235,
//   taum = 50 · 0.000225 · 0.348580 · 18 / 0.00139235 = 50.6963, tau = 55.3568.
// On the steel and strip alone (A = 0.0124 m²) both were about three times as large.
TEST(CalcoloTau, NegativeMomentCountsTheCompressedWebBelowTheAxis) {
    Progetto P;
    RecordingSink sink;
    Carica(P, sink, "armata_superiore.tra");
    const EsitoCalcolo e = Calcolo(P);
    ASSERT_TRUE(e.tensioni);
    const SLE& sle = P.VerSLE();
    ASSERT_NEAR(sle.XnfFre, 0.350617, 1e-6);
    ASSERT_NEAR(sle.XnfRa, 0.348580, 1e-6);
    ASSERT_TRUE(P.OkTau(0) && P.OkTau(1));
    EXPECT_NEAR(sle.TaubFre, 44.5459, 1e-3);
    EXPECT_NEAR(sle.TaubRa, 55.3568, 1e-3);

    ASSERT_TRUE(CalcolaTau(P, 0).ok());
    const SezCAP& S = P.Sezione();
    EXPECT_NEAR(S.Cg(1, 5), 0.0584708, 1e-7);
    EXPECT_NEAR(S.Cg(2, 5), 0.358861, 1e-6);
    EXPECT_NEAR(S.Cg(5, 5), 0.00139229, 1e-8);
}


// ---------------------------------------------------------------- rows at one height

namespace {

struct Fila {
    double n, d, y;  // bars, diameter (m), height (m)
};

// armata_inferiore.tra (30 × 50, Msd > 0) with its bar rows replaced by `file`, as held.
void CaricaConFile(Progetto& P, RecordingSink& sink, const std::vector<Fila>& file) {
    Carica(P, sink, "armata_inferiore.tra");
    SezCAP& S = P.Sezione();
    for (int i = 1; i <= S.Nl; ++i)
        for (int c = 1; c <= SezCAP::ColonneAf; ++c) S.setAf(i, c, 0);
    S.Nl = 0;
    for (const Fila& f : file) {
        ++S.Nl;
        S.setAf(S.Nl, 1, f.n);
        S.setAf(S.Nl, 2, f.d);
        S.setAf(S.Nl, 3, AreaLivello(1, f.d));
        S.setAf(S.Nl, 4, f.y);
        S.setAf(S.Nl, 5, AreaLivello(f.n, f.d));
    }
}

// The chapters after the input data (service, bending, shear), which list no bar row.
std::string CapitoliVerifiche(Progetto& P) {
    std::string t;
    for (const auto& c : std::span(strumenti::Capitoli).subspan(1))
        if (P.CalcEseguito(c.flag)) t += c.testo(P);
    return t;
}

}  // namespace

// Rows at one height are one layer of steel: in the shear check, whatever their order and
// with another level among them, they give the Asl, d and Vrd of one row holding them all,
// and every line of the checks' chapters. The bending and service checks take each row as
// its own fibre at its height, so they agree as well. d = 0.50 − 0.04 = 0.46 m throughout.
TEST(CalcoloStrati, BarRowsAtOneHeightCheckAsOneLayer) {
    const double A16 = 3.14159265359 * 0.016 * 0.016 / 4;  // 2.0106e-4 m²
    const double A20 = 3.14159265359 * 0.020 * 0.020 / 4;  // 3.1416e-4 m²
    struct Caso {
        const char* nome;
        std::vector<Fila> file, riferimento;
        double Asl;  // m²
    };
    const Caso casi[] = {
        {"3ø16 as 2 + 1",
         {{2, 0.016, 0.04}, {1, 0.016, 0.04}, {2, 0.012, 0.46}},
         {{3, 0.016, 0.04}, {2, 0.012, 0.46}},
         3 * A16},  // 6.0319e-4
        {"3ø16 as 1 + 2, the 46 cm level between",
         {{1, 0.016, 0.04}, {2, 0.012, 0.46}, {2, 0.016, 0.04}},
         {{3, 0.016, 0.04}, {2, 0.012, 0.46}},
         3 * A16},
        {"6ø16 as 3 + 3",
         {{3, 0.016, 0.04}, {3, 0.016, 0.04}, {2, 0.012, 0.46}},
         {{6, 0.016, 0.04}, {2, 0.012, 0.46}},
         6 * A16},  // 12.0637e-4
        {"2ø20 + 2ø16 against 2ø16 + 2ø20",
         {{2, 0.020, 0.04}, {2, 0.016, 0.04}, {2, 0.012, 0.46}},
         {{2, 0.016, 0.04}, {2, 0.020, 0.04}, {2, 0.012, 0.46}},
         2 * A20 + 2 * A16},  // 6.2832e-4 + 4.0212e-4 = 10.3044e-4
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Progetto P, Q;
        RecordingSink sinkP, sinkQ;
        CaricaConFile(P, sinkP, c.file);
        CaricaConFile(Q, sinkQ, c.riferimento);
        ASSERT_TRUE(Calcolo(P).taglio);
        ASSERT_TRUE(Calcolo(Q).taglio);
        const TAGLIO &T = P.VerTaglio(), &R = Q.VerTaglio();
        EXPECT_NEAR(T.Asl, c.Asl, 1e-12);
        EXPECT_NEAR(R.Asl, c.Asl, 1e-12);
        EXPECT_NEAR(T.Hu, 0.46, 1e-12);
        EXPECT_NEAR(R.Hu, 0.46, 1e-12);
        EXPECT_NEAR(T.Vrd, R.Vrd, 1e-9 * R.Vrd);
        EXPECT_NEAR(T.VrdN, R.VrdN, 1e-9 * R.VrdN);
        EXPECT_EQ(prova::RigheDiverse(CapitoliVerifiche(P), CapitoliVerifiche(Q)), "");
    }
}

}  // namespace miradux
