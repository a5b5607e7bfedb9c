/*
 * Tests saving and loading project files. The files are plain text: a heading line, a version
 * line, then the section, materials, shear and project-level records. The constants give the
 * records' line counts, so a test can reach a single field by its index. NuovoProgetto and
 * ProgettoCompleto build a default project and one with every record set. The fixture saves them
 * and reads back the text. Loading must rebuild derived values such as the prestress, read older
 * versions with shorter records, and reset to a new project on any damaged file. A failed save
 * must leave the target file and the project untouched.
 */
#include "model/ProjectFile.h"

#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/Global.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

using namespace miradux;
using namespace miradux::prova;
namespace fs = std::filesystem;

namespace {

// Lines of the records of a new project: section 4 + 3 + 18 + 6 (one layer, nothing
// else), materials 59, shear 50, project-level values 55.
constexpr int kRigheSezNuova = 31;
// These counts hold for a new project only; the full project's section record is longer, 47 lines,
// as the older-file test shows.
constexpr int kRigheMat = 59;
constexpr int kRigheTagl = 50;
constexpr int kRigheDatiGen = 55;

// The new-project state checked below comes from this pair. Pfin, Mprec and SigTrf are left as
// they were.
void NuovoProgetto(Progetto& p, const char* edizione = "D") {
    p.NomePrg = "Quorin_P MIRADUX";
    p.Versione = "2.1";
    p.Edizione = edizione;
    AzzeraDati(p);
    Init(p);
}

// A rectangle 0.30 x 0.50 m with two bar levels, one strand level of two strands of
// 0.000139 m² at 0.05 m, fibre at the bottom, and every project-level value set.
void ProgettoCompleto(Progetto& p) {
    NuovoProgetto(p);
    // Non-ASCII characters in the heading check that the file's text encoding survives a round
    // trip.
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
    s.Np = 1;
    s.setAp(1, 1, 2);
    s.setAp(1, 2, 0.05);
    // Each strand is 0.000139 m², and the level holds 2 × 0.000139 = 0.000278. Pfin is computed
    // from that total.
    s.setAp(1, 4, 0.000139);
    s.setAp(1, 5, 0.000278);
    // Index 0 is the bottom fibre reinforcement: an area with product 5.
    s.setArinf(0, 0.0000225);
    s.setKRinf(0, 5);
    s.TraveSpessore = true;
    MATERIALI& m = p.Materiali();
    m.Rck = 30000;
    m.fck = 0.83 * 30000;
    m.TensLimiti();  // as the materials dialog's OK does; the loader recomputes fctm
    m.TipoAcciaio = "C";
    m.MediTag = 1;
    m.eruF = 0.006;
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
    // With the strand area above, this gives Pfin = 1000000 × 0.000278 = 278 kN after loading.
    p.SigTrf = 1000000;
    // Left false so the tests can see a successful save set it back to true.
    p.DatiSalvati = false;
}

// file() places names inside the fixture's dir. salvato() saves, reports a failed save with its
// message text, and returns the written file, or "" if it cannot be read back.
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

// The state that a reset, a failed load and a refused file must all leave: no file name, a caption
// of name, version and backslash with no path, data marked saved, and no calculation done.
void AttesoProgettoNuovo(Progetto& p) {
    EXPECT_EQ(p.NomeFile, "");
    EXPECT_EQ(p.TitoloFile, "");
    EXPECT_EQ(p.Intestazione, "");
    EXPECT_EQ(p.Caption, "Quorin_P MIRADUX2.1\\");
    EXPECT_TRUE(p.DatiSalvati);
    EXPECT_EQ(p.Msd, 0.0);
    EXPECT_EQ(p.Sezione().Nl, 0);
    EXPECT_EQ(p.Sezione().Tr(1, 1), 0.0);
    EXPECT_EQ(p.Materiali().Rck, 25000.0);
    EXPECT_TRUE(p.VerTaglio().NoStaffe);
    EXPECT_FALSE(p.CalcEseguito(1));
}

}  // namespace

// Edition "D" starts with one fibre layer and one strip on faces 0 and 1 and in shear; "C" starts
// with none. Presetting Pfin, Mprec and SigTrf shows that a new project does not reset them.
TEST_F(ProjectFileTest, NewProjectDefaultsOfBothEditions) {
    for (const char* ed : {"D", "C"}) {
        Progetto p;
        p.Pfin = 7;
        p.Mprec = 8;
        p.SigTrf = 9;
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
        // Left to the callers.
        EXPECT_EQ(p.Pfin, 7.0);
        EXPECT_EQ(p.Mprec, 8.0);
        EXPECT_EQ(p.SigTrf, 9.0);
    }
}

