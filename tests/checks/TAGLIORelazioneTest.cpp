#include "checks/TAGLIORelazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "checks/TAGLIO.h"
#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "materials/MaterialiNuovoProgetto.h"
#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"
#include "model/Tools.h"

namespace miradux {
namespace {

using Righe = std::vector<std::string>;

const std::string Titolo = "Verifica di una sezione in c.a. rinforzata soggetta a flessione e taglio";
constexpr double Grado = 3.14159265359 / 180;  // the program's degree, as the dialogs store angles

std::string macron(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += "\xC2\xAF";
    return r;
}

// Splits the chapter at CR LF; a line feed without its carriage return fails the test.
Righe dividi(const std::string& t) {
    Righe r;
    std::size_t inizio = 0;
    while (inizio < t.size()) {
        const std::size_t fine = t.find("\r\n", inizio);
        if (fine == std::string::npos) {
            ADD_FAILURE() << "text not ended by CR LF: " << t.substr(inizio);
            break;
        }
        r.push_back(t.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    for (const auto& riga : r) EXPECT_EQ(riga.find('\n'), std::string::npos) << riga;
    return r;
}

// The lines from the first one equal to `da` up to, not including, the first later line
// equal to `a` (to the end when `a` is empty).
Righe tratto(const Righe& r, const std::string& da, const std::string& a = {}) {
    auto i = std::find(r.begin(), r.end(), da);
    if (i == r.end()) {
        ADD_FAILURE() << "line not found: [" << da << "]";
        return {};
    }
    auto j = a.empty() ? r.end() : std::find(i + 1, r.end(), a);
    return Righe(i, j);
}

const std::string RigaArmatura = "                              Armatura e rinforzo a taglio";
const std::string RigaRinforzo = "         Rinforzo a taglio ";
const std::string RigaCoeff = "         Coeff. parz. per il modello di resistenza a taglio Grd,T= 1,20";
const std::string RigaPositivo =
    "                    Verifica allo S.L.U per taglio (per taglio positivo)";
const std::string RigaNegativo =
    "                    Verifica allo S.L.U per taglio (per taglio negativo)";

// Rectangular beam 0.30 x 0.50 m with 9 cm² at the bottom, characteristic concrete
// (Rck 25, fck 20.75 N/mm²), stirrup steel by mean values (fym 440 N/mm², level 1,
// MediTag 1), two stirrup sets on rows 1 and 3 and a blank set on row 2, one bent-bar
// set at 45°, U-jacketing at 90° with one ply of product 5.
struct Banco {
    DatiProgetto P;
    SezCAP& S = P.Sezione();
    MATERIALI& M = P.Materiali();
    TAGLIO T;

    Banco() {
        P.Separatore = ',';
        P.NomePrg = "Quorin_P MIRADUX";
        P.Vsd = 123.456;

        S = prova::rettangolo();
        prova::aggiungiLivello(S, 0.0009, 0.05);
        S.Rc = 0.02;

        test::materialiNuovoProgetto(M);  // Rck 25, fck 20.75, alfa 0.85, Ef 390000, alfaFe 0.9
        M.fyk = 440000;
        M.ValoriMediAs = true;
        M.MediTag = 1;
        M.LCc = 2;
        M.LCs = 1;
        // A product of the archive has its three sizes.
        P.Archivio.set(5, 1, std::string("FibraTest 300"));
        P.Archivio.set(5, 2, 0.0000165);
        P.Archivio.set(5, 3, 0.10);
        P.Archivio.set(5, 4, 0.000165);
        P.Archivio.NProd = 5;

        insieme(&TAGLIO::setSt, 1, 0.008, 0.20, 2);
        insieme(&TAGLIO::setSt, 2, 0.012, 0.30, 0);  // no legs: not printed
        insieme(&TAGLIO::setSt, 3, 0.010, 0.15, 4);
        insieme(&TAGLIO::setFp, 1, 0.016, 0.50, 2);
        T.alfaP = 45 * Grado;
        T.NoStaffe = false;
        T.NoFerriP = false;
        T.teta = 45 * Grado;
        T.TipoConf = 2;
        T.beta = 90 * Grado;
        T.BfRinf = 0.10;
        T.PasRinf = 0.25;
        T.spRinf = 0.000165;
        T.KRinf = 5;
        T.NStrati = 1;
    }

    void insieme(void (TAGLIO::*set)(int, int, double), int riga, double D, double s, double n) {
        (T.*set)(riga, 1, D);
        (T.*set)(riga, 2, s);
        (T.*set)(riga, 3, n);
    }

    // Init gives the design strengths, the tension steel and the areas per metre; the
    // resistances (kN) are chosen, away from rounding halves.
    Righe capitolo(const std::string& intestazione = "Trave T1") {
        T.Init(S, M, 0);
        T.Vrd2i = 412.347;
        T.Vcd = 61.2;
        T.Vwdi = 96.04;
        T.Vwfpi = 150.5;
        T.VwBR = 33.0;
        T.Vrinf = 45.678;
        T.VrdTr = T.Vrd = 353.418;
        T.Vrd2iN = 398.1;
        T.VrdTrN = T.VrdN = 157.24;
        return dividi(Relazione(T, P, Titolo, intestazione, "pagina"));
    }
};

// Numbers of the whole chapter, by hand (Formatta fields: "2.0" 3, "2.1" 5, "1.2" 5,
// "2.2" 6, "2.3" 7, "6.0" 7 characters):
//   Rck 25000/1000 = 25 -> " 25,00"; fck 20.75 -> " 20,75"
//   fcd = 20750 * 0.85 / 1.5 = 11758.33 kN/m² -> " 11,76"
//   fym 440 -> "440,00"; FC(1) = 1.35; fyd = 440000 / 1.35 = 325925.9 -> "325,93"
//   stirrups: 0.008 m -> 8 mm "  8", 0.20 m -> 20 cm " 20,00", 2 legs "  2";
//             0.010 -> " 10", 0.15 -> " 15,00", "  4"
//   bent bars: 45° -> " 45"; 16 mm " 16", 50 cm " 50,00", "  2"
//   Ef 390e6/1000 = 390000 -> " 390000"; alfa 0.9 -> " 0,90"; Efd 351e6 -> " 351000"
//   Rc 0.02 m -> 20 mm " 20,00"; width 10 cm " 10,00"; spacing 25 cm " 25,00"
//   thickness 0.000165 m -> 0.165 mm "  0,165"; b1 90° -> " 90,00"
//   hw = Htot = 0.50 m -> 50 cm " 50,0"; Grd,T 1.2 -> " 1,20"; teta 45° -> " 45,00"
//   Vsd 123.456 -> "123,46"; resistances 412.347 -> "412,35", 61.2 -> " 61,20",
//   96.04 -> " 96,04", 150.5 -> "150,50", 45.678 -> " 45,68", 353.418 -> "353,42",
//   398.1 -> "398,10", 157.24 -> "157,24"
TEST(CapitoloTaglio, CapitoloCompleto) {
    const Righe atteso = {
        "",
        "         Quorin_P MIRADUX 2.1",
        "         " + Titolo,
        "         " + macron(72),
        "         Trave T1",
        "",
        "         Caratteristiche dei materiali",
        "",
        "         Rck =  25,00 N/mm²   fck =  20,75 N/mm²   fcd =  11,76 N/mm²",
        "         fym = 440,00 N/mm²",
        "         Livello di conoscenza = 1      Fattore di confidenza FC= 1,35",
        "         Valori di calcolo pari ai valori medi divisi per FC",
        "         fyd = 325,93 N/mm²",
        "                              Armatura e rinforzo a taglio",
        "                              " + macron(28),
        "         Staffatura presente",
        "",
        "           ø       passo    bracci",
        "          (mm)      (cm)       n.  ",
        "           8       20,00      2",
        "          10       15,00      4",
        "",
        "         Ferri piegati (inclinazione alfa=  45°)",
        "",
        "          ø        passo    ferri",
        "         (mm)      (cm)       n.  ",
        "          16       50,00      2",
        "",
        "         Rinforzo a taglio ",
        "         Ef  =  390000 N/mm²   alfa =  0,90    Efd  =  351000 N/mm²",
        "         Tipo di disposizione :U-JACKETING-90°",
        "         raggio di curvatura degli spigoli =  20,00 mm",
        "",
        "         1 nastro di FibraTest 300 a 1 strato ",
        "         larghezza nastri =  10,00  cm",
        "         passo nastri     =  25,00  cm",
        "         spessore          =   0,165 mm",
        "         inclinazione nastri  b1=  90,00 °",
        "         hw =  50,0 cm         ",
        "",
        RigaCoeff,
        "",
        "         Inclinazione bielle compresse      teta =  45,00 °",
        "",
        "         Taglio sollecitante di calcolo      Vsd = 123,46 kN",
        "",
        RigaPositivo,
        "                    " + macron(52),
        "",
        "         -Verifica a taglio-compressione ",
        "",
        "               VRcd =   412,35 kN",
        "",
        "         -Verifica a taglio-trazione ",
        "",
        "               VRd,ct= 61,20 kN       VRsd,s = 96,04 kN   ",
        "               VRsd,fp=150,50 kN                VRsd,f =  45,68 kN",
        "",
        "                Taglio trazione  VRsd = 353,42 kN",
        "",
        "         Resistenza di progetto a taglio     Vrd =353,42 kN",
        "",
        RigaNegativo,
        "                    " + macron(52),
        "",
        "         -Verifica a taglio-compressione ",
        "",
        "               VRcd =   398,10 kN",
        "",
        "         -Verifica a taglio-trazione ",
        "",
        "               VRd,ct= 61,20 kN       VRsd,s = 96,04 kN   ",
        "",
        "                Taglio trazione  VRsd = 157,24 kN",
        "",
        "         Resistenza di progetto a taglio     Vrd =157,24 kN",
    };
    Banco b;
    EXPECT_EQ(b.capitolo(), atteso);
}

TEST(CapitoloTaglio, SenzaIntestazioneIlTitoloSegueLaRegola) {
    Banco b;
    const Righe r = b.capitolo("");
    ASSERT_GE(r.size(), 6u);
    EXPECT_EQ(r[3], "         " + macron(72));
    EXPECT_EQ(r[4], "         Caratteristiche dei materiali");
    EXPECT_EQ(r[5], "");
}

// The same chapter with the point as separator: every number field keeps its width.
TEST(CapitoloTaglio, SeparatorePunto) {
    Banco b;
    b.P.Separatore = '.';
    b.M.LCc = 1;
    b.M.ValoriMediCls = true;
    b.S.TraveSpessore = true;
    b.T.pasBR = 0.125;
    const Righe r = b.capitolo();
    for (const std::string& attesa : {
             // fcd = 20750 / 1.35 = 15370.37 -> " 15.37"
             std::string("         Livello di conoscenza = 1      Fattore di confidenza FC= 1.35"),
             std::string("         fcd =  15.37 N/mm²"),
             std::string("         fyd = 325.93 N/mm²"),
             std::string("          10       15.00      4"),
             // 0.125 m -> 12.5 cm as plain number text; the bars and the strength that
             // the check takes: ø 10, two legs, fyd = 720 / 1.25 = 576 N/mm²
             std::string("         Rinforzo con barre inghisate   ø 10 a passo 12.5 cm a 2 braccia "),
             std::string("         Acciaio tipo ASTM A193/B7 con fyd = 720/1.25 = 576 N/mm²"),
             std::string("         hw =  50.0 cm         "),
             std::string("         Coeff. parz. per il modello di resistenza a taglio Grd,T= 1.20"),
             std::string("               VRsd,fp=150.50 kN       VRsd,b =  33.00 kN"),
             std::string("         Resistenza di progetto a taglio     Vrd =157.24 kN"),
         })
        EXPECT_NE(std::find(r.begin(), r.end(), attesa), r.end()) << attesa;
}

// The material groups for each combination of value sources. Strengths by hand:
//   mean concrete: MediTag 0 fcd = 20.75; 1 fcd = 20750 / FC(2) = 20750 / 1.2 = 17291.67
//     -> " 17,29"; 2 fcd = 20750 / 1.2 / 1.5 = 11527.78 -> " 11,53"
//   mean steel (FC(1) = 1.35): 0 fyd = 440; 1 fyd = 325.93; 2 fyd = 440000 / 1.35 / 1.15
//     = 283413.8 -> "283,41"; characteristic steel fyd = 440000 / 1.15 = 382608.7 -> "382,61"
TEST(CapitoloTaglio, GruppiDeiMateriali) {
    const std::string rcm = "         Rcm =  25,00 N/mm²      fcm    =  20,75 N/mm²";
    const std::string livC = "         Livello di conoscenza = 2      Fattore di confidenza FC= 1,2";
    const std::string livS = "         Livello di conoscenza = 1      Fattore di confidenza FC= 1,35";
    const std::string medi = "         Valori di calcolo pari ai valori medi";
    const std::string fc = medi + " divisi per FC";
    const std::string fcg = fc + " e per il coeff. parziale";
    struct Caso {
        const char* nome;
        bool mediCls, mediAs;
        int MediTag;
        Righe righe;
    } casi[] = {
        {"cls medi, acciaio caratteristico", true, false, 1,
         {rcm, livC, fc, "         fcd =  17,29 N/mm²",
          "         fyk = 440,00 N/mm²   fyd = 382,61 N/mm²"}},
        {"cls caratteristico, acciaio medio", false, true, 0,
         {"         Rck =  25,00 N/mm²   fck =  20,75 N/mm²   fcd =  11,76 N/mm²",
          "         fym = 440,00 N/mm²", livS, medi, "         fyd = 440,00 N/mm²"}},
        {"entrambi medi, MediTag 2", true, true, 2,
         {rcm, livC, fcg, "         fcd =  11,53 N/mm²", "         fym = 440,00 N/mm²", livS,
          fcg, "         fyd = 283,41 N/mm²"}},
        {"entrambi medi, MediTag 0", true, true, 0,
         {rcm, livC, medi, "         fcd =  20,75 N/mm²", "         fym = 440,00 N/mm²", livS,
          medi, "         fyd = 440,00 N/mm²"}},
        {"entrambi caratteristici", false, false, 1,
         {"         Rck =  25,00 N/mm²   fck =  20,75 N/mm²   fcd =  11,76 N/mm²",
          "         fyk = 440,00 N/mm²   fyd = 382,61 N/mm²"}},
    };
    for (auto& c : casi) {
        Banco b;
        b.M.ValoriMediCls = c.mediCls;
        b.M.ValoriMediAs = c.mediAs;
        b.M.MediTag = c.MediTag;
        Righe gruppo = tratto(b.capitolo(), "         Caratteristiche dei materiali", RigaArmatura);
        ASSERT_FALSE(gruppo.empty()) << c.nome;
        gruppo.erase(gruppo.begin(), gruppo.begin() + 2);  // the title and its empty line
        EXPECT_EQ(gruppo, c.righe) << c.nome;
    }
}

// What stands between the rule under "Armatura e rinforzo a taglio" and the strengthening.
TEST(CapitoloTaglio, StaffeEFerriPiegati) {
    const Righe staffe = {"         Staffatura presente", "",
                          "           ø       passo    bracci",
                          "          (mm)      (cm)       n.  ",
                          "           8       20,00      2", "          10       15,00      4"};
    const Righe piegati = {"", "         Ferri piegati (inclinazione alfa=  45°)", "",
                           "          ø        passo    ferri",
                           "         (mm)      (cm)       n.  ",
                           "          16       50,00      2"};
    auto unisci = [](Righe a, const Righe& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Caso {
        const char* nome;
        std::function<void(TAGLIO&)> prepara;
        Righe righe;
    } casi[] = {
        {"staffe e ferri piegati", [](TAGLIO&) {}, unisci(staffe, piegati)},
        {"passo staffe non regolamentare",
         [](TAGLIO& t) { t.NoStaffe = t.PassoStaffeKO = true; },
         {"         Staffe con passo inferiore ai minimi regolamentari"}},
        {"staffe assenti: nemmeno i ferri piegati", [](TAGLIO& t) { t.NoStaffe = true; },
         {"         Staffatura non presente o non rilevata"}},
        {"solo ferri piegati",
         [](TAGLIO& t) {
             for (int R = 1; R <= 4; ++R) t.setSt(R, 3, 0);
         },
         piegati},
        {"solo staffe", [](TAGLIO& t) { t.setFp(1, 2, 0); }, staffe},
        // Legs per metre of slab: 2.5 keeps its units under those of the whole counts.
        {"bracci non interi",
         [](TAGLIO& t) {
             t.setSt(1, 3, 2.5);
             t.setFp(1, 2, 0);
         },
         {staffe[0], staffe[1], staffe[2], staffe[3], "           8       20,00      2,50", staffe[5]}},
    };
    for (auto& c : casi) {
        Banco b;
        c.prepara(b.T);
        Righe blocco = tratto(b.capitolo(), RigaArmatura, RigaRinforzo);
        ASSERT_GE(blocco.size(), 3u) << c.nome;
        blocco.erase(blocco.begin(), blocco.begin() + 2);
        ASSERT_EQ(blocco.back(), "") << c.nome;  // the empty line before "Rinforzo a taglio "
        blocco.pop_back();
        EXPECT_EQ(blocco, c.righe) << c.nome;
    }
}

// The tension-steel line follows hw with OpzTaglio 1 or without stirrups; otherwise the
// nine blanks end the hw line. Ast = 0.0009 m² -> 9 cm² "  9,00".
TEST(CapitoloTaglio, RigaArmaturaTesa) {
    const Righe conAst = {"         hw =  50,0 cm",
                          "         Armatura in zona tesa:         Ast =   9,00 cm²", "",
                          "         ", ""};
    const Righe senzaAst = {"         hw =  50,0 cm         ", ""};
    struct Caso {
        const char* nome;
        int OpzTaglio;
        bool NoStaffe;
        const Righe& righe;
    } casi[] = {
        {"opzione 0 con staffe", 0, false, senzaAst},
        {"opzione 1", 1, false, conAst},
        {"senza staffe", 0, true, conAst},
        {"opzione 2 con staffe", 2, false, senzaAst},
    };
    for (auto& c : casi) {
        Banco b;
        b.P.OpzTaglio = c.OpzTaglio;
        b.T.NoStaffe = c.NoStaffe;
        const Righe r = b.capitolo();
        auto i = std::find_if(r.begin(), r.end(),
                              [](const std::string& s) { return s.rfind("         hw = ", 0) == 0; });
        ASSERT_NE(i, r.end()) << c.nome;
        EXPECT_EQ(Righe(i, i + static_cast<long>(c.righe.size())), c.righe) << c.nome;
        EXPECT_EQ(*(i + static_cast<long>(c.righe.size())), RigaCoeff) << c.nome;
    }
}

// The strengthening lines from "Rinforzo a taglio " to the hw line.
TEST(CapitoloTaglio, RinforzoATaglio) {
    const std::string ef = "         Ef  =  390000 N/mm²   alfa =  0,90    Efd  =  351000 N/mm²";
    const std::string raggio = "         raggio di curvatura degli spigoli =  20,00 mm";
    const std::string larghezza = "         larghezza nastri =  10,00  cm";
    const std::string passo = "         passo nastri     =  25,00  cm";
    const std::string spessore = "         spessore          =   0,165 mm";
    const std::string b90 = "         inclinazione nastri  b1=  90,00 °";
    struct Caso {
        const char* nome;
        std::function<void(TAGLIO&, SezCAP&)> prepara;
        Righe righe;
    } casi[] = {
        // 0.20 m -> 20 cm, plain number text; the glued-in bars as the check takes them:
        // ø 10 mm, two legs, fyd = 720 / 1.25 = 576 N/mm² (1.25 written "1,25")
        {"trave in spessore",
         [](TAGLIO& t, SezCAP& s) {
             s.TraveSpessore = true;
             t.pasBR = 0.20;
         },
         {"         Rinforzo con barre inghisate   ø 10 a passo 20 cm a 2 braccia ",
          "         Acciaio tipo ASTM A193/B7 con fyd = 720/1,25 = 576 N/mm²", ""}},
        // b1 45° -> " 45,00", b2 30° -> " 30,0"
        {"fogli continui con due strati",
         [](TAGLIO& t, SezCAP&) {
             t.FogliContinui = true;
             t.TipoConf = 5;
             t.beta = 45 * Grado;
             t.beta1 = 30 * Grado;
             t.NStrati = 2;
         },
         {ef, "         Tipo di disposizione :COMPLETE WRAPPING-45°", raggio, "",
          "         1 nastro di FibraTest 300 a 2 strati ",
          "         Fogli continui : larghezza/passo =1", spessore,
          "         inclinazione nastri  b1=  45,00 °    b2 =  30,0 °"}},
        {"disposizione fuori elenco",
         [](TAGLIO& t, SezCAP&) {
             t.TipoConf = 7;
             t.KRinf = 0;
         },
         {ef, "         Tipo di disposizione :", raggio, larghezza, passo, spessore, b90}},
        {"disposizione nulla senza raggio",
         [](TAGLIO& t, SezCAP&) {
             t.TipoConf = 0;
             t.KRinf = 0;
         },
         {ef, "         Tipo di disposizione :", larghezza, passo, spessore, b90}},
        // a product the table lacks is named by its number
        {"prodotto fuori archivio",
         [](TAGLIO& t, SezCAP&) { t.KRinf = 9; },
         {ef, "         Tipo di disposizione :U-JACKETING-90°", raggio, "",
          "         1 nastro di prodotto n. 9 (non in archivio) a 1 strato ", larghezza, passo, spessore, b90}},
    };
    for (auto& c : casi) {
        Banco b;
        c.prepara(b.T, b.S);
        Righe blocco = tratto(b.capitolo(), RigaRinforzo);
        ASSERT_FALSE(blocco.empty()) << c.nome;
        auto hw = std::find_if(blocco.begin(), blocco.end(),
                               [](const std::string& s) { return s.rfind("         hw =", 0) == 0; });
        EXPECT_EQ(Righe(blocco.begin() + 1, hw), c.righe) << c.nome;
    }
}

// The contribution lines of both shear signs, by beam kind, layout and bent bars.
//   VwBR 33.0 -> " 33,00"; Vwfpi 150.5 -> "150,50"; Vrinf 45.678 -> " 45,68"
TEST(CapitoloTaglio, ContributiPerSegno) {
    const std::string b = "       VRsd,b =  33,00 kN";
    const std::string f = "                VRsd,f =  45,68 kN";
    const std::string fp = "               VRsd,fp=150,50 kN";
    const std::string ct = "               VRd,ct= 61,20 kN       VRsd,s = 96,04 kN   ";
    struct Caso {
        const char* nome;
        bool spessore;
        int TipoConf;
        bool piegati;
        std::string positivo;
        Righe negativo;  // the lines between VRd,ct and the empty line before the tie
    } casi[] = {
        {"trave in spessore con piegati", true, 2, true, fp + b, {b}},
        {"trave in spessore senza piegati", true, 6, false, b, {b}},
        {"U a 90 con piegati", false, 2, true, fp + f, {}},
        {"fasciatura completa a 90", false, 6, false, f, {f}},
        {"fasciatura completa a 45", false, 5, false, f, {}},
    };
    for (auto& c : casi) {
        Banco b;
        b.S.TraveSpessore = c.spessore;
        b.T.TipoConf = c.TipoConf;
        if (!c.piegati) b.T.setFp(1, 3, 0);
        const Righe r = b.capitolo();
        const Righe pos = tratto(r, RigaPositivo, RigaNegativo);
        auto i = std::find(pos.begin(), pos.end(), ct);
        ASSERT_NE(i, pos.end()) << c.nome;
        EXPECT_EQ(*(i + 1), c.positivo) << c.nome;
        EXPECT_EQ(*(i + 2), "") << c.nome;

        const Righe neg = tratto(r, RigaNegativo);
        auto j = std::find(neg.begin(), neg.end(), ct);
        ASSERT_NE(j, neg.end()) << c.nome;
        const auto fine = j + 1 + static_cast<long>(c.negativo.size());
        EXPECT_EQ(Righe(j + 1, fine), c.negativo) << c.nome;
        EXPECT_EQ(*fine, "") << c.nome;
    }
}

// Fibres that the check does not count say why under the fibre line of the positive-shear
// block: strips leaning back along the struts or beyond them (b1 >= 180° - teta, here 135°),
// or at less than 45° to the axis. Any other angle, the null one, a beam within the slab
// thickness or no fibre thickness adds no line.
TEST(CapitoloTaglio, FibreCheNonPortanoDiconoPerche) {
    const std::string ct = "               VRd,ct= 61,20 kN       VRsd,s = 96,04 kN   ";
    const Righe oltre = {"               Nastri paralleli alle bielle compresse o inclinati oltre",
                         "               (cot(teta) + cot(b1) <= 0): non tesi dalle fessure, VRsd,f = 0"};
    const Righe sotto45 = {"               Fibre a meno di 45° dall'asse della trave: VRsd,f = 0"};
    struct Caso {
        const char* nome;
        double gradi;
        bool spessore, fibra;
        Righe nota;
    } casi[] = {
        {"170°", 170, false, true, oltre},
        {"sul limite 135°", 135, false, true, oltre},
        {"180°", 180, false, true, oltre},
        {"134°", 134, false, true, {}},
        {"90°", 90, false, true, {}},
        {"45°", 45, false, true, {}},
        {"44.9°", 44.9, false, true, sotto45},
        {"10°", 10, false, true, sotto45},
        {"0°", 0, false, true, {}},
        {"trave in spessore a 170°", 170, true, true, {}},
        {"trave in spessore a 30°", 30, true, true, {}},
        {"senza spessore della fibra a 170°", 170, false, false, {}},
        {"senza spessore della fibra a 30°", 30, false, false, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.T.beta = c.gradi * Grado;
        b.S.TraveSpessore = c.spessore;
        if (!c.fibra) b.T.spRinf = 0;
        b.T.setFp(1, 3, 0);
        const Righe r = b.capitolo();
        const Righe pos = tratto(r, RigaPositivo, RigaNegativo);
        auto i = std::find(pos.begin(), pos.end(), ct);
        ASSERT_NE(i, pos.end());
        const Righe dopo(i + 2, std::find(i + 2, pos.end(), std::string()));
        EXPECT_EQ(dopo, c.nota);
        // Said once: the reversed-shear block has no such line.
        const Righe neg = tratto(r, RigaNegativo);
        for (const Righe* n : {&oltre, &sotto45}) EXPECT_EQ(std::find(neg.begin(), neg.end(), (*n)[0]), neg.end());
    }
}

// A project without section or materials yet: the chapter reads fresh objects' values
// and prints zeros where nothing was entered.
TEST(CapitoloTaglioNuovo, ProgettoVuoto) {
    DatiProgetto P;
    P.Separatore = ',';
    TAGLIO T;
    T.teta = 45 * 3.14159265359 / 180;  // the angle of a new project
    const Righe r = dividi(Relazione(T, P, Titolo, "", ""));
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[1], "          2.1");
    EXPECT_EQ(r[4], "         Caratteristiche dei materiali");
    EXPECT_EQ(r.back(), "         Resistenza di progetto a taglio     Vrd =  0,00 kN");
}

}  // namespace
}  // namespace miradux
