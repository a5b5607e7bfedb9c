#pragma once
// Keys as an X11 desktop sends them: Delete and the Ctrl shortcuts carry a control
// character as their text (QTest sends them with none), which a key filter must let by.

#include <QApplication>
#include <QKeyEvent>

namespace miradux::prova {

inline void tasto(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QString testo;
    if (k == Qt::Key_Delete) testo = QChar(0x7f);
    if (k == Qt::Key_Backspace) testo = QChar(0x08);
    if (k == Qt::Key_Return) testo = QChar(0x0d);
    if ((m & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) testo = QChar(k - Qt::Key_A + 1);
    QKeyEvent premuto(QEvent::KeyPress, k, m, testo);
    QApplication::sendEvent(w, &premuto);
    QKeyEvent rilasciato(QEvent::KeyRelease, k, m, testo);
    QApplication::sendEvent(w, &rilasciato);
}

}  // namespace miradux::prova
