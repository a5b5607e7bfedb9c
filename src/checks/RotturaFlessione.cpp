/*
 * Decides, for one column of the bending results and one moment sign, which strain limits were
 * reached. Each check compares a strain row of V with a material limit through Uguale, and the
 * tensile limits are compared by magnitude only. The fibre and strip checks run only in the
 * strengthened column.
 */
#include "checks/RotturaFlessione.h"

#include <cmath>

#include "checks/SLUF.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

bool UgualeAss(double a, double b) { return Uguale(std::fabs(a), std::fabs(b)); }

}  // namespace

RotturaFlessione Rottura(const SLUF& V, const SezCAP& S, const MATERIALI& m, const ValoriDelaminazione& D, int c,
                         bool positivo) {
    auto Def = [&](int R) { return positivo ? V.Def(R, c) : V.Defn(R, c); };
    const bool rinforzata = c == 2;
    RotturaFlessione r;
    r.eCls = Max(Def(2), Def(5));
    r.calcestruzzo = Uguale(r.eCls, m.epcu);
    const auto barra = [&](double e) {
        // In column 2 the bars count as failed only under steel law 1, at epsuR; with any other
        // law they never do.
        return rinforzata ? m.TipoLegAcciaio == 1 && UgualeAss(e, m.epsuR) : UgualeAss(e, m.epsu);
    };
    if (S.Nl > 0) {
        r.barreSup = barra(Def(3));
        r.barreInf = barra(Def(4));
    }
    if (S.Np > 0 && m.TipoLegAcciaioP == 1) {
        r.trefoliSup = UgualeAss(Def(9), m.epsuP);
        r.trefoliInf = UgualeAss(Def(10), m.epsuP);
    }
    if (!rinforzata) return r;

    const bool inf = S.Arinf(SezCAP::RinfInf) > 0, sup = S.Arinf(SezCAP::RinfSup) > 0;
    if (inf || sup) {
        r.faccia = true;
        // With fibre on both faces, the top face is taken when its strain (row 1) is not above the
        // bottom's (row 6), so a tie goes to the top.
        r.facciaSup = inf && sup ? Def(1) <= Def(6) : sup;
        r.eFaccia = r.facciaSup ? Def(1) : Def(6);
        r.rotturaFaccia = UgualeAss(r.eFaccia, m.eruF);
        r.delaminazioneFaccia = UgualeAss(r.eFaccia, D.tesa(positivo).eruD);
    }
    if (S.Arinf(SezCAP::RinfLat) != 0) {
        r.laterale = true;
        r.eLaterale = Min(Def(7), Def(8));
        r.rotturaLaterale = UgualeAss(r.eLaterale, m.eruFl);
    }
    return r;
}

}  // namespace miradux
