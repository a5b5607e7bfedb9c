#pragma once
// The value rules of a project: what the numeric boxes refuse, what the dialogs refuse
// when they are confirmed, what the project and archive files refuse when they are read
// and what a save refuses to write. One function for each rule, called by all of them.

#include <string>

#include "model/PiGreco.h"

namespace miradux {

class SezCAP;

// Magnitudes that no beam has in the units the model holds (m, kN, kN/m²): a number above
// the first or non-zero below the second is taken for a wrong or damaged value.
inline constexpr double kModuloMassimo = 1e10;
inline constexpr double kModuloMinimo = 1e-30;

// Sizes beyond any beam, in the units the model holds. They are generous: no real beam
// reaches them, while a value typed or stored in the wrong unit, or damaged, does.
inline constexpr double kLunghezzaMax = 10;          // m: a side of the section, a height, width or spacing in it
inline constexpr double kDiametroMax = 0.1;          // m: a bar or strand of 100 mm
inline constexpr double kSpessoreStratoMax = 0.01;   // m: one fibre ply, the adhesive (10 mm)
inline constexpr double kSpessoreRinforzoMax = 0.1;  // m: every ply of a strip together, ten of the thickest
inline constexpr double kSpessoreClsMax = 0.1;       // m: the effective concrete layer of the interface (100 mm)
inline constexpr double kAreaMax = kLunghezzaMax * kLunghezzaMax;  // m²: the largest section
inline constexpr double kPezziMax = 1000;            // bars, strands, legs or plies of one level or set
inline constexpr double kDistanzaMax = 100;          // m: the section's distance from the support

// What one kind of number admits, in the unit the model holds it.
struct Regola {
    double min = -kModuloMassimo;
    double max = kModuloMassimo;
    bool zero = true;     // false: the value divides or scales something, and 0 is refused
    bool intero = false;  // a number of pieces: no fraction
    // The bounds in messages: the model value times `scala`, followed by `unita`.
    double scala = 1;
    const char* unita = "";
};

// The kinds of number of the project, each named once with its bounds.
namespace regola {
inline constexpr Regola Qualsiasi{};
inline constexpr Regola NonNegativo{0};
inline constexpr Regola Positivo{0, kModuloMassimo, false};
inline constexpr Regola Lunghezza{0, kLunghezzaMax, true, false, 1, " m"};
// A length across the fibres, which the sine of an angle may make a hair below zero.
inline constexpr Regola LunghezzaConSegno{-kLunghezzaMax, kLunghezzaMax, true, false, 1, " m"};
inline constexpr Regola LunghezzaMm{0, kLunghezzaMax * 1000, true, false, 1, " mm"};  // held in mm
inline constexpr Regola Diametro{0, kDiametroMax, true, false, 1000, " mm"};
inline constexpr Regola SpessoreStrato{0, kSpessoreStratoMax, true, false, 1000, " mm"};
inline constexpr Regola SpessoreRinforzo{0, kSpessoreRinforzoMax, true, false, 1000, " mm"};
inline constexpr Regola SpessoreCls{0, kSpessoreClsMax, true, false, 1000, " mm"};
inline constexpr Regola Area{0, kAreaMax, true, false, 1, " m²"};
// One strip of one ply of a product: as wide as a section and as thick as a ply.
inline constexpr Regola AreaStriscia{0, kLunghezzaMax * kSpessoreStratoMax, true, false, 1, " m²"};
inline constexpr Regola Pezzi{0, kPezziMax, true, true};
inline constexpr Regola Distanza{0, kDistanzaMax, true, false, 1, " m"};
// Angles held in rad and stated in degrees with the program's π of the dialogs: the fibres
// and the bent bars from 0° to 180° to the beam axis, the compressed strut above 0° up to 90°.
inline constexpr Regola Angolo180{0, Radianti(180), true, false, Gradi(1), "°"};
inline constexpr Regola Angolo90{0, Radianti(90), false, false, Gradi(1), "°"};
}  // namespace regola

// Why v breaks rule r: "" when it keeps to it. A number that is not finite, or of an
// implausible magnitude, breaks every rule.
std::string MotivoValore(double v, const Regola& r = regola::Qualsiasi);
bool ValoreAmmesso(double v, const Regola& r = regola::Qualsiasi);

// The entries of the dialogs' lists that a project must keep to: strips (or side pairs),
// wrap layouts (0 for none, 1 to 6), strand types (1 to 6, 0 while none was chosen),
// outline kinds (0 to 2); product numbers name a row of a product table (Archivio), 0 none.
inline constexpr int MaxStrisce = 10;
inline constexpr int NumConfigurazioni = 6;
inline constexpr int NumTipiTrefolo = 6;
inline constexpr int MaxForma = 2;

inline constexpr const char* kTestoLarghezzaRinforzo =
    "Larghezza rinforzo non compatibile con la larghezza della sezione";

// The width of the face that bending position k (bottom or top) lies on: the bottom edge's
// width of the lowest layer for the bottom strips, the top edge's of the top layer for the
// top strips; 0 without layers.
double LarghezzaFaccia(const SezCAP& S, int k);

// n strips `larghezza` wide (m) fit the face of bending position k, within the shared
// tolerance. The side strips, and fewer than one strip, always fit.
bool StrisceNellaFaccia(const SezCAP& S, int k, double larghezza, int n);

// The first bottom or top position whose strips of a product no longer fit their face (an
// outline narrowed after they were chosen), in a sentence that names the face and the sizes;
// "" when all fit. A project may hold such strips, but "Calcolo" refuses to run on them.
std::string StrisceFuoriFaccia(const SezCAP& S, char sep);

// Why "Calcolo" cannot run on the outline: a section without layers, or the first of
// layers 1 to Nt with a zero top width, bottom width or height, in a sentence that names the
// layer and what is zero; "" when every layer is complete. The main window keeps "Calcolo"
// disabled while it is not "" (Progetto::ControllaDati).
std::string ContornoIncompleto(const SezCAP& S);

// A stirrup or bent-bar set that has a diameter and a spacing but no leg (bar): it counts
// for nothing in the check.
bool InsiemeSenzaBracci(double diametro, double passo, double bracci);
// What is wrong with set k of the stirrups (staffe) or of the bent bars that has no legs.
std::string TestoInsiemeSenzaBracci(bool staffe, int k);

}  // namespace miradux
