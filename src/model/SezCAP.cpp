/*
 * Implements the cross-section model: 1-based, bounds-checked tables of layers, bar and strand
 * levels, fibre data and the property table Cg, plus the width, height and property calculations
 * read from them. MatDim must size Tr, Tg, Af and Ap before any access, since an unsized table has
 * 0 rows and every index throws. The area, first-moment and second-moment sums about the top edge
 * are built piece by piece in Somme; Cageo and CageoP turn them into Cg columns, and CageoPP
 * returns them through its arguments. Cageo, AreaAfInf and CageoP read Af(i,5) as stored, and only
 * AfTot refreshes it.
 */
#include "model/SezCAP.h"

#include "model/PiGreco.h"
#include "model/Tools.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace miradux {

namespace {

constexpr double TolleranzaAreaTrefolo = 1e-6; // m², single-strand areas taken as equal
constexpr double InterferroMinimo = 0.02;     // m, least clear spacing whatever the diameter

// An index outside a table is a fault of the caller, never of the data: stop loudly.
void verificaIndice(bool ok, const char* tabella) {
    // Each accessor goes through this check, so a bad row or column throws std::out_of_range
    // naming the table instead of reading past the storage.
    if (!ok) throw std::out_of_range(std::string("SezCAP: indice fuori dai limiti di ") + tabella);
}

// Linear stress at depth d of the plane through sig at the top edge and 0 at depth X.
double tensione(double sig, double X, double d) {
    // Compression is positive: with sig=10, X=0.2 and d=0.1 it gives 10·0.1/0.2=5, and below the
    // axis (d>X) it turns negative. X=0 gives 0, so there is no division by zero.
    return X == 0 ? 0.0 : sig * (X - d) / X;
}

// Area, first and second moment about the top edge, summed piece by piece.
struct Somme {
    // Depths grow downward from the top edge, so S/A is the centroid's depth and J is taken about
    // the top edge, not about the centroid.
    double A = 0, S = 0, J = 0;
    // A point area such as a bar or strip has no inertia of its own, only the transport term
    // d²·area.
    void aggiungiPunto(double area, double d) {
        A += area;
        S += d * area;
        J += d * d * area;
    }
    // A trapezoid of top width a, bottom width b and height p whose top lies at depth u.
    void aggiungiTrapezio(double a, double b, double p, double u) {
        // An empty trapezoid would make the centroid formula divide by zero, so it adds nothing.
        if (a + b == 0 || p == 0) return;
        const double area = (a + b) * p / 2;
        // Distance of the centroid below the trapezoid's top: with a=b=1 and p=0.3 it gives
        // 0.3·3/6=0.15, mid-height.
        const double c = p * (a + 2 * b) / (3 * (a + b));
        A += area;
        S += (u + c) * area;
        // Own centroidal moment plus the parallel-axis term; for a rectangle (a=b) the first part
        // reduces to a·p³/12.
        J += p * p * p * (a * a + 4 * a * b + b * b) / (36 * (a + b)) + (u + c) * (u + c) * area;
    }
};

}  // namespace

// ---- tables ---------------------------------------------------------------------------

void SezCAP::Tabella::dimensiona(int r, int c) {
    // Resizing discards the previous contents and zero-fills every cell.
    righe = r;
    colonne = c;
    v.assign(static_cast<size_t>(r) * c, 0.0);
}

// Row-major and 1-based: with 3 columns, (2,1) maps to index 3.
double& SezCAP::Tabella::at(int R, int c, const char* nome) {
    verificaIndice(R >= 1 && R <= righe && c >= 1 && c <= colonne, nome);
    return v[static_cast<size_t>(R - 1) * colonne + (c - 1)];
}

double SezCAP::Tabella::at(int R, int c, const char* nome) const {
    verificaIndice(R >= 1 && R <= righe && c >= 1 && c <= colonne, nome);
    return v[static_cast<size_t>(R - 1) * colonne + (c - 1)];
}

