#include "project/ProjectFile.h"

#include "checks/Delaminazione.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "materials/SezCAPRelazione.h"
#include "model/Archivio.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"
#include "model/TraProva.h"
#include "project/Calcolo.h"
#include "project/Conferme.h"
#include "project/Progetto.h"
#include "project/Riapertura.h"
#include "checks/RinforzoDiProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace miradux;
using namespace miradux::prova;
namespace fs = std::filesystem;

namespace {

// Lines of the records of a new project: section 4 + 3 + 18 + 6 (one layer, nothing
// else), materials 59, shear 50, project-level values 55.
constexpr int kRigheSezNuova = 31;
constexpr int kRigheMat = 59;
constexpr int kRigheTagl = 50;
constexpr int kRigheDatiGen = 55;

// A project as the program holds it from start-up: its title and version and the
// built-in product table, whose rows the files name.
struct ProgettoAvviato : Progetto {
    ProgettoAvviato() {
        NomePrg = "Quorin_P MIRADUX";
        Versione = "2.1";
        InizArchivio(Archivio);
    }
};

void NuovoProgetto(Progetto& p, const char* edizione = "D") {
    p.Edizione = edizione;
    AzzeraDati(p);
    Init(p);
}

// A rectangle 0.30 x 0.50 m with two bar levels, one strand level of two strands of
// 0.000139 m² at 0.05 m, one strip of product 5 at the bottom, and every project-level
// value set; the debonding values computed as the dialogs' OK leaves them.
void ProgettoCompleto(Progetto& p) {
    NuovoProgetto(p);
    p.Intestazione = "Trave di prova \u00E0 \u00E8 MIRADUX\u00AE";
    SezCAP& s = p.Sezione();
    s.setTr(1, 1, 0.3);
    s.setTr(1, 2, 0.3);
    s.setTr(1, 3, 0.5);
    s.Nl = 2;
    s.setAf(1, 1, 3);
    s.setAf(1, 2, 0.016);
    s.setAf(1, 4, 0.04);
    s.setAf(2, 1, 2);
    s.setAf(2, 2, 0.012);
    s.setAf(2, 4, 0.46);
    for (int i = 1; i <= 2; ++i) {  // the areas the reinforcement dialog derives
        s.setAf(i, 3, AreaLivello(1, s.Af(i, 2)));
        s.setAf(i, 5, AreaLivello(s.Af(i, 1), s.Af(i, 2)));
    }
    s.Np = 1;
    s.setAp(1, 1, 2);
    s.setAp(1, 2, 0.05);
    s.setAp(1, 4, 0.000139);
    s.setAp(1, 5, 0.000278);
    s.setArinf(0, 0.0000225);
    s.setKRinf(0, 5);
    s.setspRinf(0, 0.000225);
    s.setBfRinf(0, 0.1);
    s.TraveSpessore = true;
    MATERIALI& m = p.Materiali();
    m.Rck = 30000;
    m.na = 0.825;  // eruF = 0.008 x 0.825 / 1.1 = 0.006
    m.Deriva();    // as the materials dialogs' OK does
    m.TipoAcciaio = "C";
    m.MediTag = 1;
    TAGLIO& t = p.VerTaglio();
    t.setSt(1, 1, 0.008);
    t.setSt(1, 2, 0.2);
    t.setSt(1, 3, 2);
    t.NoStaffe = false;
    t.pasBR = 0.2;
    t.alfaP = 0.7;
    p.Mi = 12.5;
    p.Mqp = 20;
    p.Mfre = 25.25;
    p.Mra = 30;
    p.Vfre = 40;
    p.Vra = 50;
    p.Xa = 1.2;
    p.Msd = -45.5;
    p.Vsd = 80;
    p.OpzTaglio = 1;
    p.Opz2 = 3;
    p.setFlagA(3, true);
    p.setFlagB(20, true);
    p.TipoSistema = "B";
    p.SezInterm = false;
    p.PrecTrefoli = false;
    p.SigTrf = 1000000;
    p.Deriva();
    // The shear values of the section, as the reinforcement dialog's OK gives them.
    CalcolaProprieta(p);
    ValoriTaglioSezione(p);
    p.DatiSalvati = false;
}

class ProjectFileTest : public CartellaProva {
protected:
    std::string file(const std::string& nome) const { return (dir / nome).string(); }
    void scrivi(const std::string& percorso, const std::string& s) { Scrivi(percorso, s); }
    std::string salvato(Progetto& p, const std::string& nome = "prova.tra") {
        const auto e = SalvaFile(p, file(nome));
        EXPECT_TRUE(e.ok) << e.messaggio.testo;
        return LeggiFile(file(nome)).value_or("");
    }
};

void AttesoProgettoNuovo(Progetto& p) {
    EXPECT_EQ(p.NomeFile, "");
    EXPECT_EQ(p.TitoloFile, "");
    EXPECT_EQ(p.Intestazione, "");
    EXPECT_EQ(p.Caption, "Quorin_P MIRADUX2.1\\");
    EXPECT_TRUE(p.DatiSalvati);
    for (double v : {p.Msd, p.Xa, p.Pfin, p.Mprec, p.SigTrf}) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(p.Sezione().Nl, 0);
    EXPECT_EQ(p.Sezione().Tr(1, 1), 0.0);
    EXPECT_EQ(p.Materiali().Rck, 25000.0);
    EXPECT_TRUE(p.VerTaglio().NoStaffe);
    EXPECT_FALSE(p.CalcEseguito(1));
}

// ProgettoCompleto open from `percorso` under the caption "didascalia", with unsaved data:
// a refused load leaves all of it as it was.
void ProgettoAperto(Progetto& p, const std::string& percorso) {
    ProgettoCompleto(p);
    p.NomeFile = percorso;
    p.Caption = "didascalia";
}

void AttesoProgettoIntatto(Progetto& p, const std::string& percorso) {
    EXPECT_EQ(p.NomeFile, percorso);
    EXPECT_EQ(p.Caption, "didascalia");
    EXPECT_FALSE(p.DatiSalvati);
    EXPECT_EQ(p.Intestazione, "Trave di prova \u00E0 \u00E8 MIRADUX\u00AE");
    EXPECT_EQ(p.Msd, -45.5);
    EXPECT_EQ(p.Sezione().Nl, 2);
    EXPECT_EQ(p.Sezione().Tr(1, 3), 0.5);
    EXPECT_EQ(p.Materiali().Rck, 30000.0);
    EXPECT_EQ(p.VerTaglio().pasBR, 0.2);
}

}  // namespace

TEST_F(ProjectFileTest, NewProjectDefaultsOfBothEditions) {
    for (const char* ed : {"D", "C"}) {
        ProgettoAvviato p;
        p.Pfin = 7;
        p.Mprec = 8;
        p.SigTrf = 9;
        p.Xa = 10;
        NuovoProgetto(p, ed);
        const int uno = std::string(ed) == "D" ? 1 : 0;
        const SezCAP& s = p.Sezione();
        EXPECT_EQ(s.Nt, 1);
        EXPECT_DOUBLE_EQ(s.Rc, 0.02);
        EXPECT_DOUBLE_EQ(s.tc, 0.02);
        EXPECT_DOUBLE_EQ(s.ta, 0.001);
        EXPECT_EQ(s.NumLati, 2);
        EXPECT_FALSE(s.TraveSpessore);
        for (int k : {0, 1}) {
            EXPECT_EQ(s.NStrati(k), uno) << ed;
            EXPECT_EQ(s.Nstrisce(k), uno) << ed;
        }
        EXPECT_EQ(s.NStrati(2), 0);
        EXPECT_EQ(p.VerTaglio().NStrati, uno);
        EXPECT_EQ(p.VerTaglio().NumStrisce, uno);

        const MATERIALI& m = p.Materiali();
        EXPECT_DOUBLE_EQ(m.fck, 20750);        // 0.83 x 25000
        EXPECT_DOUBLE_EQ(m.Er, 351000000);     // 0.9 x 390000000
        EXPECT_DOUBLE_EQ(m.ErM, 351000000);
        EXPECT_NEAR(m.eruF, 0.0069090909, 1e-10);   // 0.008 x 0.95 / 1.1
        EXPECT_NEAR(m.eruFl, 0.0046060606, 1e-10);  // eruF / 1.5
        EXPECT_DOUBLE_EQ(m.Mf(2), 15);
        EXPECT_DOUBLE_EQ(m.mp(3), 6);
        EXPECT_DOUBLE_EQ(m.mr, 18);
        EXPECT_EQ(m.classeC, 2);
        EXPECT_EQ(m.MediFlex, 1);
        EXPECT_EQ(m.MediTag, 2);
        EXPECT_TRUE(m.ValoriNorma);
        EXPECT_TRUE(m.Hmod);
        EXPECT_DOUBLE_EQ(m.epsuP, 500);
        EXPECT_DOUBLE_EQ(m.SigLimC(1), 0.45 * 20750);  // service limits computed at the end

        const TAGLIO& t = p.VerTaglio();
        EXPECT_NEAR(t.teta, 0.7853981633975, 1e-12);  // 141.37166941155 / 180
        EXPECT_DOUBLE_EQ(t.beta, t.teta);
        EXPECT_EQ(t.TipoConf, 1);
        EXPECT_TRUE(t.NoFerriP);

        EXPECT_EQ(p.TipoSistema, "A");
        EXPECT_TRUE(p.SezInterm);
        EXPECT_TRUE(p.PrecTrefoli);
        EXPECT_EQ(p.OpzTaglio, 0);
        EXPECT_TRUE(p.DatiSalvati);
        EXPECT_FALSE(p.MCalcAbilitato);
        EXPECT_FALSE(p.MStampaAbilitato);
        EXPECT_TRUE(p.MSollCarAbilitato);
        // Nothing of the prestress or of the section's place comes from the previous project.
        for (double v : {p.Pfin, p.Mprec, p.SigTrf, p.Xa}) EXPECT_EQ(v, 0.0) << ed;
    }
}

TEST_F(ProjectFileTest, NewProjectKeepsNoActionPlaceOrPrestressOfThePreviousOne) {
    ProgettoAvviato p;
    ProgettoCompleto(p);
    p.Pfin = 558;
    p.Mprec = -100;
    p.setCalcEseguito(1, true);
    NuovoFile(p);
    AttesoProgettoNuovo(p);  // Xa, Pfin, Mprec and SigTrf 0 among the rest
    EXPECT_EQ(p.Mi, 0.0);
    EXPECT_FALSE(p.FlagA(3));
    // The next project saved holds 0 for Xa (line 7 of the project-level values) and
    // for the strand stress (line 55).
    const auto righe = Righe(salvato(p));
    const std::size_t gen = 2 + kRigheSezNuova + kRigheMat + kRigheTagl;
    EXPECT_EQ(righe[gen + 6], "0");
    EXPECT_EQ(righe[gen + 54], "0");
}

// The debonding results belong to the data they were computed on: a new project starts
// without them, and its file holds 0 for them (fbdP, line 9 of the materials record).
TEST_F(ProjectFileTest, NewProjectKeepsNoDebondingValueOfThePreviousOne) {
    ProgettoAvviato p;
    ProgettoCompleto(p);
    ASSERT_GT(p.Delam.inf.Le, 0);
    ASSERT_GT(p.Delam.inf.fbd, 0);
    NuovoFile(p);
    EXPECT_EQ(p.Delam, ValoriDelaminazione{});
    const auto righe = Righe(salvato(p));
    EXPECT_EQ(righe[2 + kRigheSezNuova + 8], "0");
}

TEST_F(ProjectFileTest, NewProjectSavedAtOnce) {
    ProgettoAvviato p;
    NuovoProgetto(p);
    const auto righe = Righe(salvato(p));
    ASSERT_EQ(righe.size(), static_cast<std::size_t>(2 + kRigheSezNuova + kRigheMat + kRigheTagl + kRigheDatiGen));
    EXPECT_EQ(righe[0], "");
    EXPECT_EQ(righe[1], "2.1");
    EXPECT_EQ(righe[2], "1");  // Nt
    const std::size_t gen = 2 + kRigheSezNuova + kRigheMat + kRigheTagl;
    EXPECT_EQ(righe[gen + 51], "A");  // TipoSistema, raw
    EXPECT_EQ(righe[gen + 52], "#TRUE#");
    EXPECT_EQ(p.NomeFile, file("prova.tra"));
    EXPECT_EQ(p.TitoloFile, "prova");
    EXPECT_EQ(p.Caption, "Quorin_P MIRADUX2.1\\" + file("prova.tra"));
}

TEST_F(ProjectFileTest, RoundTripGivesBackEveryValueAndRecomputesThePrestress) {
    ProgettoAvviato a;
    ProgettoCompleto(a);
    const std::string primo = salvato(a, "a.tra");
    EXPECT_TRUE(a.DatiSalvati);

    ProgettoAvviato b;
    NuovoProgetto(b);
    const auto e = CaricaFile(b, file("a.tra"));
    ASSERT_TRUE(e.ok);
    // Everything saved comes back: the same project writes the same file.
    EXPECT_EQ(salvato(b, "b.tra"), primo);

    EXPECT_EQ(b.Intestazione, a.Intestazione);
    EXPECT_EQ(b.VecchiaRelease, -1);
    EXPECT_EQ(b.TipoSistema, "B");
    EXPECT_TRUE(b.FlagB(20));
    EXPECT_EQ(b.Sezione().Af(2, 4), 0.46);
    EXPECT_EQ(b.Materiali().TipoAcciaio, "C");
    EXPECT_EQ(b.VerTaglio().pasBR, 0.2);
    EXPECT_TRUE(b.DatiSalvati);
    EXPECT_TRUE(b.CalcEseguito(1));
    EXPECT_TRUE(b.MCalcAbilitato);
    // Recomputed, not read: Pfin = SigTrf x ApTot = 1000000 x 0.000278 = 278 kN.
    // With PrecTrefoli false the resultant height is Yi, not saved, so 0; the gross
    // centroid is 0.25 m up: Mprec = 278 x (0 - 0.25) = -69.5 kNm.
    EXPECT_NEAR(b.Pfin, 278, 1e-9);
    EXPECT_NEAR(b.Mprec, -69.5, 1e-9);
    EXPECT_NEAR(b.Sezione().Cg(1, 1), 0.15, 1e-12);  // 0.30 x 0.50
    // eruFl follows the saved eruF: 0.006 / 1.5.
    EXPECT_NEAR(b.Materiali().eruFl, 0.004, 1e-15);
    EXPECT_DOUBLE_EQ(b.Materiali().SigLimC(2), 0.6 * 0.83 * 30000);
}

TEST_F(ProjectFileTest, StrandsGiveTheMomentAboutTheGrossCentroid) {
    ProgettoAvviato a;
    ProgettoCompleto(a);
    a.PrecTrefoli = true;
    salvato(a);
    ProgettoAvviato b;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    // Strand resultant at 0.05 m: Mprec = 278 x (0.05 - 0.25) = -55.6 kNm.
    EXPECT_NEAR(b.Mprec, -55.6, 1e-9);
}

