#include "widgets/QtMessageSink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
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
// "mm²" on the next, at whatever width the label lays the text out.
TEST(QtMessageSink, NewtonsPerSquareMillimetreStayOnOneLine) {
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
    sink.mostra("Impossibile accettare il dato!",
                "Il valore 20000 N/mm² non è ammesso: valore oltre il massimo di 10000 N/mm².\rLa casella mostra di "
                "nuovo il valore memorizzato.",
                MsgIcon::Critical);
    ASSERT_TRUE(testo.startsWith("Il valore 20000 N/"));
    for (const QString& riga : testo.split('\n')) {
        for (int larghezza = 5; larghezza <= 600; ++larghezza) {
            QTextLayout layout(riga, font);
            QTextOption opzione;
            opzione.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(opzione);
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(larghezza);
                EXPECT_FALSE(riga.left(l.textStart()).endsWith("N/")) << larghezza << " px: " << riga.toStdString();
            }
            layout.endLayout();
        }
    }
}
