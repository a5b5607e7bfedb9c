#include "model/SezCAPDraw.h"

#include <cmath>

#include "model/Archivio.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

constexpr double kMargineX = 1.25;         // window width over the section width
constexpr double kMargineXSoletta = 1.4;   // the same with the slab on both sides
constexpr double kMargineY = 0.15;         // of Htot, below and above a tall section
constexpr double kCopriferro = 0.03;       // m, side face to the outermost bar centre
constexpr int kColoreSoletta = 0;

struct Finestra {
    double xl = 0, yt = 0, xr = 0, yb = 0;
};

// A row of n bars or strands of diameter d at height y of a level b wide, symmetric about
// the axis: a count that is not whole (bars per metre of slab) as the whole bars it needs,
// spread from cover to cover (bars) or two diameters apart (strands), closer when that would
// take them past the cover, or past the faces of a level narrower than two covers.
void Fila(Canvas& Box, double n, double d, double y, double b, bool sparsi, Colore rosso) {
    const int barre = static_cast<int>(std::ceil(n - Tolleranza));
    if (barre <= 0) return;
    const double campo = b > 2 * kCopriferro ? b - 2 * kCopriferro : Max(b - d, 0.0);
    double s = 2 * d;
    if (barre > 1 && (sparsi || s * (barre - 1) > campo)) s = campo / (barre - 1);
    const int meta = barre / 2;
    const bool dispari = barre % 2 != 0;
    double x0 = dispari ? s : s / 2;
    for (int k = 0; k < meta; ++k) {
        Box.circle(x0, y, d / 2, rosso);
        Box.circle(-x0, y, d / 2, rosso);
        x0 += s;
    }
    if (dispari) Box.circle(0, y, d / 2, rosso);
}

// Width of the section at height y (m), also above the layer stack.
double LarghezzaA(const SezCAP& S, double y) { return y > S.HS() ? S.BGet(y - S.HS()) : S.Bsez(y); }

void Contorno(const SezCAP& S, Canvas& Box, Colore bianco) {
    double y = 0, p = 0;
    for (int i = S.Nt; i >= 1; --i) {
        const double wb = S.Tr(i, 2) / 2, wt = S.Tr(i, 1) / 2, yt = y + S.Tr(i, 3);
        Box.line(-wb, y, -wt, yt, bianco);
        Box.line(wb, y, wt, yt, bianco);
        if (p == 0) {
            Box.line(-wb, y, wb, y, bianco);
        } else {
            Box.line(-wb, y, -p, y, bianco);
            Box.line(wb, y, p, y, bianco);
        }
        p = wt;
        y = yt;
    }
    Box.line(-p, y, p, y, bianco);
}

// Strips of the bottom (k = 0) or top (k = 1) face, on the line y, across the width b.
void StrisceFaccia(const SezCAP& S, Canvas& Box, const Archivio& Arch, int k, double y, double b,
                   Colore giallo) {
    const int K = static_cast<int>(S.KRinf(k));
    if (K == 0) {
        Box.line(-S.BfRinf(k) / 2, y, S.BfRinf(k) / 2, y, giallo);
        return;
    }
    // A product the table lacks, or holds only as a stand-in for an unread archive: the
    // strips keep the width the project holds.
    const double w = Arch.HaProdotto(K) && !Arch.Sostituti ? Arch.Numero(K, 3) : S.BfRinf(k);
    const int n = S.Nstrisce(k);
    if (n <= 0) return;
    const double g = (b - n * w) / n;
    if (!MagUg(g, 0)) return;  // the strips do not fit the face
    double x = -b / 2 + g / 2;
    for (int j = 0; j < n; ++j) {
        Box.line(x, y, x + w, y, giallo);
        x += w + g;
    }
}

}  // namespace

