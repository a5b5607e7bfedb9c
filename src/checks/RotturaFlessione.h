#pragma once
// Which material reached its limit at failure in one column of the bending check: the one
// decision that the report chapter and the results window both word.

#include "materials/ValoriDelaminazione.h"

namespace miradux {

class MATERIALI;
class SezCAP;
class SLUF;

struct RotturaFlessione {
    // The compressed concrete edge (the larger of rows 2 and 5) at εcu.
    double eCls = 0;
    bool calcestruzzo = false;
    // The top and bottom bar rows (3, 4) at the end strain of the steel: epsu in the
    // unstrengthened column, epsuR of the hardening law in the strengthened one.
    bool barreSup = false, barreInf = false;
    // The top and bottom strand rows (9, 10) at the end strain of the bilinear strand law.
    bool trefoliSup = false, trefoliInf = false;
    // Strengthened column only. The face fibre: the strain of the face with fibre, the more
    // stretched of the two when both have it (facciaSup: the top one), at the rupture
    // strain eruF or at the debonding strain of the face in tension.
    bool faccia = false, facciaSup = false;
    double eFaccia = 0;
    bool rotturaFaccia = false, delaminazioneFaccia = false;
    // The side strips: the more stretched of rows 7 and 8, at their own limit eruFl.
    bool laterale = false;
    double eLaterale = 0;
    bool rotturaLaterale = false;

    bool barre() const { return barreSup || barreInf; }
    bool trefoli() const { return trefoliSup || trefoliInf; }
};

// The limits reached in column c (1 unstrengthened, 2 strengthened) of the results of V for
// the positive (positivo) or negative moment; D: the debonding values of the project.
RotturaFlessione Rottura(const SLUF& V, const SezCAP& S, const MATERIALI& m, const ValoriDelaminazione& D, int c,
                         bool positivo);

}  // namespace miradux
