#include "app/Avvertenze.h"
#include "app/FormMain.h"
#include "input/ProvaInput.h"
#include "model/SezCAP.h"
#include "project/ProjectFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace miradux;

namespace {
QAction* voce(FormMain& w, const char* nome) { return w.findChild<QAction*>(nome); }

// Offscreen main window that never shows its warnings by itself.
struct Finestra {
    explicit Finestra(const std::string& ed = "D") : w(ed, &sink) { w.progetto().AvvertenzeViste = true; }
    RecordingSink sink;
    FormMain w;
};

// The window's project-file dialogs replaced: each records the path it would start at and
// returns `scelta` ("" for Cancel). The unsaved-data question is answered "go on".
struct DialoghiFile {
    explicit DialoghiFile(Finestra& f) {
        f.sink.risposta = true;
        f.w.sceltaFile = [this](int, const QString& iniziale) {
            iniziali << iniziale;
            return scelta;
        };
    }
    QStringList iniziali;
    QString scelta;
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

// While "Calcolo" is disabled (an incomplete outline, side pairs that overlap) its entry's
// tooltip and the status bar say why, in the words of the command-line report, from every
// refresh of the menus: a new project, a file opened, a dialog closed. Once it is enabled the
// text goes.
TEST(FormMain, WhileCalcoloIsDisabledTheWindowSaysWhy) {
    Finestra f;
    DialoghiFile file(f);
    f.w.show();
    QAction* calcolo = voce(f.w, "MCalc");
    auto* stato = f.w.statusBar()->findChild<QLabel*>("MotivoCalcolo");
    ASSERT_NE(stato, nullptr);
    const auto motivo = [](const char* perche) {
        return QString("Impossibile eseguire il calcolo!\n") + perche + ".\nRivedere la geometria della sezione.";
    };
    // The text shown over the entry when the mouse rests on it: none (a tip shown before
    // fades) while it is enabled.
    const auto suggerimento = [&](bool atteso) {
        QMenuBar* barra = f.w.menuBar();
        const QPoint p = barra->actionGeometry(calcolo).center();
        QHelpEvent e(QEvent::ToolTip, p, barra->mapToGlobal(p));
        QApplication::sendEvent(barra, &e);
        if (!atteso) {
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        }
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const auto dice = [&](const QString& atteso) {
        EXPECT_EQ(suggerimento(!atteso.isEmpty()), atteso);
        EXPECT_EQ(stato->text(), QString(atteso).replace('\n', ' '));
        EXPECT_EQ(calcolo->isEnabled(), atteso.isEmpty());
    };
    const char* vuoto = "Lo strato 1 della sezione ha larghezza superiore, larghezza inferiore e altezza nulle";
    dice(motivo(vuoto));
    EXPECT_TRUE(stato->isVisible());

    file.scelta = QDir(MIRADUX_FIXTURES).filePath("strato_altezza_nulla.tra");
    voce(f.w, "MLoad")->trigger();
    dice(motivo("Lo strato 2 della sezione ha altezza nulla"));
    // Side pairs glued over each other: nothing is computed until their heights change.
    file.scelta = QDir(MIRADUX_FIXTURES).filePath("coppie_sovrapposte.tra");
    voce(f.w, "MLoad")->trigger();
    dice("Impossibile eseguire il calcolo!\nCoppie di nastri laterali sovrapposte (nastri alti 10 cm): la coppia 2, "
         "a 4.5 cm, e la coppia 1, a 5 cm.\nIndicare quote delle coppie distanti fra loro almeno quanto sono alti i "
         "nastri.");
    file.scelta = QDir(MIRADUX_FIXTURES).filePath("armata_inferiore.tra");
    voce(f.w, "MLoad")->trigger();
    dice("");

    voce(f.w, "MNuovo")->trigger();
    dice(motivo(vuoto));
    {
        prova::Copione c({{"InpGeom", [](QWidget& d) {
                               prova::detta({"30", "50"});
                               prova::trova<QPushButton>(d, "Ok")->click();
                           }}});
        voce(f.w, "MSezione")->trigger();
        EXPECT_TRUE(c.finito());
    }
    dice("");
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

TEST(FormMain, ACancelledFileDialogKeepsTheProjectAndItsPath) {
    QTemporaryDir dir;
    const QString file = dir.filePath("trave.tra");
    Finestra f;
    DialoghiFile d(f);
    QStringList& proposti = d.iniziali;
    QString& scelta = d.scelta;
    // A new project: the dialogs propose the default name, and cancelling them leaves no path.
    voce(f.w, "MLoad")->trigger();
    voce(f.w, "Msave")->trigger();
    EXPECT_EQ(f.w.progetto().NomeFile, "");
    const QString predefinito = QDir(f.w.cartellaFile()).filePath("SezRinf1");
    EXPECT_EQ(proposti, QStringList({predefinito, predefinito}));

    scelta = file;
    voce(f.w, "MSalva")->trigger();
    ASSERT_EQ(f.w.progetto().NomeFile, file.toStdString());
    f.w.progetto().Mi = 3;
    f.w.progetto().DatiSalvati = false;
    scelta.clear();
    for (const char* v : {"MLoad", "MSalva"}) {
        SCOPED_TRACE(v);
        voce(f.w, v)->trigger();
        EXPECT_EQ(proposti.last(), file);
        EXPECT_DOUBLE_EQ(f.w.progetto().Mi, 3);
        EXPECT_EQ(f.w.progetto().NomeFile, file.toStdString());
        EXPECT_EQ(f.w.windowTitle(), "Quorin_P MIRADUX2.1\\" + file);
    }
    // "Salva" now writes to the project's file without a dialog.
    const int dialoghi = static_cast<int>(proposti.size());
    voce(f.w, "Msave")->trigger();
    EXPECT_EQ(proposti.size(), dialoghi);
    EXPECT_TRUE(f.w.progetto().DatiSalvati);
}

namespace {

// The user's home folder moved to an empty temporary one while it lives, with no user
// folders set up: the documents folder is <home>/Documents, which does not exist yet.
struct CasaProvvisoria {
    QTemporaryDir dir;
    QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    bool conConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    CasaProvvisoria() {
        qputenv("HOME", dir.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~CasaProvvisoria() {
        qputenv("HOME", home);
        if (conConfig) qputenv("XDG_CONFIG_HOME", config);
    }
};

}  // namespace

// "Apri" and "Salva con nome" start in the user's documents folder (the home folder while
// there is none), then in the folder of the last project opened or saved, after "Nuovo"
// too; never in the program's current folder.
TEST(FormMain, FileDialogsStartInTheFolderOfTheLastProjectOpenedOrSaved) {
    CasaProvvisoria casa;
    QTemporaryDir salvati, aperti;
    const QString aperto = aperti.filePath("trave_aperta.tra");
    ASSERT_TRUE(QFile::copy(QString(MIRADUX_FIXTURES) + "/armata_inferiore.tra", aperto));
    Finestra f;
    DialoghiFile d(f);
    QStringList& iniziali = d.iniziali;
    QString& scelta = d.scelta;
    voce(f.w, "MLoad")->trigger();
    EXPECT_EQ(iniziali.last(), QDir(casa.dir.path()).filePath("SezRinf1"));
    ASSERT_TRUE(QDir(casa.dir.path()).mkdir("Documents"));
    voce(f.w, "MSalva")->trigger();
    EXPECT_EQ(iniziali.last(), QDir(casa.dir.path()).filePath("Documents/SezRinf1"));

    scelta = salvati.filePath("trave.tra");
    voce(f.w, "MSalva")->trigger();
    ASSERT_TRUE(QFile::exists(scelta));
    scelta.clear();
    voce(f.w, "MNuovo")->trigger();
    voce(f.w, "MLoad")->trigger();
    EXPECT_EQ(iniziali.last(), salvati.filePath("SezRinf1"));

    scelta = aperto;
    voce(f.w, "MLoad")->trigger();
    ASSERT_EQ(f.w.progetto().NomeFile, aperto.toStdString());
    scelta.clear();
    voce(f.w, "MSalva")->trigger();
    EXPECT_EQ(iniziali.last(), aperto);
    voce(f.w, "MNuovo")->trigger();
    voce(f.w, "MSalva")->trigger();
    EXPECT_EQ(iniziali.last(), aperti.filePath("SezRinf1"));
    // A file that does not open leaves the folder where it was.
    scelta = salvati.filePath("non_esiste.tra");
    voce(f.w, "MLoad")->trigger();
    scelta.clear();
    voce(f.w, "MLoad")->trigger();
    EXPECT_EQ(iniziali.last(), aperti.filePath("SezRinf1"));
}

TEST(FormMain, SavingOverAnExistingProjectAsksFirstEvenWithoutTheExtension) {
    // The name typed without ".tra": the dialog adds the extension itself, so that its
    // overwrite question sees trave.tra; answered No, the old file and the path stay.
    QTemporaryDir dir;
    const QString esistente = dir.filePath("trave.tra");
    QFile vecchio(esistente);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    Finestra f;
    QStringList domande;
    bool provato = false;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg || provato) return;
        provato = true;
        EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            domande << box->text();
            box->button(QMessageBox::No)->click();
        });
        dlg->setDirectory(dir.path());
        // The name goes straight into the name box: selectFile leaves that box alone once it
        // has the focus, which the dialog gets as soon as it is activated.
        auto* nome = dlg->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nome, nullptr);
        nome->setText("trave");
        static_cast<QDialog*>(dlg)->accept();  // its OK button
        EXPECT_TRUE(dlg->isVisible());
        dlg->reject();
    });
    t.start();
    voce(f.w, "MSalva")->trigger();
    EXPECT_TRUE(provato);
    ASSERT_EQ(domande.size(), 1);
    EXPECT_TRUE(domande[0].contains("trave.tra")) << domande[0].toStdString();
    EXPECT_EQ(f.w.progetto().NomeFile, "");
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), "vecchio");
}

