#pragma once
// The section record of the project file: counts, layer, bar and strand rows, the
// fibre at its three positions, the lateral strip heights and a few lengths.

#include <optional>
#include <string>

#include "model/Archivio.h"
#include "model/TraFile.h"

namespace miradux {

class SezCAP;
struct Rifiuto;

// Name of the record in the messages of a refused file.
inline constexpr const char* kRecordSezione = "dati della sezione";

void SalvaSez(const SezCAP& s, TraWriter& out);
// Gives true when the record was sound. Stops at the first value that cannot be read or
// that no beam can have: a count outside its table (0 to 50 layers, 0 to 20 bar or strand
// levels, 0 to 10 lateral strips), an outline kind, strip count, strand type or product
// number outside its list, a negative size, or a size, area or height beyond the rules'
// bounds (Regole.h); a bar or strand level whose centre is not strictly inside the section
// (an empty row, with no bar or strand and no height, aside: LivelloVuoto), side strips that
// leave the side face; an area that disagrees with the data it is derived from (one bar, a
// bar or strand level, the strip of the project's own width and thickness), which takes the
// value they give where it agrees within the shared tolerance. `perche` (when given) then says
// where and why. Strips that no longer fit their face, and strips of any product, are read with
// whatever sizes they keep (the loader tells which disagree with their product: ScartoNastri).
// TraveSpessore only in version "2.1".
bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, Rifiuto* perche = nullptr);

// The first size of the strips of bending position k that disagrees with their product, which
// the table holds: the area (the product's for each strip of each ply, both strips of a side
// pair), the thickness of the plies or the width (ScartoDalProdotto); a position without plies
// or strips (the side strips of a beam made flat) holds an area of 0 and keeps the others. None
// when they agree, for the project's own geometry and for a product that the table lacks.
std::optional<ScartoProdotto> ScartoNastri(const SezCAP& s, int k, const Archivio& archivio);

// Bottom or top strips of the project's own width and thickness (no product) whose area is
// that of their Nstrisce strips, not of one: the area of a product's strips, which earlier
// versions kept where own geometry was ticked over them (within the rounding of a table's
// entry). Bending counts those strips, while own geometry is one strip of its width for every
// other reader: their count, or 0 for any other strips.
int StrisceProprieDaUnire(const SezCAP& s, int k);

}  // namespace miradux
