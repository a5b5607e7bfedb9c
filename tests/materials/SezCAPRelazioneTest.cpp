#include "materials/SezCAPRelazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "materials/MaterialiNuovoProgetto.h"
#include "model/Archivio.h"
#include "model/Relazione.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

using namespace miradux;

namespace {

// The expected texts are written out here piece by piece, from the chapter's layout.
std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string mac(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xC2\xAF";  // U+00AF in UTF-8
    return s;
}
const std::string R9 = b(9);
const std::string PM = "\xE2\x80\xB0";  // U+2030 in UTF-8
const std::string Nmm2 = " N/mm\xC2\xB2";
const std::string Reg = "\xC2\xAE";
const std::string TitPrg = "Verifica di una sezione in c.a. rinforzata soggetta a flessione e taglio";

// Lines that both whole-chapter projects share: the concrete's partial factors and
// strains, and the fibre system block.
std::vector<std::string> righeAlfaEpck() {
    return {
        R9 + "alfa = " + "  0,85" + b(12) + "gammac = " + "  1,50",
        R9 + "epck = " + "  2,00" + PM + b(11) + "epcu   = " + "  3,50" + PM,
    };
}

std::vector<std::string> righeFibra(const std::string& tipo) {
    return {
        R9 + "CFRP MIRADUX" + Reg + " Quorin" + "  -Sistema tipo " + tipo + "-CNR DT200",
        R9 + "Ef  = " + " 390000" + Nmm2 + b(3) + "alfa = " + " 0,90" + "    Efd  = " + " 351000" + Nmm2,
        R9 + "efk = " + "  8,00" + PM,
        R9 + "coefficiente di omogeneizzazione rinf/cls  = " + " 18",
        R9 + "coefficienti parziali per i materiali: " + "rottura       Gf   =" + " 1,10",
        R9 + b(39) + "delaminazione Gf,d =" + " 1,20",
        R9 + "fattore di conversione ambientale                    na   =" + " 0,95",
        R9 + "fattore di conversione per effetti di lunga durata   nl   =" + " 0,80",
        "",
        b(25) + "Sezione, armatura e rinforzo a flessione",
        b(25) + mac(40),
    };
}

std::vector<std::string> blocchi(std::initializer_list<std::vector<std::string>> parti) {
    std::vector<std::string> r;
    for (const auto& p : parti) r.insert(r.end(), p.begin(), p.end());
    return r;
}

std::vector<std::string> righe(const std::string& t) {
    std::vector<std::string> r;
    std::size_t da = 0;
    for (std::size_t p; (p = t.find("\r\n", da)) != std::string::npos; da = p + 2)
        r.push_back(t.substr(da, p - da));
    if (da < t.size()) r.push_back(t.substr(da) + "<senza CR LF>");
    return r;
}

std::string unisci(const std::vector<std::string>& r) {
    std::string t;
    for (const std::string& x : r) t += x + "\r\n";
    return t;
}

// Line by line first, so a failure names the line; then the whole text, line ends included.
void confronta(const std::string& ottenuto, const std::vector<std::string>& atteso) {
    const std::vector<std::string> r = righe(ottenuto);
    for (std::size_t i = 0; i < std::min(r.size(), atteso.size()); ++i)
        EXPECT_EQ(r[i], atteso[i]) << "riga " << i + 1;
    EXPECT_EQ(r.size(), atteso.size());
    EXPECT_EQ(ottenuto, unisci(atteso));
}

bool contiene(const std::string& t, const std::string& riga) {
    for (const std::string& r : righe(t))
        if (r == riga) return true;
    return false;
}

// Materials of a new project (characteristic values, elastic-plastic laws), with the
// cover concrete of the debonding check.
void materialiBase(MATERIALI& m) {
    test::materialiNuovoProgetto(m);
    m.RckS = 25000;
}

void progettoBase(DatiProgetto& p) {
    p.NomePrg = "Quorin_P MIRADUX";
    p.TipoSistema = "A";
    InizArchivio(p.Archivio);
    materialiBase(p.Materiali());
    SezCAP& s = p.Sezione();
    s.MatDim(50, 0, 20, 20);
}

void aggiungiStrato(SezCAP& s, double bs, double bi, double h) {
    ++s.Nt;
    s.setTr(s.Nt, 1, bs);
    s.setTr(s.Nt, 2, bi);
    s.setTr(s.Nt, 3, h);
}

void aggiungiBarre(SezCAP& s, double n, double diam, double y) {
    ++s.Nl;
    s.setAf(s.Nl, 1, n);
    s.setAf(s.Nl, 2, diam);
    s.setAf(s.Nl, 4, y);
}

void aggiungiTrefoli(SezCAP& s, double n, double diam, double areaUno, double y) {
    ++s.Np;
    s.setAp(s.Np, 1, n);
    s.setAp(s.Np, 2, y);
    s.setAp(s.Np, 3, diam);
    s.setAp(s.Np, 4, areaUno);
    s.setAp(s.Np, 5, n * areaUno);
}

// Fibre from product row `prodotto` of the built-in table, as the strengthening dialog
// stores it.
void rinforzo(DatiProgetto& p, int k, int prodotto, int strisce, int strati) {
    SezCAP& s = p.Sezione();
    s.setKRinf(k, prodotto);
    s.setNstrisce(k, strisce);
    s.setNStrati(k, strati);
    s.setArinf(k, p.Archivio.Numero(prodotto, 2) * strisce * strati);
    s.setBfRinf(k, p.Archivio.Numero(prodotto, 3));
    s.setspRinf(k, p.Archivio.Numero(prodotto, 4) * strati);
}

// Rectangle 0.30 x 0.50 m, bars 3ø16 at 0.04 and at 0.46 m, one bottom strip of one ply
// of product 2 ("MIRADUX® - VXR 800/10": 4.5e-5 m², 0.10 m, 0.45 mm), intermediate section
// with the new-project Kcr of 3.
void progettoRettangolare(DatiProgetto& p) {
    progettoBase(p);
    SezCAP& s = p.Sezione();
    s.Forma = 0;
    aggiungiStrato(s, 0.30, 0.30, 0.50);
    aggiungiBarre(s, 3, 0.016, 0.04);
    aggiungiBarre(s, 3, 0.016, 0.46);
    s.AfTot();
    rinforzo(p, SezCAP::RinfInf, 2, 1, 1);
    s.Cageo(15, 15, 0.8, 18);
    p.SezInterm = true;
    p.Delam.inf.Le = 180.5;
    s.LaInf = 300;
    p.Delam.inf.Ffd = 215.3;
    p.Delam.inf.eruD = 0.003;
    // Prestressing by final force: the section holds no strand level, so nothing of it prints.
    p.PrecTrefoli = false;
    p.Pfin = 500;
    s.Yi = 0.1;
}

// T section (0.60 x 0.10 flange, 0.30 x 0.40 web), bars 2ø14 at 0.04, strands ø12.7
// (93 mm² each): 4 at 0.06 and 2 at 0.10 m; top strips and side strips, end section,
// mean material values with bilinear steel laws. The property table is left unfilled.
void progettoT(DatiProgetto& p) {
    progettoBase(p);
    p.TipoSistema = "B";
    MATERIALI& m = p.Materiali();
    m.ValoriMediCls = true;
    m.Rck = 30000;
    m.fck = 24900;
    m.LCc = 1;
    m.MediFlex = 1;
    m.ValoriMediAs = true;
    m.Es = 200000000;
    m.fyk = 400000;
    m.LCs = 2;
    m.TipoLegAcciaio = 1;
    m.epsuR = 0.01;
    m.k = 1.2;
    m.Ep = 195000000;
    m.GamP = 1.15;
    m.TipoLegAcciaioP = 1;
    m.epsuP = 0.035;
    m.fpk = 1860000;
    m.fp1k = 1670000;
    m.RckS = 30000;
    p.Delam.sup.Ffd = 98.7;
    p.Delam.sup.eruD = 0.00412;

    SezCAP& s = p.Sezione();
    s.Forma = 1;
    aggiungiStrato(s, 0.60, 0.60, 0.10);
    aggiungiStrato(s, 0.30, 0.30, 0.40);
    aggiungiBarre(s, 2, 0.014, 0.04);
    aggiungiTrefoli(s, 4, 0.0127, 0.000093, 0.06);
    aggiungiTrefoli(s, 2, 0.0127, 0.000093, 0.10);
    p.PrecTrefoli = true;
    p.SigTrf = 1100000;
    p.Pfin = 613.8;
    p.Mprec = -98.21;
    rinforzo(p, SezCAP::RinfSup, 5, 2, 2);
    rinforzo(p, SezCAP::RinfLat, 6, 2, 1);
    s.setPosStrati(1, 0.10);
    s.setPosStrati(2, 0.25);
    p.SezInterm = false;
    p.Delam.sup.Le = 210.25;
    s.LaSup = 150;
}

class RelazioneDati : public ::testing::Test {};

// The projects of these tests write their numbers with a comma, as under Italian settings.
struct ConVirgola : DatiProgetto {
    ConVirgola() { Separatore = ','; }
};

}  // namespace

