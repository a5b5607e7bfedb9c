#pragma once
// A fixed table of the reference windows: a bold title (with its symbol at the right),
// then cells of text ruled by lines.

#include <QString>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace miradux {

class TabellaRiferimento {
public:
    // Adds the title and the ruled frame to `dove`; the symbol may be rich text
    // ("γ<sub>f</sub>").
    TabellaRiferimento(QWidget* parent, QBoxLayout* dove, const QString& titolo, const QString& simbolo = {});
    QGridLayout* griglia() const { return g_; }
    QFrame* riquadro() const { return riquadro_; }
    // A ruled cell at (riga, colonna), spanning righe × colonne; rich text allowed.
    QLabel* cella(const QString& testo, int riga, int colonna, int righe = 1, int colonne = 1);

private:
    QFrame* riquadro_;
    QGridLayout* g_;
};

}  // namespace miradux
