#pragma once
// The section record of the project file: counts, layer, bar and strand rows, the
// fibre at its three positions, the lateral strip heights and a few lengths.

#include <optional>
#include <string>
#include <vector>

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
// (an empty row, with no bar or strand and no height, aside: LivelloVuoto); layers taller than
// a section together (MotivoAltezzaTotale), on the height that takes them beyond; a bar or strand
// area that disagrees with the data it is derived from, which takes the value they give where
// it agrees within the shared tolerance. `perche` (when given) then says where and why. The
// strips are read with whatever sizes and area they keep, and the side pairs at whatever
// heights: the loader opens them as the dialogs hold them (the area their sizes give, the pairs
// on the side face) and tells which sizes disagree with their product (ScartoNastri).
// TraveSpessore only in version "2.1".
bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, Rifiuto* perche = nullptr);

// Bending strips of a product, with a width and a thickness, counted but without plies: no
// fibre that the product gives, whatever their thickness says. The file refuses them, at
// their plies, in these words.
inline constexpr const char* kTestoNastriSenzaStrati =
    "nessuno strato per nastri a flessione di un prodotto con larghezza e spessore";
bool NastriSenzaStrati(const SezCAP& s, int k);
// Bending strips of a product, counted but without plies, whatever their sizes: they count
// nothing. Those of NastriSenzaStrati refuse the file; the others open as "elimina" leaves the
// position, and the strengthening dialog's OK refuses them.
bool StrisceDelProdottoSenzaStrati(const SezCAP& s, int k);

// The first size of the strips of bending position k that disagrees with their product, which
// the table holds: the thickness of the plies or the width (ScartoDalProdotto); their area
// follows those sizes (AreaNastri), not the product's row. A position without plies or strips
// (the side strips of a beam made flat) keeps the product's other sizes. None when they agree,
// for the project's own geometry and for a product that the table lacks.
std::optional<ScartoProdotto> ScartoNastri(const SezCAP& s, int k, const Archivio& archivio);

// Gives each bending position the area its strips' sizes give (AreaNastri), whatever their
// product: a stored area that disagrees beyond the rounding (DerivatoConcorde) is named in a
// line of `ricalcolati` (TestoRicalcolato), "area del rinforzo inferiore (Arinf(0)): ...".
void DerivaAreeNastri(SezCAP& s, std::vector<std::string>& ricalcolati);

// Bottom or top strips of the project's own width and thickness (no product) whose area is
// that of their Nstrisce strips, not of one: the area of a product's strips, which earlier
// versions kept where own geometry was ticked over them (within the rounding of a table's
// entry). Bending counts those strips, while own geometry is one strip of its width for every
// other reader: their count, or 0 for any other strips, and for strips that together would be
// wider than any face (regola::Larghezza).
int StrisceProprieDaUnire(const SezCAP& s, int k);

}  // namespace miradux
