/*
 * Small factory helpers for the materials windows: labels, grey read-only value views, buttons
 * that never act as default, numbered radio groups and a centred closing button. Each helper
 * parents its widgets to the given widget.
 */
#include "materials/ui/Viste.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/Tools.h"

namespace miradux {

namespace {
// Vista and SoloVisione share this style, so value views and disabled boxes look alike.
const char* const StileVista = "background-color: rgb(128, 128, 128); color: white;";
}

QLabel* Etichetta(const QString& testo, QWidget* parent, const char* nome) {
    auto* l = new QLabel(testo, parent);
    // A null name leaves the object name empty.
    if (nome) l->setObjectName(nome);
    return l;
}

QLabel* Vista(QWidget* parent, const char* nome) {
    auto* l = new QLabel(parent);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(StileVista);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(80);
    return l;
}

void SoloVisione(QLineEdit* casella) {
    casella->setEnabled(false);
    casella->setStyleSheet(QString("QLineEdit { %1 }").arg(StileVista));
}

QPushButton* Pulsante(const QString& testo, QWidget* parent, const char* nome) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    // With neither flag set, Enter pressed in an entry box does not trigger this button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QButtonGroup* Opzioni(const char* nome, std::initializer_list<const char*> testi, QWidget* parent, QBoxLayout* lay) {
    auto* g = new QButtonGroup(parent);
    g->setObjectName(nome);
    // Ids follow the order of testi from 0, and object names are nome_0, nome_1 and so on. For
    // example, three texts give ids 0 to 2.
    int i = 0;
    for (const char* t : testi) {
        // The radios belong to parent; the group is not a widget and only makes them exclusive and
        // numbered.
        auto* r = new QRadioButton(t, parent);
        r->setObjectName(QString("%1_%2").arg(nome).arg(i));
        g->addButton(r, i++);
        lay->addWidget(r);
    }
    return g;
}

QPushButton* PulsanteChiusura(const QString& testo, QDialog* finestra, QBoxLayout* lay) {
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    // The stretches on both sides centre the button, and a click accepts the window.
    auto* b = Pulsante(testo, finestra, "Command1");
    QObject::connect(b, &QPushButton::clicked, finestra, &QDialog::accept);
    riga->addWidget(b);
    riga->addStretch(1);
    lay->addLayout(riga);
    return b;
}

}  // namespace miradux
