// Quorin_P MIRADUX: starts the main window.
#include "app/Avvio.h"
#include "app/FormMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    miradux::PreparaApplicazione(app);
    miradux::FormMain w;
    w.show();
    return app.exec();
}
