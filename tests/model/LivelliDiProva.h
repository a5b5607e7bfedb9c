#pragma once
// Outlines, bar levels and strand levels as the input dialogs store them, for the tests of the row tables,
// of the confirmations and of the dialogs.

#include <algorithm>
#include <initializer_list>

#include "model/SezCAP.h"

namespace miradux::prova {

// A rectangular outline b × h (m).
inline void rettangolo(SezCAP& S, double b, double h) {
    S.Forma = 0;
    S.Nt = 1;
    S.setTr(1, 1, b);
    S.setTr(1, 2, b);
    S.setTr(1, 3, h);
}

// A T (Forma 1): a flange `ala` wide and `hAla` high over a web `anima` wide and `hAnima` high (m).
inline void sezioneAT(SezCAP& S, double ala, double hAla, double anima, double hAnima) {
    S.Forma = 1;
    S.Nt = 2;
    for (int c = 1; c <= 2; ++c) {
        S.setTr(1, c, ala);
        S.setTr(2, c, anima);
    }
    S.setTr(1, 3, hAla);
    S.setTr(2, 3, hAnima);
}

// Bar level i: n bars of diameter d (m) at height y (m) above the bottom edge.
inline void livello(SezCAP& S, int i, double n, double d, double y) {
    S.setAf(i, 1, n);
    S.setAf(i, 2, d);
    S.setAf(i, 3, AreaLivello(1, d));
    S.setAf(i, 4, y);
    S.setAf(i, 5, AreaLivello(n, d));
    S.Nl = std::max(S.Nl, i);
}

// Bar levels 1, 2, … of 2 ø 16 at the heights given (m).
inline void livelliAQuote(SezCAP& S, std::initializer_list<double> quote) {
    int i = 0;
    for (double y : quote) livello(S, ++i, 2, 0.016, y);
}

// Strand level i: n strands of type 1/2" at height y (m).
inline void trefoli(SezCAP& S, int i, double n, double y, double tipo = 1) {
    S.setAp(i, 1, n);
    S.setAp(i, 2, y);
    S.setAp(i, 3, 0.0125);
    S.setAp(i, 4, 0.93e-4);
    S.setAp(i, 5, n * 0.93e-4);
    S.setAp(i, 6, tipo);
    S.Np = std::max(S.Np, i);
}

}  // namespace miradux::prova
