/*
 * Builds a dialog that only shows a picture of steel types and closes with OK; the picture label
 * takes every spare pixel of height, and the window is fitted to its content and the screen.
 */
#include "materialdialogs/tipologie.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "widgets/FormGeometry.h"
#include "widgets/Controlli.h"

namespace miradux {

tipologie::tipologie(QWidget* parent) : QDialog(parent) {
    setObjectName("tipologie");
    setWindowTitle("Tipologie acciaio");
    auto* tutto = new QVBoxLayout(this);
    auto* tabella = new QLabel(this);
    tabella->setObjectName("Tabella");
    tabella->setPixmap(QPixmap(":/immagini/tipologie.png"));
    tabella->setAlignment(Qt::AlignCenter);
    tutto->addWidget(tabella, 1);
    PulsanteChiusura("OK", this, tutto);
    AdattaAlloSchermo(this, sizeHint());
}

}  // namespace miradux