// Each accessor passes its table's name so an out-of-range index reports which table it hit.
double SezCAP::Tr(int R, int c) const { return Tr_.at(R, c, "Tr"); }
void SezCAP::setTr(int R, int c, double v) { Tr_.at(R, c, "Tr") = v; }
double SezCAP::Tg(int R, int c) const { return Tg_.at(R, c, "Tg"); }
void SezCAP::setTg(int R, int c, double v) { Tg_.at(R, c, "Tg") = v; }
double SezCAP::Af(int R, int c) const { return Af_.at(R, c, "Af"); }
void SezCAP::setAf(int R, int c, double v) { Af_.at(R, c, "Af") = v; }
double SezCAP::Ap(int R, int c) const { return Ap_.at(R, c, "Ap"); }
void SezCAP::setAp(int R, int c, double v) { Ap_.at(R, c, "Ap") = v; }

namespace {
// base is 0 for the three fibre positions and 1 for PosStrati, so the same checked lookup serves
// both numberings.
template <typename T, size_t N>
T& elemento(std::array<T, N>& a, int R, int base, const char* nome) {
    verificaIndice(R >= base && R - base < static_cast<int>(N), nome);
    return a[static_cast<size_t>(R - base)];
}
template <typename T, size_t N>
T elemento(const std::array<T, N>& a, int R, int base, const char* nome) {
    verificaIndice(R >= base && R - base < static_cast<int>(N), nome);
    return a[static_cast<size_t>(R - base)];
}
}  // namespace

double SezCAP::Arinf(int R) const { return elemento(Arinf_, R, 0, "Arinf"); }
void SezCAP::setArinf(int R, double v) { elemento(Arinf_, R, 0, "Arinf") = v; }
double SezCAP::KRinf(int R) const { return elemento(KRinf_, R, 0, "KRinf"); }
void SezCAP::setKRinf(int R, double v) {
    // Nearest integer, halves to the even neighbour; a value beyond int is pinned to it.
    double r = std::nearbyint(v);
    // std::nearbyint keeps a NaN as NaN, so it is stored as 0 instead.
    if (std::isnan(r)) r = 0;
    // Converting a double outside int's range is undefined behaviour, so the value is clamped
    // before the cast.
    r = std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    elemento(KRinf_, R, 0, "KRinf") = static_cast<int>(r);
}
int SezCAP::NStrati(int R) const { return elemento(NStrati_, R, 0, "NStrati"); }
void SezCAP::setNStrati(int R, int v) { elemento(NStrati_, R, 0, "NStrati") = v; }
int SezCAP::Nstrisce(int R) const { return elemento(Nstrisce_, R, 0, "Nstrisce"); }
void SezCAP::setNstrisce(int R, int v) { elemento(Nstrisce_, R, 0, "Nstrisce") = v; }
double SezCAP::spRinf(int R) const { return elemento(spRinf_, R, 0, "spRinf"); }
void SezCAP::setspRinf(int R, double v) { elemento(spRinf_, R, 0, "spRinf") = v; }
double SezCAP::BfRinf(int R) const { return elemento(BfRinf_, R, 0, "BfRinf"); }
void SezCAP::setBfRinf(int R, double v) { elemento(BfRinf_, R, 0, "BfRinf") = v; }
double SezCAP::PosStrati(int R) const { return elemento(PosStrati_, R, 1, "PosStrati"); }
void SezCAP::setPosStrati(int R, double v) { elemento(PosStrati_, R, 1, "PosStrati") = v; }

// 8 rows by 5 columns, row-major: (3,2) maps to index 2·5+1=11.
double SezCAP::Cg(int R, int c) const {
    verificaIndice(R >= 1 && R <= RigheCg && c >= 1 && c <= ColonneCg, "Cg");
    return Cg_[static_cast<size_t>(R - 1) * ColonneCg + (c - 1)];
}

