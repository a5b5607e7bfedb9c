#pragma once
// The shear record of the project file: 50 values; lines 36-49 (bent bars) only in
// version "2.1" files or when the heading carried the new-release marker, line 50
// (glued-in bar spacing) only in version "2.1".

#include <optional>
#include <string>

#include "model/Archivio.h"

namespace miradux {

class TAGLIO;
class TraWriter;
class TraReader;
struct Rifiuto;

inline constexpr const char* kRecordTaglio = "dati del taglio";

void SalvaTagl(const TAGLIO& t, TraWriter& out);
// VecchiaRelease: 0 when the heading carried the marker, -1 otherwise. Gives true when
// the record was sound. Stops at the first value that cannot be read or that no beam can
// have: a wrap layout (0 for none) or product number outside its list, a fraction where
// the value counts pieces, a negative size, spacing or count, a size or angle beyond the
// rules' bounds (Regole.h); spacings across the fibres that the spacing and the angles do not
// give (which take the values they give where they agree); wraps of a product without plies
// (MotivoFasceSenzaStrati); fibres at an angle at which no spacing keeps the strips apart
// (MotivoInclinazioneNastri). `perche` (when given) then says where and why. Stirrup and
// bent-bar sets without legs are read: they count for nothing. Wraps keep whatever sizes they
// hold, whatever their product (the loader tells which disagree with it: ScartoNastriTaglio);
// strips that overlap are read as they are (the loader gives them the strengthening dialog's
// spacing), and so is their area (the loader derives it again), and a slab whatever its
// thickness and outline (the loader clears one that does not count).
bool ReadTagl(TAGLIO& t, TraReader& inp, const std::string& VersioneFile, int VecchiaRelease,
              Rifiuto* perche = nullptr);

// Wraps of a product with a width, a thickness and a spacing, or continuous sheets of a product
// with a thickness, but no plies: no fibre that the product gives, whatever their thickness
// and area say. The file refuses them in these words.
inline constexpr const char* kTestoFasceSenzaStrati =
    "nessuno strato per nastri a taglio di un prodotto con larghezza, spessore e passo";
inline constexpr const char* kTestoFogliSenzaStrati =
    "nessuno strato per fogli continui a taglio di un prodotto con spessore";
// Why such wraps or sheets are refused, in the words above; "" for any others.
std::string MotivoFasceSenzaStrati(const TAGLIO& t);

// The first size of the shear wraps that disagrees with their product, which the table holds:
// the thickness of the plies or the width (ScartoDalProdotto). Their area is not judged against
// the product, since projects made elsewhere hold it computed otherwise; the check only asks
// whether it is above 0. None when they agree, for the project's own geometry and for a
// product that the table lacks.
std::optional<ScartoProdotto> ScartoNastriTaglio(const TAGLIO& t, const Archivio& archivio);

}  // namespace miradux
