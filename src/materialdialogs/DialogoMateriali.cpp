/*
 * The OK steps, run through passiOk, happen only when DatiAperti reports a change, both on
 * confirmation and on reject.
 */
#include "materialdialogs/DialogoMateriali.h"

#include "project/Progetto.h"

namespace miradux {

DialogoMateriali::DialogoMateriali(Progetto& P, QWidget* parent) : QDialog(parent), P_(P), aperti_(P, this) {}

MATERIALI& DialogoMateriali::M() { return P_.Materiali(); }

void DialogoMateriali::conferma(Dialogo poi) {
    // The chosen dialog is recorded before accept, so successivo() holds it once exec returns.
    if (!aperti_.invariati()) passiOk();
    successivo_ = poi;
    accept();
}

void DialogoMateriali::apriDaQui(QDialog& finestra) {
    finestra.exec();
    // The child window may have changed the model, so the stored values are shown again.
    Form_Activate();
}

void DialogoMateriali::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show activates; later activations come from apriDaQui.
    if (attivata_) return;
    attivata_ = true;
    Form_Activate();
}

void DialogoMateriali::reject() {
    if (!aperti_.invariati()) passiOk();
    QDialog::reject();
}

}  // namespace miradux
