#pragma once
// Bending and shear strengthening used by the check tests.

#include <string>

#include "checks/TAGLIO.h"
#include "model/Archivio.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux::prova {

// Strips of a table product at face k (0 bottom, 1 top): each 100 mm wide, one ply
// 0.45 mm thick (product 2 of the built-in table); Arinf = strip width · thickness · strips.
inline void strisciaProdotto(SezCAP& s, int k, int nStrisce = 1, double KR = 2) {
    s.setArinf(k, 0.1 * 0.00045 * nStrisce);
    s.setBfRinf(k, 0.10);
    s.setNstrisce(k, nStrisce);
    s.setNStrati(k, 1);
    s.setKRinf(k, KR);
    s.setspRinf(k, 0.00045);
}

// n strips of one ply of product K of the table A at bottom or top position k, as the
// strengthening dialog sets them: the product's width and thickness, and the area they give.
inline void nastriDelProdotto(SezCAP& s, const Archivio& A, int k, int K, int n) {
    s.setKRinf(k, K);
    s.setNStrati(k, 1);
    s.setNstrisce(k, n);
    s.setBfRinf(k, A.Numero(K, 3));
    s.setspRinf(k, A.Numero(K, 4));
    s.setArinf(k, AreaNastri(s, k));
}

// Wraps of one ply of product K of the table A every `passo` m along the axis, the fibres at
// `beta`, as the strengthening dialog's OK leaves them: the product's width and thickness, the
// spacings across the fibres and the area per spacing, A(K) / (passo / 100).
inline void fasceDelProdotto(TAGLIO& t, const Archivio& A, int K, double passo, double beta) {
    t.KRinf = K;
    t.NStrati = 1;
    t.BfRinf = A.Numero(K, 3);
    t.spRinf = A.Numero(K, 4);
    t.PasRinf = passo;
    t.beta = beta;
    t.pasRinf1 = TAGLIO::PassoTrasversale(passo, beta);
    t.pasRinf2 = TAGLIO::PassoTrasversale(passo, t.beta1);
    t.Arinf = A.Numero(K, 2) / (passo / 100);
}

// The strengthening dialog's warning on wraps beyond their largest spacing (LimitaPassoMassimo),
// with the separator ".": the largest spacing along the axis and the one taken, in cm.
inline std::string AvvisoPassoMassimo(double massimo, double passo) {
    return "Il passo fra le strisce non rispetta le limitazioni previste\rdovrà essere p <= " +
           Formatta("2.2", massimo, '.') + "\ril programma assumerà p = " + Formatta("2.2", passo, '.') + " cm";
}

}  // namespace miradux::prova
