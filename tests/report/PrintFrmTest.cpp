#include "report/PrintFrm.h"
#include "report/PrintFrm_D.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "RelazioneDiProva.h"
#include "report/CapitoliRelazione.h"
#include "report/Impaginazione.h"
#include "report/LavoroStampa.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

class Finestre : public ::testing::Test {
protected:
    void SetUp() override {
        P.Messaggi = &sink;
        ASSERT_NO_FATAL_FAILURE(CaricaECalcola(P, "armata_inferiore.tra"));
        PreparaPdf(pr, dir.filePath("stampa.pdf"));
    }
    QString Pdf() const { return pr.outputFileName(); }
    template <typename W>
    void Clic(W& w, const char* nome) {
        w.template findChild<QPushButton*>(nome)->click();
    }
    // Sheets of a text printed directly in `punti` points (its lines do not wrap).
    int Fogli(const std::string& testo, int punti) {
        QFont f("Courier New");
        f.setPointSize(punti);
        const int perFoglio =
            static_cast<int>(pr.pageRect(QPrinter::DevicePixel).height() / QFontMetricsF(f, &pr).lineSpacing());
        const int righe = static_cast<int>(RigheTesto(testo).size());
        return (righe + perFoglio - 1) / perFoglio;
    }
    Progetto P;
    RecordingSink sink;
    StatoStampe S;
    QTemporaryDir dir;
    QPrinter pr{QPrinter::HighResolution};
    Stampante st{pr, nullptr, {}};
};

QByteArray Leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(Finestre, HeadingWindowEnterNeitherPrintsNorCloses) {
    P.Intestazione = "Trave 1";
    PrintFrm_D w(P, S, st, sink);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Stampa");
    auto* box = w.findChild<QLineEdit*>("TitEnter");
    EXPECT_EQ(box->text(), "Trave 1");
    EXPECT_TRUE(S.PiedeFile);
    EXPECT_FALSE(S.PiedeData);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(S.StampaSel(i));

    P.DatiSalvati = true;
    box->setFocus();
    box->setText("Trave 2 - campata");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_EQ(box->text(), "Trave 2 - campata");  // one line, no break
    EXPECT_EQ(P.Intestazione, "Trave 2 - campata");
    EXPECT_FALSE(P.DatiSalvati);  // the heading is saved in the project file
}

// The heading is saved in the Windows-1252 project file: a character it cannot hold is
// refused as it is typed, with a message, and the text stays as it was; "à", "€" and "®"
// are the code page's own.
TEST_F(Finestre, HeadingRefusesACharacterTheProjectFileCannotHold) {
    P.Intestazione = "Trave";
    PrintFrm_D w(P, S, st, sink);
    w.show();
    QApplication::setActiveWindow(&w);
    auto* box = w.findChild<QLineEdit*>("TitEnter");
    box->setFocus();
    box->end(false);
    // Keys carrying characters beyond ASCII, as a keyboard or an input method types them.
    const auto batti = [box](const QString& testo) {
        for (const QChar ch : testo) {
            QKeyEvent tasto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &tasto);
        }
    };
    batti(" \u00E0 \u20AC\u00AE");
    EXPECT_TRUE(sink.messaggi.empty());
    batti("\u2192");
    EXPECT_EQ(box->text(), "Trave \u00E0 \u20AC\u00AE");
    EXPECT_EQ(sink.messaggi, (std::vector<Messaggio>{{"Impossibile accettare il dato!",
                                                      "Il carattere \"\u2192\" non può essere salvato nel file del "
                                                      "progetto.",
                                                      MsgIcon::Critical}}));
    QTest::keyClicks(box, "1");  // typing goes on where it was
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(P.Intestazione, "Trave \u00E0 \u20AC\u00AE1");
}

TEST_F(Finestre, DirectPrintingGivesEveryChapterItsSheets) {
    PrintFrm_D w(P, S, st, sink);
    // Typed and printed at once: the heading printed is the new one.
    w.findChild<QLineEdit*>("TitEnter")->setText("Nuova intestazione");
    Clic(w, "PrnButton");
    EXPECT_EQ(P.Intestazione, "Nuova intestazione");
    EXPECT_EQ(S.ComPg, P.NomeFile);
    // Input data, service stresses, bending + and -, shear: each under 80 lines, each on
    // a sheet of its own.
    EXPECT_EQ(PaginePdf(Pdf()), 5);
    EXPECT_TRUE(sink.messaggi.empty());
    EXPECT_NE(w.result(), QDialog::Accepted);  // printing does not close the window

    // Only the shear chapter: one sheet, no blank one before it.
    for (int i = 1; i <= 4; ++i) P.setCalcEseguito(i, i == 3);
    PrintFrm_D solo(P, S, st, sink);
    Clic(solo, "PrnButton");
    EXPECT_EQ(PaginePdf(Pdf()), 1);
}

TEST_F(Finestre, DirectPrintingCarriesALongTextOverSeveralSheets) {
    std::string testo;
    for (int i = 0; i < 200; ++i) testo += "         riga " + std::to_string(i) + "\r\n";
    {
        QPainter p(&pr);
        StampaTesti(pr, p, {testo}, 9);
    }
    // 201 lines (the last one empty) at the line spacing of Courier New 9 on the
    // 289.94 mm printable height.
    QFont f("Courier New");
    f.setPointSize(9);
    const double passo = QFontMetricsF(f, &pr).lineSpacing();
    const int perFoglio = static_cast<int>(pr.pageRect(QPrinter::DevicePixel).height() / passo);
    ASSERT_GT(perFoglio, 60);
    ASSERT_LT(perFoglio, 100);
    EXPECT_EQ(PaginePdf(Pdf()), (201 + perFoglio - 1) / perFoglio);
}

