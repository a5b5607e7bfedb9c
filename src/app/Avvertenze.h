#pragma once
// The usage warnings, shown at each activation of the main window until acknowledged.

#include <QDialog>

namespace miradux {

class Avvertenze : public QDialog {
    Q_OBJECT
public:
    // viste becomes true only through the dialog's OK button.
    Avvertenze(bool& viste, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool& viste_;
};

}  // namespace miradux
