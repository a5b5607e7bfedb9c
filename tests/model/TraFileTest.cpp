#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace miradux;
namespace fs = std::filesystem;

namespace {

struct FormaNumero {
    const char* testo;
    double atteso;
};

}  // namespace

TEST(TraFileNumbers, EveryDecimalAndExponentFormReadsBack) {
    const FormaNumero casi[] = {
        {".02", 0.02},   {"0.02", 0.02},     {"2E-02", 0.02},  {"2e-2", 0.02},   {" 0.02 ", 0.02},
        {"-.5", -0.5},   {"+3", 3.0},        {"25000", 25000}, {"3.9E+08", 3.9e8}, {"1D3", 1000.0},
        {"-0", 0.0},     {"7.", 7.0},
    };
    for (const auto& c : casi) {
        const auto v = LeggiDouble(c.testo);
        ASSERT_TRUE(v.has_value()) << c.testo;
        EXPECT_DOUBLE_EQ(*v, c.atteso) << c.testo;
    }
}

TEST(TraFileNumbers, TextThatIsNotOneWholeNumberIsRefused) {
    for (const char* t : {"", " ", ".", "-", "abc", "1,5", "2E", "2E+", "1.5x", "#TRUE#", "\"1\"", "1 2", "nan", "inf"})
        EXPECT_FALSE(LeggiDouble(t).has_value()) << '"' << t << '"';
}

TEST(TraFileNumbers, WrittenNumbersUseThePointAndReadBackToTheSameDouble) {
    // Values the project holds: fractions of 1/3, the 45° angle 141.37166941155/180,
    // the design fibre strain 0.008*0.95/1.1, moduli, tiny and huge magnitudes.
    const double casi[] = {0.0,      -0.0,          0.1,       1.0 / 3.0,         141.37166941155 / 180,
                           0.008 * 0.95 / 1.1,      390000000, 0.00045,           -0.0000315,
                           1e-5,     9.999999e-6,   1e15,      123456789012345.6, 5e-324,
                           DBL_MAX,  -DBL_MIN,      20750.000000000004};
    for (double v : casi) {
        const std::string t = TestoNumero(v);
        EXPECT_EQ(t.find(','), std::string::npos) << t;
        const auto back = LeggiDouble(t);
        ASSERT_TRUE(back.has_value()) << t;
        EXPECT_EQ(*back, v) << t;
        EXPECT_EQ(std::signbit(*back), std::signbit(v)) << t;
    }
    // Plain digits in the usual range, an exponent outside it.
    EXPECT_EQ(TestoNumero(0.02), "0.02");
    EXPECT_EQ(TestoNumero(390000000), "390000000");
    EXPECT_EQ(TestoNumero(2e-6), "2E-06");
}

TEST(TraFileNumbers, IntegersHoldSixteenBits) {
    EXPECT_EQ(LeggiInt16("32767"), 32767);
    EXPECT_EQ(LeggiInt16("-32768"), -32768);
    EXPECT_EQ(LeggiInt16(" 2 "), 2);
    for (const char* t : {"32768", "-32769", "2.5", "", "1E2", "#FALSE#", "x"})
        EXPECT_FALSE(LeggiInt16(t).has_value()) << t;
}

TEST(TraFileLines, WriterGivesOneValuePerLineWithCrLf) {
    TraWriter w;
    w.Double(0.02);
    w.Int(-3);
    w.Bool(true);
    w.Bool(false);
    w.Testo("C");
    w.Testo("");
    w.Riga("prima\r\nseconda\nterza");
    EXPECT_EQ(w.bytes(), "0.02\r\n-3\r\n#TRUE#\r\n#FALSE#\r\n\"C\"\r\n\"\"\r\nprima  seconda terza\r\n");
    EXPECT_TRUE(w.valido());
}

TEST(TraFileLines, ValuesThatCannotBeReadBackMarkTheWriterInvalid) {
    TraWriter a, b, c;
    a.Double(std::nan(""));
    b.Double(HUGE_VAL);
    c.Int(40000);
    EXPECT_FALSE(a.valido());
    EXPECT_FALSE(b.valido());
    EXPECT_FALSE(c.valido());
}

TEST(TraFileLines, ReaderTakesEachTypeAndReportsTheWrongOne) {
    TraReader r("#TRUE#\r\n.5\r\n\"A\"\r\nriga grezza\r\n7\r\nTRUE\r\n12\r\n");
    bool b = false;
    double d = 0;
    std::string s;
    int i = 0;
    EXPECT_TRUE(r.Bool(b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(r.Double(d));
    EXPECT_DOUBLE_EQ(d, 0.5);
    EXPECT_TRUE(r.Testo(s));
    EXPECT_EQ(s, "A");
    EXPECT_TRUE(r.Riga(s));
    EXPECT_EQ(s, "riga grezza");
    EXPECT_TRUE(r.Int(i));
    EXPECT_EQ(i, 7);
    // A wrong line fails, keeps the old value and is passed over.
    b = false;
    EXPECT_FALSE(r.Bool(b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(r.Int(i));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(r.AllaFine());
    EXPECT_FALSE(r.Double(d));
    EXPECT_FALSE(r.Riga(s));
}

// Every line end an editor writes: CR LF, LF, a CR alone, and CR CR LF of ends converted
// twice; in a file of lone CRs two in a row leave an empty line.
TEST(TraFileLines, LinesEndAtLfCrLfOrALoneCr) {
    const std::vector<std::string> attese{"1", "", "due", "3"};
    for (const char* fine : {"\r\n", "\n", "\r", "\r\r\n"}) {
        SCOPED_TRACE(TestoLeggibile(fine));
        const std::string f(fine);
        TraReader r("1" + f + f + "due" + f + "3" + f);
        std::vector<std::string> lette;
        for (std::string s; r.Riga(s);) lette.push_back(s);
        EXPECT_EQ(lette, attese);
    }
    TraReader senzaFine("1\r2");
    int a = 0, b = 0;
    EXPECT_TRUE(senzaFine.Int(a) && senzaFine.Int(b));
    EXPECT_EQ(a * 10 + b, 12);
    EXPECT_TRUE(senzaFine.AllaFine());
}

TEST(TraFileLines, EndOfFileIgnoresTrailingEmptyLinesOnly) {
    TraReader a("1\r\n\r\n  \r\n");
    TraReader b("1\r\n\r\n2\r\n");
    TraReader c("1\n2");  // bare LF and no final line end are read as well
    int i = 0;
    ASSERT_TRUE(a.Int(i));
    ASSERT_TRUE(b.Int(i));
    EXPECT_TRUE(a.AllaFine());
    EXPECT_FALSE(b.AllaFine());
    ASSERT_TRUE(c.Int(i));
    ASSERT_TRUE(c.Int(i));
    EXPECT_EQ(i, 2);
    EXPECT_TRUE(c.AllaFine());
}

TEST(TraFileText, Windows1252OnDiskUtf8InMemory) {
    // ® is byte 0xAE, à 0xE0, è 0xE8, € 0x80 in Windows-1252.
    const std::string nome = "MIRADUX\u00AE - VXR 800/7 \u00E0 \u00E8 \u20AC";
    TraWriter w;
    w.Riga(nome);
    w.Testo("\u00E0");
    EXPECT_EQ(w.bytes(), "MIRADUX\xAE - VXR 800/7 \xE0 \xE8 \x80\r\n\"\xE0\"\r\n");
    TraReader r(w.bytes());
    std::string a, b;
    ASSERT_TRUE(r.Riga(a));
    ASSERT_TRUE(r.Testo(b));
    EXPECT_EQ(a, nome);
    EXPECT_EQ(b, "\u00E0");
}

TEST(TraFileText, EveryByteSurvivesAndForeignCharactersBecomeQuestionMarks) {
    std::string tutti;
    for (int c = 1; c < 256; ++c) tutti += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(tutti)), tutti);
    EXPECT_EQ(Utf8ToCp1252("\u03C3=\u4E2D"), "?=?");
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");        // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xE0\x41"), "?A");     // broken continuation
}

