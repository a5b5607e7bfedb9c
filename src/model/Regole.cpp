/*
 * Checks input values and section geometry against rules and builds the Italian reason texts. Most
 * checks return an empty string when the value is accepted, or a reason that TestoDatoRifiutato
 * can wrap into a refusal message. The geometric checks read the layers and side strips of a
 * SezCAP. FiancoPiano finds the flat part of the side face that the lateral strip pairs must fit.
 */
#include "model/Regole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

std::string TestoLimite(double v, const Unita& u, bool unita) {
    char buf[32];
    // Up to 10 significant figures after scaling to the unit. Example: 0.25 with scala 100 prints
    // "25", followed by the unit text when unita is set.
    std::snprintf(buf, sizeof buf, "%.10g", v * u.scala);
    return buf + std::string(unita ? u.testo : "");
}

std::string TestoLimite(double v, const Regola& r, bool unita) { return TestoLimite(v, r.unita, unita); }

std::string MotivoValore(double v, const Regola& r) { return MotivoValore(v, r, r.unita); }

std::string MotivoValore(double v, const Regola& r, const Unita& u) {
    const double a = std::fabs(v);
    // The order of the tests picks the message. A non-finite value, or a magnitude outside the
    // global limits (skipped for derived rules), comes first. The sign comes next, then zero, and
    // the bounds come last.
    if (!std::isfinite(v) || (!r.derivata && (a > kModuloMassimo || (a != 0 && a < kModuloMinimo))))
        return "valore fuori dai limiti di grandezza ammessi";
    if (r.min >= 0 && (v < 0 || (v == 0 && !r.zero))) return r.zero ? "valore negativo" : "valore nullo o negativo";
    // A zero that the rule allows is accepted here, before any bound is checked, even when r.min
    // is above zero.
    if (v == 0) return r.zero ? std::string() : "valore nullo";
    // The bounds hold within the shared tolerance, so that a value converted from the unit
    // of a box (an angle of 180° typed in degrees) meets them.
    const bool sotto = v < r.min && !Uguale(v, r.min);
    const bool sopra = v > r.max && !Uguale(v, r.max);
    // A finite negative minimum quotes the whole range. Example: min -180, max 180 and v = 200
    // gives "fuori dall'intervallo -180 - 180" with the unit.
    if ((sotto || sopra) && r.min < 0 && r.min > -kModuloMassimo)
        return "valore fuori dall'intervallo " + TestoLimite(r.min, u, false) + " - " + TestoLimite(r.max, u);
    if (sopra) return "valore oltre il massimo di " + TestoLimite(r.max, u);
    if (sotto) return "valore sotto il minimo di " + TestoLimite(r.min, u);
    return {};
}

bool ValoreAmmesso(double v, const Regola& r) { return MotivoValore(v, r).empty(); }

std::string TestoDatoRifiutato(const std::string& valore, const std::string& motivo) {
    return "Il valore " + valore + " non è ammesso: " + motivo + ".\rLa casella mostra di nuovo il valore memorizzato.";
}

std::string RifiutoValore(double v, const Regola& r, const Unita& u) {
    const std::string motivo = MotivoValore(v, r, u);
    return motivo.empty() ? std::string() : TestoDatoRifiutato(TestoLimite(v, u), motivo);
}

// The limits are excluded: a level at 0 or exactly at the height is refused.
bool LivelloNellaSezione(double quota, double altezza) { return quota > 0 && quota < altezza; }

std::string MotivoLivello(double quota, double altezza, const Unita& u) {
    // While the height is not yet known (zero or less), no level is refused.
    if (altezza <= 0 || LivelloNellaSezione(quota, altezza)) return {};
    return "livello non interno alla sezione, alta " + TestoLimite(altezza, u);
}

std::string MotivoAltezzaTotale(double altezza, const Unita& u) {
    if (ValoreAmmesso(altezza, regola::Lunghezza)) return {};
    return "sezione alta in totale " + TestoLimite(altezza, u) + ", oltre il massimo di " + TestoLimite(kLunghezzaMax, u);
}

bool LivelloVuoto(double pezzi, double quota) { return pezzi == 0 && quota == 0; }

bool NastriNelFianco(double quota, double larghezza, double altezza) {
    return MagUg(quota, 0) && MinUg(quota + larghezza, altezza);
}

