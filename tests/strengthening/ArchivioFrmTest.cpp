#include "strengthening/ArchivioFrm.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

#include "app/FormMain.h"
#include "app/Tasti.h"
#include "model/ArchivioFile.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"
#include "project/ProjectFile.h"
#include "strengthening/Rinforzo.h"

using namespace miradux;
namespace fs = std::filesystem;

namespace {

std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void scriviFile(const fs::path& p, const std::string& testo) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << testo;
}

// Four products, one line per value, CR LF; `area3` is the area line of product 3.
std::string quattroProdotti(const std::string& area3) {
    std::string t = "4\r\n";
    const std::string aree[4] = {"0.000045", "0.00009", area3, "0.000135"};
    for (int i = 0; i < 4; ++i) t += "Prodotto " + std::to_string(i + 1) + "\r\n" + aree[i] + "\r\n0.1\r\n0.00045\r\n";
    return t;
}

// The editor on a project of edition "C" whose archive lives in a folder of its own.
struct Editore {
    explicit Editore(const fs::path& cartella) {
        prova::nuovoProgetto(P, "C", sink);
        P.Archivio.Svuota();
        d = std::make_unique<ArchivioFrm>(P, nullptr, cartella);
        d->show();
        QApplication::setActiveWindow(d.get());
    }
    CasellaNumerica* campo(int i) { return d->findChild<CasellaNumerica*>(QString("Livello(%1)").arg(i)); }
    QListWidget* lista() { return d->findChild<QListWidget*>("ListLiv"); }
    QPushButton* pulsante(const char* nome) { return d->findChild<QPushButton*>(nome); }
    // A click of the user on the button, which leaves the field being edited.
    void premi(const char* nome) { QTest::mouseClick(pulsante(nome), Qt::LeftButton); }
    void clicca(int voce) {
        QListWidgetItem* it = lista()->item(voce);
        lista()->scrollToItem(it);
        QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, lista()->visualItemRect(it).center());
    }
    // Types into the field that has the focus and moves on with the key.
    void batti(const char* testo, Qt::Key tasto = Qt::Key_Down) {
        auto* c = qobject_cast<CasellaNumerica*>(QApplication::focusWidget());
        ASSERT_NE(c, nullptr);
        QTest::keyClicks(c, testo);
        QTest::keyClick(c, tasto);
    }
    QString campoAttivo() { return QApplication::focusWidget()->objectName(); }

    Progetto P;
    RecordingSink sink;
    std::unique_ptr<ArchivioFrm> d;
};

}  // namespace