TEST(FormMain, ClosingTheWindowByItsFrameAsksWhatEsciAsks) {
    struct Caso {
        const char* nome;
        bool salvati, risposta;
        std::vector<std::string> domande;
        bool chiusa;
    } casi[] = {
        {"saved, No", true, false, {"Vuoi davvero uscire dal programma ?"}, false},
        {"saved, Yes", true, true, {"Vuoi davvero uscire dal programma ?"}, true},
        {"unsaved, No", false, false, {"Dati non salvati.\r\nVuoi continuare ?"}, false},
        {"unsaved, go on", false, true, {"Dati non salvati.\r\nVuoi continuare ?"}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f;
        f.w.progetto().DatiSalvati = c.salvati;
        f.sink.risposta = c.risposta;
        f.w.show();
        EXPECT_EQ(f.w.close(), c.chiusa);
        EXPECT_EQ(f.w.isVisible(), !c.chiusa);
        std::vector<std::string> domande;
        for (const auto& d : f.sink.domande) domande.push_back(d.testo);
        EXPECT_EQ(domande, c.domande);
    }
}

TEST(FormMain, PrinterSetUpChoosesAndPrintsNothing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("relazione.pdf");
    Finestra f;
    struct Visto {
        QString titolo, conferma, stampante;
    };
    // Opens "Imposta stampante", notes what it shows, writes `file` as the PDF file and
    // confirms or cancels.
    auto imposta = [&](const QString& file, bool conferma) {
        Visto v;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d->objectName() != "ImpostaStampante" || !v.titolo.isEmpty()) return;
            v.titolo = d->windowTitle();
            auto* pulsanti = d->findChild<QDialogButtonBox*>();
            v.conferma = pulsanti->button(QDialogButtonBox::Ok)->text();
            v.stampante = d->findChild<QComboBox*>("printers")->currentText();
            if (auto* nome = d->findChild<QLineEdit*>("filename"); nome && nome->isEnabled()) nome->setText(file);
            pulsanti->button(conferma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        t.start();
        voce(f.w, "Mimposta")->trigger();
        return v;
    };
    // Cancel changes nothing.
    imposta(dir.filePath("altro.pdf"), false);
    EXPECT_EQ(f.w.stampante().outputFileName(), "");

    const Visto v = imposta(pdf, true);
    EXPECT_EQ(v.titolo, "Imposta stampante");
    EXPECT_EQ(v.conferma, "OK");  // not "Print": nothing is printed
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_TRUE(v.stampante.contains("PDF")) << v.stampante.toStdString();
        EXPECT_EQ(f.w.stampante().outputFileName(), pdf);
    }
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(f.sink.messaggi.empty());

}

