#include "app/Avvertenze.h"
#include "app/FormMain.h"
#include "model/SezCAP.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace miradux;

namespace {
QAction* voce(FormMain& w, const char* nome) { return w.findChild<QAction*>(nome); }

// Offscreen main window that never shows its warnings by itself.
struct Finestra {
    explicit Finestra(const std::string& ed = "D") : w(ed, &sink) { w.progetto().AvvertenzeViste = true; }
    RecordingSink sink;
    FormMain w;
};
}  // namespace

TEST(FormMain, StartsWithANewProjectAndTheTitleInTheCaption) {
    Finestra f;
    EXPECT_EQ(f.w.windowTitle(), "Quorin_P MIRADUX2.1\\");
    EXPECT_FALSE(voce(f.w, "MCalc")->isEnabled());
    EXPECT_FALSE(voce(f.w, "MStampa")->isEnabled());
    EXPECT_TRUE(f.w.progetto().DatiSalvati);
    EXPECT_EQ(f.w.progetto().Sezione().Nt, 1);
    EXPECT_EQ(voce(f.w, "MSalva")->text(), "Salva  con nome");
    EXPECT_EQ(voce(f.w, "MInfo")->text(), "Informazioni su  Quorin_P MIRADUX");
    EXPECT_EQ(voce(f.w, "MSollCar")->text(), "Sollecitazioni ");
    EXPECT_EQ(voce(f.w, "MSezione")->text(), "Geometria ");
}

TEST(FormMain, EditionDecidesTheArchiveEntryAndThePrintCaption) {
    struct Caso { const char* ed; bool archivio; const char* stampa; int prodotti; };
    for (const Caso c : {Caso{"D", false, "Stampa", 8}, Caso{"C", true, "Stampa/Esporta", -1}}) {
        Finestra f(c.ed);
        EXPECT_EQ(voce(f.w, "MArch")->isVisible(), c.archivio) << c.ed;
        EXPECT_EQ(voce(f.w, "MStampa")->text(), c.stampa) << c.ed;
        if (c.prodotti >= 0) {
            EXPECT_EQ(f.w.progetto().Archivio.NProd, c.prodotti);
        }
    }
}

TEST(FormMain, ExitAsksAccordingToTheSavedState) {
    {   // saved data: the exit question, answered No: the program stays
        Finestra f;
        voce(f.w, "Mexit")->trigger();
        ASSERT_EQ(f.sink.domande.size(), 1u);
        EXPECT_EQ(f.sink.domande[0].titolo, "Attenzione......");
        EXPECT_EQ(f.sink.domande[0].testo, "Vuoi davvero uscire dal programma ?");
    }
    {   // unsaved data, the user goes on: no second question
        Finestra f;
        f.w.progetto().DatiSalvati = false;
        f.sink.risposta = true;
        voce(f.w, "Mexit")->trigger();
        ASSERT_EQ(f.sink.domande.size(), 1u);
        EXPECT_EQ(f.sink.domande[0].titolo, "Attenzione!");
        EXPECT_EQ(f.sink.domande[0].testo, "Dati non salvati.\r\nVuoi continuare ?");
    }
}

TEST(FormMain, SaveAndOpenThroughTheMenus) {
    QTemporaryDir dir;
    const QString file = dir.filePath("trave.tra");
    Finestra f;
    f.w.sceltaFile = [&](int, const QString&) { return file; };
    f.w.progetto().Mqp = 12.5;
    f.w.progetto().DatiSalvati = false;
    voce(f.w, "Msave")->trigger();  // no path yet: asks for a name
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(f.w.progetto().DatiSalvati);
    EXPECT_EQ(f.w.windowTitle(), "Quorin_P MIRADUX2.1\\" + file);

    Finestra g;
    g.w.sceltaFile = [&](int azione, const QString&) { return azione == 1 ? file : QString(); };
    voce(g.w, "MLoad")->trigger();
    EXPECT_DOUBLE_EQ(g.w.progetto().Mqp, 12.5);
    EXPECT_EQ(g.w.windowTitle(), "Quorin_P MIRADUX2.1\\" + file);
    EXPECT_TRUE(g.sink.messaggi.empty());
}

