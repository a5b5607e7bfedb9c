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
// the record was sound. Stops at the first value that cannot be read or that the dialogs
// would not accept: a wrap layout outside its list, a product number outside
// 0..NProd, a negative count, size or spacing, a stirrup or bent-bar set with a diameter
// and a spacing but no leg, a number of implausible magnitude; `perche` (when given) then
// says where and why.
bool ReadTagl(TAGLIO& t, TraReader& inp, const std::string& VersioneFile, int VecchiaRelease, int NProd,
              Rifiuto* perche = nullptr);

}  // namespace miradux
