/*
 * Draws the neutral-axis marks over a section picture and the stress and strain diagrams of one
 * service state. LineeAsseNeutro clears the temporary drawing and lays the axis lines, and DrawXn
 * calls it with the blue line on. DrawTensNL reads all four states through SLE::Stato and sets one
 * stress scale in Box and one strain scale in Box1 that cover them all. It then draws the concrete
 * hatch, the bar levels and, for states 2 to 4 only, the fibre lines, each step inside
 * PassoDisegno. One MessageOnce guard spans the whole drawing.
 */
#include "checks/SLEDraw.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "checks/Deformata.h"
#include "checks/SLE.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// With xn = 0.3 m the hatch lines stand 0.01 m apart.
constexpr int kPassiBlocco = 30;         // horizontal lines hatching the compressed concrete
constexpr double kScostamentoXn = 0.01;  // m, dotted companion of the neutral axis
constexpr int kBlu = 1, kRosso = 4, kGiallo = 14, kBianco = 15;

// Left and right bounds of a picture's horizontal scale.
struct Estensione {
    double sinistra = 0, destra = 0;
};

// Horizontal extent that shows every value from vmin to vmax together with the zero axis.
Estensione Margini(double vmax, double vmin) {
    // Values on both sides of zero, or touching it: a tenth of the span on each side, e.g. vmax =
    // 8, vmin = −2 gives m = 1 and {−3, 9}.
    if (vmax * vmin <= 0) {
        const double m = (vmax - vmin) / 10;
        return {vmin - m, vmax + m};
    }
    // All positive: the zero axis sits a tenth of vmax in from the left, e.g. vmax = 10 gives {−1,
    // 11}; vmin plays no part.
    if (vmax > 0) return {-0.1 * vmax, 1.1 * vmax};
    return {1.1 * vmin, -0.1 * vmin};
}

// Returns the largest value first and the smallest second, the order Margini takes; both callers
// pass at least eight values.
std::pair<double, double> MaxMin(const std::vector<double>& v) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return {*hi, *lo};
}

// A strain that is not tension beyond the tolerance draws no fibre line.
bool Trazione(double eps) { return !MagUg(eps, 0); }

}  // namespace

void LineeAsseNeutro(Canvas& Box, double LXs, const SezCAP& Scap, int j, bool lineaBlu) {
    Box.setAutoRedraw(false);
    Box.clear();
    Box.setAutoRedraw(true);
    // With no axis depth the picture is left cleared, with no lines.
    if (LXs == 0) return;

    const double B = Max(Scap.Bsmx(), Scap.Bgmx());
    const double x1 = -1.1 * B / 2, x2 = 1.1 * B / 2;
    // Height of the axis in the picture, measured up from HS: HS = 0.5 and LXs = 0.2 give y = 0.3.
    const double y = Scap.HS() - LXs;
    Box.setDrawStyle(DrawStyle::Solid);
    Box.setDrawWidth(1);
    if (lineaBlu) Box.line(x1, y, x2, y, QBColor(kBlu));
    if (std::abs(y) < Box.heightTwips() / TwipsPerCm) {
        Box.line(x1, y, x2, y, Verdeacqua);
        Box.setDrawStyle(DrawStyle::Dot);
        const double yp = j == 1 ? y + kScostamentoXn : y - kScostamentoXn;
        Box.line(x1, yp, x2, yp, Verdeacqua);
    }
    // Leaves Box in solid style and width 1 for whatever is drawn next.
    Box.setDrawStyle(DrawStyle::Solid);
    Box.setDrawWidth(1);
}

// The service object is not read; only the blue line is added to the shared routine.
void DrawXn(const SLE&, Canvas& Box, double LXs, const SezCAP& Scap, int j) {
    LineeAsseNeutro(Box, LXs, Scap, j, true);
}