TEST_F(ProjectFileTest, ZeroFirstLayerLoadsWithoutThePrestressOfThePreviousProject) {
    ProgettoAvviato a;
    NuovoProgetto(a);
    a.SigTrf = 1000000;
    salvato(a);
    ProgettoAvviato b;
    b.Pfin = 11;
    b.Mprec = 22;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    // Not recomputed without a first layer, and not carried over either.
    EXPECT_EQ(b.Pfin, 0.0);
    EXPECT_EQ(b.Mprec, 0.0);
    EXPECT_EQ(b.SigTrf, 1000000.0);
    EXPECT_FALSE(b.MCalcAbilitato);
}

TEST_F(ProjectFileTest, LoadRederivesTheShearFibreModulusAndTheDebondingValues) {
    // Saved with alfaFe = 1 and before any debonding calculation.
    ProgettoAvviato a;
    ProgettoCompleto(a);
    MATERIALI& ma = a.Materiali();
    ma.alfaFe = 1;
    ma.Er = ma.Err;
    ma.RckS = ma.fckS = ma.fctmS = 0;
    a.Delam = {};
    a.Sezione().LaInf = 300;  // an end section with its anchorage length
    salvato(a);

    ProgettoAvviato b;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    const MATERIALI& m = b.Materiali();
    EXPECT_EQ(m.ErrM, 390000000.0);
    EXPECT_EQ(m.ErM, 390000000.0);  // alfaFe x ErrM = 1 x 390000000
    // Substrate as the concrete (a stored 0): fctm = 1000 x 0.27 x 30^(2/3) = 2606.82 kN/m².
    // One ply of 0.225 mm: le = sqrt(Er tf / (2 fctm)) = sqrt(390000000 x 0.225 / 5213.64)
    // = sqrt(16830.8) = 129.73 mm.
    EXPECT_EQ(m.RckS, 0);
    EXPECT_NEAR(m.Copriferro().fctm, 2606.82, 0.01);
    EXPECT_NEAR(b.Delam.inf.Le, 129.73, 0.01);
    EXPECT_GT(b.Delam.inf.Ffd, 0.0);
    EXPECT_GT(b.Delam.inf.eru, 0.0);
    const std::string capitolo = Relazione(b, "", "", "");
    EXPECT_NE(capitolo.find("L ancor. ottimale      = 129.73 mm"), std::string::npos) << capitolo;
}

// A file whose shear values of the section and wraps' area are not those that the dialogs'
// confirmations give (an older program's, or one edited by hand) opens with them derived, so
// that a dialog closed without a change finds nothing to change.
TEST_F(ProjectFileTest, LoadDerivesTheShearValuesThatTheConfirmationsRecompute) {
    ProgettoAvviato a;
    ProgettoCompleto(a);
    TAGLIO& t = a.VerTaglio();
    t.Hu = 0.1;
    t.Bw = 0.2;
    t.Ac = 0.3;
    t.Asl = 0.4;
    // Wraps of product 5 (0.10 m x 0.225 mm, 2.25e-5 m² a ply), one ply every 0.20 m.
    fasceDelProdotto(t, a.Archivio, 5, 0.20, t.beta);
    t.Arinf = 0.5;
    salvato(a);

    ProgettoAvviato b;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    const TAGLIO& u = b.VerTaglio();
    // Msd < 0: d is the height of the top bars, 0.46 m, above the bottom fibre.
    EXPECT_NEAR(u.Hu, 0.46, 1e-12);
    EXPECT_NEAR(u.Bw, 0.30, 1e-12);
    EXPECT_NEAR(u.Ac, 0.15, 1e-12);  // 0.30 x 0.50
    // The top level in tension: 2 x pi x 0.012² / 4 = 2.2619e-4 m².
    EXPECT_NEAR(u.Asl, 2 * M_PI * 0.012 * 0.012 / 4, 1e-9);
    // 2.25e-5 m² x 1 ply / (0.20 / 100) = 0.01125.
    EXPECT_NEAR(u.Arinf, 0.01125, 1e-12);
    EXPECT_TRUE(b.DatiSalvati);
}

TEST_F(ProjectFileTest, OlderFilesAndTheReleaseMarker) {
    ProgettoAvviato a;
    ProgettoCompleto(a);
    const auto righe = Righe(salvato(a));
    // Section of the full project: 4 + 3 + 10 + 6 + 18 + 0 + 6 = 47 lines.
    const std::size_t sez = 47, mat = 2 + sez, tagl = mat + kRigheMat, gen = tagl + kRigheTagl;
    // An older file: version "2.0", no flat-beam flag, 44 materials lines, and 35 or 49
    // shear lines by the marker.
    const auto vecchio = [&](bool marca) {
        std::vector<std::string> v{righe[0] + (marca ? "*new:release*" : ""), "2.0"};
        v.insert(v.end(), righe.begin() + 2, righe.begin() + mat - 1);
        v.insert(v.end(), righe.begin() + mat, righe.begin() + mat + 44);
        v.insert(v.end(), righe.begin() + tagl, righe.begin() + tagl + (marca ? 49 : 35));
        v.insert(v.end(), righe.begin() + gen, righe.end());
        return Unisci(v);
    };
    for (bool marca : {false, true}) {
        scrivi(file("vecchio.tra"), vecchio(marca));
        ProgettoAvviato b;
        NuovoProgetto(b);
        const auto e = CaricaFile(b, file("vecchio.tra"));
        ASSERT_TRUE(e.ok) << marca;
        EXPECT_EQ(b.Intestazione, a.Intestazione);
        EXPECT_EQ(b.VecchiaRelease, marca ? 0 : -1);
        EXPECT_EQ(b.VersioneFile, "2.0");
        EXPECT_FALSE(b.Sezione().TraveSpessore);
        EXPECT_EQ(b.Materiali().TipoAcciaio, "");  // 2.1 field: new-project value
        EXPECT_EQ(b.Materiali().MediTag, 2);
        EXPECT_EQ(b.Materiali().Rck, 30000.0);
        EXPECT_EQ(b.VerTaglio().alfaP, marca ? 0.7 : 0.0);
        EXPECT_EQ(b.VerTaglio().pasBR, 0.0);
        EXPECT_EQ(b.Msd, -45.5);
    }
}

TEST_F(ProjectFileTest, SystemTypeIsTheLetterAOrBAlone) {
    ProgettoAvviato a;
    NuovoProgetto(a);
    const auto righe = Righe(salvato(a));
    const std::size_t riga = 2 + kRigheSezNuova + kRigheMat + kRigheTagl + 51;
    const std::pair<const char*, const char*> casi[] = {{"B", "B"}, {"A  ", "A"}, {" B", "B"}};
    for (const auto& [linea, atteso] : casi) {
        auto v = righe;
        v[riga] = linea;
        scrivi(file("t.tra"), Unisci(v));
        ProgettoAvviato b;
        ASSERT_TRUE(CaricaFile(b, file("t.tra")).ok) << linea;
        EXPECT_EQ(b.TipoSistema, atteso);
    }
    // No system other than A and B: an empty line, another letter, a lower-case one, and
    // lines that only begin with a letter of the list.
    for (const char* linea : {"", "Z", "b", "\xE0x", "AB", "Bxyz"}) {
        auto v = righe;
        v[riga] = linea;
        scrivi(file("t.tra"), Unisci(v));
        ProgettoAvviato b;
        const auto e = CaricaFile(b, file("t.tra"));
        EXPECT_FALSE(e.ok) << linea;
        EXPECT_NE(e.messaggio.testo.find("tipo di sistema di rinforzo (TipoSistema) = "), std::string::npos);
        EXPECT_NE(e.messaggio.testo.find(": tipo di sistema diverso da A e da B"), std::string::npos);
    }
}

// Lines of the file of ProgettoCompleto (index i is line i + 1): 0 heading, 1 version; 2-48
// section (2 Nt, 6-8 the layer, 9-18 the bar levels, 19-24 the strand level, 25-30 the
// bottom strip: area, product 5, thickness, width 0.10 m, plies, one strip; 43 Sr, 44
// LaInf, 46 ta, 47 tc, 48 TraveSpessore); 49-107 materials (49 alfa, 52 fctm, 56 Gamcp, 60
// Es, 67 Mf(2), 74 eruL, 84 tauAd, 86 CondAmb, 87 na, 88 Nl, 89 Kcr); 108-157 shear (108 Hu,
// 114-116 stirrup set 1, 126 TipoConf, 137 teta, 138 beta, 143 alfaP); 158-212 project
// values (164 Xa, 165 Msd, 209 TipoSistema, 212 SigTrf).
struct ProgettoGuastabile : ProjectFileTest {
    std::vector<std::string> righe;
    void SetUp() override {
        ProjectFileTest::SetUp();
        ProgettoAvviato a;
        ProgettoCompleto(a);
        righe = Righe(salvato(a));
        ASSERT_EQ(righe.size(), 213u);
    }
    std::string con(std::initializer_list<std::pair<std::size_t, const char*>> cambi) const {
        auto v = righe;
        for (const auto& [riga, valore] : cambi) v[riga] = valore;
        return Unisci(v);
    }
    // Loads `contenuto` over an open project: refused with the detail line, and the open
    // project left as it was.
    void rifiutato(const std::string& contenuto, const std::string& dettaglio) {
        scrivi(file("guasto.tra"), contenuto);
        ProgettoAvviato b;
        ProgettoAperto(b, file("prima.tra"));
        const auto e = CaricaFile(b, file("guasto.tra"));
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio.testo, "File non compatibile:\r" + file("guasto.tra") + "\r" + dettaglio);
        EXPECT_EQ(e.messaggio.titolo, "Impossibile caricare il file!");
        EXPECT_EQ(e.messaggio.icona, MsgIcon::Critical);
        AttesoProgettoIntatto(b, file("prima.tra"));
    }
};

