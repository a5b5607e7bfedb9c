#include "checks/TensioniInterfaccia.h"

#include <cmath>

#include "checks/Delaminazione.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"

namespace miradux {

namespace {

constexpr double MmPerM = 1000;
constexpr double NmmPerKNm2 = 1e-3;  // kN/m² to N/mm²
// Smallest share of the gross area and inertia that a cracked section must keep for its
// stresses to mean something; a round-off residue lies many orders below it.
constexpr double QuotaFessurata = 1e-6;

// The cracked section of column 5 keeps a clear share of the gross section's area and
// inertia (column 1); a gross section not computed leaves nothing to judge it by.
bool FessurataApprezzabile(const SezCAP& S) {
    const double A = S.Cg(1, 1), J = S.Cg(5, 1);
    return A > 0 && J > 0 && S.Cg(1, 5) > QuotaFessurata * A && S.Cg(5, 5) > QuotaFessurata * J;
}

// The service state compresses the whole section: its zero-strain point lies above the top
// edge or below the bottom one, or at no depth (Xn = 0 with a compressed top edge: the same
// strain over the whole height).
bool CompressaTutta(const SezCAP& S, double Xn, double sigmac) {
    return sigmac > 0 && (Xn <= 0 || Xn > S.Htot());
}

// The strip on the face in tension: width of all strips (m) and thickness (m).
struct Striscia {
    double bf, tf;
};
Striscia StrisciaTesa(const SezCAP& S, double M) {
    const int p = M >= 0 ? 0 : 1;
    double bf = S.BfRinf(p);
    if (S.KRinf(p) > 0) bf *= S.Nstrisce(p);
    return {bf, S.spRinf(p)};
}

}  // namespace

std::string MotivoSenzaSpessore(const SezCAP& S, double M, double V) {
    const Striscia f = StrisciaTesa(S, M);
    if (!(V > 0 && f.tf * f.bf > 0)) return {};
    if (!(S.ta > 0)) return "spessore dell'adesivo ta nullo";
    if (!(S.tc > 0)) return "spessore efficace del calcestruzzo tc nullo";
    return {};
}

double SigmaSupLineare(double sigsup, double siginf, double Xn, double H) {
    if (sigsup > 0) return sigsup;
    if (siginf > 0 && Xn > 0 && Xn < H) return -siginf * Xn / (H - Xn);
    return 0;
}

bool RigaTau::superata() const { return std::fabs(fbd) < std::fabs(tau); }

RigaTau TauInterfaccia(SezCAP& S, const MATERIALI& Mat, double Bw, double M, double V, double Xn,
                       double sigmac, double gamma) {
    RigaTau r;
    r.V = V;
    const double Ga = Mat.Ga * NmmPerKNm2;
    const double Gc = Mat.Gc() * NmmPerKNm2;

    const double b = M >= 0 ? S.Tr(S.Nt, 1) : S.Tr(1, 1);
    const auto [bf, tf] = StrisciaTesa(S, M);

    if (!MotivoSenzaSpessore(S, M, V).empty()) {
        r.esito = EsitoTau::SenzaSpessore;
        return r;
    }
    if (!(S.ta * Mat.Ga * S.tc * V > 0 && tf * bf > 0)) return r;

    r.esito = EsitoTau::NonDefinita;
    const double ta = S.ta * MmPerM, tc = S.tc * MmPerM;
    const double bfmm = bf * MmPerM, tfmm = tf * MmPerM;
    if (Gc <= 0 || Mat.Er <= 0) return r;

    const double k1 = 1 / (tc / Gc + ta / Ga);                 // N/mm³
    const double beta = std::sqrt(k1 / (Mat.Er * tf));         // 1/mm
    const double If = bfmm * tfmm * tfmm * tfmm / 12;           // mm⁴
    const double gammaP = std::pow(2.3 * bfmm * k1 / (4 * (Mat.Er * NmmPerKNm2) * If), 0.25);
    // M / V in metres against beta per millimetre, as the method is calibrated.
    const double A = 1 + beta * M / V;
    if (A < 0) return r;
    const double kid = std::pow(1.15 * std::pow(A, 1.5) + std::pow(gammaP * A * tfmm, 1.5), 2.0 / 3.0);

    double taum = 0;
    if (M == 0) {
        const double den = 0.9 * S.Htot() * Bw;
        if (den <= 0) return r;
        taum = V / den;
    } else if (CompressaTutta(S, Xn, sigmac)) {
        // No crack: the whole homogenised section reacts, and the strip's lever arm is its
        // distance from that section's centroid.
        const double Ic = S.Cg(5, 3);
        if (!(Ic > 0)) return r;
        const double braccio = M > 0 ? S.Htot() - S.Cg(2, 3) : S.Cg(2, 3);
        taum = V * tf * braccio * Mat.mr / Ic;
    } else {
        S.CageoP(sigmac, Xn, Mat.Mf(2), Mat.mr, Mat.mp(2));
        if (!FessurataApprezzabile(S)) {
            r.esito = EsitoTau::FessurataDegenere;
            return r;
        }
        const double braccio = M > 0 ? S.Htot() - Xn : Xn;
        taum = V * tf * braccio * Mat.mr / S.Cg(5, 5);
    }
    if (b <= 0) return r;

    r.tau = kid * taum;
    r.fbd = Mat.fctk() * FattoreLarghezza(bfmm, b * MmPerM) / gamma;
    if (!std::isfinite(r.tau) || !std::isfinite(r.fbd)) {
        r.tau = r.fbd = 0;
        return r;
    }
    r.esito = EsitoTau::Calcolata;
    return r;
}

}  // namespace miradux
