#pragma once
// The section record of the project file: counts, layer, bar and strand rows, the
// fibre at its three positions, the lateral strip heights and a few lengths.

#include <string>

namespace miradux {

class SezCAP;
class TraWriter;
class TraReader;

void SalvaSez(const SezCAP& s, TraWriter& out);
// Stops silently at the first value that cannot be read or that would go beyond a
// table (more than 50 layers, 20 bar or strand levels, 10 lateral strips); a count
// beyond its table is then cut to the rows read. TraveSpessore only in version "2.1".
void ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile);

}  // namespace miradux
