#include "checks/SLUFRelazione.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/Delaminazione.h"
#include "checks/MaterialiFlessione.h"
#include "checks/RinforzoDiProva.h"
#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"
#include "model/Tools.h"

namespace miradux {
namespace {

const std::string TitPrg = "Verifica di una sezione in c.a. rinforzata soggetta a flessione e taglio";
const std::string R9(9, ' ');
const std::string R10(10, ' ');
const std::string PM = "\u2030";

std::string rule(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "\u00AF";
    return t;
}

// The chapter split at its CR LF; every line, the last one included, must end with one.
std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> r;
    std::size_t inizio = 0;
    for (std::size_t p; (p = testo.find("\r\n", inizio)) != std::string::npos; inizio = p + 2)
        r.push_back(testo.substr(inizio, p - inizio));
    EXPECT_EQ(inizio, testo.size()) << "testo non chiuso da CR LF";
    EXPECT_EQ(testo.find('\r', inizio), std::string::npos);
    return r;
}

void confronta(const std::vector<std::string>& attese, const std::string& testo) {
    const std::vector<std::string> r = righe(testo);
    for (std::size_t i = 0; i < std::max(attese.size(), r.size()); ++i)
        EXPECT_EQ(i < r.size() ? r[i] : "<manca>", i < attese.size() ? attese[i] : "<in piu>")
            << "riga " << i + 1;
}

// Index of the first line equal to s, or -1.
int trova(const std::vector<std::string>& r, const std::string& s) {
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i] == s) return static_cast<int>(i);
    return -1;
}

// Rectangle 0.30 x 0.50 m with 0.0009 m² of bars 0.05 m above the bottom and a bottom
// strip of 100 x 0.45 mm; an intermediate section, Mi = 0, no prestressing.
//
// Unstrengthened, positive moment (the same section as the bending tests):
//   fcd = 0.85 · 20000 / 1.5 = 11333.33 kN/m² -> 11.33 N/mm²; fyd = 450000 / 1.15
//   = 391304.35 -> 391.30; C = fcd · b · x · 17/21 = 2752.381 · x, T = 0.0009 · fyd = 352.174
//   -> x = 0.127952 m (0.13); bars −0.0035 · (0.45 − x)/x = −0.0088093 (−8.81‰, past
//   εyd = 0.0019565: plastic); top edge at εcu = 3.50‰ (rupture);
//   Mrd' = 352.174 · (0.45 − 0.415966 · 0.127952) = 139.734 kNm.
// Strengthened, positive moment: the bottom fibre governs at its debonding limit
//   kcr · ffdd / Er = 0.00355656 (derived in the debonding tests), 3.56‰, stress
//   3.51e8 · 0.00355656 = 1248352.6 kN/m² -> −1248.35. Fibre force 4.5e-5 · 1248352.6
//   = 56.176 kN; T = 352.174 + 56.176 = 408.350 kN. Top strain ec = k · x/(0.5 − x) just
//   past εc2 = 0.002, so C = fcd · b · x · (1 − εc2/(3 ec)); solving C = T gives
//   x = 0.180072 m (0.18), ec = 0.0020018 (2.00‰, ≥ εc2: plastic, stress fcd),
//   bars −0.00355656 · (0.45 − x)/(0.5 − x) = −0.0030007 (−3.00‰, plastic).
//   The block: rectangle 0.000164 m (force 0.557 kN), parabola 0.179908 m (force 407.793 kN
//   at depth 0.000164 + 3/8 · 0.179908); resultant depth a = 0.067537 m;
//   Mrd = 352.174 · (0.45 − a) + 56.176 · (0.5 − a) = 134.684 + 24.303 = 158.987 kNm.
//   Factor 158.987 / 139.734 = 1.138 -> 1.14.
// Negative moment, both columns (the bottom strip is compressed and carries nothing):
//   compressed height h at the bottom, bars at 0.05 in tension, elastic:
//   2752.381 · h = 0.0009 · 2e8 · 0.0035 · (0.05 − h)/h -> 2752.381 h² + 630 h − 31.5 = 0
//   -> h = (−630 + √(630² + 4 · 2752.381 · 31.5)) / 5504.762 = 0.042214, Xn = 0.457786
//   (0.46); bars −0.0035 · (0.05 − h)/h = −0.00064550 (−0.65‰), stress 2e8 · that
//   = −129100.2 kN/m² -> −129.10, elastic; bottom edge 3.50‰ (rupture);
//   MrdN = −2752.381 · h · (0.05 − 0.415966 · h) = −116.190 · 0.032440 = −3.769 kNm;
//   the face fibre row shows the bottom strip at +3.50‰ with no stress.
class SLUFRelazioneTest : public ::testing::Test {
protected:
    void SetUp() override {
        P.Separatore = '.';
        P.NomePrg = "Quorin_P MIRADUX";
        P.Messaggi = &sink;
        S() = prova::rettangolo();
        prova::aggiungiLivello(S(), 0.0009, 0.05);
        prova::strisciaProdotto(S(), 0);
        MATERIALI& m = Mat();
        prova::materialiFlessione(m);
        m.fpk = 1860000;
        m.fp1k = 1670000;
        m.GamP = 1.15;
        P.SezInterm = true;
        P.Msd = 100;
    }
    SezCAP& S() { return P.Sezione(); }
    MATERIALI& Mat() { return P.Materiali(); }
    SLUF& V() { return slu; }

