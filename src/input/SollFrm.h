#pragma once
// The design actions of the section: ultimate moment and shear, the moment acting when the
// fibre is applied, the service moments and shears; with the first-cracking moments of
// the section. Each box stores its value when it is left; OK (the close box and Esc too)
// brings the shear depth into line with the sign of Msd and discards the results, after a
// change only.

#include <QDialog>

#include "widgets/DatiAperti.h"

class QLabel;

namespace miradux {

struct Progetto;
class CasellaNumerica;

class SollFrm : public QDialog {
    Q_OBJECT
public:
    explicit SollFrm(Progetto& P, QWidget* parent = nullptr);

    // First-cracking moments for positive and negative bending, kNm (magnitudes).
    double MpfPos() const { return MpfPos_; }
    double MpfNeg() const { return MpfNeg_; }

public slots:
    // The close box and Esc confirm as OK does when the user changed an action; without a
    // change they close and leave the project, its results and its saved state as they were.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Ok_Click();

    Progetto& P_;
    DatiAperti aperti_;
    double MpfPos_ = 0;
    double MpfNeg_ = 0;
    bool attivato_ = false;
    CasellaNumerica* MiText_ = nullptr;
};

}  // namespace miradux
