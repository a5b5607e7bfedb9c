#pragma once
// The value rules of a project: what the numeric boxes refuse, what the dialogs refuse
// when they are confirmed, what the project and archive files refuse when they are read
// and what a save refuses to write. One function for each rule, called by all of them.

#include <string>

namespace miradux {

class SezCAP;

// Magnitudes that no beam has in the units the model holds (m, kN, kN/m²): a number above
// the first or non-zero below the second is taken for a wrong or damaged value.
inline constexpr double kModuloMassimo = 1e10;
inline constexpr double kModuloMinimo = 1e-30;

// What a value allows for its sign.
enum class Segno {
    Qualsiasi,
    NonNegativo,  // sizes, counts and strengths that a project may leave at 0
    Positivo,     // factors, moduli and strengths that the checks divide by
};

// A finite number of plausible magnitude with the sign the value allows.
bool ValoreAmmesso(double v, Segno segno = Segno::Qualsiasi);
// Why v is not: "" when it is.
std::string MotivoValore(double v, Segno segno = Segno::Qualsiasi);

// The entries of the dialogs' lists that a project must keep to: strips (or side pairs),
// wrap layouts (1 to 6), strand types (1 to 6, 0 while none was chosen) and outline kinds
// (0 to 2). Ply counts are only never negative: projects in use carry more plies than the
// lists offer, and the checks take any number.
inline constexpr int MaxStrisce = 10;
inline constexpr int NumConfigurazioni = 6;
inline constexpr int NumTipiTrefolo = 6;
inline constexpr int MaxForma = 2;

inline constexpr const char* kTestoLarghezzaRinforzo =
    "Larghezza rinforzo non compatibile con la larghezza della sezione";

// n strips `larghezza` wide (m) fit the face of bending position k: the top width of the
// lowest layer for the bottom strips, of the top layer for the top strips, within the
// shared tolerance. The side strips, and fewer than one strip, always fit.
bool StrisceNellaFaccia(const SezCAP& S, int k, double larghezza, int n);

// A stirrup or bent-bar set that has a diameter and a spacing has at least one leg (bar).
bool InsiemeConBracci(double diametro, double passo, double bracci);
// What is wrong with set k of the stirrups (staffe) or of the bent bars that fails the rule.
std::string TestoInsiemeSenzaBracci(bool staffe, int k);

}  // namespace miradux