bool NastriSovrapposti(double passo, double beta, double larghezza) {
    // passo·sin β is the spacing of the strips measured across the fibres, and it is compared with
    // the strip width. Example: passo 0.5 and β of 30° give 0.25. Fibres within the tolerance of
    // parallel to the axis are never reported.
    const double s = std::sin(beta);
    return passo > 0 && larghezza > 0 && s >= Tolleranza && !MagUg(passo * s, larghezza);
}

// The pitch is taken at kLunghezzaMax: this is true only when even the largest allowed pitch
// cannot separate the strips.
bool NastriSenzaPasso(double beta, double larghezza) { return NastriSovrapposti(kLunghezzaMax, beta, larghezza); }

std::string MotivoInclinazioneNastri(double beta, double larghezza, double passo, bool fogliContinui,
                                     const Unita& u) {
    // Continuous sheets and a missing pitch raise no objection, and neither does an inclination
    // for which some pitch fits.
    if (fogliContinui || passo <= 0 || !NastriSenzaPasso(beta, larghezza)) return {};
    return "fibre inclinate di " + TestoLimite(beta, u) + " sull'asse: nastri larghi " +
           TestoLimite(larghezza, unita::Cm) + " si sovrappongono a ogni passo fino al massimo di " +
           TestoLimite(kLunghezzaMax, unita::Cm);
}

bool SolaioPiuSottile(double spessore, double altezza) { return spessore < altezza; }

std::string MotivoSolaio(double spessore, double altezza, const Unita& u) {
    if (altezza <= 0 || SolaioPiuSottile(spessore, altezza)) return {};
    return "solaio non più sottile della trave, alta " + TestoLimite(altezza, u);
}

Fianco FiancoPiano(const SezCAP& S) {
    Fianco f;
    bool piede = true;
    // Walks the layers from the bottom one (Nt) up to layer 1, skipping layers without a positive
    // height. The bottom layer fixes the half-width and slope. Each later layer must start and end
    // on that straight line (checked through semilarghezzaA), otherwise the walk stops with the
    // flat height reached below that layer.
    for (int i = std::min(S.Nt, SezCAP::MaxStrati); i >= 1; --i) {
        const double h = S.Tr(i, 3), bi = S.Tr(i, 2) / 2, bs = S.Tr(i, 1) / 2;
        if (!(h > 0)) continue;
        if (piede) {
            f.semilarghezza = bi;
            f.pendenza = (bs - bi) / h;
            piede = false;
        } else if (!Uguale(bi, f.semilarghezzaA(f.altezza))) {
            f.fine = FineFianco::Gradino;
            return f;
        } else if (!Uguale(bs, f.semilarghezzaA(f.altezza + h))) {
            f.fine = FineFianco::Piega;
            return f;
        }
        f.altezza += h;
    }
    return f;
}

namespace {
// ", dove la sezione cambia larghezza": why a flat side face that stops below the top edge stops.
std::string DoveFinisce(FineFianco fine) {
    return fine == FineFianco::Gradino ? ", dove la sezione cambia larghezza" : ", dove il fianco cambia inclinazione";
}
}  // namespace

std::vector<CoppiaSovrapposta> CoppieSovrapposte(const SezCAP& S) {
    std::vector<CoppiaSovrapposta> sovrapposte;
    const double b = S.BfRinf(SezCAP::RinfLat);
    // Each pair j is compared with every earlier pair, and only the first clash is kept, so a pair
    // appears at most once as j. A strip height of zero or less finds no overlaps.
    const int n = std::clamp(S.Nstrisce(SezCAP::RinfLat), 0, SezCAP::MaxStrisceLaterali);
    for (int j = 2; b > 0 && j <= n; ++j)
        for (int i = 1; i < j; ++i)
            if (!MagUg(std::fabs(S.PosStrati(j) - S.PosStrati(i)), b)) {
                sovrapposte.push_back({i, j});
                break;
            }
    return sovrapposte;
}

std::string TestoCoppieSovrapposte(const SezCAP& S, char sep) {
    const auto sovrapposte = CoppieSovrapposte(S);
    if (sovrapposte.empty()) return {};
    const auto coppia = [&](int i) {
        return "la coppia " + std::to_string(i) + ", a " + TestoNum(S.PosStrati(i) * 100, sep) + " cm";
    };
    std::string t = "Coppie di nastri laterali sovrapposte (nastri alti " +
                    TestoNum(S.BfRinf(SezCAP::RinfLat) * 100, sep) + " cm): ";
    for (std::size_t k = 0; k < sovrapposte.size(); ++k)
        t += (k > 0 ? "; " : "") + coppia(sovrapposte[k].j) + ", e " + coppia(sovrapposte[k].i);
    return t;
}