TEST(ArchivioFrm, RowsAreEditedInsertedAndDeletedAndAnnullaGoesBack) {
    QTemporaryDir dir;
    Editore e(dir.path().toStdString());
    // No archive: the eight built-in products.
    ASSERT_EQ(e.lista()->count(), 8);
    EXPECT_EQ(e.d->findChild<QLabel*>("LivCor")->text(), "  1");
    EXPECT_EQ(e.campoAttivo(), "Livello(1)");
    EXPECT_EQ(e.campo(2)->text(), "0.315");  // 0.0000315 m² in cm²
    EXPECT_TRUE(prova::fotografa(e.d.get()));

    // Down from the thickness of product 8 goes on with row 9, never filled.
    e.clicca(7);
    EXPECT_EQ(e.d->rigaCorrente(), 8);
    e.batti("");
    e.batti("");
    e.batti("");
    e.batti("");
    EXPECT_EQ(e.d->rigaCorrente(), 9);
    EXPECT_EQ(e.campoAttivo(), "Livello(1)");
    EXPECT_EQ(e.campo(1)->text(), "");
    EXPECT_EQ(e.campo(2)->text(), "0");
    e.batti("Tessuto 2 / 300");
    e.batti("0.5");
    e.batti("5");
    EXPECT_EQ(e.lista()->count(), 8);  // listed once its thickness is left
    e.batti("1");
    EXPECT_EQ(e.P.Archivio.NProd, 9);
    EXPECT_EQ(e.lista()->count(), 9);
    EXPECT_EQ(e.P.Archivio.Testo(9, 1, e.P.Separatore), "Tessuto 2 / 300");
    EXPECT_NEAR(e.P.Archivio.Numero(9, 2), 0.00005, 1e-15);
    EXPECT_NEAR(e.P.Archivio.Numero(9, 3), 0.05, 1e-15);
    EXPECT_NEAR(e.P.Archivio.Numero(9, 4), 0.001, 1e-15);
    EXPECT_EQ(e.d->rigaCorrente(), 10);

    // Past the last product nothing is inserted or deleted.
    e.premi("Command2(1)");
    e.premi("Command2(0)");
    EXPECT_EQ(e.P.Archivio.NProd, 9);

    // Up in the name of row 1 stays there.
    e.clicca(0);
    QTest::keyClick(e.campo(1), Qt::Key_Up);
    EXPECT_EQ(e.campoAttivo(), "Livello(1)");
    EXPECT_EQ(e.d->rigaCorrente(), 1);
    // Inserting at row 1: an empty product "0" there, the others one row down.
    e.premi("Command2(1)");
    EXPECT_EQ(e.P.Archivio.NProd, 10);
    EXPECT_EQ(e.lista()->item(0)->text(), "0");
    EXPECT_EQ(e.campo(1)->text(), "0");
    EXPECT_EQ(e.P.Archivio.Testo(2, 1, e.P.Separatore), "MIRADUX® - VXR 800/7");
    EXPECT_EQ(e.P.Archivio.Testo(10, 1, e.P.Separatore), "Tessuto 2 / 300");
    // Deleting it asks first, since the products after it take the numbers that projects
    // store: No keeps it, Yes brings the others back.
    EXPECT_TRUE(e.sink.domande.empty());
    e.premi("Command2(0)");
    ASSERT_EQ(e.sink.domande.size(), 1u);
    EXPECT_EQ(e.sink.domande[0].titolo, "Attenzione");
    EXPECT_EQ(e.sink.domande[0].testo,
              "Eliminare il prodotto n. 1 \"0\"?\rI prodotti successivi prendono il numero precedente: i progetti "
              "che usano i prodotti successivi ne useranno un altro.");
    EXPECT_EQ(e.P.Archivio.NProd, 10);
    e.sink.risposta = true;
    e.premi("Command2(0)");
    e.sink.risposta = false;
    EXPECT_EQ(e.P.Archivio.NProd, 9);
    EXPECT_EQ(e.P.Archivio.Testo(1, 1, e.P.Separatore), "MIRADUX® - VXR 800/7");
    // The last product has no product after it: the question says no more.
    e.clicca(8);
    e.premi("Command2(0)");
    EXPECT_EQ(e.sink.domande.back().testo, "Eliminare il prodotto n. 9 \"Tessuto 2 / 300\"?");
    EXPECT_EQ(e.P.Archivio.NProd, 9);
    e.sink.domande.clear();

    // "Annulla", answered No, leaves the dialog open; Yes restores the table it opened with.
    e.pulsante("CancelButton")->click();
    ASSERT_EQ(e.sink.domande.size(), 1u);
    EXPECT_EQ(e.sink.domande[0].titolo, "Attenzione");
    EXPECT_EQ(e.sink.domande[0].testo, "Tutte le modifiche saranno annullate!Vuoi procedere?");
    EXPECT_EQ(e.sink.domande[0].icona, MsgIcon::NoIcon);
    EXPECT_TRUE(e.d->isVisible());
    // The window's close box asks the same.
    e.d->close();
    EXPECT_EQ(e.sink.domande.size(), 2u);
    EXPECT_TRUE(e.d->isVisible());
    e.sink.risposta = true;
    e.pulsante("CancelButton")->click();
    EXPECT_FALSE(e.d->isVisible());
    EXPECT_EQ(e.P.Archivio.NProd, 8);
    EXPECT_TRUE(e.P.Archivio.RigaVuota(9));
    EXPECT_FALSE(fs::exists(FileArchivio(dir.path().toStdString())));
}