// The only writable route into Cg, so the properties can be changed only from inside the class.
double& SezCAP::cg(int R, int c) {
    verificaIndice(R >= 1 && R <= RigheCg && c >= 1 && c <= ColonneCg, "Cg");
    return Cg_[static_cast<size_t>(R - 1) * ColonneCg + (c - 1)];
}

// Each strand type takes two consecutive cells: its area, then its strand count.
double SezCAP::Diam(int R, int c) const {
    verificaIndice(R >= 1 && R <= MaxLivelli && c >= 1 && c <= 2, "Diam");
    return Diam_[static_cast<size_t>(R - 1) * 2 + (c - 1)];
}

// A count of 0 or less leaves that table exactly as it was, with its size and contents. Tg takes
// the columns of Tr.
void SezCAP::MatDim(int maxNt, int maxNg, int maxNl, int maxNp) {
    if (maxNt > 0) Tr_.dimensiona(maxNt, ColonneTr);
    if (maxNg > 0) Tg_.dimensiona(maxNg, ColonneTr);
    if (maxNl > 0) Af_.dimensiona(maxNl, ColonneAf);
    if (maxNp > 0) Ap_.dimensiona(maxNp, ColonneAp);
}

// ---- geometry queries -----------------------------------------------------------------

// Widths of a layer stack (n layers, height H, layer 1 on top) at the heights dinf above
// its base: the first layer from the bottom whose top is at or above the height. A layer
// passed over for one height lies below any higher one too, so heights given in
// increasing order walk the layers once; a lower height starts again from the base.
void SezCAP::larghezze(const Tabella& t, int n, double H, std::span<const double> dinf,
                       std::span<double> b) {
    // Layer n is the bottom one, so the walk runs from n up toward layer 1 while a accumulates
    // layer heights from the base.
    int prossimo = n;    // next layer up to add to a
    int trovato = 0;     // layer whose top a is; 0 while none
    double a = 0;        // height of the top of the layers added
    double precedente = -std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < std::min(dinf.size(), b.size()); ++k) {
        const double d = dinf[k];
        b[k] = 0;
        // Heights outside the stack, as MinUg and MagUg judge them, and a stack with no layers
        // give width 0.
        if (n <= 0 || !MinUg(d, H) || !MagUg(d, 0)) continue;
        // The exact ends are answered directly: the base takes the bottom width of layer n, the
        // top the top width of layer 1.
        if (d == 0) {
            b[k] = t.at(n, 2, "Tr");
            continue;
        }
        if (d == H) {
            b[k] = t.at(1, 1, "Tr");
            continue;
        }
        // A lower height than the previous one invalidates the partial walk, so it starts again
        // from the base.
        if (d < precedente) {
            prossimo = n;
            trovato = 0;
            a = 0;
        }
        precedente = d;
        // While d stays at or below the top of the layer already found, that layer is reused and
        // no further layers are added.
        if (trovato == 0 || d > a) {
            trovato = 0;
            // The loop's decrement also runs after the match, so prossimo is left on the layer
            // just above the one found.
            for (; prossimo >= 1 && trovato == 0; --prossimo) {
                a += t.at(prossimo, 3, "Tr");
                if (d <= a) trovato = prossimo;
            }
        }
        // A height above every accumulated top (possible at the tolerance edge) keeps width 0.
        if (trovato == 0) continue;
        const double h = t.at(trovato, 3, "Tr"), bs = t.at(trovato, 1, "Tr");
        // Linear between the top width at d=a and the bottom width at d=a−h. With top 0.3, bottom
        // 0.5, h=0.4, a=1.0 and d=0.8 it gives 0.3+0.2·0.2/0.4=0.4. A zero-height layer takes its
        // top width.
        b[k] = h == 0 ? bs : bs + (t.at(trovato, 2, "Tr") - bs) * (a - d) / h;
    }
}

double SezCAP::Bsez(double dinf) const {
    double b = 0;
    // One-element spans let the single query share the batched walk.
    larghezze(Tr_, Nt, HS(), {&dinf, 1}, {&b, 1});
    return b;
}

