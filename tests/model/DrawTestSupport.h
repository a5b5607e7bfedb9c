#pragma once
// Helpers shared by the drawing tests: finding recorded lines and circles.

#include <algorithm>
#include <cmath>
#include <vector>

#include "materials/MATERIALI.h"
#include "model/CanvasRecorder.h"
#include "model/SezCAP.h"

namespace miradux::test {

inline constexpr double kTol = 1e-9;

// A line between the two points, in either direction.
inline bool UnaLinea(const CanvasOp& o, double x1, double y1, double x2, double y2, double tol = kTol) {
    auto vicino = [tol](double a, double b) { return std::abs(a - b) <= tol; };
    return (vicino(o.x1, x1) && vicino(o.y1, y1) && vicino(o.x2, x2) && vicino(o.y2, y2)) ||
           (vicino(o.x1, x2) && vicino(o.y1, y2) && vicino(o.x2, x1) && vicino(o.y2, y1));
}

inline int ContaLinee(const std::vector<CanvasOp>& linee, double x1, double y1, double x2, double y2,
                      double tol = kTol) {
    return static_cast<int>(std::count_if(linee.begin(), linee.end(),
                                          [&](const CanvasOp& o) { return UnaLinea(o, x1, y1, x2, y2, tol); }));
}

// Centres of the recorded circles at height y, sorted by x.
inline std::vector<double> CentriA(const CanvasRecorder& c, double y, double tol = kTol) {
    std::vector<double> xs;
    for (const auto& o : c.circles())
        if (std::abs(o.y1 - y) <= tol) xs.push_back(o.x1);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Rectangle 0.30 × 0.50: bar levels of 2 Ø16 at 0.04 and 0.46, one level of two strands
// at 0.06.
inline SezCAP RettangoloProva() {
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    s.Nt = 1;
    s.setTr(1, 1, 0.30);
    s.setTr(1, 2, 0.30);
    s.setTr(1, 3, 0.50);
    s.Nl = 2;
    for (int i : {1, 2}) {
        s.setAf(i, 1, 2);
        s.setAf(i, 2, 0.016);
    }
    s.setAf(1, 4, 0.04);
    s.setAf(2, 4, 0.46);
    s.Np = 1;
    s.setAp(1, 1, 2);
    s.setAp(1, 2, 0.06);
    return s;
}

// Concrete: fck 25000, fcd = 25000·0.85/1.5 = 14166.667 at εc2 0.002, εcu 0.0035.
// Steel: fyk 450000, Es 2e8, fyd = 450000/1.15 = 391304.35, elastic-plastic (k 1).
// Strands: fpk 1860000, fp1k 1670000, Ep 1.95e8, γ 1.15: fp1d = 1452173.91, flat after
// 1452173.91/1.95e8 = 0.00745. Fibre: Er 2.3e8, εfk 0.015, eruF 0.01 (the failure diagrams
// take 0.015 as the limit of the face fibre in tension).
inline MATERIALI MaterialiProva() {
    MATERIALI m;
    m.fck = 25000;
    m.alfa = 0.85;
    m.Gamcp = 1.5;
    m.epcy = 0.002;
    m.epcu = 0.0035;
    m.FillMatCls();
    m.fyk = 450000;
    m.Es = 2.0e8;
    m.Gams = 1.15;
    m.k = 1;
    m.TipoLegAcciaio = 0;
    m.epsu = 0.0675;
    m.fpk = 1860000;
    m.fp1k = 1670000;
    m.Ep = 1.95e8;
    m.GamP = 1.15;
    m.epsuP = 0.0315;
    m.Er = 2.3e8;
    m.eruL = 0.015;
    m.eruF = 0.01;
    return m;
}

}  // namespace miradux::test
