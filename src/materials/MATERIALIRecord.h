#pragma once
// The materials record of the project file: 59 values in a fixed order, the last 15
// only in files of version "2.1".

#include <string>

namespace miradux {

class MATERIALI;
class TraWriter;
class TraReader;

void SalvaMat(const MATERIALI& m, TraWriter& out);
// Stops silently at the first value that cannot be read; what was read stays.
void ReadMat(MATERIALI& m, TraReader& inp, const std::string& VersioneFile);

}  // namespace miradux
