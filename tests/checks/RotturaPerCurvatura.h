#pragma once
// Resisting moment of a section by raising the curvature, written apart from the
// program's neutral-axis search to check it: at each curvature the strain of the top edge
// that gives N = 0 is found by bisection, the curvature rises until the first material
// reaches its limit, and the moment there is the resisting moment. The laws and the
// integration of the concrete are its own; phase 1 of a strengthened section is solved
// here as well, from Mi, with the laws of the service calculation.
//
// Depths y in m below the top edge, strains compression positive, stresses kN/m², forces
// kN, moments kNm (positive compressing the top edge).

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace miradux::prova {

struct Trapezio {
    double b1, b2, h;  // top width, bottom width, height (m)
};
struct Livello {
    double y, A;  // depth (m), area (m²)
};
struct Nastro {
    double y, A, lim;  // depth (m), area (m²), tensile strain limit (positive)
};

// A bilinear law, mirrored in tension: elastic to f1, then the plateau, or with hardening
// a line from f1 to f2 at the strain eu, and f2 beyond it.
struct Bilineare {
    double E, f1, f2, eu;
    bool incrudente;
    double operator()(double e) const {
        const double e1 = f1 / E, a = std::fabs(e);
        if (a <= e1) return E * e;
        const double s = !incrudente ? f1 : a >= eu ? f2 : f1 + (f2 - f1) * (a - e1) / (eu - e1);
        return e < 0 ? -s : s;
    }
};

struct SezioneCurvatura {
    std::vector<Trapezio> strati;  // top first
    std::vector<Livello> barre, trefoli;
    double H() const {
        double h = 0;
        for (const Trapezio& t : strati) h += t.h;
        return h;
    }
};

struct MaterialiCurvatura {
    double fcd = 0, alfa = 0, ec2 = 0, ecu = 0;  // concrete; service strength alfa·fcd
    Bilineare acciaio{}, trefolo{};
    double fyd = 0;      // the service law of the bars is the plateau at fyd
    double pre = 0;      // strand prestrain (positive number, taken off as tension)
    double Er = 0;       // fibre modulus
    double limS = 0;     // bar strain limit of the check
    double limP = 0;     // strand strain limit, on the concrete strain at the strand
};

// A straight diagram: strain e0 at the top edge, curvature k (1/m, > 0 compresses the top).
struct Diagramma {
    double e0 = 0, k = 0;
    double operator()(double y) const { return e0 - k * y; }
};

inline double Parabola(double e, double f, double ec2) {
    if (e <= 0) return 0;
    if (e >= ec2) return f;
    const double u = e / ec2;
    return f * u * (2 - u);
}

// Concrete force and moment under the total diagram d: each layer split where the strain
// crosses 0 and ec2, each piece by 3-point Gauss, exact for the parabola on a trapezoid.
inline void Calcestruzzo(const SezioneCurvatura& s, const Diagramma& d, double f, double ec2,
                         double& N, double& M) {
    static const double xi[3] = {-0.7745966692414834, 0, 0.7745966692414834};
    static const double w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    double t = 0;
    for (const Trapezio& L : s.strati) {
        std::vector<double> p = {t, t + L.h};
        if (d.k != 0)
            for (double v : {0.0, ec2}) {
                const double y = (d.e0 - v) / d.k;
                if (y > t && y < t + L.h) p.push_back(y);
            }
        std::sort(p.begin(), p.end());
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const double m = (p[i] + p[i + 1]) / 2, r = (p[i + 1] - p[i]) / 2;
            for (int g = 0; g < 3; ++g) {
                const double y = m + r * xi[g];
                const double b = L.b1 + (L.b2 - L.b1) * (y - t) / L.h;
                const double F = r * w[g] * Parabola(d(y), f, ec2) * b;
                N += F;
                M -= F * y;
            }
        }
        t += L.h;
    }
}

