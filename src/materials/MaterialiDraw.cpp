/*
 * Draws the stress-strain diagrams of concrete, ordinary steel, prestressing steel and fibre on a
 * Canvas, with strain across and stress upwards. Each Draw function clears the picture first. It
 * returns early on values that would give no scale, and sets a scale from the material's end
 * strain `a` and strength `b` plus margins. It then draws the axes, the laws and the labels, most
 * steps wrapped in PassoDisegno. The helpers share the symbol and label fonts, and the colour
 * indices go through QBColor. Epsilon leaves the label font selected, and later text relies on
 * that.
 */
#include "materials/MaterialiDraw.h"

#include <algorithm>

#include "materials/MATERIALI.h"
#include "model/Tools.h"

namespace miradux {

namespace {

constexpr const char* kFontSimboli = "Symbol";
constexpr const char* kFontEtichette = "Times New Roman";
// QBColor indices; other colours appear as bare indices in the code below.
constexpr int kNero = 0;
constexpr int kBianco = 15;

// "ε" with its subscript, starting at (x, y).
void Epsilon(Canvas& Pict, double x, double y, const std::string& pedice) {
    // Prints "e" in the symbol font, then moves right by its measured width to write the subscript
    // in the label font, so the subscript follows the glyph at any font size.
    Pict.setFontName(kFontSimboli);
    Pict.moveTo(x, y);
    Pict.print("e");
    const double w = Pict.textWidth("e");
    Pict.setFontName(kFontEtichette);
    Pict.moveTo(x + w, y);
    Pict.print(pedice);
}

void Scrivi(Canvas& Pict, double x, double y, const std::string& testo) {
    Pict.moveTo(x, y);
    Pict.print(testo);
}

// The top of a design strength's label, wanted at yd, beside the characteristic strength's
// label at yk (tops, user units, labels h high): when the two would overlap, as they do once
// mean values make the two strengths equal, the design label gives way towards the axis.
double EtichettaDiProgetto(double yk, double yd, double h, bool sopraAsse) {
    // Above the axis the label may only go lower: with yk = 100, h = 10 and yd = 95, it lands at
    // min(95, 90) = 90. Below the axis it may only go higher: with yk = -105, h = 10 and yd =
    // -100, it lands at max(-100, -95) = -95.
    return sopraAsse ? std::min(yd, yk - h) : std::max(yd, yk + h);
}

// The two axes from the origin with their arrow heads: (lx, 0) across, (0, ly) upwards;
// the heads end at (hx, ±hy) and (±vx, vy).
void Assi(Canvas& Pict, double lx, double hx, double hy, double ly, double vx, double vy) {
    // One line for each axis, then two strokes for each arrow head, drawn from the axis end back
    // to the given points.
    const Colore nero = QBColor(kNero);
    Pict.line(0, 0, lx, 0, nero);
    Pict.line(lx, 0, hx, hy, nero);
    Pict.line(lx, 0, hx, -hy, nero);
    Pict.line(0, 0, 0, ly, nero);
    Pict.line(0, ly, vx, vy, nero);
    Pict.line(0, ly, -vx, vy, nero);
}

}  // namespace

void DrawCls(const MATERIALI& M, Canvas& Pict) {
    const double a = M.epcu, b = M.fck;
    Pict.clear();
    // The scale leaves a quarter of the extent on the negative side for the labels. When setScale
    // refuses the extent, nothing but the cleared picture remains.
    if (!Pict.setScale(-0.25 * a, 1.25 * b, 1.25 * a, -0.25 * b)) return;
    PassoDisegno([&] { Assi(Pict, 1.2 * a, 1.15 * a, 0.05 * b, 1.2 * b, 0.04 * a, 1.13 * b); });

    PassoDisegno([&] {
        Pict.setFont(kFontSimboli, 12, true);
        Pict.setForeColor(QBColor(kBianco));
        // The σ label sits left of the vertical axis, by twice its own width, and the ε label sits
        // at the end of the horizontal axis.
        Scrivi(Pict, -2 * Pict.textWidth("s"), 1.2 * b, "s");
        Scrivi(Pict, 1.12 * a, 0, "e");
    });
    // This is set outside the drawing steps, so every label below starts in the 8-point label
    // font.
    Pict.setFont(kFontEtichette, 8, false);

    // Column 1 of the concrete law table is the strain of each row. Columns 2 and 3 are the
    // stresses of the two curves, drawn in black and in colour 11.
    const struct {
        int colonna;
        int colore;
    } curve[] = {{2, kNero}, {3, 11}};
    for (const auto& c : curve) {
        PassoDisegno([&] {
            Pict.moveTo(0, 0);
            for (int R = 1; R <= 32; ++R) Pict.lineTo(M.LegClsD(R, 1), M.LegClsD(R, c.colonna), QBColor(c.colore));
        });
    }

    PassoDisegno([&] {
        // Both stress labels start at 85% of the table's last strain. The fcd label is pushed
        // right by one character and moved off the fck label when mean values make fcd equal to
        // fck.
        const double e32 = M.LegClsD(32, 1);
        Pict.setForeColor(QBColor(11));
        Scrivi(Pict, 0.85 * e32 + Pict.textWidth("a"), EtichettaDiProgetto(M.fck, M.fcd(), Pict.textHeight("fck"), true),
               " fcd");
        Pict.setForeColor(QBColor(kBianco));
        Scrivi(Pict, 0.85 * e32, M.fck, "fck");
    });
    PassoDisegno([&] {
        Pict.setForeColor(QBColor(kNero));
        // The strain labels go just under the axis, a little left of epcy and epcu.
        Epsilon(Pict, M.epcy - 0.0001, -0.07 * b, "ck");
        Epsilon(Pict, M.epcu - 0.0001, -0.07 * b, "cu");
    });
}

void DrawAor(const MATERIALI& M, Canvas& Pict) {
    Pict.clear();
    Pict.setFontBold(false);
    // A zero modulus would divide at eyk. Any of these three at 0 leaves only the cleared picture.
    if (M.Es == 0 || M.fyk == 0 || M.Gams == 0) return;
    // Law type 1 runs to the ultimate strain epsu. The other law has no end, so a fixed strain of
    // 0.01 bounds the picture.
    const double a = M.TipoLegAcciaio == 1 ? M.epsu : 0.01;
    const double b = M.fyk;
    const double eyk = M.fyk / M.Es;
    // The scale is symmetric because both laws are drawn in tension and in compression.
    if (!Pict.setScale(-1.25 * a, 1.25 * b, 1.25 * a, -1.25 * b)) return;

    const Colore nero = QBColor(kNero);
    PassoDisegno([&] {
        // The axes run through both quadrants; Assi then adds the arrow heads on the positive
        // ends.
        Pict.line(-1.2 * a, 0, 1.2 * a, 0, nero);
        Pict.line(0, -1.2 * b, 0, 1.2 * b, nero);
        Assi(Pict, 1.2 * a, 1.15 * a, 0.05 * b, 1.2 * b, 0.04 * a, 1.13 * b);
    });

    // Characteristic law in red; in light red the design law as the checks use it, which
    // mean values and the knowledge level move with fyd. Each in both directions.
    const double eyd = M.epyd(), fyd = M.fyd(), fud = M.fud();
    const struct {
        double ey, fy, fu;
        int colore;
    } leggi[] = {{eyk, M.fyk, M.k * M.fyk, 4}, {eyd, fyd, fud, 12}};
    for (const auto& l : leggi) {
        for (const double s : {1.0, -1.0}) {
            PassoDisegno([&] {
                Pict.line(0, 0, s * l.ey, s * l.fy, QBColor(l.colore));
                Pict.lineTo(s * a, s * l.fu, QBColor(l.colore));
            });
        }
    }

    PassoDisegno([&] {
        const Colore bianco = QBColor(kBianco);
        // The dotted verticals drop from the design yield and ultimate points to the strain axis.
        // The style goes back to Solid right after, or every later line would stay dotted.
        Pict.setDrawStyle(DrawStyle::Dot);
        for (const double s : {1.0, -1.0}) {
            Pict.line(s * eyd, 0, s * eyd, s * fyd, bianco);
            Pict.line(s * a, 0, s * a, s * fud, bianco);
        }
    });
    Pict.setDrawStyle(DrawStyle::Solid);

    PassoDisegno([&] {
        const double h = Pict.textHeight("fyk");
        for (const double s : {1.0, -1.0}) {
            // The tension labels sit left of the vertical axis, and the compression labels sit
            // right of it. Each is centred on its stress level by taking half the text height off.
            const double xk = s > 0 ? -0.2 * a : 0.1 * a;
            const double yk = s * M.fyk - h / 2;
            Scrivi(Pict, xk, yk, "fyk");
            Scrivi(Pict, xk, EtichettaDiProgetto(yk, s * fyd - h / 2, h, s > 0), "fyd");
        }
    });

    const struct {
        double x, y;
        const char* pedice;
    } deformazioni[] = {{a, 0, "ud"}, {eyd, 0, "yd"}, {-a, b / 4, "ud"}, {-eyd, b / 4, "yd"}};
    for (const auto& d : deformazioni) {
        PassoDisegno([&] {
            Pict.setFontName(kFontEtichette);
            // The width is measured in the label font, so the centring is only approximate for the
            // symbol-font ε.
            const double meta = Pict.textWidth(std::string("e") + d.pedice) / 2;
            Epsilon(Pict, d.x - meta, d.y, d.pedice);
        });
    }
}

void DrawApr(const MATERIALI& M, Canvas& Pict, Colore Colore1, Colore Colore2, char sep) {
    Pict.clear();
    // There are no PassoDisegno steps here: each law is two segments, first to the 1% point
    // (fp1/Ep, fp1), then to the end strain `a`.
    if (M.Ep == 0 || M.fpk == 0 || M.GamP == 0) return;
    // Law type 1 ends at epsuP; otherwise the picture is bounded at a fixed strain of 0.0315.
    const double a = M.TipoLegAcciaioP == 1 ? M.epsuP : 0.0315;
    const double b = M.fpk;
    if (!Pict.setScale(-0.27 * a, 1.27 * b, 1.27 * a, -0.27 * b)) return;

    const Colore nero = QBColor(kNero);
    Pict.line(-0.2 * a, 0, 1.2 * a, 0, nero);
    Pict.line(0, -0.2 * b, 0, 1.2 * b, nero);
    Pict.line(0, 0, M.fp1d() / M.Ep, M.fp1d(), Colore1);
    Pict.lineTo(a, M.fpd(), Colore1);
    Pict.line(0, 0, M.fp1k / M.Ep, M.fp1k, Colore2);
    Pict.lineTo(a, M.fpk, Colore2);

    Scrivi(Pict, 1.02 * a, 1.05 * M.fpd(), "fpd");
    Scrivi(Pict, -0.216 * a, 1.05 * M.fp1d(), "fp1d");
    // The end strain is shown only for the hardening law, multiplied by 100 and formatted with the
    // caller's separator.
    if (M.TipoLegAcciaioP == 1) Scrivi(Pict, a, -M.fpk / 12, Formatta("1.2", M.epsuP * 100, sep) + "%");
}

void DrawCarb(const MATERIALI& M, Canvas& Pict) {
    Pict.clear();
    Pict.setFontBold(false);
    // With Er at 0 the stress extent b would be 0, so the picture stays cleared.
    if (M.Er == 0) return;
    // a is the characteristic rupture strain, and b is the stress it gives on the linear law.
    const double a = M.eruL, b = M.Er * M.eruL;
    // The right and bottom edges are kept in variables because the ε label below is fitted inside
    // them.
    const double destra = 3 * a, fondo = -0.2 * b;
    Pict.setDrawStyle(DrawStyle::Solid);
    Pict.setDrawWidth(1);
    if (!Pict.setScale(-0.8 * a, 1.25 * b, destra, fondo)) return;

    PassoDisegno([&] { Assi(Pict, 2.5 * a, 2.3 * a, 0.05 * b, 1.2 * b, 0.15 * a, 1.15 * b); });
    PassoDisegno([&] {
        Pict.setDrawWidth(2);
        // The law is drawn thick in colour 14 up to (a, b). The dotted white line then drops from
        // that end point to the axis.
        Pict.line(0, 0, a, b, QBColor(14));
        Pict.setDrawStyle(DrawStyle::Dot);
        Pict.setDrawWidth(1);
        Pict.lineTo(a, 0, QBColor(kBianco));
    });
    PassoDisegno([&] {
        Pict.setForeColor(QBColor(kNero));
        Pict.setFontName(kFontSimboli);
        // The ε glyph is measured in the symbol font and "fk" in the label font, so that w is the
        // whole label's width.
        const double h = Pict.textHeight("e"), we = Pict.textWidth("e");
        Pict.setFontName(kFontEtichette);
        const double w = we + Pict.textWidth("fk");
        // Under the axis, raised and moved left as far as a small picture needs to hold it.
        Epsilon(Pict, std::min(1.1 * a, destra - w), std::max(-h, fondo + h), "fk");
    });
}

}  // namespace miradux
