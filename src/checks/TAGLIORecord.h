#pragma once
// The shear record of the project file: 50 values; lines 36-49 (bent bars) only in
// version "2.1" files or when the heading carried the new-release marker, line 50
// (glued-in bar spacing) only in version "2.1".

#include <string>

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
// rules' bounds (Regole.h); `perche` (when given) then says where and why. Stirrup and
// bent-bar sets without legs are read: they count for nothing.
bool ReadTagl(TAGLIO& t, TraReader& inp, const std::string& VersioneFile, int VecchiaRelease,
              Rifiuto* perche = nullptr);

}  // namespace miradux
