// The report commands of the main window: "Stampa", "Intestazione stampe", and the
// preview that closes when its results are gone.
#include "report/Stampe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "report/RelazioneDiProva.h"
#include "app/FormMain.h"
#include "report/PrintFrm_D.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

QAction* voce(FormMain& w, const char* nome) { return w.findChild<QAction*>(nome); }

struct Finestra {
    Finestra() : w("D", &sink) {
        w.progetto().AvvertenzeViste = true;
        w.progetto().Messaggi = &sink;
    }
    // The sample project opened through the main window, then "Calcolo" and its "&Esci".
    void ApriECalcola() {
        ASSERT_TRUE(w.ApriPercorso(QString::fromStdString(Fixture("armata_inferiore.tra"))));
        Calcolo(w.progetto());
        w.progetto().MStampaAbilitato = true;
        w.AggiornaMenu();
    }
    RecordingSink sink;
    FormMain w;
};

// Files that a page engine keeping pages on disk would leave behind.
QStringList FileDiPagina(const QString& cartella) {
    return QDir(cartella).entryList({"~EMF*", "~Pagina*"}, QDir::Files);
}

}  // namespace

TEST(Stampe, MenuEntriesFollowTheResults) {
    Finestra f;
    EXPECT_TRUE(voce(f.w, "Mintest")->isEnabled());
    EXPECT_TRUE(voce(f.w, "Mimposta")->isEnabled());
    EXPECT_FALSE(voce(f.w, "MStampa")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(f.ApriECalcola());
    EXPECT_TRUE(voce(f.w, "MStampa")->isEnabled());
}

TEST(Stampe, ReportOpensItsPreviewOnceAndClosesWithTheResults) {
    Finestra f;
    ASSERT_NO_FATAL_FAILURE(f.ApriECalcola());
    voce(f.w, "MStampa")->trigger();
    frm_PrinterPreview* a = f.w.stampe().anteprima();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->Preview().Pages(), 5);
    // While it is open the command builds no second report.
    voce(f.w, "MStampa")->trigger();
    EXPECT_EQ(f.w.stampe().anteprima(), a);

    // Results discarded: the preview goes.
    f.w.progetto().AzzeraCalcolo();
    f.w.AggiornaMenu();
    EXPECT_FALSE(f.w.stampe().anteprima());

    // A new project closes it too, and so does opening one.
    for (const char* comando : {"MNuovo", "MLoad"}) {
        ASSERT_NO_FATAL_FAILURE(f.ApriECalcola());
        voce(f.w, "MStampa")->trigger();
        ASSERT_TRUE(f.w.stampe().anteprima()) << comando;
        f.w.sceltaFile = [](int, const QString&) { return QString::fromStdString(Fixture("sezione_T.tra")); };
        voce(f.w, comando)->trigger();
        EXPECT_FALSE(f.w.stampe().anteprima()) << comando;
    }
}

// Start-up, "Apri" and "Calcolo" build no printer: the first report does, and it is the
// printer that "Imposta stampante" set up.
TEST(Stampe, ThePrinterIsBuiltOnFirstUseAndShared) {
    Finestra f;
    ASSERT_NO_FATAL_FAILURE(f.ApriECalcola());
    EXPECT_FALSE(f.w.stampe().stampante().costruita());

    voce(f.w, "MStampa")->trigger();
    ASSERT_TRUE(f.w.stampe().anteprima());
    EXPECT_TRUE(f.w.stampe().stampante().costruita());
    const cPrinterPreview& diritto = f.w.stampe().anteprima()->Preview();
    EXPECT_LT(diritto.ScaleWidth(), diritto.ScaleHeight());
    f.w.stampe().ChiudiAnteprima();

    f.w.stampante().setPageOrientation(QPageLayout::Landscape);
    voce(f.w, "MStampa")->trigger();
    ASSERT_TRUE(f.w.stampe().anteprima());
    const cPrinterPreview& traverso = f.w.stampe().anteprima()->Preview();
    EXPECT_GT(traverso.ScaleWidth(), traverso.ScaleHeight());
}

