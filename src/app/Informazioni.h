#pragma once
// The about box: program title and version, notices, a picture.

#include "widgets/FormGeometry.h"

#include <QDialog>

namespace miradux {

class Informazioni : public QDialog {
    Q_OBJECT
public:
    // titolo is the program title joined to its version, as in the window caption.
    explicit Informazioni(const QString& titolo, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QVector<PosControllo> posiz_;
};

}  // namespace miradux