TEST_F(ProgettoGuastabile, DamagedFilesAreRefusedWithTheirLineAndValueAndLeaveTheOpenProject) {
    const auto senza = [&](std::size_t n) { return Unisci({righe.begin(), righe.end() - n}); };
    auto senzaSr = righe;
    senzaSr.erase(senzaSr.begin() + 43);
    auto sessantaStrati = righe;
    sessantaStrati[2] = "60";
    for (int i = 2; i <= 60; ++i) sessantaStrati.insert(sessantaStrati.begin() + 9, {"0.3", "0.3", "0.01"});
    const std::string grandezza = ": valore fuori dai limiti di grandezza ammessi";
    struct Caso {
        const char* nome;
        std::string contenuto;
        std::string dettaglio;  // the second line of the message
    };
    const Caso casi[] = {
        {"manca SigTrf", senza(1), "dati generali, riga 213, tensione finale dei trefoli (SigTrf): il file finisce prima del dato"},
        // Cut at line 94, the first of the materials of version 2.1.
        {"tronco a meta", senza(120), "dati dei materiali, riga 94, legame dell'acciaio (TipoLegAcciaio): il file finisce prima del dato"},
        {"dato in piu", Unisci(righe) + "0\r\n", "fine dei dati, riga 214 = 0: dati oltre l'ultimo valore"},
        {"riga guasta", con({{60, "abc"}}), "dati dei materiali, riga 61, modulo elastico dell'acciaio (Es) = abc: valore non leggibile"},
        {"vuoto", "", "intestazione, riga 1: il file è vuoto"},
        {"solo intestazione", "Trave\r\n", "versione, riga 2: il file finisce prima del dato"},
        // A line deleted inside the section record: every later value moves up one line,
        // and the concrete layer of 20 mm is met where the adhesive is expected.
        {"riga mancante nella sezione", Unisci(senzaSr),
         "dati della sezione, riga 47, spessore dell'adesivo (ta) = 0.02: valore oltre il massimo di 10 mm"},
        {"60 strati", Unisci(sessantaStrati),
         "dati della sezione, riga 3, numero degli strati della sezione (Nt) = 60: valore fuori dai limiti 0 - 50"},
        {"prodotto 150", con({{26, "150"}}),
         "dati della sezione, riga 27, prodotto del rinforzo inferiore (KRinf(0)) = 150: valore fuori dai limiti 0 - 100"},
        {"prodotto -3", con({{26, "-3"}}),
         "dati della sezione, riga 27, prodotto del rinforzo inferiore (KRinf(0)) = -3: valore fuori dai limiti 0 - 100"},
        {"Gamcp nullo", con({{56, "0"}}),
         "dati dei materiali, riga 57, coefficiente parziale del calcestruzzo (Gamcp) = 0: valore nullo o negativo"},
        {"larghezza 1e300", con({{6, "1e300"}}),
         "dati della sezione, riga 7, larghezza superiore dello strato 1 (Tr(1,1)) = 1e300" + grandezza},
        {"Msd 1e300", con({{165, "1e300"}}), "dati generali, riga 166, momento di calcolo (Msd) = 1e300" + grandezza},
        {"Kcr 99999999999", con({{89, "99999999999"}}),
         "dati dei materiali, riga 90, coefficiente Kcr della delaminazione intermedia (Kcr) = 99999999999" + grandezza},
        // What the dialogs refuse.
        {"larghezza negativa", con({{7, "-0.57"}}),
         "dati della sezione, riga 8, larghezza inferiore dello strato 1 (Tr(1,2)) = -0.57: valore negativo"},
        {"area del rinforzo negativa", con({{25, "-2.25E-05"}}),
         "dati della sezione, riga 26, area del rinforzo inferiore (Arinf(0)) = -2.25E-05: valore negativo"},
        {"disposizione -1", con({{126, "-1"}}),
         "dati del taglio, riga 127, configurazione del rinforzo a taglio (TipoConf) = -1: valore fuori dai limiti 0 - 6"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        rifiutato(c.contenuto, c.dettaglio);
    }
    // A trailing empty line is no data.
    scrivi(file("coda.tra"), Unisci(righe) + "\r\n");
    ProgettoAvviato b;
    EXPECT_TRUE(CaricaFile(b, file("coda.tra")).ok);
    // A missing file and a file title shorter than its four-character extension.
    for (const std::string& nome : {file("manca.tra"), file("a.t")}) {
        if (nome == file("a.t")) scrivi(nome, Unisci(righe));
        ProgettoAvviato c;
        ProgettoAperto(c, file("prima.tra"));
        const auto e = CaricaFile(c, nome);
        EXPECT_FALSE(e.ok) << nome;
        EXPECT_EQ(e.messaggio.testo.rfind("File non compatibile:\r" + nome + "\r", 0), 0u) << e.messaggio.testo;
        AttesoProgettoIntatto(c, file("prima.tra"));
    }
}

// Values that no beam or material can have, loaded silently before: refused on load with the
// record, the line, the value as the user reads it and why.
TEST_F(ProgettoGuastabile, PhysicallyImpossibleValuesAreRefusedWithTheirLine) {
    const std::string oltre = ": valore oltre il massimo di ";
    struct Caso {
        const char* nome;
        std::string contenuto;
        std::string dettaglio;
    };
    const Caso casi[] = {
        // Signs without physical meaning, zeros that divide or scale a material.
        {"alfa negativo", con({{49, "-0.85"}}),
         "dati dei materiali, riga 50, coefficiente di lungo termine del calcestruzzo (alfa) = -0.85: valore nullo o negativo"},
        {"Mf(2) nullo", con({{67, "0"}}),
         "dati dei materiali, riga 68, coefficiente di omogeneizzazione dell'acciaio, fase 2 (Mf(2)) = 0: valore nullo o negativo"},
        {"fctm negativo", con({{52, "-2600"}}),
         "dati dei materiali, riga 53, resistenza media a trazione del calcestruzzo (fctm) = -2600: valore negativo"},
        {"eruL negativo", con({{74, "-0.008"}}),
         "dati dei materiali, riga 75, deformazione caratteristica di rottura del rinforzo (eruL) = -0.008: valore nullo o negativo"},
        {"tauAd negativo", con({{84, "-5000"}}),
         "dati dei materiali, riga 85, tensione tangenziale ammissibile dell'adesivo (tauAd) = -5000: valore negativo"},
        {"na negativo", con({{87, "-0.95"}}),
         "dati dei materiali, riga 88, fattore di conversione ambientale (na) = -0.95: valore nullo o negativo"},
        {"Nl negativo", con({{88, "-0.8"}}),
         "dati dei materiali, riga 89, fattore di conversione per gli effetti di lunga durata (Nl) = -0.8: valore nullo o negativo"},
        {"Xa negativo", con({{164, "-1.2"}}),
         "dati generali, riga 165, distanza della sezione dall'appoggio (Xa) = -1.2: valore negativo"},
        // Choices outside their lists.
        {"sistema Z", con({{209, "Z"}}),
         "dati generali, riga 210, tipo di sistema di rinforzo (TipoSistema) = Z: tipo di sistema diverso da A e da B"},
        {"sistema AB", con({{209, "AB"}}),
         "dati generali, riga 210, tipo di sistema di rinforzo (TipoSistema) = AB: tipo di sistema diverso da A e da B"},
        // Positions outside the section, and stored values that contradict their data, named
        // with both values in one unit and the data with their lines: the level at 4 m of the
        // 0.50 m beam, its area 1000 times 3 × 3.14159265359 × 0.016² / 4 = 6.031857895e-4 m², a
        // spacing across the fibres of strips that have none.
        {"livello a 4 m", con({{12, "4"}}),
         "dati della sezione, riga 13, quota del livello 1 (Af(1,4)) = 4: livello non interno alla sezione, alta 0.5 m"},
        {"area del livello 1000 volte", con({{13, "0.6031857894892"}}),
         "dati della sezione, riga 14, area del livello 1 (Af(1,5)) = 0.6031857894892: valore di 0.6031857895 m², "
         "diverso da quello che danno i dati: 0.0006031857895 m² da Af(1,1) = 3 (riga 10) e Af(1,2) = 16 mm (riga 11)"},
        {"passo ortogonale negativo", con({{132, "-0.3"}}),
         "dati del taglio, riga 133, passo dei nastri a taglio ortogonale alle fibre (pasRinf1) = -0.3: valore di "
         "-0.3 m, diverso da quello che danno i dati: 0 m da PasRinf = 0 m (riga 132) e beta = 45° (riga 139)"},
        // Material values that the dialogs derive and only show, stored apart from their data:
        // fck 49.8 N/mm² with Rck 30 (0.83 × 30 = 24.9) raised the shear strength 202 → 234 kN;
        // fctmS 13 N/mm² with the cover following the beam (RckS 0) raised Mrd 516 → 766 kNm.
        {"fck di 49.8 N/mm² con Rck 30", con({{51, "49800"}}),
         "dati dei materiali, riga 52, resistenza cilindrica del calcestruzzo (fck) = 49800: valore di 49.8 N/mm², "
         "diverso da quello che danno i dati: 24.9 N/mm² da Rck = 30 N/mm² (riga 51)"},
        {"fctmS di 13 N/mm² con RckS 0", con({{55, "13000"}}),
         "dati dei materiali, riga 56, resistenza media a trazione del calcestruzzo di supporto (fctmS) = 13000: "
         "valore di 13 N/mm², diverso da quello che danno i dati: 0 N/mm² da RckS = 0 N/mm² (riga 54)"},
        // Material values that no material has.
        {"gamma c 10^6", con({{56, "1e6"}}),
         "dati dei materiali, riga 57, coefficiente parziale del calcestruzzo (Gamcp) = 1e6" + oltre + "10"},
        // Angles outside their range.
        {"fibre a 200°", con({{138, "3.4906585"}}),
         "dati del taglio, riga 139, inclinazione delle fibre del rinforzo a taglio (beta) = 3.4906585" + oltre + "180°"},
        {"ferri piegati a -45°", con({{143, "-0.785"}}),
         "dati del taglio, riga 144, inclinazione dei ferri piegati (alfaP) = -0.785: valore negativo"},
        // Sizes beyond any beam.
        {"staffa da 8000 m", con({{114, "8000"}}),
         "dati del taglio, riga 115, diametro della staffatura 1 (St(1,1)) = 8000" + oltre + "100 mm"},
        {"sezione alta 12 m", con({{8, "12"}}),
         "dati della sezione, riga 9, altezza dello strato 1 (Tr(1,3)) = 12" + oltre + "10 m"},
        {"adesivo da 20 mm", con({{46, "0.02"}}),
         "dati della sezione, riga 47, spessore dell'adesivo (ta) = 0.02" + oltre + "10 mm"},
        {"calcestruzzo efficace da 150 mm", con({{47, "0.15"}}),
         "dati della sezione, riga 48, spessore efficace del calcestruzzo (tc) = 0.15" + oltre + "100 mm"},
        // The value as the user reads it: controls escaped, at most 40 characters.
        {"valore con controlli", con({{60, "2e8\x1B[2J"}}),
         "dati dei materiali, riga 61, modulo elastico dell'acciaio (Es) = 2e8\\x1B[2J: valore non leggibile"},
        {"valore lungo", con({{60, std::string(60, '9').c_str()}}),
         "dati dei materiali, riga 61, modulo elastico dell'acciaio (Es) = " + std::string(39, '9') +
             "\u2026: valore fuori dai limiti di grandezza ammessi"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        rifiutato(c.contenuto, c.dettaglio);
    }
    // The shared case: a bar level at 4 m in the 0.50 m beam gave Mrd 639.92 kNm for 124.76.
    const std::string livello = std::string(MIRADUX_FIXTURES) + "/livello_barre_fuori_sezione.tra";
    ProgettoAvviato fuori;
    EXPECT_EQ(CaricaFile(fuori, livello).messaggio.testo,
              "File non compatibile:\r" + livello +
                  "\rdati della sezione, riga 13, quota del livello 1 (Af(1,4)) = 4: livello non interno alla sezione, "
                  "alta 0.5 m");
    // The shared case: alfa = −0.85 gave fcd = −14.11 N/mm² and a resisting moment of 0.
    const std::string alfa = std::string(MIRADUX_FIXTURES) + "/alfa_negativo.tra";
    ProgettoAvviato b;
    EXPECT_EQ(CaricaFile(b, alfa).messaggio.testo,
              "File non compatibile:\r" + alfa +
                  "\rdati dei materiali, riga 44, coefficiente di lungo termine del calcestruzzo (alfa) = -0.85: valore "
                  "nullo o negativo");
}

// Strips of a built-in product (5: 0.10 m, 0.225 mm a ply, 2.25e-5 m² a strip of one ply) that
// disagree with it, as edition "C" saves them after editing the product in its archive: all
// plies 4 times as thick; 3 plies as thick as one. Either edition opens them with the file's
// sizes and a warning, the position a stand-in for the product, their area the one those sizes
// give (one strip: 0.10 × 0.0009 = 9e-5 m², derived again with its warning; 0.10 × 0.000225 =
// 2.25e-5 m², as the file holds it), and saves them again.
TEST_F(ProgettoGuastabile, StripsThatDisagreeWithABuiltInProductOpenWithTheirOwnSizes) {
    const std::string avviso = std::string(kTestoProdottiMancanti) + "\r- rinforzo inferiore: prodotto n. 5" +
                               kTestoMisureDiverse + kTestoProdottiConservati;
    struct Caso {
        const char* nome;
        std::string contenuto;
        double area, spessore;  // as the project holds them
        int strati;
        std::string ricalcolato;  // the warning of the area derived again, "" for none
    };
    const Caso casi[] = {
        {"spessore per 4", con({{27, "0.0009"}}), 0.00009, 0.0009, 1,
         std::string(kTestoDerivatiRicalcolati) +
             "\r- area del rinforzo inferiore (Arinf(0)): 2.25e-05 m² nel file, 9e-05 m² dai dati" +
             kTestoRisultatiDiversi},
        {"3 strati dello spessore di uno", con({{29, "3"}}), 0.0000225, 0.000225, 3, ""},
    };
    for (const Caso& c : casi)
        for (const char* edizione : {"D", "C"}) {
            SCOPED_TRACE(std::string(c.nome) + ", edizione " + edizione);
            scrivi(file("altra.tra"), c.contenuto);
            ProgettoAvviato b;
            b.Edizione = edizione;
            RecordingSink sink;
            b.Messaggi = &sink;
            const auto e = CaricaFile(b, file("altra.tra"));
            ASSERT_TRUE(e.ok) << e.messaggio.testo;
            // The final prestressing force of ProgettoCompleto, then these.
            std::vector<Messaggio> attesi{sink.messaggi.front(), {kTitoloAvviso, avviso, MsgIcon::Warning}};
            if (!c.ricalcolato.empty()) attesi.push_back({kTitoloAvviso, c.ricalcolato, MsgIcon::Warning});
            EXPECT_EQ(sink.messaggi, attesi);
            const SezCAP& s = b.Sezione();
            EXPECT_NEAR(s.Arinf(SezCAP::RinfInf), c.area, 1e-15);
            EXPECT_EQ(s.spRinf(SezCAP::RinfInf), c.spessore);
            EXPECT_EQ(s.NStrati(SezCAP::RinfInf), c.strati);
            EXPECT_TRUE(b.ProdottoSostituto[SezCAP::RinfInf]);
            EXPECT_EQ(b.NomeProdotto(SezCAP::RinfInf, 5), "prodotto n. 5 (non in archivio)");
            RecordingSink riaperto;
            auto q = SalvaERiapri(b, dir / "di_nuovo.tra", riaperto);
            EXPECT_EQ(RigheDiverse(Resoconto(*q), Resoconto(b)), "");
        }
}

// A material value outside the range its dialog offers but physically possible loads, with
// one warning that lists each such value.
TEST_F(ProgettoGuastabile, UnusualMaterialValuesLoadWithOneWarningListingThem) {
    // Gamcp 0.9 (line 57), na 1.2 (line 88) with the design strain it gives, 0.008 × 1.2 / 1.1
    // (line 76), fpk 800 N/mm² (line 152 of the file: line 51 of the materials record).
    scrivi(file("insolito.tra"), con({{56, "0.9"}, {75, "0.008727272727"}, {87, "1.2"}, {99, "800000"}}));
    ProgettoAvviato b;
    RecordingSink sink;
    b.Messaggi = &sink;
    ASSERT_TRUE(CaricaFile(b, file("insolito.tra")).ok);
    EXPECT_EQ(b.Materiali().Gamcp, 0.9);
    ASSERT_EQ(sink.messaggi.size(), 2u);  // the final prestressing force of ProgettoCompleto, then this
    EXPECT_EQ(sink.messaggi[1],
              (Messaggio{"Attenzione!",
                         std::string(kTestoValoriInsoliti) +
                             "\r- coefficiente parziale del calcestruzzo (Gamcp) = 0.9, proposto almeno 1"
                             "\r- resistenza a trazione dei trefoli (fpk) = 800 N/mm², proposto da 1000 a 10000 N/mm²"
                             "\r- fattore di conversione ambientale (na) = 1.2, proposto maggiore di 0 e non oltre 1" +
                             kTestoVerificaValori,
                         MsgIcon::Warning}));
}

// The mean tensile strength, which the concrete dialog's close box of earlier versions left
// stale, is derived again on opening from Rck, with one warning naming the value changed.
TEST_F(ProgettoGuastabile, AStaleMeanTensileStrengthIsDerivedAgainWithOneWarning) {
    // fctm of an Rck of 25 (0.27 × 25^(2/3) = 2.308467528 N/mm², line 53) in the project of
    // Rck 30, whose fctm is 0.27 × 30^(2/3) = 2.606821338 N/mm².
    scrivi(file("fctm.tra"), con({{52, "2308.467528"}}));
    ProgettoAvviato b;
    RecordingSink sink;
    b.Messaggi = &sink;
    ASSERT_TRUE(CaricaFile(b, file("fctm.tra")).ok);
    EXPECT_NEAR(b.Materiali().fctm, 2606.821338, 1e-6);
    ASSERT_EQ(sink.messaggi.size(), 2u);  // the final prestressing force of ProgettoCompleto, then this
    EXPECT_EQ(sink.messaggi[1],
              (Messaggio{"Attenzione!",
                         std::string(kTestoDerivatiRicalcolati) +
                             "\r- resistenza media a trazione del calcestruzzo (fctm): 2.308467528 N/mm² nel file, "
                             "2.606821338 N/mm² dai dati" +
                             kTestoRisultatiDiversi,
                         MsgIcon::Warning}));
    // Saved again, the file holds the derived value and opens without the warning.
    salvato(b, "fctm2.tra");
    ProgettoAvviato c;
    RecordingSink ancora;
    c.Messaggi = &ancora;
    ASSERT_TRUE(CaricaFile(c, file("fctm2.tra")).ok);
    EXPECT_EQ(ancora.messaggi.size(), 1u);
}

// A path that is no project file is refused at once, without reading it whole or waiting.
TEST_F(ProjectFileTest, WhatIsNoProjectFileIsRefusedAtOnce) {
    ProgettoAvviato a;
    ProgettoCompleto(a);
    const std::string buono = salvato(a);
    fs::create_directory(dir / "cartella.tra");
    ASSERT_EQ(::mkfifo(file("fifo.tra").c_str(), 0600), 0);
    std::string grande(kFileTestoMax + 1, ' ');
    grande.replace(0, buono.size(), buono);
    scrivi(file("grande.tra"), grande);
    std::string utf16 = "\xFF\xFE";
    for (char ch : buono.substr(0, 200)) utf16 += std::string{ch, '\0'};
    scrivi(file("utf16.tra"), utf16);
    std::string senzaMarca;
    for (char ch : buono.substr(0, 200)) senzaMarca += std::string{ch, '\0'};
    scrivi(file("utf16le.tra"), senzaMarca);
    const std::pair<std::string, std::string> casi[] = {
        {file("cartella.tra"), "è una cartella: non è un file di progetto"},
        {file("fifo.tra"), "è una FIFO: non è un file di progetto"},
        {"/dev/null", "è un dispositivo: non è un file di progetto"},
        {file("grande.tra"), "il file misura 1048577 byte, oltre 1 MB: non è un file di progetto"},
        {file("utf16.tra"), "il file è un testo UTF-16: non è un file di progetto"},
        {file("utf16le.tra"), "il file è un testo UTF-16: non è un file di progetto"},
    };
    for (const auto& [percorso, perche] : casi) {
        SCOPED_TRACE(percorso);
        ProgettoAvviato b;
        ProgettoAperto(b, file("prima.tra"));
        const auto e = CaricaFile(b, percorso);
        EXPECT_EQ(e.messaggio.testo, "File non compatibile:\r" + percorso + "\r" + perche);
        AttesoProgettoIntatto(b, file("prima.tra"));
    }
}

// Every kind of state that the program makes, or that earlier versions saved, opens, saves
// and opens again with the same report: strips of an outline narrowed after they were
// chosen, bottom strips on a bottom edge wider than the layer's top, stirrups without legs,
// no wrap layout, a product the product table lacks (deleted in the editor, or never there).
TEST_F(ProjectFileTest, EveryStateTheProgramMakesOpensSavesAndOpensAgain) {
    const std::string fixtures = MIRADUX_FIXTURES;
    const auto conProdotto = [](int K, int NProd) {
        return [K, NProd](Progetto& p) {
            p.Sezione().setKRinf(SezCAP::RinfInf, K);
            p.Archivio.NProd = NProd;
        };
    };
    struct Caso {
        const char* nome;
        const char* file;
        std::function<void(Progetto&)> cambia;  // what the user did after opening it
        std::vector<std::string> nelResoconto;   // in the report, in this order
        std::string avviso;                      // a warning of the load, "" for none
    };
    const std::string ristretta = "*** Impossibile eseguire il calcolo!\nIl rinforzo inferiore (2 nastri da 15 cm) "
                                  "non entra nella faccia inferiore della sezione, larga 27 cm.\rRivedere";
    const Caso casi[] = {
        {"sezione ristretta dopo i nastri", "sezione_ristretta_dopo_i_nastri.tra", {}, {ristretta, "Materiali"}, ""},
        {"strato inferiore allargato", "strato_inferiore_allargato.tra", {},
         {"Verifica allo S.L.U per flessione (momenti positivi) - sezione rinforzata"}, ""},
        {"staffe senza bracci", "staffe_senza_bracci.tra", {}, {"Staffatura non presente o non rilevata"}, ""},
        {"disposizione nulla", "rinforzo_taglio_tipo_0.tra", {},
         {"Tipo di disposizione :\r\n", "Verifica allo S.L.U per taglio (per taglio positivo)"}, ""},
        // Counts per metre, a deck of 12 m, values that change nothing at any size.
        {"barre al metro", "soletta_barre_al_metro.tra", {}, {"           6.67    12      3.0"}, ""},
        {"soletta di 12 m", "cassone_soletta_12m.tra", {}, {"1200.0   1200.0    25.0"}, ""},
        {"ancoraggio e distanza oltre ogni trave", "sezione_T_estremita.tra",
         [](Progetto& p) {
             p.Sezione().LaInf = 25000;
             p.Xa = 250;
         },
         {"L ancor. effettiva = 25000.00 mm", "Xa = 250.00 m"}, ""},
        // A product of the user's table whose strip area is not its width times its thickness:
        // the strips' area is their sizes', and the project is read back, before it is
        // written, with that table.
        {"prodotto dell'utente", "armata_inferiore.tra", [](Progetto& p) { p.Archivio.set(6, 2, 0.00004); },
         {"2 nastri  di MIRADUX® - VXM 400/15"}, ""},
        {"prodotto mai in archivio", "armata_inferiore.tra", conProdotto(9, 8),
         {"di prodotto n. 9 (non in archivio)"}, "\r- rinforzo inferiore: prodotto n. 9"},
        {"prodotto eliminato nell'editor", "armata_inferiore.tra", conProdotto(6, 5),
         {"di prodotto n. 6 (non in archivio)"}, "\r- rinforzo inferiore: prodotto n. 6"},
        // Edition "C": the editor keeps an emptied row among the others; the project's strips
        // keep their own sizes and no blank name is printed.
        {"riga vuota dell'archivio", "armata_inferiore.tra",
         [](Progetto& p) {
             for (int c = 1; c <= Archivio::Colonne; ++c) p.Archivio.set(6, c, 0.0);
         },
         {"2 nastri  di prodotto n. 6 (non in archivio)"}, "\r- rinforzo inferiore: prodotto n. 6"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoAvviato p;
        RecordingSink sink;
        p.Messaggi = &sink;
        ASSERT_TRUE(CaricaFile(p, fixtures + "/" + c.file).ok);
        if (c.cambia) c.cambia(p);
        RecordingSink riaperto;
        auto q = SalvaERiapri(p, dir / "stato.tra", riaperto);
        const std::string resoconto = Resoconto(p);
        EXPECT_EQ(Resoconto(*q), resoconto);
        std::size_t da = 0;
        for (const std::string& t : c.nelResoconto) {
            const std::size_t dove = resoconto.find(t, da);
            EXPECT_NE(dove, std::string::npos) << t << "\n" << resoconto.substr(0, 600);
            da = dove == std::string::npos ? da : dove;
        }
        if (c.avviso.empty()) {
            EXPECT_TRUE(riaperto.messaggi.empty());
        } else {
            EXPECT_EQ(riaperto.messaggi,
                      (std::vector<Messaggio>{{kTitoloAvviso,
                                               kTestoProdottiMancanti + c.avviso + kTestoProdottiConservati,
                                               MsgIcon::Warning}}));
        }
    }
}

// A save flushes the new file to disk and replaces the old one; a temporary that a save
// killed halfway left behind (this program's, this user's, older than any save lasts) is
// removed by the next save of that project, and nothing else: not the live temporary of a
// save still running, nor the user's own files that look alike.
TEST_F(ProjectFileTest, ASaveRemovesOnlyTheStaleTemporaryAKilledSaveLeft) {
    ProgettoAvviato p;
    ProgettoCompleto(p);
    const auto oraMeno = [](std::chrono::minutes m) { return fs::file_time_type::clock::now() - m; };
    const std::pair<const char*, bool> casi[] = {
        {"trave.tra.miradux-1a2b3c4d", true},    // a killed save's, an hour old
        {"trave.tra.miradux-0000beef", true},
        {"trave.tra.tmp-2024", false},           // the user's
        {"trave.tra.tmp-BEEF", false},
        {"trave.tra.tmp-1a2b", false},
        {"trave.tra.miradux-1A2B3C4D", false},   // upper case: not the program's
        {"trave.tra.miradux-1a2b3c4", false},    // seven digits
        {"altra.tra.miradux-1a2b3c4d", false},   // another project's
    };
    for (const auto& [nome, rimosso] : casi) {
        scrivi(file(nome), "mezzo file\r\n");
        fs::last_write_time(file(nome), oraMeno(std::chrono::minutes(60)));
    }
    // A concurrent save is writing this one now.
    scrivi(file("trave.tra.miradux-5ca1ab1e"), "mezzo file\r\n");
    fs::last_write_time(file("trave.tra.miradux-5ca1ab1e"), oraMeno(std::chrono::minutes(1)));
    ASSERT_TRUE(SalvaFile(p, file("trave.tra")).ok);
    for (const auto& [nome, rimosso] : casi) EXPECT_EQ(fs::exists(dir / nome), !rimosso) << nome;
    EXPECT_TRUE(fs::exists(dir / "trave.tra.miradux-5ca1ab1e"));
    ProgettoAvviato b;
    EXPECT_TRUE(CaricaFile(b, file("trave.tra")).ok);
    // Another user's stale temporary is not this user's to remove.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(file("trave.tra.miradux-5ca1ab1e").c_str(), 1, 1), 0);
        fs::last_write_time(file("trave.tra.miradux-5ca1ab1e"), oraMeno(std::chrono::minutes(60)));
        ASSERT_TRUE(SalvaFile(p, file("trave.tra")).ok);
        EXPECT_TRUE(fs::exists(dir / "trave.tra.miradux-5ca1ab1e"));
    }
}

// A save written over the file itself, where the folder takes no new file of this user (or the
// file may not be replaced), stopped before any of its steps, leaves at the path a project
// that opens, and opens as the old or the new one: nastri_laterali_T.tra (1,548 bytes) and
// laterali_trefoli_1.tra (1,530 bytes), each saved over the other, and the longer over the
// shorter once more with the file's cut failed, so that the shorter is put back, the stops of
// that restore included. The copy of the save goes to the child's own temporary folder.
TEST_F(ProjectFileTest, ASaveOverTheFileItselfStoppedAtAnyStepLeavesAProjectThatOpens) {
    const fs::path fixtures = MIRADUX_FIXTURES;
    const std::string lungo = LeggiFile(fixtures / "nastri_laterali_T.tra").value_or("");
    const std::string corto = LeggiFile(fixtures / "laterali_trefoli_1.tra").value_or("");
    ASSERT_GT(lungo.size(), corto.size());
    // Each project as it opens from its own file.
    const auto dati = [](const std::string& percorso) {
        ProgettoAvviato p;
        RecordingSink sink;
        p.Messaggi = &sink;
        EXPECT_TRUE(CaricaFile(p, percorso).ok) << percorso;
        return std::pair{TestoDati(p), sink.messaggi};
    };
    const auto datiLungo = dati((fixtures / "nastri_laterali_T.tra").string());
    const auto datiCorto = dati((fixtures / "laterali_trefoli_1.tra").string());
    struct Via {
        const char* nome;
        PassoSalvataggio negato;
        int errore;
    };
    // No temporary beside the file, as in a folder of another user's; a temporary that may not
    // take the file's place, as in a shared folder with the sticky bit.
    const Via vie[] = {{"cartella non dell'utente", PassoSalvataggio::Crea, EACCES},
                       {"file non sostituibile", PassoSalvataggio::Rinomina, EPERM}};
    struct Cambio {
        const char* nome;
        const std::string& vecchio;
        const std::string& nuovo;
        // The file's cut (the save's second) fails: the old project is put back, padded.
        bool ripristino = false;
    };
    const Cambio cambi[] = {{"più corto sul più lungo", lungo, corto},
                            {"più lungo sul più corto", corto, lungo},
                            {"più lungo sul più corto, taglio fallito e ripristino", corto, lungo, true}};
    const fs::path temporanea = dir / "temporanea";
    fs::create_directory(temporanea);
    const std::string p = file("progetto.tra");
    for (const Via& via : vie) {
        for (const Cambio& cambio : cambi) {
            SCOPED_TRACE(std::string(via.nome) + ", " + cambio.nome);
            int interrotti = 0;
            for (int n = 1; n < 100; ++n) {
                SCOPED_TRACE(n);
                scrivi(p, cambio.vecchio);
                const prova::Figlio f = prova::InUnFiglio([&] {
                    ::setenv("TMPDIR", temporanea.c_str(), 1);
                    int passi = 0;
                    int tagli = 0;
                    bool negato = false;
                    return ScriviFileSicuro(p, cambio.nuovo, [&](PassoSalvataggio passo) {
                        if (++passi == n) ::raise(SIGKILL);
                        if (passo == PassoSalvataggio::Tronca && ++tagli == 2 && cambio.ripristino) return EIO;
                        if (passo != via.negato || negato) return 0;
                        negato = true;
                        return via.errore;
                    });
                });
                const auto aperto = dati(p);
                EXPECT_TRUE(aperto == datiLungo || aperto == datiCorto);
                if (WIFEXITED(f.stato)) {
                    EXPECT_EQ(f.esito.empty(), !cambio.ripristino) << f.esito;
                    EXPECT_EQ(LeggiFile(p), cambio.ripristino ? cambio.vecchio : cambio.nuovo);
                    break;
                }
                ASSERT_TRUE(WIFSIGNALED(f.stato) && WTERMSIG(f.stato) == SIGKILL) << f.stato << f.esito;
                ++interrotti;
            }
            EXPECT_GE(interrotti, 9);  // every step of the route, the file's own among them
        }
    }
}

// A project whose line ends an editor changed (a CR alone, as old Mac editors write them; LF
// alone; CR CR LF) opens as the same project, without a word, and gives the same report.
TEST_F(ProjectFileTest, AProjectWithTheLineEndsOfAnyEditorOpensTheSame) {
    for (const char* nome : {"armata_inferiore", "precompressa", "intestazione_utf8"}) {
        const std::string originale = std::string(MIRADUX_FIXTURES) + "/" + nome + ".tra";
        ProgettoAvviato a;
        ASSERT_TRUE(CaricaFile(a, originale).ok);
        const std::string bytes = LeggiFile(originale).value_or("");
        for (const char* fine : {"\r", "\n", "\r\r\n"}) {
            SCOPED_TRACE(std::string(nome) + " " + TestoLeggibile(fine));
            std::string convertito;
            for (std::size_t i = 0, j; i < bytes.size(); i = j + 2) {
                j = bytes.find("\r\n", i);
                ASSERT_NE(j, std::string::npos);  // every line of the fixture ends with CR LF
                convertito += bytes.substr(i, j - i) + fine;
            }
            scrivi(file("convertito.tra"), convertito);
            ProgettoAvviato b;
            RecordingSink sink;
            b.Messaggi = &sink;
            const auto e = CaricaFile(b, file("convertito.tra"));
            ASSERT_TRUE(e.ok) << e.messaggio.testo;
            EXPECT_TRUE(sink.messaggi.empty());
            EXPECT_TRUE(b.DatiSalvati);
            EXPECT_EQ(b.Intestazione, a.Intestazione);
            EXPECT_EQ(RigheDiverse(Resoconto(b), Resoconto(a)), "");
        }
    }
}

// Whether a file may be written is found by trying: a file with a write bit for its group is
// written when this user can write it; a file that no one may write stays as it is.
TEST_F(ProjectFileTest, WritabilityIsFoundByTrying) {
    ProgettoAvviato p;
    ProgettoCompleto(p);
    scrivi(file("gruppo.tra"), "vecchio\r\n");
    fs::permissions(file("gruppo.tra"), fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write);
    const bool scrivibile = ::access(file("gruppo.tra").c_str(), W_OK) == 0;
    EXPECT_EQ(SalvaFile(p, file("gruppo.tra")).ok, scrivibile);
    if (scrivibile) {
        EXPECT_EQ(fs::status(file("gruppo.tra")).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write);  // kept
    }
    scrivi(file("sola.tra"), "vecchio\r\n");
    fs::permissions(file("sola.tra"), fs::perms::owner_read | fs::perms::group_read);
    const auto e = SalvaFile(p, file("sola.tra"));
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.messaggio.testo.find("il file è di sola lettura"), std::string::npos);
    EXPECT_EQ(LeggiFile(file("sola.tra")), "vecchio\r\n");
}

TEST_F(ProjectFileTest, ByteOrderMarkAndBlanksAfterTheVersionAreAccepted) {
    ProgettoAvviato a;
    ProgettoCompleto(a);
    auto righe = Righe(salvato(a));
    righe[1] = "2.1  \t";  // blanks after the version: still version 2.1, flat-beam flag read
    // A file saved as UTF-8 by an editor: its mark, then the heading in UTF-8.
    righe[0] = "Trave \u00E0 \u00E8 MIRADUX\u00AE";
    scrivi(file("bom.tra"), "\xEF\xBB\xBF" + Unisci(righe));
    ProgettoAvviato b;
    const auto e = CaricaFile(b, file("bom.tra"));
    ASSERT_TRUE(e.ok) << e.messaggio.testo;
    EXPECT_EQ(b.Intestazione, "Trave \u00E0 \u00E8 MIRADUX\u00AE");
    EXPECT_EQ(b.VersioneFile, "2.1");
    EXPECT_TRUE(b.Sezione().TraveSpessore);
    // The mark before a Windows-1252 heading ("\xE0" is "à") is passed over all the same.
    righe[0] = "Trave \xE0";
    scrivi(file("bom.tra"), "\xEF\xBB\xBF" + Unisci(righe));
    ASSERT_TRUE(CaricaFile(b, file("bom.tra")).ok);
    EXPECT_EQ(b.Intestazione, "Trave \u00E0");
}

// Empty rows among the levels (no bar or strand, no height), which older programs left when a
// dialog was closed by its close box: the file opens and computes as without them.
TEST_F(ProjectFileTest, EmptyLevelRowsOpenAndCountForNothing) {
    const std::string originale = std::string(MIRADUX_FIXTURES) + "/trefoli_tre_livelli.tra";
    auto righe = Righe(LeggiFile(originale).value_or(""));
    // Line 3 on: Nt 1, Nl 2, Np 3, Forma; the layer; bar rows of 5 values from line 10, strand
    // rows of 6 values after them. An empty strand row between strand levels 2 and 3 (its type
    // 0 too), an empty bar row between the two bar levels, a second one after them.
    ASSERT_EQ(righe[2] + righe[3] + righe[4], "123");
    const auto vuota = [](int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "0"); };
    const auto inserisci = [&](std::size_t riga, const std::vector<std::string>& v) {
        righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(riga), v.begin(), v.end());
    };
    inserisci(9 + 2 * 5 + 2 * 6, vuota(6));
    inserisci(9 + 2 * 5, vuota(5));
    inserisci(9 + 5, vuota(5));
    righe[3] = "4";
    righe[4] = "4";
    scrivi(file("vuote.tra"), Unisci(righe));
    ProgettoAvviato a, b;
    ASSERT_TRUE(CaricaFile(a, originale).ok);
    const auto e = CaricaFile(b, file("vuote.tra"));
    ASSERT_TRUE(e.ok) << e.messaggio.testo;
    EXPECT_EQ(b.Sezione().Nl, 2);
    EXPECT_EQ(b.Sezione().Np, 3);
    EXPECT_EQ(RigheDiverse(Resoconto(b), Resoconto(a)), "");
    // A row with bars but no height is no empty row: its level lies on the bottom edge.
    righe[9 + 5 + 0] = "2";
    scrivi(file("vuote.tra"), Unisci(righe));
    EXPECT_EQ(CaricaFile(b, file("vuote.tra")).messaggio.testo,
              "File non compatibile:\r" + file("vuote.tra") + "\rdati della sezione, riga 18, quota del livello 2 (Af(2,4)) = 0: livello non "
              "interno alla sezione, alta 0.5 m");
}

