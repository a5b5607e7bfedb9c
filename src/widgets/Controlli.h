#pragma once
// Building blocks of the input dialogs: numeric boxes, labels, buttons, the lists of the
// row editors and the section pictures.

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSize;
class QWidget;

namespace miradux {

struct Progetto;
class CasellaNumerica;
class PictureBox;

// A numeric box in key-filter mode `modo`.
CasellaNumerica* NuovaCasella(QWidget* parent, const QString& nome, int modo);
QLabel* NuovaEtichetta(QWidget* parent, const QString& testo, const QString& nome = {});
// A sunken label that shows a value.
QLabel* NuovoValore(QWidget* parent, const QString& nome, int larghezza = 0);
// An option that calls `scelta` when it becomes selected, by the user or from code; choosing
// the option already selected calls nothing.
QRadioButton* NuovaOpzione(QWidget* parent, const QString& testo, const QString& nome, std::function<void()> scelta);
// Enter presses it only while it has the focus: never a default button.
QPushButton* NuovoPulsante(QWidget* parent, const QString& testo, const QString& nome);
// A list in a fixed-pitch font, so that the columns of its lines stand one under another.
QListWidget* NuovaLista(QWidget* parent, const QString& nome);
PictureBox* NuovaFigura(QWidget* parent, const QString& nome, const QSize& misura);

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

// The section with its bars, strands and strengthening.
void Disegna(Progetto& P, PictureBox* figura);

}  // namespace miradux
