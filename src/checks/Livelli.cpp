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

namespace {

// "n ø D" of a level (D in mm), or `nessuno` without bars or strands.
std::string Pezzi(double n, double diametro, const char* nessuno, char sep) {
    return n > 0 ? TestoNum(n, sep) + " ø " + TestoNum(diametro * 1000, sep) : nessuno;
}

// A level's height y (m) in a list line: in cm with the decimals it has, right-aligned as
// Formatta "2.0" aligns whole ones.
std::string QuotaInLista(double y, char sep) {
    std::string t = TestoNum(y * 100, sep);
    if (t.size() < 3) t.insert(0, 3 - t.size(), ' ');
    return t;
}

// " a y cm" of a level's centre, or " senza quota".
std::string TestoQuota(double y, char sep) { return y > 0 ? " a " + TestoNum(y * 100, sep) + " cm" : " senza quota"; }

// The rows 1..n for which fuori(i) holds, each as testo(i) gives it ("" when the row is
// wholly empty), removed as TogliRighe removes them.
template <class Leggi, class Scrivi, class Fuori, class Testo>
std::vector<std::string> TogliENomina(int n, int colonne, Leggi leggi, Scrivi scrivi, Fuori fuori, Testo testo) {
    std::vector<std::string> via;
    for (int i = 1; i <= n; ++i)
        if (fuori(i)) via.push_back(testo(i));
    TogliRighe(n, colonne, leggi, scrivi, fuori);
    return via;
}

}  // namespace

std::vector<std::string> PulisciLivelli(SezCAP& S, char sep) {
    const double H = S.Htot();
    const auto via = TogliENomina(
        S.Nl, SezCAP::ColonneAf, [&](int i, int c) { return S.Af(i, c); },
        [&](int i, int c, double v) { S.setAf(i, c, v); },
        [&](int i) { return S.Af(i, 5) == 0 || !LivelloNellaSezione(S.Af(i, 4), H); },
        [&](int i) -> std::string {
            if (S.Af(i, 1) == 0 && S.Af(i, 2) == 0 && S.Af(i, 4) == 0) return {};
            return "livello di armatura " + std::to_string(i) + ": " +
                   Pezzi(S.Af(i, 1), S.Af(i, 2), "nessuna barra", sep) + TestoQuota(S.Af(i, 4), sep);
        });
    S.Nl -= static_cast<int>(via.size());
    S.OrdinaPerQuota();
    return via;
}

int UltimoLivelloTrefoli(const SezCAP& S) {
    return UltimaUsata(SezCAP::MaxLivelli, [&](int i) { return S.Ap(i, 1) + S.Ap(i, 2) > 0; });
}

std::vector<std::string> PulisciLivelliTrefoli(SezCAP& S, int n, char sep) {
    const double H = S.Htot();
    const auto via = TogliENomina(
        n, SezCAP::ColonneAp, [&](int i, int c) { return S.Ap(i, c); },
        [&](int i, int c, double v) { S.setAp(i, c, v); },
        [&](int i) { return S.Ap(i, 5) == 0 || !LivelloNellaSezione(S.Ap(i, 2), H); },
        [&](int i) -> std::string {
            if (S.Ap(i, 1) == 0 && S.Ap(i, 2) == 0) return {};
            return "livello di trefoli " + std::to_string(i) + ": " +
                   Pezzi(S.Ap(i, 1), S.Ap(i, 3), "nessun trefolo", sep) + TestoQuota(S.Ap(i, 2), sep);
        });
    S.Np = n - static_cast<int>(via.size());
    return via;
}

std::vector<std::string> PulisciCoppieLaterali(SezCAP& S, char sep) {
    constexpr int lat = SezCAP::RinfLat;
    const double H = FiancoPiano(S).altezza, b = S.BfRinf(lat);
    if (H <= 0) return {};
    const auto via = TogliENomina(
        std::clamp(S.Nstrisce(lat), 0, SezCAP::MaxStrisceLaterali), 1,
        [&](int i, int) { return S.PosStrati(i); }, [&](int i, int, double v) { S.setPosStrati(i, v); },
        [&](int i) { return !NastriNelFianco(S.PosStrati(i), b, H); },
        [&](int i) {
            return "coppia di nastri laterali " + std::to_string(i) + ": da " + TestoNum(S.PosStrati(i) * 100, sep) +
                   " a " + TestoNum((S.PosStrati(i) + b) * 100, sep) + " cm";
        });
    S.setNstrisce(lat, S.Nstrisce(lat) - static_cast<int>(via.size()));
    if (!via.empty()) S.setArinf(lat, AreaNastri(S, lat));
    // The heights kept beyond the pairs in use come back with a larger count: those off the
    // face go back to the bottom edge, so that the count can grow again.
    for (int i = S.Nstrisce(lat) + 1; i <= SezCAP::MaxStrisceLaterali; ++i)
        if (!NastriNelFianco(S.PosStrati(i), b, H)) S.setPosStrati(i, 0);
    return via;
}

std::string RigaStrato(const SezCAP& S, int i, char sep) {
    return "trap. " + std::to_string(i) + ": " + Formatta("2.1", S.Tr(i, 1) * 100, sep) + "  " +
           Formatta("2.1", S.Tr(i, 2) * 100, sep) + "  " + Formatta("2.1", S.Tr(i, 3) * 100, sep);
}

std::string RigaLivello(const SezCAP& S, int i, char sep) {
    return "Livello " + std::to_string(i) + ":   " + TestoNum(S.Af(i, 1), sep) + " ø  " +
           TestoNum(S.Af(i, 2) * 1000, sep) + "  a " + QuotaInLista(S.Af(i, 4), sep) + " cm";
}

std::string RigaTrefoli(const SezCAP& S, int i, char sep) {
    return TestoNum(S.Ap(i, 1), sep) + "  " + " ø  " + TestoNum(S.Ap(i, 3) * 1000, sep) + "  a " +
           QuotaInLista(S.Ap(i, 2), sep) + " cm";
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
