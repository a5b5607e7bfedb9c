#pragma once
// The widget kit every window is built from: captions, values, numeric boxes, buttons,
// options, lists, pictures, the lists of the row editors and the section picture. Each
// maker takes what the widget shows first, then its parent, then its object name.

#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSize;
class QWidget;

namespace miradux {

struct Progetto;
class CasellaNumerica;
class PictureBox;

QLabel* Etichetta(const QString& testo, QWidget* parent, const QString& nome = {});
// A sunken label that shows a value; `larghezza` its least width (0: the layout's).
QLabel* Valore(QWidget* parent, const QString& nome, int larghezza = 0, Qt::Alignment allineamento = {});
// A value of the materials dialogs, which the user reads but does not type: grey, white
// text, bordered, right-aligned.
QLabel* Vista(QWidget* parent, const QString& nome);
// An input box that only shows its value: disabled, grey with white text.
void SoloVisione(QLineEdit* casella);
// A numeric box in key-filter mode `modo`.
CasellaNumerica* Casella(QWidget* parent, const QString& nome, int modo = 0);
// Enter presses it only while it has the focus: never a default button.
QPushButton* Pulsante(const QString& testo, QWidget* parent, const QString& nome);
// The button that closes a window, centred in a row at the bottom of `lay`.
QPushButton* PulsanteChiusura(const QString& testo, QDialog* finestra, QBoxLayout* lay);
// An option that calls `scelta` when it becomes selected, by the user or from code; choosing
// the option already selected calls nothing.
QRadioButton* Opzione(const QString& testo, QWidget* parent, const QString& nome, std::function<void()> scelta);
// Option buttons named nome_0, nome_1 … in a group named nome whose ids are their indices,
// none chosen; added to `lay`.
QButtonGroup* Opzioni(std::initializer_list<const char*> testi, QWidget* parent, const QString& nome, QBoxLayout* lay);
// A drop-down list showing `segnaposto` while nothing is chosen.
QComboBox* Elenco(QWidget* parent, const QString& nome, const QString& segnaposto);
// A list in a fixed-pitch font, so that the columns of its lines stand one under another.
QListWidget* Lista(QWidget* parent, const QString& nome);
PictureBox* Figura(QWidget* parent, const QString& nome, const QSize& misura);

// Calls `scelta` with the row under the mouse (−1: none) when the user releases the left
// button over the list. Rows the dialog highlights itself choose nothing.
void AlClic(QListWidget* lista, std::function<void(int riga)> scelta);
// Highlights row `riga` (0 for the first) without choosing it; a row the list does not
// have highlights nothing.
void Evidenzia(QListWidget* lista, int riga);
// Fills the list with riga(i) for the rows i = 1 to n, passing over empty texts; returns
// the row each line shows.
std::vector<int> Riempi(QListWidget* lista, int n, const std::function<std::string(int)>& riga);

// The keys of a row editor whose boxes run from `primo` to `ultimo`: Up from the first
// box goes to the last box of the row before (nothing on row 1), Down from the last box to
// the first box of the next row (the same row on the last one, `righe()`). The step is
// left in `passo` for the leaving of the box to apply.
void TastiRighe(CasellaNumerica* primo, CasellaNumerica* ultimo, const int& cur, int& passo,
                std::function<int()> righe);

// The section with its bars, strands and, with `rinforzo`, its strengthening.
void Disegna(Progetto& P, PictureBox* figura, bool rinforzo = true);

}  // namespace miradux
