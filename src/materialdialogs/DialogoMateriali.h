#pragma once
// What the two materials dialogs share: they edit the project's materials in place, show
// what the model holds at each activation, and apply their OK steps when confirmed (OK, a
// button that asks the main window for another dialog, the close box or Escape) only when
// something changed since they opened, in the dialog or a window opened from it.

#include <QDialog>

#include "widgets/DatiAperti.h"
#include "widgets/Dialoghi.h"

namespace miradux {

struct Progetto;
class MATERIALI;

class DialogoMateriali : public QDialog {
    Q_OBJECT
public:
    // The dialog the user asked for on leaving, or none.
    Dialogo successivo() const { return successivo_; }

protected:
    DialogoMateriali(Progetto& P, QWidget* parent);
    MATERIALI& M();

    // Shows the stored choices and values, writing nothing, and sets the focus.
    virtual void Form_Activate() = 0;
    virtual void passiOk() = 0;
    // The OK steps after a change, then the dialog closes asking for `poi`.
    void conferma(Dialogo poi = Dialogo::Nessuno);
    // A window opened from here; when it closes this dialog is activated again.
    void apriDaQui(QDialog& finestra);

    void showEvent(QShowEvent* e) override;
    void reject() override;

    Progetto& P_;

private:
    DatiAperti aperti_;
    Dialogo successivo_ = Dialogo::Nessuno;
    bool attivata_ = false;
};

}  // namespace miradux