// NuovoFile clears the project like a new one, but Xa and SigTrf survive into it.
TEST_F(ProjectFileTest, ResetReleasesTheObjectsButKeepsXaAndTheStrandStress) {
    Progetto p;
    ProgettoCompleto(p);
    p.setCalcEseguito(1, true);
    NuovoFile(p);
    AttesoProgettoNuovo(p);
    EXPECT_EQ(p.Mi, 0.0);
    EXPECT_FALSE(p.FlagA(3));
    EXPECT_EQ(p.Xa, 1.2);
    EXPECT_EQ(p.SigTrf, 1000000.0);
    // Xa goes into the next project saved: line 7 of the project-level values.
    const auto righe = Righe(salvato(p));
    // The offset 2 skips the heading and version lines; with a new project's record lengths, index
    // + 6 is Xa.
    EXPECT_EQ(righe[2 + kRigheSezNuova + kRigheMat + kRigheTagl + 6], "1.2");
}

TEST_F(ProjectFileTest, NewProjectSavedAtOnce) {
    Progetto p;
    NuovoProgetto(p);
    const auto righe = Righe(salvato(p));
    // 2 + 31 + 59 + 50 + 55 = 197 lines.
    ASSERT_EQ(righe.size(), static_cast<std::size_t>(2 + kRigheSezNuova + kRigheMat + kRigheTagl + kRigheDatiGen));
    EXPECT_EQ(righe[0], "");
    EXPECT_EQ(righe[1], "2.1");
    EXPECT_EQ(righe[2], "1");  // Nt
    const std::size_t gen = 2 + kRigheSezNuova + kRigheMat + kRigheTagl;
    // TipoSistema is written as it stands, and the next field is written as #TRUE#.
    EXPECT_EQ(righe[gen + 51], "A");  // TipoSistema, raw
    EXPECT_EQ(righe[gen + 52], "#TRUE#");
    EXPECT_EQ(p.NomeFile, file("prova.tra"));
    EXPECT_EQ(p.TitoloFile, "prova");
    // After a save the caption ends with the full path of the file.
    EXPECT_EQ(p.Caption, "Quorin_P MIRADUX2.1\\" + file("prova.tra"));
}

