/*
 * Builds the dialog of the eight design actions, each box bound through a pointer to one double of
 * the project, so leaving a box writes straight into the project. The boxes are created in table
 * order, which is also the Down/Enter ring, then moved into their group boxes by metti; Tab
 * follows a separate list. The first-cracking moments are computed once, here, and only shown.
 * aperti_ is built in the initializer list, before any box exists, and Ok_Click and reject ask it
 * whether anything changed, choosing between confirming and a plain close.
 */
#include "input/SollFrm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "checks/Fessurazione.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "model/Regole.h"
#include "project/Conferme.h"
#include "project/Progetto.h"
#include "widgets/CasellaNumerica.h"
#include "widgets/Controlli.h"
#include "widgets/FormGeometry.h"
#include "widgets/Numeri.h"

namespace miradux {

SollFrm::SollFrm(Progetto& P, QWidget* parent) : QDialog(parent), P_(P), aperti_(P, this) {
    setObjectName("SollFrm");
    setWindowTitle("Sollecitazioni");

    // One box: its name, name label and unit label, and the action it edits; in the order
    // of the ring that Down and Enter follow.
    struct Voce {
        const char* nome;
        const char* etichetta;
        const char* unita;
        const UnitaCasella* misura;  // what its messages state values in
        double* valore;
        CasellaNumerica* box = nullptr;
    };
    // Each entry keeps the address of its project field; the lambdas below capture that address,
    // not the Voce, because voci is a local array that ends with the constructor.
    Voce voci[] = {
        {"MuText", "Msd", "kN m", &in::kNm, &P_.Msd},   {"VuText", "Vsd", "kN ", &in::kN, &P_.Vsd},
        {"MiText", "Mi", "kN m", &in::kNm, &P_.Mi},     {"MfText", "Mqp", "kN m", &in::kNm, &P_.Mqp},
        {"MFreText", "Mf", "kN m", &in::kNm, &P_.Mfre}, {"Vftext", "Vf", "kN ", &in::kN, &P_.Vfre},
        {"MraText", "Mr", "kN m", &in::kNm, &P_.Mra},   {"Vratext", "Vr", "kN ", &in::kN, &P_.Vra},
    };
    // The enum indexes voci, so its order must match the table rows: Mi is 2 because MiText is the
    // third entry.
    enum { Mu, Vu, Mi, Mf, MFre, Vf, Mra, Vra };
    for (Voce& v : voci) {
        v.box = Casella(this, v.nome, 1);
        double* valore = v.valore;
        v.box->setText(Fmt("2.2", *valore, P_.Separatore));
        // The entry text is the stored value as it is (Num), the exit text the formatted one, so
        // editing starts from the stored number, not from its display.
        v.box->testoEntrata = [this, valore] { return Num(*valore, P_.Separatore); };
        v.box->conRegola(regola::Qualsiasi, *v.misura, [valore](double x) { *valore = x; });
        v.box->testoUscita = [this, valore] { return Fmt("2.2", *valore, P_.Separatore); };
    }
    // Down and Enter go round the ring in the order of the table, Up back.
    QList<QWidget*> anello;
    // The ring runs Msd, Vsd, Mi, Mqp, Mf, Vf, Mr, Vr and back to Msd.
    for (const Voce& v : voci) anello << v.box;
    CasellaNumerica::Concatena(anello, true);
    // MiText_ is kept for showEvent, which gives it the first focus.
    MiText_ = voci[Mi].box;

    // Places box k at (riga, colonna) of the grid: name label, box, unit label.
    auto metti = [&](QGridLayout* g, int riga, int colonna, int k) {
        QWidget* f = g->parentWidget();
        g->addWidget(Etichetta(voci[k].etichetta, f), riga, colonna);
        // Every box was created on the dialog; setParent moves it into the group box whose grid it
        // joins.
        voci[k].box->setParent(f);
        g->addWidget(voci[k].box, riga, colonna + 1);
        g->addWidget(Etichetta(voci[k].unita, f), riga, colonna + 2);
    };

    auto* tutto = new QVBoxLayout(this);
    auto* sopra = new QHBoxLayout;
    auto* iniziale = new QGroupBox("Momento iniziale", this);
    iniziale->setObjectName("Frame1");
    auto* gi = new QGridLayout(iniziale);
    metti(gi, 0, 0, Mi);
    sopra->addWidget(iniziale);
    auto* fess = new QGroupBox("Mom.di prima fess.  (kNm)", this);
    fess->setObjectName("Frame4");
    auto* gf = new QHBoxLayout(fess);
    // Local labels: they are filled once below and are not refreshed while the dialog is open.
    QLabel* MpfView[2];
    for (int i = 0; i < 2; ++i) {
        MpfView[i] = Valore(fess, QString("MpfView(%1)").arg(i), 80);
        gf->addWidget(MpfView[i]);
    }
    sopra->addWidget(fess);
    tutto->addLayout(sopra);

    auto* slu = new QGroupBox("Sollecitazioni allo S.L.U.", this);
    slu->setObjectName("Frame2");
    auto* gu = new QGridLayout(slu);
    metti(gu, 0, 0, Mu);
    metti(gu, 0, 3, Vu);
    tutto->addWidget(slu);

    auto* sle = new QGroupBox("Sollecitazioni allo S.L. E.", this);
    sle->setObjectName("Frame3");
    auto* ge = new QGridLayout(sle);
    // The quasi-permanent row has a moment only; shear boxes sit at column 4 of the frequent and
    // rare rows.
    const char* combinazioni[] = {"combinazione quasi permanente", "combinazione frequente", "combinazione rara"};
    for (int r = 0; r < 3; ++r) ge->addWidget(Etichetta(combinazioni[r], sle), r, 0);
    metti(ge, 0, 1, Mf);
    metti(ge, 1, 1, MFre);
    metti(ge, 1, 4, Vf);
    metti(ge, 2, 1, Mra);
    metti(ge, 2, 4, Vra);
    tutto->addWidget(sle);

    auto* piede = new QHBoxLayout;
    piede->addStretch(1);
    QPushButton* ok = Pulsante("&OK", this, "Ok");
    connect(ok, &QPushButton::clicked, this, &SollFrm::Ok_Click);
    piede->addWidget(ok);
    tutto->addLayout(piede);

    // Tab keeps its own order, apart from the ring of the arrows.
    const QList<QWidget*> tab = {voci[Mi].box, voci[Mf].box, voci[MFre].box, voci[Mra].box, voci[Mu].box,
                                 voci[Vu].box, ok, voci[Vf].box, voci[Vra].box};
    // setTabOrder links consecutive entries, giving the chain Mi, Mqp, Mf, Mr, Msd, Vsd, OK, Vf,
    // Vr.
    for (qsizetype i = 0; i + 1 < tab.size(); ++i) setTabOrder(tab[i], tab[i + 1]);

    // The cracking moments of the section as its last property computation left them,
    // under the final prestress.
    const MomentiFessurazione Mpf = MomentiPrimaFessurazione(P_.Sezione(), P_.Materiali(), P_.Pfin, P_.Mprec);
    MpfPos_ = Mpf.pos;
    MpfNeg_ = Mpf.neg;
    MpfView[0]->setText(Fmt("2.2", MpfPos_, P_.Separatore));
    // Only the display of the negative moment is negated; MpfNeg_ keeps the value as computed.
    MpfView[1]->setText(Fmt("2.2", -MpfNeg_, P_.Separatore));

    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    AdattaAlloSchermo(this, sizeHint());
}

void SollFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // attivato_ limits the first-focus step to the first show; a later show leaves the focus where
    // Qt puts it.
    if (attivato_) return;
    attivato_ = true;
    MiText_->setFocus(Qt::OtherFocusReason);
}

void SollFrm::Ok_Click() {
    // The confirmation runs only after a change; accept follows either way, so OK always closes
    // the dialog.
    if (!aperti_.invariati()) ConfermaSollecitazioni(P_, MessaggiDi(P_));
    accept();
}

void SollFrm::reject() {
    // With a change the close goes through Ok_Click, so the dialog ends accepted rather than
    // rejected.
    if (aperti_.invariati()) {
        QDialog::reject();
        return;
    }
    Ok_Click();
}

}  // namespace miradux
