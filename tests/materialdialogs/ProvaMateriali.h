#pragma once
// A new project for the materials dialogs, with messages recorded and the Italian
// decimal comma; helpers to type into a box as the user does and to save a window's
// picture under the build folder ("dialoghi"), named after the window.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "widgets/CasellaNumerica.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/Tools.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "project/Riapertura.h"

namespace miradux::prova {

struct ProgettoNuovo {
    ProgettoNuovo() {
        P.Separatore = ',';
        Init(P);
        P.Messaggi = &sink;
    }
    // Whatever state the dialogs left, it saves and opens again with the same report; a
    // test that stores directly what no dialog or file makes says so.
    ~ProgettoNuovo() {
        if (riapri) VerificaRiapertura(P);
    }
    ProgettoNuovo(const ProgettoNuovo&) = delete;
    ProgettoNuovo& operator=(const ProgettoNuovo&) = delete;
    // A complete 30 × 50 layer, so that "Calcolo" can be enabled.
    void strato() {
        P.Sezione().setTr(1, 1, 0.30);
        P.Sezione().setTr(1, 2, 0.30);
        P.Sezione().setTr(1, 3, 0.50);
    }
    // Results of every check, as after "Calcolo".
    void risultati() {
        for (int i = 1; i <= 4; ++i) P.setCalcEseguito(i, true);
        P.MStampaAbilitato = true;
    }
    RecordingSink sink;
    Progetto P;
    bool riapri = true;
};

// Shows the dialog as the active window, as it opens on screen.
inline void Apri(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
}

template <typename T = QWidget>
T* Figlio(QWidget& w, const char* nome) {
    T* f = w.findChild<T*>(nome);
    EXPECT_NE(f, nullptr) << nome;
    return f;
}

// Enters the box, types the text over what it shows (an empty text: clears it) and
// leaves it for the OK button; returns the text the box then shows.
inline QString Scrivi(QWidget& w, const char* nome, const char* testo) {
    auto* c = Figlio<CasellaNumerica>(w, nome);
    if (!c) return {};
    c->setFocus();
    c->selectAll();
    if (*testo)
        QTest::keyClicks(c, testo);
    else
        QTest::keyClick(c, Qt::Key_Delete);
    if (auto* ok = w.findChild<QWidget*>("Ok"))
        ok->setFocus();
    else
        c->clearFocus();
    return c->text();
}

// Runs `azione` on the modal window that the next step opens, once it is shown.
inline void QuandoAperta(std::function<void(QWidget*)> azione) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, azione] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            azione(m);
        }
    });
    t->start();
}

// A materials dialog on a new project, opened as the user does, with its controls at hand.
template <typename D>
struct BancoDialogo : ProgettoNuovo {
    MATERIALI& M() { return P.Materiali(); }
    D& apri() {
        dlg = std::make_unique<D>(P);
        Apri(*dlg);
        return *dlg;
    }
    QString testo(const char* nome) { return Figlio<QLabel>(*dlg, nome)->text().trimmed(); }
    QString casella(const char* nome) { return Figlio<QLineEdit>(*dlg, nome)->text().trimmed(); }
    bool abilitato(const char* nome) { return Figlio<QWidget>(*dlg, nome)->isEnabled(); }
    void clic(const char* nome) { Figlio<QAbstractButton>(*dlg, nome)->click(); }
    std::unique_ptr<D> dlg;
};

inline QString CartellaDialoghi() {
    const QString dir = QCoreApplication::applicationDirPath() + "/dialoghi";
    QDir().mkpath(dir);
    return dir;
}

// The window's picture, in dialoghi/<objectName><suffisso>.png.
inline void Fotografa(QWidget& w, const QString& suffisso = {}) {
    const QString file = CartellaDialoghi() + "/" + w.objectName() + suffisso + ".png";
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

}  // namespace miradux::prova
