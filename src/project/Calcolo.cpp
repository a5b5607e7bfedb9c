#include "project/Calcolo.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "checks/SLE.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

constexpr char CR = '\r';
const char* const TitoloAttenzione = "Attenzione!";

struct ProvaMomento {
    MomentoFuori quale;
    const char* frase;
    const char* nome;  // the moment in a sentence
    const char* etichetta;
    double Progetto::*M;
    bool SLE::*flag;
};

const ProvaMomento Prove[] = {
    {MomentoFuori::Mi, "Il momento iniziale supera il momento resistente della sezione non rinforzata",
     "il momento iniziale", "(Mi=", &Progetto::Mi, &SLE::okMi},
    {MomentoFuori::Mqp, "Il momento della combinazione quasi permanente supera il momento resistente",
     "il momento della combinazione quasi permanente", "(Mqp=", &Progetto::Mqp, &SLE::okMqp},
    {MomentoFuori::Mfre, "Il momento della combinazione frequente supera il momento resistente",
     "il momento della combinazione frequente", "(Mfre=", &Progetto::Mfre, &SLE::okMfre},
    {MomentoFuori::Mra, "Il momento della combinazione rara supera il momento resistente",
     "il momento della combinazione rara", "(Mra=", &Progetto::Mra, &SLE::okMra},
};

const ProvaMomento& Prova(MomentoFuori quale) {
    for (const ProvaMomento& p : Prove)
        if (p.quale == quale) return p;
    return Prove[0];
}

// "Below Mrpos" and "above Mrneg" are strict beyond the shared tolerance. A limit that no
// search found is no limit to test against: a moment of its sign is stopped before.
bool SottoMrpos(double M, std::optional<double> Mrpos) { return !Mrpos || !MagUg(M, *Mrpos); }
bool SopraMrneg(double M, std::optional<double> Mrneg) { return !Mrneg || !MinUg(M, *Mrneg); }

// The initial moment is tested against the limit of its own sign only.
bool PassaMi(double M, std::optional<double> Mrpos, std::optional<double> Mrneg) {
    return (M <= 0 || SottoMrpos(M, Mrpos)) && (M >= 0 || SopraMrneg(M, Mrneg));
}

bool PassaCombinazione(double M, std::optional<double> Mrpos, std::optional<double> Mrneg) {
    return SottoMrpos(M, Mrpos) && SopraMrneg(M, Mrneg);
}

std::optional<double> LimiteNoto(double limite, EsitoRicerca esito) {
    if (esito != EsitoRicerca::Convergente) return std::nullopt;
    return limite;
}

void Mostra(Progetto& P, const std::string& titolo, const std::string& testo, MsgIcon icona) {
    if (P.Messaggi) P.Messaggi->mostra(titolo, testo, icona);
}

// Tests the moment against the limits; on failure shows the message and clears its flag.
// A moment whose sign has no resisting moment, because no search found it, cannot be
// tested: the message names the moment that is missing and why.
bool ProvaPassata(Progetto& P, const ProvaMomento& p, EsitoCalcolo& e) {
    const double M = P.*p.M;
    const std::optional<double> Mrpos = LimiteNoto(e.Mrpos, e.esitoMrpos);
    const std::optional<double> Mrneg = LimiteNoto(e.Mrneg, e.esitoMrneg);
    std::string testo;
    if (M > 0 && !Mrpos)
        testo = MessaggioSenzaLimite(p.quale, M, true, e.esitoMrpos, P.Separatore);
    else if (M < 0 && !Mrneg)
        testo = MessaggioSenzaLimite(p.quale, M, false, e.esitoMrneg, P.Separatore);
    else if (p.quale == MomentoFuori::Mi ? PassaMi(M, Mrpos, Mrneg) : PassaCombinazione(M, Mrpos, Mrneg))
        return true;
    else
        testo = MessaggioMomento(p.quale, M, Mrpos, Mrneg, P.Separatore);
    Mostra(P, TitoloAttenzione, testo, MsgIcon::NoIcon);
    P.VerSLE().*p.flag = false;
    e.fuori = p.quale;
    return false;
}

