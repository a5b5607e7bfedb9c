#pragma once
// The diagrams of one service state (the project's CombDiag: 1 initial, 2 quasi-permanent,
// 3 frequent, 4 rare): the section with its neutral axis, the strain line and the stress
// diagram, the extreme strains and stresses of the materials and those of every fibre
// element. Reads the results; changes none.

#include <QDialog>

class QCheckBox;

namespace miradux {

struct Progetto;
class PictureBox;
class GrigliaRisultati;

class InizFrm : public QDialog {
    Q_OBJECT
public:
    explicit InizFrm(Progetto& P, QWidget* parent = nullptr);

    // The state's pictures were drawn (its drawing condition held).
    bool disegnato() const { return disegnato_; }

private:
    void InitPict();
    void disegnaDiagrammi(int ScaleCode);
    void FillTensTab();
    void FillRinfLTab();
    void ScaleCheck_Click();

    Progetto& P_;
    int Cond_;
    bool disegnato_ = false;
    PictureBox* SezPict_ = nullptr;
    PictureBox* DefPict_ = nullptr;
    PictureBox* TensPict_ = nullptr;
    QCheckBox* ScaleCheck_ = nullptr;
    GrigliaRisultati* TensTab_ = nullptr;
    GrigliaRisultati* RinfLTab_ = nullptr;
};

}  // namespace miradux
