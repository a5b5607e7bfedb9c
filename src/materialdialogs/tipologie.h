#pragma once
// "Tipologie acciaio": the table of historical reinforcing steel types and their
// strengths, by the regulation that defined them. It changes nothing.

#include <QDialog>

namespace miradux {

class tipologie : public QDialog {
    Q_OBJECT
public:
    explicit tipologie(QWidget* parent = nullptr);
};

}  // namespace miradux