// For each reason that left bending searches of the two columns without a moment, one
// message that names it and the searches. A fibre rupture has had its own message.
void SegnalaNonConvergenti(Progetto& P, const EsitoCalcolo& e) {
    if (!e.verifiche) return;
    for (EsitoRicerca motivo : {EsitoRicerca::NonConvergente, EsitoRicerca::AncoraggioNullo,
                                EsitoRicerca::RinforzoBloccato, EsitoRicerca::TesoSenzaArmatura,
                                EsitoRicerca::RinforzoPrimaDelSegno,
                                EsitoRicerca::RotturaPrimaDelSegno}) {
        std::string righe;
        for (int c = 1; c <= 2; ++c)
            for (bool positivo : {true, false}) {
                const EsitoVerifiche& v = e.colonna[c - 1];
                if (!v.eseguita || (positivo ? v.positivo : v.negativo) != motivo) continue;
                righe += CR;
                righe += std::string("- momento ") + (positivo ? "positivo" : "negativo") +
                         ", sezione " + (c == 1 ? "non rinforzata" : "rinforzata");
            }
        if (!righe.empty())
            Mostra(P, TitoloAttenzione,
                   "Momento resistente non calcolato: " + MotivoNonCalcolato(motivo) + righe,
                   MsgIcon::Warning);
    }
}

// A search that found its equilibrium sets the limit; any other leaves it as it was. The
// unstrengthened search (primo) also says why a limit it did not find is missing.
void Limite(const Resistenza& r, double& limite, EsitoRicerca& esito, bool primo) {
    if (r.esito == EsitoRicerca::Convergente) {
        limite = r.mr;
        esito = r.esito;
    } else if (primo) {
        esito = r.esito;
    }
}

void FlessioneETensioni(Progetto& P, EsitoCalcolo& e) {
    SezCAP& S = P.Sezione();
    MATERIALI& Mat = P.Materiali();
    SLE& sle = P.VerSLE();
    SLUF& slu = P.VerSLU();
    const Avvisi avvisi = P.Avvisi();

    // Each search runs once in the run: its result sets the limits of the service moments
    // and then fills its column of the bending check. [0] positive, [1] negative.
    slu.okRinforzo = false;
    slu.CopiaFase1(S, Mat, P.Delam, sle, P.Pfin);
    std::array<Resistenza, 2> nonRinforzata;
    for (int i = 0; i < 2; ++i)
        nonRinforzata[i] = slu.Resistente(i == 0, S, Mat, avvisi.sink);
    Limite(nonRinforzata[0], e.Mrpos, e.esitoMrpos, true);
    Limite(nonRinforzata[1], e.Mrneg, e.esitoMrneg, true);

    sle.okMi = sle.okMfre = sle.okMra = sle.okMqp = true;
    if (!ProvaPassata(P, Prova(MomentoFuori::Mi), e)) return;

    // Every later step stands on phase 1, solved once here: the strengthened limits, both
    // columns of the bending check and the service combinations. Unsolved (it has said
    // why), it ends the bending and stress part, also under Mi = 0 with prestress, and no
    // combination counts as computed.
    if (!sle.CalcoloNL(S, Mat, P.Mi, P.Pfin, avvisi)) {
        sle.okMqp = sle.okMfre = sle.okMra = false;
        return;
    }

    slu.okRinforzo = true;
    slu.CopiaFase1(S, Mat, P.Delam, sle, P.Pfin);
    // A strengthened search runs when first needed, so that its messages come where the
    // run first meets it; the copied phase 1 stays until the run ends.
    std::array<std::optional<Resistenza>, 2> rinforzata;
    auto Rinforzata = [&](int i) -> const Resistenza& {
        if (!rinforzata[i]) rinforzata[i] = slu.Resistente(i == 0, S, Mat, avvisi.sink);
        return *rinforzata[i];
    };
    // A side without fibre, or a search that wrote nothing, keeps the unstrengthened limit.
    if (S.Arinf(0) > 0 || S.Arinf(2) > 0) Limite(Rinforzata(0), e.Mrpos, e.esitoMrpos, false);
    if (S.Arinf(1) > 0 || S.Arinf(2) > 0) Limite(Rinforzata(1), e.Mrneg, e.esitoMrneg, false);

    for (MomentoFuori m : {MomentoFuori::Mqp, MomentoFuori::Mfre, MomentoFuori::Mra})
        if (!ProvaPassata(P, Prova(m), e)) return;

    slu.okRinforzo = false;
    e.colonna[0] = slu.ScriviVerifiche(S, Mat, nonRinforzata[0], nonRinforzata[1]);
    slu.okRinforzo = true;
    const Resistenza& positivo = Rinforzata(0);
    const Resistenza& negativo = Rinforzata(1);
    e.colonna[1] = slu.ScriviVerifiche(S, Mat, positivo, negativo);
    e.verifiche = true;
    SegnalaNonConvergenti(P, e);

    sle.CalcoloNLfin(S, Mat, P.Mqp, P.Pfin, avvisi);
    sle.CalcoloNLRa(S, Mat, P.Mra, P.Pfin, avvisi);
    sle.CalcoloNLFre(S, Mat, P.Mfre, P.Pfin, avvisi);
    e.tensioni = true;
    P.setCalcEseguito(4, true);
    P.setCalcEseguito(2, true);
}

}  // namespace