// Phase 1: the unstrengthened section under Mi with the service laws (alfa·fcd, bars on
// the plateau, strands with their prestrain). The moment grows with the curvature, so the
// curvature is found by bisection, each with its own bisection for N = 0.
inline Diagramma FasePrima(const SezioneCurvatura& s, const MaterialiCurvatura& m, double Mi) {
    auto stato = [&](const Diagramma& d, double& N, double& M) {
        N = M = 0;
        Calcestruzzo(s, d, m.alfa * m.fcd, m.ec2, N, M);
        const Bilineare piatto{m.acciaio.E, m.fyd, m.fyd, 1, false};
        for (const Livello& b : s.barre) {
            const double F = piatto(d(b.y)) * b.A;
            N += F;
            M -= F * b.y;
        }
        for (const Livello& p : s.trefoli) {
            const double F = m.trefolo(d(p.y) - m.pre) * p.A;
            N += F;
            M -= F * p.y;
        }
    };
    auto equilibrata = [&](double k) {
        double a = -1, b = 1, N = 0, M = 0;
        for (int i = 0; i < 200; ++i) {
            const double c = (a + b) / 2;
            stato({c, k}, N, M);
            (N > 0 ? b : a) = c;
        }
        return Diagramma{(a + b) / 2, k};
    };
    auto momento = [&](double k) {
        double N = 0, M = 0;
        stato(equilibrata(k), N, M);
        return M;
    };
    double a = -1, b = 1;  // 1/m
    for (int i = 0; i < 200; ++i) {
        const double c = (a + b) / 2;
        (momento(c) > Mi ? b : a) = c;
    }
    return equilibrata((a + b) / 2);
}

// Resisting moment for positive (positivo) or negative moments. fase1 is the locked-in
// diagram of concrete, bars and strands; the fibres take the added strain alone. NaN when
// the section already breaks at zero curvature.
inline double MomentoResistente(const SezioneCurvatura& s, const MaterialiCurvatura& m,
                                const std::vector<Nastro>& fibre, const Diagramma& fase1,
                                bool positivo) {
    const double H = s.H();
    struct Esito {
        double M;
        bool ammesso;
    };
    // The added diagram d, the totals fase1 + d.
    auto valuta = [&](const Diagramma& d) {
        const Diagramma tot{fase1.e0 + d.e0, fase1.k + d.k};
        double N = 0, M = 0;
        Calcestruzzo(s, tot, m.fcd, m.ec2, N, M);
        bool ok = tot(0) <= m.ecu + 1e-12 && tot(H) <= m.ecu + 1e-12;
        for (const Livello& b : s.barre) {
            const double e = tot(b.y), F = m.acciaio(e) * b.A;
            N += F;
            M -= F * b.y;
            ok = ok && std::fabs(e) <= m.limS + 1e-12;
        }
        for (const Livello& p : s.trefoli) {
            const double e = tot(p.y), F = m.trefolo(e - m.pre) * p.A;
            N += F;
            M -= F * p.y;
            ok = ok && std::fabs(e) <= m.limP + 1e-12;
        }
        for (const Nastro& f : fibre) {
            const double e = d(f.y), F = e < 0 ? m.Er * e * f.A : 0;
            N += F;
            M -= F * f.y;
            ok = ok && e >= -f.lim - 1e-12;
        }
        return std::pair<double, Esito>{N, Esito{M, ok}};
    };
    auto equilibrio = [&](double k) {
        double a = -1, b = 1;
        for (int i = 0; i < 200; ++i) {
            const double c = (a + b) / 2;
            (valuta({c, k}).first > 0 ? b : a) = c;
        }
        return valuta({(a + b) / 2, k}).second;
    };
    const double verso = positivo ? 1 : -1;
    const double passo = 2e-5;  // 1/m
    if (!equilibrio(0).ammesso) return std::numeric_limits<double>::quiet_NaN();
    for (int i = 1; i < 100000; ++i) {
        if (equilibrio(verso * passo * i).ammesso) continue;
        double a = verso * passo * (i - 1), b = verso * passo * i;
        for (int j = 0; j < 60; ++j) {
            const double c = (a + b) / 2;
            (equilibrio(c).ammesso ? a : b) = c;
        }
        return equilibrio(a).M;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace miradux::prova
