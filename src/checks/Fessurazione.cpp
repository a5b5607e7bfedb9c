#include "checks/Fessurazione.h"

#include "materials/MATERIALI.h"
#include "model/SezCAP.h"

namespace miradux {

namespace {

constexpr double FlessioneSuTrazione = 1.2;  // flexural over axial tensile strength

}  // namespace

MomentiFessurazione MomentiPrimaFessurazione(const SezCAP& S, const MATERIALI& M, double Pfin, double Mprec) {
    const double ft = FlessioneSuTrazione * M.fctk();
    const double A = S.Cg(1, 2);
    // The prestress on the homogenised section: Pfin spread over its area, and its moment
    // about that section's centroid, which lies Cg(3,1) − Cg(3,2) below the concrete's.
    const double sigmaP = A > 0 ? Pfin / A : 0;
    const double Mp = Mprec + Pfin * (S.Cg(3, 1) - S.Cg(3, 2));
    return {(ft + sigmaP) * S.Cg(7, 2) - Mp, (ft + sigmaP) * S.Cg(6, 2) + Mp};
}

}  // namespace miradux
