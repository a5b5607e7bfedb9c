// The product archive of edition "C" through the main window: read at start-up from the
// application-data folder, which the main window hands to the archive editor.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app/FormMain.h"
#include "model/SezCAP.h"
#include "project/ProjectFile.h"
#include "model/ArchivioFile.h"
#include "strengthening/ArchivioFrm.h"
#include "strengthening/InpAllArm.h"
#include "checks/TAGLIO.h"
#include "project/Calcolo.h"
#include "tools/Capitoli.h"
#include "strengthening/Rinforzo.h"
#include "checks/RinforzoDiProva.h"

using namespace miradux;
using namespace miradux::prova;
namespace fs = std::filesystem;

// Edition "C" keeps its archive in the application-data folder, through the main window.
class ArchivioC : public ::testing::Test {
protected:
    std::unique_ptr<FormMain> finestra() {
        auto w = std::make_unique<FormMain>("C", &sink);
        w->progetto().AvvertenzeViste = true;
        return w;
    }
    // Saves d as `nome` and opens it in w, while the built-in products stand in.
    void apriSalvato(FormMain& w, Progetto& d, const char* nome) {
        const fs::path progetto = cartella / nome;
        fs::create_directories(cartella);
        ASSERT_TRUE(SalvaFile(d, progetto.string()).ok);
        ASSERT_TRUE(w.progetto().Archivio.Sostituti);
        ASSERT_TRUE(w.ApriPercorso(QString::fromStdString(progetto.string())));
    }
    prova::CartellaArchivio dati;
    const fs::path cartella = dati.percorso();
    RecordingSink sink;
};

TEST_F(ArchivioC, TheArchiveRoundTripsThroughItsFile) {
    Archivio atteso;
    {
        auto w = finestra();
        EXPECT_EQ(w->progetto().Archivio.NProd, 8);  // no file: the built-in products
        ArchivioFrm d(w->progetto(), w.get(), FormMain::cartellaArchivio().toStdString());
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
        ArchivioFrm d(w->progetto(), w.get(), FormMain::cartellaArchivio().toStdString());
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
    ArchivioFrm d(w->progetto(), w.get(), FormMain::cartellaArchivio().toStdString());
    d.show();
    d.findChild<QPushButton*>("Ok")->click();
    EXPECT_EQ(sink.domande.size(), 2u);
}

// At start-up a missing archive leaves the built-in products and says so once; a refused
// one says why, with its path. A project keeps its own strip sizes: one that names a product
// the archive lacks, or that the built-in products stand in for, opens with a warning, and
// saves.
TEST_F(ArchivioC, StartUpSaysWhyTheArchiveIsMissingOrRefused) {
    const std::string percorso = FileArchivio(cartella).string();
    // A project of the built-in table with its bottom strips of product 6.
    Progetto d;
    RecordingSink altro;
    prova::nuovoProgetto(d, "D", altro);
    prova::nastriDelProdotto(d.Sezione(), d.Archivio, SezCAP::RinfInf, 6, 1);
    const fs::path progetto = cartella / "sei.tra";
    fs::create_directories(cartella);
    ASSERT_TRUE(SalvaFile(d, progetto.string()).ok);
    {
        auto w = finestra();
        EXPECT_EQ(sink.messaggi,
                  (std::vector<Messaggio>{{"Attenzione!",
                                           "Archivio prodotti non trovato:\r" + percorso + kTestoProdottiPredefiniti,
                                           MsgIcon::Information}}));
        EXPECT_EQ(w->progetto().Archivio.NProd, 8);
        sink.messaggi.clear();
        EXPECT_TRUE(w->ApriPercorso(QString::fromStdString(progetto.string())));
        // Product 6 names the user's own product, for which a built-in one stands in.
        EXPECT_EQ(sink.messaggi,
                  (std::vector<Messaggio>{{"Attenzione!",
                                           std::string(kTestoProdottiSostituti) +
                                               "\r- rinforzo inferiore: prodotto n. 6" + kTestoSostitutiConservati,
                                           MsgIcon::Warning}}));
    }
    sink.messaggi.clear();
    scriviFile(FileArchivio(cartella), "1\r\nP1\r\n0.0000315\r\n-0.07\r\n0.00045\r\n");
    {
        auto w = finestra();
        EXPECT_EQ(w->progetto().Archivio.NProd, 8);
        EXPECT_EQ(sink.messaggi, (std::vector<Messaggio>{{"Attenzione!",
                                                          "Archivio prodotti non leggibile:\r" + percorso +
                                                              "\rprodotto n. 1, riga 4, larghezza = -0.07: valore "
                                                              "negativo" + kTestoProdottiPredefiniti,
                                                          MsgIcon::Warning}}));
    }
    sink.messaggi.clear();
    scriviFile(FileArchivio(cartella), quattroProdotti("0.00009"));
    auto w = finestra();
    EXPECT_TRUE(sink.messaggi.empty());
    ASSERT_EQ(w->progetto().Archivio.NProd, 4);
    EXPECT_TRUE(w->ApriPercorso(QString::fromStdString(progetto.string())));
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].testo, std::string(kTestoProdottiMancanti) + "\r- rinforzo inferiore: prodotto n. 6" +
                                          kTestoProdottiConservati);
    // Saving it again needs no product of the archive.
    EXPECT_TRUE(SalvaFile(w->progetto(), (cartella / "sei-bis.tra").string()).ok);
}

