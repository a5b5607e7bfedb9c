#include "project/Prodotti.h"

#include <optional>

#include "checks/TAGLIO.h"
#include "model/SezCAP.h"

namespace miradux {

namespace {

// `area`: the project's own area of a strip of one ply, when its strips give one.
MisureProdotto Misure(const Progetto& P, int pos, int K, double larghezza, double spessore, int strati,
                      std::optional<double> area) {
    if (P.ProdottoInArchivio(pos, K))
        return {P.Archivio.Numero(K, 2), P.Archivio.Numero(K, 3), P.Archivio.Numero(K, 4)};
    const double strato = strati > 0 ? spessore / strati : spessore;
    return {area.value_or(larghezza * strato), larghezza, strato};
}

}  // namespace

MisureProdotto MisureRinforzo(const Progetto& P, int k) {
    const SezCAP& S = P.Sezione();
    const double unita = AreaRinforzo(k, 1, S.NStrati(k), S.Nstrisce(k));
    return Misure(P, k, static_cast<int>(S.KRinf(k)), S.BfRinf(k), S.spRinf(k), S.NStrati(k),
                  unita > 0 ? std::optional<double>(S.Arinf(k) / unita) : std::nullopt);
}

MisureProdotto MisureRinforzoTaglio(Progetto& P) {
    const TAGLIO& T = P.VerTaglio();
    return Misure(P, DatiProgetto::PosTaglio, T.KRinf, T.BfRinf, T.spRinf, T.NStrati, std::nullopt);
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
    return P.Edizione == "C" ? P.VerTaglio().KRinf == 0 : GeometriaPropria(P, DatiProgetto::PosTaglio);
}

double AreaRinforzoFlessione(const SezCAP& S, int k, const MisureProdotto& m) {
    return AreaRinforzo(k, m.area, S.NStrati(k), S.Nstrisce(k));
}

}  // namespace miradux