void SezCAP::Bsez(std::span<const double> dinf, std::span<double> b) const {
    larghezze(Tr_, Nt, HS(), dinf, b);
}

double SezCAP::BGet(double dinf) const {
    double b = 0;
    larghezze(Tg_, Ng, Hg(), {&dinf, 1}, {&b, 1});
    return b;
}

// Sum of column 3 over the Nt layers in use; rows past Nt are ignored.
double SezCAP::HS() const {
    double h = 0;
    for (int i = 1; i <= Nt; ++i) h += Tr(i, 3);
    return h;
}

double SezCAP::Hg() const {
    double h = 0;
    for (int i = 1; i <= Ng; ++i) h += Tg(i, 3);
    return h;
}

double SezCAP::Htot() const { return Hg() + HS(); }

namespace {
// Extreme of the top and bottom widths of n layers, starting from layer 1's top width;
// a width replaces the running value only when `meglio` says it is strictly better.
template <typename Tab, typename Cmp>
double estremoLarghezze(const Tab& t, int n, Cmp meglio) {
    // No layers gives 0. Otherwise the search starts from layer 1's top width and scans both
    // widths of every layer.
    if (n <= 0) return 0;
    double m = t.at(1, 1, "Tr");
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= 2; ++c)
            if (meglio(t.at(i, c, "Tr"), m)) m = t.at(i, c, "Tr");
    return m;
}
}  // namespace

// std::greater keeps the largest width and std::less the smallest.
double SezCAP::Bsmx() const { return estremoLarghezze(Tr_, Nt, std::greater<double>()); }
double SezCAP::Bsmn() const { return estremoLarghezze(Tr_, Nt, std::less<double>()); }
double SezCAP::Bgmx() const { return estremoLarghezze(Tg_, Ng, std::greater<double>()); }
double SezCAP::Bgmn() const { return estremoLarghezze(Tg_, Ng, std::less<double>()); }

// For example 3 bars of 0.016 m: 3·π·0.000256/4 ≈ 6.03e-4 m².
double AreaLivello(double barre, double diametro) { return barre * PiGreco12 * diametro * diametro / 4; }

double AreaLivelloTrefoli(double trefoli, double areaTrefolo) { return trefoli * areaTrefolo; }

double AreaRinforzo(int k, double striscia, double strati, double strisce) {
    const double a = striscia * strati * strisce;
    // A side position counts both faces: a strip area of 5e-5 m² with 1 ply and 3 strips gives
    // 3e-4 m² there, 1.5e-4 m² elsewhere.
    return k == SezCAP::RinfLat ? 2 * a : a;
}

double AreaNastri(const SezCAP& S, int k) {
    const double striscia = S.BfRinf(k) * S.spRinf(k);
    // A bottom or top position with product 0 counts as one strip, whatever Nstrisce holds.
    if (k != SezCAP::RinfLat && S.KRinf(k) == 0) return striscia;
    // One ply is passed because spRinf already holds the thickness of all plies together.
    return AreaRinforzo(k, striscia, 1, S.Nstrisce(k));
}

void TogliNastriLaterali(SezCAP& S) {
    S.setArinf(SezCAP::RinfLat, 0);
    S.setBfRinf(SezCAP::RinfLat, 0);
    S.setNstrisce(SezCAP::RinfLat, 0);
    S.setNStrati(SezCAP::RinfLat, 0);
}

void EliminaRinforzo(SezCAP& S, int k) {
    // Goes through setKRinf, so the 0 passes through its rounding like any other value.
    S.setKRinf(k, 0);
    S.setArinf(k, 0);
    S.setBfRinf(k, 0);
    S.setNstrisce(k, 0);
    S.setNStrati(k, 0);
    // Only the side position has pair heights to clear.
    if (k != SezCAP::RinfLat) return;
    for (int i = 1; i <= SezCAP::MaxStrisceLaterali; ++i) S.setPosStrati(i, 0);
}