    // Both columns, unstrengthened first, as the calculation runs them.
    void calcola() {
        S().Cageo(15, 15, 0, 18);
        P.Delam = CalcDelam(S(), Mat(), P.SezInterm);
        for (int c = 1; c <= 2; ++c) {
            V().okRinforzo = c == 2;
            V().EseguiVerifiche(Mat(), S(), sle, P.Delam, P.Mi, P.Pfin, P.Avvisi());
        }
    }
    std::string positivo(const std::string& titolo = "") {
        return Relazione(V(), P, TitPrg, titolo, "pagina");
    }
    std::string negativo(const std::string& titolo = "") {
        return RelazioneN(V(), P, TitPrg, titolo, "pagina");
    }

    DatiProgetto P;
    SLE sle;
    SLUF slu;
    RecordingSink sink;
};

const std::string TestataDeformazioni = R9 + std::string(16, ' ') + " deformazioni    tensioni";
const std::string TestataUnita = std::string(30, ' ') + "(" + PM + ")          (N/mm\u00B2)";

TEST_F(SLUFRelazioneTest, PositiveChapterWithCommaSeparator) {
    calcola();
    P.Separatore = ',';
    confronta(
        {
            "",
            R9 + "Quorin_P MIRADUX 2.1",
            R9 + TitPrg,
            R9 + rule(72),
            R9 + "Trave 1",
            "",
            R10 + "Verifica allo S.L.U per flessione (momenti positivi) - sezione rinforzata",
            R10 + rule(73),
            R9 + " Coeff. parz. per il modello di resistenza a flessione Grd,F= 1,00",
            R9 + " Deformazione ultima del rinforzo per rottura       =   6,90" + PM,
            R9 + " Deformazione ultima del rinforzo per delaminazione =   3,56" + PM,
            R9 + " Forza di precompressione finale    P   =    0,00 kN",
            R9 + " Momento sollecitante di calcolo    Msd =  100,00 kNm",
            R9 + " Momento resistente di calcolo positivo    Mrd =  158,99 kNm",
            R9 + " VERIFICA SODDISFATTA ",
            R9 + "-Deformazioni e tensioni a rottura",
            "",
            R9 + " asse neutro     Xn =    0,18 m",
            "",
            TestataDeformazioni,
            TestataUnita,
            "",
            R9 + "calcestruzzo        2,00          11,33  cls in campo plastico",
            R9 + "As superiore       -3,00        -391,30  acciaio in campo plastico",
            R9 + "As inferiore       -3,00        -391,30  acciaio in campo plastico",
            R9 + "rinforzo sup/inf   -3,56       -1248,35 rottura rinforzo ",
            std::string(52, ' ') + "per delaminazione intermedia",
            "",
            "",
            R10 + "Verifica allo S.L.U per flessione (momenti positivi)- sezione non rinforzata",
            R10 + rule(76),
            R9 + " Momento resistente   di calcolo    Mrd'=  139,73 kNm",
            "",
            R9 + "-Deformazioni e tensioni a rottura",
            "",
            R9 + " asse neutro    Xn =    0,13 m",
            "",
            TestataDeformazioni,
            TestataUnita,
            "",
            R9 + "calcestruzzo       3,50          11,33  rottura calcestruzzo",
            R9 + "As superiore       -8,81        -391,30  acciaio in campo plastico",
            R9 + "As inferiore       -8,81        -391,30  acciaio in campo plastico",
            "",
            "",
            R9 + "Fattore di rinforzo Mrd/Mrd' =   1,14",
            "",
        },
        positivo("Trave 1"));
}