TEST_F(ProjectFileTest, RoundTripGivesBackEveryValueAndRecomputesThePrestress) {
    Progetto a;
    ProgettoCompleto(a);
    const std::string primo = salvato(a, "a.tra");
    EXPECT_TRUE(a.DatiSalvati);

    Progetto b;
    NuovoProgetto(b);
    const auto e = CaricaFile(b, file("a.tra"));
    ASSERT_TRUE(e.ok);
    // Everything saved comes back: the same project writes the same file.
    EXPECT_EQ(salvato(b, "b.tra"), primo);

    EXPECT_EQ(b.Intestazione, a.Intestazione);
    // −1 marks a current-version file; an older file with the release marker gives 0.
    EXPECT_EQ(b.VecchiaRelease, -1);
    EXPECT_EQ(b.TipoSistema, "B");
    EXPECT_TRUE(b.FlagB(20));
    EXPECT_EQ(b.Sezione().Af(2, 4), 0.46);
    EXPECT_EQ(b.Materiali().TipoAcciaio, "C");
    EXPECT_EQ(b.VerTaglio().pasBR, 0.2);
    EXPECT_TRUE(b.DatiSalvati);
    // The calculation flag and the calculation menu come from loading a non-empty section, not
    // from the source project, which was never calculated.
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

// With PrecTrefoli true the strand level's height of 0.05 m is used as the resultant height.
TEST_F(ProjectFileTest, StrandsGiveTheMomentAboutTheGrossCentroid) {
    Progetto a;
    ProgettoCompleto(a);
    a.PrecTrefoli = true;
    salvato(a);
    Progetto b;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    // Strand resultant at 0.05 m: Mprec = 278 x (0.05 - 0.25) = -55.6 kNm.
    EXPECT_NEAR(b.Mprec, -55.6, 1e-9);
}

// A new project's first layer has zero sizes. The loader then skips the prestress, so the preset
// Pfin and Mprec stay, and the calculation menu stays off.
TEST_F(ProjectFileTest, ZeroFirstLayerLoadsWithoutTouchingThePrestress) {
    Progetto a;
    NuovoProgetto(a);
    a.SigTrf = 1000000;
    salvato(a);
    Progetto b;
    b.Pfin = 11;
    b.Mprec = 22;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    EXPECT_EQ(b.Pfin, 11.0);
    EXPECT_EQ(b.Mprec, 22.0);
    EXPECT_FALSE(b.MCalcAbilitato);
}

// The older file is cut from a current save. The marker may go on the heading line, the version
// becomes 2.0, and the section loses its last line, the flat-beam flag. Only the first 44
// materials lines are kept, and 35 or 49 shear lines.
TEST_F(ProjectFileTest, OlderFilesAndTheReleaseMarker) {
    Progetto a;
    ProgettoCompleto(a);
    const auto righe = Righe(salvato(a));
    // Section of the full project: 4 + 3 + 10 + 6 + 18 + 0 + 6 = 47 lines.
    const std::size_t sez = 47, mat = 2 + sez, tagl = mat + kRigheMat, gen = tagl + kRigheTagl;
    // An older file: version "2.0", no flat-beam flag, 44 materials lines, and 35 or 49
    // shear lines by the marker.
    const auto vecchio = [&](bool marca) {
        // The loaded heading must still equal the source's, so the loader removes the marker
        // before storing it.
        std::vector<std::string> v{righe[0] + (marca ? "*new:release*" : ""), "2.0"};
        v.insert(v.end(), righe.begin() + 2, righe.begin() + mat - 1);
        v.insert(v.end(), righe.begin() + mat, righe.begin() + mat + 44);
        v.insert(v.end(), righe.begin() + tagl, righe.begin() + tagl + (marca ? 49 : 35));
        v.insert(v.end(), righe.begin() + gen, righe.end());
        return Unisci(v);
    };
    for (bool marca : {false, true}) {
        scrivi(file("vecchio.tra"), vecchio(marca));
        Progetto b;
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
        // alfaP lies within the 49 lines kept with the marker and beyond the 35 without it; pasBR
        // lies beyond both, so it stays 0.
        EXPECT_EQ(b.VerTaglio().alfaP, marca ? 0.7 : 0.0);
        EXPECT_EQ(b.VerTaglio().pasBR, 0.0);
        EXPECT_EQ(b.Msd, -45.5);
    }
}

// Only the first character of the line is kept. An empty line gives a blank, and a single
// non-ASCII byte gives the character shown in the expectation.
TEST_F(ProjectFileTest, SystemTypeKeepsTheFirstCharacterOfItsLine) {
    Progetto a;
    NuovoProgetto(a);
    const auto righe = Righe(salvato(a));
    const std::size_t riga = 2 + kRigheSezNuova + kRigheMat + kRigheTagl + 51;
    const std::pair<const char*, const char*> casi[] = {{"B", "B"}, {"Bxyz", "B"}, {"", " "}, {"\xE0x", "\u00E0"}};
    for (const auto& [linea, atteso] : casi) {
        auto v = righe;
        v[riga] = linea;
        scrivi(file("t.tra"), Unisci(v));
        Progetto b;
        ASSERT_TRUE(CaricaFile(b, file("t.tra")).ok) << linea;
        EXPECT_EQ(b.TipoSistema, atteso);
    }
}

// Each damaged file is loaded over a full project. Every one must fail with the same critical
// message and leave the new-project state, the earlier file name included.
TEST_F(ProjectFileTest, DamagedFilesAreRefusedAndLeaveANewProject) {
    Progetto a;
    ProgettoCompleto(a);
    const auto righe = Righe(salvato(a));
    const auto senza = [&](std::size_t n) { return Unisci({righe.begin(), righe.end() - n}); };
    auto guasta = righe;
    guasta[60] = "abc";  // a materials line: that record stops, the rest read out of step
    struct Caso {
        const char* nome;
        std::string contenuto;
    };
    const Caso casi[] = {
        {"manca SigTrf", senza(1)},
        {"tronco a meta", senza(120)},
        {"dato in piu", Unisci(righe) + "0\r\n"},
        {"riga guasta", Unisci(guasta)},
        {"vuoto", ""},
        {"solo intestazione", "Trave\r\n"},
    };
    for (const auto& c : casi) {
        scrivi(file("guasto.tra"), c.contenuto);
        Progetto b;
        ProgettoCompleto(b);
        b.NomeFile = file("prima.tra");
        const auto e = CaricaFile(b, file("guasto.tra"));
        EXPECT_FALSE(e.ok) << c.nome;
        EXPECT_EQ(e.messaggio, (Messaggio{"Impossibile caricare il file!", "File non compatibile", MsgIcon::Critical}))
            << c.nome;
        AttesoProgettoNuovo(b);
    }
    // A trailing empty line is no data.
    scrivi(file("coda.tra"), Unisci(righe) + "\r\n");
    Progetto b;
    EXPECT_TRUE(CaricaFile(b, file("coda.tra")).ok);
    // A missing file and a file title shorter than its four-character extension.
    for (const std::string& nome : {file("manca.tra"), file("a.t")}) {
        if (nome == file("a.t")) scrivi(nome, Unisci(righe));
        Progetto c;
        ProgettoCompleto(c);
        EXPECT_FALSE(CaricaFile(c, nome).ok) << nome;
        AttesoProgettoNuovo(c);
    }
}

// Three targets: a read-only file, a path in a missing folder, and an empty path. Each must fail
// with a critical message and leave the unsaved flag, the file name and the caption as they were.
TEST_F(ProjectFileTest, FailedSaveKeepsTheOldFileAndTheProjectState) {
    Progetto p;
    ProgettoCompleto(p);
    const std::string vecchio = "vecchio contenuto\r\n";
    scrivi(file("sola.tra"), vecchio);
    // Owner read only, so opening the file for writing fails.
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
    // The failed save did not truncate or replace the existing file.
    EXPECT_EQ(LeggiFile(file("sola.tra")), vecchio);
    // A value that could not be read back refuses the save too.
    p.Mi = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SalvaFile(p, file("nan.tra")).ok);
    EXPECT_FALSE(fs::exists(file("nan.tra")));
}