// A project made with another archive opens on any machine, with any product table, and
// keeps its own strip sizes, and the area they give whatever the product's row says of its
// area: a table that lacks its product, or holds another product in that row, opens it with a
// warning; it saves and opens again. Product 9 of the first archive, and its product 5 edited
// there: 1.2 cm² a strip of one ply, 10 cm wide, 1.4 mm thick (1.4 cm² its width times its
// thickness, the area of the strip), where the built-in product 5 has 0.225 cm², 10 cm, 0.225 mm.
TEST_F(ProjectFileTest, AProjectOfAnotherArchiveOpensWithItsOwnStripSizes) {
    for (int K : {9, 5}) {
        ProgettoAvviato a;
        ProgettoCompleto(a);
        a.Edizione = "C";
        a.Archivio.NProd = 9;
        a.Archivio.set(K, 1, std::string("Nastro dell'utente"));
        for (auto [c, v] : {std::pair{2, 0.00012}, {3, 0.1}, {4, 0.0014}}) a.Archivio.set(K, c, v);
        prova::nastriDelProdotto(a.Sezione(), a.Archivio, SezCAP::RinfInf, K, 1);
        salvato(a, "prodotto" + std::to_string(K) + ".tra");
    }
    Archivio altro;  // another user's product 9: 20 cm, 0.25 mm, 0.5 cm²
    InizArchivio(altro);
    altro.NProd = 9;
    for (auto [c, v] : {std::pair{2, 0.00005}, {3, 0.2}, {4, 0.00025}}) altro.set(9, c, v);
    const auto lacuna = [](int K) {
        return std::string(kTestoProdottiMancanti) + "\r- rinforzo inferiore: prodotto n. " + std::to_string(K);
    };
    struct Caso {
        const char* nome;
        int K;
        const char* edizione;
        bool altroProdotto;  // false: the built-in table, which lacks product 9
        std::string avviso;
    } casi[] = {
        {"senza il prodotto", 9, "C", false, lacuna(9) + kTestoProdottiConservati},
        {"con un altro prodotto 9", 9, "C", true, lacuna(9) + kTestoMisureDiverse + kTestoProdottiConservati},
        {"edizione D", 9, "D", false, lacuna(9) + kTestoProdottiConservati},
        // Edition "D" has the built-in products only, the same on every machine.
        {"prodotto 5 modificato, edizione D", 5, "D", false, lacuna(5) + kTestoMisureDiverse + kTestoProdottiConservati},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoAvviato b;
        b.Edizione = c.edizione;
        if (c.altroProdotto) b.Archivio = altro;
        RecordingSink sink;
        b.Messaggi = &sink;
        const auto e = CaricaFile(b, file("prodotto" + std::to_string(c.K) + ".tra"));
        ASSERT_TRUE(e.ok) << e.messaggio.testo;
        EXPECT_EQ(sink.messaggi.back(), (Messaggio{kTitoloAvviso, c.avviso, MsgIcon::Warning}));
        const SezCAP& s = b.Sezione();
        EXPECT_NEAR(s.Arinf(SezCAP::RinfInf), 0.1 * 0.0014, 1e-15);
        EXPECT_EQ(s.BfRinf(SezCAP::RinfInf), 0.1);
        EXPECT_EQ(s.spRinf(SezCAP::RinfInf), 0.0014);
        EXPECT_EQ(b.NomeProdotto(SezCAP::RinfInf, c.K), "prodotto n. " + std::to_string(c.K) + " (non in archivio)");
        RecordingSink riaperto;
        auto q = SalvaERiapri(b, dir / "di_nuovo.tra", riaperto);
        EXPECT_EQ(RigheDiverse(Resoconto(*q), Resoconto(b)), "");
    }
}

