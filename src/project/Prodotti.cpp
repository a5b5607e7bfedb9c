/*
 * Gives the strips of a position their sizes, from the product table row or from the project's own
 * width, thickness and plies, and tells whether a position holds own-geometry strips.
 * MisureRinforzo (bending) and MisureRinforzoTaglio (shear) read their position's fields and pass
 * them to Misure, which chooses the source.
 */
#include "project/Prodotti.h"

#include "checks/TAGLIO.h"
#include "model/SezCAP.h"

namespace miradux {

namespace {

MisureProdotto Misure(const Progetto& P, int pos, int K, double larghezza, double spessore, int strati) {
    if (P.ProdottoInArchivio(pos, K))
        return {P.Archivio.Numero(K, 2), P.Archivio.Numero(K, 3), P.Archivio.Numero(K, 4)};
    // A count of 0 plies takes the whole thickness, which also avoids dividing by zero: 2 mm over
    // 2 plies gives 1 mm a ply.
    const double strato = strati > 0 ? spessore / strati : spessore;
    return {larghezza * strato, larghezza, strato};
}

}  // namespace

MisureProdotto MisureRinforzo(const Progetto& P, int k) {
    const SezCAP& S = P.Sezione();
    return Misure(P, k, static_cast<int>(S.KRinf(k)), S.BfRinf(k), S.spRinf(k), S.NStrati(k));
}

MisureProdotto MisureRinforzoTaglio(Progetto& P) {
    const TAGLIO& T = P.VerTaglio();
    return Misure(P, DatiProgetto::PosTaglio, T.KRinf, T.BfRinf, T.spRinf, T.NStrati);
}

bool GeometriaPropria(Progetto& P, int pos) {
    if (pos == DatiProgetto::PosTaglio) {
        const TAGLIO& T = P.VerTaglio();
        return T.KRinf == 0 && T.BfRinf > 0 && T.spRinf > 0;
    }
    const SezCAP& S = P.Sezione();
    return S.KRinf(pos) == 0 && S.BfRinf(pos) > 0 && S.spRinf(pos) > 0;
}

bool FasceDiGeometriaPropria(Progetto& P) {
    // In edition "C", no product is enough, even without a width or thickness; elsewhere both must
    // also be positive.
    return P.Edizione == "C" ? P.VerTaglio().KRinf == 0 : GeometriaPropria(P, DatiProgetto::PosTaglio);
}

}  // namespace miradux