bool EsitoCalcolo::rigaFlessione(int c, bool positivo) const {
    if (!verifiche || c < 1 || c > 2) return false;
    const EsitoVerifiche& v = colonna[c - 1];
    // Only a search that found its equilibrium has a moment to show: a column whose phase 1
    // was not solved, a fibre rupture (the fibre law has said so) and a search that did not
    // converge (the run says so) leave their rows empty, as the report does.
    return v.eseguita && (positivo ? v.positivo : v.negativo) == EsitoRicerca::Convergente;
}

std::string MessaggioMomento(MomentoFuori quale, double M, std::optional<double> Mrpos,
                             std::optional<double> Mrneg, char sep) {
    const ProvaMomento& p = Prova(quale);
    auto limite = [&](std::optional<double> v) { return v ? Formatta("3.2", *v, sep) : std::string(" non calcolato"); };
    return std::string(p.frase) + CR + p.etichetta + Formatta("3.2", M, sep) + " Mrpos=" + limite(Mrpos) +
           " Mrneg=" + limite(Mrneg) + ")" + CR + "Rivedere i dati!";
}

std::string MessaggioSenzaLimite(MomentoFuori quale, double M, bool positivo, EsitoRicerca motivo, char sep) {
    const ProvaMomento& p = Prova(quale);
    return std::string("Impossibile verificare ") + p.nome + ": il momento resistente " +
           (positivo ? "positivo" : "negativo") + " della sezione non rinforzata non \u00E8 stato calcolato (" +
           MotivoNonCalcolato(motivo) + ")" + CR + p.etichetta + Formatta("3.2", M, sep) + ")" + CR +
           "Rivedere i dati!";
}

std::string CoppieDaDistanziare(const SezCAP& S, char sep) {
    const std::string coppie = TestoCoppieSovrapposte(S, sep);
    return coppie.empty() ? coppie : coppie + TestoRivedereCoppie;
}

std::string CalcoloNonDisponibile(const Progetto& P) {
    const SezCAP& S = P.Sezione();
    if (const std::string contorno = ContornoIncompleto(S); !contorno.empty()) return contorno + TestoRivedereGeometria;
    return CoppieDaDistanziare(S, P.Separatore);
}

EsitoCalcolo Calcolo(Progetto& P) {
    EsitoCalcolo e;
    const SezCAP& S = P.Sezione();
    TAGLIO& T = P.VerTaglio();
    // The objects of the run speak through the project's sink, and the run is one
    // operation: a message that several solutions give is shown once.
    T.setSink(P.Messaggi);
    MessageOnce run(P.Messaggi);
    // Strips that no longer fit their face, or glued over each other, describe no section a
    // check can compute.
    std::string rifiuto = StrisceFuoriFaccia(S, P.Separatore);
    rifiuto = rifiuto.empty() ? CoppieDaDistanziare(S, P.Separatore) : rifiuto + TestoRivedereRinforzo;
    if (!rifiuto.empty()) {
        Mostra(P, TitoloCalcoloImpossibile, rifiuto, MsgIcon::Critical);
        e.rifiutato = true;
        return e;
    }
    // The strengthened searches stand on the debonding limits of the data as they are.
    P.Deriva();

    const bool armatura = S.Nl > 0 || S.Np > 0;
    const bool fibra = S.Arinf(0) > 0 || S.Arinf(1) > 0 || S.Arinf(2) > 0;
    if (armatura && fibra) {
        e.flessione = true;
        FlessioneETensioni(P, e);
    }

    // A stored angle outside its limits computes no shear check: the run says why, and the
    // shear chapter says that the check was not made.
    e.taglio = CalcolaTaglio(P);
    if (!e.taglio)
        Mostra(P, TitoloAttenzione,
               std::string(TestoTaglioNonEseguito) + CR + TAGLIO::MotivoTetaFuoriLimiti(T.teta, P.Separatore),
               MsgIcon::Warning);

    // Interface rows only for combinations whose stresses this run computed: a flag left
    // true by a moment test that stopped earlier would fill a row from no stresses.
    SLE& sle = P.VerSLE();
    const bool calcolata[2] = {e.tensioni && sle.okMfre, e.tensioni && sle.okMra};
    for (int k = 0; k < 2; ++k) {
        if (calcolata[k]) {
            e.tau[k] = CalcolaTau(P, k);
        } else {
            (k == 0 ? sle.TaubFre : sle.TaubRa) = 0;
            P.setOkTau(k, false);
        }
    }
    return e;
}

