#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/SLE.h"
#include "checks/SLERelazione.h"
#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {
namespace {

const std::string TitPrg =
    "Verifica di una sezione in c.a. rinforzata soggetta a flessione e taglio";
const std::string Nmm2 = " N/mm\u00B2";

std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Mac(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "\u00AF";
    return t;
}

// The lines of a chapter; every line must end with CR LF and hold no other line break.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> r;
    std::size_t da = 0;
    for (std::size_t a; (a = testo.find("\r\n", da)) != std::string::npos; da = a + 2)
        r.push_back(testo.substr(da, a - da));
    EXPECT_EQ(da, testo.size()) << "text after the last CR LF";
    for (const std::string& l : r) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
    return r;
}

void ConfrontaRighe(const std::vector<std::string>& attese, const std::vector<std::string>& righe) {
    ASSERT_EQ(righe.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(righe[i], attese[i]) << "line " << i;
}

// Expected lines of the fixture's interface block: the Ga line and each combination.
// Ga 3000000 / 1000 = 3000.00: 7 characters in a field of 6.
std::string RigaGa() {
    return B(9) + "modulo di elasticit\u00E0 tangenziale dell'adesivo  Ga = " + "3000,00" + Nmm2;
}
std::vector<std::string> RigheCombinazione(const std::string& nome, const std::string& V,
                                           const std::string& tau, const std::string& fbd) {
    return {B(9) + nome, B(9) + "taglio sollecitante" + B(28) + "V  = " + V + " kN",
            B(9) + "tensione tangenziale equivalente" + B(14) + "tau = " + tau + Nmm2,
            B(9) + "resistenza di adesione rinforzo-cls" + B(11) + "fbd = " + fbd + Nmm2};
}
// V 85.00 kN; tau 412.6 / 1000 = 0.4126 -> 0,413; fbd 1547.3 / 1000 = 1.5473 -> 1,547
std::vector<std::string> RigheFrequente() {
    return RigheCombinazione("Combinazione frequente", "  85,00", "   0,413", "   1,547");
}
// V 102.50 kN; tau 2175.4 / 1000 = 2.1754 -> 2,175; fbd 1856.8 / 1000 = 1.8568 -> 1,857
std::vector<std::string> RigheRara() {
    return RigheCombinazione("Combinazione rara", " 102,50", "   2,175", "   1,857");
}

// The rare row of the fixture with the given concrete and bar cells (marks included):
// Mra 130 -> 130,00; Xn 0.2261 -> 0,23; sigmaP min(-1200000, -1250000) / 1000 = -1250.00
// written whole (8 characters); sigmaR min(-120000, 5000) / 1000 = -120.00.
std::string RigaRara(const std::string& sigmaC, const std::string& sigmaS) {
    return B(9) + "rara            " + B(1) + " 130,00" + B(3) + "   0,23" + B(3) + sigmaC + B(3) +
           sigmaS + B(3) + "-1250,00" + B(3) + "-120,00";
}

std::vector<std::string> Unisci(std::initializer_list<std::vector<std::string>> parti) {
    std::vector<std::string> r;
    for (const auto& p : parti) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// A project with a rectangular strengthened beam's service results: limits for fck = 25 N/mm²,
// fyk = 450 N/mm², fpk = 1860 N/mm², strands with a final force, and the interface check of
// both combinations.
struct Capitolo : ::testing::Test {
    DatiProgetto P;
    SLE V;

    void SetUp() override {
        P.Separatore = ',';
        P.NomePrg = "Quorin_P MIRADUX";
        MATERIALI& m = P.Materiali();
        m.setSigLimC(1, 11250);   // 0.45 · 25000
        m.setSigLimC(2, 15000);   // 0.60 · 25000
        m.SigLimS = -360000;      // −0.8 · 450000
        m.SigLimP = -1116000;     // −0.6 · 1860000
        m.Ga = 3000000;
        V.fbdFre = 1547.3;
        V.FbdRa = 1856.8;
        P.Sezione().ta = 0.0015;
        P.Sezione().tc = 0.02;
        P.Pfin = 850.5;
        P.Mi = 40;
        P.Mqp = 90;
        P.Mfre = 110;
        P.Mra = 130;
        P.Xa = 0.35;
        P.Vfre = 85;
        P.Vra = 102.5;

        V.okMi = true;
        V.Xni = 0.1862;
        V.sigsup1 = 12000;  // above SigLimC(1): the initial row is never marked
        V.siginf1 = -150;
        V.sigSsup1 = 30000;
        V.sigSinf1 = -95000;
        V.sigPsup1 = -1150000;
        V.sigPinf1 = -1160000;  // beyond SigLimP: the strand cells are never marked

        V.okMqp = true;
        V.Xnf = 0.2104;
        V.sigsup12 = 11250;  // equal to SigLimC(1): no mark
        V.siginf12 = -300;
        V.sigSsup12 = -12000;
        V.sigSinf12 = -370000;  // beyond SigLimS, but the quasi-permanent bars are not checked
        V.sigRinf = -85000;
        V.sigRsup = 0;

        V.okMfre = true;
        V.XnfFre = 0.218;
        V.sigsupFre = 16000;  // beyond SigLimC(2): the frequent row is never marked
        V.siginfFre = 0;
        V.sigSsupFre = -10000;
        V.sigSinfFre = -200000;
        V.sigRinfFre = -100000;
        V.sigRsupFre = -2000;

        V.okMra = true;
        V.XnfRa = 0.2261;
        V.sigsupRa = 15600;  // beyond SigLimC(2)
        V.siginfRa = 0;
        V.sigSsupRa = -20000;
        V.sigSinfRa = -365000;  // beyond SigLimS
        V.sigPsupRa = -1200000;
        V.sigPinfRa = -1250000;
        V.sigRinfRa = -120000;
        V.sigRsupRa = 5000;

        V.TaubFre = 412.6;
        V.TaubRa = 2175.4;
        P.setOkTau(0, true);
        P.setOkTau(1, true);
    }
    std::string Testo(const std::string& Titolo = "Trave T3 - campata centrale") {
        return Relazione(V, P, TitPrg, Titolo, "pagina");
    }
    // The table row that starts with the label.
    std::string RigaDi(const std::string& etichetta) {
        for (const std::string& l : Righe(Testo()))
            if (l.rfind(B(9) + etichetta, 0) == 0) return l;
        return "<no row " + etichetta + ">";
    }
};

// Header, limits, table of the four states and the interface block of both combinations.
// Numbers are Formatta fields: "3.2" 7 characters, "2.2" 6, "3.3" 8, wider values whole.
TEST_F(Capitolo, TestoCompletoConSeparatoreVirgola) {
    const std::vector<std::string> attese = {
        "",
        B(9) + "Quorin_P MIRADUX 2.1",
        B(9) + TitPrg,
        B(9) + Mac(72),
        B(9) + "Trave T3 - campata centrale",
        "",
        B(20) + "Verifica allo S.L.E - controllo delle tensioni",
        B(20) + Mac(46),
        B(9) + "Calcolo eseguito con i legami costitutivi non lineari dei materiali ",
        B(9) + "Tensione di compressione limite nel calcestruzzo",
        // 11250 / 1000 = 11.25; 15000 / 1000 = 15.00
        B(12) + "-per la comb. quasi permanente: " + "  11,25" + Nmm2,
        B(12) + "-per la comb. rara            : " + "  15,00" + Nmm2,
        B(9) + "Tensione di trazione limite nell'armatura ordinaria",
        // -360000 / 1000 = -360.00, exactly 7 characters
        B(12) + "-per la comb. rara            : " + "-360,00" + Nmm2,
        "",
        B(9) + "Tensione di trazione limite nell'armatura di precompressione",
        // -1116000 / 1000 = -1116.00: 8 characters, wider than the field
        B(12) + "-per la comb. rara            : " + "-1116,00" + Nmm2,
        "",
        B(9) + " Forza di precompressione finale" + B(3) + " P   = " + " 850,50" + " kN",
        "",
        "",
        B(17) + "Tabella delle tensioni normali massime nei materiali ",
        "",
        B(9) + "comb." + B(16) + "M" + B(9) + "Xn" + B(6) + "sigmaC" + B(3) + "sigmaS" + B(3) +
            "sigmaP" + B(3) + "sigmaR",
        B(29) + "kNm" + B(8) + "m" + B(8) + "N/mm\u00B2" + B(4) + "N/mm\u00B2" + B(4) +
            "N/mm\u00B2" + B(4) + "N/mm\u00B2",
        "",
        // Initial: Xn 0.1862 -> 0,19; sigmaC max(12000, -150) = 12.00; sigmaS
        // min(30000, -95000) = -95.00; sigmaP min(-1150000, -1160000) = -1160.00 (whole,
        // 8 characters); no fibre column and no mark.
        B(9) + "soll. iniziali  " + B(1) + "  40,00" + B(3) + "   0,19" + B(3) + "  12,00" + B(3) +
            " -95,00" + B(3) + "-1160,00",
        // Quasi-permanent: sigmaC max(11250, -300) = 11.25 = limit, no mark; sigmaS
        // min(-12000, -370000) = -370.00; sigmaP 0; sigmaR min(-85000, 0) = -85.00.
        B(9) + "quasi permanente" + B(1) + "  90,00" + B(3) + "   0,21" + B(3) + "  11,25" + B(3) +
            "-370,00" + B(3) + "   0,00" + B(3) + " -85,00",
        // Frequent: sigmaC 16.00 over the rare limit but unmarked; sigmaS -200.00; sigmaR
        // min(-100000, -2000) = -100.00.
        B(9) + "frequente       " + B(1) + " 110,00" + B(3) + "   0,22" + B(3) + "  16,00" + B(3) +
            "-200,00" + B(3) + "   0,00" + B(3) + "-100,00",
        // Rare: |15600| > |15000| and |-365000| > |-360000| are marked, each mark shifting
        // the rest one character.
        RigaRara("  15,60*", "-365,00*"),
        "",
        B(9) + "* verifica non soddisfatta",
        "",
        "",
        "",
        "",
        B(9) + "Verifica delle tensioni tangenziali di interfaccia ",
        B(9) + "(sezione di inizio rinforzo) ",
        "",
        B(9) + "distanza della sezione dall'appoggio" + B(11) + "Xa = " + "  0,35" + " m",
        // ta 0.0015 m × 1000 = 1.50 mm; tc 0.02 m × 1000 = 20.00 mm
        B(9) + "spessore dell'adesivo" + B(26) + "ta = " + "  1,50" + " mm",
        B(9) + "spessore efficace di calcestruzzo" + B(14) + "tc = " + " 20,00" + " mm",
        RigaGa(),
        "",
    };
    ConfrontaRighe(Unisci({attese, RigheFrequente(), {""}, RigheRara()}), Righe(Testo()));
}

// Without a job heading the title follows the rule; without interface rows the chapter
// ends with the two empty lines after the legend. The point separator reaches every number.
TEST_F(Capitolo, SenzaIntestazioneNeInterfacciaConSeparatorePunto) {
    P.Separatore = '.';
    P.setOkTau(0, false);
    P.setOkTau(1, false);
    const std::vector<std::string> righe = Righe(Testo(""));
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(righe[3], B(9) + Mac(72));
    EXPECT_EQ(righe[4], B(20) + "Verifica allo S.L.E - controllo delle tensioni");
    EXPECT_EQ(righe[8], B(12) + "-per la comb. quasi permanente: " + "  11.25" + Nmm2);
    const std::vector<std::string> coda = {
        B(9) + "rara            " + B(1) + " 130.00" + B(3) + "   0.23" + B(3) + "  15.60*" +
            B(3) + "-365.00*" + B(3) + "-1250.00" + B(3) + "-120.00",
        "",
        B(9) + "* verifica non soddisfatta",
        "",
        "",
    };
    ConfrontaRighe(coda, std::vector<std::string>(righe.end() - 5, righe.end()));
}

// The footer text is not read, and a second call gives the same text.
TEST_F(Capitolo, PieDiPaginaIgnoratoETestoRipetibile) {
    const std::string t = Testo();
    EXPECT_EQ(Relazione(V, P, TitPrg, "Trave T3 - campata centrale", ""), t);
    EXPECT_EQ(Relazione(V, P, TitPrg, "Trave T3 - campata centrale", "altro piede"), t);
}

// A state whose flag is off prints its label and moment only, whatever its block holds.
TEST_F(Capitolo, StatoNonCalcolatoHaSoloEtichettaEMomento) {
    V.okMi = false;
    V.okMqp = false;
    V.okMfre = false;
    V.okMra = false;
    P.Mra = -1250;  // -1250.00: 8 characters, one more than the "3.2" field
    EXPECT_EQ(RigaDi("soll. iniziali"), B(9) + "soll. iniziali  " + B(1) + "  40,00");
    EXPECT_EQ(RigaDi("quasi permanente"), B(9) + "quasi permanente" + B(1) + "  90,00");
    EXPECT_EQ(RigaDi("frequente"), B(9) + "frequente       " + B(1) + " 110,00");
    EXPECT_EQ(RigaDi("rara"), B(9) + "rara            " + B(1) + "-1250,00");
    // The legend stays although no cell can carry a mark.
    const std::vector<std::string> righe = Righe(Testo());
    EXPECT_NE(std::find(righe.begin(), righe.end(), B(9) + "* verifica non soddisfatta"),
              righe.end());
}

// The marks compare magnitudes strictly: a stress equal to its limit, or of the opposite
// sign with a smaller magnitude, is not marked; a larger one is, on either sign.
TEST_F(Capitolo, SegniDiSuperamentoDelleTensioni) {
    struct Caso {
        const char* nome;
        double sigsupRa, sigSsupRa, sigSinfRa;
        std::string sigmaC, sigmaS;  // cells as printed, mark included
    };
    const Caso casi[] = {
        // 15000 = limit; min(-20000, -360000) = -360000 = limit: no marks
        {"uguali ai limiti", 15000, -20000, -360000, "  15,00", "-360,00"},
        // 15000.4 / 1000 = 15.0004 -> 15,00 but above the limit: marked; so is -360000.4
        {"appena oltre", 15000.4, -20000, -360000.4, "  15,00*", "-360,00*"},
        // sigmaC 14999 -> 15,00 within; sigmaS min(-20000, 370000) = -20000 within
        {"entro i limiti", 14999, -20000, 370000, "  15,00", " -20,00"},
        // compressed bars beyond the tension limit in magnitude: min(380000, 390000)
        {"barre compresse", 14000, 380000, 390000, "  14,00", " 380,00*"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        V.sigsupRa = c.sigsupRa;
        V.sigSsupRa = c.sigSsupRa;
        V.sigSinfRa = c.sigSinfRa;
        EXPECT_EQ(RigaDi("rara"), RigaRara(c.sigmaC, c.sigmaS));
    }
}

// The interface block prints the rows of each combination only when they were computed.
TEST_F(Capitolo, BloccoInterfacciaPerCombinazione) {
    struct Caso {
        bool fre, ra;
        std::vector<std::string> fine;  // the lines from the Ga line to the end
    };
    const Caso casi[] = {
        {false, true, Unisci({{RigaGa(), "", ""}, RigheRara()})},
        {true, false, Unisci({{RigaGa(), ""}, RigheFrequente()})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fre ? "frequente" : "rara");
        P.setOkTau(0, c.fre);
        P.setOkTau(1, c.ra);
        const std::vector<std::string> righe = Righe(Testo());
        ASSERT_GE(righe.size(), c.fine.size());
        ConfrontaRighe(c.fine, std::vector<std::string>(righe.end() - static_cast<long>(c.fine.size()),
                                                        righe.end()));
    }
}

// A fresh project: no materials object yet, no prestressing, every state unset; the chapter
// still builds, with zero limits and Pfin 0.
TEST(CapitoloProgettoNuovo, LimitiEForzaANulla) {
    DatiProgetto P;
    P.Separatore = ',';
    P.NomePrg = "Quorin_P MIRADUX";
    SLE V;
    const std::vector<std::string> righe = Righe(Relazione(V, P, TitPrg, "", ""));
    ASSERT_GE(righe.size(), 17u);
    EXPECT_EQ(righe[8], B(12) + "-per la comb. quasi permanente: " + "   0,00" + Nmm2);
    EXPECT_EQ(righe[16], B(9) + " Forza di precompressione finale" + B(3) + " P   = " + "   0,00" +
                             " kN");
    EXPECT_EQ(righe.back(), "");
}

}  // namespace
}  // namespace miradux