// A refused file leaves the open project as it was, unsaved data, path and caption
// included: "Salva" then writes the project's own file, never the refused one.
TEST(FormMain, DamagedFileGivesTheMessageAndLeavesTheOpenProject) {
    QTemporaryDir dir;
    const QString rotto = dir.filePath("rotto.tra");
    const QByteArray guasto = "titolo\r\n2.1\r\nnon un numero\r\n";
    QFile out(rotto);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(guasto);
    out.close();
    Finestra f;
    const QString trave = dir.filePath("trave.tra");
    f.w.sceltaFile = [&](int, const QString&) { return trave; };
    voce(f.w, "MSalva")->trigger();
    f.w.progetto().Mi = 7;
    f.w.progetto().DatiSalvati = false;
    const std::string titolo = f.w.windowTitle().toStdString();
    EXPECT_EQ(titolo, "Quorin_P MIRADUX2.1\\" + trave.toStdString());

    f.sink.risposta = true;  // "Dati non salvati. Vuoi continuare ?"
    f.w.sceltaFile = [&](int, const QString&) { return rotto; };
    voce(f.w, "MLoad")->trigger();
    ASSERT_EQ(f.sink.messaggi.size(), 1u);
    EXPECT_EQ(f.sink.messaggi[0].titolo, "Impossibile caricare il file!");
    EXPECT_EQ(f.sink.messaggi[0].testo,
              "File non compatibile:\r" + rotto.toStdString() +
                  "\rdati della sezione, riga 3, numero degli strati della sezione (Nt) = non un numero: valore non "
                  "leggibile");
    EXPECT_DOUBLE_EQ(f.w.progetto().Mi, 7);
    EXPECT_FALSE(f.w.progetto().DatiSalvati);
    EXPECT_EQ(f.w.progetto().NomeFile, trave.toStdString());
    EXPECT_EQ(f.w.windowTitle().toStdString(), titolo);

    voce(f.w, "Msave")->trigger();
    EXPECT_TRUE(f.w.progetto().DatiSalvati);
    QFile letto(rotto);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), guasto);
    Progetto riaperto;
    ASSERT_TRUE(miradux::CaricaFile(riaperto, trave.toStdString()).ok);
    EXPECT_DOUBLE_EQ(riaperto.Mi, 7);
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
