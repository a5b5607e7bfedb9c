#include "report/frm_PrinterPreview.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "RelazioneDiProva.h"
#include "widgets/QtMessageSink.h"
#include "model/Tools.h"
#include "report/CapitoliRelazione.h"
#include "report/LavoroStampa.h"
#include "report/NuoveStampe.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

class Anteprima : public ::testing::Test {
protected:
    void SetUp() override {
        P.Messaggi = &sink;
        ASSERT_NO_FATAL_FAILURE(CaricaECalcola(P, "armata_inferiore.tra"));
        pr.setOutputFormat(QPrinter::PdfFormat);  // as with no printer installed: no file yet
        st.sceltaPdf = [this] {
            ++richiestePdf;
            return filePdf;
        };
    }
    void TearDown() override { delete w.data(); }
    // The report on A5 sheets across: ten pages (two for each of the five texts).
    void Apri(const QPageLayout& pagina = PaginaA5Orizzontale()) {
        auto e = NuoveStampe(P, S, pagina, sink);
        ASSERT_TRUE(e);
        w = new frm_PrinterPreview(std::move(e), st, sink, P.Separatore);
        w->ShowReport();
    }
    void Clic(const char* nome) { w->findChild<QPushButton*>(nome)->click(); }
    QString Indicatore() { return w->findChild<QLineEdit*>("txt_Pagina")->text(); }
    QWidget* PCT() { return w->findChild<QWidget*>("PCT"); }
    QScrollBar* Barra(const char* nome) { return w->findChild<QScrollBar*>(nome); }
    void Zoom(const QString& testo) {
        auto* c = w->findChild<QComboBox*>("cmb_Zoom");
        c->setCurrentIndex(c->findText(testo));
    }
    // Types the text in the go-to box and presses Enter.
    void VaiA(const QString& testo) {
        auto* b = w->findChild<QLineEdit*>("txt_VaiA");
        b->setText(testo);
        QTest::keyClick(b, Qt::Key_Return);
    }

    Progetto P;
    RecordingSink sink;
    StatoStampe S;
    QPrinter pr;
    Stampante st{pr, nullptr, {}};
    QString filePdf;
    int richiestePdf = 0;
    QPointer<frm_PrinterPreview> w;
};

}  // namespace

TEST_F(Anteprima, OpensOnTheFirstPageAtPaperSize) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Anteprima di stampa");
    EXPECT_EQ(Indicatore(), "1/10");
    EXPECT_EQ(w->findChild<QComboBox*>("cmb_Zoom")->currentText(), "100%");
    // A5 across, 210 × 148 mm at 567 twips to the cm: 11907 × 8392 twips, 15 to the
    // pixel: 793.8 × 559.5 → 794 × 559 (halves to even).
    EXPECT_EQ(PCT()->size(), QSize(794, 559));
    Zoom("50%");  // 396.9 × 279.7
    EXPECT_EQ(PCT()->size(), QSize(397, 280));
    EXPECT_EQ(w->Preview().Page(), 1);
}

TEST_F(Anteprima, NavigationStaysWithinThePages) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    Clic("btn_Prec");  // on page 1: nothing
    EXPECT_EQ(Indicatore(), "1/10");
    Clic("btn_Succ");
    EXPECT_EQ(Indicatore(), "2/10");
    Clic("btn_End");
    EXPECT_EQ(Indicatore(), "10/10");
    Clic("btn_Succ");  // on the last page: nothing
    EXPECT_EQ(Indicatore(), "10/10");
    Clic("btn_Prec");
    EXPECT_EQ(Indicatore(), "9/10");
    Clic("btn_Begin");
    EXPECT_EQ(Indicatore(), "1/10");
    EXPECT_EQ(w->Preview().Page(), 1);
}

TEST_F(Anteprima, GoToRoundsAndClampsTheNumberTyped) {
    for (const char sep : {',', '.'}) {
        // The preview reads the go-to number with the project's separator.
        P.Separatore = sep;
        delete w.data();
        ASSERT_NO_FATAL_FAILURE(Apri());
        auto* box = w->findChild<QLineEdit*>("txt_VaiA");
        const QString s(sep);
        const struct {
            QString testo;
            int pagina;
            QString dopo;  // the box afterwards
        } casi[] = {
            {"2" + s + "5", 2, "2" + s + "5"},  // halves to even
            {"2" + s + "6", 3, "2" + s + "6"},
            {"3" + s + "5", 4, "3" + s + "5"},
            {"0", 1, "1"},
            {"-3", 1, "1"},
            {"99", 10, "10"},
            {" 7 ", 7, " 7 "},
        };
        for (const auto& c : casi) {
            VaiA(c.testo);
            EXPECT_EQ(w->Preview().Page(), c.pagina) << c.testo.toStdString();
            EXPECT_EQ(Indicatore(), QString("%1/10").arg(c.pagina)) << c.testo.toStdString();
            EXPECT_EQ(box->text(), c.dopo) << c.testo.toStdString();
        }
        // Not a number: nothing changes.
        for (const QString& t : {QString("abc"), QString("2x"), QString(), "1" + s + "5" + s + "7"}) {
            VaiA(t);
            EXPECT_EQ(w->Preview().Page(), 7) << t.toStdString();
            EXPECT_EQ(box->text(), t);
        }
    }
}

