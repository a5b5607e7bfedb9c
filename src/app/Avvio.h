#pragma once
// What the program sets up once, before its first window: Qt's own dialogs and buttons in
// Italian, Enter on a focused button and the rules every window follows; and the decimal
// separator of the user's locale, which the project state takes at start-up.

class QApplication;
class QCoreApplication;
class QString;
class QTranslator;

namespace miradux {

void PreparaApplicazione(QApplication& app);

// The decimal separator of the user's settings ("," under Italian settings), "." when the
// locale has none of one byte.
char SeparatoreDiSistema();

// Loads Qt's Italian texts (qtbase_it) from the folder and installs them; a missing file is
// no error. Returns the translator installed (owned by the application), or null.
QTranslator* InstallaTraduzioneQt(QCoreApplication& app, const QString& cartella);

// Enter on a focused push button clicks it, in every window and dialog, whether or not the
// button is a dialog's default.
void InstallaTastoInvio(QApplication& app);

// The rules of every window and dialog: a value being typed in a numeric box is read before
// the window acts on a shortcut (the "&OK" access key), Esc, its close box or a click on a
// button; a list (combo box) or spin box takes the mouse wheel only while it has the focus,
// so that the wheel never changes a choice it only passes over.
void InstallaRegoleFinestre(QApplication& app);

}  // namespace miradux
