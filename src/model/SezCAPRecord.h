#pragma once
// The section record of the project file: counts, layer, bar and strand rows, the
// fibre at its three positions, the lateral strip heights and a few lengths.

#include <string>

namespace miradux {

class SezCAP;
class TraWriter;
class TraReader;
class Archivio;
struct Rifiuto;

// Name of the record in the messages of a refused file.
inline constexpr const char* kRecordSezione = "dati della sezione";

void SalvaSez(const SezCAP& s, TraWriter& out);
// Gives true when the record was sound. Stops at the first value that cannot be read or
// that no beam can have: a count outside its table (0 to 50 layers, 0 to 20 bar or strand
// levels, 0 to 10 lateral strips), an outline kind, strip count, strand type or product
// number outside its list, a negative size, or a size, area or height beyond the rules'
// bounds (Regole.h); a bar or strand level whose centre is not strictly inside the section
// (an empty row, with no bar or strand and no height, aside: LivelloVuoto),
// side strips that leave the side face; an area that disagrees with the data it is derived
// from (one bar, a bar or strand level, the strips of a position: of the project's own
// sizes, or of the product that `archivio`, when given, holds). `perche` (when given) then
// says where and why. Strips that no longer fit their face and products that the product
// table lacks are read: the project keeps its own strip sizes. TraveSpessore only in
// version "2.1".
bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, Rifiuto* perche = nullptr,
             const Archivio* archivio = nullptr);

}  // namespace miradux
