/*
 * Takes a snapshot of the materials, the fibre system type and the four strip values of each
 * reinforcement face, then compares a project against it. The same strisce function builds the
 * stored array and the one it is compared with.
 */
#include "materialdialogs/CopiaMateriali.h"

#include "model/SezCAP.h"
#include "project/Progetto.h"

namespace miradux {

CopiaMateriali::CopiaMateriali(Progetto& P)
    : mat_(P.Materiali()), tipoSistema_(P.TipoSistema), strisce_(strisce(P)) {}

CopiaMateriali::Strisce CopiaMateriali::strisce(Progetto& P) {
    const SezCAP& S = P.Sezione();
    Strisce s{};
    for (int R = SezCAP::RinfInf; R <= SezCAP::RinfLat; ++R)
        s[static_cast<std::size_t>(R)] = {S.spRinf(R), S.BfRinf(R), S.Arinf(R), S.KRinf(R)};
    return s;
}

bool CopiaMateriali::diversa(Progetto& P) const {
    // The project differs when any of the three parts differs: the materials by MATERIALI's own
    // ==, the strips value by value.
    return !(P.Materiali() == mat_) || P.TipoSistema != tipoSistema_ || strisce(P) != strisce_;
}

}  // namespace miradux