namespace {

// The wraps of p as an earlier build saved them: at `passo` along the axis (m), the fibres at
// `gradi` (none: as they are) or continuous sheets; the spacings across the fibres and the area
// of one ply of their product those that the spacing gives.
void Fasce(Progetto& p, double passo, std::optional<double> gradi = {}, bool fogli = false) {
    TAGLIO& T = p.VerTaglio();
    T.PasRinf = passo;
    if (gradi) T.beta = Radianti(*gradi);
    T.FogliContinui = fogli;
    T.pasRinf1 = TAGLIO::PassoTrasversale(passo, T.beta);
    T.pasRinf2 = TAGLIO::PassoTrasversale(passo, T.beta1);
    T.Arinf = p.Archivio.Numero(T.KRinf, 2) * T.NStrati / (passo / 100);
}

}  // namespace

// Shear strips that overlap (closer across the fibres than their width, beyond the rounding of
// the comparisons only: the rule of the strengthening dialog), which earlier builds saved, open
// at the spacing that the dialog gives them: the next whole centimetre above width / sin β, the
// spacings across the fibres and the area following it, with a warning that names both
// spacings. Whatever the strut angle: wraps at 138°, which the cracks do not stretch at θ = 45°,
// are spaced too. The save writes such a project, whatever it holds.
TEST_F(ProjectFileTest, OverlappingWrapsOpenAtTheSpacingTheStrengtheningDialogGivesThem) {
    const std::string fixtures = MIRADUX_FIXTURES;
    const auto avviso = [](const char* prima, const char* trasversale, const char* larghezza, const char* dopo) {
        return std::string(kTestoNastriSovrapposti) + prima + " cm, ortogonalmente alle fibre " + trasversale +
               " cm, è minore della larghezza dei nastri, " + larghezza + " cm." + kTestoPassoAssunto + dopo + " cm" +
               kTestoComeIlRinforzo + kTestoRisultatiDiversi;
    };
    struct Caso {
        const char* nome;
        const char* file;
        double passo;
        std::optional<double> gradi;
        bool fogli;
        double corretto;     // m
        std::string avviso;  // "" for none
        double vrd = std::nan("");  // kN, of an independent calculation
    };
    const Caso casi[] = {
        // Product 8, 25 cm at 45° (the fixture holds 36 cm): at 30 cm 0.30 × sin 45° = 21.21 cm
        // across the fibres; 0.25 / sin 45° = 35.36 cm, so 36 cm.
        {"25 cm a 30 cm e 45°", "laterali_trefoli_1.tra", 0.30, {}, false, 0.36,
         avviso("30.00", "21.21", "25.00", "36.00")},
        // Product 5, 10 cm at 138°: at 10 cm 0.10 × sin 138° = 0.10 × 0.669131 = 6.69 cm across;
        // 0.10 / 0.669131 = 14.94 cm, so 15 cm.
        {"10 cm a 10 cm e 138°", "armata_inferiore.tra", 0.10, 138, false, 0.15,
         avviso("10.00", "6.69", "10.00", "15.00")},
        // Product 5, 10 cm at 14 cm and 45°: 0.14 × sin 45° = 9.90 cm across; 0.10 / sin 45° =
        // 14.14 cm, so 15 cm (Vrd 290.24 → 278.75 kN). At 9.5 cm and 90°: 9.5 cm across, so 11 cm
        // (Vrd 204.89 → 193.03 kN).
        {"10 cm a 14 cm e 45°", "armata_inferiore.tra", 0.14, 45, false, 0.15,
         avviso("14.00", "9.90", "10.00", "15.00"), 278.75},
        {"10 cm a 9.5 cm e 90°", "armata_inferiore.tra", 0.095, 90, false, 0.11,
         avviso("9.50", "9.50", "10.00", "11.00"), 193.03},
        // Strips that touch, 10 cm at 10 cm and 90°, stay; continuous sheets are no strips;
        // fibres at 5e-7° (sin β = 8.7e-9, below the 1e-7 at which the dialog takes the angle as
        // null) lie along the axis and carry nothing.
        {"10 cm a 10 cm e 90°", "armata_inferiore.tra", 0.10, 90, false, 0.10, ""},
        {"fogli continui a 5 cm", "armata_inferiore.tra", 0.05, 90, true, 0.05, ""},
        {"fibre lungo l'asse", "armata_inferiore.tra", 0.10, 5e-7, false, 0.10, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoAvviato a;
        ASSERT_TRUE(CaricaFile(a, fixtures + "/" + c.file).ok);
        Fasce(a, c.passo, c.gradi, c.fogli);
        salvato(a, "sovrapposti.tra");
        ProgettoAvviato b;
        RecordingSink sink;
        b.Messaggi = &sink;
        ASSERT_TRUE(CaricaFile(b, file("sovrapposti.tra")).ok);
        const TAGLIO& T = b.VerTaglio();
        EXPECT_NEAR(T.PasRinf, c.corretto, 1e-12);
        EXPECT_NEAR(T.pasRinf1, c.corretto * std::sin(T.beta), 1e-12);
        EXPECT_NEAR(T.Arinf, b.Archivio.Numero(T.KRinf, 2) / (c.corretto / 100), 1e-12);
        std::vector<Messaggio> avvisi;
        if (!c.avviso.empty()) avvisi.push_back({kTitoloAvviso, c.avviso, MsgIcon::Warning});
        EXPECT_EQ(sink.messaggi, avvisi);
        // Spaced again, the project is no longer the file.
        EXPECT_EQ(b.DatiSalvati, c.avviso.empty());
        if (!std::isnan(c.vrd)) {
            ASSERT_TRUE(CalcolaTaglio(b));
            EXPECT_NEAR(T.Vrd, c.vrd, 0.005);
        }
        // The results are those of the wraps saved at the corrected spacing.
        ProgettoAvviato d;
        ASSERT_TRUE(CaricaFile(d, fixtures + "/" + c.file).ok);
        Fasce(d, c.corretto, c.gradi, c.fogli);
        EXPECT_EQ(RigheDiverse(Resoconto(b), Resoconto(d)), "");
    }
    // The fixture holds the 36 cm of the first case: its report is that of the 30 cm file.
    ProgettoAvviato f, g;
    ASSERT_TRUE(CaricaFile(f, fixtures + "/laterali_trefoli_1.tra").ok);
    ASSERT_TRUE(CaricaFile(g, fixtures + "/laterali_trefoli_1.tra").ok);
    Fasce(g, 0.30);
    salvato(g, "trenta.tra");
    ASSERT_TRUE(CaricaFile(g, file("trenta.tra")).ok);
    EXPECT_EQ(RigheDiverse(Resoconto(g), Resoconto(f)), "");
}

// A strut angle typed in the results window at which the cracks stretch wraps that they did
// not stretch at 45° leaves no overlapping wraps to save: the file's 10 cm wraps at 138°,
// spaced to 15 cm on opening, count in the shear check at θ = 40° (cot 40° + cot 138° =
// 1.1918 − 1.1106 > 0), and the project saves and opens again with the same results.
TEST_F(ProjectFileTest, AStrutAngleThatStretchesTheWrapsLeavesAProjectThatSaves) {
    ProgettoAvviato a;
    ASSERT_TRUE(CaricaFile(a, std::string(MIRADUX_FIXTURES) + "/armata_inferiore.tra").ok);
    Fasce(a, 0.10, 138);
    salvato(a, "138.tra");
    ProgettoAvviato b;
    ASSERT_TRUE(CaricaFile(b, file("138.tra")).ok);
    TAGLIO& T = b.VerTaglio();
    ASSERT_TRUE(CalcolaTaglio(b));
    EXPECT_EQ(T.Vrinf, 0);  // at 45° the wraps carry nothing
    // As the results window applies a typed angle, then its "Calcola".
    ImpostaAngoloTaglio(b, Radianti(40));
    AngoloTaglioCambiato(b);
    ASSERT_TRUE(Calcolo(b).taglio);
    EXPECT_GT(T.Vrinf, 0);
    EXPECT_NEAR(T.PasRinf, 0.15, 1e-12);
    EXPECT_FALSE(NastriSovrapposti(T.PasRinf, T.beta, T.BfRinf));
    RecordingSink riaperto;
    auto q = SalvaERiapri(b, dir / "40.tra", riaperto);
    EXPECT_TRUE(riaperto.messaggi.empty());
    EXPECT_EQ(q->VerTaglio().teta, Radianti(40));
    EXPECT_EQ(RigheDiverse(Resoconto(*q), Resoconto(b)), "");
}

// A file whose line ends were converted twice (CR CR LF) opens as the CR LF file it was.
TEST_F(ProjectFileTest, LinesEndingInCrCrLfOpenAsTheCrLfFile) {
    const std::string crlf = LeggiFile(std::string(MIRADUX_FIXTURES) + "/sezione_T_laterale.tra").value_or("");
    ASSERT_NE(crlf.find("\r\n"), std::string::npos);
    std::string doppio;
    for (char c : crlf) doppio += c == '\n' ? std::string("\r\n") : std::string(1, c);
    doppio.erase(doppio.find("\r\r\n") + 1, 1);  // one line ends in CR LF all the same
    scrivi(file("crlf.tra"), crlf);
    scrivi(file("crcrlf.tra"), doppio);
    ProgettoAvviato a, b;
    ASSERT_TRUE(CaricaFile(a, file("crlf.tra")).ok);
    const auto e = CaricaFile(b, file("crcrlf.tra"));
    ASSERT_TRUE(e.ok) << e.messaggio.testo;
    EXPECT_EQ(b.Intestazione, a.Intestazione);
    EXPECT_EQ(RigheDiverse(Resoconto(b), Resoconto(a)), "");
}

namespace {

// A fixture with lines changed (numbered from 1), written to `percorso`.
// A line of `cambi` that Cambiata leaves out of the file.
const std::string RigaTolta = "\x01";

void Cambiata(const std::string& fixture, const std::vector<std::pair<std::size_t, std::string>>& cambi,
              const std::string& percorso) {
    auto righe = Righe(LeggiFile(std::string(MIRADUX_FIXTURES) + "/" + fixture + ".tra").value_or(""));
    for (const auto& [riga, valore] : cambi) righe.at(riga - 1) = valore;
    std::erase(righe, RigaTolta);
    Scrivi(percorso, Unisci(righe));
}

// The lines of a report that hold `testo`.
std::vector<std::string> RigheCon(const std::string& resoconto, const std::string& testo) {
    std::vector<std::string> r;
    for (const std::string& l : Righe(resoconto))
        if (l.find(testo) != std::string::npos) r.push_back(l);
    return r;
}

}  // namespace

// What no dialog leaves in a project, but earlier versions saved or other programs write,
// opens as the dialogs would hold it: one warning names each value derived again (with the
// values derived again of the materials) and one each datum corrected. The results are those
// of the file that holds the values so derived or corrected; the project opened is not the
// file, so that "Nuovo", "Apri" and "Esci" ask; it saves and opens again without a warning.
TEST_F(ProjectFileTest, ContradictionsOfAFileOpenCorrectedWithAWarning) {
    // Lines of armata_inferiore.tra (rectangle 30 × 50, two bottom strips of product 6, 15 cm ×
    // 0.225 mm, 6.75e-5 m²; wraps of product 5 at 30 cm): 6 Forma, 20 Arinf(0), 21 KRinf(0),
    // 22 spRinf(0), 23 BfRinf(0), 25 Nstrisce(0), 122 Arinf of the wraps, 136 OkSol, 137 Hsol;
    // of sezione_T.tra: 139 OkSol, 140 Hsol; of nastri_laterali_T.tra (a T whose web is 57.1 cm
    // high, side pairs of product 5, 10 cm × 0.675 mm, at 15 and 5 cm): 35 Arinf(2),
    // 40 Nstrisce(2), 42 PosStrati(2) (RigaTolta: the line left out).
    const std::string ricalcolato = std::string(kTestoDerivatiRicalcolati) + "\r- ";
    const std::string corretto = std::string(kTestoDatiCorretti) + "\r- ";
    const std::string generica = "sezione a T con 1 strato, mentre la sezione a T ne ha 2: aperta come sezione generica";
    const auto misure = [](const char* dove) {
        return std::string(kTestoProdottiMancanti) + "\r- " + dove + ": prodotto n. 6" + kTestoMisureDiverse +
               kTestoProdottiConservati;
    };
    struct Caso {
        const char* nome;
        const char* fixture;
        std::vector<std::pair<std::size_t, std::string>> cambi;
        std::vector<std::string> avvisi;  // each warning; the last ends in kTestoRisultatiDiversi
        std::vector<std::pair<std::size_t, std::string>> come;  // the fixture's lines whose report it gives
        double mrd = std::nan("");  // kNm, the strengthened positive moment of an independent calculation
        double vrd = std::nan("");  // kN, the shear resistance
    };
    const Caso casi[] = {
        // Wraps confirmed before the outline existed: the area of product 5 over the spacing,
        // 2.25e-5 m² × 1 ply / (0.30 m / 100) = 0.0075, as the strengthening's confirmation gives.
        {"fasce senza area", "armata_inferiore", {{122, "0"}},
         {ricalcolato + "area del rinforzo a taglio (Arinf): 0 m² nel file, 0.0075 m² dai dati"}, {}},
        // The slab box counts on a rectangle only: the T's OK clears it (Vrd 176.64 → 177.12 kN).
        {"solaio su una T", "sezione_T", {{139, "#TRUE#"}, {140, "0.1"}},
         {corretto + "solaio adiacente alla trave in una sezione a T: non considerato, perché vale solo per la "
                     "sezione rettangolare"},
         {}},
        // A slab 50 cm thick beside the 50 cm beam, which the strengthening dialog accepted
        // before it learnt its limit: unticked, as its own check unticks it, its thickness kept.
        {"solaio non più sottile della trave", "armata_inferiore", {{136, "#TRUE#"}, {137, "0.5"}},
         {corretto + "solaio adiacente spesso 50 cm, non più sottile della trave, alta 50 cm: non considerato, come "
                     "alla conferma del rinforzo"},
         {{137, "0.5"}}},
        // A kind that its layers contradict opens as the generic outline of those layers: a T of
        // one layer (its web 0 high dropped the wraps: Vrd 202.47 → 117.90 kN), a box girder
        // as a rectangle; with a slab, which the generic outline does not count either.
        {"rettangolo come T", "armata_inferiore", {{6, "1"}}, {corretto + generica}, {{6, "2"}}},
        {"cassone come rettangolo", "cassone_soletta_12m", {{6, "0"}},
         {corretto + "sezione rettangolare con 3 strati, mentre la sezione rettangolare ne ha 1: aperta come "
                     "sezione generica"},
         {}},
        {"T di uno strato con solaio", "armata_inferiore", {{6, "1"}, {136, "#TRUE#"}, {137, "0.1"}},
         {corretto + generica + "\r- solaio adiacente alla trave in una sezione generica: non considerato, perché "
                                "vale solo per la sezione rettangolare"},
         {{6, "2"}}},
        // Own geometry ticked over the two strips of 15 cm, which kept their area: one strip
        // of 30 cm, which debonding counts as it counts the product's two (Mrd 126.00 → 124.76).
        {"due nastri di geometria propria", "armata_inferiore", {{21, "0"}},
         {corretto + "rinforzo inferiore di geometria propria con l'area di 2 nastri larghi 15 cm: aperto come un "
                     "nastro largo 30 cm, con la stessa area"},
         {{21, "0"}, {23, "0.3"}, {25, "1"}}},
        // The strips' area follows their own sizes, whatever the product: 1000 times the area of
        // 2 × 15 cm × 0.225 mm; plies 0.900 mm thick with the area of 0.225 mm (2 × 0.15 ×
        // 0.0009 = 2.7e-4 m²); strips 7.50 cm wide with the area of 15 cm (2 × 0.075 ×
        // 0.000225 = 3.375e-5 m²). The last two are no longer product 6's sizes.
        {"area 1000 volte", "armata_inferiore", {{20, "0.0675"}},
         {ricalcolato + "area del rinforzo inferiore (Arinf(0)): 0.0675 m² nel file, 6.75e-05 m² dai dati"}, {},
         124.76},
        {"spessore di 0.900 mm", "armata_inferiore", {{22, "0.0009"}},
         {misure("rinforzo inferiore"),
          ricalcolato + "area del rinforzo inferiore (Arinf(0)): 6.75e-05 m² nel file, 0.00027 m² dai dati"},
         {{22, "0.0009"}, {20, "0.00027"}}, 172.36},
        {"larghezza di 7.50 cm", "armata_inferiore", {{23, "0.075"}},
         {misure("rinforzo inferiore"),
          ricalcolato + "area del rinforzo inferiore (Arinf(0)): 6.75e-05 m² nel file, 3.375e-05 m² dai dati"},
         {{23, "0.075"}, {20, "0.00003375"}}, 98.76},
        // A pair across the T's step, which an earlier build kept: removed, as the outline's OK
        // removes it; the area follows the pair left, 2 × 0.10 × 0.000675 = 1.35e-4 m².
        {"coppia oltre il fianco piano", "nastri_laterali_T", {{42, "0.5"}},
         {corretto + "coppia di nastri laterali 2: da 50 a 60 cm, mentre il fianco piano arriva a 57.1 cm, dove la "
                     "sezione cambia larghezza: tolta, come alla conferma della geometria"},
         {{40, "1"}, {35, "0.000135"}, {42, RigaTolta}}},
        // Side pairs without a thickness, or without a width, are no strips: taken off, with the
        // area, width and plies, as the outline's OK takes them off a flat beam; they no longer
        // stop the negative moment (-133.29 kNm, that of the T without them). Lines 37 spRinf(2),
        // 38 BfRinf(2), 39 NStrati(2), 41 PosStrati(1).
        {"nastri laterali senza spessore", "nastri_laterali_T", {{37, "0"}},
         {corretto + "2 coppie di nastri laterali senza spessore: tolte, perché non sono nastri"},
         {{37, "0"}, {35, "0"}, {38, "0"}, {39, "0"}, {40, "0"}, {41, RigaTolta}, {42, RigaTolta}}},
        {"nastri laterali senza larghezza", "nastri_laterali_T", {{38, "0"}},
         {corretto + "2 coppie di nastri laterali senza larghezza: tolte, perché non sono nastri"},
         {{35, "0"}, {38, "0"}, {39, "0"}, {40, "0"}, {41, RigaTolta}, {42, RigaTolta}}},
        // Wraps of product 5 with 0 plies and no thickness (lines 122 Arinf, 123 KRinf,
        // 124 NStrati, 129 BfRinf, 130 spRinf), as an edition-C project without wraps stores its
        // plies: the product taken off as "elimina" takes it off, plies and spacing kept. The
        // shear is that of the beam without wraps, the concrete's and the stirrups' tie
        // (Vrd 117.90 kN instead of 202.47 kN with one ply).
        {"fasce senza strati né spessore", "armata_inferiore", {{124, "0"}, {130, "0"}},
         {corretto + "rinforzo a taglio del prodotto n. 5 con 0 strati: tolto, come con il comando \"elimina\" dei "
                     "dati del rinforzo"},
         {{124, "0"}, {122, "0"}, {123, "0"}, {129, "0"}, {130, "0"}},
         std::nan(""),
         117.90},
        // Bending strips of a product with 0 plies, no thickness and no area, which an edition-C
        // project may store: the position taken off as its "elimina" takes it off (no product,
        // area, width, strips or plies; pair heights on the sides), with a line that names it.
        // armata_inferiore, bottom: 20 Arinf(0), 21 KRinf(0), 22 spRinf(0), 23 BfRinf(0),
        // 24 NStrati(0), 25 Nstrisce(0); armata_superiore, top: lines 26 to 31 in that order;
        // nastri_laterali_T, sides: lines 35 to 40, then 41-42 PosStrati.
        {"rinforzo inferiore senza strati né spessore", "armata_inferiore", {{20, "0"}, {22, "0"}, {24, "0"}},
         {corretto + "rinforzo inferiore del prodotto n. 6 con 0 strati: tolto, come con il comando \"elimina\" dei "
                     "dati del rinforzo"},
         {{20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {25, "0"}}},
        {"rinforzo superiore senza strati né spessore", "armata_superiore", {{26, "0"}, {28, "0"}, {30, "0"}},
         {corretto + "rinforzo superiore del prodotto n. 6 con 0 strati: tolto, come con il comando \"elimina\" dei "
                     "dati del rinforzo"},
         {{26, "0"}, {27, "0"}, {28, "0"}, {29, "0"}, {30, "0"}, {31, "0"}}},
        {"nastri laterali senza strati né spessore", "nastri_laterali_T", {{35, "0"}, {37, "0"}, {39, "0"}},
         {corretto + "nastri laterali del prodotto n. 5 con 0 strati: tolti, come con il comando \"elimina\" dei "
                     "dati del rinforzo"},
         {{35, "0"}, {36, "0"}, {37, "0"}, {38, "0"}, {39, "0"}, {40, "0"}, {41, RigaTolta}, {42, RigaTolta}}},
        // A beam within the slab thickness has no side strips: nastri_laterali_1 (pairs at 5
        // and 15 cm; lines 32 Arinf(2), 35 BfRinf(2), 36 NStrati(2), 37 Nstrisce(2), 38-39
        // PosStrati, 45 TraveSpessore) opens without them, as the outline's OK leaves it.
        {"trave in spessore con nastri laterali", "nastri_laterali_1", {{45, "#TRUE#"}},
         {corretto + "2 coppie di nastri laterali su una trave in spessore di solaio: tolte, come alla conferma "
                     "della geometria"},
         {{45, "#TRUE#"}, {32, "0"}, {35, "0"}, {36, "0"}, {37, "0"}, {38, RigaTolta}, {39, RigaTolta}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Cambiata(c.fixture, c.cambi, file("contraddizione.tra"));
        Cambiata(c.fixture, c.come, file("come.tra"));
        ProgettoAvviato a, b;
        RecordingSink sink, nessuno;
        a.Messaggi = &nessuno;
        b.Messaggi = &sink;
        EXPECT_TRUE(CaricaFile(a, file("come.tra")).ok);
        EXPECT_TRUE(a.DatiSalvati);  // a file that holds what the dialogs hold
        const auto e = CaricaFile(b, file("contraddizione.tra"));
        EXPECT_TRUE(e.ok) << e.messaggio.testo;
        std::vector<Messaggio> avvisi;
        for (std::size_t i = 0; i < c.avvisi.size(); ++i)
            avvisi.push_back({kTitoloAvviso, c.avvisi[i] + (i + 1 == c.avvisi.size() ? kTestoRisultatiDiversi : ""),
                              MsgIcon::Warning});
        EXPECT_EQ(sink.messaggi, avvisi);
        EXPECT_FALSE(b.DatiSalvati);
        EXPECT_EQ(RigheDiverse(Resoconto(b), Resoconto(a)), "");
        if (!std::isnan(c.mrd)) {
            EXPECT_NEAR(b.VerSLU().Mrd(2), c.mrd, 0.005);
        }
        if (!std::isnan(c.vrd)) {
            // The tie of the concrete and the stirrups alone, without fibre.
            const TAGLIO& T = b.VerTaglio();
            EXPECT_EQ(T.Vrinf, 0);
            EXPECT_NEAR(T.Vrd, T.Vcd + T.Vwdi, 1e-9);
            EXPECT_NEAR(T.Vrd, c.vrd, 0.005);
            EXPECT_EQ(RigheCon(Resoconto(b), " 0 strati"), std::vector<std::string>{});
        }
        RecordingSink riaperto;
        auto q = SalvaERiapri(b, dir / "corretto.tra", riaperto);
        EXPECT_EQ(riaperto.messaggi, nessuno.messaggi);
        EXPECT_TRUE(q->DatiSalvati);
        EXPECT_EQ(RigheDiverse(Resoconto(*q), Resoconto(b)), "");
    }
    // The own strip of 30 cm bends and debonds as the two strips of product 6 do.
    ProgettoAvviato prodotto, propria;
    ASSERT_TRUE(CaricaFile(prodotto, std::string(MIRADUX_FIXTURES) + "/armata_inferiore.tra").ok);
    Cambiata("armata_inferiore", {{21, "0"}}, file("propria.tra"));
    ASSERT_TRUE(CaricaFile(propria, file("propria.tra")).ok);
    EXPECT_EQ(RigheCon(Resoconto(propria), "Mrd"), RigheCon(Resoconto(prodotto), "Mrd"));
    EXPECT_EQ(propria.Delam.inf.eru, prodotto.Delam.inf.eru);
    EXPECT_EQ(propria.Delam.inf.Ffd, prodotto.Delam.inf.Ffd);
}

// Wraps of armata_inferiore (10 cm of product 5, 30 cm along the axis at 45°) turned below 45°
// to the axis, 15 cm apart across the fibres: the file opens as it is, without a warning, and
// the fibre counts nothing: every resistance is that of the same file with the fibres at 0°,
// whose tie, the concrete's and the stirrups' alone, lies below their strut. Lines 126 PasRinf,
// 127 pasRinf1, 133 beta.
TEST_F(ProjectFileTest, WrapsBelow45DegreesOpenAsTheyAreAndCountNothing) {
    Cambiata("armata_inferiore", {{127, "0"}, {133, "0"}}, file("nullo.tra"));
    ProgettoAvviato nullo;
    ASSERT_TRUE(CaricaFile(nullo, file("nullo.tra")).ok);
    Resoconto(nullo);
    const TAGLIO& N = nullo.VerTaglio();
    ASSERT_EQ(N.Vrinf, 0);
    EXPECT_NEAR(N.Vrd, N.Vcd + N.Vwdi, 1e-9);
    for (double gradi : {30.0, 10.0, 1.0}) {
        SCOPED_TRACE(gradi);
        const double beta = Radianti(gradi);
        Cambiata("armata_inferiore",
                 {{126, TestoNumero(0.15 / std::sin(beta))}, {127, TestoNumero(0.15)}, {133, TestoNumero(beta)}},
                 file("sotto45.tra"));
        ProgettoAvviato p;
        RecordingSink sink;
        p.Messaggi = &sink;
        ASSERT_TRUE(CaricaFile(p, file("sotto45.tra")).ok);
        EXPECT_TRUE(sink.messaggi.empty());
        EXPECT_TRUE(p.DatiSalvati);
        EXPECT_NEAR(p.VerTaglio().beta, beta, 1e-12);
        Resoconto(p);
        const TAGLIO& T = p.VerTaglio();
        EXPECT_EQ(T.Vrinf, 0);
        for (auto [v, n] : {std::pair{T.Vrd2i, N.Vrd2i}, {T.VrdTr, N.VrdTr}, {T.Vrd, N.Vrd}, {T.VrdN, N.VrdN}})
            EXPECT_NEAR(v, n, 1e-9);
    }
}

// Side pairs glued over each other (10 cm strips at 5 and 4.5 cm) open as the file holds them,
// with a warning that names them; "Calcolo" stays disabled, saying why, and refuses to run, until
// their heights change: then the project computes as the file of pairs clear of each other
// (151.92 kNm with the second pair at 15 cm).
TEST_F(ProjectFileTest, OverlappingSidePairsOpenAsTheyAreAndComputeNothing) {
    const std::string coppie =
        "Coppie di nastri laterali sovrapposte (nastri alti 10 cm): la coppia 2, a 4.5 cm, e la coppia 1, a 5 cm";
    ProgettoAvviato b;
    RecordingSink sink;
    b.Messaggi = &sink;
    ASSERT_TRUE(CaricaFile(b, std::string(MIRADUX_FIXTURES) + "/coppie_sovrapposte.tra").ok);
    const std::vector<Messaggio> avviso{{kTitoloAvviso, coppie + kTestoCoppieSovrapposte, MsgIcon::Warning}};
    EXPECT_EQ(sink.messaggi, avviso);
    EXPECT_TRUE(b.DatiSalvati);  // nothing was changed
    EXPECT_FALSE(b.MCalcAbilitato);
    EXPECT_EQ(CalcoloNonDisponibile(b), coppie + TestoRivedereCoppie);
    sink.messaggi.clear();
    EXPECT_TRUE(Calcolo(b).rifiutato);
    EXPECT_EQ(sink.messaggi, (std::vector<Messaggio>{{TitoloCalcoloImpossibile, coppie + TestoRivedereCoppie,
                                                      MsgIcon::Critical}}));
    EXPECT_FALSE(b.CalcEseguito(2));
    // Nothing of the file is lost.
    RecordingSink riaperto;
    auto q = SalvaERiapri(b, dir / "sovrapposte.tra", riaperto);
    EXPECT_EQ(riaperto.messaggi, avviso);
    EXPECT_EQ(q->Sezione().PosStrati(1), 0.05);
    EXPECT_EQ(q->Sezione().PosStrati(2), 0.045);
    // Pair 2 moved clear of pair 1.
    b.Sezione().setPosStrati(2, 0.15);
    b.ControllaDati();
    EXPECT_TRUE(b.MCalcAbilitato);
    EXPECT_EQ(CalcoloNonDisponibile(b), "");
    ASSERT_TRUE(Calcolo(b).verifiche);
    EXPECT_NEAR(b.VerSLU().Mrd(2), 151.92, 0.005);
}

// A value that follows from others, stored within the rounding of its figures, takes the value
// they give: the report prints Efd = 0.9 × 390000 = 351000 N/mm², not the 351001 of the file.
TEST_F(ProgettoGuastabile, ADerivedValueWithinTheRoundingTakesTheValueOfItsData) {
    scrivi(file("er.tra"), con({{71, "351001000"}}));  // Er, line 72
    ProgettoAvviato b;
    RecordingSink sink;
    b.Messaggi = &sink;
    ASSERT_TRUE(CaricaFile(b, file("er.tra")).ok);
    EXPECT_EQ(sink.messaggi.size(), 1u);  // the final prestressing force of ProgettoCompleto alone
    EXPECT_EQ(b.Materiali().Er, MATERIALI::ErDa(0.9, 390000000));
    const std::string dati = Relazione(b, "", "", "");
    EXPECT_NE(dati.find("Efd  =  351000 N/mm²"), std::string::npos);
    EXPECT_EQ(dati.find("351001"), std::string::npos);
}

TEST_F(ProjectFileTest, FailedSaveKeepsTheOldFileAndTheProjectState) {
    ProgettoAvviato p;
    ProgettoCompleto(p);
    const std::string vecchio = "vecchio contenuto\r\n";
    scrivi(file("sola.tra"), vecchio);
    fs::permissions(file("sola.tra"), fs::perms::owner_read);
    p.NomeFile = file("attuale.tra");
    p.Caption = "didascalia";
    for (const std::string& dove : {file("sola.tra"), (dir / "manca" / "x.tra").string(), std::string()}) {
        const auto e = SalvaFile(p, dove);
        EXPECT_FALSE(e.ok) << dove;
        EXPECT_EQ(e.messaggio.titolo, "Impossibile salvare il file!");
        EXPECT_EQ(e.messaggio.icona, MsgIcon::Critical);
        EXPECT_FALSE(e.messaggio.testo.empty());
        EXPECT_FALSE(p.DatiSalvati);
        EXPECT_EQ(p.NomeFile, file("attuale.tra"));
        EXPECT_EQ(p.Caption, "didascalia");
    }
    EXPECT_EQ(LeggiFile(file("sola.tra")), vecchio);
    // A value that could not be read back refuses the save too.
    p.Mi = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SalvaFile(p, file("nan.tra")).ok);
    EXPECT_FALSE(fs::exists(file("nan.tra")));
}

TEST_F(ProjectFileTest, SaveRefusesWhatTheLoaderWouldRefuseAndKeepsTheOldFile) {
    ProgettoAvviato p;
    ProgettoCompleto(p);
    const std::string vecchio = salvato(p, "trave.tra");
    p.DatiSalvati = false;
    const std::string intro = "Il file \"" + file("trave.tra") + "\" non è stato salvato:\r";
    const std::string fine = ".\rCorreggere il dato e salvare di nuovo; il file precedente non è stato modificato.";
    const std::string grandezza = " non è ammesso: valore fuori dai limiti di grandezza ammessi";
    struct Caso {
        const char* nome;
        void (*guasta)(Progetto&);
        std::string testo;
    };
    const Caso casi[] = {
        {"Kcr 2e10", [](Progetto& q) { q.Materiali().Kcr = 2e10; },
         intro + "il dato coefficiente Kcr della delaminazione intermedia (Kcr) = 20000000000 (dati dei materiali)" +
             grandezza + fine},
        {"sezione alta 1,5e12 cm", [](Progetto& q) { q.Sezione().setTr(1, 3, 1.5e10); },
         intro + "il dato altezza dello strato 1 (Tr(1,3)) = 15000000000 (dati della sezione)" + grandezza + fine},
        {"ancoraggio 99999999999 mm", [](Progetto& q) { q.Sezione().LaInf = 99999999999; },
         intro + "il dato lunghezza di ancoraggio del rinforzo inferiore (LaInf) = 99999999999 (dati della sezione)" +
             grandezza + fine},
        {"staffe da 8 m", [](Progetto& q) { q.VerTaglio().setSt(1, 1, 8); },
         intro + "il dato diametro della staffatura 1 (St(1,1)) = 8 (dati del taglio) non è ammesso: valore oltre il "
                 "massimo di 100 mm" + fine},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoAvviato q;
        ProgettoCompleto(q);
        q.NomeFile = file("trave.tra");
        q.Caption = "didascalia";
        c.guasta(q);
        const auto e = SalvaFile(q, file("trave.tra"));
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio.titolo, "Impossibile salvare il file!");
        EXPECT_EQ(e.messaggio.testo, c.testo);
        EXPECT_EQ(e.messaggio.icona, MsgIcon::Critical);
        EXPECT_EQ(LeggiFile(file("trave.tra")), vecchio);  // byte for byte
        EXPECT_FALSE(q.DatiSalvati);
        EXPECT_EQ(q.Caption, "didascalia");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
}

TEST_F(ProjectFileTest, SavingThroughALinkUpdatesTheProjectItPointsTo) {
    ProgettoAvviato p;
    ProgettoCompleto(p);
    salvato(p, "vero.tra");
    fs::create_symlink("vero.tra", dir / "link.tra");
    p.Mi = 13.5;
    ASSERT_TRUE(SalvaFile(p, file("link.tra")).ok);
    EXPECT_TRUE(fs::is_symlink(dir / "link.tra"));
    EXPECT_EQ(p.NomeFile, file("link.tra"));
    ProgettoAvviato b;
    ASSERT_TRUE(CaricaFile(b, file("vero.tra")).ok);
    EXPECT_EQ(b.Mi, 13.5);
}

TEST_F(ProjectFileTest, LoadWarnsAboutWhatTheFileCannotCarry) {
    const Messaggio livelli{"Attenzione!", kTestoLivelliConoscenza, MsgIcon::Warning};
    const Messaggio forza{"Attenzione!", kTestoForzaPrecompressione, MsgIcon::Warning};
    struct Caso {
        bool mediCls, mediAs, mediAp, trefoli;
        std::vector<Messaggio> attesi;
    };
    const Caso casi[] = {
        {false, false, false, true, {}},
        {false, false, true, true, {}},  // strands by mean values: no knowledge level
        {true, false, false, true, {livelli}},
        {false, true, false, true, {livelli}},
        {true, true, false, true, {livelli}},
        {false, false, false, false, {forza}},
        {true, false, false, false, {livelli, forza}},
    };
    for (const auto& c : casi) {
        ProgettoAvviato a;
        ProgettoCompleto(a);
        MATERIALI& m = a.Materiali();
        m.ValoriMediCls = c.mediCls;
        m.ValoriMediAs = c.mediAs;
        m.ValoriMediAp = c.mediAp;
        m.LCc = m.LCs = 1;
        a.PrecTrefoli = c.trefoli;
        salvato(a);
        ProgettoAvviato b;
        RecordingSink sink;
        b.Messaggi = &sink;
        ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
        EXPECT_EQ(sink.messaggi, c.attesi) << c.mediCls << c.mediAs << c.mediAp << c.trefoli;
        EXPECT_EQ(b.Materiali().LCc, 3.0);
        EXPECT_EQ(b.Materiali().LCs, 3.0);
    }
    // The texts say what happened and what to do.
    EXPECT_NE(std::string(kTestoLivelliConoscenza).find("livelli di conoscenza"), std::string::npos);
    EXPECT_NE(std::string(kTestoLivelliConoscenza).find("pari a 3"), std::string::npos);
    EXPECT_NE(std::string(kTestoForzaPrecompressione).find("forza di precompressione finale"), std::string::npos);
    EXPECT_NE(std::string(kTestoForzaPrecompressione).find("inserite di nuovo"), std::string::npos);

    // A refused file warns of nothing but the refusal, which the caller shows.
    scrivi(file("guasto.tra"), "Trave\r\n");
    ProgettoAvviato c;
    RecordingSink sink;
    c.Messaggi = &sink;
    EXPECT_FALSE(CaricaFile(c, file("guasto.tra")).ok);
    EXPECT_TRUE(sink.messaggi.empty());
}

// A heading of a UTF-8 file with characters that the file's code page lacks: what opens,
// saves, with one warning that lists them; the project then holds the heading as written.
TEST_F(ProjectFileTest, AHeadingTheFileCannotHoldSavesWithOneWarningAndOpensAgain) {
    ProgettoAvviato p;
    RecordingSink sink;
    p.Messaggi = &sink;
    ASSERT_TRUE(CaricaFile(p, std::string(MIRADUX_FIXTURES) + "/intestazione_utf8.tra").ok);
    ASSERT_EQ(p.Intestazione, "Trave \u2192 campata 2 (\u03B1\u03B2\u03B3) \u2713");
    sink.messaggi.clear();
    // A save that fails changes nothing and says nothing of the heading.
    EXPECT_FALSE(SalvaFile(p, (dir / "manca" / "x.tra").string()).ok);
    EXPECT_TRUE(sink.messaggi.empty());
    EXPECT_EQ(p.Intestazione, "Trave \u2192 campata 2 (\u03B1\u03B2\u03B3) \u2713");

    const auto e = SalvaFile(p, file("trave.tra"));
    ASSERT_TRUE(e.ok) << e.messaggio.testo;
    const std::string scritta = "Trave ? campata 2 (?" "?" "?) ?";  // kept apart: no trigraph
    EXPECT_EQ(sink.messaggi,
              (std::vector<Messaggio>{{kTitoloAvviso,
                                       kTestoIntestazioneSostituita +
                                           std::string("\"\u2192\", \"\u03B1\", \"\u03B2\", \"\u03B3\", \"\u2713\"") +
                                           kTestoSostituitiDa,
                                       MsgIcon::Warning}}));
    EXPECT_EQ(Righe(LeggiFile(file("trave.tra")).value_or(""))[0], scritta);
    EXPECT_EQ(p.Intestazione, scritta);
    EXPECT_TRUE(p.DatiSalvati);
    ProgettoAvviato b;
    ASSERT_TRUE(CaricaFile(b, file("trave.tra")).ok);
    EXPECT_EQ(b.Intestazione, scritta);
    // Saved again: nothing left to replace, nothing to say.
    ASSERT_TRUE(SalvaFile(p, file("trave.tra")).ok);
    EXPECT_EQ(sink.messaggi.size(), 1u);
}

// A heading, read from a file or typed, saves and opens again the same, twice over. A file
// whose byte-order mark was added twice (before a heading in the code page, or in UTF-8) opens
// with the heading without the second mark, saying so; a heading typed with the characters that
// a mark gives in the code page ("ï»¿", bytes EF BB BF), or with the mark itself, saves without
// them, saying so, since the file would read them as its mark. The rest of the file is that of
// armata_inferiore.tra.
TEST_F(ProjectFileTest, AHeadingSavesAndOpensAgainTheSameWhateverMarksItBegins) {
    const std::string resto =
        LeggiFile(std::string(MIRADUX_FIXTURES) + "/armata_inferiore.tra").value_or("").substr(41);
    ASSERT_EQ(resto.substr(0, 5), "2.1\r\n");  // after the fixture's heading line
    const std::string bom = "\xEF\xBB\xBF";
    struct Caso {
        const char* nome;
        std::string file;    // the file's first line, or none for a heading typed
        std::string digitata;
        std::string aperta;  // the heading after opening, or typing
        const char* avviso;  // on opening, or at the first save
    };
    const Caso casi[] = {
        {"segno doppio, intestazione nel code page", bom + bom + "Trave \xE0 campata 2", {}, "Trave \u00E0 campata 2",
         kTestoIntestazioneConBom},
        {"segno doppio, intestazione in UTF-8", bom + bom + "Trave \xC3\xA0 campata 2", {}, "Trave \u00E0 campata 2",
         kTestoIntestazioneConBom},
        {"segno triplo", bom + bom + bom + "Trave", {}, "Trave", kTestoIntestazioneConBom},
        {"segno nel code page digitato", {}, "\u00EF\u00BB\u00BFTrave \u00E0", "\u00EF\u00BB\u00BFTrave \u00E0",
         kTestoIntestazioneSenzaBom},
        {"segno digitato", {}, "\uFEFFTrave", "\uFEFFTrave", kTestoIntestazioneSenzaBom},
        {"segno nel mezzo", {}, "Trave \u00EF\u00BB\u00BF", "Trave \u00EF\u00BB\u00BF", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoAvviato p;
        RecordingSink sink;
        p.Messaggi = &sink;
        if (!c.file.empty()) {
            scrivi(file("doppio.tra"), c.file + "\r\n" + resto);
            ASSERT_TRUE(CaricaFile(p, file("doppio.tra")).ok);
            EXPECT_FALSE(p.DatiSalvati);  // not the heading that the file holds
        } else {
            ASSERT_TRUE(CaricaFile(p, std::string(MIRADUX_FIXTURES) + "/armata_inferiore.tra").ok);
            ImpostaIntestazione(p, c.digitata);
        }
        EXPECT_EQ(p.Intestazione, c.aperta);
        const std::string primo = salvato(p, "primo.tra");
        const std::vector<Messaggio> avvisi =
            c.avviso ? std::vector<Messaggio>{{kTitoloAvviso, c.avviso, MsgIcon::Warning}} : std::vector<Messaggio>{};
        EXPECT_EQ(sink.messaggi, avvisi);
        // The project holds the heading as the file does.
        ProgettoAvviato q;
        RecordingSink riaperto;
        q.Messaggi = &riaperto;
        ASSERT_TRUE(CaricaFile(q, file("primo.tra")).ok);
        EXPECT_TRUE(riaperto.messaggi.empty());
        EXPECT_EQ(q.Intestazione, p.Intestazione);
        EXPECT_EQ(salvato(q, "secondo.tra"), primo);
        EXPECT_TRUE(riaperto.messaggi.empty());
    }
}

// What a save reports as saved opens again as the same project, and saves again to the same
// bytes; what would not open is refused, with the reason, and the file at the path stays as it
// was. A heading that begins with "ÿþ" or "þÿ" (bytes FF FE, FE FF) or with a NUL is no UTF-16
// text, which has the zero bytes of its line ends; a file of 1 MB with LF line ends takes a byte
// more for each line with CR LF. The rest of the file is that of sezione_T.tra.
TEST_F(ProjectFileTest, WhatASaveReportsAsSavedOpensAgainAsTheSameProject) {
    // The file as the program writes it.
    ProgettoAvviato base;
    ASSERT_TRUE(CaricaFile(base, std::string(MIRADUX_FIXTURES) + "/sezione_T.tra").ok);
    const std::string fixture = salvato(base, "base.tra");
    fs::remove(file("base.tra"));
    const std::string resto = fixture.substr(fixture.find("\r\n") + 2);
    std::string restoLf;  // the same lines ended by LF alone
    for (char ch : resto)
        if (ch != '\r') restoLf += ch;
    const auto righe = static_cast<std::size_t>(std::count(restoLf.begin(), restoLf.end(), '\n')) + 1;
    const std::string bom = "\xEF\xBB\xBF";
    // A heading of 'x' that makes the LF file `byte` long: its line end and the rest after it.
    const auto lunga = [&](std::size_t byte) { return std::string(byte - 1 - restoLf.size(), 'x'); };
    struct Caso {
        const char* nome;
        std::string file;      // the file opened: its bytes, or none for sezione_T.tra as written
        std::string digitata;  // a heading typed after opening, or none
        std::string salva;     // the name it is saved as, in the test's folder
        std::string rifiuto;   // the end of the reason the save gives, or none when it saves
    };
    const std::string invariato = "; il file precedente non è stato modificato.";
    const Caso casi[] = {
        {"ÿþ da un file UTF-8", bom + "\xC3\xBF\xC3\xBETrave in c.a. 30x50\r\n" + resto, {}, "primo.tra", {}},
        {"þÿ digitata", {}, "\u00FE\u00FFTrave in c.a. 30x50", "primo.tra", {}},
        {"NUL al primo carattere", bom + std::string("\0Trave", 6) + "\r\n" + resto, {}, "primo.tra", {}},
        {"NUL al secondo carattere", bom + std::string("T\0rave", 6) + "\r\n" + resto, {}, "primo.tra", {}},
        // kFileTestoMax - righe bytes with LF, + righe CRs = 1,048,576 bytes with CR LF: the most.
        {"1 MB con CR LF", lunga(kFileTestoMax - righe) + "\n" + restoLf, {}, "primo.tra", {}},
        // 1,048,576 bytes with LF open; with CR LF they take 1,048,576 + righe.
        {"1 MB con LF", lunga(kFileTestoMax) + "\n" + restoLf, {}, "aperto.tra",
         "scritto così, il file non si potrebbe aprire (il file misura " + std::to_string(kFileTestoMax + righe) +
             " byte, oltre 1 MB: non è un file di progetto).\rAccorciare l'intestazione e salvare di nuovo" +
             invariato},
        {"nome di tre caratteri", {}, {}, "a.b",
         "nome del file troppo corto, che non si potrebbe aprire: un file di progetto ha un nome di almeno quattro "
         "caratteri, estensione compresa" + invariato},
        {"nome di quattro caratteri", {}, {}, "a.tr", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const auto& f : fs::directory_iterator(dir)) fs::remove(f.path());
        ProgettoAvviato p;
        RecordingSink sink;
        p.Messaggi = &sink;
        scrivi(file("aperto.tra"), c.file.empty() ? fixture : c.file);
        const auto aperto = CaricaFile(p, file("aperto.tra"));
        ASSERT_TRUE(aperto.ok) << aperto.messaggio.testo;
        if (!c.digitata.empty()) ImpostaIntestazione(p, c.digitata);
        const std::string intestazione = p.Intestazione;
        if (!c.rifiuto.empty()) {
            // Over the file opened, or over a file of that name.
            if (c.salva != "aperto.tra") scrivi(file(c.salva), "vecchio\r\n");
            const std::string prima = LeggiFile(file(c.salva)).value_or("");
            const bool salvati = p.DatiSalvati;
            const auto e = SalvaFile(p, file(c.salva));
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(e.messaggio.testo, "Il file \"" + file(c.salva) + "\" non è stato salvato:\r" + c.rifiuto);
            EXPECT_EQ(LeggiFile(file(c.salva)), prima);
            // Nothing else written: the file opened, and the one of that name.
            const long attesi = c.salva == "aperto.tra" ? 1 : 2;
            EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), attesi);
            EXPECT_EQ(p.DatiSalvati, salvati);
            EXPECT_EQ(p.NomeFile, file("aperto.tra"));
        } else {
            const std::string primo = salvato(p, c.salva);
            EXPECT_EQ(sink.messaggi, std::vector<Messaggio>{});
            EXPECT_EQ(p.Intestazione, intestazione);  // kept as it was
            ProgettoAvviato q;
            RecordingSink riaperto;
            q.Messaggi = &riaperto;
            const auto e = CaricaFile(q, file(c.salva));
            EXPECT_TRUE(e.ok) << e.messaggio.testo;
            EXPECT_EQ(riaperto.messaggi, std::vector<Messaggio>{});
            EXPECT_EQ(q.Intestazione, intestazione);
            EXPECT_EQ(TestoDati(q), TestoDati(p));
            if (e.ok) {
                EXPECT_EQ(salvato(q, "secondo.tra"), primo);
            }
        }
    }
}

// A project whose file name takes 249 to 255 bytes opens, saves and opens again.
TEST_F(ProjectFileTest, NamesOfUpTo255BytesOpenAndSave) {
    for (std::size_t n : {249u, 255u}) {
        SCOPED_TRACE(n);
        const std::string titolo(n - 4, 't');
        ProgettoAvviato a;
        ProgettoCompleto(a);
        ASSERT_TRUE(SalvaFile(a, file(titolo + ".tra")).ok);
        ProgettoAvviato b;
        ASSERT_TRUE(CaricaFile(b, file(titolo + ".tra")).ok);
        EXPECT_EQ(b.TitoloFile, titolo);
        b.Mi = 99;
        ASSERT_TRUE(SalvaFile(b, b.NomeFile).ok);
        ProgettoAvviato c;
        ASSERT_TRUE(CaricaFile(c, file(titolo + ".tra")).ok);
        EXPECT_EQ(c.Mi, 99.0);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(ProjectFileTest, HeadingLineBreaksBecomeBlanks) {
    ProgettoAvviato a;
    NuovoProgetto(a);
    a.Intestazione = "Riga uno\r\nRiga due";
    salvato(a);
    ProgettoAvviato b;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    EXPECT_EQ(b.Intestazione, "Riga uno  Riga due");
}

TEST_F(ProjectFileTest, UnsavedDataAskBeforeGoingOn) {
    ProgettoAvviato p;
    NuovoProgetto(p);
    RecordingSink s;
    EXPECT_EQ(ControllaSalvataggio(p, s), 0);
    EXPECT_TRUE(s.domande.empty());
    p.DatiSalvati = false;
    EXPECT_EQ(ControllaSalvataggio(p, s), 1);
    s.risposta = true;
    EXPECT_EQ(ControllaSalvataggio(p, s), 2);
    ASSERT_EQ(s.domande.size(), 2u);
    EXPECT_EQ(s.domande[0].titolo, "Attenzione!");
    EXPECT_EQ(s.domande[0].testo, "Dati non salvati.\r\nVuoi continuare ?");
}

TEST_F(ProjectFileTest, ProductArchiveFile) {
    // Windows-1252 file: "®" is byte 0xAE; numbers in any form of the file.
    scrivi(file(kNomeArchivio),
           "2\r\nMIRADUX\xAE - A\r\n.0000315\r\n0.07\r\n4.5E-04\r\nSecondo\r\n0.000045\r\n0.1\r\n0.00045\r\n");
    ProgettoAvviato p;
    EXPECT_TRUE(CaricaArchivio(p, dir).ok);
    EXPECT_EQ(p.Archivio.NProd, 2);
    EXPECT_EQ(p.Archivio.Testo(1, 1, p.Separatore), "MIRADUX\u00AE - A");
    EXPECT_DOUBLE_EQ(p.Archivio.Numero(1, 2), 0.0000315);
    EXPECT_DOUBLE_EQ(p.Archivio.Numero(1, 4), 0.00045);
    EXPECT_DOUBLE_EQ(p.Archivio.Numero(2, 3), 0.1);
    EXPECT_TRUE(p.Archivio.RigaVuota(3));
    // A count of 0 is an archive emptied by its editor.
    scrivi(file(kNomeArchivio), "0\r\n");
    EXPECT_TRUE(CaricaArchivio(p, dir).ok);
    EXPECT_EQ(p.Archivio.NProd, 0);
}

// A missing or refused archive leaves the eight built-in products, and says so once.
TEST_F(ProjectFileTest, DamagedArchiveIsReportedWithItsPathAndProduct) {
    // Products 1 and 2 whole: lines 2-5 and 6-9 of the file.
    const std::string p1 = "P1\r\n0.0000315\r\n0.07\r\n0.00045\r\n";
    const std::string p2 = "P2\r\n0.000045\r\n0.1\r\n0.00045\r\n";
    const std::string percorso = file(kNomeArchivio);
    const std::string illeggibile = std::string(kTestoArchivioIlleggibile) + ":\r" + percorso + "\r";
    struct Caso {
        const char* nome;
        std::optional<std::string> contenuto;  // none: no file
        std::string atteso;
        MsgIcon icona = MsgIcon::Warning;
    };
    const Caso casi[] = {
        {"mancante", std::nullopt, std::string(kTestoArchivioMancante) + ":\r" + percorso, MsgIcon::Information},
        {"vuoto", "", illeggibile + "il file è vuoto"},
        // Product 1 short of its width: its thickness line is read as the width, then the
        // name of product 2 where the thickness should be.
        {"manca una riga", "2\r\nP1\r\n0.0000315\r\n0.00045\r\n" + p2,
         illeggibile + "prodotto n. 1, riga 5, spessore = P2: valore non leggibile"},
        // The last product cut after its width.
        {"tronco", "2\r\n" + p1 + "P2\r\n0.000045\r\n0.1\r\n",
         illeggibile + "prodotto n. 2, riga 9, spessore: il file finisce prima del dato"},
        // One line too many in product 1: product 2 begins on it.
        {"riga in piu", "2\r\nP1\r\n0.0000315\r\n0.07\r\n0.00045\r\n0.00045\r\n" + p2,
         illeggibile + "prodotto n. 2, riga 7, area = P2: valore non leggibile"},
        {"larghezza negativa", "1\r\nP1\r\n0.0000315\r\n-0.07\r\n0.00045\r\n",
         illeggibile + "prodotto n. 1, riga 4, larghezza = -0.07: valore negativo"},
        {"larghezza enorme", "1\r\nP1\r\n0.0000315\r\n2E10\r\n0.00045\r\n",
         illeggibile + "prodotto n. 1, riga 4, larghezza = 2E10: valore fuori dai limiti di grandezza ammessi"},
        {"oltre 100", "150\r\n" + p1, illeggibile + "archivio prodotti, riga 1, numero dei prodotti = 150: valore fuori dai limiti 0 - 100"},
        {"dati in piu", "1\r\n" + p1 + p2, illeggibile + "riga 6 = P2: dati oltre l'ultimo prodotto"},
        {"cartella", std::nullopt, illeggibile + "è una cartella: non è un file di archivio prodotti"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(percorso);
        if (c.contenuto) scrivi(percorso, *c.contenuto);
        if (std::string(c.nome) == "cartella") fs::create_directory(percorso);
        ProgettoAvviato p;
        p.Archivio.Svuota();
        const EsitoFile e = CaricaArchivio(p, dir);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio, (Messaggio{kTitoloArchivioKO, c.atteso + kTestoProdottiPredefiniti, c.icona}));
        Archivio predefiniti;
        InizArchivio(predefiniti);
        ASSERT_EQ(p.Archivio.NProd, 8);
        EXPECT_EQ(p.Archivio.Testo(6, 1, '.'), predefiniti.Testo(6, 1, '.'));
    }
}
