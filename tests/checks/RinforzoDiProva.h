#pragma once
// Bending strengthening used by the check tests.

#include "model/SezCAP.h"

namespace miradux::prova {

// Strips of a table product at face k (0 bottom, 1 top): each 100 mm wide, one ply
// 0.45 mm thick; Arinf = strip width · thickness · strips.
inline void strisciaProdotto(SezCAP& s, int k, int nStrisce = 1, double KR = 1) {
    s.setArinf(k, 0.1 * 0.00045 * nStrisce);
    s.setBfRinf(k, 0.10);
    s.setNstrisce(k, nStrisce);
    s.setKRinf(k, KR);
    s.setspRinf(k, 0.00045);
}

}  // namespace miradux::prova
