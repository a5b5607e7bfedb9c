#include "checks/Delaminazione.h"

#include <algorithm>
#include <cmath>

#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

struct Delam {
    double le = 0;     // optimal bond length, mm
    double ffd = 0;    // design debonding strength for the section type, N/mm²
    double ffd2 = 0;   // intermediate-section strength kcr·ffdd, N/mm²
    double eruD = 0;   // design debonding strain
    double eru = 0;    // strain limit for bending
    double fbd = 0;    // kb·fctk, kN/m²
    bool valido = false;
};

// One fibre position: b support width (m), La available anchorage length (mm).
Delam calcola(const SezCAP& S, const MATERIALI& Mat, int k, double b_m, double La,
              bool SezInterm) {
    Delam r;
    const MATERIALI::CalcestruzzoCopriferro cls = Mat.Copriferro();
    const double b = 1000 * b_m;
    double bf = 1000 * S.BfRinf(k);
    if (S.KRinf(k) > 0) bf *= S.Nstrisce(k);
    const double tf = 1000 * S.spRinf(k);
    // A position missing a size or a material value cannot be evaluated: it counts as
    // a position without fibre.
    if (b <= 0 || tf <= 0 || Mat.Er <= 0 || cls.fctm <= 0)
        return r;

    const double kb = FattoreLarghezza(bf, b);
    r.le = std::sqrt(Mat.Er * tf / (2 * cls.fctm));
    double ra = La / r.le;
    if (ra > 1) ra = 1;
    const double GammaFk = 0.03 * kb * std::sqrt(cls.fck * cls.fctm) / 1000;
    const double ffdd = std::sqrt(2 * Mat.Er * GammaFk / (1000 * tf * Mat.Gamcp)) / Mat.YrdA;
    r.ffd2 = Mat.Kcr * ffdd;
    r.ffd = SezInterm ? Mat.Kcr * ffdd : ffdd * ra * (2 - ra);
    r.eruD = 1000 * r.ffd / Mat.Er;
    r.eru = Min(Mat.eruF, r.eruD);
    r.fbd = Mat.fctk() * kb;
    // Values that are not numbers (a factor of 0, a negative strength) must not reach the
    // bending check or the project: such a position counts as one without fibre.
    r.valido = std::isfinite(r.le) && std::isfinite(r.ffd) && std::isfinite(r.ffd2) &&
               std::isfinite(r.eruD) && std::isfinite(r.eru) && std::isfinite(r.fbd);
    return r;
}

}  // namespace

double FattoreLarghezza(double bf, double b) {
    const double r = std::min(bf / b, 1.0);
    const double kb = r >= 0.33 ? std::sqrt((2 - r) / (1 + bf / 400)) : std::sqrt(1.67 / (1 + bf / 400));
    return kb < 1 ? 1 : kb;
}

void CalcDelam(SezCAP& S, MATERIALI& Mat, bool SezInterm) {
    Mat.FfdInf = Mat.Ffd2Inf = Mat.eruDP = Mat.eruP = Mat.fbdP = 0;
    Mat.FfdSup = Mat.Ffd2Sup = Mat.eruDN = Mat.eruN = Mat.fbdN = 0;

    for (int i = 1; i <= S.Nt; ++i)
        if (S.Tr(i, 1) * S.Tr(i, 2) * S.Tr(i, 3) == 0) return;
    if (S.Nt < 1) return;

    struct Uscite {
        double& le;
        double &ffd, &ffd2, &eruD, &eru, &fbd;
    };
    auto scrivi = [&](int k, double b, double La, Uscite u) {
        const Delam d = calcola(S, Mat, k, b, La, SezInterm);
        if (!d.valido) return;
        u.le = d.le;
        u.ffd = d.ffd;
        u.ffd2 = d.ffd2;
        u.eruD = d.eruD;
        u.eru = d.eru;
        u.fbd = d.fbd;
    };
    if (S.Arinf(1) > 0)
        scrivi(1, S.Tr(1, 1), S.LaSup,
               {S.LeSup, Mat.FfdSup, Mat.Ffd2Sup, Mat.eruDN, Mat.eruN, Mat.fbdN});
    // The bottom fibre bears on the top width of the lowest layer.
    if (S.Arinf(0) > 0)
        scrivi(0, S.Tr(S.Nt, 1), S.LaInf,
               {S.LeInf, Mat.FfdInf, Mat.Ffd2Inf, Mat.eruDP, Mat.eruP, Mat.fbdP});
}

}  // namespace miradux