TEST_F(SLUFRelazioneTest, NegativeChapterWithPointSeparator) {
    // No heading: the block title follows the rule. No fibre at the top: the debonding
    // limit of the top fibre is 0. Msd > 0 gives no verdict in this chapter.
    calcola();
    confronta(
        {
            "",
            R9 + "Quorin_P MIRADUX 2.1",
            R9 + TitPrg,
            R9 + rule(72),
            R10 + "Verifica allo S.L.U per flessione (momenti negativi) - sezione rinforzata",
            R10 + rule(73),
            R9 + " Coeff. parz. per il modello di resistenza a flessione Grd,F= 1.00",
            R9 + " Deformazione ultima del rinforzo per rottura       =   6.90" + PM,
            R9 + " Deformazione ultima del rinforzo per delaminazione =   0.00" + PM,
            R9 + " Forza di precompressione finale    P   =    0.00 kN",
            R9 + " Momento sollecitante di calcolo    Msd =  100.00 kNm",
            R9 + " Momento resistente di calcolo negativo    Mrd =   -3.77 kNm",
            R9 + "-Deformazioni e tensioni a rottura",
            "",
            R9 + " asse neutro     Xn =    0.46 m",
            "",
            TestataDeformazioni,
            TestataUnita,
            "",
            R9 + "calcestruzzo        3.50          11.33  rottura calcestruzzo",
            R9 + "As superiore       -0.65        -129.10  acciaio in campo elastico",
            R9 + "As inferiore       -0.65        -129.10  acciaio in campo elastico",
            R9 + "rinforzo sup/inf    3.50           0.00 ",
            "",
            "",
            R10 + "Verifica allo S.L.U per flessione (momenti negativi)- sezione non rinforzata",
            R10 + rule(76),
            R9 + " Momento resistente   di calcolo    Mrd'=   -3.77 kNm",
            "",
            R9 + "-Deformazioni e tensioni a rottura",
            "",
            R9 + " asse neutro     Xn =    0.46 m",
            "",
            TestataDeformazioni,
            TestataUnita,
            "",
            R9 + "calcestruzzo        3.50          11.33  rottura calcestruzzo",
            R9 + "As superiore       -0.65        -129.10  acciaio in campo elastico",
            R9 + "As inferiore       -0.65        -129.10  acciaio in campo elastico",
            "",
            R9 + "Fattore di rinforzo Mrd/Mrd' =   1.00",
            "",
        },
        negativo());
    // The page footer is not part of the text.
    EXPECT_EQ(RelazioneN(V(), P, TitPrg, "", "altro"), negativo());
}