EstensioneVerticale Verticale(const SezCAP& S, const Canvas& Box) {
    const double H = S.Htot();
    const double B = Max(S.Bsmx(), S.Bgmx());
    // Height over width of the picture in pixels.
    const double rho = Box.heightPx() / Box.widthPx();
    if (H / B >= rho) return {1.1 * H, -0.1 * H};
    // Wide picture: a span of 1.2·B·rho centred on H/2, e.g. H = 0.2, B = 1, rho = 0.5 gives basso
    // = −0.2 and alto = 0.4.
    const double basso = (H - 1.2 * B * rho) / 2;
    return {H - basso, basso};
}

void DrawTensNL(const SLE& V, Canvas& Box, Canvas& Box1, const SezCAP& S, const MATERIALI& Mat, int ScaleCode,
                double eSup, double einf, double xn, int Cond, MessageSink* avvisi) {
    MessageOnce unaVolta(avvisi);
    auto sigCls = [&](double e) { return Mat.SigCls(e, avvisi).sig; };

    for (Canvas* c : {&Box, &Box1}) {
        c->setAutoRedraw(true);
        c->clear();
    }
    const double H = S.Htot();
    // All four states are read so that both scales stay the same whichever state is drawn.
    const StatoSLE stati[] = {V.Stato(1), V.Stato(2), V.Stato(3), V.Stato(4)};

    const EstensioneVerticale verticale = Verticale(S, Box);

    PassoDisegno([&] {
        std::vector<double> s;
        for (int k = 0; k < 4; ++k) {
            const StatoSLE& t = stati[k];
            s.insert(s.end(), {t.sigsup, t.siginf});
            // With a nonzero ScaleCode only the concrete edge stresses set the scale; the initial
            // state adds no fibre values.
            if (ScaleCode != 0) continue;
            s.insert(s.end(), {t.sigSsup, t.sigSinf});
            if (k > 0) s.insert(s.end(), {t.sigRinf, t.sigRsup});
        }
        const auto [smax, smin] = MaxMin(s);
        Estensione e = Margini(smax, smin);
        // A symmetric scale around zero, e.g. smax = 12000 gives −21600 to 21600.
        if (ScaleCode == 1) e = {-1.8 * smax, 1.8 * smax};
        Box.setScale(e.sinistra, verticale.alto, e.destra, verticale.basso);
    });
    PassoDisegno([&] {
        std::vector<double> d;
        for (int k = 0; k < 4; ++k) {
            const StatoSLE& t = stati[k];
            // The strain scale always takes bars and fibre, whatever ScaleCode is, but never the
            // strands.
            d.insert(d.end(), {t.esup, t.einf, t.efS, t.efI});
            if (k > 0) d.insert(d.end(), {t.epRinf, t.epRsup});
        }
        const auto [emax, emin] = MaxMin(d);
        const Estensione e = Margini(emax, emin);
        Box1.setScale(e.sinistra, verticale.alto, e.destra, verticale.basso);
    });

    auto defY = [&](double Y) { return DefY(Y, xn, eSup, 0, H); };
    double sigTop = 0, sigBot = 0, sig1 = 0, sigN = 0;
    PassoDisegno([&] {
        // Only a compressed edge has a concrete stress; a stretched edge draws at 0.
        sigTop = eSup > 0 ? sigCls(eSup) : 0;
        sigBot = einf > 0 ? sigCls(einf) : 0;
    });
    // The lowest and the highest bar level by height, in whatever order they are held.
    const double y1 = S.Nl > 0 ? S.Af(S.AfInf(), 4) : 0, yN = S.Nl > 0 ? S.Af(S.AfSup(), 4) : 0;
    // Af column 4 is a height above the bottom edge, so H − y turns it into the depth that defY
    // takes.
    if (S.Nl > 0) {
        PassoDisegno([&] {
            sig1 = Mat.SigAor(defY(H - y1)).sig;
            sigN = Mat.SigAor(defY(H - yN)).sig;
        });
    }

    PassoDisegno([&] {
        Box.setDrawWidth(1);
        Box.line(0, 0, 0, H, QBColor(kBianco));
        Box.setDrawWidth(2);
    });

    // Compressed concrete, hatched by horizontal lines whose lengths trace the stress.
    PassoDisegno([&] {
        const bool dentro = xn > 0 && xn <= H;
        // Top compressed: 30 lines from the top down to xn, or over the whole height when the axis
        // lies outside the section.
        if (eSup > 0) {
            Box.line(0, H, sigTop, H, Verdeacqua);
            const double s = dentro ? xn / kPassiBlocco : H / kPassiBlocco;
            for (int i = 1; i <= kPassiBlocco; ++i) {
                const double d = i * s;
                Box.line(0, H - d, sigCls(defY(d)), H - d, Verdeacqua);
            }
        } else {
            Box.line(0, 0, sigBot, 0, Verdeacqua);
            // Bottom compressed: the lines rise from the bottom over H − xn, e.g. H = 0.5, xn =
            // 0.2 gives 0.01 m steps.
            const double s = dentro ? (H - xn) / kPassiBlocco : H / kPassiBlocco;
            for (int i = 1; i <= kPassiBlocco; ++i) {
                const double h = i * s;
                Box.line(0, h, sigCls(defY(H - h)), h, Verdeacqua);
            }
        }
    });

    const bool combinazione = Cond >= 2 && Cond <= 4;
    // Stato index k holds state k + 1; any other Cond draws no fibre.
    const StatoSLE fibra = combinazione ? stati[Cond - 1] : StatoSLE{};
    if (ScaleCode == 0) {
        if (S.Nl > 0) {
            PassoDisegno([&] {
                Box.line(0, y1, sig1, y1, QBColor(kRosso));
                Box.line(0, yN, sigN, yN, QBColor(kRosso));
            });
        }
        if (combinazione) {
            PassoDisegno([&] {
                if (Trazione(fibra.epRinf)) Box.line(0, 0, fibra.sigRinf, 0, QBColor(kGiallo));
                if (Trazione(fibra.epRsup)) Box.line(0, H, fibra.sigRsup, H, QBColor(kGiallo));
            });
            // Last lateral strip, on the strain added since the initial state.
            PassoDisegno([&] {
                const int n = S.Nstrisce(SezCAP::RinfLat);
                if (n < 1) return;
                // The fibre carries only the strain added after phase 1, so the line used is the
                // difference of the edge strains.
                const double dTop = fibra.esup - V.esup1, dBot = fibra.einf - V.einf1;
                // No strain added since the initial state: the increment line has no zero.
                if (dTop == dBot) return;
                // Depth where the increment line is zero, e.g. dTop = 0.0004, dBot = −0.0006, H =
                // 0.5 gives xD = 0.2.
                const double xD = H * dTop / (dTop - dBot);
                // Centre of the last strip, the height where its fibre line is drawn.
                const double y = S.PosStrati(n) + S.BfRinf(SezCAP::RinfLat) / 2;
                const double eps = DefY(H - y, xD, dTop, 0, H);
                if (!Trazione(eps)) return;
                Box.line(0, y, Mat.SigFib(eps, Mat.eruF, avvisi).sig, y, QBColor(kGiallo));
            });
        }
    }

    PassoDisegno([&] {
        Box1.setDrawWidth(1);
        Box1.line(0, 0, 0, H, QBColor(kBianco));
        Box1.setDrawWidth(2);
        // Strain outline: top edge strain, straight down to the bottom edge strain, then back to
        // the zero axis.
        Box1.line(0, H, eSup, H, Verdeacqua);
        Box1.lineTo(einf, 0, Verdeacqua);
        Box1.lineTo(0, 0, Verdeacqua);
        if (!combinazione) return;
        if (Trazione(fibra.epRinf)) Box1.line(0, 0, fibra.epRinf, 0, QBColor(kGiallo));
        if (Trazione(fibra.epRsup)) Box1.line(0, H, fibra.epRsup, H, QBColor(kGiallo));
    });
}

}  // namespace miradux
