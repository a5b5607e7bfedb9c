// The main window opens the dialog that a closing dialog asked for, one at a time, and keeps
// the results when a data dialog is closed without a change.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "app/FormMain.h"
#include "app/Verifiche.h"
#include "checks/SLUF.h"
#include "project/ProjectFile.h"
#include "input/ProvaInput.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

int dialoghiAperti() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible()) ++n;
    return n;
}

}  // namespace

TEST(Dialoghi, OutlineAndStrengtheningOpenEachOtherOneAtATime) {
    RecordingSink sink;
    FormMain w("D", &sink);
    w.progetto().Separatore = '.';
    w.progetto().AvvertenzeViste = true;
    w.show();
    std::vector<int> aperti;
    Copione c({
        {"InpGeom",
         [&](QWidget& d) {
             aperti.push_back(dialoghiAperti());
             detta({"30", "50"});
             trova<QPushButton>(d, "Command1")->click();  // "Rinforzo"
         }},
        {"InpAllArm",
         [&](QWidget& d) {
             aperti.push_back(dialoghiAperti());
             trova<QPushButton>(d, "Command4")->click();  // "Geometria"
         }},
        {"InpGeom",
         [&](QWidget& d) {
             aperti.push_back(dialoghiAperti());
             trova<QPushButton>(d, "Ok")->click();
         }},
    });
    w.findChild<QAction*>("MSezione")->trigger();
    EXPECT_TRUE(c.finito());
    EXPECT_EQ(aperti, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(dialoghiAperti(), 0);
    // The outline confirmed by both dialogs: "Calcolo" is open.
    EXPECT_NEAR(w.progetto().Sezione().Tr(1, 1), 0.30, 1e-12);
    EXPECT_NEAR(w.progetto().Sezione().Tr(1, 3), 0.50, 1e-12);
    EXPECT_TRUE(w.findChild<QAction*>("MCalc")->isEnabled());
}

// On a calculated project with its data saved, a data dialog closed untouched, by Esc, its
// close box or OK, keeps the results: "Stampa" stays enabled, Mrd stays, "Apri" asks nothing
// and a save writes the same bytes as before. So does a value typed and then typed back, boxes
// passed through (bar heights that hold millimetres included), tabs looked at, and the
// strengthening dialog after its debonding and layout windows were opened and left untouched.
// A value changed before the close (a width, a height, a bar
// level, the flat-beam box, a final prestressing force, which the file does not carry, an
// action, an adhesive thickness, a partial factor) discards them as a confirmation does, and
// "Apri" asks about the unsaved data.
TEST(Dialoghi, ADataDialogClosedWithoutAChangeKeepsTheResults) {
    const auto forza = [](const char* scritto) {
        return [scritto](QWidget& d) {
            trova<QTabWidget>(d, "SSTab1")->setCurrentIndex(2);
            scrivi(trova(d, "PText"), scritto);
        };
    };
    // Types `nuovo` into the box, then what it showed before.
    const auto eAnnulla = [](const char* box, const char* nuovo) {
        return [box, nuovo](QWidget& d) {
            CasellaNumerica* b = trova(d, box);
            const QString prima = b->text();
            scrivi(b, nuovo);
            scrivi(b, prima);
        };
    };
    // Opens by `pulsante` the window `finestra` and leaves it by its button `esci`.
    const auto apriEChiudi = [](QWidget& d, const char* pulsante, const char* finestra, const char* esci) {
        Copione annidato({{finestra, [esci](QWidget& f) { trova<QPushButton>(f, esci)->click(); }}});
        trova<QPushButton>(d, pulsante)->click();
        EXPECT_TRUE(annidato.finito()) << finestra;
    };
    enum Chiusura { Esc, Riquadro, Ok };
    struct Caso {
        const char* voce;
        const char* dialogo;
        Chiusura chiusura;
        bool cambia = false;
        std::function<void(QWidget&)> modifica = {};
        const char* file = "armata_inferiore.tra";
    } casi[] = {
        {"MarmOnly", "ArmaturaFrm", Esc, false, {}, "valori_medi_forza.tra"},
        {"MarmOnly", "ArmaturaFrm", Esc, true, forza("500"), "valori_medi_forza.tra"},
        {"MSezione", "InpGeom", Esc},
        {"MSezione", "InpGeom", Riquadro},
        {"MSezione", "InpGeom", Ok},
        {"MSezione", "InpGeom", Ok, false, eAnnulla("hText(0)", "45")},
        {"MSezione", "InpGeom", Ok, true, [](QWidget& d) { scrivi(trova(d, "hText(0)"), "45"); }},
        {"MarmOnly", "ArmaturaFrm", Esc},
        {"MarmOnly", "ArmaturaFrm", Riquadro},
        {"MarmOnly", "ArmaturaFrm", Ok},
        {"MarmOnly", "ArmaturaFrm", Ok, false,
         [](QWidget&) {
             for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         "laterali_trefoli_1.tra"},
        {"MarmOnly", "ArmaturaFrm", Ok, false,
         [](QWidget& d) {
             trova<QTabWidget>(d, "SSTab1")->setCurrentIndex(2);
             trova<QTabWidget>(d, "SSTab1")->setCurrentIndex(0);
         }},
        {"MarmOnly", "ArmaturaFrm", Ok, true, [](QWidget& d) { scrivi(trova(d, "Livello(3)"), "5"); }},
        {"MSezione", "InpGeom", Riquadro, true, [](QWidget& d) { scrivi(trova(d, "BText(0)"), "35"); }},
        {"MSezione", "InpGeom", Esc, true, [](QWidget& d) { trova<QCheckBox>(d, "TravSpessore")->click(); }},
        {"MarmOnly", "ArmaturaFrm", Esc, true, [](QWidget& d) { scrivi(trova(d, "Livello(3)"), "5"); }},
        // Typed and not left: the close reads it first.
        {"MarmOnly", "ArmaturaFrm", Riquadro, true,
         [](QWidget& d) {
             auto* barre = trova(d, "Livello(0)");
             barre->setFocus();
             QTest::keyClicks(barre, "4");
         }},
        {"MSollCar", "SollFrm", Esc},
        {"MSollCar", "SollFrm", Riquadro},
        {"MSollCar", "SollFrm", Ok},
        {"MSollCar", "SollFrm", Ok, false, eAnnulla("MuText", "95")},
        {"MSollCar", "SollFrm", Esc, true, [](QWidget& d) { scrivi(trova(d, "MuText"), "95"); }},
        {"Marm", "InpAllArm", Esc, false, {}, "sezione_T.tra"},
        {"Marm", "InpAllArm", Riquadro, false, {}, "sezione_T.tra"},
        {"Marm", "InpAllArm", Ok, false, {}, "sezione_T.tra"},
        {"Marm", "InpAllArm", Riquadro, false, eAnnulla("taText", "2.5")},
        {"Marm", "InpAllArm", Ok, false,
         [&apriEChiudi](QWidget& d) {
             apriEChiudi(d, "Command3", "DelFrm", "Esci");
             apriEChiudi(d, "Command5", "TipoRinfTaglio", "Command1");
         },
         "sezione_T.tra"},
        {"Marm", "InpAllArm", Ok, true, [](QWidget& d) { scrivi(trova(d, "taText"), "2.5"); }},
        {"MCls", "ClsStd", Esc},
        {"MCls", "ClsStd", Riquadro},
        {"MCls", "ClsStd", Ok},
        {"MCls", "ClsStd", Ok, true, [](QWidget& d) { scrivi(trova(d, "GamcpText"), "1.6"); }},
        // A knowledge level, which the file does not carry.
        {"MCls", "ClsStd", Esc, true,
         [](QWidget& d) {
             auto* livello = trova<QComboBox>(d, "LCCombo");
             livello->setCurrentIndex(0);
             emit livello->activated(0);
         },
         "valori_medi_forza.tra"},
        {"Mfibre", "Carbonio1", Esc},
        {"Mfibre", "Carbonio1", Riquadro},
        {"Mfibre", "Carbonio1", Ok},
        {"Mfibre", "Carbonio1", Ok, true, [](QWidget& d) { scrivi(trova(d, "naText"), "0.85"); }},
    };
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const std::string prima = cartella.filePath("prima.tra").toStdString();
    const std::string dopo = cartella.filePath("dopo.tra").toStdString();
    for (const Caso& c : casi) {
        const char* chiusure[] = {"Esc", "close box", "OK"};
        SCOPED_TRACE(std::string(c.file) + " " + c.dialogo + " " + chiusure[c.chiusura] + (c.cambia ? " changed" : ""));
        RecordingSink sink;
        FormMain w("D", &sink);
        Progetto& P = w.progetto();
        P.Separatore = '.';
        P.AvvertenzeViste = true;
        w.show();
        const QString file = QDir(MIRADUX_FIXTURES).filePath(c.file);
        w.sceltaFile = [&file](int azione, const QString&) { return azione == 1 ? file : QString(); };
        w.findChild<QAction*>("MLoad")->trigger();
        {
            Copione calcolo({{"Verifiche", [](QWidget& d) { trova<QPushButton>(d, "Ok")->click(); },
                              [](QWidget& d) { return static_cast<Verifiche&>(d).esecuzioni() > 0; }}});
            w.findChild<QAction*>("MCalc")->trigger();
            ASSERT_TRUE(calcolo.finito());
        }
        QAction* stampa = w.findChild<QAction*>("MStampa");
        ASSERT_TRUE(stampa->isEnabled());
        ASSERT_TRUE(P.DatiSalvati);
        ASSERT_TRUE(P.CalcEseguito(2) && P.CalcEseguito(3) && P.CalcEseguito(4));
        const double Mrd = P.VerSLU().Mrd(1);
        ASSERT_TRUE(SalvaFile(P, prima).ok);
        sink.messaggi.clear();

        Copione dialogo({{c.dialogo, [&c](QWidget& d) {
                              if (c.modifica) c.modifica(d);
                              switch (c.chiusura) {
                              case Esc: {
                                  QWidget* fuoco = QApplication::focusWidget();
                                  QTest::keyClick(fuoco ? fuoco : &d, Qt::Key_Escape);
                                  break;
                              }
                              case Riquadro: d.close(); break;
                              case Ok: trova<QPushButton>(d, "Ok")->click(); break;
                              }
                          }}});
        w.findChild<QAction*>(c.voce)->trigger();
        ASSERT_TRUE(dialogo.finito());
        EXPECT_EQ(dialoghiAperti(), 0);
        EXPECT_EQ(stampa->isEnabled(), !c.cambia);
        EXPECT_EQ(P.MStampaAbilitato, !c.cambia);
        EXPECT_EQ(P.CalcEseguito(3), !c.cambia);
        EXPECT_EQ(P.DatiSalvati, !c.cambia);
        if (!c.cambia) {
            EXPECT_EQ(P.VerSLU().Mrd(1), Mrd);
            EXPECT_TRUE(sink.messaggi.empty());
        }
        // "Apri", cancelled in its file dialog: the unsaved-data question only after a change.
        sink.risposta = true;
        w.sceltaFile = [](int, const QString&) { return QString(); };
        w.findChild<QAction*>("MLoad")->trigger();
        EXPECT_EQ(sink.domande.size(), c.cambia ? 1u : 0u);
        ASSERT_TRUE(SalvaFile(P, dopo).ok);
        if (!c.cambia) {
            EXPECT_EQ(RigheDiverse(LeggiFile(dopo).value_or(""), LeggiFile(prima).value_or("-")), "");
        }
    }
}
