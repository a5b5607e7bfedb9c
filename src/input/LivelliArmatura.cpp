/*
 * Edits the section's reinforcement levels. For the current level, three fields give the number of
 * bars, the diameter in millimetres and the distance d in centimetres, each written into the
 * level's columns of Af when left. Leaving a field also stores the level's bar area, recounts the
 * levels, applies any pending arrow-key step and redraws the section; the list of levels is
 * rebuilt only after d. apri loads the tab for the project, attiva and mostra refresh it when
 * shown, and the button deletes the current level.
 */
#include "input/LivelliArmatura.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/CasellaNumerica.h"
#include "widgets/Numeri.h"
#include "canvas/PictureBox.h"
#include "widgets/Controlli.h"
#include "checks/Livelli.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

// Indexes into Livello_; Quota is 3, yet it reads and writes column 4 of Af.
constexpr int Barre = 0, Diametro = 1, Quota = 3;

// A field's value as the level stores it and as the field shows it.
double mostrato(const SezCAP& S, int cur, int k) {
    // The diameter is stored in metres and shown in millimetres (0.016 gives 16); d is stored in
    // metres and shown in centimetres (0.04 gives 4).
    switch (k) {
    case Barre: return S.Af(cur, 1);
    case Diametro: return S.Af(cur, 2) * 1000;
    default: return S.Af(cur, 4) * 100;
    }
}

}  // namespace

LivelliArmatura::LivelliArmatura(Progetto& P, QWidget* parent) : QWidget(parent), P_(P) {
    setObjectName("SchedaLivelli");
    auto* tutto = new QHBoxLayout(this);
    auto* sinistra = new QGridLayout;
    sinistra->addWidget(Etichetta("Livello ", this, "Label8(0)"), 0, 0);
    LivCor_ = Valore(this, "LivCor");
    sinistra->addWidget(LivCor_, 0, 1);
    struct Campo {
        int k;
        const char* etichetta;
        const char* nomeEtichetta;
    };
    const Campo campi[] = {
        {Barre, "n. Barre", "Label3(0)"}, {Diametro, "ø (mm)", "Label3(2)"}, {Quota, "d  ", "Label3(3)"}};
    int riga = 1;
    for (const Campo& c : campi) {
        sinistra->addWidget(Etichetta(c.etichetta, this, c.nomeEtichetta), riga, 0);
        Livello_[c.k] = Casella(this, QString("Livello(%1)").arg(c.k), 0);
        sinistra->addWidget(Livello_[c.k], riga, 1);
        ++riga;
    }
    // The "cm" label sits beside d, in row 3.
    sinistra->addWidget(Etichetta("cm", this, "Label1(6)"), 3, 2);
    ListLiv_ = Lista(this, "ListLiv");
    ListLiv_->setMinimumWidth(300);
    sinistra->addWidget(ListLiv_, 4, 0, 1, 3);
    QPushButton* Command2 = Pulsante("Elimina livello selezionato", this, "Command2");
    connect(Command2, &QPushButton::clicked, this, &LivelliArmatura::Command2_Click);
    sinistra->addWidget(Command2, 5, 0, 1, 3);
    tutto->addLayout(sinistra);

    auto* destra = new QVBoxLayout;
    SezGraph_ = Figura(this, "SezGraph", QSize(260, 260));
    destra->addWidget(SezGraph_);
    auto* altezza = new QHBoxLayout;
    altezza->addWidget(Etichetta("H sezione  ", this, "Labe25"));
    HView_ = Valore(this, "HView", 80);
    altezza->addWidget(HView_);
    altezza->addWidget(Etichetta("cm", this, "Label1(5)"));
    altezza->addStretch(1);
    destra->addLayout(altezza);
    destra->addStretch(1);
    tutto->addLayout(destra);

    for (int k : {Barre, Diametro, Quota}) {
        CasellaNumerica* c = Livello_[k];
        c->testoEntrata = [this, k] {
            entrata();
            return Livello_[k]->text();
        };
        // A left field shows the value read back from the level, formatted by testo.
        c->testoUscita = [this, k] { return testo(k, mostrato(P_.Sezione(), cur_, k)); };
        connect(c, &CasellaNumerica::lasciata, this, [this, k] { lasciata(k); });
    }
    Livello_[Barre]->conRegola(regola::Pezzi, in::Numero, [this](double n) { P_.Sezione().setAf(cur_, 1, n); });
    Livello_[Diametro]->conRegola(regola::Diametro, in::Mm, [this](double d) {
        SezCAP& S = P_.Sezione();
        S.setAf(cur_, 2, d);
        // Column 3 keeps AreaLivello for a single bar of the new diameter; column 5, for the whole
        // count, is refilled whenever any field is left.
        S.setAf(cur_, 3, AreaLivello(1, S.Af(cur_, 2)));
    });
    // A level whose centre is not inside the section is not taken: the project file refuses it.
    Livello_[Quota]->conRegola(
        regola::Lunghezza, in::Cm, [this](double h) { P_.Sezione().setAf(cur_, 4, h); },
        [this](double h, const Unita& u) { return MotivoLivello(h, P_.Sezione().Htot(), u); });

    CasellaNumerica::Concatena({Livello_[Barre], Livello_[Diametro], Livello_[Quota]}, true);
    // Arrow keys leave a pending step in passo_, which lasciata applies after the value is
    // written.
    TastiRighe(Livello_[Barre], Livello_[Quota], cur_, passo_, [] { return SezCAP::MaxLivelli; });
    AlClic(ListLiv_, [this](int r) {
        // Row r is level r+1, and no row gives level 1. The focus enters the bars field, whose
        // entry handler loads that level.
        cur_ = r >= 0 ? r + 1 : 1;
        Livello_[Barre]->setFocus(Qt::MouseFocusReason);
    });
}

