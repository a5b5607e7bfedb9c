#pragma once
// The existing steel of the section, on three tabs: ordinary bar levels, shear
// reinforcement and prestressing. Each field stores its value when it is left; OK, Esc and
// the close box, after a change only, clean up the bar levels, recompute the geometric
// properties, give the shear object its section values, set the prestress moment, check the
// shear-set spacings and the wraps' largest spacing, and discard the results.

#include <QDialog>

#include "widgets/DatiAperti.h"

class QTabWidget;

namespace miradux {

struct Progetto;
class ArmaturaTaglio;
class LivelliArmatura;
class Precompressione;

class ArmaturaFrm : public QDialog {
    Q_OBJECT
public:
    explicit ArmaturaFrm(Progetto& P, QWidget* parent = nullptr);

    LivelliArmatura* livelli() const { return livelli_; }
    ArmaturaTaglio* taglio() const { return taglio_; }
    Precompressione* precompressione() const { return prec_; }

public slots:
    // The close box and Esc confirm as OK does when the user changed the reinforcement;
    // without a change they close and leave the project, its results and its saved state as
    // they were.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Ok_Click();
    void SSTab1_Click(int scheda);

    Progetto& P_;
    DatiAperti aperti_;
    bool attivato_ = false;
    QTabWidget* SSTab1_ = nullptr;
    LivelliArmatura* livelli_ = nullptr;
    ArmaturaTaglio* taglio_ = nullptr;
    Precompressione* prec_ = nullptr;
};

}  // namespace miradux
