// Quorin_P MIRADUX: starts the main window.
#include "app/Avvio.h"
#include "app/FormMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    miradux::PreparaApplicazione(app);
    miradux::FormMain w;
    // Screens and reports use the user's decimal separator.
    w.progetto().Separatore = miradux::SeparatoreDiSistema();
    w.show();
    return app.exec();
}
