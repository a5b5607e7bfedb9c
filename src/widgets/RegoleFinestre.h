#pragma once
// The rules every window and dialog follows, installed once on the application.

class QApplication;

namespace miradux {

// Enter on a focused push button clicks it, in every window and dialog, whether or not the
// button is a dialog's default.
void InstallaTastoInvio(QApplication& app);

// The rules of every window and dialog: a value being typed in a numeric box is read before
// the window acts on a shortcut (the "&OK" access key), Esc, its close box or a click on a
// button; a list (combo box) or spin box takes the mouse wheel only while it has the focus,
// so that the wheel never changes a choice it only passes over.
void InstallaRegoleFinestre(QApplication& app);

}  // namespace miradux
