// The report commands of the main window: "Stampa", "Intestazione stampe", and the
// preview that closes when its results are gone.
#include "report/Stampe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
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
    EXPECT_TRUE(f.w.progetto().DatiSalvati);
}
