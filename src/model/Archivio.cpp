/*
 * Holds the fibre-strip product table as a fixed 100 by 4 grid of cells that are empty, text or
 * number, with 1-based access that throws outside the grid. Readers turn cells into text or
 * numbers. A row counts as a product only when its three sizes are positive. InizArchivio fills
 * the built-in rows, and ScartoDalProdotto compares a project's strip sizes with one row.
 */
#include "model/Archivio.h"

#include <stdexcept>

#include "model/Regole.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// Maps a 1-based index to a 0-based one, so indice(1, 4, ...) gives 0 and indice(5, 4, ...) throws
// out_of_range naming cosa.
std::size_t indice(int v, int max, const char* cosa) {
    if (v < 1 || v > max) throw std::out_of_range(std::string("Archivio: ") + cosa + " fuori dai limiti");
    return static_cast<std::size_t>(v - 1);
}

struct Prodotto {
    const char* suffisso;
    double area;     // m², one strip of one ply
    double larghezza;  // m
    double spessore;   // m, one ply
};

// Rows 1-4 high-strength, rows 5-8 high-modulus fibre; the last number of a name is the
// strip width in cm.
constexpr Prodotto Predefiniti[] = {
    {" - VXR 800/7", 0.0000315, 0.07, 0.00045},
    {" - VXR 800/10", 0.000045, 0.10, 0.00045},
    {" - VXR 800/20", 0.00009, 0.20, 0.00045},
    {" - VXR 800/30", 0.000135, 0.30, 0.00045},
    {" - VXM 400/10", 0.0000225, 0.10, 0.000225},
    {" - VXM 400/15", 0.00003375, 0.15, 0.000225},
    {" - VXM 400/20", 0.000045, 0.20, 0.000225},
    {" - VXM 400/25", 0.00005625, 0.25, 0.000225},
};

constexpr const char* Marchio = "MIRADUX\xC2\xAE";

}  // namespace

const CellaArchivio& Archivio::operator()(int R, int c) const {
    return celle_[indice(R, MaxProdotti, "riga")][indice(c, Colonne, "colonna")];
}

void Archivio::set(int R, int c, CellaArchivio v) {
    celle_[indice(R, MaxProdotti, "riga")][indice(c, Colonne, "colonna")] = std::move(v);
}

std::string Archivio::Testo(int R, int c, char sep) const {
    const CellaArchivio& v = (*this)(R, c);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* d = std::get_if<double>(&v)) return TestoNum(*d, sep);
    return {};
}

double Archivio::Numero(int R, int c) const {
    const auto* d = std::get_if<double>(&(*this)(R, c));
    // Text and empty cells read as 0, so RigaProdotto treats a size held as text the same as a
    // missing one.
    return d ? *d : 0.0;
}

bool Archivio::RigaVuota(int R) const {
    for (int c = 1; c <= Colonne; ++c)
        if (!std::holds_alternative<std::monostate>((*this)(R, c))) return false;
    return true;
}

bool Archivio::RigaProdotto(int R) const { return Numero(R, 2) > 0 && Numero(R, 3) > 0 && Numero(R, 4) > 0; }

// A row past NProd is never a product, even when it still holds data.
bool Archivio::HaProdotto(int K) const { return K >= 1 && K <= NProd && RigaProdotto(K); }

void Archivio::Svuota() {
    celle_ = {};
    NProd = 0;
    Sostituti = false;
}

void InizArchivio(Archivio& a) {
    a.Svuota();
    int R = 0;
    // R counts the rows filled, so NProd ends equal to the number of entries in Predefiniti, 8.
    for (const Prodotto& p : Predefiniti) {
        ++R;
        a.set(R, 1, std::string(Marchio) + p.suffisso);
        a.set(R, 2, p.area);
        a.set(R, 3, p.larghezza);
        a.set(R, 4, p.spessore);
    }
    a.NProd = R;
}

std::optional<ScartoProdotto> ScartoDalProdotto(const Archivio& a, int K, double spessore, int strati,
                                               double larghezza) {
    if (a.Sostituti || !a.HaProdotto(K)) return std::nullopt;
    // Thickness is compared with the ply thickness times strati, so 2 plies of 0.00045 m must
    // agree with 0.0009 m. Thickness is checked first, so strips wrong in both sizes report
    // Spessore.
    if (!DerivatoConcorde(spessore, a.Numero(K, 4) * strati)) return ScartoProdotto{MisuraNastri::Spessore};
    if (!DerivatoConcorde(larghezza, a.Numero(K, 3))) return ScartoProdotto{MisuraNastri::Larghezza};
    return std::nullopt;
}

}  // namespace miradux
