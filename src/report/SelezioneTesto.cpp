#include "report/SelezioneTesto.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace miradux {

namespace {
class Selettore : public QObject {
public:
    Selettore(QLineEdit* c, int n) : QObject(c), casella_(c), n_(n) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // After the focus event: a click that gave the focus would clear the selection.
        if (o == casella_ && e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, casella_, [c = casella_, n = n_] { c->setSelection(0, n); });
        return false;
    }

private:
    QLineEdit* casella_;
    int n_;
};
}  // namespace

void SelezionaEntrando(QLineEdit* casella, int caratteri) {
    casella->installEventFilter(new Selettore(casella, caratteri));
}

}  // namespace miradux
