/*
 * Draws the failure diagrams of one results column and one moment sign. Leggi gathers the SLUF
 * results into a DeformataRottura, and DrawStrain draws from that alone. DrawStrain clears Box but
 * not Box1. It sets the horizontal scale of each canvas from the extreme strains and stresses.
 * Both canvases share the vertical extent from Verticale, so each level sits at the same height in
 * the two pictures. Every drawing step runs inside PassoDisegno. The strain picture is computed
 * before the stress picture, because the stress scale needs the steel stresses found while the
 * steel levels are drawn.
 */
#include "checks/SLUFDraw.h"

#include <algorithm>
#include <initializer_list>

#include "checks/Deformata.h"
#include "checks/SLEDraw.h"
#include "checks/SLUF.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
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

// Rows 9 and 10 are first filled from Def or Defn and then overwritten with the strains the
// equilibrium gave the strands. The phase-1 strains are read from the last search, whichever
// column k names. The fibre limit is the one of the face in tension for the sign.
DeformataRottura Leggi(const SLUF& V, int k, bool positivo) {
    DeformataRottura r;
    for (int R = 1; R <= 10; ++R) r.D[static_cast<size_t>(R)] = positivo ? V.Def(R, k) : V.Defn(R, k);
    for (int R : {TrefoliSup, TrefoliInf}) r.D[static_cast<size_t>(R)] = positivo ? V.DefAp(R, k) : V.DefnAp(R, k);
    r.Xn = positivo ? V.Xs(k) : V.XsN(k);
    r.esup1 = V.esup1();
    r.einf1 = V.einf1();
    r.eruFibra = V.Delaminazione().tesa(positivo).eru;
    return r;
}

}  // namespace