TEST(TraFileText, ByteOrderMarkIsPassedOverAndItsTextsAreUtf8) {
    TraReader r("\xEF\xBB\xBFTrave \xC3\xA0 \xE2\x86\x92\r\n2.1\r\n\"\xC3\xA8\"\r\n\xE0\r\n");
    std::string a, b, c, d;
    ASSERT_TRUE(r.Riga(a));
    ASSERT_TRUE(r.Riga(b));
    ASSERT_TRUE(r.Testo(c));
    ASSERT_TRUE(r.Riga(d));
    EXPECT_EQ(a, "Trave \u00E0 \u2192");
    EXPECT_EQ(b, "2.1");
    EXPECT_EQ(c, "\u00E8");
    EXPECT_EQ(d, "\u00E0");  // a byte that is no UTF-8: the file's own code page
    // Without the mark the same bytes are Windows-1252.
    TraReader senza("\xC3\xA0\r\n");
    ASSERT_TRUE(senza.Riga(a));
    EXPECT_EQ(a, "\u00C3\u00A0");
}

TEST(TraFileText, CharactersTheCodePageCannotHoldAreFoundAndMakeTheWriterInvalid) {
    EXPECT_EQ(CarattereFuoriCp1252("Trave \u00E0 \u20AC MIRADUX\u00AE ?"), std::nullopt);
    EXPECT_EQ(CarattereFuoriCp1252("a \u2192 \u03C3"), "\u2192");
    EXPECT_EQ(CarattereFuoriCp1252("a\xC3"), "?");  // a cut sequence
    TraWriter w;
    w.Riga("\u00E0");
    EXPECT_TRUE(w.valido());
    w.Testo("\u03C3");
    EXPECT_FALSE(w.valido());
}

// The user's temporary and home folders (TMPDIR, HOME), where a save keeps its copy when the
// file's own folder takes no new file, are the test's own beside its folder: the temporary one
// open to every user as /tmp is, the home one its owner's alone. All is put back afterwards.
class TraFileDisk : public prova::CartellaProva {
protected:
    void SetUp() override {
        CartellaProva::SetUp();
        fuori = dir.string() + "-fuori";
        temporanea = fuori / "temporanea";
        casa = fuori / "casa";
        fs::remove_all(fuori);
        fs::create_directories(temporanea);
        fs::create_directories(casa);
        fs::permissions(temporanea, fs::perms::all | fs::perms::sticky_bit);
        for (auto& [nome, prima] : ambiente) {
            if (const char* v = std::getenv(nome)) prima = v;
        }
        ::setenv("TMPDIR", temporanea.c_str(), 1);
        ::setenv("HOME", casa.c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [nome, prima] : ambiente) {
            if (prima)
                ::setenv(nome, prima->c_str(), 1);
            else
                ::unsetenv(nome);
        }
        std::error_code ec;
        fs::remove_all(fuori, ec);
        CartellaProva::TearDown();
    }
    void scrivi(const fs::path& p, const std::string& s) { prova::Scrivi(p, s); }
    int fileNellaCartella() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }
    fs::path fuori, temporanea, casa;

private:
    std::pair<const char*, std::optional<std::string>> ambiente[2] = {{"TMPDIR", {}}, {"HOME", {}}};
};

TEST_F(TraFileDisk, SafeWriteReplacesTheOldFileAndLeavesNoTemporary) {
    const auto p = dir / "vecchio.tra";
    scrivi(p, "vecchio\r\n");
    EXPECT_EQ(ScriviFileSicuro(p, "nuovo\r\n"), "");
    EXPECT_EQ(LeggiFile(p), "nuovo\r\n");
    EXPECT_EQ(fileNellaCartella(), 1);
}

TEST_F(TraFileDisk, FailedWritesKeepTheOldFileWholeAndSayWhy) {
    const auto p = dir / "vecchio.tra";
    scrivi(p, "vecchio\r\n");
    fs::permissions(p, fs::perms::owner_read);
    EXPECT_NE(ScriviFileSicuro(p, "nuovo\r\n"), "");  // read-only file
    fs::permissions(p, fs::perms::owner_all);
    EXPECT_NE(ScriviFileSicuro(dir / "manca" / "x.tra", "nuovo\r\n"), "");  // missing folder
    EXPECT_NE(ScriviFileSicuro(dir, "nuovo\r\n"), "");                       // a folder, not a file
    EXPECT_EQ(LeggiFile(p), "vecchio\r\n");
    EXPECT_EQ(fileNellaCartella(), 1);
    EXPECT_FALSE(LeggiFile(dir / "manca.tra").has_value());
}

