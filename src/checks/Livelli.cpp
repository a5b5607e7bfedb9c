#include "checks/Livelli.h"

#include <algorithm>

#include "checks/TAGLIO.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// Removes the rows 1..n for which fuori(i) holds: the others move up in their order and
// the freed rows at the end are emptied. Returns how many rows went.
template <class Leggi, class Scrivi, class Fuori>
int TogliRighe(int n, int colonne, Leggi leggi, Scrivi scrivi, Fuori fuori) {
    int tenute = 0;
    for (int i = 1; i <= n; ++i) {
        if (fuori(i)) continue;
        ++tenute;
        if (tenute != i)
            for (int c = 1; c <= colonne; ++c) scrivi(tenute, c, leggi(i, c));
    }
    for (int i = tenute + 1; i <= n; ++i)
        for (int c = 1; c <= colonne; ++c) scrivi(i, c, 0.0);
    return n - tenute;
}

// Deletes row `cur` of the n rows in use, which become one fewer, and keeps cur within
// them (at least 1). False when cur is not a row in use.
template <class Leggi, class Scrivi>
bool EliminaRiga(int& n, int colonne, Leggi leggi, Scrivi scrivi, int& cur) {
    if (cur < 1 || cur > n) return false;
    const int via = cur;
    n -= TogliRighe(n, colonne, leggi, scrivi, [via](int i) { return i == via; });
    cur = std::clamp(cur, 1, std::max(n, 1));
    return true;
}

// The last row i of 1..righe for which usato(i) holds, 0 when none.
template <class Usato>
int UltimaUsata(int righe, Usato usato) {
    int n = 0;
    for (int i = 1; i <= righe; ++i)
        if (usato(i)) n = i;
    return n;
}

}  // namespace

int UltimoStrato(const SezCAP& S) {
    return UltimaUsata(SezCAP::MaxStrati, [&](int i) { return S.Tr(i, 1) + S.Tr(i, 2) + S.Tr(i, 3) > 0; });
}

void CalcNt(SezCAP& S) { S.Nt = UltimoStrato(S); }

void CalcNl(SezCAP& S) {
    S.Nl = UltimaUsata(SezCAP::MaxLivelli, [&](int i) { return S.Af(i, 1) + S.Af(i, 2) + S.Af(i, 4) > 0; });
}

void CalcNp(SezCAP& S) {
    S.Np = UltimaUsata(SezCAP::MaxLivelli, [&](int i) { return S.Ap(i, 1) * S.Ap(i, 2) * S.Ap(i, 5) > 0; });
}

bool EliminaLivello(SezCAP& S, int& cur) {
    return EliminaRiga(
        S.Nl, SezCAP::ColonneAf, [&](int i, int c) { return S.Af(i, c); },
        [&](int i, int c, double v) { S.setAf(i, c, v); }, cur);
}

bool EliminaLivelloTrefoli(SezCAP& S, int& cur) {
    return EliminaRiga(
        S.Np, SezCAP::ColonneAp, [&](int i, int c) { return S.Ap(i, c); },
        [&](int i, int c, double v) { S.setAp(i, c, v); }, cur);
}

bool EliminaSetTaglio(TAGLIO& T, bool staffe, int& cur) {
    const int n = staffe ? MaxStaffe : MaxFerriPiegati;
    if (cur < 1 || cur > n) return false;
    const int via = cur;
    TogliRighe(
        n, 3, [&](int i, int c) { return staffe ? T.St(i, c) : T.Fp(i, c); },
        [&](int i, int c, double v) { staffe ? T.setSt(i, c, v) : T.setFp(i, c, v); },
        [&](int i) { return i == via; });
    cur = std::max(cur - 1, 1);
    return true;
}

int TogliLivelliVuoti(SezCAP& S) {
    const int barre = TogliRighe(
        S.Nl, SezCAP::ColonneAf, [&](int i, int c) { return S.Af(i, c); },
        [&](int i, int c, double v) { S.setAf(i, c, v); }, [&](int i) { return LivelloVuoto(S.Af(i, 1), S.Af(i, 4)); });
    S.Nl -= barre;
    const int trefoli = TogliRighe(
        S.Np, SezCAP::ColonneAp, [&](int i, int c) { return S.Ap(i, c); },
        [&](int i, int c, double v) { S.setAp(i, c, v); }, [&](int i) { return LivelloVuoto(S.Ap(i, 1), S.Ap(i, 2)); });
    S.Np -= trefoli;
    return barre + trefoli;
}

int PulisciLivelli(SezCAP& S) {
    const double H = S.Htot();
    const int via = TogliRighe(
        S.Nl, SezCAP::ColonneAf, [&](int i, int c) { return S.Af(i, c); },
        [&](int i, int c, double v) { S.setAf(i, c, v); },
        [&](int i) { return S.Af(i, 5) == 0 || !LivelloNellaSezione(S.Af(i, 4), H); });
    S.Nl -= via;
    S.OrdinaPerQuota();
    return via;
}

std::string RigaStrato(const SezCAP& S, int i, char sep) {
    return "trap. " + std::to_string(i) + ": " + Formatta("2.1", S.Tr(i, 1) * 100, sep) + "  " +
           Formatta("2.1", S.Tr(i, 2) * 100, sep) + Formatta("2.1", S.Tr(i, 3) * 100, sep);
}

std::string RigaLivello(const SezCAP& S, int i, char sep) {
    return "Livello " + std::to_string(i) + ":   " + TestoNum(S.Af(i, 1), sep) + " ø  " +
           TestoNum(S.Af(i, 2) * 1000, sep) + "  a " + Formatta("2.0", S.Af(i, 4) * 100, sep) + " cm";
}

std::string RigaTrefoli(const SezCAP& S, int i, char sep) {
    return TestoNum(S.Ap(i, 1), sep) + "  " + " ø  " + TestoNum(S.Ap(i, 3) * 1000, sep) + "  a " +
           Formatta("2.0", S.Ap(i, 2) * 100, sep) + " cm";
}

std::string RigaStaffe(const TAGLIO& T, int k, char sep) {
    if (!(T.St(k, 1) * T.St(k, 2) > 0)) return {};
    return "staffatura " + std::to_string(k) + ":   " + " ø " + Formatta("2.0", T.St(k, 1) * 1000, sep) + " /" +
           Formatta("2.1", T.St(k, 2) * 100, sep) + " a " + FormattaPezzi(T.St(k, 3), sep) + "br.";
}

std::string RigaFerriPiegati(const TAGLIO& T, int k, char sep) {
    if (!(T.Fp(k, 1) * T.Fp(k, 2) > 0)) return {};
    return "ferri " + std::to_string(k) + ":   " + FormattaPezzi(T.Fp(k, 3), sep) + " ø " +
           Formatta("2.0", T.Fp(k, 1) * 1000, sep) + " /" + Formatta("2.1", T.Fp(k, 2) * 100, sep);
}

}  // namespace miradux
