#pragma once
// What the tests of the input dialogs share: a new project that records its messages,
// typing into a box as the user does, scripts that drive the modal dialogs the main window
// opens, and the picture of each dialog saved for a person to look at.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "widgets/CasellaNumerica.h"
#include "model/LivelliDiProva.h"
#include "model/Tools.h"
#include "project/NuovoProgetto.h"
#include "project/Riapertura.h"

namespace miradux::prova {

// A new project driven through the dialogs: whatever state a test leaves, it saves and
// opens again with the same report.
struct ProgettoDialoghi : NuovoProgetto {
    ~ProgettoDialoghi() {
        if (riapri) VerificaRiapertura(P);
    }
    bool riapri = true;  // false: the test stores directly what no dialog or file makes
};

// Shows the window as the active one, so that the focus moves as it does for the user.
inline void attiva(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
}

template <class T = CasellaNumerica>
T* trova(const QWidget& w, const QString& nome) {
    T* c = w.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome.toStdString();
    return c;
}

inline QString testo(const QWidget& w, const QString& etichetta) { return trova<QLabel>(w, etichetta)->text(); }

// Enters the box, types over what it shows and presses Enter, which leaves it for the next.
inline void scrivi(QWidget* box, const QString& t) {
    box->setFocus();
    QTest::keyClicks(box, t);
    QTest::keyClick(box, Qt::Key_Return);
}

// Types the texts in turn into the box that has the focus, each followed by Enter.
inline void detta(const QStringList& testi) {
    for (const QString& t : testi) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr) << t.toStdString();
        QTest::keyClicks(box, t);
        QTest::keyClick(box, Qt::Key_Return);
    }
}

// A click of the user on line `riga` of the list, or below its lines with -1.
inline void clicRiga(QListWidget* l, int riga) {
    const QPoint p = riga >= 0 ? l->visualItemRect(l->item(riga)).center() : QPoint(5, l->viewport()->height() - 3);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
}

// Saves the window's picture as <objectName><suffisso>.png in the folder "dialoghi" beside
// the test program.
inline void fotografa(QWidget& w, const QString& suffisso = {}) {
    QDir d(QCoreApplication::applicationDirPath());
    d.mkpath("dialoghi");
    const QString file = d.filePath("dialoghi/" + w.objectName() + suffisso + ".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

// Drives the modal dialogs that open while it lives: each step runs once the dialog it
// names is the modal window on top, made the active one.
class Copione {
public:
    struct Passo {
        QString dialogo;
        std::function<void(QWidget&)> azione;
        // The dialog is ready for the step (by default as soon as it is on top).
        std::function<bool(QWidget&)> pronto = [](QWidget&) { return true; };
    };
    explicit Copione(QList<Passo> passi) : passi_(std::move(passi)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { avanza(); });
        timer_.start();
        tempo_.start();
    }
    bool finito() const { return passi_.isEmpty(); }

private:
    void avanza() {
        QWidget* w = QApplication::activeModalWidget();
        // A dialog the script does not expect would wait for ever: it is closed.
        if (w && tempo_.elapsed() > AttesaMassima) {
            ADD_FAILURE() << "dialogo inatteso: " << w->objectName().toStdString();
            w->close();
            return;
        }
        if (passi_.isEmpty() || !w || !w->isVisible() || w->objectName() != passi_.front().dialogo ||
            !passi_.front().pronto(*w))
            return;
        const Passo p = passi_.takeFirst();
        QApplication::setActiveWindow(w);
        p.azione(*w);
    }
    static constexpr qint64 AttesaMassima = 20000;  // ms
    QList<Passo> passi_;
    QTimer timer_;
    QElapsedTimer tempo_;
};

}  // namespace miradux::prova
