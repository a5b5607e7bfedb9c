#pragma once
// "Proprietà dei materiali - valori di calcolo": which strengths of the existing materials
// the checks use, for ductile mechanisms (bending) and for brittle ones (shear). A choice
// is stored at once; the results are discarded when the concrete dialog is confirmed.

#include <QDialog>

class QButtonGroup;

namespace miradux {

class MATERIALI;

class OptionFrm : public QDialog {
    Q_OBJECT
public:
    explicit OptionFrm(MATERIALI& M, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Activate();

    MATERIALI& M_;
    QButtonGroup* OpFlex_ = nullptr;
    QButtonGroup* OpTaglio_ = nullptr;
};

}  // namespace miradux