void DisegnaSezione(const SezCAP& S, Canvas& Box, bool rinfcode, const Archivio& Arch, const ColoriSezione& colori) {
    const Colore acciaio = QBColor(colori.acciaio);
    const double H = S.Htot();
    if (S.Nt > 0) PassoDisegno([&] { Contorno(S, Box, QBColor(colori.contorno)); });

    if (S.Nl > 0 || S.Np > 0) {
        Box.setFillSolid(true);
        Box.setFillColor(acciaio);
        Box.setForeColor(acciaio);
    }
    for (int i = 1; i <= S.Nl; ++i) {
        PassoDisegno([&] {
            const double y = S.Af(i, 4);
            if (y <= 0) return;
            Fila(Box, S.Af(i, 1), S.Af(i, 2), y, LarghezzaA(S, y), true, acciaio);
        });
    }
    for (int i = 1; i <= S.Np; ++i) {
        PassoDisegno([&] {
            if (S.Ap(i, 4) <= 0) return;
            const double y = S.Ap(i, 2), d = S.Ap(i, 3);
            Fila(Box, S.Ap(i, 1), d, y, LarghezzaA(S, y), false, acciaio);
        });
    }

    if (!rinfcode) return;
    const Colore giallo = QBColor(colori.rinforzo);
    Box.setDrawWidth(4);
    // The strips lie across the edge of their face: the bottom edge, the top edge.
    if (S.Arinf(SezCAP::RinfInf) > 0)
        PassoDisegno([&] {
            StrisceFaccia(S, Box, Arch, SezCAP::RinfInf, 0, LarghezzaFaccia(S, SezCAP::RinfInf), giallo);
        });
    if (S.Arinf(SezCAP::RinfSup) > 0)
        PassoDisegno([&] {
            StrisceFaccia(S, Box, Arch, SezCAP::RinfSup, H, LarghezzaFaccia(S, SezCAP::RinfSup), giallo);
        });
    if (S.Arinf(SezCAP::RinfLat) > 0) {
        // Each pair lies on the flat side face; one off it, which the rules refuse, is left out.
        const Fianco f = FiancoPiano(S);
        const double b = S.BfRinf(SezCAP::RinfLat);
        for (int j = 1; j <= S.Nstrisce(SezCAP::RinfLat); ++j) {
            PassoDisegno([&] {
                const double y1 = S.PosStrati(j), y2 = y1 + b;
                if (!NastriNelFianco(y1, b, f.altezza)) return;
                const double x1 = f.semilarghezzaA(y1), x2 = f.semilarghezzaA(y2);
                Box.line(x1, y1, x2, y2, giallo);
                Box.line(-x1, y1, -x2, y2, giallo);
            });
        }
    }
}

void Draw(const SezCAP& S, Canvas& Box, bool rinfcode, const Archivio& Arch, bool OkSol, double Hsol) {
    Box.clear();
    if (S.HS() == 0 && S.Hg() == 0) return;
    if (!(Box.widthPx() > 0) || !(Box.heightPx() > 0)) return;

    const double H = S.Htot();
    const double B = Max(S.Bsmx(), S.Bgmx());
    const double R = Box.heightPx() / Box.widthPx();
    const double m = OkSol ? kMargineXSoletta : kMargineX;
    Finestra f;
    if (H >= R * B) {
        f = {-m * H / (2 * R), (1 + kMargineY) * H, m * H / (2 * R), -kMargineY * H};
    } else {
        f = {-m * B / 2, (H + m * B * R) / 2, m * B / 2, (H - m * B * R) / 2};
    }
    Box.setScale(f.xl, f.yt, f.xr, f.yb);
    Box.setAutoRedraw(true);
    Box.setDrawWidth(2);

    DisegnaSezione(S, Box, rinfcode, Arch);

    if (!rinfcode || !OkSol) return;
    Box.setDrawWidth(2);
    const Colore nero = QBColor(kColoreSoletta);
    const double yt = H, ys = H - Hsol;
    const double bt = S.Bsez(yt), bs = S.Bsez(ys);
    for (const double lato : {-1.0, 1.0}) {
        const double xb = lato < 0 ? f.xl : f.xr;
        Box.line(xb, yt, lato * bt / 2, yt, nero);
        Box.line(xb, ys, lato * bs / 2, ys, nero);
        Box.line(lato * bs / 2, ys, lato * bs / 2, yt, nero);
    }
}

}  // namespace miradux
