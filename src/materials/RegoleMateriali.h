#pragma once
// The ranges that the materials dialogs offer for the values they edit, and for the factors
// that the code fixes, in the units the materials hold them. A value typed outside its range
// is refused by its box; a value outside read from a project file is physically possible
// (the file's rules refuse what is not) and loads with one warning that lists each.

#include <string>
#include <vector>

namespace miradux {

class MATERIALI;
struct Regola;
struct Unita;

// The rule of material value `membro` (Regole.h): the bound beyond which no material exists,
// which the project file and every box keep to. Members of the project file only. A value that
// the dialogs derive from others (fck, fckS, fctmS, Er, eruF) has no bound of its own: the
// file holds it to its data, whose bounds it thus keeps.
const Regola& LimiteMateriale(double MATERIALI::*membro);

// v for member `membro` lies within the range its dialog offers, judged with the other
// values of M (an ultimate strain beyond the yield strain); true for a member without one.
// Each range lies within the member's LimiteMateriale.
bool NelCampo(double MATERIALI::*membro, double v, const MATERIALI& M);

// Why a materials box refuses v for member `membro`: beyond the bounds of any material
// (LimiteMateriale) or outside the range its dialog offers (NelCampo), in the words of
// TestoDatoRifiutato (Regole.h) with the value and the limit or range, stated in the box's
// unit u (the range's words are in the unit of the member's box); "" when it takes it.
std::string RifiutoMateriale(double MATERIALI::*membro, double v, const MATERIALI& M, const Unita& u);

// Each value of M outside its range, in words with its value and the range:
// "coefficiente parziale del calcestruzzo (Gamcp) = 0.9, proposto almeno 1".
std::vector<std::string> ValoriInsoliti(const MATERIALI& M);

// The values that the project file carries but that opening derives again from their data,
// because a state of an earlier version could leave them stale (fctm, which the concrete
// dialog's close box left as it was): each whose stored value disagrees, in words with both
// values, "resistenza media a trazione del calcestruzzo (fctm): 2.6 N/mm² nel file, 3.66
// N/mm² dai dati". Call it on the values as read, before they are derived again.
std::vector<std::string> DerivatiRicalcolati(const MATERIALI& M);

}  // namespace miradux
