#include "widgets/CasellaNumerica.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "widgets/QtMessageSink.h"
#include "widgets/Tasti.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/Tools.h"

using namespace miradux;

namespace {

// A button and three boxes in an active window, the button first in the tab order; the
// first box edits `valore` (≥ 0) and shows it with "2.2", as the dialogs do. The boxes say
// why they refuse an entry to `sink`.
struct Modulo {
    explicit Modulo(int modo = 0, bool casellaPrima = false) {
        auto* lay = new QVBoxLayout(&w);
        if (!casellaPrima) lay->addWidget(ok = new QPushButton("OK", &w));
        for (CasellaNumerica*& c : caselle) lay->addWidget(c = new CasellaNumerica(modo, &w));
        if (casellaPrima) lay->addWidget(ok = new QPushButton("OK", &w));
        CasellaNumerica* a = caselle[0];
        auto mostra = [this] { return QString::fromStdString(Formatta("2.2", valore, sep)); };
        a->testoEntrata = mostra;
        a->testoUscita = mostra;
        a->conRegola(regola::NonNegativo, in::Numero, [this](double v) { valore = v; });
        CasellaNumerica::Avvisi(&w, sink);
        QObject::connect(a, &CasellaNumerica::lasciata, [this] { ++uscite; });
        w.show();
        QApplication::setActiveWindow(&w);
    }
    // Gives the box the focus, types the keys and leaves it.
    void scrivi(CasellaNumerica* c, const char* tasti) {
        c->setFocus();
        QTest::keyClicks(c, tasti);
    }
    const char sep = '.';  // the numbers of the boxes are written with a point
    RecordingSink sink;
    QWidget w;
    CasellaNumerica* caselle[3] = {};
    QPushButton* ok = nullptr;
    double valore = 14.78;
    int uscite = 0;
};

}  // namespace

TEST(CasellaNumerica, GettingTheFocusShowsTheStoredValueSelected) {
    Modulo m;
    CasellaNumerica* a = m.caselle[0];
    a->setText("vecchio");
    a->setFocus();
    EXPECT_EQ(a->text(), " 14.78");
    EXPECT_EQ(a->selectedText(), " 14.78");  // the next key replaces it
    QTest::keyClicks(a, "3");
    EXPECT_EQ(a->text(), "3");

    // Another window comes and goes: what was typed stays, and nothing is read yet.
    {
        QWidget altra;
        altra.show();
        QApplication::setActiveWindow(&altra);
        QApplication::setActiveWindow(&m.w);
    }
    EXPECT_EQ(a->text(), "3");
    EXPECT_EQ(m.uscite, 0);

    // A window that opens with the focus in a box shows its value there too.
    Modulo n(0, true);
    EXPECT_EQ(QApplication::focusWidget(), n.caselle[0]);
    EXPECT_EQ(n.caselle[0]->selectedText(), " 14.78");
}

