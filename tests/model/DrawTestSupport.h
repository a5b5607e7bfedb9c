#pragma once
// Helpers shared by the drawing tests: finding recorded lines and circles.

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/CanvasRecorder.h"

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

}  // namespace miradux::test