TEST_F(TraFileDisk, ThroughALinkTheFileItPointsToIsWrittenAndKeepsItsPermissions) {
    const auto vero = dir / "progetto.tra";
    scrivi(vero, "vecchio\r\n");
    fs::permissions(vero, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directories(dir / "collegamenti");
    const auto link = dir / "collegamenti" / "scorciatoia.tra";
    fs::create_symlink("../progetto.tra", link);  // relative to the link's own folder
    const auto link2 = dir / "catena.tra";
    fs::create_symlink(link, link2);  // a link to the link

    EXPECT_EQ(ScriviFileSicuro(link2, "nuovo\r\n"), "");
    EXPECT_EQ(LeggiFile(vero), "nuovo\r\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(link2));
    EXPECT_EQ(fs::status(vero).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fileNellaCartella(), 3);  // the file, the folder, the chain link: no temporary file

    // A link whose target does not exist yet creates the target.
    const auto orfano = dir / "orfano.tra";
    fs::create_symlink("nuovo.tra", orfano);
    EXPECT_EQ(ScriviFileSicuro(orfano, "x\r\n"), "");
    EXPECT_EQ(LeggiFile(dir / "nuovo.tra"), "x\r\n");
    EXPECT_TRUE(fs::is_symlink(orfano));
}

TEST_F(TraFileDisk, AWriteThatFailsHalfWayLeavesNoTemporaryFile) {
    const auto p = dir / "vecchio.tra";
    scrivi(p, "vecchio\r\n");
    // The disk fills up after 1000 bytes: the write of the temporary file fails.
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit piccolo = prima;
    piccolo.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    const std::string esito = ScriviFileSicuro(p, std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);
    EXPECT_NE(esito.find("errore di scrittura"), std::string::npos) << esito;
    EXPECT_EQ(LeggiFile(p), "vecchio\r\n");
    EXPECT_EQ(fileNellaCartella(), 1);
}

namespace {

constexpr uid_t kNessuno = 65534;  // nobody, nogroup
constexpr gid_t kDaemon = 1;

using prova::Figlio;
using prova::InUnFiglio;

// Runs `fai` in a child process as an ordinary user (uid and gid 65534, with the extra groups
// given), so that the permissions of files and folders hold as they do for the users of the
// program; root passes them all. What `fai` returns comes back.
std::string ComeUtente(const std::vector<gid_t>& gruppi, const std::function<std::string()>& fai) {
    const Figlio f = InUnFiglio([&] {
        if (::setgroups(gruppi.size(), gruppi.data()) != 0 || ::setgid(kNessuno) != 0 || ::setuid(kNessuno) != 0)
            return std::string("utente non cambiato");
        return fai();
    });
    EXPECT_TRUE(WIFEXITED(f.stato) && WEXITSTATUS(f.stato) == 0) << f.stato;
    return f.esito;
}

struct stat Stato(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
}

// A folder (or file) given to owner:group with the mode.
void Dai(const fs::path& p, uid_t u, gid_t g, mode_t m) {
    ASSERT_EQ(::chown(p.c_str(), u, g), 0) << p;
    ASSERT_EQ(::chmod(p.c_str(), m), 0) << p;
}

// A folder in `dir`, given to owner:group with the mode.
fs::path Cartella(const fs::path& dir, const std::string& nome, uid_t u, gid_t g, mode_t m) {
    const fs::path c = dir / nome;
    fs::create_directory(c);
    Dai(c, u, g, m);
    return c;
}

// Saves `p` as an ordinary user in the groups given and expects the file itself written: the
// new bytes in the same inode, with its owner, group and mode, and nothing else in its folder.
void AttesoScrittoSulPosto(const fs::path& p, const std::vector<gid_t>& gruppi) {
    const struct stat prima = Stato(p);
    EXPECT_EQ(ComeUtente(gruppi, [&p] { return ScriviFileSicuro(p, "nuovo\r\n"); }), "");
    EXPECT_EQ(LeggiFile(p), "nuovo\r\n");
    const struct stat dopo = Stato(p);
    EXPECT_EQ(dopo.st_ino, prima.st_ino);
    EXPECT_EQ(dopo.st_uid, prima.st_uid);
    EXPECT_EQ(dopo.st_gid, prima.st_gid);
    EXPECT_EQ(dopo.st_mode & 07777, prima.st_mode & 07777);
    EXPECT_EQ(std::distance(fs::directory_iterator(p.parent_path()), fs::directory_iterator()), 1);
}

}  // namespace

// Names up to the system's limit of 255 bytes save like any other: the temporary's name
// keeps within it, cut between two characters, and what a killed save of such a file left is
// found again and removed.
TEST_F(TraFileDisk, NamesUpToTheLimitAreWrittenAndTheirTemporariesFound) {
    ASSERT_EQ(::pathconf(dir.c_str(), _PC_NAME_MAX), 255);
    std::vector<std::string> nomi;
    for (std::size_t n : {249u, 250u, 254u, 255u}) nomi.push_back(std::string(n - 4, 'a') + ".tra");
    // 1 + 125 × 2 + 4 = 255 bytes: the cut falls inside an "à" and moves before it.
    std::string accentato = "b";
    for (int i = 0; i < 125; ++i) accentato += "\u00E0";
    nomi.push_back(accentato + ".tra");
    for (const std::string& nome : nomi) {
        SCOPED_TRACE(nome.size());
        const fs::path p = dir / nome;
        EXPECT_EQ(ScriviFileSicuro(p, "primo\r\n"), "");  // a new file
        EXPECT_EQ(ScriviFileSicuro(p, "nuovo\r\n"), "");  // over the old one
        EXPECT_EQ(LeggiFile(p), "nuovo\r\n");
        EXPECT_EQ(fileNellaCartella(), 1);
        fs::remove(p);
    }
    // A killed save's temporary of a 255-byte name: its first 255 − 17 = 238 bytes, the mark
    // and the digits.
    const fs::path lungo = dir / (std::string(251, 'a') + ".tra");
    const fs::path lasciato = dir / (std::string(238, 'a') + ".miradux-0123abcd");
    scrivi(lasciato, "mezzo\r\n");
    fs::last_write_time(lasciato, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(ScriviFileSicuro(lungo, "nuovo\r\n"), "");
    EXPECT_FALSE(fs::exists(lasciato));
    EXPECT_EQ(fileNellaCartella(), 1);
}

// A project shared through a group (mode 664, folder without the set-group bit) stays
// shared: the new file takes the old one's group and mode, and its owner where the system
// allows (root); a group the saver is not in is kept by writing the file itself.
TEST_F(TraFileDisk, TheNewFileKeepsTheOldOnesGroupModeAndOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users and groups need root";
    const auto p = dir / "condiviso.tra";
    scrivi(p, "vecchio\r\n");
    Dai(p, kDaemon, kDaemon, 0664);
    EXPECT_EQ(ScriviFileSicuro(p, "di root\r\n"), "");
    struct stat st = Stato(p);
    EXPECT_EQ(st.st_uid, kDaemon);
    EXPECT_EQ(st.st_gid, kDaemon);
    EXPECT_EQ(st.st_mode & 07777, 0664u);

    // A member of the group saves it: the file stays in the group, which the owner shares.
    const auto gruppo = Cartella(dir, "gruppo", 0, kDaemon, 0775);
    const auto q = gruppo / "condiviso.tra";
    scrivi(q, "vecchio\r\n");
    Dai(q, kDaemon, kDaemon, 0664);
    EXPECT_EQ(ComeUtente({kDaemon}, [&q] { return ScriviFileSicuro(q, "del collega\r\n"); }), "");
    EXPECT_EQ(LeggiFile(q), "del collega\r\n");
    st = Stato(q);
    EXPECT_EQ(st.st_uid, kNessuno);  // one user cannot give a file to another
    EXPECT_EQ(st.st_gid, kDaemon);
    EXPECT_EQ(st.st_mode & 07777, 0664u);

    // The owner saves a file of a group he is not in: written in place, all kept.
    const auto suo = Cartella(dir, "suo", kNessuno, kNessuno, 0755);
    const auto r = suo / "condiviso.tra";
    scrivi(r, "vecchio contenuto, più lungo\r\n");
    Dai(r, kNessuno, kDaemon, 0664);
    AttesoScrittoSulPosto(r, {});
}

// A writable project in a folder that the user cannot write: no temporary can be made beside
// it, so the file itself is written, once the whole project is in a copy in the user's temporary
// folder, which then goes. Where no copy can be written (the disk fills up after 1000 bytes,
// and the home folder is root's), the file is not touched. A new file there cannot be made at all.
TEST_F(TraFileDisk, AWritableFileInAFolderTheUserCannotWriteIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "the folder of another user needs root";
    const auto chiusa = Cartella(dir, "chiusa", 0, 0, 0755);
    const auto p = chiusa / "progetto.tra";
    scrivi(p, "vecchio\r\n");
    Dai(p, kNessuno, kNessuno, 0644);
    AttesoScrittoSulPosto(p, {});
    EXPECT_TRUE(fs::is_empty(temporanea));

    const std::string esito = ComeUtente({}, [&p] {
        rlimit piccolo{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &piccolo) != 0) return std::string("setrlimit");
        return ScriviFileSicuro(p, std::string(100000, 'x'));
    });
    EXPECT_EQ(esito, "nella cartella non si può creare un file, né una copia del salvataggio in \"" + temporanea.string() +
                         "\" (file oltre la dimensione massima ammessa) o in \"" + casa.string() +
                         "\" (permesso negato); senza una copia il file non viene sovrascritto: è rimasto com'era");
    EXPECT_EQ(LeggiFile(p), "nuovo\r\n");
    EXPECT_TRUE(fs::is_empty(temporanea));

    const std::string nuovo = ComeUtente({}, [&chiusa] { return ScriviFileSicuro(chiusa / "altro.tra", "x\r\n"); });
    EXPECT_EQ(nuovo, "impossibile creare il file: permesso negato");
    EXPECT_FALSE(fs::exists(chiusa / "altro.tra"));
}

// A file that cannot be read is refused with why, in the program's words.
TEST_F(TraFileDisk, AFileThatCannotBeReadSaysWhyInItalian) {
    const auto motivo = [](const fs::path& p) { return LeggiFileTesto(p, "file di progetto").motivo; };
    EXPECT_EQ(motivo(dir / "manca.tra"), "impossibile leggere il file: il file o la cartella non esiste");
    const auto p = dir / "progetto.tra";
    scrivi(p, "x\r\n");
    EXPECT_EQ(motivo(p / "altro.tra"), "impossibile leggere il file: una parte del percorso non è una cartella");
    if (::geteuid() != 0) GTEST_SKIP() << "a file that the user may not read needs another user";
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ComeUtente({}, [&] { return motivo(p); }), "impossibile leggere il file: permesso negato");
}

// While the project is written, its temporary is readable by the user alone: a save killed
// half way (the disk limit of 1000 bytes is reached, and the signal ends the process) leaves
// one of mode 0600 beside a file of mode 0640, not one that the umask 022 opens to everyone.
// A save that ends gives a new file the permissions of any new file of the process.
TEST_F(TraFileDisk, TheTemporaryIsTheUsersAloneUntilItTakesTheFilesPermissions) {
    const auto p = dir / "vecchio.tra";
    scrivi(p, "vecchio\r\n");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Figlio ucciso = InUnFiglio([&p] {
        ::umask(022);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit piccolo{1000, 1000};
        if (setrlimit(RLIMIT_FSIZE, &piccolo) != 0) return std::string("setrlimit");
        return ScriviFileSicuro(p, std::string(100000, 'x'));
    });
    ASSERT_TRUE(WIFSIGNALED(ucciso.stato) && WTERMSIG(ucciso.stato) == SIGXFSZ) << ucciso.stato << ucciso.esito;
    EXPECT_EQ(LeggiFile(p), "vecchio\r\n");
    ASSERT_EQ(fileNellaCartella(), 2);
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path() == p) continue;
        EXPECT_EQ(e.path().filename().string().rfind("vecchio.tra.miradux-", 0), 0u) << e.path();
        EXPECT_EQ(Stato(e.path()).st_mode & 07777, 0600u);
        EXPECT_EQ(fs::file_size(e.path()), 1000u);  // the project had begun to be written
    }

    const std::pair<mode_t, mode_t> maschere[] = {{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}};
    for (const auto& [maschera, modo] : maschere) {
        SCOPED_TRACE(maschera);
        const auto nuovo = dir / ("nuovo" + std::to_string(maschera) + ".tra");
        const Figlio f = InUnFiglio([&nuovo, m = maschera] {
            ::umask(m);
            return ScriviFileSicuro(nuovo, "nuovo\r\n");
        });
        EXPECT_EQ(f.esito, "");
        EXPECT_EQ(Stato(nuovo).st_mode & 07777, modo);
    }
}

