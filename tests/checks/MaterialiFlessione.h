#pragma once
// Materials of the bending-check tests: C20 concrete, B450 bars, a carbon strip.
// fcd = 0.85 · 20000 / 1.5 = 11333.33 kN/m²; fyd = 450000 / 1.15 = 391304.35 kN/m²,
// Es = 2e8 → εyd = 0.0019565; εc2 = 0.002, εcu = 0.0035, εud = 0.0675.

#include "materials/MATERIALI.h"

namespace miradux::prova {

inline void materialiFlessione(MATERIALI& m) {
    m.alfa = 0.85;
    m.Gamcp = 1.5;
    m.Rck = 25000;
    m.fck = 20000;
    m.fyk = 450000;
    m.Gams = 1.15;
    m.Es = 2e8;
    m.epcy = 0.002;
    m.epcu = 0.0035;
    m.epsu = 0.0675;
    m.epsuR = 0.0675;
    m.epsuP = 500;
    m.Ep = 1.95e8;
    m.Er = 3.51e8;
    m.eruF = 0.0069;
    m.eruFl = 0.0046;
    m.Kcr = 3.0;
    m.YrdA = 1.2;
    m.YrdF = 1.0;
}

}  // namespace miradux::prova
