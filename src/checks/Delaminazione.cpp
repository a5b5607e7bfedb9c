#include "checks/Delaminazione.h"

#include <algorithm>
#include <cmath>

#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// One fibre position: b support width (m), La available anchorage length (mm). Values that
// are not numbers (a factor of 0, a negative strength) must not reach the bending check or
// the project: such a position counts as one without fibre.
DelaminazioneFaccia calcola(const SezCAP& S, const MATERIALI& Mat, int k, double b_m, double La,
                            bool SezInterm) {
    DelaminazioneFaccia r;
    const MATERIALI::CalcestruzzoCopriferro cls = Mat.Copriferro();
    const double b = 1000 * b_m;
    double bf = 1000 * S.BfRinf(k);
    if (S.KRinf(k) > 0) bf *= S.Nstrisce(k);
    const double tf = 1000 * S.spRinf(k);
    // A position missing a size or a material value cannot be evaluated.
    if (b <= 0 || tf <= 0 || Mat.Er <= 0 || cls.fctm <= 0)
        return {};

    const double kb = FattoreLarghezza(bf, b);
    r.Le = LunghezzaOttimale(tf, Mat.Er, cls.fctm);
    double ra = La / r.Le;
    if (ra > 1) ra = 1;
    const double GammaFk = 0.03 * kb * std::sqrt(cls.fck * cls.fctm) / 1000;
    const double ffdd = std::sqrt(2 * Mat.Er * GammaFk / (1000 * tf * Mat.Gamcp)) / Mat.YrdA;
    r.Ffd2 = Mat.Kcr * ffdd;
    r.Ffd = SezInterm ? Mat.Kcr * ffdd : ffdd * ra * (2 - ra);
    r.eruD = 1000 * r.Ffd / Mat.Er;
    r.eru = Min(Mat.eruF, r.eruD);
    r.fbd = Mat.fctk() * kb;
    for (double v : {r.Le, r.Ffd, r.Ffd2, r.eruD, r.eru, r.fbd})
        if (!std::isfinite(v)) return {};
    return r;
}

}  // namespace

double FattoreLarghezza(double bf, double b) {
    const double r = std::min(bf / b, 1.0);
    const double kb = r >= 0.33 ? std::sqrt((2 - r) / (1 + bf / 400)) : std::sqrt(1.67 / (1 + bf / 400));
    return kb < 1 ? 1 : kb;
}

double LunghezzaOttimale(double tf, double Er, double fctm) { return std::sqrt(Er * tf / (2 * fctm)); }

ValoriDelaminazione CalcDelam(const SezCAP& S, const MATERIALI& Mat, bool SezInterm) {
    ValoriDelaminazione d;
    if (S.Nt < 1) return d;
    for (int i = 1; i <= S.Nt; ++i)
        if (S.Tr(i, 1) * S.Tr(i, 2) * S.Tr(i, 3) == 0) return d;
    if (S.Arinf(SezCAP::RinfSup) > 0) d.sup = calcola(S, Mat, SezCAP::RinfSup, S.Tr(1, 1), S.LaSup, SezInterm);
    // The bottom fibre bears on the top width of the lowest layer.
    if (S.Arinf(SezCAP::RinfInf) > 0) d.inf = calcola(S, Mat, SezCAP::RinfInf, S.Tr(S.Nt, 1), S.LaInf, SezInterm);
    return d;
}

void AncoraggiDiEstremita(SezCAP& S, const MATERIALI& Mat) {
    for (int k : {SezCAP::RinfSup, SezCAP::RinfInf}) {
        double& La = k == SezCAP::RinfInf ? S.LaInf : S.LaSup;
        if (S.Arinf(k) <= 0 || Mat.fctm <= 0 || La != 0) continue;
        La = LunghezzaOttimale(S.spRinf(k) * 1000, Mat.Er, Mat.fctm);
    }
}

}  // namespace miradux
