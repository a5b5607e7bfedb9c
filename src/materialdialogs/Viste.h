#pragma once
// The pieces the materials dialogs are built from: captions, display-only values (bordered
// grey labels, and boxes that only show), buttons that Enter in a box never presses.

#include <QString>
#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace miradux {

QLabel* Etichetta(const QString& testo, QWidget* parent, const char* nome = nullptr);
// A value the user reads but does not type: grey, white text, bordered, right-aligned.
QLabel* Vista(QWidget* parent, const char* nome);
// An input box that only shows its value: disabled, grey with white text.
void SoloVisione(QLineEdit* casella);
// A button pressed by a click, by Space or by Enter while it has the focus only.
QPushButton* Pulsante(const QString& testo, QWidget* parent, const char* nome);
// Option buttons named nome_0, nome_1 … in a group named nome whose ids are their indices,
// none chosen; added to `lay`.
QButtonGroup* Opzioni(const char* nome, std::initializer_list<const char*> testi, QWidget* parent, QBoxLayout* lay);
// The button that closes a window, centred in a row at the bottom of `lay`.
QPushButton* PulsanteChiusura(const QString& testo, QDialog* finestra, QBoxLayout* lay);

}  // namespace miradux