TEST_F(Finestre, ChapterSelectionFollowsTheAvailableChapters) {
    P.setCalcEseguito(4, false);
    S.PiedeData = true;
    PrintFrm w(P, S, st, sink, dir.path());
    EXPECT_EQ(w.windowTitle(), "Stampa");
    for (int i = 1; i <= 4; ++i) {
        auto* c = w.findChild<QCheckBox*>(QString("prnCheck(%1)").arg(i));
        ASSERT_TRUE(c) << i;
        EXPECT_EQ(c->isChecked(), i != 4) << i;
        EXPECT_EQ(c->isEnabled(), i != 4) << i;
        EXPECT_EQ(S.StampaSel(i), i != 4) << i;
    }
    EXPECT_TRUE(w.findChild<QCheckBox*>("DataCh")->isChecked());
    EXPECT_FALSE(w.findChild<QCheckBox*>("Check1")->isChecked());
    w.findChild<QCheckBox*>("prnCheck(2)")->setChecked(false);
    EXPECT_FALSE(S.StampaSel(2));
    w.findChild<QCheckBox*>("Check1")->setChecked(true);
    EXPECT_TRUE(S.PiedeFile);

    // Prints input data and shear in 11 points: each text on sheets of its own, as many
    // as its lines need at floor(sheet height / line spacing) lines a sheet.
    Clic(w, "PrnButton");
    EXPECT_EQ(PaginePdf(Pdf()), Fogli(TestiCapitolo(P, 1, S.ComPg)[0], 11) + Fogli(TestiCapitolo(P, 3, S.ComPg)[0], 11));
    EXPECT_GE(PaginePdf(Pdf()), 3);  // the shear text runs onto a second sheet

    // The export button only in edition "C".
    EXPECT_TRUE(w.findChild<QPushButton*>("FormatButton")->isHidden());
    P.Edizione = "C";
    PrintFrm c(P, S, st, sink, dir.path());
    EXPECT_FALSE(c.findChild<QPushButton*>("FormatButton")->isHidden());
}

TEST_F(Finestre, ExportJoinsTheChosenChaptersInUtf8) {
    P.Edizione = "C";
    P.TitoloFile.clear();  // a new project
    PrintFrm w(P, S, st, sink, dir.path());
    QString proposto;
    QString scelto = dir.filePath("relazione.txt");
    w.sceltaFile = [&](const QString& p) {
        proposto = p;
        return scelto;
    };
    const auto testi = [&](int n) { return TestiCapitolo(P, n, P.NomeFile); };

    // Input data and shear: the two texts, CR and "§" between them, CR LF at the end.
    for (const int i : {2, 4}) w.findChild<QCheckBox*>(QString("prnCheck(%1)").arg(i))->setChecked(false);
    Clic(w, "FormatButton");
    EXPECT_EQ(proposto, "SezRinf1");
    const std::string atteso = testi(1)[0] + "\r\u00A7" + testi(3)[0] + "\r\n";
    EXPECT_EQ(Leggi(scelto).toStdString(), atteso);
    EXPECT_EQ(P.TitoloFile, scelto.toStdString());
    // The rules, "ø" and "²" come through as UTF-8.
    EXPECT_NE(atteso.find("\u00AF\u00AF"), std::string::npos);
    EXPECT_NE(atteso.find("\u00F8"), std::string::npos);
    EXPECT_NE(atteso.find("mm\u00B2"), std::string::npos);

    // Bending alone: the positive and the negative moments joined the same way.
    for (const int i : {1, 3}) w.findChild<QCheckBox*>(QString("prnCheck(%1)").arg(i))->setChecked(false);
    w.findChild<QCheckBox*>("prnCheck(2)")->setChecked(true);
    Clic(w, "FormatButton");
    EXPECT_EQ(proposto, scelto);  // the last export is proposed
    EXPECT_EQ(Leggi(scelto).toStdString(), testi(2)[0] + "\r\u00A7" + testi(2)[1] + "\r\n");

    // Nothing chosen: CR LF alone.
    w.findChild<QCheckBox*>("prnCheck(2)")->setChecked(false);
    Clic(w, "FormatButton");
    EXPECT_EQ(Leggi(scelto), QByteArray("\r\n"));
    EXPECT_TRUE(sink.messaggi.empty());

    // Cancelled: nothing written, the name stays.
    scelto.clear();
    Clic(w, "FormatButton");
    EXPECT_EQ(P.TitoloFile, dir.filePath("relazione.txt").toStdString());
}

TEST_F(Finestre, FailedExportSaysWhyAndKeepsTheName) {
    P.Edizione = "C";
    P.TitoloFile = "trave";
    PrintFrm w(P, S, st, sink, dir.path());
    const QString bloccato = dir.filePath("manca/relazione.txt");  // folder that does not exist
    w.sceltaFile = [&](const QString&) { return bloccato; };
    Clic(w, "FormatButton");
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].titolo, "Impossibile salvare il file!");
    EXPECT_EQ(sink.messaggi[0].icona, MsgIcon::Critical);
    EXPECT_NE(sink.messaggi[0].testo.find(bloccato.toStdString()), std::string::npos);
    EXPECT_EQ(P.TitoloFile, "trave");
    EXPECT_FALSE(QFile::exists(bloccato));
}
