#pragma once
// The T section and the materials of the interface-stress tests, with the numbers every
// case starts from.

#include "materials/MATERIALI.h"
#include "model/SezCAP.h"

namespace miradux::prova {

// Materials and section shared by the cases, with the numbers every case starts from.
// (Prepara below.)
//
// Rck = 64000 kN/m²: Ec = 5700·√64·0.85·1000 = 38 760 000, Gc = Ec·0.5·0.2/1.2 = 3 230 000
//   kN/m² (3230 N/mm²); fctk = 0.7·0.27·64^(2/3)·1000 = 0.7·0.27·16·1000 = 3024 kN/m².
// Ga = 1 615 000 kN/m² (1615 N/mm²); ta = 2 mm, tc = 20 mm:
//   k1 = 1/(20/3230 + 2/1615) = 1/(24/3230) = 134.58333 N/mm³.
// Er = 2e8 kN/m² (200 000 N/mm²), mr = 18, Mf(2) = 15.
//
// T section, Htot = 0.50 m: flange 0.60 × 0.10 on top; web 0.10 → 0.50 m deep, 0.30 m wide at
// its top and 0.20 m at the bottom edge, so the lowest layer's top width (0.30) differs from
// its bottom width. Bars 0.001 m² at 0.05 m (depth 0.45).
// Bottom strips: product 1, 2 strips of 0.05 m, 1 mm thick: bf = 2·0.05 = 0.10 m.
// Top strip: own width 0.20 m (KRinf 0, so the 3 strips are not counted), 0.5 mm thick.
inline void Prepara(SezCAP& S, MATERIALI& Mat) {
    S.MatDim(50, 0, 20, 20);
    S.Nt = 2;
    const double strati[2][3] = {{0.60, 0.60, 0.10}, {0.30, 0.20, 0.40}};
    for (int R = 1; R <= 2; ++R)
        for (int c = 1; c <= 3; ++c) S.setTr(R, c, strati[R - 1][c - 1]);
    S.Nl = 1;
    S.setAf(1, 1, 1);
    S.setAf(1, 4, 0.05);
    S.setAf(1, 5, 0.001);
    S.setArinf(0, 0.0001);
    S.setKRinf(0, 1);
    S.setNstrisce(0, 2);
    S.setBfRinf(0, 0.05);
    S.setspRinf(0, 0.001);
    S.setArinf(1, 0.0001);
    S.setKRinf(1, 0);
    S.setNstrisce(1, 3);
    S.setBfRinf(1, 0.20);
    S.setspRinf(1, 0.0005);
    S.ta = 0.002;
    S.tc = 0.020;

    Mat.Rck = 64000;
    Mat.Ga = 1615000;
    Mat.Er = 2e8;
    Mat.mr = 18;
    Mat.setMf(2, 15);
    Mat.setmp(2, 15);
    S.Cageo(15, 15, 0, 18);  // the gross section the cracked one is judged by
}

inline constexpr double Bw = 0.20;  // web width, m

}  // namespace miradux::prova
