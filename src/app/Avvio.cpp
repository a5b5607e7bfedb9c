/*
 * Sets up the application once before its first window. It also reports the decimal separator of
 * the system locale. The Italian Qt translator comes from Qt's own translations folder.
 */
#include "app/Avvio.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "model/TraFile.h"
#include "widgets/RegoleFinestre.h"

namespace miradux {

void PreparaApplicazione(QApplication& app) {
    IgnoraLimiteDimensioneFile();
    QApplication::setApplicationName("Quorin_P MIRADUX");
    QApplication::setOrganizationName("Quorin");
    InstallaTraduzioneQt(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallaTastoInvio(app);
    InstallaRegoleFinestre(app);
}

char SeparatoreDiSistema() {
    const QString sep = QLocale::system().decimalPoint();
    // Only the first character is kept, converted to Latin-1; an empty separator gives '.'.
    return sep.isEmpty() ? '.' : sep.at(0).toLatin1();
}

QTranslator* InstallaTraduzioneQt(QCoreApplication& app, const QString& cartella) {
    auto* t = new QTranslator(&app);
    // A failed load or install deletes the translator, so no unused object stays parented to the
    // application, and the caller gets null.
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_", cartella) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return nullptr;
    }
    return t;
}

}  // namespace miradux
