#pragma once
// The choice of the shear-wrap layout among six drawings: U-jacket, U-jacket anchored along
// the top of the strips, complete wrap, each with the fibres at 45° or 90°. The choice sets
// the layout number and the fibre angle of the shear strengthening.

#include <QDialog>
#include <array>

#include "model/Regole.h"

class QLabel;
class QRadioButton;

namespace miradux {

struct Progetto;

class TipoRinfTaglio : public QDialog {
    Q_OBJECT
public:
    explicit TipoRinfTaglio(Progetto& P, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The user's option i (1..6): layout i and its fibre angle.
    void scegli(int i);
    // Option i marked "OK" in red, the others "scegli".
    void mostraScelta(int i);

    Progetto& P_;
    bool mostrato_ = false;
    QLabel* Image1_ = nullptr;
    std::array<QRadioButton*, NumConfigurazioni + 1> RinfOpt_{};  // 1..NumConfigurazioni
};

}  // namespace miradux