TEST_F(RelazioneDati, HeaderWithAndWithoutJobHeading) {
    const std::string testa = "\r\n" + R9 + "Quorin_P MIRADUX 2.1\r\n" + R9 + TitPrg + "\r\n" + R9 + mac(72) + "\r\n";
    EXPECT_EQ(IntestazioneCapitolo("Quorin_P MIRADUX", TitPrg, ""), testa);
    EXPECT_EQ(IntestazioneCapitolo("Quorin_P MIRADUX", TitPrg, "Ponte sul Rio"),
              testa + R9 + "Ponte sul Rio\r\n\r\n");
    // 72 macrons are 72 characters of two bytes each.
    EXPECT_EQ(mac(72).size(), 144u);
}

// Rectangle with two bar levels and a bottom strip, characteristic values, job heading.
//
// Numbers (Formatta widths: "2.2" 6, "6.0" 7, "2.0" 3, "1.2" 5, "2.1" 5, "5.2" 9, "2.3" 7, "3.2" 7):
//   fcd = 20750 × 0.85 / 1.5 = 11758.33 kN/m² -> " 11,76"
//   fyd = 315000 / 1.15 = 273913.04 -> "273,91"; epyd = 273913.04 / 210000000 × 1000 = 1.304 -> "  1,30"
//   Es 210000000 / 1000 -> " 210000"; Ef 390000 -> " 390000"; Efd 351000 -> " 351000"
//   J1 = 0.30 × 0.50³ / 12 = 0.003125 m⁴ = 312500,00 cm⁴
//   one level: 3 × π × 0.016² / 4 = 6.0318579e-4 m², × 15 = 9.0477868e-3 m²; the two levels
//   stand 0.21 m either side of the centroid (0.25 m), so it does not move:
//   J2 = 0.003125 + 2 × 9.0477868e-3 × 0.21² = 0.003125 + 7.9801480e-4 = 0.0039230148 m⁴
//      = 392301,48 cm⁴
//   fibre: AF = 4.5e-5 × 18 = 8.1e-4 m² at the bottom edge, 0.25 m below the centroid;
//   A' = 0.15 + 2 × 9.0477868e-3 = 0.16809557 m²;
//   J3 = J2 + A'·AF / (A' + AF) × 0.25² = 0.0039230148 + 1.3615741e-4 / 0.16890557 × 0.0625
//      = 0.0039230148 + 8.0611558e-4 × 0.0625 = 0.0039230148 + 5.0382224e-5 = 0.0039733970 m⁴
//      = 397339,70 cm⁴
TEST_F(RelazioneDati, RectangularSectionWholeChapter) {
    ConVirgola p;
    progettoRettangolare(p);
    const std::vector<std::string> atteso = blocchi({{
        "",
        R9 + "Quorin_P MIRADUX 2.1",
        R9 + TitPrg,
        R9 + mac(72),
        R9 + "Trave T1 - campata",
        "",
        b(37) + "Materiali ",
        b(37) + mac(9),
        R9 + "calcestruzzo ",
        R9 + "Rck  = " + " 25,00" + Nmm2 + b(6) + "fck    = " + " 20,75" + Nmm2,
    }, righeAlfaEpck(), {
        R9 + "fcd  = " + " 11,76" + Nmm2,
        "",
        R9 + "armatura ordinaria esistente ",
        R9 + "Es     = " + " 210000" + Nmm2 + b(6) + "fyk = " + "315,00" + Nmm2,
        R9 + "gammas = " + "  1,15" + b(13) + "fyd = " + "273,91" + Nmm2,
        R9 + "epyd   = " + "  1,30" + PM,
        R9 + "legame elastoplastico-indefinito  ",
    }, righeFibra("A"), {
        R9 + "sezione rettangolare -" + b(3) + "Htot =" + " 50,0" + " cm",
        "",
        R9 + " b1 = " + " 30,0" + " cm" + b(3) + "h1 = " + " 50,0" + " cm",
        "",
        R9 + " Mom. d'inerzia baricentrico sez. geometrica    J1 = " + "312500,00" + " cm4",
        R9 + " Mom. d'inerzia baricentrico sez. con armature  J2 = " + "392301,48" + " cm4",
        R9 + " Mom. d'inerzia baricentrico sez. finale        J3 = " + "397339,70" + " cm4",
        "",
        R9 + "armatura ordinaria esistente",
        "",
        R9 + "  n  " + b(4) + " \xC3\xB8 " + b(4) + " dinf ",
        R9 + b(9) + "(mm)" + b(4) + "(cm)",
        R9 + "  3" + b(6) + " 16" + b(4) + "  4,0",
        R9 + "  3" + b(6) + " 16" + b(4) + " 46,0",
        "",
        "",
        R9 + "Rinforzo inferiore a flessione in CFRP ",
        R9 + "1" + " nastro " + " di " + "MIRADUX" + Reg + " - VXR 800/10" + b(2) + " a " + "1" + " strato ",
        R9 + "larghezza  = " + " 10,00" + " cm" + b(4) + "spessore = " + "  0,450" + " mm",
        "",
        "",
        R9 + "Dati per la verifica a delaminazione -" + "sezione intermedia - Kcr =" + " 3,00",
        R9 + "Rck del calcestruzzo copriferro  =" + " 25,00" + Nmm2,
        R9 + "Rinforzo inferiore ",
        R9 + "L ancor. ottimale      = " + "180,50" + " mm " + "     L ancor. effettiva = " + "300,00" + " mm ",
        R9 + "resistenza di progetto = " + "215,30" + Nmm2 + " " + " deform. ultima     =" + "   3,00" + PM,
        "",
    }});
    confronta(Relazione(p, TitPrg, "Trave T1 - campata", "pagina"), atteso);
}