std::string MisuraMancanteNastriLaterali(const SezCAP& S) {
    constexpr int lat = SezCAP::RinfLat;
    const bool larghezza = S.BfRinf(lat) > 0, spessore = S.spRinf(lat) > 0;
    // larghezza==spessore covers both "both sizes set" and "neither set", so both return an empty
    // string.
    if (S.Nstrisce(lat) <= 0 || larghezza == spessore) return {};
    return larghezza ? "spessore" : "larghezza";
}

// Not const: column 5 of each bar level is rewritten from columns 1 and 2 before it is summed.
double SezCAP::AfTot() {
    double somma = 0;
    for (int i = 1; i <= Nl; ++i) {
        setAf(i, 5, AreaLivello(Af(i, 1), Af(i, 2)));
        somma += Af(i, 5);
    }
    return somma;
}

// Unlike AfTot, this reads the stored level areas and does not recompute them.
double SezCAP::ApTot() const {
    double somma = 0;
    for (int i = 1; i <= Np; ++i) somma += Ap(i, 5);
    return somma;
}

namespace {

// The row, 1 to n, whose height quota(row) is the lowest (alto false) or the highest; the
// first of equal ones; 0 when n is 0.
template <class Quota>
int LivelloEstremo(int n, Quota quota, bool alto) {
    // The strict comparison keeps the first of equal rows. With n=0 the loop does not run and 0 is
    // returned.
    int k = n > 0 ? 1 : 0;
    for (int i = 2; i <= n; ++i)
        if (alto ? quota(i) > quota(k) : quota(i) < quota(k)) k = i;
    return k;
}

}  // namespace

// Strand heights are in column 2 of Ap, bar heights in column 4 of Af.
int SezCAP::ApInf() const { return LivelloEstremo(Np, [this](int i) { return Ap(i, 2); }, false); }
int SezCAP::ApSup() const { return LivelloEstremo(Np, [this](int i) { return Ap(i, 2); }, true); }
int SezCAP::AfInf() const { return LivelloEstremo(Nl, [this](int i) { return Af(i, 4); }, false); }
int SezCAP::AfSup() const { return LivelloEstremo(Nl, [this](int i) { return Af(i, 4); }, true); }

namespace {

// The area of the bar rows at the height of row k, m²; 0 when k is 0.
double AreaAllaQuotaDi(const SezCAP& S, int k) {
    if (k == 0) return 0;
    double a = 0;
    for (int i = 1; i <= S.Nl; ++i)
        if (Uguale(S.Af(i, 4), S.Af(k, 4))) a += S.Af(i, 5);
    return a;
}

}  // namespace

double SezCAP::AreaAfInf() const { return AreaAllaQuotaDi(*this, AfInf()); }
double SezCAP::AreaAfSup() const { return AreaAllaQuotaDi(*this, AfSup()); }

double SezCAP::di(bool PrecTrefoli) const {
    // In force mode the entered height is returned as it is.
    if (!PrecTrefoli) return Yi;
    double s = 0;
    for (int i = 1; i <= Np; ++i) s += Ap(i, 5) * Ap(i, 2);
    const double a = ApTot();
    // Area-weighted mean height: 1e-4 m² at 0.1 m and 3e-4 m² at 0.5 m give (1e-5+1.5e-4)/4e-4=0.4
    // m. With no strand area it gives 0.
    return a > 0 ? s / a : 0;
}

double SezCAP::HuI() const {
    double d = 0;
    const double h = Htot();
    // d starts at 0 and only grows, so the result is never negative.
    if (Np > 0 && h - Ap(ApInf(), 2) > d) d = h - Ap(ApInf(), 2);
    if (Nl > 0 && h - Af(AfInf(), 4) > d) d = h - Af(AfInf(), 4);
    return d;
}

double SezCAP::HuS() const {
    // With both kinds of levels present, the higher of the two top levels is used.
    if (Nl > 0 && Np > 0) return Max(Af(AfSup(), 4), Ap(ApSup(), 2));
    if (Np > 0) return Ap(ApSup(), 2);
    if (Nl > 0) return Af(AfSup(), 4);
    return 0;
}