// A folder shared through a group with the sticky bit: a member may write a colleague's
// project but not replace it, so the save writes the file itself, which keeps its owner,
// group, mode and inode, and no temporary stays.
TEST_F(TraFileDisk, AColleaguesFileInAStickyGroupFolderIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users and groups need root";
    const auto comune = Cartella(dir, "comune", 0, kDaemon, 01775);
    const auto p = comune / "del_collega.tra";
    scrivi(p, "vecchio contenuto, più lungo\r\n");
    Dai(p, kDaemon, kDaemon, 0664);
    AttesoScrittoSulPosto(p, {kDaemon});
}

namespace {

// What the folders hold after a save of `p` from `vecchio` to `nuovo`: the file, the copies of
// the save and the temporaries, with their bytes, in the file's folder and in those given.
struct Rimasto {
    std::optional<std::string> file;
    std::vector<std::pair<fs::path, std::string>> copie;
    int temporanei = 0;
    int altri = 0;
};

Rimasto Guarda(const fs::path& p, std::vector<fs::path> cartelle = {}) {
    Rimasto c;
    const std::string nome = p.filename().string();
    cartelle.push_back(p.parent_path());
    for (const fs::path& cartella : cartelle) {
        for (const auto& e : fs::directory_iterator(cartella)) {
            const std::string n = e.path().filename().string();
            if (e.path() == p)
                c.file = LeggiFile(p);
            else if (n.rfind("vecchio.copia-di-salvataggio-", 0) == 0 && n.size() == 29 + 8 + 4 && n.substr(37) == ".tra" &&
                     n.find_first_not_of("0123456789abcdef", 29) == 37)
                c.copie.emplace_back(e.path(), LeggiFile(e.path()).value_or("?"));
            else if (n.rfind(nome + ".miradux-", 0) == 0)
                ++c.temporanei;
            else
                ++c.altri;
        }
    }
    return c;
}

// Empties the folders given, for the next case.
void Svuota(const std::vector<fs::path>& cartelle) {
    for (const fs::path& cartella : cartelle)
        for (const auto& e : fs::directory_iterator(cartella)) fs::remove_all(e.path());
}

// A probe that fails the steps given, each kind counted from 1 on its own: {kind, number, errno}.
struct PassoFallito {
    PassoSalvataggio passo;
    int numero;
    int errore;
};
SondaSalvataggio Fallisci(std::vector<PassoFallito> falliti) {
    auto conta = std::make_shared<std::map<PassoSalvataggio, int>>();
    return [conta, falliti](PassoSalvataggio passo) {
        const int n = ++(*conta)[passo];
        for (const PassoFallito& f : falliti)
            if (f.passo == passo && f.numero == n) return f.errore;
        return 0;
    };
}

// The replacement of the file by the temporary refused, as a folder with the sticky bit
// refuses it to a colleague: the save writes the file itself.
const PassoFallito kSostituzioneNegata{PassoSalvataggio::Rinomina, 1, EPERM};
// No temporary made beside the file, as in a folder that the user may not write: the save
// writes the file itself, its copy kept in his temporary folder.
const PassoFallito kNessunFile{PassoSalvataggio::Crea, 1, EACCES};

// The reason of a save refused because no copy could be made in the folders given, each with
// the system's reason.
std::string SenzaCopia(const std::vector<std::pair<fs::path, std::string>>& cartelle) {
    std::string dove;
    for (const auto& [cartella, perche] : cartelle)
        dove += (dove.empty() ? " in \"" : " o in \"") + cartella.string() + "\" (" + perche + ")";
    return "nella cartella non si può creare un file, né una copia del salvataggio" + dove +
           "; senza una copia il file non viene sovrascritto: è rimasto com'era";
}

bool InMemoria(const fs::path& cartella) {
    struct statfs st {};
    return ::statfs(cartella.c_str(), &st) == 0 && static_cast<unsigned long>(st.f_type) == TMPFS_MAGIC;
}

// The bytes given, followed by nothing but empty lines, which the readers pass over at the end.
bool ConRigheVuote(const std::optional<std::string>& file, const std::string& bytes) {
    return file && file->compare(0, bytes.size(), bytes) == 0 &&
           file->find_first_not_of('\n', bytes.size()) == std::string::npos;
}

}  // namespace