// CR and LF each become one blank, so the two-character break becomes two blanks.
TEST_F(ProjectFileTest, HeadingLineBreaksBecomeBlanks) {
    Progetto a;
    NuovoProgetto(a);
    a.Intestazione = "Riga uno\r\nRiga due";
    salvato(a);
    Progetto b;
    ASSERT_TRUE(CaricaFile(b, file("prova.tra")).ok);
    EXPECT_EQ(b.Intestazione, "Riga uno  Riga due");
}

// ControllaSalvataggio returns 0 with no question when the data are saved. With unsaved data it
// asks: 1 when the answer is no, the sink's default, and 2 when it is yes. That makes two
// questions in all.
TEST_F(ProjectFileTest, UnsavedDataAskBeforeGoingOn) {
    Progetto p;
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

// The archive is a product count followed by four lines per product. An empty line is stored as no
// value (monostate), and rows beyond NProd read as empty.
TEST_F(ProjectFileTest, ProductArchiveFile) {
    // Windows-1252 file: "®" is byte 0xAE. Product 2 has an empty width line.
    scrivi(file(kNomeArchivio),
           "2\r\nMIRADUX\xAE - A\r\n.0000315\r\n0.07\r\n4.5E-04\r\nSecondo\r\n0.000045\r\n\r\n0.00045\r\n");
    Progetto p;
    p.Archivio.NProd = 8;
    EXPECT_TRUE(CaricaArchivio(p, dir));
    EXPECT_EQ(p.Archivio.NProd, 2);
    EXPECT_EQ(p.Archivio.Testo(1, 1), "MIRADUX\u00AE - A");
    EXPECT_DOUBLE_EQ(p.Archivio.Numero(1, 2), 0.0000315);
    EXPECT_DOUBLE_EQ(p.Archivio.Numero(1, 4), 0.00045);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(p.Archivio(2, 3)));
    EXPECT_DOUBLE_EQ(p.Archivio.Numero(2, 4), 0.00045);
    EXPECT_TRUE(p.Archivio.RigaVuota(3));

    // More than 100 products are read as 100.
    std::string lungo = "150\r\n";
    for (int i = 1; i <= 150; ++i) lungo += "P" + std::to_string(i) + "\r\n1\r\n2\r\n3\r\n";
    scrivi(file(kNomeArchivio), lungo);
    EXPECT_TRUE(CaricaArchivio(p, dir));
    EXPECT_EQ(p.Archivio.NProd, 100);
    EXPECT_EQ(p.Archivio.Testo(100, 1), "P100");

    // No file: an empty table.
    EXPECT_FALSE(CaricaArchivio(p, dir / "manca"));
    EXPECT_EQ(p.Archivio.NProd, 0);
    EXPECT_TRUE(p.Archivio.RigaVuota(1));
}