TEST(ArchivioFrm, LineBreaksInANameBecomeBlanks) {
    QTemporaryDir dir;
    Editore e(dir.path().toStdString());
    QApplication::clipboard()->setText("VXM\r\n400");
    auto* nome = e.campo(1);
    nome->selectAll();
    prova::tasto(nome, Qt::Key_V, Qt::ControlModifier);
    e.campo(2)->setFocus();
    const std::string letto = e.P.Archivio.Testo(1, 1, e.P.Separatore);
    EXPECT_EQ(letto.find_first_of("\r\n"), std::string::npos) << letto;
    EXPECT_EQ(letto.substr(0, 3), "VXM");
}

TEST(ArchivioFrm, AWriteThatFailsIsSaidAndKeepsTheTable) {
    QTemporaryDir dir;
    // A file where the folder should be: neither the folder nor the archive can be made.
    const fs::path occupato = fs::path(dir.path().toStdString()) / "occupato";
    scriviFile(occupato, "x");
    Editore e(occupato);
    e.pulsante("Ok")->click();
    ASSERT_EQ(e.sink.messaggi.size(), 1u);
    EXPECT_EQ(e.sink.messaggi[0].titolo, "Impossibile salvare l'archivio!");
    EXPECT_EQ(e.sink.messaggi[0].icona, MsgIcon::Critical);
    EXPECT_EQ(e.P.Archivio.NProd, 8);
    EXPECT_EQ(leggi(occupato), "x");
}

// Edition "C" keeps its archive in the application-data folder, through the main window.
class ArchivioC : public ::testing::Test {
protected:
    std::unique_ptr<FormMain> finestra() {
        auto w = std::make_unique<FormMain>("C", &sink);
        w->progetto().AvvertenzeViste = true;
        return w;
    }
    prova::CartellaArchivio dati;
    const fs::path cartella = dati.percorso();
    RecordingSink sink;
};