// A save written over the file itself, killed before any of its steps (each creation, write,
// cut, flush, rename and removal), leaves the whole project on disk: the file holds the whole
// old bytes or the whole new ones, padded with empty lines while the file is longer, never new
// bytes and the tail of old ones; and a copy of the new bytes, whole, under a name that says
// what it is, beside the file or, where its folder takes no new file, in the user's temporary
// folder, readable by him alone. Run with the old file longer and shorter than the new one, and
// with the old file shorter and the file's cut failed, so that the old bytes are put back (the
// stops during that restore leave the old bytes padded); through the probe's refusals and, as
// root, by user 65534 in real folders: a colleague's file in a folder with the sticky bit, and
// his own file in a folder of root's.
TEST_F(TraFileDisk, ASaveInPlaceInterruptedAtAnyStepLeavesTheWholeProject) {
    struct Via {
        const char* nome;
        std::vector<PassoFallito> falliti;  // refused by the probe
        bool fuori;                         // the copy in the temporary folder, not beside the file
        // As root, the mode of a real folder of root's, group 1, the owner (and group) of the
        // file and the groups of user 65534 who saves it; none: the test's folder and user.
        std::optional<mode_t> modo = {};
        uid_t padrone = 0;
        std::vector<gid_t> gruppi = {};
    };
    std::vector<Via> vie{{"sostituzione negata", {kSostituzioneNegata}, false},
                         {"nessun file accanto", {kNessunFile}, true}};
    if (::geteuid() == 0) {
        vie.push_back({"cartella con sticky bit", {}, false, 01775, kDaemon, {kDaemon}});
        vie.push_back({"cartella di root", {}, true, 0755, kNessuno, {}});
    }
    const std::string lungo = "contenuto del progetto, più lungo\r\n";
    const std::string corto = "corto\r\n";
    struct Cambio {
        const char* nome;
        std::string vecchio, nuovo;
        // Temporary: create (beside the file, or refused there and made in the temporary
        // folder), write, cut, flush, replace (beside the file); copy: rename, flush its folder;
        // the file: write (padded), flush, cut, flush; the copy removed.
        int passi;
        int riempiti;  // stops that leave the file padded with empty lines
        // The file's cut failed: its old bytes are put back (written padded, flushed, cut,
        // flushed), and the copy stays.
        bool ripristino = false;
    };
    const Cambio cambi[] = {{"vecchio più lungo", lungo, corto, 12, 2},
                            {"vecchio più corto", corto, lungo, 11, 0},
                            {"vecchio più corto, rimesso dopo un taglio fallito", corto, lungo, 13, 2, true}};
    // The file's cut, the second of the save (the temporary's is the first).
    const PassoFallito kTaglioFallito{PassoSalvataggio::Tronca, 2, EIO};
    for (const Via& via : vie) {
        for (const Cambio& cambio : cambi) {
            SCOPED_TRACE(std::string(via.nome) + ", " + cambio.nome);
            const std::string& vecchio = cambio.vecchio;
            const std::string& nuovo = cambio.nuovo;
            const fs::path cartella = via.modo ? Cartella(dir, "reale", 0, kDaemon, *via.modo) : dir;
            const fs::path p = cartella / "vecchio.tra";
            int interrotti = 0;
            int riempiti = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE(n);
                Svuota({cartella, temporanea});
                scrivi(p, vecchio);
                if (via.modo) Dai(p, via.padrone, via.padrone, 0664);
                const Figlio f = InUnFiglio([&] {
                    if (via.modo && (::setgroups(via.gruppi.size(), via.gruppi.data()) != 0 ||
                                     ::setgid(kNessuno) != 0 || ::setuid(kNessuno) != 0))
                        return std::string("utente non cambiato");
                    int passi = 0;
                    std::vector<PassoFallito> falliti = via.falliti;
                    if (cambio.ripristino) falliti.push_back(kTaglioFallito);
                    const SondaSalvataggio fallisci = Fallisci(falliti);
                    return ScriviFileSicuro(p, nuovo, [&](PassoSalvataggio passo) {
                        if (++passi == n) ::raise(SIGKILL);
                        return fallisci(passo);
                    });
                });
                const Rimasto c = Guarda(p, {temporanea});
                EXPECT_EQ(c.altri, 0);
                for (const auto& [copia, bytes] : c.copie) {
                    EXPECT_EQ(bytes, nuovo) << copia;  // never a partial copy
                    EXPECT_EQ(copia.parent_path(), via.fuori ? temporanea : cartella);
                    if (via.fuori) {
                        EXPECT_EQ(Stato(copia).st_mode & 07777, 0600u);  // in a folder of every user
                    }
                }
                if (WIFEXITED(f.stato)) {
                    // Not killed: the save ran to its end and left only the new file, or, its cut
                    // failed, the old file put back and the copy.
                    EXPECT_EQ(c.temporanei, 0);
                    if (cambio.ripristino) {
                        EXPECT_NE(f.esito.find("; il file è rimasto com'era; una copia completa"), std::string::npos)
                            << f.esito;
                        EXPECT_EQ(c.file, vecchio);
                        EXPECT_EQ(c.copie.size(), 1u);
                        break;
                    }
                    EXPECT_EQ(f.esito, "");
                    EXPECT_EQ(c.file, nuovo);
                    EXPECT_TRUE(c.copie.empty());
                    break;
                }
                ASSERT_TRUE(WIFSIGNALED(f.stato) && WTERMSIG(f.stato) == SIGKILL) << f.stato << f.esito;
                ++interrotti;
                // Stopped while the old bytes were put back: the old file, padded with empty lines.
                EXPECT_TRUE(c.file == vecchio || ConRigheVuote(c.file, nuovo) ||
                            (cambio.ripristino && ConRigheVuote(c.file, vecchio)))
                    << c.file.value_or("(nessun file)");
                if (c.file != vecchio && c.file != nuovo) ++riempiti;
                ASSERT_LT(n, 100);
            }
            EXPECT_EQ(interrotti, cambio.passi);
            // Killed after a padded write, before the file was cut.
            EXPECT_EQ(riempiti, cambio.riempiti);
        }
    }
}

