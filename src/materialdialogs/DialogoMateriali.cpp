#include "materialdialogs/DialogoMateriali.h"

#include "project/Progetto.h"

namespace miradux {

DialogoMateriali::DialogoMateriali(Progetto& P, QWidget* parent) : QDialog(parent), P_(P), copia_(P) {}

MATERIALI& DialogoMateriali::M() { return P_.Materiali(); }

void DialogoMateriali::conferma(Dialogo poi) {
    passiOk();
    successivo_ = poi;
    accept();
}

void DialogoMateriali::apriDaQui(QDialog& finestra) {
    finestra.exec();
    Form_Activate();
}

void DialogoMateriali::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (attivata_) return;
    attivata_ = true;
    Form_Activate();
}

void DialogoMateriali::reject() {
    // Only a change made in the dialog (or a window opened from it) counts.
    if (copia_.diversa(P_)) passiOk();
    QDialog::reject();
}

}  // namespace miradux