int PrimaCoppiaFuoriFianco(const SezCAP& S, double larghezza, int n) {
    const double F = FiancoPiano(S).altezza;
    // Returns the 1-based index of the first pair that does not fit the flat face, or 0 when all
    // fit or there is no flat face. n is capped at MaxStrisceLaterali.
    for (int i = 1; F > 0 && i <= std::min(n, SezCAP::MaxStrisceLaterali); ++i)
        if (!NastriNelFianco(S.PosStrati(i), larghezza, F)) return i;
    return 0;
}

std::string TestoCoppiaFuoriFianco(const SezCAP& S, int i, double larghezza, char sep) {
    const double y = S.PosStrati(i);
    const Fianco f = FiancoPiano(S);
    // The pair's top is y + larghezza. The text names the whole side when the flat face reaches
    // the top, and otherwise the flat face, its height and why it stops.
    return "la coppia di nastri laterali " + std::to_string(i) + ", a " + TestoNum(y * 100, sep) +
           " cm, arriverebbe a " + TestoNum((y + larghezza) * 100, sep) + " cm, oltre il fianco " +
           (f.fine == FineFianco::Sommita
                ? "della sezione, alto " + TestoNum(S.Htot() * 100, sep) + " cm"
                : "piano della sezione, che arriva a " + TestoNum(f.altezza * 100, sep) + " cm" + DoveFinisce(f.fine));
}

std::string MotivoCoppia(const SezCAP& S, double quota, double larghezza, const Unita& u) {
    const Fianco f = FiancoPiano(S);
    // Without a flat face (height 0), no pair is refused.
    if (f.altezza <= 0 || NastriNelFianco(quota, larghezza, f.altezza)) return {};
    if (f.fine == FineFianco::Sommita)
        return "coppia di nastri laterali fuori dal fianco della sezione, alta " +
               TestoLimite(S.Htot(), u);
    return "coppia di nastri laterali fuori dal fianco piano della sezione, che arriva a " +
           TestoLimite(f.altezza, u) + DoveFinisce(f.fine);
}

std::string TestoFiancoPiano(const SezCAP& S, char sep) {
    const Fianco f = FiancoPiano(S);
    if (f.fine == FineFianco::Sommita) return {};
    return "il fianco piano arriva a " + TestoNum(f.altezza * 100, sep) + " cm" + DoveFinisce(f.fine);
}

std::string MotivoCoppie(const SezCAP& S, double larghezza, const Unita& u) {
    const int i = PrimaCoppiaFuoriFianco(S, larghezza, S.Nstrisce(SezCAP::RinfLat));
    return i == 0 ? std::string() : MotivoCoppia(S, S.PosStrati(i), larghezza, u);
}

bool CoppieNelFianco(const SezCAP& S, double larghezza) {
    return PrimaCoppiaFuoriFianco(S, larghezza, S.Nstrisce(SezCAP::RinfLat)) == 0;
}

bool DerivatoConcorde(double memorizzato, double derivato) {
    // A relative tolerance on the larger magnitude, plus an absolute term, so that two values near
    // zero still agree.
    return std::fabs(memorizzato - derivato) <=
           kTolleranzaDerivati * std::max(std::fabs(memorizzato), std::fabs(derivato)) + kZeroDerivati;
}

std::string MotivoDerivato(double memorizzato, double derivato, const Regola& r, const std::vector<Dato>& dati) {
    if (DerivatoConcorde(memorizzato, derivato)) return {};
    std::string da;
    // The data are joined as " da A = x (riga n), B = y e C = z", each quoted in its own rule's
    // unit.
    for (std::size_t k = 0; k < dati.size(); ++k)
        da += (k == 0 ? " da " : k + 1 < dati.size() ? ", " : " e ") + dati[k].codice + " = " +
              TestoLimite(dati[k].valore, *dati[k].regola) + " (riga " + std::to_string(dati[k].riga) + ")";
    return "valore di " + TestoLimite(memorizzato, r) + ", diverso da quello che danno i dati: " +
           TestoLimite(derivato, r) + da;
}

std::string TestoRicalcolato(const std::string& nome, double nelFile, double daiDati, const Regola& r) {
    return nome + ": " + TestoLimite(nelFile, r) + " nel file, " + TestoLimite(daiDati, r) + " dai dati";
}

int StratiDellaForma(int forma) {
    switch (forma) {
    case FormaRettangolare: return 1;
    case FormaT: return 2;
    // Any other shape returns -1, which FormaConcorde accepts with any number of layers.
    default: return -1;
    }
}

