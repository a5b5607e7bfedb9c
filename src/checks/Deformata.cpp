#include "checks/Deformata.h"

namespace miradux {

double DefY(double Y, double Xn, double EcSup, double EcInf, double Htot) {
    if (Xn != 0) return EcSup * (Xn - Y) / Xn;
    // Without a section height the bottom-edge diagram is undefined: no strain.
    if (EcInf == 0 || Htot == 0) return 0;
    return EcInf * Y / Htot;
}

}  // namespace miradux
