#pragma once
// The shear record of the project file: 50 values; lines 36-49 (bent bars) only in
// version "2.1" files or when the heading carried the new-release marker, line 50
// (glued-in bar spacing) only in version "2.1".

#include <string>

namespace miradux {

class TAGLIO;
class TraWriter;
class TraReader;

void SalvaTagl(const TAGLIO& t, TraWriter& out);
// VecchiaRelease: 0 when the heading carried the marker, -1 otherwise. Stops silently
// at the first value that cannot be read.
void ReadTagl(TAGLIO& t, TraReader& inp, const std::string& VersioneFile, int VecchiaRelease);

}  // namespace miradux
