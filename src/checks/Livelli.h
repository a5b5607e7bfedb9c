#pragma once
// The row tables that the input dialogs edit: layers of the outline, bar levels, strand
// levels and shear sets. Counts of the rows in use, deletion of a row, the clean-up of the
// bar levels at confirmation, and the lines of the dialogs' lists.

#include <string>
#include <vector>

namespace miradux {

class SezCAP;
class TAGLIO;

// Rows of the stirrup and bent-bar tables, and the sets of each kind that the dialog edits
// (the layer, bar and strand tables are sized by SezCAP::MaxStrati and SezCAP::MaxLivelli).
inline constexpr int RigheTaglio = 4;
inline constexpr int MaxStaffe = 4;
inline constexpr int MaxFerriPiegati = 1;

// The last layer with any of top width, bottom width, height non-zero; 0: the outline
// holds nothing.
int UltimoStrato(const SezCAP& S);
// Nt: that layer (zero layers before it stay in the outline).
void CalcNt(SezCAP& S);
// Nl: the last bar level with any of bars, diameter, height non-zero.
void CalcNl(SezCAP& S);
// Np: the last strand level with strands, height and area all non-zero.
void CalcNp(SezCAP& S);

// Deletes bar level `cur` (levels above it move down one row) and keeps cur within the
// levels left, at least 1. False, and nothing changed, when cur is not a level in use.
bool EliminaLivello(SezCAP& S, int& cur);
// The same for strand level `cur`, the strand type moving with its level.
bool EliminaLivelloTrefoli(SezCAP& S, int& cur);
// The same for shear set `cur` of the stirrups (staffe) or of the bent bars: the sets
// after it move up, the last one of the kind is emptied, cur goes back by one (at least 1).
bool EliminaSetTaglio(TAGLIO& T, bool staffe, int& cur);

// Removes the empty rows among the bar and strand levels (no bar or strand and no height:
// LivelloVuoto), the levels after them moving down. Returns how many rows went.
int TogliLivelliVuoti(SezCAP& S);

// Removes the bar levels whose centre is not strictly inside the section (height 0, or at
// or above the total height: the rule of the project file, LivelloNellaSezione) or that have
// no area, then sorts the rest by height, lowest first. Like the other clean-ups of the
// confirmations below, it returns each row it removed in words, in the order the rows were:
// "livello di armatura 3: 2 ø 16 a 60 cm", "livello di trefoli 2: 4 ø 12.5 senza quota",
// "coppia di nastri laterali 3: da 45 a 55 cm" (cm and mm, the decimal separator sep); a wholly
// empty row goes as an empty text.
std::vector<std::string> PulisciLivelli(SezCAP& S, char sep);

// The last strand level with strands or a height: the rows the user filled in (a row the
// dialog only passed through holds a strand type and nothing else); 0 when none.
int UltimoLivelloTrefoli(const SezCAP& S);
// Removes, of strand levels 1 to n, those that the bar levels' rule removes, keeping the
// order of the rest; Np becomes the number of the n levels kept.
std::vector<std::string> PulisciLivelliTrefoli(SezCAP& S, int n, char sep);

// Removes the side pairs that leave the flat side face (NastriNelFianco on FiancoPiano with the
// strips' height BfRinf), keeping the order of the rest; Nstrisce of the sides becomes the
// number kept and their area follows (AreaNastri), and a height kept beyond them that leaves the
// face goes to 0, unnamed. A section without height has no face yet and keeps every pair.
std::vector<std::string> PulisciCoppieLaterali(SezCAP& S, char sep);

// The lines of the dialogs' lists, in cm and mm with the decimal separator sep: layer i of the
// outline ("trap. 1: 100.0  100.0  200.0", two blanks at least between the values), bar level
// i ("Livello 1:   2 ø  16  a   4 cm", "a 4.5 cm"), strand level i ("4   ø  12.5  a   6 cm"),
// the levels' heights with the decimals they hold, stirrup set k ("staffatura 1:    ø   8 /
// 25.0 a   2br.") and bent-bar set k. A set without diameter or without spacing has no line
// (empty text).
std::string RigaStrato(const SezCAP& S, int i, char sep);
std::string RigaLivello(const SezCAP& S, int i, char sep);
std::string RigaTrefoli(const SezCAP& S, int i, char sep);
std::string RigaStaffe(const TAGLIO& T, int k, char sep);
std::string RigaFerriPiegati(const TAGLIO& T, int k, char sep);

}  // namespace miradux
