#include "strengthening/ArchivioFrm.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "checks/RinforzoDiProva.h"
#include "model/ArchivioFile.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"
#include "project/ProjectFile.h"
#include "strengthening/Rinforzo.h"
#include "widgets/Tasti.h"

using namespace miradux;
namespace fs = std::filesystem;
using prova::leggi;
using prova::quattroProdotti;
using prova::scriviFile;

namespace {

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

// What the editor writes, the reader reads: a product left in the middle of the table with
// a zero cell is written as it stands and read back as an empty product; a number no product
// can have is refused by its box as it is typed, with a message that names it and the limit.
TEST(ArchivioFrm, WhatEsciWritesTheReaderReads) {
    QTemporaryDir dir;
    const fs::path cartella = dir.path().toStdString();
    Editore e(cartella);
    e.clicca(2);
    e.pulsante("Command2(1)")->click();  // an empty product "0" at row 3
    ASSERT_EQ(e.P.Archivio.NProd, 9);
    e.clicca(0);
    prova::scrivi(e.campo(3), "2000", e.campo(4));  // a strip 20 m wide: refused
    EXPECT_EQ(e.P.Archivio.Numero(1, 3), 0.07);
    prova::scrivi(e.campo(4), "12", e.campo(1));    // a ply 12 mm thick: refused
    EXPECT_EQ(e.P.Archivio.Numero(1, 4), 0.00045);
    prova::scrivi(e.campo(4), "0.0001", e.campo(1));  // nor thinner than a thousandth of a mm
    EXPECT_EQ(e.P.Archivio.Numero(1, 4), 0.00045);
    const char* const dopo = ".\rLa casella mostra di nuovo il valore memorizzato.";
    ASSERT_EQ(e.sink.messaggi.size(), 3u);
    EXPECT_EQ(e.sink.messaggi[0],
              (Messaggio{"Impossibile accettare il dato!",
                         std::string("Il valore 2000 cm non è ammesso: valore oltre il massimo di 1000 cm") + dopo,
                         MsgIcon::Critical}));
    EXPECT_EQ(e.sink.messaggi[1].testo,
              std::string("Il valore 12 mm non è ammesso: valore oltre il massimo di 10 mm") + dopo);
    EXPECT_EQ(e.sink.messaggi[2].testo,
              std::string("Il valore 0.0001 mm non è ammesso: valore sotto il minimo di 0.001 mm") + dopo);
    e.sink.messaggi.clear();
    e.pulsante("Ok")->click();
    EXPECT_TRUE(e.sink.messaggi.empty());
    EXPECT_FALSE(e.d->isVisible());
    Archivio letto;
    const EsitoArchivio esito = CaricaFileArchivio(cartella, letto);
    EXPECT_EQ(esito.stato, StatoArchivio::Letto) << esito.perche;
    ASSERT_EQ(letto.NProd, 9);
    EXPECT_EQ(letto.Numero(3, 2), 0.0);
    EXPECT_EQ(letto.Testo(4, 1, '.'), e.P.Archivio.Testo(4, 1, '.'));
}

// Deleting the product a project uses never keeps it from being saved: the project keeps its
// own strip sizes and opens again with a warning that names the product.
TEST(ArchivioFrm, DeletingAProductInUseLeavesTheProjectSavable) {
    QTemporaryDir dir;
    const fs::path cartella = dir.path().toStdString();
    Editore e(cartella);
    prova::trave(e.P, 0.30, 0.55);
    SezCAP& S = e.P.Sezione();
    prova::nastriDelProdotto(S, e.P.Archivio, SezCAP::RinfInf, 8, 1);  // one strip of 25 cm
    e.sink.risposta = true;
    e.clicca(7);
    e.premi("Command2(0)");
    ASSERT_EQ(e.P.Archivio.NProd, 7);
    e.pulsante("Ok")->click();
    const std::string file = (cartella / "trave.tra").string();
    const EsitoFile salvato = SalvaFile(e.P, file);
    ASSERT_TRUE(salvato.ok) << salvato.messaggio.testo;
    Progetto letto;
    RecordingSink sink;
    prova::nuovoProgetto(letto, "C", sink);
    letto.Archivio = e.P.Archivio;
    ASSERT_TRUE(CaricaFile(letto, file).ok);
    EXPECT_EQ(letto.Sezione().BfRinf(SezCAP::RinfInf), 0.25);
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].testo, std::string(kTestoProdottiMancanti) + "\r- rinforzo inferiore: prodotto n. 8" +
                                          kTestoProdottiConservati);
}

