/*
 * Shows and edits the debonding data of a section for its bottom and top strips, writing each
 * value straight into the project's materials and section. Leaving any box, or choosing the kind
 * of section, runs P_.Deriva and then shows the optimal anchorage length, design stress and strain
 * of both sides. The radio buttons reflect P_.SezInterm, and choosing an end section first sets
 * anchorage lengths through AncoraggiDiEstremita. There is no cancel: every way of closing
 * recomputes and accepts.
 */
#include "strengthening/DelFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/CasellaNumerica.h"
#include "widgets/Controlli.h"
#include "widgets/FormGeometry.h"
#include "widgets/Numeri.h"
#include "checks/Delaminazione.h"
#include "materials/MATERIALI.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Conferme.h"
#include "project/Progetto.h"

namespace miradux {

namespace {
// The anchorage lengths, which the model holds in mm.
constexpr UnitaCasella AncoraggioMm{{1, " mm"}, ComeDigitato};
}  // namespace

DelFrm::DelFrm(Progetto& P, QWidget* parent) : QDialog(parent), P_(P) {
    setObjectName("DelFrm");
    setWindowTitle("Dati per la delaminazione");
    auto* tutto = new QVBoxLayout(this);

    auto* tipo = new QGridLayout;
    Option1_[0] = new QRadioButton("sezione intermedia", this);
    Option1_[1] = new QRadioButton("sezione di estremità", this);
    KcrLbl_ = new QLabel("Kcr", this);
    Kcr_ = new CasellaNumerica(0, this);
    Kcr_->setObjectName("Kcr");
    Kcr_->setMaximumWidth(80);
    tipo->addWidget(Option1_[0], 0, 0);
    tipo->addWidget(KcrLbl_, 0, 1);
    tipo->addWidget(Kcr_, 0, 2);
    tipo->addWidget(Option1_[1], 1, 0);
    RckText_ = new CasellaNumerica(0, this);
    RckText_->setObjectName("RckText");
    RckText_->setMaximumWidth(80);
    tipo->addWidget(new QLabel("Rck calcestruzzo del copriferro", this), 2, 0);
    tipo->addWidget(RckText_, 2, 2);
    tipo->addWidget(new QLabel("(N/mm ²)", this), 2, 3);
    tipo->setColumnStretch(4, 1);
    tutto->addLayout(tipo);

    auto* tab = new QGridLayout;
    tab->addWidget(new QLabel("rinforzo \ninferiore", this), 0, 2, Qt::AlignCenter);
    tab->addWidget(new QLabel("rinforzo \nsuperiore", this), 0, 3, Qt::AlignCenter);
    tab->addWidget(new QLabel("lunghezza di ancoraggio ottimale (mm)", this), 1, 0, 1, 2);
    LaLbl_ = new QLabel("lunghezza di ancoraggio effettiva (mm)", this);
    tab->addWidget(LaLbl_, 2, 0, 1, 2);
    tab->addWidget(new QLabel("f<sub>fdd</sub>", this), 3, 0);
    tab->addWidget(new QLabel("(N/mm ²)", this), 3, 1);
    tab->addWidget(new QLabel("ε<sub>fdd</sub>", this), 4, 0);
    PerM_ = new QLabel(this);
    PerM_->setObjectName("PerM");
    tab->addWidget(PerM_, 4, 1);
    for (int i = 0; i < 2; ++i) {
        const QString n = QString("(%1)").arg(i);
        Option1_[i]->setObjectName("Option1" + n);
        LeView_[i] = Valore(this, "LeView" + n, 80, Qt::AlignRight | Qt::AlignVCenter);
        La_[i] = new CasellaNumerica(0, this);
        La_[i]->setObjectName("La" + n);
        FdView_[i] = Valore(this, "FdView" + n, 80, Qt::AlignRight | Qt::AlignVCenter);
        EdView_[i] = Valore(this, "EdView" + n, 80, Qt::AlignRight | Qt::AlignVCenter);
        tab->addWidget(LeView_[i], 1, 2 + i);
        tab->addWidget(La_[i], 2, 2 + i);
        tab->addWidget(FdView_[i], 3, 2 + i);
        tab->addWidget(EdView_[i], 4, 2 + i);
    }
    tutto->addLayout(tab);

    auto* esci = Pulsante("Esci", this, "Esci");
    connect(esci, &QPushButton::clicked, this, &DelFrm::Esci_Click);
    auto* sotto = new QHBoxLayout;
    sotto->addStretch(1);
    sotto->addWidget(esci);
    tutto->addLayout(sotto);

    connect(Option1_[0], &QRadioButton::clicked, this, &DelFrm::sezioneIntermedia);
    connect(Option1_[1], &QRadioButton::clicked, this, &DelFrm::sezioneEstremita);

    MATERIALI& M = P_.Materiali();
    SezCAP& S = P_.Sezione();
    // Kcr goes to the materials once it passes its rule; after leaving, the box shows the stored
    // value formatted.
    Kcr_->conRegola(regola::Kcr, in::Numero, [&M](double k) { M.Kcr = k; });
    Kcr_->testoUscita = [this, &M] { return Fmt("1.2", M.Kcr, P_.Separatore); };
    // The box shows the cover concrete in use; only a strength the user types is stored, so
    // that until then the cover follows the beam's concrete.
    auto Rck = [this, &M] { return Fmt("2.2", M.Copriferro().Rck / 1000, P_.Separatore); };
    RckText_->conRegola(regola::ResistenzaClsSupporto, in::Nmm2, [&M](double r) { M.setRckS(r); });
    RckText_->testoUscita = Rck;
    // A length of 0 or less is not an anchorage: the stored one stays.
    double* La[2] = {&S.LaInf, &S.LaSup};
    for (int i = 0; i < 2; ++i) {
        double* l = La[i];
        La_[i]->testoEntrata = [this, l] { return Fmt("2.2", *l, P_.Separatore); };
        // The same text is shown on entering and after leaving, in mm at scale 1.
        La_[i]->testoUscita = La_[i]->testoEntrata;
        La_[i]->conRegola(regola::NonNegativo, AncoraggioMm, [l](double v) {
            if (v > 0) *l = v;
        });
        // Each anchorage box is given the other one in both places.
        La_[i]->setVicini(La_[1 - i], La_[1 - i]);
    }
    for (CasellaNumerica* c : {Kcr_, RckText_, La_[0], La_[1]})
        connect(c, &CasellaNumerica::lasciata, this, &DelFrm::ricalcola);

    // MostraDel shows the strain times 1000, hence the per mille unit.
    PerM_->setText("( ‰)");
    // Filled once here, before the first show.
    RckText_->setText(Rck());
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    // Sized to its contents and centred, not scaled to the screen.
    adjustSize();
    CentraForm(this);
}

void DelFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (mostrato_) return;
    mostrato_ = true;
    // The stored kind of section is shown, not chosen: its anchorage lengths stay.
    Option1_[P_.SezInterm ? 0 : 1]->setChecked(true);
    // Enables the boxes of the stored kind, after which ricalcola fills the table.
    mostraSezione();
    ricalcola();
}