bool FormaConcorde(int forma, int strati) {
    const int n = StratiDellaForma(forma);
    return n < 0 || n == strati;
}

bool SolaioSullaForma(int forma) { return forma == FormaRettangolare; }

double LarghezzaFaccia(const SezCAP& S, int k) {
    if (S.Nt < 1 || S.Nt > SezCAP::MaxStrati) return 0;
    // The top face is the top width of layer 1, and the bottom face is the bottom width of layer
    // Nt. The result is 0 when Nt is out of range.
    return k == SezCAP::RinfSup ? S.Tr(1, 1) : S.Tr(S.Nt, 2);
}

bool StrisceNellaFaccia(const SezCAP& S, int k, double larghezza, int n) {
    if (n < 1 || (k != SezCAP::RinfInf && k != SezCAP::RinfSup)) return true;
    // Spare width per strip. Example: a face 0.30 wide with 3 strips of 0.10 leaves 0, and 4
    // strips leave -0.025.
    return MagUg((LarghezzaFaccia(S, k) - larghezza * n) / n, 0);
}

std::string StrisceFuoriFaccia(const SezCAP& S, char sep) {
    // The bottom face is checked first, and only the first face that fails is reported.
    for (int k : {SezCAP::RinfInf, SezCAP::RinfSup}) {
        const int n = S.Nstrisce(k);
        // Own strips (no product) are one strip of the given width, which no list checks.
        if (S.KRinf(k) == 0 || StrisceNellaFaccia(S, k, S.BfRinf(k), n)) continue;
        const std::string faccia = k == SezCAP::RinfInf ? "inferiore" : "superiore";
        return "Il rinforzo " + faccia + " (" + std::to_string(n) + (n == 1 ? " nastro" : " nastri") + " da " +
               TestoNum(S.BfRinf(k) * 100, sep) + " cm) non entra nella faccia " + faccia +
               " della sezione, larga " + TestoNum(LarghezzaFaccia(S, k) * 100, sep) + " cm";
    }
    return {};
}

namespace {
// "Lo strato 2 della sezione ha larghezza superiore e altezza nulle": the sizes of layer i that
// are zero; "" when none is.
std::string StratoNullo(const SezCAP& S, int i) {
    const char* const misure[3] = {"larghezza superiore", "larghezza inferiore", "altezza"};
    std::vector<const char*> nulle;
    for (int c = 1; c <= 3; ++c)
        if (S.Tr(i, c) == 0) nulle.push_back(misure[c - 1]);
    if (nulle.empty()) return {};
    std::string elenco = nulle[0];
    for (std::size_t k = 1; k < nulle.size(); ++k)
        elenco += (k + 1 < nulle.size() ? ", " : " e ") + std::string(nulle[k]);
    return "Lo strato " + std::to_string(i) + " della sezione ha " + elenco + (nulle.size() == 1 ? " nulla" : " nulle");
}
}  // namespace

std::string ContornoIncompleto(const SezCAP& S) {
    if (S.Nt < 1) return "La sezione non ha strati";
    // Stops at the first layer with a zero size. A section without layers gets its own message.
    for (int i = 1; i <= S.Nt; ++i)
        if (std::string nullo = StratoNullo(S, i); !nullo.empty()) return nullo;
    return {};
}

std::string StratoSenzaAltezza(const SezCAP& S) {
    const int n = std::min(S.Nt, SezCAP::MaxStrati);
    bool misure = false;
    // A section where every size is zero raises nothing. Once any size is set, the first layer
    // with zero height is reported with all its zero sizes.
    for (int i = 1; i <= n && !misure; ++i)
        for (int c = 1; c <= 3; ++c) misure = misure || S.Tr(i, c) != 0;
    for (int i = 1; misure && i <= n; ++i)
        if (S.Tr(i, 3) == 0) return StratoNullo(S, i);
    return {};
}

// Both diameter and pitch must be non-zero with the same sign, while the count of legs is zero or
// less.
bool InsiemeSenzaBracci(double diametro, double passo, double bracci) { return diametro * passo > 0 && bracci <= 0; }

std::string TestoInsiemeSenzaBracci(bool staffe, int k) {
    return staffe ? "la staffatura " + std::to_string(k) + " ha diametro e passo ma nessun braccio"
                  : "i ferri piegati " + std::to_string(k) + " hanno diametro e passo ma nessun ferro";
}

}  // namespace miradux
