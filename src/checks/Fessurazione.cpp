#include "checks/Fessurazione.h"

#include "materials/MATERIALI.h"
#include "model/SezCAP.h"

namespace miradux {

namespace {

constexpr double FlessioneSuTrazione = 1.2;  // flexural over axial tensile strength

}  // namespace

MomentiFessurazione MomentiPrimaFessurazione(const SezCAP& S, const MATERIALI& M) {
    const double fctk = M.fctk();
    return {FlessioneSuTrazione * fctk * S.Cg(7, 2), FlessioneSuTrazione * fctk * S.Cg(6, 2)};
}

}  // namespace miradux