TEST_F(ArchivioC, TheArchiveRoundTripsThroughItsFile) {
    Archivio atteso;
    {
        auto w = finestra();
        EXPECT_EQ(w->progetto().Archivio.NProd, 0);
        ArchivioFrm d(w->progetto(), w.get());
        d.show();
        QApplication::setActiveWindow(&d);
        auto* lista = d.findChild<QListWidget*>("ListLiv");
        lista->scrollToItem(lista->item(1));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
        auto* nome = d.findChild<CasellaNumerica*>("Livello(1)");
        ASSERT_TRUE(nome->hasFocus());
        QTest::keyClicks(nome, "Tessuto 2 / 300");
        QTest::keyClick(nome, Qt::Key_Down);
        QTest::keyClicks(QApplication::focusWidget(), "0.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        d.findChild<QPushButton*>("Ok")->click();
        EXPECT_TRUE(sink.domande.empty());
        atteso = w->progetto().Archivio;
    }
    ASSERT_TRUE(fs::exists(FileArchivio(cartella)));
    EXPECT_EQ(leggi(FileArchivio(cartella)).substr(0, 3), "8\r\n");
    auto w = finestra();
    const Archivio& letto = w->progetto().Archivio;
    ASSERT_EQ(letto.NProd, 8);
    EXPECT_EQ(letto.Testo(2, 1, w->progetto().Separatore), "Tessuto 2 / 300");
    EXPECT_NEAR(letto.Numero(2, 2), 0.00005, 1e-15);
    for (int R = 1; R <= 8; ++R) {
        EXPECT_EQ(letto.Testo(R, 1, w->progetto().Separatore), atteso.Testo(R, 1, w->progetto().Separatore)) << R;
        for (int c = 2; c <= 4; ++c) EXPECT_EQ(letto.Numero(R, c), atteso.Numero(R, c)) << R << " " << c;
    }
}

TEST_F(ArchivioC, AFileReadInPartIsReplacedOnlyIfTheUserSaysSo) {
    const std::string danneggiato = quattroProdotti("abc");
    scriviFile(FileArchivio(cartella), danneggiato);
    auto w = finestra();
    for (bool si : {false, true}) {
        sink.risposta = si;
        ArchivioFrm d(w->progetto(), w.get());
        d.show();
        d.findChild<QPushButton*>("Ok")->click();
        ASSERT_EQ(sink.domande.size(), si ? 2u : 1u);
        EXPECT_EQ(sink.domande.back().titolo, "Attenzione");
        EXPECT_FALSE(d.isVisible());
        const std::string ora = leggi(FileArchivio(cartella));
        if (si)
            EXPECT_EQ(ora, TestoArchivio(w->progetto().Archivio));
        else
            EXPECT_EQ(ora, danneggiato);  // byte for byte
    }
    // Now whole again: "&Esci" writes without asking.
    ArchivioFrm d(w->progetto(), w.get());
    d.show();
    d.findChild<QPushButton*>("Ok")->click();
    EXPECT_EQ(sink.domande.size(), 2u);
}

// At start-up the archive is read as carefully as a project: a missing or refused file is
// said at once with its path, and a project naming a product the archive lacks says which.
TEST_F(ArchivioC, StartUpSaysWhyTheArchiveIsMissingOrRefused) {
    const std::string percorso = FileArchivio(cartella).string();
    {
        auto w = finestra();
        EXPECT_EQ(sink.messaggi, (std::vector<Messaggio>{
                                     {"Attenzione!", "Archivio prodotti non trovato:\r" + percorso, MsgIcon::Warning}}));
    }
    sink.messaggi.clear();
    scriviFile(FileArchivio(cartella), "1\r\nP1\r\n0.0000315\r\n-0.07\r\n0.00045\r\n");
    {
        auto w = finestra();
        EXPECT_EQ(w->progetto().Archivio.NProd, 0);
        EXPECT_EQ(sink.messaggi,
                  (std::vector<Messaggio>{{"Attenzione!",
                                           "Archivio prodotti non leggibile:\r" + percorso +
                                               "\rprodotto n. 1, riga 4, larghezza = -0.07: valore nullo o negativo",
                                           MsgIcon::Warning}}));
    }
    sink.messaggi.clear();
    scriviFile(FileArchivio(cartella), quattroProdotti("0.00009"));
    auto w = finestra();
    EXPECT_TRUE(sink.messaggi.empty());
    ASSERT_EQ(w->progetto().Archivio.NProd, 4);

    // A project of the built-in table with its bottom strips of product 6.
    Progetto d;
    RecordingSink altro;
    prova::nuovoProgetto(d, "D", altro);
    d.Sezione().setKRinf(SezCAP::RinfInf, 6);
    const fs::path progetto = cartella / "sei.tra";
    ASSERT_TRUE(SalvaFile(d, progetto.string()).ok);
    EXPECT_FALSE(w->ApriPercorso(QString::fromStdString(progetto.string())));
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].testo, "File non compatibile\rdati della sezione, riga 11, KRinf(0) = 6: il prodotto "
                                      "n. 6 non è nell'archivio prodotti");
}

// "&Esci" writes only what the archive's reader takes back: a product without its area,
// width or thickness keeps the editor open on it, and the file as it was.
TEST(ArchivioFrm, EsciRefusesAProductTheFileWouldRefuse) {
    QTemporaryDir dir;
    Editore e(dir.path().toStdString());
    e.clicca(2);
    e.pulsante("Command2(1)")->click();  // an empty product "0" at row 3
    ASSERT_EQ(e.P.Archivio.NProd, 9);
    e.clicca(0);
    e.pulsante("Ok")->click();
    EXPECT_EQ(e.sink.messaggi, (std::vector<Messaggio>{{"Impossibile accettare il dato!",
                                                        "prodotto n. 3, area = 0: valore nullo o negativo\r"
                                                        "Correggere il prodotto o eliminarlo.",
                                                        MsgIcon::Critical}}));
    EXPECT_TRUE(e.d->isVisible());
    EXPECT_EQ(e.d->rigaCorrente(), 3);
    EXPECT_FALSE(fs::exists(FileArchivio(dir.path().toStdString())));
    // Deleted, the table is whole again and "&Esci" writes it.
    e.sink.risposta = true;
    e.premi("Command2(0)");
    e.pulsante("Ok")->click();
    EXPECT_FALSE(e.d->isVisible());
    EXPECT_TRUE(fs::exists(FileArchivio(dir.path().toStdString())));
}
