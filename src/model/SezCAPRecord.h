#pragma once
// The section record of the project file: counts, layer, bar and strand rows, the
// fibre at its three positions, the lateral strip heights and a few lengths.

#include <string>

namespace miradux {

class SezCAP;
class TraWriter;
class TraReader;
struct Rifiuto;

// Name of the record in the messages of a refused file.
inline constexpr const char* kRecordSezione = "dati della sezione";

void SalvaSez(const SezCAP& s, TraWriter& out);
// Gives true when the record was sound. Stops at the first value that cannot be read or
// that the dialogs would not accept: a count outside its table (1 to 50 layers, 0 to 20
// bar or strand levels, 0 to 10 lateral strips), an outline kind, strip count or strand
// type outside its list, a negative ply count, size, area or height, a product number
// outside 0..NProd, bottom or top strips wider than their face, a number of implausible
// magnitude; `perche` (when given) then says where and why. TraveSpessore only in version "2.1".
bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, int NProd, Rifiuto* perche = nullptr);

// Why product K cannot be read: it is not in the product table.
std::string MotivoProdotto(int K);

}  // namespace miradux
