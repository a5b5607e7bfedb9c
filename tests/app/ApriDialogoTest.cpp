// The main window opens the dialog that a closing dialog asked for, one at a time, and keeps
// the results when a data dialog is closed without a change.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "app/FormMain.h"
#include "app/Verifiche.h"
#include "checks/SLUF.h"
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

// On a calculated project with its data saved, "Geometria " or "Armatura" closed by Esc or
// its close box without a change keeps the results: "Stampa" stays enabled and "Apri" asks
// nothing. A value changed before the close (a width, a bar level, the flat-beam box, a final
// prestressing force, which the file does not carry) discards them as a confirmation does,
// and "Apri" asks about the unsaved data.
TEST(Dialoghi, ADataDialogClosedWithoutAChangeKeepsTheResults) {
    const auto forza = [](const char* scritto) {
        return [scritto](QWidget& d) {
            trova<QTabWidget>(d, "SSTab1")->setCurrentIndex(2);
            scrivi(trova(d, "PText"), scritto);
        };
    };
    struct Caso {
        const char* voce;
        const char* dialogo;
        bool esc;  // Esc, or the close box
        std::function<void(QWidget&)> modifica = {};
        const char* file = "armata_inferiore.tra";
    } casi[] = {
        {"MarmOnly", "ArmaturaFrm", true, {}, "valori_medi_forza.tra"},
        {"MarmOnly", "ArmaturaFrm", true, forza("500"), "valori_medi_forza.tra"},
        {"MSezione", "InpGeom", true},
        {"MSezione", "InpGeom", false},
        {"MarmOnly", "ArmaturaFrm", true},
        {"MarmOnly", "ArmaturaFrm", false},
        {"MSezione", "InpGeom", false, [](QWidget& d) { scrivi(trova(d, "BText(0)"), "35"); }},
        {"MSezione", "InpGeom", true, [](QWidget& d) { trova<QCheckBox>(d, "TravSpessore")->click(); }},
        {"MarmOnly", "ArmaturaFrm", true, [](QWidget& d) { scrivi(trova(d, "Livello(3)"), "5"); }},
        // Typed and not left: the close reads it first.
        {"MarmOnly", "ArmaturaFrm", false,
         [](QWidget& d) {
             auto* barre = trova(d, "Livello(0)");
             barre->setFocus();
             QTest::keyClicks(barre, "4");
         }},
    };
    for (const Caso& c : casi) {
        const bool cambia = static_cast<bool>(c.modifica);
        SCOPED_TRACE(std::string(c.file) + " " + c.dialogo + (c.esc ? " Esc" : " close box") +
                     (cambia ? " changed" : ""));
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
        sink.messaggi.clear();

        Copione dialogo({{c.dialogo, [&c](QWidget& d) {
                              if (c.modifica) c.modifica(d);
                              if (c.esc)
                                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                              else
                                  d.close();
                          }}});
        w.findChild<QAction*>(c.voce)->trigger();
        ASSERT_TRUE(dialogo.finito());
        EXPECT_EQ(dialoghiAperti(), 0);
        EXPECT_EQ(stampa->isEnabled(), !cambia);
        EXPECT_EQ(P.MStampaAbilitato, !cambia);
        EXPECT_EQ(P.CalcEseguito(3), !cambia);
        EXPECT_EQ(P.DatiSalvati, !cambia);
        if (!cambia) {
            EXPECT_EQ(P.VerSLU().Mrd(1), Mrd);
            EXPECT_TRUE(sink.messaggi.empty());
        }
        // "Apri", cancelled in its file dialog: the unsaved-data question only after a change.
        sink.risposta = true;
        w.sceltaFile = [](int, const QString&) { return QString(); };
        w.findChild<QAction*>("MLoad")->trigger();
        EXPECT_EQ(sink.domande.size(), cambia ? 1u : 0u);
    }
}