// T section with strands, top and side strips, mean values, bilinear laws, no job heading.
//
// Numbers:
//   fcd = 24900 / FCc(1) = 24900 / 1.35 = 18444.44 kN/m² -> " 18,44"
//   fyd = 400000 / FCs(2) = 400000 / 1.2 = 333333.33 -> "333,33"
//   epyd = fyd / Es = 333333.33 / 200000000 × 1000 = 1.667 -> "  1,67" (γs does not enter)
//   fud = k × fyd = 1.2 × 333333.33 = 400000 -> "400,00"
//   fptk 1860000 -> "1860,00", seven characters in a field of six: written whole
//   fpd = 1860000 / 1.15 = 1617391.30 -> "1617,39"; fp1d = 1670000 / 1.15 = 1452173.91 -> "1452,17"
//   strand diameter 12.7 mm -> " 13"
//   resultant: (4 × 93e-6 × 0.06 + 2 × 93e-6 × 0.10) / (6 × 93e-6) = (0.24 + 0.20) / 6 m
//              = 0.073333 m -> "   7,33"
//   top strips: 2 strips, 2 plies of product 5 (0.10 m, 0.225 mm a ply) -> " 10,00", "  0,450"
//   side strips: product 6 (0.15 m, 0.225 mm), 2 heights of 1 ply -> " 15,00", "  0,225"
//   eruDN 0.00412 × 1000 = 4.12 -> "   4,12"
TEST_F(RelazioneDati, TSectionWithStrandsAndSideStripsWholeChapter) {
    ConVirgola p;
    progettoT(p);
    const std::string colonne = "  n  " + b(4) + " \xC3\xB8 " + b(4) + " dinf ";
    const std::string unita = b(9) + "(mm)" + b(4) + "(cm)";
    const std::vector<std::string> atteso = blocchi({{
        "",
        R9 + "Quorin_P MIRADUX 2.1",
        R9 + TitPrg,
        R9 + mac(72),
        b(37) + "Materiali ",
        b(37) + mac(9),
        R9 + "calcestruzzo ",
        R9 + "Rcm = " + " 30,00" + Nmm2 + b(6) + "fcm    = " + " 24,90" + Nmm2,
        R9 + "Livello di conoscenza = " + "1" + b(6) + "Fattore di confidenza FC= " + "1,35",
        R9 + "Valori di calcolo pari ai valori medi divisi per FC",
    }, righeAlfaEpck(), {
        R9 + "fcd  = " + " 18,44" + Nmm2,
        "",
        R9 + "armatura ordinaria esistente ",
        R9 + "Es     = " + " 200000" + Nmm2 + b(6) + "fym = " + "400,00" + Nmm2,
        R9 + "Livello di conoscenza = " + "2" + b(6) + "Fattore di confidenza FC= " + "1,2",
        R9 + "gammas = " + "  1,15" + b(13) + "fyd = " + "333,33" + Nmm2,
        R9 + "epyd   = " + "  1,67" + PM,
        R9 + "legame bilineare incrudente ",
        R9 + "epsu   = " + "  1,00" + "%",
        R9 + "k = " + " 1,20" + b(20) + "fud = " + "400,00" + Nmm2,
        R9 + "armatura di precompressione esistente ",
        R9 + "Ep     = " + " 195000",
        R9 + "gammas = " + "  1,15",
        "",
        R9 + "legame bilineare incrudente ",
        R9 + "epsu   = " + "  3,50" + "%",
        R9 + "fptk   = " + "1860,00" + Nmm2 + b(7) + "fpd = " + "1617,39" + Nmm2,
        R9 + "fp1k   = " + "1670,00" + Nmm2 + b(7) + "fp1d = " + "1452,17" + Nmm2,
        "",
    }, righeFibra("B"), {
        R9 + "sezione a T -" + b(3) + "Htot =" + " 50,0" + " cm",
        "",
        R9 + " b1 = " + " 60,0" + " cm" + b(3) + "h1 = " + " 10,0" + " cm",
        R9 + " b2 = " + " 30,0" + " cm" + b(3) + "h2 = " + " 40,0" + " cm",
        "",
        R9 + " Mom. d'inerzia baricentrico sez. geometrica    J1 = " + "     0,00" + " cm4",
        R9 + " Mom. d'inerzia baricentrico sez. con armature  J2 = " + "     0,00" + " cm4",
        R9 + " Mom. d'inerzia baricentrico sez. finale        J3 = " + "     0,00" + " cm4",
        "",
        R9 + "armatura ordinaria esistente" + b(10) + "armatura di precompressione esistente",
        "",
        R9 + colonne + b(20) + colonne,
        R9 + unita + b(20) + unita,
        R9 + "  2" + b(6) + " 14" + b(4) + "  4,0" + b(21) + "  4" + b(6) + " 13" + b(4) + "  6,0",
        R9 + b(21) + b(21) + "  2" + b(6) + " 13" + b(4) + " 10,0",
        "",
        "",
        R9 + "tensione di precompressione finale " + "1100,00" + Nmm2,
        R9 + "precompressione finale             " + " 613,80" + " kN",
        R9 + "posizione del cavo risultante      " + "   7,33" + " cm dal bordo inf. sezione",
        R9 + "momento dovuto alla precompressione" + " -98,21" + " kNm",
        "",
        "",
        R9 + "Rinforzo superiore a flessione in CFRP",
        R9 + "2" + " nastri " + " di " + "MIRADUX" + Reg + " - VXM 400/10" + b(2) + " a " + "2" + " strati ",
        R9 + "larghezza  = " + " 10,00" + " cm" + b(4) + "spessore = " + "  0,450" + " mm",
        "",
        R9 + "Rinforzo laterale a flessione in CFRP",
        R9 + "2+2" + " nastri " + " di " + "MIRADUX" + Reg + " - VXM 400/15" + b(2) + " a " + "1" + " strato ",
        R9 + "larghezza  = " + " 15,00" + " cm" + b(4) + "spessore = " + "  0,225" + " mm",
        R9 + "posizione dei nastri di rinforzo laterale:" + b(5) + "nastro" + b(2) + "Yi (cm)",
        b(55) + "1" + b(2) + " 10,00",
        b(55) + "2" + b(2) + " 25,00",
        "",
        "",
        R9 + "Dati per la verifica a delaminazione -" + "sezione di estremit\xC3\xA0",
        R9 + "Rck del calcestruzzo copriferro  =" + " 30,00" + Nmm2,
        R9 + "Rinforzo superiore ",
        R9 + "L ancor. ottimale      = " + "210,25" + " mm " + "     L ancor. effettiva = " + "150,00" + " mm ",
        R9 + "resistenza di progetto = " + " 98,70" + Nmm2 + " " + " deform. ultima     =" + "   4,12" + PM,
        "",
    }});
    confronta(Relazione(p, TitPrg, "", ""), atteso);
}

