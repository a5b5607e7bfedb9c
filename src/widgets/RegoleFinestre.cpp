#include "widgets/RegoleFinestre.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

#include "widgets/CasellaNumerica.h"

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

// A control whose value the wheel changes: a list, a spin box, a slider (not a scroll bar).
bool SceltaARotella(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w));
}

class RegoleFinestre : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        switch (e->type()) {
        case QEvent::Shortcut:
            CasellaNumerica::LasciaCasella(w->window());
            break;
        case QEvent::Close:
            if (w->isWindow()) CasellaNumerica::LasciaCasella(w);
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) CasellaNumerica::LasciaCasella(w->window());
            break;
        case QEvent::MouseButtonPress:
            // A button without focus of its own (or in a window not yet active) takes no
            // focus from the box: read it before the click acts.
            if (qobject_cast<QAbstractButton*>(w)) CasellaNumerica::LasciaCasella(w->window());
            break;
        case QEvent::Polish:
            // The wheel would give the focus to such a control, and change it, in one turn.
            if (SceltaARotella(w) && (w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            break;
        case QEvent::Wheel:
            for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget())
                if (SceltaARotella(c)) return !(c->hasFocus() || c->isAncestorOf(QApplication::focusWidget()));
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void InstallaTastoInvio(QApplication& app) { app.installEventFilter(new TastoInvio(&app)); }

void InstallaRegoleFinestre(QApplication& app) { app.installEventFilter(new RegoleFinestre(&app)); }

}  // namespace miradux