double SezCAP::Wsez(double liv) const {
    // liv minus the concrete centroid's height from the base; returning 0 at the centroid avoids a
    // division by zero.
    return liv == Cg(3, 2) ? 0 : Cg(5, 2) / (liv - Cg(3, 2));
}

double SezCAP::Wget(double liv) const {
    return liv == Cg(3, 4) ? 0 : Cg(5, 4) / (liv - Cg(3, 4));
}

// Not const because AfTot rewrites the level areas it sums.
double SezCAP::PercAf() {
    const double as = AfTot();
    return Cg(1, 1) == 0 ? 0 : as / Cg(1, 1);
}

double SezCAP::NTrf() const {
    double n = 0;
    for (int i = 1; i <= Np; ++i) n += Ap(i, 1);
    return n;
}

double SezCAP::HtRinfL() const { return Nstrisce(RinfLat) * BfRinf(RinfLat); }

// spRinf(2) already holds all the plies, so the pair is two faces of one strip each.
double SezCAP::AreaLateraleCoppia() const { return 2 * BfRinf(RinfLat) * spRinf(RinfLat); }

// Compacts the valid levels forward in their order and zeroes the tail. With Nl=3 and row 2
// without bars, row 3 moves to row 2, row 3 is cleared and Nl becomes 2.
void SezCAP::OrdinaLivelli() {
    int n = 0;
    for (int i = 1; i <= Nl; ++i) {
        if (Af(i, 1) <= 0 || Af(i, 2) <= 0) continue;
        ++n;
        if (n != i)
            for (int c = 1; c <= ColonneAf; ++c) setAf(n, c, Af(i, c));
    }
    for (int i = n + 1; i <= Nl; ++i)
        for (int c = 1; c <= ColonneAf; ++c) setAf(i, c, 0);
    Nl = n;
    OrdinaPerQuota();
}

void SezCAP::OrdinaPerQuota() {
    // Exchange sort of neighbours: levels at equal height keep their order.
    for (int m = Nl; m >= 1; --m)
        for (int j = 1; j < m; ++j)
            if (Af(j, 4) > Af(j + 1, 4))
                for (int c = 1; c <= ColonneAf; ++c) {
                    const double t = Af(j, c);
                    setAf(j, c, Af(j + 1, c));
                    setAf(j + 1, c, t);
                }
}

int SezCAP::TipoDiam() {
    // Cleared first so rows past the last type read 0.
    Diam_.fill(0);
    int n = 0;
    for (int i = 1; i <= Np; ++i) {
        const double a = Ap(i, 4);
        int k = 1;
        while (k <= n && std::fabs(Diam(k, 1) - a) >= TolleranzaAreaTrefolo) ++k;
        if (k > n) {
            n = k;
            Diam_[static_cast<size_t>(k - 1) * 2] = a;
        }
        // Strand counts accumulate per type. Areas 1.39e-4, 1.39e-4 and 1.0e-4 m² with counts 4, 2
        // and 3 give (1.39e-4, 6) and (1.0e-4, 3), and 2 is returned.
        Diam_[static_cast<size_t>(k - 1) * 2 + 1] += Ap(i, 1);
    }
    return n;
}

bool SezCAP::Controllo_Interferro(int nf, double fi, double di, double S, MessageSink& sink,
                                  char sep) const {
    // Fewer than two bars leave no gap to check.
    if (nf < 2) return true;
    // Width at the level, less both covers and all bars, shared among nf−1 gaps: width 0.3,
    // S=0.03, 4 bars of 0.016 give 0.176/3 ≈ 0.059 m.
    const double libero = (Bsez(di) - 2 * S - nf * fi) / (nf - 1);
    if (MagUg(libero, Max(fi, InterferroMinimo))) return true;
    sink.mostra("Attenzione:",
                "Livello a " + TestoNum(di, sep) + " m : Interferro inferiore al minimo regolamentare",
                MsgIcon::Warning);
    return false;
}