TEST_F(SLUFRelazioneTest, WritingTheChapterShowsNoMessageAndChangesNothing) {
    // With εcu lowered to 3‰ after the calculation, the top strain of 3.5‰ lies outside
    // the concrete law: the law gives 0 and would warn, but the chapter stays silent.
    calcola();
    sink.messaggi.clear();
    Mat().epcu = 0.003;
    const std::vector<std::string> r = righe(positivo());
    EXPECT_GT(trova(r, R9 + "calcestruzzo       3.50           0.00  cls in campo plastico"), 0);
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST_F(SLUFRelazioneTest, VerdictLinesFollowTheSignOfMsd) {
    // Resisting moments (see above): Mrd = 158.99, Mrd' = 139.73, MrdN = Mrd'N = −3.77.
    // The unstrengthened block has no line for a satisfied check; equality gives none.
    calcola();
    const std::string NON = R9 + " VERIFICA NON SODDISFATTA ";
    const std::string SI = R9 + " VERIFICA SODDISFATTA ";
    struct Caso {
        const char* nome;
        double Msd;
        bool pos;             // chapter
        const char* rinf;     // verdict of the strengthened block, "" none
        const char* nonRinf;  // verdict of the unstrengthened block
    } casi[] = {
        {"Msd nullo, positivo", 0, true, "", ""},
        {"Msd nullo, negativo", 0, false, "", ""},
        {"Msd sotto entrambi", 100, true, "si", ""},
        {"Msd tra i due", 150, true, "si", "no"},
        {"Msd sopra entrambi", 200, true, "no", "no"},
        {"Msd positivo, capitolo negativo", 200, false, "", ""},
        {"Msd negativo, capitolo positivo", -5, true, "", ""},
        {"Msd negativo entro MrdN", -2, false, "si", ""},
        {"Msd negativo oltre MrdN", -5, false, "no", "no"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        P.Msd = c.Msd;
        const std::vector<std::string> r = righe(c.pos ? positivo() : negativo());
        const int nonRinf = trova(r, R10 + (c.pos ? "Verifica allo S.L.U per flessione (momenti positivi)- sezione non rinforzata"
                                                  : "Verifica allo S.L.U per flessione (momenti negativi)- sezione non rinforzata"));
        ASSERT_GT(nonRinf, 0);
        const std::vector<std::string> primo(r.begin(), r.begin() + nonRinf);
        const std::vector<std::string> secondo(r.begin() + nonRinf, r.end());
        auto verdetto = [&](const std::vector<std::string>& b) -> std::string {
            if (trova(b, NON) >= 0) return trova(b, SI) >= 0 ? "entrambi" : "no";
            return trova(b, SI) >= 0 ? "si" : "";
        };
        EXPECT_EQ(verdetto(primo), c.rinf);
        EXPECT_EQ(verdetto(secondo), c.nonRinf);
        if (*c.rinf) {
            EXPECT_EQ(trova(primo, *c.rinf == 's' ? SI : NON), trova(primo, R9 + " Momento resistente di calcolo " + (c.pos ? "positivo" : "negativo") + "    Mrd = " + (c.pos ? " 158.99" : "  -3.77") + " kNm") + 1);
        }
    }
    // Msd exactly the strengthened resisting moment: no verdict in that block.
    P.Msd = V().Mrd(2);
    const std::vector<std::string> r = righe(positivo());
    EXPECT_EQ(trova(r, SI), -1);
    EXPECT_EQ(trova(r, NON), trova(r, R9 + " Momento resistente   di calcolo    Mrd'=  139.73 kNm") + 2);
}

TEST_F(SLUFRelazioneTest, FaceFibreStateWordAndContinuation) {
    // The bottom strip ends at −0.00355656 (see above). The chapter reads the limits when
    // it is written, so each case sets them after the calculation.
    calcola();
    const double e = 0.00355656;
    const std::string riga = R9 + "rinforzo sup/inf   -3.56       -1248.35 ";
    const std::string cont = std::string(52, ' ');
    struct Caso {
        const char* nome;
        double eruF, eruDP;
        bool interm;
        std::string fibra, seguito;  // seguito "" = no continuation line
    } casi[] = {
        {"delaminazione, sezione intermedia", 0.0069, e, true, riga + "rottura rinforzo ",
         cont + "per delaminazione intermedia"},
        {"delaminazione, sezione di estremita", 0.0069, e, false, riga + "rottura rinforzo ",
         cont + "per delaminazione di estremit\u00E0"},
        {"entrambi i limiti: prevale la delaminazione", e, e, true, riga + "rottura rinforzo ",
         cont + "per delaminazione intermedia"},
        {"rottura per flessione", e, 0.005, false, riga + "rottura rinforzo ",
         cont + "per flessione di estremit\u00E0"},
        {"nessun limite raggiunto", 0.0069, 0.005, true, riga, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Mat().eruF = c.eruF;
        P.Delam.inf.eruD = c.eruDP;
        P.SezInterm = c.interm;
        const std::vector<std::string> r = righe(positivo());
        const int i = trova(r, c.fibra);
        ASSERT_GT(i, 0);
        EXPECT_EQ(r[i + 1], c.seguito.empty() ? "" : c.seguito);
        // Without lateral strips the block closes with two empty lines.
        const int k = c.seguito.empty() ? i + 1 : i + 2;
        EXPECT_EQ(r[k], "");
        EXPECT_EQ(r[k + 1], "");
        EXPECT_EQ(r[k + 2].substr(0, 18), R10 + "Verifica");
    }
}

TEST_F(SLUFRelazioneTest, BarRuptureWordsFollowTheirBlockLimits) {
    // The words are set by the limits when the chapter is written; the strains stay
    // −0.0030007 (strengthened) and −0.0088093 (unstrengthened). The unstrengthened
    // block tests epsu whatever the law; the strengthened one epsuR with the hardening law.
    // k = 1: the hardening branch stays at fyd, so the stresses read −391.30 throughout.
    Mat().k = 1;
    calcola();
    const double eRinf = -V().Def(4, 2), eNon = -V().Def(4, 1);
    const std::string rinf = R9 + "As inferiore       -3.00        -391.30 ";
    const std::string non = R9 + "As inferiore       -8.81        -391.30 ";
    struct Caso {
        const char* nome;
        int legge;
        double epsuR, epsu;
        const char* parolaRinf;
        const char* parolaNon;
    } casi[] = {
        {"limiti lontani", 1, 0.0675, 0.0675, " acciaio in campo plastico", " acciaio in campo plastico"},
        {"rottura con legge incrudente", 1, eRinf, eNon, "rottura acciaio ", " rottura acciaio"},
        {"legge elastoplastica", 0, eRinf, eNon, " acciaio in campo plastico", " rottura acciaio"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Mat().TipoLegAcciaio = c.legge;
        Mat().epsuR = c.epsuR;
        Mat().epsu = c.epsu;
        const std::vector<std::string> r = righe(positivo());
        EXPECT_GT(trova(r, rinf + c.parolaRinf), 0);
        EXPECT_GT(trova(r, non + c.parolaNon), 0);
    }
}

TEST_F(SLUFRelazioneTest, LateralRowShowsTheStripMostStretched) {
    // Two side strips, strip 1 at 0.40 m and strip 2 at the bottom (50 mm high). Positive
    // moment: the row shows the lower of rows 7 and 8, the lowest strip at 0.5 − 0.025
    // = 0.475 m: −0.00355656 · (0.475 − x)/(0.5 − x), with x ≈ 0.1801 (the thin strips move
    // it by less than 1e-3) = −0.00355656 · 0.29493/0.31993 = −0.0032786 -> −3.28‰, stress
    // 3.51e8 · −0.0032786 ≈ −1150.8 N/mm². The row has no line end of its own: one empty
    // line closes the block.
    // Negative moment: the highest strip, at its limit εfl = 0.0046, governs (derived in
    // the bending tests: MrdN = −1.6097 kNm, the bottom strip compressed): the row shows it,
    // −4.60‰ and 3.51e8 · −0.0046 = −1614600 kN/m² -> −1614.60 N/mm².
    S().setArinf(2, 2 * 0.05 * 1e-5);
    S().setNstrisce(2, 2);
    S().setBfRinf(2, 0.05);
    S().setspRinf(2, 1e-5);
    S().setPosStrati(1, 0.40);
    S().setPosStrati(2, 0.0);
    calcola();
    ASSERT_EQ(V().Esito(2).negativo, EsitoRicerca::Convergente);

    const std::vector<std::string> r = righe(positivo());
    const int i = trova(r, std::string(52, ' ') + "per delaminazione intermedia");
    ASSERT_GT(i, 0);
    const std::string& lat = r[i + 1];
    ASSERT_EQ(lat.size(), 49u);
    EXPECT_EQ(lat.substr(0, 33), R9 + "rinforzo later.    -3.28");
    EXPECT_EQ(lat.substr(33, 7), std::string(7, ' '));
    EXPECT_NEAR(std::stod(lat.substr(40, 8)), -1150.8, 0.3);
    EXPECT_EQ(lat.substr(48), " ");
    EXPECT_EQ(r[i + 2], "");
    EXPECT_EQ(r[i + 3], R10 + "Verifica allo S.L.U per flessione (momenti positivi)- sezione non rinforzata");

    const std::vector<std::string> n = righe(negativo());
    const int m = trova(n, R9 + " Momento sollecitante di calcolo    Msd =  100.00 kNm");
    ASSERT_GT(m, 0);
    EXPECT_EQ(n[m + 1], R9 + " Momento resistente di calcolo negativo    Mrd =   -1.61 kNm");
    // At its own limit the strip is named as the material that failed.
    const int l = trova(n, R9 + "rinforzo later.    -4.60       -1614.60  rottura rinforzo per flessione");
    ASSERT_GT(l, m);
    EXPECT_EQ(n[l + 1], "");
    EXPECT_EQ(n[l + 2], R10 + "Verifica allo S.L.U per flessione (momenti negativi)- sezione non rinforzata");
}

TEST_F(SLUFRelazioneTest, SearchWithoutEquilibriumPrintsItsReason) {
    // An end section without anchorage length and Mi = 20 kNm locked in: the bottom strip
    // may not stretch and the strengthened positive moment has no equilibrium.
    P.SezInterm = false;
    P.Mi = 20;
    calcola();
    ASSERT_EQ(V().Esito(2).positivo, EsitoRicerca::AncoraggioNullo);
    const std::vector<std::string> r = righe(positivo());
    const int i = trova(r, R9 + " Momento resistente di calcolo positivo    Mrd = non calcolato");
    ASSERT_GT(i, 0);
    EXPECT_EQ(r[i + 1],
              R9 + " Sezione di estremit\u00E0 senza lunghezza di ancoraggio del rinforzo teso");
    EXPECT_EQ(r[r.size() - 2], R9 + "Fattore di rinforzo Mrd/Mrd' = non calcolabile");
}

TEST_F(SLUFRelazioneTest, ColumnWithoutResultPrintsNoStaleMoment) {
    // A strengthened column computed once and then not again (Mi = 1000 kNm cannot be
    // carried in phase 1) still holds 158.99 kNm: the chapter must not print it.
    calcola();
    ASSERT_NEAR(V().Mrd(2), 158.987, 0.01);
    P.Mi = 1000;
    V().okRinforzo = true;
    V().EseguiVerifiche(Mat(), S(), sle, P.Delam, P.Mi, P.Pfin, P.Avvisi());
    const std::string causa = R9 + " Calcolo non eseguito: prima fase non risolta";
    for (bool pos : {true, false}) {
        SCOPED_TRACE(pos ? "positivo" : "negativo");
        const std::vector<std::string> r = righe(pos ? positivo() : negativo());
        const int i = trova(r, R9 + " Momento resistente di calcolo " + (pos ? "positivo" : "negativo") +
                                   "    Mrd = non calcolato");
        ASSERT_GT(i, 0);
        EXPECT_EQ(r[i + 1], causa);
        EXPECT_EQ(trova(r, R9 + " Momento resistente   di calcolo    Mrd'= " + (pos ? " 139.73" : "  -3.77") + " kNm"),
                  i + 6);
        EXPECT_EQ(r[r.size() - 2], R9 + "Fattore di rinforzo Mrd/Mrd' = non calcolabile");
    }

    // A bending object never computed: both blocks say so, in both chapters.
    SLUF nuovo;
    const std::vector<std::string> r = righe(Relazione(nuovo, P, TitPrg, "", ""));
    EXPECT_EQ(trova(r, R9 + " Momento resistente   di calcolo    Mrd'= non calcolato") + 1,
              trova(r, R9 + " Momento resistente di calcolo positivo    Mrd = non calcolato") + 7);
    EXPECT_EQ(r[r.size() - 2], R9 + "Fattore di rinforzo Mrd/Mrd' = non calcolabile");
}

TEST_F(SLUFRelazioneTest, StrandRowsAndTheirWords) {
    // Strands only (no bar rows): 0.0002 m² 0.05 m above the bottom, no prestressing.
    // fp1d = 1670000 / 1.15 = 1452174 kN/m², fpd = 1860000 / 1.15 = 1617391.
    // Unstrengthened: T = 0.0002 · 1452174 = 290.435 kN -> x = 290.435 / 2752.381 = 0.105521;
    // strand strain −0.0035 · (0.45 − x)/x = −0.0035 · 3.264576 = −0.011426 (−11.43‰),
    // past fp1d / Ep = 0.0074470: hardening; stress −1452.17. With one level the top and
    // bottom rows are the same level.
    S().Nl = 0;
    prova::aggiungiTrefoli(S(), 0.0002, 0.05);
    calcola();
    const std::vector<std::string> r = righe(positivo());
    for (const std::string& l : r) EXPECT_EQ(l.find("As "), std::string::npos) << l;
    const std::string sup = R9 + "Ap superiore      -11.43       -1452.17  trefoli in campo incrudente";
    const std::string inf = R9 + "Ap inferiore      -11.43       -1452.17  acciaio in campo incrudente";
    const int i = trova(r, sup);
    ASSERT_GT(i, 0);
    EXPECT_EQ(r[i + 1], inf);
    // The positive chapter's factor line follows the last row directly.
    EXPECT_EQ(r[i + 2].substr(0, 40), R9 + "Fattore di rinforzo Mrd/Mrd' = ");

    // Rupture of the strands is judged against the strand law and limit in both blocks.
    const double eRinf = -V().Def(10, 2), eNon = -V().Def(10, 1);
    struct Caso {
        const char* nome;
        int leggeBarre, leggeTrefoli;
        double epsuR, epsuP;
        bool rotturaRinf, rotturaNon;
    } casi[] = {
        {"legge dei trefoli incrudente, limite raggiunto", 0, 1, 0.0675, eRinf, true, false},
        {"stesso limite non incrudente", 0, 0, 0.0675, eRinf, false, false},
        {"limite delle barre: non vale per i trefoli", 1, 0, eRinf, 500, false, false},
        {"unstrengthened limit", 0, 1, 0.0675, eNon, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Mat().TipoLegAcciaio = c.leggeBarre;
        Mat().TipoLegAcciaioP = c.leggeTrefoli;
        Mat().epsuR = c.epsuR;
        Mat().epsuP = c.epsuP;
        const std::vector<std::string> t = righe(positivo());
        int rotture = 0;
        for (const std::string& l : t)
            if (l.substr(0, 12) == R9 + "Ap " && l.size() > 49 && l.substr(49) == "rottura acciaio ") ++rotture;
        EXPECT_EQ(rotture, 2 * (c.rotturaRinf + c.rotturaNon));
    }
}

TEST_F(SLUFRelazioneTest, StrandsPastFp1dButBelowFpdAreHardening) {
    // Strands only, 0.00026 m² 0.05 m above the bottom, no prestressing: between the two
    // ends of the hardening line, fp1d / Ep = 1452174 / 1.95e8 = 7.447 ‰ and fpd / Ep =
    // 1617391 / 1.95e8 = 8.294 ‰, the strand has left its elastic branch.
    // Unstrengthened: T = 0.00026 · 1452174 = 377.565 kN -> x = 377.565 / 2752.381 = 0.137178;
    // strand −0.0035 · (0.45 − x) / x = −0.0035 · 2.280428 = −7.98 ‰, stress −1452.17.
    S().Nl = 0;
    prova::aggiungiTrefoli(S(), 0.00026, 0.05);
    calcola();
    const std::vector<std::string> r = righe(positivo());
    const int i = trova(r, R9 + "Ap superiore       -7.98       -1452.17  trefoli in campo incrudente");
    ASSERT_GT(i, 0) << positivo();
    EXPECT_EQ(r[i + 1], R9 + "Ap inferiore       -7.98       -1452.17  acciaio in campo incrudente");
}

}  // namespace
}  // namespace miradux
