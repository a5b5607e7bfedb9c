#pragma once
// A numeric box of the materials dialogs bound to one member of the materials: an entry
// within the range the materials rules offer for the member (RegoleMateriali.h) is stored
// at once, one outside is refused with a message that says why, and either way the box
// then shows the stored value.

#include <functional>
#include <string>

class QWidget;

namespace miradux {

class CasellaNumerica;
class MATERIALI;

struct DefCasella {
    const char* nome;
    double MATERIALI::*membro;
    double molt;          // model value = typed value × molt / div
    double div;
    const char* formato;  // the stored value as shown after an entry
    const char* unita;    // shown beside the number in messages (" N/mm²", " %"), "" none
};

// Why the typed value v is refused: outside the member's range or beyond the bounds of any
// material (RifiutoMateriale), in the box's unit; "" when the box takes it.
std::string RifiutoCasella(const DefCasella& d, double v, const MATERIALI& M);

// M gives the materials the box edits; entrata: on getting the focus the box shows the
// stored value in full instead of keeping its text; sep: the decimal separator of the numbers.
CasellaNumerica* CasellaMateriale(const DefCasella& d, std::function<MATERIALI&()> M, bool entrata, char sep,
                                  QWidget* parent);

}  // namespace miradux