TEST(CasellaNumerica, EditingKeysAndClipboardShortcutsAlwaysWork) {
    Modulo m;
    CasellaNumerica* a = m.caselle[0];
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Home);
    prova::tasto(a, Qt::Key_Delete);  // the blank that "2.2" put in front
    EXPECT_EQ(a->text(), "14.78");
    QTest::keyClick(a, Qt::Key_End);
    prova::tasto(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "14.7");
    QTest::keyClick(a, Qt::Key_Left);
    prova::tasto(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), "147");
    prova::tasto(a, Qt::Key_A, Qt::ControlModifier);
    prova::tasto(a, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(a->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "147");
    prova::tasto(a, Qt::Key_V, Qt::ControlModifier);
    prova::tasto(a, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(a->text(), "147147");
    prova::tasto(a, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(a->text(), "147");
    m.ok->setFocus();
    EXPECT_DOUBLE_EQ(m.valore, 147);
    EXPECT_EQ(a->text(), "147.00");
}

TEST(CasellaNumerica, EachModeLetsThroughItsOwnCharacters) {
    struct Caso {
        int modo;
        const char* tasti;
        const char* testo;
    } casi[] = {
        {0, "-1,5a.2; ", "1,5.2"},
        {1, "-1,5a.2; ", "-1,5.2"},
        {2, "Trave 1,5/a@{", "Trave 1,5/a"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modo);
        Modulo m(c.modo);
        m.scrivi(m.caselle[1], c.tasti);
        EXPECT_EQ(m.caselle[1]->text(), c.testo);
    }
}

TEST(CasellaNumerica, APasteHoldingARefusedCharacterIsRefusedWhole) {
    Modulo m;
    CasellaNumerica* b = m.caselle[1];
    struct Caso {
        const char* appunti;
        const char* testo;
    } casi[] = {{"1 000", "5"}, {"1;5", "5"}, {"-2", "5"}, {"12.5", "512.5"}, {",5", "5,5"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.appunti);
        b->setText("5");
        b->setFocus();
        b->end(false);
        QGuiApplication::clipboard()->setText(c.appunti);
        prova::tasto(b, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b->text(), c.testo);
        b->setText("5");
        QMimeData trascinato;  // dropped at the end of the box
        trascinato.setText(c.appunti);
        const QPoint fine(b->width() - 2, b->height() / 2);
        QDragEnterEvent entrata(fine, Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &entrata);
        QDropEvent rilascio(fine, Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &rilascio);
        EXPECT_EQ(b->text(), c.testo);
    }
    // What the program itself writes is not judged, whichever setText it calls.
    static_cast<QLineEdit*>(b)->setText(" 1,5");
    EXPECT_EQ(b->text(), " 1,5");
}

// A text that is no number, or a number beyond the box's rule, brings back the stored value
// and says why; an emptied box, where nothing was typed, brings it back without a word.
TEST(CasellaNumerica, ARefusedEntryBringsBackTheStoredValueAndSaysWhy) {
    const auto rifiuto = [](const std::string& valore, const std::string& motivo) {
        return Messaggio{"Impossibile accettare il dato!",
                         "Il valore " + valore + " non è ammesso: " + motivo +
                             ".\rLa casella mostra di nuovo il valore memorizzato.",
                         MsgIcon::Critical};
    };
    // The box showed " 14.78"; a 9 typed before the blank gives "9 14.78", which must not
    // be read as 914.78 (nor as 9).
    Modulo m;
    CasellaNumerica* a = m.caselle[0];
    // A width typed in m, as the project file admits it.
    a->conRegola(regola::Larghezza, UnitaCasella{unita::M, ComeDigitato}, [&m](double v) { m.valore = v; });
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Home);
    QTest::keyClicks(a, "9");
    ASSERT_EQ(a->text(), "9 14.78");
    m.ok->setFocus();
    EXPECT_DOUBLE_EQ(m.valore, 14.78);
    EXPECT_EQ(a->text(), " 14.78");
    EXPECT_EQ(m.uscite, 1);
    ASSERT_EQ(m.sink.messaggi.size(), 1u);
    EXPECT_EQ(m.sink.messaggi[0], rifiuto("\"9 14.78\"", "valore non leggibile"));

    struct Caso {
        const char* tasti;
        double valore;
        std::string motivo;  // "" when the box says nothing
    } casi[] = {
        {"1..2", 14.78, "\"1..2\": valore non leggibile"},
        {"1,2.5", 14.78, "\"1,2.5\": valore non leggibile"},
        {"", 14.78, ""},
        {".", 14.78, "\".\": valore non leggibile"},
        {"30", 30, ""},
        {"2.5", 2.5, ""},
        {"7,25", 7.25, ""},
        // Wider than any outline: 50 m is the bound, which is taken.
        {"50.5", 7.25, "50.5 m: valore oltre il massimo di 50 m"},
        {"50", 50, ""},
        // A number of a magnitude no value has, whatever the box's rule, in the box's unit.
        {"123456789012", 50, "1.23456789e+11 m: valore fuori dai limiti di grandezza ammessi"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        m.sink.messaggi.clear();
        m.scrivi(a, c.tasti);
        if (!*c.tasti) prova::tasto(a, Qt::Key_Delete);
        m.ok->setFocus();
        EXPECT_DOUBLE_EQ(m.valore, c.valore);
        EXPECT_EQ(a->text().toStdString(), Formatta("2.2", c.valore, m.sep));
        if (c.motivo.empty()) {
            EXPECT_TRUE(m.sink.messaggi.empty());
        } else {
            const std::size_t due = c.motivo.rfind(": ");
            ASSERT_EQ(m.sink.messaggi.size(), 1u);
            EXPECT_EQ(m.sink.messaggi[0], rifiuto(c.motivo.substr(0, due), c.motivo.substr(due + 2)));
        }
    }
}

TEST(CasellaNumerica, EnterAndDownGoToTheNextBoxUpToThePreviousOne) {
    Modulo m;
    auto [a, b, c] = m.caselle;
    CasellaNumerica::Concatena({a, b, c, m.ok});
    struct Passo {
        CasellaNumerica* da;
        Qt::Key tasto;
        QWidget* a;
    } passi[] = {
        {a, Qt::Key_Return, b}, {b, Qt::Key_Down, c}, {c, Qt::Key_Up, b},
        {c, Qt::Key_Enter, m.ok},  // to the button, where a second Enter presses it
        {a, Qt::Key_Up, a},        // nothing above the first box
    };
    for (const Passo& p : passi) {
        p.da->setFocus();
        QTest::keyClick(p.da, p.tasto);
        EXPECT_EQ(QApplication::focusWidget(), p.a) << p.da->objectName().toStdString() << " " << p.tasto;
    }
    // A disabled box is passed over, in both directions; a chain can close on itself.
    b->setEnabled(false);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), c);
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), a);
    CasellaNumerica::Concatena({a, b, c}, true);
    QTest::keyClick(a, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), c);
}

