#pragma once
// "Valori proposti dalle istruzioni CNR-DT 200/2004": the environmental and long-term
// conversion factors proposed for fibre systems. Fixed text; it changes nothing.

#include <QDialog>

namespace miradux {

class CNRfrm : public QDialog {
    Q_OBJECT
public:
    explicit CNRfrm(QWidget* parent = nullptr);
};

}  // namespace miradux