// A copy that an interrupted save left is the user's: later saves of the file, however long
// after, leave it as it is, beside the file or in the temporary folder, while they remove the
// temporaries that killed saves left there.
TEST_F(TraFileDisk, ACopyThatAnInterruptedSaveLeftOutlivesTheNextSaves) {
    struct Via {
        const char* nome;
        PassoFallito fallito;  // of this save and the next
        fs::path cartella;     // of the copy
    };
    const Via vie[] = {{"accanto al file", kSostituzioneNegata, dir}, {"nella cartella temporanea", kNessunFile, temporanea}};
    const auto p = dir / "vecchio.tra";
    for (const Via& via : vie) {
        SCOPED_TRACE(via.nome);
        Svuota({dir, temporanea});
        scrivi(p, "vecchio contenuto, più lungo\r\n");
        const Figlio f = InUnFiglio([&] {
            const SondaSalvataggio fallisci = Fallisci({via.fallito});
            int tagli = 0;
            return ScriviFileSicuro(p, "nuovo\r\n", [&](PassoSalvataggio passo) {
                if (passo == PassoSalvataggio::Tronca && ++tagli == 2) ::raise(SIGKILL);  // the file's own cut
                return fallisci(passo);
            });
        });
        ASSERT_TRUE(WIFSIGNALED(f.stato));
        // The new bytes padded with empty lines to the old length (31 − 7 = 24 bytes, "ù" two).
        EXPECT_EQ(LeggiFile(p), "nuovo\r\n" + std::string(24, '\n'));
        const Rimasto lasciata = Guarda(p, {temporanea});
        ASSERT_EQ(lasciata.copie.size(), 1u);
        const fs::path copia = lasciata.copie[0].first;
        EXPECT_EQ(copia.parent_path(), via.cartella);
        const fs::path temporaneo = via.cartella / "vecchio.tra.miradux-0123abcd";
        scrivi(temporaneo, "mezzo\r\n");
        for (const fs::path& q : {copia, temporaneo})
            fs::last_write_time(q, fs::file_time_type::clock::now() - std::chrono::hours(1));

        EXPECT_EQ(ScriviFileSicuro(p, "ancora\r\n", Fallisci({via.fallito})), "");
        EXPECT_EQ(LeggiFile(p), "ancora\r\n");
        EXPECT_EQ(LeggiFile(copia), "nuovo\r\n");
        EXPECT_FALSE(fs::exists(temporaneo));
        const Rimasto dopo = Guarda(p, {temporanea});
        EXPECT_EQ(dopo.copie.size(), 1u);
        EXPECT_EQ(dopo.temporanei + dopo.altri, 0);
    }
}