void LivelliArmatura::apri() {
    const SezCAP& S = P_.Sezione();
    cur_ = 1;
    ListaLivelli();
    // With no level, the fields keep whatever text they had.
    if (S.Nl > 0)
        for (int k : {Barre, Diametro, Quota}) Livello_[k]->setText(testo(k, mostrato(S, 1, k)));
    disegna();
    HView_->setText(Fmt("2.2", S.Htot() * 100, P_.Separatore));
}

void LivelliArmatura::attiva() {
    LivCor_->setText(Fmt("2.0", cur_, P_.Separatore));
    if (ListLiv_->count() >= cur_) Evidenzia(ListLiv_, cur_ - 1);
}

void LivelliArmatura::mostra() {
    cur_ = 1;
    // The focus entering the first field loads level 1 through entrata.
    Livello_[Barre]->setFocus(Qt::OtherFocusReason);
}

// What field k shows of value v: the number of bars and the height as they are (a count per
// metre need not be whole, a height may hold millimetres), the diameter in whole millimetres.
QString LivelliArmatura::testo(int k, double v) const {
    return k == Diametro ? Fmt("2.0", v, P_.Separatore) : Num(v, P_.Separatore);
}

void LivelliArmatura::entrata() {
    const SezCAP& S = P_.Sezione();
    for (int k : {Barre, Diametro, Quota}) Livello_[k]->setText(testo(k, mostrato(S, cur_, k)));
    // A highlight only: the level changes by a click of the user.
    if (ListLiv_->count() >= cur_) Evidenzia(ListLiv_, cur_ - 1);
    LivCor_->setText(Fmt("2.0", cur_, P_.Separatore));
}

void LivelliArmatura::lasciata(int k) {
    SezCAP& S = P_.Sezione();
    // Recomputed whichever field was left, since both the count and the diameter feed it.
    S.setAf(cur_, 5, AreaLivello(S.Af(cur_, 1), S.Af(cur_, 2)));
    CalcNl(S);
    // The list is rebuilt only after d, the last field of a row.
    if (k == Quota) ListaLivelli();
    // The step is clamped: from level 1 a step of -1 stays on 1, and from MaxLivelli a step of +1
    // stays there.
    cur_ = std::clamp(cur_ + passo_, 1, SezCAP::MaxLivelli);
    passo_ = 0;
    LivCor_->setText(Fmt("2.0", cur_, P_.Separatore));
    disegna();
}

void LivelliArmatura::ListaLivelli() {
    const SezCAP& S = P_.Sezione();
    Riempi(ListLiv_, std::min(S.Nl, SezCAP::MaxLivelli),
           [&S, sep = P_.Separatore](int i) { return RigaLivello(S, i, sep); });
}

void LivelliArmatura::Command2_Click() {
    // When EliminaLivello refuses, a beep is the only effect.
    if (!EliminaLivello(P_.Sezione(), cur_)) {
        QApplication::beep();
        return;
    }
    ListaLivelli();
    // Returning the focus to the first field reloads all three fields from the current level after
    // the deletion.
    Livello_[Barre]->setFocus(Qt::OtherFocusReason);
    disegna();
}

void LivelliArmatura::disegna() { Disegna(P_, SezGraph_); }

}  // namespace miradux
