#pragma once
// "Valori proposti dalle istruzioni CNR-DT 200/2004": the partial factors of the material
// by system type and of the resistance models. The heading of each system type shows,
// under the mouse, which documentation the type needs. Fixed text; it changes nothing.

#include <QDialog>

class QLabel;

namespace miradux {

class CNR1frm : public QDialog {
    Q_OBJECT
public:
    explicit CNR1frm(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void NascondiToolTip();
    void dispongiToolTip();

    QLabel* Label1_[2] = {};
    QLabel* ToolTipView_[2] = {};
};

}  // namespace miradux
