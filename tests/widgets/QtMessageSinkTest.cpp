#include "widgets/QtMessageSink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

using namespace miradux;

TEST(QtMessageSink, MessageBoxesAreWideEnoughForTheirWholeTitle) {
    // A short text under a long title: the box alone would be sized to the text, and the
    // window manager would cut the title to "Imposs... il file!".
    struct Caso {
        const char* titolo;
        const char* testo;
        bool domanda;
    } casi[] = {
        {"Impossibile caricare il file!", "File non compatibile", false},
        {"Attenzione......", "Vuoi davvero uscire dal programma ?", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo);
        QtMessageSink sink;
        QString titolo;
        int larghezza = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            titolo = box->windowTitle();
            larghezza = box->width();
            box->button(c.domanda ? QMessageBox::No : QMessageBox::Ok)->click();
        });
        if (c.domanda)
            EXPECT_FALSE(sink.chiedi(c.titolo, c.testo));
        else
            sink.mostra(c.titolo, c.testo, MsgIcon::Critical);
        EXPECT_EQ(titolo, c.titolo);
        // The title in bold, and at least 100 px for the window's icon and buttons.
        QFont f = QApplication::font("QMdiSubWindowTitleBar");
        f.setBold(true);
        EXPECT_GE(larghezza, QFontMetrics(f).horizontalAdvance(c.titolo) + 100);
    }
}

TEST(QtMessageSink, ACarriageReturnBreaksTheLine) {
    QtMessageSink sink;
    QString testo;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        testo = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    sink.mostra("Attenzione!", "Il passo fra le strisce\rdovrà essere p <= 30.00\r\nfine", MsgIcon::Warning);
    EXPECT_EQ(testo, "Il passo fra le strisce\ndovrà essere p <= 30.00\nfine");
}

TEST(QtMessageSink, AQuestionShowsTheIconItIsGiven) {
    for (const MsgIcon i : {MsgIcon::Question, MsgIcon::NoIcon}) {
        QtMessageSink sink;
        QMessageBox::Icon vista = QMessageBox::Warning;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            vista = box->icon();
            box->button(QMessageBox::Yes)->click();
        });
        const bool si = i == MsgIcon::Question ? sink.chiedi("Attenzione", "Vuoi?") : sink.chiedi("Attenzione", "Vuoi?", i);
        EXPECT_TRUE(si);
        EXPECT_EQ(vista, i == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon);
    }
}

// A message box wraps its long lines; "N/mm²" never ends one line at "N/" and goes on with
// "mm²" on the next, and a number never ends a line that its unit begins ("200 N/mm²",
// "35.36 cm"), at whatever width the label lays the text out. A number that a word follows
// ("5 cm" beside "5 media") may break as any blank does.
TEST(QtMessageSink, ANumberAndItsUnitStayOnOneLine) {
    const QString messaggio =
        "Il valore 20000 N/mm² non è ammesso: valore oltre il massimo di 10000 N/mm².\r"
        "Il passo fra le strisce non rispetta le limitazioni previste\rdovrà essere p <= 35,36 cm\r"
        "il programma assumerà p = 35.00 cm; la sezione è alta 50 cm, larga 0.3 m, area 1500 cm² o 0.15 m²; "
        "Msd 90 kNm, Vsd 120 kN, 6.75 %, 0.198 ‰, beta 45 °, (50 mm <= wf <= 250 mm), 2 media";
    QtMessageSink sink;
    QString testo;
    QFont font;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* etichetta = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(etichetta, nullptr);
        EXPECT_TRUE(etichetta->wordWrap());
        testo = etichetta->text();
        font = etichetta->font();
        box->button(QMessageBox::Ok)->click();
    });
    sink.mostra("Attenzione!", messaggio.toStdString(), MsgIcon::Warning);
    // What the box shows reads as the message: the joints are invisible.
    QString letto = testo;
    letto.replace(QChar(0x00A0), ' ').remove(QChar(0x2060));
    EXPECT_EQ(letto, QString(messaggio).replace('\r', '\n'));
    // Where a line may end: at a width that lays it out otherwise too, "2 media" breaks.
    const QRegularExpression numeroAllaFine(R"(\d\s$)");
    const QRegularExpression unitaAllInizio(
        QStringLiteral("^(N/\u2060?mm²|kNm|kN|cm²|cm|mm|m²|m|%|‰|°)(?![\\p{L}\\p{N}])"));
    bool parolaDopoNumero = false;
    for (const QString& riga : testo.split('\n')) {
        for (int larghezza = 5; larghezza <= 600; ++larghezza) {
            QTextLayout layout(riga, font);
            QTextOption opzione;
            opzione.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(opzione);
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(larghezza);
                const QString prima = riga.left(l.textStart()), dopo = riga.mid(l.textStart());
                EXPECT_FALSE(prima.endsWith("N/")) << larghezza << " px: " << riga.toStdString();
                if (!prima.contains(numeroAllaFine)) continue;
                EXPECT_FALSE(dopo.contains(unitaAllInizio))
                    << larghezza << " px: " << prima.toStdString() << " | " << dopo.toStdString();
                parolaDopoNumero = parolaDopoNumero || dopo.startsWith("media");
            }
            layout.endLayout();
        }
    }
    EXPECT_TRUE(parolaDopoNumero);
}