bool CalcolaTaglio(Progetto& P) {
    TAGLIO& T = P.VerTaglio();
    T.setSink(P.Messaggi);
    // The chapter is there either way. Without the check it says why and still states the
    // data the check would use: gathered here from the project as it stands, never left
    // from a load or an earlier run.
    P.setCalcEseguito(3, true);
    if (!TAGLIO::CotTetaNeiLimiti(T.teta)) {
        T.Init(P.Sezione(), P.Materiali(), P.Msd);
        return false;
    }
    T.Calcolo(P.Sezione(), P.Materiali(), P.Msd, P.Pfin);
    return true;
}

void AngoloTaglioCambiato(Progetto& P) {
    TAGLIO& T = P.VerTaglio();
    T.TetaNonCalcolato = true;
    T.Init(P.Sezione(), P.Materiali(), P.Msd);
    P.setCalcEseguito(3, true);
}

void ImpostaAngoloTaglio(Progetto& P, double teta) {
    TAGLIO& T = P.VerTaglio();
    if (teta == T.teta) return;
    T.teta = teta;
    P.DatiSalvati = false;
}

RigaTau CalcolaTau(Progetto& P, int k) {
    if (k != 0 && k != 1) throw std::out_of_range("CalcolaTau: combinazione fuori dai limiti");
    SLE& sle = P.VerSLE();
    MATERIALI& Mat = P.Materiali();
    const bool fre = k == 0;
    double& tau = fre ? sle.TaubFre : sle.TaubRa;
    tau = 0;
    const double H = P.Sezione().Htot();
    const RigaTau r =
        fre ? TauInterfaccia(P.Sezione(), Mat, P.VerTaglio().Bw, P.Mfre, P.Vfre, sle.XnfFre,
                             SigmaSupLineare(sle.sigsupFre, sle.siginfFre, sle.XnfFre, H),
                             GammaTauFrequente)
            : TauInterfaccia(P.Sezione(), Mat, P.VerTaglio().Bw, P.Mra, P.Vra, sle.XnfRa,
                             SigmaSupLineare(sle.sigsupRa, sle.siginfRa, sle.XnfRa, H), GammaTauRara);
    if (r.ok()) {
        tau = r.tau;
        (fre ? sle.fbdFre : sle.FbdRa) = r.fbd;
    }
    if (r.esito == EsitoTau::SenzaSpessore && P.Messaggi)
        P.Messaggi->mostra("Attenzione!",
                           std::string(TestoTauNonEseguita) + CR +
                               MotivoSenzaSpessore(P.Sezione(), fre ? P.Mfre : P.Mra, fre ? P.Vfre : P.Vra),
                           MsgIcon::Warning);
    if (r.esito == EsitoTau::FessurataDegenere && P.Messaggi)
        P.Messaggi->mostra("Attenzione!",
                           std::string("Tensioni tangenziali di interfaccia non calcolate per la combinazione ") +
                               (fre ? "frequente" : "rara") +
                               ":\rla sezione fessurata non ha area o momento d'inerzia apprezzabili",
                           MsgIcon::Warning);
    P.setOkTau(k, r.ok());
    return r;
}

}  // namespace miradux