// A save written over the file itself that cannot write all the new bytes puts the old ones
// back, and the reason says whether it could and where the whole new bytes are: in the copy,
// which stays, beside the file or, where its folder takes no new file, in the user's temporary
// folder, else in his home folder. A temporary that cannot be renamed to the copy leaves the
// file untouched and goes; where no copy can be made anywhere, the file is not touched either.
TEST_F(TraFileDisk, AFailedSaveInPlaceSaysWhereTheWholeProjectIs) {
    const std::string vecchio = "vecchio contenuto, più lungo\r\n";
    const std::string nuovo = "nuovo\r\n";
    // The new bytes padded with empty lines to the old length, 31 − 7 = 24 bytes ("ù" takes
    // two), as the file stands before its cut.
    const std::string riempito = nuovo + std::string(24, '\n');
    // Creations: beside the file, in the temporary folder, in the home folder. Writes: the
    // temporary's, the file's, the old bytes put back. Flushes: the temporary, its folder, the file.
    struct Caso {
        const char* nome;
        std::vector<PassoFallito> falliti;
        std::string fileDopo;
        std::optional<fs::path> copia;  // its folder
        std::string motivo;             // its start, before the copy's path where there is one
    };
    const Caso casi[] = {
        {"disco pieno, ripristinato",
         {kSostituzioneNegata, {PassoSalvataggio::Scrivi, 2, ENOSPC}},
         vecchio, dir,
         "errore di scrittura: spazio su disco esaurito; il file è rimasto com'era; una copia completa del salvataggio è "
         "nel file \""},
        {"taglio e ripristino falliti",
         {kSostituzioneNegata, {PassoSalvataggio::Tronca, 2, EIO}, {PassoSalvataggio::Scrivi, 3, EIO}},
         riempito, dir,
         "errore di scrittura: errore di lettura o scrittura del disco; il file non è stato ripristinato e può essere incompleto; una copia completa "
         "del salvataggio è nel file \""},
        {"copia negata: il file non è toccato",
         {kSostituzioneNegata, {PassoSalvataggio::Rinomina, 2, EIO}},
         vecchio, std::nullopt,
         "impossibile creare la copia del file: errore di lettura o scrittura del disco"},
        {"copia nella cartella temporanea, ripristinato",
         {kNessunFile, {PassoSalvataggio::Scrivi, 2, EFBIG}},
         vecchio, temporanea,
         "errore di scrittura: file oltre la dimensione massima ammessa; il file è rimasto com'era; una copia completa del "
         "salvataggio è nel file \""},
        {"copia nella cartella personale, ripristino fallito",
         {kNessunFile, {PassoSalvataggio::Crea, 2, ENOSPC}, {PassoSalvataggio::Sincronizza, 3, EIO},
          {PassoSalvataggio::Scrivi, 3, EIO}},
         riempito, casa,
         "errore di scrittura: errore di lettura o scrittura del disco; il file non è stato ripristinato e può essere incompleto; una copia completa "
         "del salvataggio è nel file \""},
        {"nessuna copia: il file non è toccato",
         {kNessunFile, {PassoSalvataggio::Crea, 2, ENOSPC}, {PassoSalvataggio::Crea, 3, EACCES}},
         vecchio, std::nullopt,
         SenzaCopia({{temporanea, "spazio su disco esaurito"}, {casa, "permesso negato"}})},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Svuota({dir, temporanea, casa});
        const auto p = dir / "vecchio.tra";
        scrivi(p, vecchio);
        const std::string esito = ScriviFileSicuro(p, nuovo, Fallisci(caso.falliti));
        const Rimasto c = Guarda(p, {temporanea, casa});
        EXPECT_EQ(c.file, caso.fileDopo);
        EXPECT_EQ(c.temporanei + c.altri, 0);
        ASSERT_EQ(c.copie.size(), caso.copia ? 1u : 0u);
        if (caso.copia) {
            EXPECT_EQ(c.copie[0].first.parent_path(), *caso.copia);
            EXPECT_EQ(c.copie[0].second, nuovo);
            EXPECT_EQ(esito, caso.motivo + c.copie[0].first.string() + "\"");
        } else {
            EXPECT_EQ(esito, caso.motivo);
        }
    }
}

