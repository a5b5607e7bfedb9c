#include "app/Avvio.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

namespace miradux {

namespace {

class TastoInvio : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if (k->modifiers() & ~Qt::KeypadModifier) return false;
        auto* b = qobject_cast<QPushButton*>(o);
        if (!b || !b->isEnabled()) return false;
        b->click();
        return true;
    }
};

}  // namespace

void PreparaApplicazione(QApplication& app) {
    QApplication::setApplicationName("Quorin_P MIRADUX");
    QApplication::setOrganizationName("Quorin");
    InstallaTraduzioneQt(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallaTastoInvio(app);
}

char SeparatoreDiSistema() {
    const QString sep = QLocale::system().decimalPoint();
    return sep.isEmpty() ? '.' : sep.at(0).toLatin1();
}

QTranslator* InstallaTraduzioneQt(QCoreApplication& app, const QString& cartella) {
    auto* t = new QTranslator(&app);
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_", cartella) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return nullptr;
    }
    return t;
}

void InstallaTastoInvio(QApplication& app) { app.installEventFilter(new TastoInvio(&app)); }

}  // namespace miradux
