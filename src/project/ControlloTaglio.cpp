#include "project/ControlloTaglio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/TAGLIO.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Conferme.h"
#include "project/Prodotti.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

constexpr double LarghezzaMin = 0.05;  // m, narrowest strip the guideline admits
constexpr double LarghezzaMax = 0.25;  // m, widest strip
constexpr double RaggioMin = 0.02;     // m, smallest corner radius under a wrap

void avvisa(const Progetto& P, const std::string& testo, const char* titolo = "Attenzione!") {
    if (P.Messaggi) P.Messaggi->mostra(titolo, testo, MsgIcon::Warning);
}

void passiTrasversali(TAGLIO& T) {
    T.pasRinf1 = TAGLIO::PassoTrasversale(T.PasRinf, T.beta);
    T.pasRinf2 = TAGLIO::PassoTrasversale(T.PasRinf, T.beta1);
}

}  // namespace

void ControllaTaglio(Progetto& P, bool geometriaPropria) {
    SezCAP& S = P.Sezione();
    TAGLIO& T = P.VerTaglio();

    T.Hu = TAGLIO::Profondita(S, P.Msd);
    P.DatiSalvati = false;
    T.CalcAswt();
    P.setCalcEseguito(3, false);
    passiTrasversali(T);

    if (T.KRinf == 0 && !geometriaPropria) {
        T.PasRinf = T.pasRinf1 = T.pasRinf2 = T.BfRinf = T.spRinf = 0;
    }
    if (TAGLIO::AngoloNullo(T.beta) && TAGLIO::AngoloNullo(T.beta1))
        avvisa(P, "E' stato definita l'inclinazione delle fibre nulla\r"
                  "Il contributo del rinforzo al taglio resistente sarà nullo ");
    else if (TAGLIO::FibreSotto45(T.beta))
        avvisa(P, kTestoFibreSotto45);

    // Continuous sheets follow none of the strip rules.
    if (!T.FogliContinui) {
        if (T.PasRinf == 0 && T.BfRinf == 0 && T.spRinf == 0) return;
        if (T.BfRinf < LarghezzaMin || T.BfRinf > LarghezzaMax)
            avvisa(P, "La larghezza delle striscie non rispetta la limitazione prevista\r"
                      "(50 mm <= wf <= 250 mm) ");
        if (NastriSovrapposti(T.PasRinf, T.beta, T.BfRinf)) {
            const double pMin = T.BfRinf / std::sin(T.beta);  // smallest spacing along the axis
            T.PasRinf = PassoNastriDistanziati(T.BfRinf, T.beta);
            avvisa(P, "Il passo delle strisce  non è compatibile con la larghezza delle strisce\r"
                      "dovrà essere p > " + Formatta("2.2", pMin * 100, P.Separatore) + "\r Il programma assumerà p  = " +
                          Formatta("2.2", T.PasRinf * 100, P.Separatore) + " cm");
            passiTrasversali(T);
        }
        LimitaPassoMassimo(P, MessaggiDi(P));
    }
    if (S.Rc < RaggioMin) avvisa(P, "raggio di curvatura < 20 mm");
    if (T.hw(S) < 0.5 * S.Htot())
        avvisa(P, "Altezza delle fasciature < 0,5 Htot\r Il rinforzo a taglio non sarà tenuto in conto", "Attenzione");
}

bool LimitaPassoMassimo(Progetto& P, MessageSink& sink) {
    TAGLIO& T = P.VerTaglio();
    if (T.FogliContinui || (T.PasRinf == 0 && T.BfRinf == 0 && T.spRinf == 0) || TAGLIO::AngoloNullo(T.beta))
        return false;
    passiTrasversali(T);
    const double wf = T.BfRinf;
    // The largest spacing measured across the fibres.
    const double pMax = Min(Min(Max(0.5 * T.Hu, wf), 3 * wf), wf + 0.2);
    if (MinUg(T.pasRinf1, pMax)) return false;
    const double pMaxBeta = pMax / std::sin(T.beta);  // largest spacing along the axis
    // Whole centimetres below the limit; a limit that is a whole number of centimetres but
    // computed a hair below it keeps that centimetre. Where the limit leaves the strips no
    // whole centimetre apart (it is their width across the fibres), they touch at the limit.
    T.PasRinf = std::floor(pMaxBeta * 100 + Tolleranza) / 100;
    if (NastriSovrapposti(T.PasRinf, T.beta, wf)) T.PasRinf = pMaxBeta;
    sink.mostra("Attenzione!",
                "Il passo fra le strisce non rispetta le limitazioni previste\rdovrà essere p <= " +
                    Formatta("2.2", pMaxBeta * 100, P.Separatore) + "\ril programma assumerà p = " +
                    Formatta("2.2", T.PasRinf * 100, P.Separatore) + " cm",
                MsgIcon::Warning);
    passiTrasversali(T);
    return true;
}

double PassoNastriDistanziati(double larghezza, double beta) {
    return std::min((std::floor(larghezza / std::sin(beta) * 100) + 1) / 100, kLunghezzaMax);
}

bool DistanziaNastri(Progetto& P) {
    TAGLIO& T = P.VerTaglio();
    if (T.FogliContinui || !NastriSovrapposti(T.PasRinf, T.beta, T.BfRinf)) return false;
    T.PasRinf = PassoNastriDistanziati(T.BfRinf, T.beta);
    passiTrasversali(T);
    // As the confirmation goes on: a centimetre beyond the largest spacing comes back to it.
    // The strips stood closer than their width, within it, so nothing else changes.
    NullSink muto;
    LimitaPassoMassimo(P, muto);
    return true;
}

void AreaRinforzoTaglio(Progetto& P, bool geometriaPropria) {
    TAGLIO& T = P.VerTaglio();
    if (geometriaPropria) {
        const bool completa = T.BfRinf > 0 && T.spRinf > 0 && T.PasRinf > 0;
        T.Arinf = completa ? T.BfRinf * T.spRinf / (T.PasRinf / 100) : 0;
    } else if (T.KRinf != 0 && T.PasRinf > 0) {
        T.Arinf = MisureRinforzoTaglio(P).area * T.NStrati / (T.PasRinf / 100);
    }
}

}  // namespace miradux