// ---- geometric properties -------------------------------------------------------------

void SezCAP::Cageo(double Mf, double mp, double /*mg*/, double mr) {
    // Columns 1 to 4 are cleared, so an early return leaves them all at 0.
    for (int R = 1; R <= RigheCg; ++R)
        for (int c = 1; c <= 4; ++c) cg(R, c) = 0;

    Somme cls;
    double t = 0;
    for (int i = 1; i <= Nt; ++i) {
        const double bs = Tr(i, 1), bi = Tr(i, 2), h = Tr(i, 3);
        // A layer with a zero dimension adds no area, but its height still moves t down.
        if (bs * bi * h != 0) cls.aggiungiTrapezio(bs, bi, h, t);
        t += h;
    }
    // Without concrete area the centroid would divide by zero.
    if (cls.A == 0) return;

    const double hs = HS();
    const double ht = Htot();
    auto scrivi = [&](int c, double A, double S, double I) {
        // y is the centroid's depth; J is moved from the top edge to the centroid; row 3 is its
        // height above the stack's base; rows 6 and 7 are the moduli to the top and the bottom
        // edge.
        const double y = S / A;
        const double J = I - y * y * A;
        cg(1, c) = A;
        cg(2, c) = y;
        cg(3, c) = hs - y;
        cg(5, c) = J;
        cg(6, c) = J / y;
        cg(7, c) = J / (hs - y);
    };
    scrivi(1, cls.A, cls.S, cls.J);

    Somme acc;
    for (int i = 1; i <= Nl; ++i)
        if (Af(i, 4) < hs) acc.aggiungiPunto(Af(i, 5) * Mf, hs - Af(i, 4));
    for (int i = 1; i <= Np; ++i)
        if (Ap(i, 2) < hs) acc.aggiungiPunto(Ap(i, 5) * mp, hs - Ap(i, 2));
    scrivi(2, cls.A + acc.A, cls.S + acc.S, cls.J + acc.J);

    Somme fib;
    // The bottom fibre lies at the full depth ht and the top fibre at depth 0.
    fib.aggiungiPunto(Arinf(RinfInf) * mr, ht);
    fib.aggiungiPunto(Arinf(RinfSup) * mr, 0);
    if (Arinf(RinfLat) > 0)
        for (int i = 1; i <= Nstrisce(RinfLat); ++i)
            fib.aggiungiPunto(AreaLateraleCoppia() * mr,
                              hs - PosStrati(i) - BfRinf(RinfLat) / 2);
    scrivi(3, cls.A + acc.A + fib.A, cls.S + acc.S + fib.S, cls.J + acc.J + fib.J);
    // Copies the centroid depth of column 3 into row 4.
    cg(4, 3) = cg(2, 3);
}

// ---- cracked section ------------------------------------------------------------------

// Compressed pieces of the layers of a stack under the stress plane (sig, X); the stack's
// top edge lies at depth `cima` and `H` is its height.
static Somme calcestruzzoCompresso(const SezCAP& s, bool secondaPila, int n, double H,
                                   double cima, double sig, double X) {
    Somme r;
    // Without a stress plane nothing is compressed, and tensione would only return 0.
    if (X == 0 || sig == 0) return r;
    auto T = [&](int j, int c) { return secondaPila ? s.Tg(j, c) : s.Tr(j, c); };
    auto bAsse = [&]() {
        // The axis at depth X lies at cima+H−X above the stack's base, the height the width
        // queries take.
        const double quota = cima + H - X;
        return secondaPila ? s.BGet(quota) : s.Bsez(quota);
    };
    double t = cima;
    for (int j = 1; j <= n; ++j) {
        const double h = T(j, 3);
        const double s1 = tensione(sig, X, t), s2 = tensione(sig, X, t + h);
        // Three cases: a layer compressed throughout, one cut by the axis with the top compressed,
        // and one cut with the bottom compressed; a layer fully in tension adds nothing.
        if (s1 >= 0 && s2 >= 0)
            r.aggiungiTrapezio(T(j, 1), T(j, 2), h, t);
        else if (s1 >= 0 && s2 < 0)
            r.aggiungiTrapezio(T(j, 1), bAsse(), X - t, t);
        else if (s1 < 0 && s2 >= 0)
            r.aggiungiTrapezio(bAsse(), T(j, 2), t + h - X, X);
        t += h;
    }
    return r;
}