// Options that swap, add or drop lines, each checked on the line it touches.
TEST_F(RelazioneDati, OptionsChangeTheirLines) {
    struct Caso {
        const char* nome;
        void (*modifica)(DatiProgetto&);
        std::vector<std::string> presenti;
        std::vector<std::string> assenti;
    };
    const std::string valoriMedi = R9 + "Valori di calcolo pari ai valori medi";
    const std::string divisiFC = valoriMedi + " divisi per FC";
    const std::string elastoPlastico = R9 + "legame elastoplastico-indefinito  ";
    const std::vector<Caso> casi = {
        // Mean values, knowledge level 3: FCc(3) = 1 prints as "1"; MediFlex 0 says so.
        {"medi, LC3, MediFlex 0",
         [](DatiProgetto& p) {
             p.Materiali().ValoriMediCls = true;
             p.Materiali().LCc = 3;
             p.Materiali().MediFlex = 0;
         },
         {R9 + "Livello di conoscenza = 3" + b(6) + "Fattore di confidenza FC= 1", valoriMedi},
         {divisiFC}},
        // A MediFlex other than 0 and 1 prints no line on the design values.
        {"medi, MediFlex 2",
         [](DatiProgetto& p) {
             p.Materiali().ValoriMediCls = true;
             p.Materiali().LCc = 1;
             p.Materiali().MediFlex = 2;
         },
         {R9 + "Livello di conoscenza = 1" + b(6) + "Fattore di confidenza FC= 1,35"},
         {valoriMedi, divisiFC}},
        // Prestressing steel without hardening: its fptk line stays, epsu and fp1k go.
        // fpd = 1860000 / 1.15 = 1617391.30 -> "1617,39"
        {"trefoli elasto-plastici",
         [](DatiProgetto& p) {
             SezCAP& s = p.Sezione();
             aggiungiTrefoli(s, 4, 0.0127, 0.000093, 0.06);
             p.Materiali().GamP = 1.15;
             p.Materiali().fpk = 1860000;
             p.Materiali().TipoLegAcciaioP = 0;
         },
         {R9 + "armatura di precompressione esistente ", elastoPlastico,
          R9 + "fptk   = 1860,00" + Nmm2 + b(7) + "fpd = 1617,39" + Nmm2},
         {R9 + "legame bilineare incrudente "}},
        // Bottom-strip position with the user's own geometry: no product line.
        {"geometria propria",
         [](DatiProgetto& p) { p.Sezione().setKRinf(SezCAP::RinfInf, 0); },
         {R9 + "Rinforzo inferiore a flessione in CFRP "},
         {R9 + "1 nastro  di MIRADUX" + Reg + " - VXR 800/10   a 1 strato "}},
        // A damaged project with a zero partial factor or modulus: the yield strain reads 0.
        {"gammas nullo",
         [](DatiProgetto& p) { p.Materiali().Gams = 0; },
         {R9 + "epyd   =   0,00" + PM},
         {}},
        {"Es nullo",
         [](DatiProgetto& p) { p.Materiali().Es = 0; },
         {R9 + "epyd   =   0,00" + PM, R9 + "Es     =       0" + Nmm2 + b(6) + "fyk = 315,00" + Nmm2},
         {}},
        // No cover concrete of its own: the line prints the beam's, which is the one used.
        {"copriferro come la trave",
         [](DatiProgetto& p) {
             p.Materiali().RckS = 0;
             p.Materiali().Rck = 30000;
         },
         {R9 + "Rck del calcestruzzo copriferro  = 30,00" + Nmm2},
         {R9 + "Rck del calcestruzzo copriferro  =  0,00" + Nmm2}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ConVirgola p;
        progettoRettangolare(p);
        c.modifica(p);
        const std::string t = Relazione(p, TitPrg, "", "");
        for (const std::string& r : c.presenti) EXPECT_TRUE(contiene(t, r)) << r;
        for (const std::string& r : c.assenti) EXPECT_FALSE(contiene(t, r)) << r;
    }
}

// The outline block for each section kind.
TEST_F(RelazioneDati, OutlineBlockByKind) {
    const std::string generica = R9 + "sezione generica con asse di simmetria verticale - " + b(2) + "Htot =";
    struct Caso {
        int forma;
        std::vector<std::string> blocco;  // from the kind line to the empty line before J1
    };
    // Three layers, top first: 0.60/0.60/0.12, 0.60/0.30/0.08, 0.30/0.30/0.40; Htot 0.60 m.
    const std::vector<Caso> casi = {
        {2,
         {generica + " 60,0 cm", "", R9 + "bs(cm)" + b(3) + "bi(cm)" + b(3) + "h(cm)",
          R9 + " 60,0" + b(3) + " 60,0" + b(3) + " 12,0", R9 + " 60,0" + b(3) + " 30,0" + b(3) + "  8,0",
          R9 + " 30,0" + b(3) + " 30,0" + b(3) + " 40,0", ""}},
        {7,
         {generica + " 60,0 cm", "", R9 + "bs(cm)" + b(3) + "bi(cm)" + b(3) + "h(cm)",
          R9 + " 60,0" + b(3) + " 60,0" + b(3) + " 12,0", R9 + " 60,0" + b(3) + " 30,0" + b(3) + "  8,0",
          R9 + " 30,0" + b(3) + " 30,0" + b(3) + " 40,0", ""}},
        // As a T the first two layers' top widths and heights are printed, the third not.
        {1,
         {R9 + "sezione a T -" + b(3) + "Htot = 60,0 cm", "", R9 + " b1 =  60,0 cm" + b(3) + "h1 =  12,0 cm",
          R9 + " b2 =  60,0 cm" + b(3) + "h2 =   8,0 cm", ""}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.forma);
        ConVirgola p;
        progettoBase(p);
        SezCAP& s = p.Sezione();
        s.Forma = c.forma;
        aggiungiStrato(s, 0.60, 0.60, 0.12);
        aggiungiStrato(s, 0.60, 0.30, 0.08);
        aggiungiStrato(s, 0.30, 0.30, 0.40);
        const std::vector<std::string> r = righe(Relazione(p, TitPrg, "", ""));
        const auto titolo = std::find(r.begin(), r.end(), b(25) + mac(40));
        ASSERT_NE(titolo, r.end());
        const std::vector<std::string> blocco(titolo + 1, titolo + 1 + static_cast<long>(c.blocco.size()));
        EXPECT_EQ(blocco, c.blocco);
    }
}

// J = 0.50 × 1.00³ / 12 = 0.0416667 m⁴ = 4166666,67 cm⁴: ten characters in a field of nine,
// written whole, " cm4" pushed one place right.
TEST_F(RelazioneDati, MomentOfInertiaWiderThanItsField) {
    ConVirgola p;
    progettoBase(p);
    SezCAP& s = p.Sezione();
    aggiungiStrato(s, 0.50, 0.50, 1.00);
    s.Cageo(15, 15, 0.8, 18);
    EXPECT_TRUE(contiene(Relazione(p, TitPrg, "", ""),
                         R9 + " Mom. d'inerzia baricentrico sez. geometrica    J1 = 4166666,67 cm4"));
}

// Bars and strands table: heading lines only without levels; with one bar level and two
// strand levels the second row starts with 9 + 21 + 21 blanks.
TEST_F(RelazioneDati, BarsAndStrandsTableRows) {
    const std::string testa = R9 + "armatura ordinaria esistente";
    {
        ConVirgola p;
        progettoBase(p);
        aggiungiStrato(p.Sezione(), 0.30, 0.30, 0.50);
        const std::vector<std::string> r = righe(Relazione(p, TitPrg, "", ""));
        const auto i = std::find(r.begin(), r.end(), testa);
        ASSERT_NE(i, r.end());
        const std::vector<std::string> atteso = {
            testa, "", R9 + "  n  " + b(4) + " \xC3\xB8 " + b(4) + " dinf ", R9 + b(9) + "(mm)" + b(4) + "(cm)",
            "", ""};
        EXPECT_EQ(std::vector<std::string>(i, i + 6), atteso);
    }
    {
        ConVirgola p;
        progettoBase(p);
        SezCAP& s = p.Sezione();
        aggiungiStrato(s, 0.30, 0.30, 0.50);
        aggiungiBarre(s, 12, 0.026, 0.035);  // 26 mm, 3.5 cm
        aggiungiTrefoli(s, 10, 0.006, 0.00002, 0.05);
        aggiungiTrefoli(s, 3, 0.0152, 0.00014, 0.125);  // 15.2 mm -> 15, 12.5 cm -> 12,5
        const std::string t = Relazione(p, TitPrg, "", "");
        EXPECT_TRUE(contiene(t, R9 + " 12" + b(6) + " 26" + b(4) + "  3,5" + b(21) + " 10" + b(6) + "  6" +
                                    b(4) + "  5,0"));
        EXPECT_TRUE(contiene(t, b(9 + 21 + 21) + "  3" + b(6) + " 15" + b(4) + " 12,5"));
    }
    {
        // Counts per metre of slab: 100 / 15 = 6.67 bars, 5.833 strands. Their units stand
        // under those of the whole counts, and the diameters stay in their column.
        ConVirgola p;
        progettoBase(p);
        SezCAP& s = p.Sezione();
        aggiungiStrato(s, 1.00, 1.00, 0.25);
        aggiungiBarre(s, 6.67, 0.012, 0.03);
        aggiungiBarre(s, 5, 0.010, 0.22);
        aggiungiTrefoli(s, 35.0 / 6, 0.006, 0.00002, 0.05);
        const std::string t = Relazione(p, TitPrg, "", "");
        EXPECT_TRUE(contiene(t, R9 + "  6,67" + b(3) + " 12" + b(4) + "  3,0" + b(21) + "  5,83" + b(3) + "  6" +
                                    b(4) + "  5,0"));
        EXPECT_TRUE(contiene(t, R9 + "  5" + b(6) + " 10" + b(4) + " 22,0"));
    }
}

// Fibre at the sides only: the side block opens with an empty line and has its product
// line though the top position holds a product number; no debonding block follows, so
// the chapter ends on the cover-concrete line.
TEST_F(RelazioneDati, SideStripsOnlyEndOnTheCoverConcreteLine) {
    ConVirgola p;
    progettoT(p);
    SezCAP& s = p.Sezione();
    s.setArinf(SezCAP::RinfSup, 0);  // product 5 stays stored at the top
    const std::vector<std::string> r = righe(Relazione(p, TitPrg, "", ""));
    const auto i = std::find(r.begin(), r.end(), R9 + "Rinforzo laterale a flessione in CFRP");
    ASSERT_NE(i, r.end());
    EXPECT_EQ(*(i - 1), "");
    EXPECT_EQ(*(i - 2), "");  // the empty line that closes the prestressing block
    EXPECT_EQ(*(i + 1), R9 + "2+2 nastri  di MIRADUX" + Reg + " - VXM 400/15   a 1 strato ");
    EXPECT_EQ(std::count(r.begin(), r.end(), R9 + "Rinforzo superiore a flessione in CFRP"), 0);
    EXPECT_EQ(r.back(), R9 + "Rck del calcestruzzo copriferro  = 30,00" + Nmm2);
}

// The decimal separator comes from the project's setting; the page footer changes nothing.
TEST_F(RelazioneDati, SeparatorAndFooter) {
    ConVirgola p;
    progettoRettangolare(p);
    const std::string conVirgola = Relazione(p, TitPrg, "T", "");
    EXPECT_EQ(Relazione(p, TitPrg, "T", "Pagina 1 di 3"), conVirgola);
    p.Separatore = '.';
    const std::string conPunto = Relazione(p, TitPrg, "T", "");
    EXPECT_TRUE(contiene(conPunto, R9 + "Rck  =  25.00" + Nmm2 + b(6) + "fck    =  20.75" + Nmm2));
    // Characteristic values: no knowledge-level line.
    EXPECT_FALSE(contiene(conPunto, R9 + "Livello di conoscenza = 1" + b(6) + "Fattore di confidenza FC= 1.35"));
    p.Materiali().ValoriMediCls = true;
    p.Materiali().LCc = 1;
    EXPECT_TRUE(contiene(Relazione(p, TitPrg, "T", ""),
                         R9 + "Livello di conoscenza = 1" + b(6) + "Fattore di confidenza FC= 1.35"));
}

// A project whose materials object was never created prints the values of a fresh one.
TEST_F(RelazioneDati, MaterialsNotYetCreatedPrintFreshValues) {
    ConVirgola p;
    p.NomePrg = "Quorin_P MIRADUX";
    SezCAP& s = p.Sezione();
    s.MatDim(50, 0, 20, 20);
    aggiungiStrato(s, 0.30, 0.30, 0.50);
    const DatiProgetto& sola = p;
    const std::string t = Relazione(sola, TitPrg, "", "");
    EXPECT_TRUE(contiene(t, R9 + "Rck  =   0,00" + Nmm2 + b(6) + "fck    =   0,00" + Nmm2));
    EXPECT_TRUE(contiene(t, R9 + "epyd   =   0,00" + PM));
    EXPECT_TRUE(contiene(t, R9 + "CFRP MIRADUX" + Reg + " Quorin  -Sistema tipo -CNR DT200"));
}

// A product the table lacks, as a project from another archive names it, is named by its
// number: the product line keeps its counts and the chapter is still written.
TEST_F(RelazioneDati, AProductTheTableLacksIsNamedByItsNumber) {
    for (int prodotto : {9, 101}) {
        SCOPED_TRACE(prodotto);
        ConVirgola p;
        progettoRettangolare(p);
        p.Sezione().setKRinf(SezCAP::RinfInf, prodotto);
        std::string t;
        ASSERT_NO_THROW(t = Relazione(p, TitPrg, "", ""));
        EXPECT_TRUE(contiene(t, R9 + "1 nastro  di prodotto n. " + std::to_string(prodotto) + " (non in archivio)" +
                                    b(2) + " a 1 strato "));
    }
}
