/*
 * Builds a dialog whose three tab pages edit the same project: bar levels, shear steel and
 * prestressing. The constructor builds the pages and loads each one (apri). The first show
 * activates them once (attiva) and puts the focus on the bar count. Each change of tab refreshes
 * the page shown (mostra). OK, Esc and the close box all go through aperti_. Unchanged data close
 * at once; changed data must first pass ConfermaArmatura.
 */
#include "input/ArmaturaFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/CasellaNumerica.h"
#include "widgets/FormGeometry.h"
#include "input/ArmaturaTaglio.h"
#include "project/Conferme.h"
#include "widgets/Controlli.h"
#include "input/LivelliArmatura.h"
#include "input/Precompressione.h"
#include "project/Progetto.h"

namespace miradux {

namespace {
// Tab indices in the order the pages are added below. SSTab1_Click relies on this order.
constexpr int SchedaLivelli = 0, SchedaTaglio = 1, SchedaPrecompressione = 2;
}

ArmaturaFrm::ArmaturaFrm(Progetto& P, QWidget* parent) : QDialog(parent), P_(P), aperti_(P, this) {
    setObjectName("ArmaturaFrm");
    setWindowTitle("Armatura");
    auto* tutto = new QVBoxLayout(this);
    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName("SSTab1");
    livelli_ = new LivelliArmatura(P_);
    taglio_ = new ArmaturaTaglio(P_);
    prec_ = new Precompressione(P_);
    SSTab1_->addTab(livelli_, "Armatura  ordinaria a flessione");
    SSTab1_->addTab(taglio_, "Armatura a taglio");
    SSTab1_->addTab(prec_, "Precompressione");
    tutto->addWidget(SSTab1_);
    auto* piede = new QHBoxLayout;
    piede->addStretch(1);
    QPushButton* ok = Pulsante("&OK", this, "Ok");
    connect(ok, &QPushButton::clicked, this, &ArmaturaFrm::Ok_Click);
    piede->addWidget(ok);
    tutto->addLayout(piede);

    // Opening: the three tabs from the stored model.
    livelli_->apri();
    prec_->apri();
    taglio_->apri();
    connect(SSTab1_, &QTabWidget::currentChanged, this, &ArmaturaFrm::SSTab1_Click);
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    AdattaAlloSchermo(this, sizeHint());
}

void ArmaturaFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // attivato_ makes activation happen on the first show only. A dialog shown again keeps its tab
    // and field contents.
    if (attivato_) return;
    attivato_ = true;
    livelli_->attiva();
    taglio_->attiva();
    prec_->attiva();
    SSTab1_->setCurrentIndex(SchedaLivelli);
    livelli_->numeroBarre()->setFocus(Qt::OtherFocusReason);
}

// An index outside the three pages, such as -1 with no current tab, refreshes nothing.
void ArmaturaFrm::SSTab1_Click(int scheda) {
    switch (scheda) {
    case SchedaLivelli: livelli_->mostra(); break;
    case SchedaTaglio: taglio_->mostra(); break;
    case SchedaPrecompressione: prec_->mostra(); break;
    default: break;
    }
}

void ArmaturaFrm::Ok_Click() {
    // Untouched, the reinforcement keeps the results and the saved state; a Yes to the
    // strand-stress question keeps the dialog open for the correction.
    if (!aperti_.invariati() && !ConfermaArmatura(P_, MessaggiDi(P_))) return;
    accept();
}

// Unchanged data close as a plain cancel. Changed data go through Ok_Click, so a refused
// confirmation leaves the dialog open.
void ArmaturaFrm::reject() {
    if (aperti_.invariati()) {
        QDialog::reject();
        return;
    }
    Ok_Click();
}

}  // namespace miradux
