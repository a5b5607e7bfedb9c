#include "app/Avvio.h"
#include "model/TraFile.h"
#include "model/TraProva.h"
#include "project/NuovoProgetto.h"
#include "project/ProjectFile.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace miradux;

namespace {

// A translation file holding one message, in the binary layout Qt reads: the magic
// number, a block of (hash, offset) pairs and a block of messages.
QByteArray fileTraduzione(const QByteArray& sorgente, const QString& traduzione) {
    QByteArray messaggio;
    QDataStream m(&messaggio, QIODevice::WriteOnly);  // big-endian
    m << quint8(3) << quint32(traduzione.size() * 2);  // the translation, UTF-16
    for (QChar c : traduzione) m << quint16(c.unicode());
    m << quint8(6) << quint32(sorgente.size());  // the source text
    m.writeRawData(sorgente.constData(), static_cast<int>(sorgente.size()));
    m << quint8(1);  // end of the message

    quint32 h = 0;  // ELF hash of the source text (the comment is empty)
    for (unsigned char c : sorgente) {
        h = (h << 4) + c;
        if (const quint32 g = h & 0xf0000000) h ^= g >> 24;
        h &= ~(h & 0xf0000000);
    }
    if (h == 0) h = 1;

    QByteArray file;
    QDataStream f(&file, QIODevice::WriteOnly);
    const quint8 magia[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                              0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    f.writeRawData(reinterpret_cast<const char*>(magia), 16);
    f << quint8(0x42) << quint32(8) << h << quint32(0);  // hashes: one pair, offset 0
    f << quint8(0x69) << quint32(messaggio.size());
    f.writeRawData(messaggio.constData(), static_cast<int>(messaggio.size()));
    return file;
}

}  // namespace

TEST(Avvio, QtTextsInItalianWhenTheTranslationFileExists) {
    QTemporaryDir vuota;
    EXPECT_EQ(InstallaTraduzioneQt(*qApp, vuota.path()), nullptr);  // no file: no error, nothing installed
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");

    QTemporaryDir cartella;
    QFile f(cartella.filePath("qtbase_it.qm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fileTraduzione("&Yes", "&Sì"));
    f.close();
    QTranslator* t = InstallaTraduzioneQt(*qApp, cartella.path());
    ASSERT_NE(t, nullptr);
    QMessageBox box(QMessageBox::Question, "Attenzione!", "Vuoi continuare ?", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Sì");
    delete t;  // the other tests keep Qt's own texts
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

// The program's start-up makes a save beyond the file-size limit (1000 bytes, below the
// project's) fail with the usual message, instead of the system's signal ending the program
// with the project unsaved: the old file stays whole, no temporary stays, and the program
// goes on with the project, still unsaved. As root, the same for a file written in place, in
// a folder that its user (65534) may not write: the limit stops the copy that goes first to his
// temporary folder, and his home folder is root's, so the file is not touched.
TEST(Avvio, ASaveBeyondTheFileSizeLimitFailsWithItsMessageAndTheProgramGoesOn) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "miradux-avvio-limite";
    fs::remove_all(dir);
    const fs::path temporanea = dir / "temporanea";
    const fs::path casa = dir / "casa";
    fs::create_directories(temporanea);
    fs::create_directories(casa);
    fs::permissions(temporanea, fs::perms::all | fs::perms::sticky_bit);
    struct Caso {
        const char* cartella;
        bool utente;  // as user 65534, in a folder of root's
        std::string motivo;
    };
    std::vector<Caso> casi{{"propria", false, "errore di scrittura: file oltre la dimensione massima ammessa."}};
    if (::geteuid() == 0)
        casi.push_back({"chiusa", true,
                        "nella cartella non si può creare un file, né una copia del salvataggio in \"" + temporanea.string() +
                            "\" (file oltre la dimensione massima ammessa) o in \"" + casa.string() +
                            "\" (permesso negato); senza una copia il file non viene sovrascritto: è rimasto com'era."});
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.cartella);
        const fs::path cartella = dir / caso.cartella;
        fs::create_directories(cartella);
        const fs::path file = cartella / "trave.tra";
        prova::Scrivi(file, "vecchio\r\n");
        if (caso.utente) {
            ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        }
        const prova::Figlio f = prova::InUnFiglio([&] {
            std::signal(SIGXFSZ, SIG_DFL);  // as any process starts
            ::setenv("TMPDIR", temporanea.c_str(), 1);
            ::setenv("HOME", casa.c_str(), 1);
            if (caso.utente && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                return std::string("utente non cambiato");
            PreparaApplicazione(*qApp);
            const rlimit piccolo{1000, 1000};
            if (::setrlimit(RLIMIT_FSIZE, &piccolo) != 0) return std::string("setrlimit");
            prova::NuovoProgetto n;
            n.P.DatiSalvati = false;
            const EsitoFile e = SalvaFile(n.P, file.string());
            return e.messaggio.titolo + "\n" + e.messaggio.testo + "\n" + (n.P.DatiSalvati ? "salvato" : "non salvato") +
                   "\n" + n.P.NomeFile;
        });
        ASSERT_TRUE(WIFEXITED(f.stato) && WEXITSTATUS(f.stato) == 0) << f.stato;
        EXPECT_EQ(f.esito, "Impossibile salvare il file!\nIl file \"" + file.string() + "\" non è stato salvato:\r" +
                               caso.motivo + "\nnon salvato\n");
        EXPECT_EQ(LeggiFile(file), "vecchio\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator()), 1);
        EXPECT_TRUE(fs::is_empty(temporanea));
    }
    fs::remove_all(dir);
}
