#pragma once
// Straight strain diagrams over the height of the section, shared by the checks and
// their drawings.

namespace miradux {

// Strain at depth Y (m below the top edge) of the linear strain diagram that is EcSup at
// the top edge and 0 at depth Xn; with Xn = 0 the diagram that is 0 at the top edge and
// EcInf at the bottom edge, Htot (m) below it. Compression positive.
double DefY(double Y, double Xn, double EcSup, double EcInf, double Htot);

}  // namespace miradux
