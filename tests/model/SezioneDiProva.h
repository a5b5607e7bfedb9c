#pragma once
// Small sections for the section-model tests.

#include <initializer_list>

#include "model/SezCAP.h"

namespace miradux::prova {

struct Strato {
    double bs, bi, h;  // top width, bottom width, height (m)
};

// A section with the tables sized as in a new project and the given layers, top first.
inline SezCAP sezione(std::initializer_list<Strato> strati) {
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    s.Nt = 0;
    for (const Strato& st : strati) {
        ++s.Nt;
        s.setTr(s.Nt, 1, st.bs);
        s.setTr(s.Nt, 2, st.bi);
        s.setTr(s.Nt, 3, st.h);
    }
    return s;
}

inline SezCAP rettangolo() { return sezione({{0.30, 0.30, 0.50}}); }                      // 0.30 x 0.50
inline SezCAP sezioneT() { return sezione({{0.60, 0.60, 0.10}, {0.30, 0.30, 0.40}}); }  // HS 0.50

// Adds a bar level of the given total area (m²) at height y (m).
inline void aggiungiLivello(SezCAP& s, double area, double y) {
    ++s.Nl;
    s.setAf(s.Nl, 5, area);
    s.setAf(s.Nl, 4, y);
}

// Adds a strand level of the given total area (m²) at height y (m).
inline void aggiungiTrefoli(SezCAP& s, double area, double y) {
    ++s.Np;
    s.setAp(s.Np, 5, area);
    s.setAp(s.Np, 2, y);
}

}  // namespace miradux::prova
