/*
 * Builds a read-only reference window with two tables of conversion factors, each laid out by the
 * local tabella helper through TabellaRiferimento. Each table has a heading row, then one block
 * per exposure or load condition: a caption cell that spans as many rows as the condition has
 * fibre/resin entries, with each entry beside its factor. The tables are stacked in one vertical
 * layout above a close button, and the window is sized to fit its contents.
 */
#include "materialdialogs/CNRfrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/FormGeometry.h"
#include "materialdialogs/TabellaRiferimento.h"
#include "widgets/Controlli.h"

namespace miradux {

namespace {

// One condition of a table: its caption and its fibre/resin rows. The number of rows sets how many
// grid rows the caption spans in column 0.
struct Gruppo {
    const char* condizione;  // caption lines joined by "\n"
    std::initializer_list<std::pair<const char*, const char*>> righe;  // fibre / resin, factor
};

// A table: headings, then one block of rows per condition.
void tabella(QWidget* parent, QBoxLayout* dove, const char* titolo, const char* colonna, const char* fattore,
             std::initializer_list<Gruppo> gruppi) {
    TabellaRiferimento t(parent, dove, titolo);
    // Row 0 holds the three headings, and r then advances once per fibre row, so each caption
    // starts at its group's first row. Example: the first table's three groups of three rows fill
    // rows 1 to 9.
    int r = 0;
    t.cella(colonna, r, 0);
    t.cella("Tipo di fibra / tipo di resina", r, 1);
    t.cella(fattore, r++, 2);
    for (const Gruppo& g : gruppi) {
        const int n = static_cast<int>(g.righe.size());
        // The caption spans n rows in column 0 and wraps, because some captions are longer than
        // the column's minimum width.
        t.cella(g.condizione, r, 0, n, 1)->setWordWrap(true);
        for (const auto& [fibra, valore] : g.righe) {
            t.cella(fibra, r, 1);
            t.cella(valore, r++, 2);
        }
    }
    // Only columns 0 and 2 get a minimum width; column 1 sizes itself to the fibre texts.
    t.griglia()->setColumnMinimumWidth(0, 260);
    t.griglia()->setColumnMinimumWidth(2, 60);
}

}  // namespace

CNRfrm::CNRfrm(QWidget* parent) : QDialog(parent) {
    setObjectName("CNRfrm");
    setWindowTitle("Valori proposti dalle istruzioni CNR-DT 200/2004");
    auto* tutto = new QVBoxLayout(this);
    tabella(this, tutto, "FATTORE DI CONVERSIONE AMBIENTALE", "Condizione di esposizione", "η<sub>a</sub>",
                    {{"Esposizione interna",
                      {{"Carbonio / Epossidica", "0.95"}, {"Vetro / Epossidica", "0.75"},
                       {"Aramidica / Epossidica", "0.85"}}},
                     {"Esposizione esterna\n(ponti, colonne e parcheggi)",
                      {{"Carbonio / Epossidica", "0.85"}, {" Vetro / Epossidica", "0.65"},
                       {"Aramidica / Epossidica", "0.75"}}},
                     {"Ambiente aggressivo\n(centrali chimiche e centrali di trattamento delle acque)",
                      {{"Carbonio / Epossidica", "0.85"}, {"Vetro / Epossidica", "0.50"},
                       {"Aramidica / Epossidica", "0.70"}}}});
    tabella(this, tutto, "FATTORE DI CONVERSIONE PER EFFETTI DI LUNGA DURATA", "Modalità di carico", "η<sub>l</sub>",
            {{"Persistente\n(viscosità e rilassamento)",
              {{"Carbonio / Epossidica", "0.80"}, {"Vetro / Epossidica", "0.30"}, {"Aramidica / Epossidica", "0.50"}}},
             {"Ciclico (fatica)", {{"Tutte", "0.50"}}}});

    PulsanteChiusura("Chiudi", this, tutto);
    // The size hint is read after both tables and the button exist, so it covers all of them.
    AdattaAlloSchermo(this, sizeHint());
}

}  // namespace miradux
