#pragma once
// π, and the rounded values of it that the program has always used where a number it shows,
// prints or saves depends on them: those keep their digits, so that the same project gives
// the same numbers.

#include <numbers>

namespace miradux {

inline constexpr double PiGreco = std::numbers::pi;
// To 12 figures: the angles typed and shown in degrees, the areas of the bar levels.
inline constexpr double PiGreco12 = 3.14159265359;
// To 10 figures: the areas of the shear steel, the angles of the shear chapter.
inline constexpr double PiGreco10 = 3.141592654;

// The angles of a new project and of the shear wraps' layouts, in rad: 45 × PiGreco12 and
// 90 × PiGreco10 over 180, as the program has always stored them.
inline constexpr double Angolo45 = 141.37166941155 / 180;
inline constexpr double Angolo90 = 282.74333886 / 180;

// Degrees to rad and back with the program's π of the dialogs.
inline constexpr double Radianti(double gradi) { return gradi * PiGreco12 / 180; }
inline constexpr double Gradi(double radianti) { return radianti * 180 / PiGreco12; }

}  // namespace miradux