// Without a readable archive, a project's products 1 to 8 name the user's own, not the
// built-in ones that stand in for them: the strips and wraps keep the project's sizes through
// the strengthening dialog, its plies and its OK, and the report does not name the stand-in,
// until the user picks the product again.
TEST_F(ArchivioC, AStandInNeverResizesTheStripsUntilPickedAgain) {
    // The user's products 6 and 5 (prova::nastriPropri); the built-in ones: 15 cm, 0.225 mm
    // a ply and 10 cm, 0.225 mm.
    Progetto d;
    RecordingSink altro;
    prova::nuovoProgetto(d, "C", altro);
    prova::trave(d, 0.30, 0.55);
    prova::nastriPropri(d, 6, 5);
    auto w = finestra();
    Progetto& P = w->progetto();
    ASSERT_NO_FATAL_FAILURE(apriSalvato(*w, d, "propri.tra"));
    {
        InpAllArm dlg(P, w.get());
        dlg.show();
        // Three plies of the user's 0.3 mm: 0.9 mm, and 0.12 × 0.0003 × 3 = 1.08e-4 m².
        prova::scegli(dlg.findChild<QComboBox*>("NumStrCombo(0)"), 2);
        dlg.Ok_Click();
    }
    EXPECT_NEAR(P.Sezione().spRinf(0), 0.0009, 1e-12);
    EXPECT_NEAR(P.Sezione().Arinf(0), 1.08e-4, 1e-12);
    EXPECT_NEAR(P.Sezione().BfRinf(0), 0.12, 1e-12);
    // The wraps: 0.08 × 0.0002 / (0.20 / 100) = 0.008, not the stand-in's 2.25e-5 / 0.002.
    EXPECT_NEAR(P.VerTaglio().Arinf, 0.008, 1e-12);
    Calcolo(P);
    const std::string dati = strumenti::TestoCapitoli(P);
    EXPECT_NE(dati.find("1 nastro  di prodotto n. 6 (non in archivio)   a 3 strati "), std::string::npos);
    EXPECT_NE(dati.find("1 nastro di prodotto n. 5 (non in archivio) a 1 strato "), std::string::npos);

    // Picked again from the list (row 5 is product 6): the built-in product, whole.
    {
        InpAllArm dlg(P, w.get());
        dlg.show();
        prova::scegli(dlg.findChild<QComboBox*>("RinfComb(0)"), 5);
        prova::scegli(dlg.findChild<QComboBox*>("RinfCombT(0)"), 4);
        dlg.Ok_Click();
    }
    EXPECT_NEAR(P.Sezione().BfRinf(0), 0.15, 1e-12);
    EXPECT_NEAR(P.Sezione().spRinf(0), 3 * 0.000225, 1e-12);
    EXPECT_NEAR(P.Sezione().Arinf(0), 3 * 0.00003375, 1e-12);
    EXPECT_NEAR(P.VerTaglio().Arinf, 0.0000225 / (0.20 / 100), 1e-12);
    Calcolo(P);
    EXPECT_NE(strumenti::TestoCapitoli(P).find("1 nastro  di MIRADUX\u00AE - VXM 400/15   a 3 strati "),
              std::string::npos);
}

// A stand-in picked again with the very sizes the project held is a change all the same: from
// then on the product is the table's and the report names it, so the results are discarded.
TEST_F(ArchivioC, AStandInPickedAgainWithTheSameSizesIsAChange) {
    Progetto d;
    RecordingSink altro;
    prova::nuovoProgetto(d, "C", altro);
    prova::trave(d, 0.30, 0.55);
    // Wraps of the sizes of the built-in product 5: 10 cm, 0.225 mm, at 20 cm.
    prova::fasceDelProdotto(d.VerTaglio(), d.Archivio, 5, 0.20, 90 * Grado);
    auto w = finestra();
    Progetto& P = w->progetto();
    ASSERT_NO_FATAL_FAILURE(apriSalvato(*w, d, "uguali.tra"));
    ASSERT_TRUE(P.ProdottoSostituto[DatiProgetto::PosTaglio]);
    Calcolo(P);
    ASSERT_TRUE(P.CalcEseguito(3));
    ASSERT_TRUE(P.DatiSalvati);
    {
        InpAllArm dlg(P, w.get());
        dlg.show();
        prova::scegli(dlg.findChild<QComboBox*>("RinfCombT(0)"), 4);
        dlg.Ok_Click();
    }
    EXPECT_FALSE(P.ProdottoSostituto[DatiProgetto::PosTaglio]);
    EXPECT_NEAR(P.VerTaglio().BfRinf, 0.10, 1e-12);
    EXPECT_NEAR(P.VerTaglio().Arinf, 0.0000225 / (0.20 / 100), 1e-12);
    EXPECT_FALSE(P.CalcEseguito(3));
    EXPECT_FALSE(P.DatiSalvati);
}
