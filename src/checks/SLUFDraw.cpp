#include "checks/SLUFDraw.h"

#include <algorithm>
#include <initializer_list>

#include "checks/SLEDraw.h"
#include "checks/SLUF.h"
#include "materials/MATERIALI.h"
#include "materials/MaterialiDraw.h"
#include "model/Global.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

constexpr int kPassiBlocco = 30;
constexpr int kRosso = 4, kMagenta = 5, kGiallo = 14, kBianco = 15;

// Rows of Def and Defn.
enum Riga {
    FibraSup = 1, ClsSup = 2, BarreSup = 3, BarreInf = 4, ClsInf = 5, FibraInf = 6,
    TrefoliSup = 9, TrefoliInf = 10
};

DeformataRottura Leggi(const SLUF& V, int k, bool positivo) {
    DeformataRottura r;
    for (int R = 1; R <= 10; ++R) r.D[static_cast<size_t>(R)] = positivo ? V.Def(R, k) : V.Defn(R, k);
    r.Xn = positivo ? V.Xs(k) : V.XsN(k);
    r.esup1 = V.esup1();
    r.einf1 = V.einf1();
    return r;
}

}  // namespace

void DrawStrain(const DeformataRottura& R, bool positivo, Canvas& Box, Canvas& Box1, const SezCAP& S,
                MATERIALI& Mat, int InizCode) {
    GuardiaLeggi guardia(Mat);
    auto D = [&R](int riga) { return R.D[static_cast<size_t>(riga)]; };
    const double emax = std::max({D(FibraSup), D(ClsSup), D(ClsInf), D(FibraInf)});
    const double emin = std::min({D(FibraSup), D(ClsSup), D(ClsInf), D(FibraInf)});
    Box.setAutoRedraw(true);
    Box.clear();
    const auto [alto, basso] = Verticale(S, Box);
    if (emax == 0 && emin == 0) return;

    const double H = S.Htot();
    PassoDisegno([&] {
        const double ampiezza = emax - emin;
        double xl, xr;
        if (emax * emin <= 0) {
            xl = emin - ampiezza / 4;
            xr = emax + ampiezza / 4;
        } else if (emin == emax) {
            xr = 1.1 * emax;
            xl = -0.1 * emin;
        } else {
            xr = emax + ampiezza / 4;
            xl = -ampiezza / 4;
        }
        Box.setScale(xl, alto, xr, basso);
    });

    // Strain picture, in the picture's own width and style.
    const Colore rosso = QBColor(kRosso), magenta = QBColor(kMagenta), giallo = QBColor(kGiallo);
    double sS1 = 0, sS2 = 0, sP1 = 0, sP2 = 0;
    PassoDisegno([&] {
        Box.line(0, 0, 0, H, QBColor(kBianco));
        Box.line(0, 0, D(ClsInf), 0, Verdeacqua);
        Box.line(0, H, D(ClsSup), H, Verdeacqua);
        Box.line(D(ClsSup), H, D(ClsInf), 0, Verdeacqua);
    });
    if (S.Nl > 0) {
        PassoDisegno([&] {
            Box.line(0, S.Af(1, 4), D(BarreInf), S.Af(1, 4), rosso);
            Box.line(0, S.Af(S.Nl, 4), D(BarreSup), S.Af(S.Nl, 4), rosso);
            sS1 = Mat.SigAor(Min(D(BarreInf), D(BarreSup)));
            sS2 = Mat.SigAor(Max(D(BarreInf), D(BarreSup)));
        });
    }
    if (S.Np > 0) {
        PassoDisegno([&] {
            Box.line(0, S.Ap(1, 2), D(TrefoliInf), S.Ap(1, 2), magenta);
            Box.line(0, S.Ap(S.Np, 2), D(TrefoliSup), S.Ap(S.Np, 2), magenta);
            sP1 = Mat.SigApr(Min(D(TrefoliInf), D(TrefoliSup)));
            sP2 = Mat.SigApr(Max(D(TrefoliInf), D(TrefoliSup)));
        });
    }
    PassoDisegno([&] {
        // Under a negative moment a fibre line needs fibre at that face.
        if (D(FibraInf) < 0 && (positivo || S.Arinf(SezCAP::RinfInf) > 0)) Box.line(0, 0, D(FibraInf), 0, giallo);
        if (D(FibraSup) < 0 && (positivo || S.Arinf(SezCAP::RinfSup) > 0)) Box.line(0, H, D(FibraSup), H, giallo);
    });
    if (InizCode == 1) {
        PassoDisegno([&] {
            Box.setDrawStyle(DrawStyle::Dot);
            Box.line(0, H, R.esup1, H);
            Box.line(R.einf1, 0, R.esup1, H);
            Box.line(R.einf1, 0, 0, 0);
        });
        Box.setDrawStyle(DrawStyle::Solid);
    }

    // Stresses: the compressed concrete edge and the fibre of the tension face.
    double sC = 0, sF = 0;
    const int faccia = positivo ? SezCAP::RinfInf : SezCAP::RinfSup;
    const double eF = positivo ? D(FibraInf) : D(FibraSup);
    const double yF = positivo ? 0 : H;
    PassoDisegno([&] { sC = Mat.SigCls(positivo ? D(ClsSup) : D(ClsInf)); });
    PassoDisegno([&] {
        int rottura = 0;
        if (S.Arinf(faccia) > 0) sF = Mat.SigFib(eF, rottura, positivo ? Mat.eruP : Mat.eruN);
    });
    const double smax = Max(Max(Max(Max(sC, sS2), sF), sP1), sP2);
    const double smin = Min(Min(Min(Min(sC, sS1), sF), sP1), sP2);
    PassoDisegno([&] {
        double xl, xr;
        if (smax * smin <= 0) {
            xl = smin;
            xr = smax + (smax - smin) / 6;
        } else if (smax > 0) {
            xr = 1.1 * smax;
            xl = -0.1 * smax;
        } else {
            xr = -0.1 * smin;
            xl = 1.1 * smin;
        }
        Box1.setScale(xl, alto, xr, basso);
    });

    PassoDisegno([&] {
        Box1.setDrawWidth(1);
        Box1.line(0, 0, 0, H, QBColor(kBianco));
        Box1.setDrawWidth(2);
    });
    // Compression block: 30 lines from the compressed edge to the neutral axis.
    PassoDisegno([&] {
        if (positivo) {
            Box1.line(0, H, sC, H, Verdeacqua);
            const double d = R.Xn / kPassiBlocco;
            for (int i = 1; i <= kPassiBlocco; ++i) {
                const double y = i * d;
                Box1.line(0, H - y, Mat.SigCls(DefY(y, R.Xn, D(ClsSup), 0, H)), H - y, Verdeacqua);
            }
        } else {
            Box1.line(0, 0, sC, 0, Verdeacqua);
            const double d = (H - R.Xn) / kPassiBlocco;
            for (int i = 1; i <= kPassiBlocco; ++i) {
                const double y = i * d;
                Box1.line(0, y, Mat.SigCls(DefY(H - y, R.Xn, D(ClsSup), 0, H)), y, Verdeacqua);
            }
        }
    });
    if (S.Nl > 0) {
        PassoDisegno([&] {
            Box1.line(0, S.Af(1, 4), Mat.SigAor(D(BarreInf)), S.Af(1, 4), rosso);
            Box1.line(0, S.Af(S.Nl, 4), Mat.SigAor(D(BarreSup)), S.Af(S.Nl, 4), rosso);
        });
    }
    if (S.Np > 0) {
        PassoDisegno([&] {
            Box1.line(0, S.Ap(1, 2), Mat.SigApr(D(TrefoliInf)), S.Ap(1, 2), magenta);
            Box1.line(0, S.Ap(S.Np, 2), Mat.SigApr(D(TrefoliSup)), S.Ap(S.Np, 2), magenta);
        });
    }
    if (eF < 0) PassoDisegno([&] { Box1.line(0, yF, sF, yF, giallo); });
}

void DrawStrainP(const SLUF& V, Canvas& Box, Canvas& Box1, const SezCAP& S, MATERIALI& Mat, int k,
                 int InizCode) {
    PassoDisegno([&] { DrawStrain(Leggi(V, k, true), true, Box, Box1, S, Mat, InizCode); });
}

void DrawStrainN(const SLUF& V, Canvas& Box, Canvas& Box1, const SezCAP& S, MATERIALI& Mat, int k,
                 int InizCode) {
    PassoDisegno([&] { DrawStrain(Leggi(V, k, false), false, Box, Box1, S, Mat, InizCode); });
}

void DrawXn(const SLUF&, Canvas& Box, double LXs, double, const SezCAP& Scap, int j) {
    LineeAsseNeutro(Box, LXs, Scap, j, false);
}

}  // namespace miradux