// Where the file's folder takes no new file, the copy is tried in the user's temporary folder
// (TMPDIR where it names a folder, else /tmp), then in his home folder (HOME, else his entry
// among the users). The probe refuses every new file, so that the reason lists the folders
// tried, in order, and nothing is written anywhere.
TEST_F(TraFileDisk, TheCopyIsTriedInTheTemporaryThenInTheHomeFolder) {
    const auto p = dir / "vecchio.tra";
    scrivi(p, "vecchio\r\n");
    const passwd* utente = ::getpwuid(::geteuid());
    ASSERT_NE(utente, nullptr);
    // This machine's /tmp may be held in memory, and so tried after a home folder on disk.
    const auto tmpEcasa = [this] {
        return InMemoria("/tmp") && !InMemoria(casa) ? std::vector<fs::path>{casa, "/tmp"}
                                                     : std::vector<fs::path>{"/tmp", casa};
    };
    struct Caso {
        const char* nome;
        std::function<void()> ambiente;
        std::vector<fs::path> cartelle;
    };
    const Caso casi[] = {
        {"TMPDIR e HOME", [] {}, {temporanea, casa}},
        {"senza TMPDIR", [] { ::unsetenv("TMPDIR"); }, tmpEcasa()},
        {"TMPDIR vuoto", [] { ::setenv("TMPDIR", "", 1); }, tmpEcasa()},
        {"TMPDIR non è una cartella", [&p] { ::setenv("TMPDIR", p.c_str(), 1); }, tmpEcasa()},
        {"senza HOME", [] { ::unsetenv("HOME"); }, {temporanea, utente->pw_dir}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Figlio f = InUnFiglio([&] {
            caso.ambiente();
            return ScriviFileSicuro(p, "nuovo\r\n", [](PassoSalvataggio passo) {
                return passo == PassoSalvataggio::Crea ? EACCES : 0;
            });
        });
        std::vector<std::pair<fs::path, std::string>> attese;
        for (const fs::path& c : caso.cartelle) attese.emplace_back(c, "permesso negato");
        EXPECT_EQ(f.esito, SenzaCopia(attese));
        EXPECT_EQ(LeggiFile(p), "vecchio\r\n");
    }
}

// A temporary folder held in memory, which a power loss empties, is tried after the home
// folder on disk: the copy is kept there.
TEST_F(TraFileDisk, TheCopyGoesToAFolderOnDiskBeforeOneInMemory) {
    if (::geteuid() != 0) GTEST_SKIP() << "a folder in memory needs root to mount it";
    if (InMemoria(casa)) GTEST_SKIP() << "the test's folders are held in memory";
    const auto p = dir / "vecchio.tra";
    scrivi(p, "vecchio\r\n");
    const Figlio f = InUnFiglio([&] {
        // In a mount namespace of the child's own, which goes with it.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", temporanea.c_str(), "tmpfs", 0, "mode=1777") != 0)
            return std::string("mount");
        return ScriviFileSicuro(p, "nuovo\r\n", Fallisci({kNessunFile, {PassoSalvataggio::Scrivi, 2, EIO}}));
    });
    if (f.esito == "mount") GTEST_SKIP() << "no folder in memory can be mounted here";
    const Rimasto c = Guarda(p, {casa});
    EXPECT_EQ(c.file, "vecchio\r\n");
    ASSERT_EQ(c.copie.size(), 1u);
    EXPECT_EQ(c.copie[0].first.parent_path(), casa);
    EXPECT_EQ(f.esito, "errore di scrittura: errore di lettura o scrittura del disco; il file è rimasto com'era; una copia "
                       "completa del salvataggio è nel file \"" +
                           c.copie[0].first.string() + "\"");
}

// A name beyond the system's 255 bytes, or a path beyond its 4096, is refused as too long
// before anything is written, not as a file that could not be replaced or created.
TEST_F(TraFileDisk, NamesLongerThanTheSystemAllowsAreRefusedAsTooLong) {
    ASSERT_EQ(::pathconf(dir.c_str(), _PC_NAME_MAX), 255);
    fs::path profondo = dir;
    for (int i = 0; i < 20; ++i) profondo /= std::string(250, 'c');  // 20 × 251 > 4096 bytes
    const std::pair<fs::path, std::string> casi[] = {
        {dir / (std::string(252, 'a') + ".tra"), "il nome del file è troppo lungo: 256 byte, il sistema ne ammette al massimo 255"},
        {profondo / "x.tra", "il percorso del file è troppo lungo: "},
    };
    for (const auto& [p, motivo] : casi) {
        SCOPED_TRACE(motivo);
        const std::string esito = ScriviFileSicuro(p, "nuovo\r\n");
        EXPECT_EQ(esito.rfind(motivo, 0), 0u) << esito;
        EXPECT_EQ(fileNellaCartella(), 0);
    }
}

TEST(TraFileFields, AValueAsTheUserReadsIt) {
    EXPECT_EQ(ValoreLeggibile("-0.25"), "-0.25");
    EXPECT_EQ(ValoreLeggibile("Trave \u00E0"), "Trave \u00E0");
    EXPECT_EQ(ValoreLeggibile("a\tb\x1B" "c"), "a\\tb\\x1Bc");
    EXPECT_EQ(ValoreLeggibile("\u0081x"), "\\x81x");  // a byte Windows-1252 leaves undefined
    EXPECT_EQ(ValoreLeggibile("x\xFFy"), "x\\xFFy");    // a byte that is no UTF-8 text
    const std::string lunga(100, '7');
    const std::string vista = ValoreLeggibile(lunga);
    EXPECT_EQ(vista, std::string(39, '7') + "\u2026");  // 40 characters with the ellipsis
    EXPECT_EQ(ValoreLeggibile(std::string(40, 'a')), std::string(40, 'a'));
    // An escape is not cut in two: 9 escapes of 4 characters, then no room for a tenth.
    EXPECT_EQ(ValoreLeggibile(std::string(20, '\x01')), std::string("\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01") + "\u2026");
}
