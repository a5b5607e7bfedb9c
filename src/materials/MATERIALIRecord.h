#pragma once
// The materials record of the project file: 59 values in a fixed order, the last 15
// only in files of version "2.1". Five of them are debonding results, which the record
// carries beside the materials (fbdP, eruDP, eruP, eruDN, eruN).

#include <string>

namespace miradux {

class MATERIALI;
struct ValoriDelaminazione;
class TraWriter;
class TraReader;
struct Rifiuto;

inline constexpr const char* kRecordMateriali = "dati dei materiali";

void SalvaMat(const MATERIALI& m, const ValoriDelaminazione& d, TraWriter& out);
// Gives true when the record was sound. Stops at the first value that cannot be read,
// that is of implausible magnitude, or that is a partial factor, a modulus or a
// strength not above 0 (a substrate strength below 0), or at a value that the dialogs derive
// and only show (fck, fckS, fctmS, Er, eruF) that disagrees with its data; what was read
// before stays, and `perche` (when given) says where and why.
bool ReadMat(MATERIALI& m, ValoriDelaminazione& d, TraReader& inp, const std::string& VersioneFile,
             Rifiuto* perche = nullptr);

}  // namespace miradux