TEST(Stampe, ClosedPreviewLeavesNoFileAndAllowsANewReport) {
    QTemporaryDir tmp;
    const QByteArray prima = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    {
        Finestra f;
        ASSERT_NO_FATAL_FAILURE(f.ApriECalcola());
        voce(f.w, "MStampa")->trigger();
        ASSERT_TRUE(f.w.stampe().anteprima());
        f.w.stampe().anteprima()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f.w.stampe().anteprima());
        voce(f.w, "MStampa")->trigger();  // a new report with a new engine
        ASSERT_TRUE(f.w.stampe().anteprima());
        f.w.stampe().anteprima()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    EXPECT_TRUE(FileDiPagina(QCoreApplication::applicationDirPath()).isEmpty());
    if (prima.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", prima);
}

TEST(Stampe, HeadingEntryOpensTheHeadingWindowModally) {
    Finestra f;
    f.w.progetto().Intestazione = "Trave di prova";
    QString titolo, testo;
    bool modale = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<PrintFrm_D*>(QApplication::activeModalWidget());
        if (!d) return;
        modale = d->isModal();
        titolo = d->windowTitle();
        auto* box = d->findChild<QLineEdit*>("TitEnter");
        testo = box->text();
        box->setText("Trave cambiata");
        emit box->editingFinished();
        d->accept();
    });
    voce(f.w, "Mintest")->trigger();
    EXPECT_TRUE(modale);
    EXPECT_EQ(titolo, "Stampa");
    EXPECT_EQ(testo, "Trave di prova");
    EXPECT_EQ(f.w.progetto().Intestazione, "Trave cambiata");
    EXPECT_FALSE(f.w.progetto().DatiSalvati);
}

// The heading is saved as the project file's first line: a heading typed in "Intestazione
// stampe", however the window is closed, is a change of the project, so that "Apri" asks about
// saving (No keeps it) and a save keeps it for the next opening. Opening the window and
// leaving the heading as it was, or typing it again, changes nothing.
TEST(Stampe, AHeadingTypedIsAChangeOfTheProject) {
    const QString salvata = "Trave in c.a. rinforzata all'intradosso";  // the fixture's
    // Riquadro: its close box, the window not being the active one (no focus event comes).
    enum Chiusura { Esci, Esc, Riquadro };
    const struct Caso {
        const char* nome;
        QString scritta;  // typed over the heading and not left; empty: the box is not touched
        Chiusura chiusura;
        bool cambia;
    } casi[] = {
        {"untouched", {}, Esci, false},
        {"typed again", salvata, Esc, false},
        {"typed, Esci", "Trave 7 - campata B", Esci, true},
        {"typed, Esc", "Trave 7 - campata B", Esc, true},
        {"typed, close box", "Trave 7 - campata B", Riquadro, true},
    };
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString copia = cartella.filePath("intestazione.tra");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f;
        Progetto& P = f.w.progetto();
        ASSERT_TRUE(f.w.ApriPercorso(QString::fromStdString(Fixture("armata_inferiore.tra"))));
        ASSERT_EQ(QString::fromStdString(P.Intestazione), salvata);
        ASSERT_TRUE(P.DatiSalvati);
        bool fatto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<PrintFrm_D*>(QApplication::activeModalWidget());
            if (!d) return;
            fatto = true;
            const bool attiva = c.chiusura != Riquadro;
            QApplication::setActiveWindow(attiva ? d : nullptr);
            auto* box = d->findChild<QLineEdit*>("TitEnter");
            if (!c.scritta.isEmpty()) {
                if (attiva) box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, c.scritta);
            }
            switch (c.chiusura) {
            case Esci: d->findChild<QPushButton*>("ExitButton")->click(); break;
            case Esc: QTest::keyClick(box, Qt::Key_Escape); break;
            case Riquadro: d->close(); break;
            }
        });
        voce(f.w, "Mintest")->trigger();
        ASSERT_TRUE(fatto);
        const QString attesa = c.cambia ? c.scritta : salvata;
        EXPECT_EQ(QString::fromStdString(P.Intestazione), attesa);
        EXPECT_EQ(P.DatiSalvati, !c.cambia);

        // "Apri" asks about the unsaved heading; No keeps the project as it is.
        f.sink.risposta = false;
        f.w.sceltaFile = [&copia](int, const QString&) { return copia; };
        voce(f.w, "MLoad")->trigger();
        ASSERT_EQ(f.sink.domande.size(), c.cambia ? 1u : 0u);
        if (!c.cambia) continue;
        EXPECT_EQ(f.sink.domande[0].testo, "Dati non salvati.\r\nVuoi continuare ?");
        EXPECT_EQ(QString::fromStdString(P.Intestazione), attesa);
        EXPECT_FALSE(P.DatiSalvati);

        // Saved, and opened again: the file holds the heading.
        voce(f.w, "MSalva")->trigger();
        EXPECT_TRUE(P.DatiSalvati);
        Finestra altra;
        ASSERT_TRUE(altra.w.ApriPercorso(copia));
        EXPECT_EQ(QString::fromStdString(altra.w.progetto().Intestazione), attesa);
    }
}
