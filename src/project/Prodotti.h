#pragma once
// The products that the strengthening lists offer: which rows of the product table, in
// table order, by edition and fibre family.

#include "model/Archivio.h"
#include "project/Progetto.h"

namespace miradux {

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

}  // namespace miradux
