#pragma once
// The materials of a new project, for the tests of the materials model and the checks.
// The values (kN/m² and pure numbers) are those that the new-project defaults give:
// Rck 25000, fck 20750, Gamcp 1.5, alfa 0.85, Es 2.1e8, fyk 315000, Gams 1.15,
// epcy 0.002, epcu 0.0035, Err 3.9e8, alfaFe 0.9, Er 3.51e8, eruL 0.008, Yr 1.1,
// na 0.95, eruF = na·eruL/Yr, Ep 2e8, fpk 1860000, fp1k 1670000, GamP 1.15,
// Mf and mp 7/15/6, knowledge levels 3, laws elastic-plastic with unlimited strain.

#include "materials/MATERIALI.h"
#include "project/ProjectFile.h"

namespace miradux::test {

inline void materialiNuovoProgetto(MATERIALI& m) { ValoriNuovoProgetto(m); }

}  // namespace miradux::test