TEST_F(Anteprima, ScrollBarsAppearWhenThePageDoesNotFit) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    // 1000 × 800: the page 794 × 559 and its margins of 7 fit beside the bar (981) and
    // between the strip and the bar (800 - 40 - 19 = 741).
    w->resize(1000, 800);
    EXPECT_FALSE(Barra("HS")->isVisible());
    EXPECT_FALSE(Barra("VS")->isVisible());
    EXPECT_EQ(PCT()->pos(), QPoint(7, 40 + 7));

    // At 200 % the page is 1588 × 1119: both bars; the far end puts its right edge 7
    // left of the vertical bar: x = 1000 - (1588 + 7 + 19) = -614.
    Zoom("200%");
    EXPECT_TRUE(Barra("HS")->isVisible());
    EXPECT_TRUE(Barra("VS")->isVisible());
    EXPECT_EQ(PCT()->pos(), QPoint(7, 47));
    Barra("HS")->setValue(-614);
    EXPECT_EQ(PCT()->x(), -614);
    // Back to 50 %: the old position is outside the new range and goes to its near end.
    Zoom("50%");
    EXPECT_EQ(PCT()->x(), 7);
    EXPECT_FALSE(Barra("HS")->isVisible());

    // A page exactly 2 × 7 narrower than the room beside the vertical bar still shows
    // the horizontal bar; one pixel more and it does not.
    Zoom("100%");
    w->resize(794 + 14 + 19, 800);
    EXPECT_TRUE(Barra("HS")->isVisible());
    w->resize(794 + 14 + 19 + 1, 800);
    EXPECT_FALSE(Barra("HS")->isVisible());
}

TEST_F(Anteprima, CopyPutsThePageShownOnTheClipboard) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    QGuiApplication::clipboard()->clear();
    Clic("btn_CopiaInClipBoard");
    const QImage img = QGuiApplication::clipboard()->image();
    EXPECT_EQ(img.size(), PCT()->size());
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0], (Messaggio{"Attenzione!", "Il file è stato copiato negli appunti", MsgIcon::Warning}));
}

TEST_F(Anteprima, PrintsEveryPageOrThePageShownToTheChosenPdf) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    QTemporaryDir dir;
    filePdf = dir.filePath("tutte.pdf");
    Clic("btn_stampa");
    EXPECT_EQ(PaginePdf(filePdf), 10);
    EXPECT_TRUE(pr.outputFileName().isEmpty());  // the next job asks again

    Clic("btn_Succ");
    filePdf = dir.filePath("pagina.pdf");
    Clic("btn_stampaPagina");
    EXPECT_EQ(PaginePdf(filePdf), 1);
    EXPECT_EQ(richiestePdf, 2);
    EXPECT_TRUE(sink.messaggi.empty());

    // The file dialog cancelled: nothing printed, nothing said.
    filePdf.clear();
    Clic("btn_stampa");
    EXPECT_TRUE(sink.messaggi.empty());
    // A file that cannot be written: said so.
    filePdf = dir.filePath("manca/tutte.pdf");
    Clic("btn_stampa");
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].titolo, "Impossibile stampare!");
    EXPECT_EQ(Indicatore(), "2/10");
}

TEST_F(Anteprima, WindowShowingAPageIsGrabbedToPng) {
    ASSERT_NO_FATAL_FAILURE(Apri(PaginaA4()));
    w->resize(1000, 1300);
    const QImage img = w->grab().toImage();
    const QString file = Cartella("stampe") + "/Preview_pagina1.png";
    EXPECT_TRUE(img.save(file));
    // The sheet is white with text on it.
    const QImage pagina = img.copy(QRect(PCT()->pos(), PCT()->size()));
    int scuri = 0;
    for (int y = 0; y < pagina.height(); y += 2)
        for (int x = 0; x < pagina.width(); x += 2) scuri += qGray(pagina.pixel(x, y)) < 128;
    EXPECT_GT(scuri, 500);
}

TEST_F(Anteprima, AReportOfOnePage) {
    for (int i = 1; i <= 4; ++i) P.setCalcEseguito(i, false);
    ASSERT_NO_FATAL_FAILURE(Apri());
    EXPECT_EQ(Indicatore(), "1/1");
    for (const char* b : {"btn_Prec", "btn_Succ", "btn_End", "btn_Begin"}) {
        Clic(b);
        EXPECT_EQ(Indicatore(), "1/1") << b;
    }
}

TEST_F(Anteprima, ClosingReleasesTheEngine) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    Clic("btn_esci");
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(Anteprima, ItsFileDialogAndMessagesStandOverIt) {
    // Behind the preview the main window, over which the program's messages stand: what the
    // preview opens must stand over the preview, so that closing it leaves the preview in
    // front and not the main window.
    QWidget principale;
    QtMessageSink messaggi(&principale);
    st.finestra = &principale;
    st.sceltaPdf = {};  // the real file dialog
    auto e = NuoveStampe(P, S, PaginaA5Orizzontale(), sink);
    ASSERT_TRUE(e);
    w = new frm_PrinterPreview(std::move(e), st, messaggi, P.Separatore, &principale);
    w->ShowReport();

    // What the button opens: the parent of the modal window, and its kind, before it closes.
    auto apre = [&](const char* bottone) {
        QWidget* sopra = nullptr;
        QString tipo;
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!m) return;
            t.stop();
            sopra = m->parentWidget();
            tipo = m->metaObject()->className();
            m->reject();
        });
        t.start();
        Clic(bottone);
        return std::pair{sopra, tipo};
    };
    const struct {
        const char* bottone;
        const char* tipo;
    } casi[] = {{"btn_stampa", "QFileDialog"}, {"btn_stampaPagina", "QFileDialog"}, {"btn_CopiaInClipBoard", "QMessageBox"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.bottone);
        const auto [sopra, tipo] = apre(c.bottone);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(sopra, w.data());
        // The other windows of the program keep their messages over the main window.
        EXPECT_EQ(messaggi.parent(), &principale);
        EXPECT_EQ(st.finestra, &principale);
    }
    EXPECT_TRUE(w->isVisible());
    delete w.data();  // before the sink it speaks through
}