TEST(FormMain, CancelledOpenKeepsTheProjectAndSaveAsksForAName) {
    Finestra f;
    f.w.progetto().Mi = 3;
    f.w.progetto().DatiSalvati = false;
    f.sink.risposta = true;  // go on despite unsaved data
    QStringList proposti;
    f.w.sceltaFile = [&](int, const QString& p) { proposti << p; return QString(); };
    voce(f.w, "MLoad")->trigger();
    EXPECT_DOUBLE_EQ(f.w.progetto().Mi, 3);
    EXPECT_EQ(f.w.progetto().NomeFile, "NoFile");
    voce(f.w, "Msave")->trigger();
    ASSERT_EQ(proposti.size(), 2);
    EXPECT_EQ(proposti[1], "NoFile");
}

TEST(FormMain, DamagedFileGivesTheMessageAndANewProject) {
    QTemporaryDir dir;
    const QString file = dir.filePath("rotto.tra");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("titolo\r\n2.1\r\nnon un numero\r\n");
    out.close();
    Finestra f;
    f.w.progetto().Mi = 7;
    f.w.sceltaFile = [&](int, const QString&) { return file; };
    voce(f.w, "MLoad")->trigger();
    ASSERT_EQ(f.sink.messaggi.size(), 1u);
    EXPECT_EQ(f.sink.messaggi[0].titolo, "Impossibile caricare il file!");
    EXPECT_EQ(f.sink.messaggi[0].testo, "File non compatibile");
    EXPECT_DOUBLE_EQ(f.w.progetto().Mi, 0);
    EXPECT_EQ(f.w.progetto().NomeFile, "");
    EXPECT_EQ(f.w.windowTitle(), "Quorin_P MIRADUX2.1\\");
}

TEST(FormMain, FailedSaveKeepsTheOldFileAndThePath) {
    QTemporaryDir dir;
    Finestra f;
    const QString bloccato = dir.filePath("manca/trave.tra");  // folder that does not exist
    f.w.sceltaFile = [&](int, const QString&) { return bloccato; };
    f.w.progetto().DatiSalvati = false;
    voce(f.w, "MSalva")->trigger();
    ASSERT_EQ(f.sink.messaggi.size(), 1u);
    EXPECT_EQ(f.sink.messaggi[0].icona, MsgIcon::Critical);
    EXPECT_FALSE(f.w.progetto().DatiSalvati);
    EXPECT_EQ(f.w.progetto().NomeFile, "");
    EXPECT_EQ(f.w.windowTitle(), "Quorin_P MIRADUX2.1\\");
}

TEST(FormMain, HelpWithoutAHelpFileSaysSo) {
    Finestra f;
    voce(f.w, "MSomm")->trigger();
    ASSERT_EQ(f.sink.messaggi.size(), 1u);
    EXPECT_EQ(f.sink.messaggi[0].testo, "Nessun file della guida è installato.");
}

TEST(FormMain, WarningsComeBackUntilAcknowledgedWithOk) {
    Finestra f;
    Progetto& p = f.w.progetto();
    p.AvvertenzeViste = false;
    int aperte = 0;
    auto chiudi = [&](bool conOk) {
        QTimer::singleShot(0, &f.w, [&, conOk] {
            auto* d = f.w.findChild<Avvertenze*>();
            ASSERT_NE(d, nullptr);
            ++aperte;
            if (conOk)
                d->findChild<QPushButton*>("Command1")->click();
            else
                d->reject();
        });
    };
    chiudi(false);
    f.w.MostraAvvertenze();
    EXPECT_FALSE(p.AvvertenzeViste);
    chiudi(true);
    f.w.MostraAvvertenze();
    EXPECT_TRUE(p.AvvertenzeViste);
    f.w.MostraAvvertenze();  // acknowledged: not shown again in this run
    EXPECT_EQ(aperte, 2);
}
