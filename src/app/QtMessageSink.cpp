/*
 * Implements MessageSink with modal QMessageBoxes. Each box's parent is the widget given to the
 * constructor or to setParent, or else the window that is active when the box opens. show gives
 * each message a single OK button; chiedi asks a yes/no question.
 */
#include "app/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace miradux {

namespace {
QMessageBox::Icon icona(MsgIcon i) {
    switch (i) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::NoIcon: return QMessageBox::NoIcon;
    }
    // This line is reached only for a value that matches none of the listed enumerators.
    return QMessageBox::NoIcon;
}
}  // namespace

void QtMessageSink::show(const Messaggio& m) {
    // A message from inside a calculation must not be hidden by the hourglass.
    const bool cursore = QApplication::overrideCursor() != nullptr;
    // The arrow is pushed only when an override cursor is already in place, and it is popped after
    // the box closes, so the earlier cursor returns. When there is no override, the cursor is left
    // alone.
    if (cursore) QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox box(icona(m.icona), QString::fromStdString(m.titolo), QString::fromStdString(m.testo),
                    QMessageBox::Ok, parent_ ? parent_ : QApplication::activeWindow());
    box.setObjectName("MessaggioBox");
    box.exec();
    if (cursore) QApplication::restoreOverrideCursor();
}

bool QtMessageSink::chiedi(const std::string& titolo, const std::string& testo) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(titolo), QString::fromStdString(testo),
                    QMessageBox::Yes | QMessageBox::No, parent_ ? parent_ : QApplication::activeWindow());
    box.setObjectName("DomandaBox");
    // Only the Yes button returns true; any other way of closing the box counts as no.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace miradux