void DrawStrain(const DeformataRottura& R, bool positivo, Canvas& Box, Canvas& Box1, const SezCAP& S,
                const MATERIALI& Mat, int InizCode, MessageSink* avvisi) {
    // Lasts for the whole drawing, so a law's message reaches avvisi only once however many
    // strains are drawn.
    MessageOnce unaVolta(avvisi);
    auto sigCls = [&](double e) { return Mat.SigCls(e, avvisi).sig; };
    auto D = [&R](int riga) { return R.D[static_cast<size_t>(riga)]; };
    // The strands' strain, with the prestrain, may lie beyond the edges'.
    const bool trefoli = S.Np > 0;
    const double eApMax = trefoli ? std::max(D(TrefoliSup), D(TrefoliInf)) : 0;
    const double eApMin = trefoli ? std::min(D(TrefoliSup), D(TrefoliInf)) : 0;
    const double emax = std::max({D(FibraSup), D(ClsSup), D(ClsInf), D(FibraInf), eApMax});
    const double emin = std::min({D(FibraSup), D(ClsSup), D(ClsInf), D(FibraInf), eApMin});
    Box.setAutoRedraw(true);
    Box.clear();
    const EstensioneVerticale verticale = Verticale(S, Box);
    // With no strain at all, the Box is left cleared and Box1 is not touched.
    if (emax == 0 && emin == 0) return;

    const double H = S.Htot();
    PassoDisegno([&] {
        const double ampiezza = emax - emin;
        double xl, xr;
        // The range always takes in the zero axis. Across zero, a quarter of the range is added on
        // each side: emin -0.01 and emax 0.0035 give a range of 0.0135, xl = -0.013375 and xr =
        // 0.006875. Equal edges of one sign give a 10% margin on each side.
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
        Box.setScale(xl, verticale.alto, xr, verticale.basso);
    });

    // Strain picture, in the picture's own width and style.
    const Colore giallo = QBColor(kGiallo);
    PassoDisegno([&] {
        // Heights run upward from the bottom edge: 0 is the bottom face (ClsInf) and H the top
        // (ClsSup).
        Box.line(0, 0, 0, H, QBColor(kBianco));
        Box.line(0, 0, D(ClsInf), 0, Verdeacqua);
        Box.line(0, H, D(ClsSup), H, Verdeacqua);
        Box.line(D(ClsSup), H, D(ClsInf), 0, Verdeacqua);
    });
    // Lowest and highest bar and strand levels; a kind without levels counts stress 0.
    struct Acciaio {
        bool presente = false;
        double yInf = 0, ySup = 0;
        int rigaInf, rigaSup, colore;
        Tensione (MATERIALI::*legge)(double) const;
        double sMin = 0, sMax = 0;
    };
    // A kind with no levels keeps presente false and sMin = sMax = 0, so it still pulls the stress
    // range toward zero.
    Acciaio acciai[] = {{.rigaInf = BarreInf, .rigaSup = BarreSup, .colore = kRosso, .legge = &MATERIALI::SigAor},
                        {.rigaInf = TrefoliInf, .rigaSup = TrefoliSup, .colore = kMagenta, .legge = &MATERIALI::SigApr}};
    if (S.Nl > 0) PassoDisegno([&] { acciai[0].yInf = S.Af(S.AfInf(), 4), acciai[0].ySup = S.Af(S.AfSup(), 4), acciai[0].presente = true; });
    if (S.Np > 0) PassoDisegno([&] { acciai[1].yInf = S.Ap(S.ApInf(), 2), acciai[1].ySup = S.Ap(S.ApSup(), 2), acciai[1].presente = true; });
    for (auto& a : acciai) {
        if (!a.presente) continue;
        PassoDisegno([&] {
            Box.line(0, a.yInf, D(a.rigaInf), a.yInf, QBColor(a.colore));
            Box.line(0, a.ySup, D(a.rigaSup), a.ySup, QBColor(a.colore));
            // The smaller strain gives the smaller stress because the laws are monotonic, so two
            // law calls bound the stresses of both levels.
            a.sMin = (Mat.*a.legge)(Min(D(a.rigaInf), D(a.rigaSup))).sig;
            a.sMax = (Mat.*a.legge)(Max(D(a.rigaInf), D(a.rigaSup))).sig;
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
            // Dotted closed outline: the top edge to esup1, the straight phase-1 diagram down to
            // einf1, and back to the axis at the bottom.
            Box.line(0, H, R.esup1, H);
            Box.line(R.einf1, 0, R.esup1, H);
            Box.line(R.einf1, 0, 0, 0);
        });
        // Restores the solid style so the later lines are not dotted.
        Box.setDrawStyle(DrawStyle::Solid);
    }

    // Stresses: the compressed concrete edge and the fibre of the tension face.
    double sC = 0, sF = 0;
    const int faccia = positivo ? SezCAP::RinfInf : SezCAP::RinfSup;
    const double eF = positivo ? D(FibraInf) : D(FibraSup);
    const double yF = positivo ? 0 : H;
    PassoDisegno([&] { sC = sigCls(positivo ? D(ClsSup) : D(ClsInf)); });
    PassoDisegno([&] {
        // Without fibre on the tension face, sF stays 0.
        if (S.Arinf(faccia) > 0) sF = Mat.SigFib(eF, R.eruFibra, avvisi).sig;
    });
    // The laws are monotonic: the stress of the smaller strain is the smaller one.
    const double smax = std::max({sC, sF, acciai[0].sMax, acciai[1].sMax});
    const double smin = std::min({sC, sF, acciai[0].sMin, acciai[1].sMin});
    PassoDisegno([&] {
        double xl, xr;
        // Across zero, the left edge is smin itself and the right edge gets a sixth of the range
        // as a margin. One-signed stresses get a 10% margin on each side of zero.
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
        Box1.setScale(xl, verticale.alto, xr, verticale.basso);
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
            // Xn 0.15 m gives a step of 0.005 m, and the 30th line falls on the neutral axis.
            const double d = R.Xn / kPassiBlocco;
            for (int i = 1; i <= kPassiBlocco; ++i) {
                const double y = i * d;
                Box1.line(0, H - y, sigCls(DefY(y, R.Xn, D(ClsSup), 0, H)), H - y, Verdeacqua);
            }
        } else {
            Box1.line(0, 0, sC, 0, Verdeacqua);
            // Under a negative moment the compressed block is measured up from the bottom edge,
            // across the H - Xn below the axis.
            const double d = (H - R.Xn) / kPassiBlocco;
            for (int i = 1; i <= kPassiBlocco; ++i) {
                const double y = i * d;
                Box1.line(0, y, sigCls(DefY(H - y, R.Xn, D(ClsSup), 0, H)), y, Verdeacqua);
            }
        }
    });
    for (const auto& a : acciai) {
        if (!a.presente) continue;
        PassoDisegno([&] {
            Box1.line(0, a.yInf, (Mat.*a.legge)(D(a.rigaInf)).sig, a.yInf, QBColor(a.colore));
            Box1.line(0, a.ySup, (Mat.*a.legge)(D(a.rigaSup)).sig, a.ySup, QBColor(a.colore));
        });
    }
    // Fibre stress is drawn only in tension, at the face chosen by the sign.
    if (eF < 0) PassoDisegno([&] { Box1.line(0, yF, sF, yF, giallo); });
}

void DrawStrainP(const SLUF& V, Canvas& Box, Canvas& Box1, const SezCAP& S, const MATERIALI& Mat, int k,
                 int InizCode, MessageSink* avvisi) {
    PassoDisegno([&] { DrawStrain(Leggi(V, k, true), true, Box, Box1, S, Mat, InizCode, avvisi); });
}

void DrawStrainN(const SLUF& V, Canvas& Box, Canvas& Box1, const SezCAP& S, const MATERIALI& Mat, int k,
                 int InizCode, MessageSink* avvisi) {
    PassoDisegno([&] { DrawStrain(Leggi(V, k, false), false, Box, Box1, S, Mat, InizCode, avvisi); });
}

void DrawXn(const SLUF&, Canvas& Box, double LXs, double, const SezCAP& Scap, int j) {
    // LXg and V are not read: the neutral-axis lines come from LineeAsseNeutro alone.
    LineeAsseNeutro(Box, LXs, Scap, j, false);
}

}  // namespace miradux
