// Quorin_P MIRADUX: starts the main window.
#include "app/FormMain.h"
#include "model/Tools.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quorin_P MIRADUX");
    QApplication::setOrganizationName("Quorin");
    // Screens and reports use the user's decimal separator.
    const QString sep = QLocale::system().decimalPoint();
    miradux::ImpostaSeparatore(sep.isEmpty() ? '.' : sep.at(0).toLatin1());
    miradux::FormMain w;
    w.show();
    return app.exec();
}