TEST(CasellaNumerica, ABoxLeftUnchangedStoresNothing) {
    // 1.125 is shown as "1.13" with two decimals: passing through must not store 1.13.
    Modulo m;
    m.valore = 1.125;
    CasellaNumerica* a = m.caselle[0];
    a->setFocus();
    EXPECT_EQ(a->text(), "  1.13");
    m.ok->setFocus();
    EXPECT_DOUBLE_EQ(m.valore, 1.125);
    EXPECT_EQ(m.uscite, 1);  // the other leaving steps still run

    // Typed, even the same digits, the value is read and stored.
    m.scrivi(a, "1.13");
    m.ok->setFocus();
    EXPECT_DOUBLE_EQ(m.valore, 1.13);
    EXPECT_EQ(m.uscite, 2);
}

TEST(CasellaNumerica, ANameBoxHandsOverItsTextOnlyWhenChanged) {
    Modulo m(2);
    CasellaNumerica* a = m.caselle[0];
    QString nome = "VXM";
    int consegne = 0;
    a->memorizza = [](double) {
        ADD_FAILURE() << "a name box reads no number";
        return std::string();
    };
    a->memorizzaTesto = [&](const QString& t) {
        nome = t;
        ++consegne;
    };
    a->testoEntrata = [&] { return nome; };
    a->testoUscita = [&] { return nome; };
    a->setFocus();
    m.ok->setFocus();  // left unchanged: nothing handed over
    EXPECT_EQ(consegne, 0);
    m.scrivi(a, "Tessuto 2 / 300");
    m.ok->setFocus();
    EXPECT_EQ(consegne, 1);
    EXPECT_EQ(nome, "Tessuto 2 / 300");
    EXPECT_EQ(m.uscite, 2);  // the leaving steps ran both times
}

TEST(CasellaNumerica, ARowEditorDecidesBeforeTheArrowsMove) {
    Modulo m;
    auto [a, b, c] = m.caselle;
    CasellaNumerica::Concatena({a, b, c}, true);
    QList<bool> chieste;
    // Up is refused (the first row has none above), Down goes on.
    a->primaDiSpostare = [&](bool giu) {
        chieste << giu;
        return giu;
    };
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_EQ(m.uscite, 0);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_EQ(chieste, QList<bool>({false, true}));
}

TEST(CasellaNumerica, LeavingTheBoxOfAWindowReadsWhatWasTyped) {
    // A window acting on its data without taking the focus (a shortcut, its close box)
    // first has the box being edited read.
    Modulo m;
    CasellaNumerica* a = m.caselle[0];
    m.scrivi(a, "3");
    CasellaNumerica::LasciaCasella(&m.w);
    EXPECT_DOUBLE_EQ(m.valore, 3);
    EXPECT_EQ(m.uscite, 1);
    EXPECT_FALSE(a->hasFocus());
    CasellaNumerica::LasciaCasella(&m.w);  // nothing being edited: nothing happens
    EXPECT_EQ(m.uscite, 1);
}

// The message of a refused entry is a real message box over the window, shown as Enter
// leaves the box: once it is closed, the focus is in the next box, which shows its own value
// selected, and the refused box shows the stored value.
TEST(CasellaNumerica, TheRefusalMessageBoxLeavesTheFocusWhereTheUserWent) {
    Modulo m;
    auto [a, b, c] = m.caselle;
    QtMessageSink finestre(&m.w);
    CasellaNumerica::Avvisi(&m.w, finestre);
    CasellaNumerica::Concatena({a, b, c}, true);
    b->testoEntrata = [] { return QString("2"); };
    QString titolo, testo;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titolo = box->windowTitle();
        testo = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    m.scrivi(a, "1..2");
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(titolo, "Impossibile accettare il dato!");
    EXPECT_TRUE(testo.startsWith("Il valore \"1..2\" non è ammesso")) << testo.toStdString();
    QApplication::setActiveWindow(&m.w);
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_EQ(b->selectedText(), "2");
    EXPECT_EQ(a->text(), " 14.78");
    EXPECT_DOUBLE_EQ(m.valore, 14.78);
    // Typing goes on in the next box.
    QTest::keyClicks(b, "7");
    EXPECT_EQ(b->text(), "7");
}
