#pragma once
// The section record of the project file: counts, layer, bar and strand rows, the
// fibre at its three positions, the lateral strip heights and a few lengths.

#include <string>

namespace miradux {

class SezCAP;
class TraWriter;
class TraReader;

void SalvaSez(const SezCAP& s, TraWriter& out);
// Gives true when the record was sound. Stops at the first value that cannot be read
// or that the record does not allow: a count outside its table (1 to 50 layers, 0 to 20
// bar or strand levels, 0 to 10 lateral strips), a negative ply or strip count or strip
// width, a product number outside 0..NProd, a number of implausible magnitude.
// TraveSpessore only in version "2.1".
bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, int NProd);

}  // namespace miradux