void DelFrm::MostraDel() {
    const DelaminazioneFaccia* facce[2] = {&P_.Delam.inf, &P_.Delam.sup};
    for (int i = 0; i < 2; ++i) {
        LeView_[i]->setText(Fmt("3.2", facce[i]->Le, P_.Separatore));
        FdView_[i]->setText(Fmt("3.2", facce[i]->Ffd, P_.Separatore));
        // eruD is a strain: times 1000 it gives the per mille shown, e.g. 0.0045 shows as 4.5.
        EdView_[i]->setText(Fmt("3.2", facce[i]->eruD * 1000, P_.Separatore));
    }
}

void DelFrm::ricalcola() {
    // MostraDel reads P_.Delam, so Deriva has to run first for the values to match the data just
    // edited.
    P_.Deriva();
    MostraDel();
}

// The boxes of the kind of section stored: kcr for an intermediate section, the available
// anchorage lengths for an end section.
void DelFrm::mostraSezione() {
    const bool intermedia = P_.SezInterm;
    // Only the boxes of the stored kind stay enabled; the other kind's boxes are cleared on screen
    // only, and their data are kept.
    for (CasellaNumerica* l : La_) l->setEnabled(!intermedia);
    LaLbl_->setEnabled(!intermedia);
    Kcr_->setEnabled(intermedia);
    KcrLbl_->setEnabled(intermedia);
    if (intermedia) {
        for (CasellaNumerica* l : La_) l->clear();
        Kcr_->setText(Fmt("2.2", P_.Materiali().Kcr, P_.Separatore));
        Kcr_->setFocus();
        return;
    }
    Kcr_->clear();
    const SezCAP& S = P_.Sezione();
    La_[0]->setText(Fmt("2.2", S.LaInf, P_.Separatore));
    La_[1]->setText(Fmt("2.2", S.LaSup, P_.Separatore));
    La_[0]->setFocus();
}

void DelFrm::sezioneIntermedia() {
    P_.SezInterm = true;
    mostraSezione();
    ricalcola();
}

void DelFrm::sezioneEstremita() {
    P_.SezInterm = false;
    // Runs before the boxes are filled, so they show the lengths it sets.
    AncoraggiDiEstremita(P_.Sezione(), P_.Materiali());
    mostraSezione();
    ricalcola();
}

void DelFrm::Esci_Click() {
    // Recomputes once more so that the data the caller reads match the last edit, even when a box
    // was not left.
    P_.Deriva();
    accept();
}

// Escape and the frame therefore keep every edit; nothing is undone.
void DelFrm::reject() { Esci_Click(); }

}  // namespace miradux