void SezCAP::CageoP(double sigC, double Xs, double Mf, double mr, double mp) {
    // Only column 5 is cleared, so columns 1 to 4 from Cageo survive.
    for (int R = 1; R <= RigheCg; ++R) cg(R, 5) = 0;
    const double ht = Htot();

    Somme s = calcestruzzoCompresso(*this, false, Nt, HS(), 0, sigC, Xs);
    // Every bar and strand level counts, compressed or not, at depth ht minus its height.
    for (int i = 1; i <= Nl; ++i) s.aggiungiPunto(Af(i, 5) * Mf, ht - Af(i, 4));
    for (int i = 1; i <= Np; ++i) s.aggiungiPunto(Ap(i, 5) * mp, ht - Ap(i, 2));
    // A fibre counts only where the stress plane puts it in tension.
    if (tensione(sigC, Xs, ht) < 0) s.aggiungiPunto(Arinf(RinfInf) * mr, ht);
    if (tensione(sigC, Xs, 0) < 0) s.aggiungiPunto(Arinf(RinfSup) * mr, 0);
    if (Arinf(RinfLat) > 0)
        for (int j = 1; j <= Nstrisce(RinfLat); ++j) {
            const double d = ht - PosStrati(j) - BfRinf(RinfLat) / 2;
            if (tensione(sigC, Xs, d) < 0) s.aggiungiPunto(AreaLateraleCoppia() * mr, d);
        }

    // Nothing compressed and no steel: the column stays at 0.
    if (s.A == 0) return;
    const double yG = s.S / s.A;
    const double J = s.J - yG * yG * s.A;
    cg(1, 5) = s.A;
    cg(2, 5) = yG;
    cg(3, 5) = ht - yG;
    cg(5, 5) = J;
    // The moduli fall back to 0 when the centroid lies on an edge.
    cg(6, 5) = yG == 0 ? 0 : J / yG;
    cg(7, 5) = ht - yG == 0 ? 0 : J / (ht - yG);
}

void SezCAP::CageoPP(double sigC, double Xs, double SigG, double Xg, double Mf, double mp,
                     double mg, double& C1, double& C2, double& C3, double& c1s, double& c2s,
                     double& c3s, int kk, int rig) {
    for (int R = 1; R <= RigheCg; ++R) cg(R, 5) = 0;
    const double ht = Htot();
    const double hg = Hg();

    // The second stack sits above the layers, so the layers start at its height.
    Somme cls = calcestruzzoCompresso(*this, false, Nt, HS(), hg, sigC, Xs);
    // The second stack starts at depth 0, above the first stack.
    const Somme sopra = calcestruzzoCompresso(*this, true, Ng, hg, 0, SigG, Xg);
    C1 = cls.A + mg * sopra.A;
    C2 = cls.S + mg * sopra.S;
    C3 = cls.J + mg * sopra.J;

    Somme acc;
    auto livello = [&](double area, double ratio, double quota) {
        const double d = ht - quota;
        // A level exactly on the axis has zero stress and counts as compressed.
        if (tensione(sigC, Xs, d) >= 0)
            acc.aggiungiPunto(area * (kk != 0 ? ratio - 1 : ratio), d);
        else if (rig != 0)
            acc.aggiungiPunto(area * ratio, d);
    };
    for (int i = 1; i <= Nl; ++i) livello(Af(i, 5), Mf, Af(i, 4));
    for (int i = 1; i <= Np; ++i) livello(Ap(i, 5), mp, Ap(i, 2));
    c1s = acc.A;
    c2s = acc.S;
    c3s = acc.J;
}

}  // namespace miradux
