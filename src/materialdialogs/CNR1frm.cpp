/*
 * Shows a fixed reference of two tables of partial factors, built through TabellaRiferimento, and
 * two floating white panels, one per system-type heading. The panels are children of the dialog
 * but belong to no layout, so their geometry is set by hand on each show and resize. A mouse move
 * over a heading shows its panel through the event filter; a move over the dialog itself hides
 * both panels.
 */
#include "materialdialogs/CNR1frm.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "widgets/FormGeometry.h"
#include "materialdialogs/TabellaRiferimento.h"
#include "widgets/Controlli.h"

namespace miradux {

namespace {
constexpr int LarghezzaColonna = 220;  // the columns of the two system types
}

CNR1frm::CNR1frm(QWidget* parent) : QDialog(parent) {
    setObjectName("CNR1frm");
    setWindowTitle("Valori proposti dalle istruzioni CNR-DT 200/2004");
    // Tracking on the dialog delivers mouseMoveEvent with no button pressed, which is what hides
    // the panels.
    setMouseTracking(true);
    auto* tutto = new QVBoxLayout(this);

    TabellaRiferimento materiale(this, tutto, "COEFFICIENTI PARZIALI DEL MATERIALE", "γ<sub>f</sub>");
    const char* sistemi[2] = {"Sistema tipo  A", "Sistema tipo  B"};
    // The heading row leaves the name and symbol columns blank.
    materiale.cella("", 0, 0, 1, 2);
    for (int i = 0; i < 2; ++i) {
        Label1_[i] = materiale.cella(sistemi[i], 0, 2 + i);
        Label1_[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1_[i]->setMouseTracking(true);
        // Tracking on each heading lets a plain move over it reach eventFilter.
        Label1_[i]->installEventFilter(this);
        materiale.griglia()->setColumnMinimumWidth(2 + i, LarghezzaColonna);
    }
    const struct {
        const char* nome;
        const char* simbolo;
        const char* A;
        const char* B;
    } righe[] = {{"rottura", "γ<sub>f</sub>", "1.10", "1.25"}, {"delaminazione", "γ<sub>f,d</sub>", "1.20", "1.50"}};
    // Material rows start at 1, below the heading row; the model table has no heading row, so r
    // restarts at 0 there.
    int r = 1;
    for (const auto& m : righe) {
        materiale.cella(m.nome, r, 0);
        materiale.cella(m.simbolo, r, 1);
        materiale.cella(m.A, r, 2);
        materiale.cella(m.B, r++, 3);
    }

    TabellaRiferimento modelli(this, tutto, "COEFFICIENTI PARZIALI PER I MODELLI DI RESISTENZA", "γ<sub>rd</sub>");
    const std::pair<const char*, const char*> valori[] = {
        {"flessione/pressoflessione", "1.00"}, {"taglio/torsione", "1.20"}, {"confinamento", "1.10"}};
    r = 0;
    for (const auto& [nome, valore] : valori) {
        modelli.cella(nome, r, 0);
        modelli.cella(valore, r++, 1);
    }
    modelli.griglia()->setColumnMinimumWidth(1, LarghezzaColonna);
    tutto->addStretch(1);

    PulsanteChiusura("Chiudi", this, tutto);

    const QString testi[2] = {
        "Sistemi FRP di cui sia disponibile la seguente documentazione tecnica e certificazione:\n"
        "1- prove per la caratterizzazione meccanica dei compositi e degli adesivi\n"
        "2- sperimentazione su travi (per i sistemi di rinforzo a flessione/taglio)"
        "   e su pilastri ( per i sistemi di rinforzo a compressione o pressoflessione)",
        "Sistemi FRP di cui si disponga delle sole prove\n"
        " di caratterizzazione delle proprietà meccaniche di compositi ed adesivi"};
    // The panels are placed in no layout: dispongiToolTip sets their position and height.
    for (int i = 0; i < 2; ++i) {
        auto* p = new QLabel(this);
        p->setObjectName(QString("ToolTipView_%1").arg(i));
        p->setText(testi[i]);
        p->setWordWrap(true);
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        p->setStyleSheet("QLabel { background-color: white; border: 1px solid black; padding: 4px; }");
        ToolTipView_[i] = p;
    }
    // expandedTo keeps the layout's width and raises the height to at least 300, leaving room
    // below the headings where the panels lie.
    AdattaAlloSchermo(this, sizeHint().expandedTo(QSize(0, 300)));
}

// The panels lie over the column of their system type, from below its heading down.
void CNR1frm::dispongiToolTip() {
    for (int i = 0; i < 2; ++i) {
        QLabel* p = ToolTipView_[i];
        // mapTo gives the heading's top-left in dialog coordinates, the frame in which the panel
        // geometry is set.
        const QRect h(Label1_[i]->mapTo(this, QPoint(0, 0)), Label1_[i]->size());
        // heightForWidth sizes the wrapped text to the heading's width, so the panel reaches down
        // as far as its text needs.
        p->setGeometry(h.left(), h.bottom() + 1, h.width(), p->heightForWidth(h.width()));
        // raise keeps each panel above the table cells it covers.
        p->raise();
    }
}

void CNR1frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The panels follow where the layout puts the headings, so they are placed once the dialog is
    // shown and again on every resize.
    dispongiToolTip();
}

void CNR1frm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    dispongiToolTip();
}

bool CNR1frm::eventFilter(QObject* o, QEvent* e) {
    // A move over a heading shows its panel and is consumed; other events and objects go on to
    // QDialog.
    if (e->type() == QEvent::MouseMove)
        for (int i = 0; i < 2; ++i)
            if (o == Label1_[i]) {
                ToolTipView_[i]->show();
                return true;
            }
    return QDialog::eventFilter(o, e);
}

void CNR1frm::mouseMoveEvent(QMouseEvent* e) {
    // A move that reaches the dialog itself hides both panels, the mouse being off the headings.
    NascondiToolTip();
    QDialog::mouseMoveEvent(e);
}

void CNR1frm::NascondiToolTip() {
    for (QLabel* p : ToolTipView_) p->hide();
}

}  // namespace miradux
