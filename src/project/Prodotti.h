#pragma once
// The products that the strengthening lists offer (which rows of the product table, in
// table order, by edition and fibre family) and the sizes that the strips of a position take
// from their product.

#include "model/Archivio.h"
#include "project/Progetto.h"

namespace miradux {

class SezCAP;

// Products primo..ultimo; list row r stands for product primo + r.
struct ElencoProdotti {
    int primo = 1;
    int ultimo = 0;
    int righe() const { return ultimo >= primo ? ultimo - primo + 1 : 0; }
    int prodotto(int riga) const { return primo + riga; }
    int riga(int K) const { return K - primo; }
};

// Edition "D": the high-modulus products 5 to 8 or the high-strength 1 to 4 for bending, and
// 5 to 8 for shear; edition "C": every product of the table.
inline ElencoProdotti ProdottiFlessione(const Progetto& P) {
    if (P.Edizione == "C") return {1, P.Archivio.NProd};
    return P.Materiali().Hmod ? ElencoProdotti{5, 8} : ElencoProdotti{1, 4};
}
inline ElencoProdotti ProdottiTaglio(const Progetto& P) {
    if (P.Edizione == "C") return {1, P.Archivio.NProd};
    return {5, 8};
}

// A cell of product K; 0 for a product number outside the table.
inline double CellaProdotto(const Archivio& a, int K, int c) {
    return K >= 1 && K <= Archivio::MaxProdotti ? a.Numero(K, c) : 0;
}

// One strip of one ply of a product.
struct MisureProdotto {
    double area = 0;       // m²
    double larghezza = 0;  // m
    double spessore = 0;   // m
};

// The sizes that the strips of a position take from their product: the table's while it
// holds the product (DatiProgetto::ProdottoInArchivio); otherwise the project's own: the
// width it keeps and its thickness over its plies (the whole thickness without plies), and
// width times that thickness as the area of one strip of one ply. Taken before a count
// changes, so that the thickness of one ply is still that of the old count.
MisureProdotto MisureRinforzo(const Progetto& P, int k);  // bending position k
MisureProdotto MisureRinforzoTaglio(Progetto& P);

// Position pos (a bending position, or DatiProgetto::PosTaglio) holds strips of the project's
// own geometry, which edition "C" gives: no product, a width and a thickness.
bool GeometriaPropria(Progetto& P, int pos);
// The wraps hold own geometry where no dialog box says whether they do (opening a file, the
// outline's confirmation): in edition "C" whenever they have no product, as the strengthening
// dialog shows them; in edition "D" as GeometriaPropria.
bool FasceDiGeometriaPropria(Progetto& P);

}  // namespace miradux
