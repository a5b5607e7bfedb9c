#pragma once
// What the program sets up once, before its first window: a save beyond the file-size limit
// that fails and says so instead of ending the program, Qt's own dialogs and buttons in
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

}  // namespace miradux
