#pragma once
// "Calcolo": every check of the project in one run, in a fixed order. The bending check
// of the unstrengthened and strengthened section with the service moments tested against
// the resisting moments, the service stresses of the two-phase model, the shear check and
// the interface stresses. Results stay in the project's VerSLU, VerSLE, VerTaglio and
// shared values; messages go to the project's sink.

#include <array>
#include <optional>
#include <string>

#include "checks/SLUF.h"
#include "checks/TensioniInterfaccia.h"
#include "model/MessageSink.h"

namespace miradux {

struct Progetto;
class SezCAP;

// The service moment whose test stopped the bending and stress part.
enum class MomentoFuori { Nessuno, Mi, Mqp, Mfre, Mra };

// After the sentence of StrisceFuoriFaccia (Regole.h), when "Calcolo" refuses to run.
inline constexpr const char* TestoRivedereRinforzo = ".\rRivedere il rinforzo o la geometria della sezione.";

// After the sentence of ContornoIncompleto (Regole.h), where "Calcolo" is not available.
inline constexpr const char* TestoRivedereGeometria = ".\rRivedere la geometria della sezione.";
// After the sentence of TestoCoppieSovrapposte (Regole.h), where "Calcolo" is not available
// and where the strengthening dialog refuses its confirmation.
inline constexpr const char* TestoRivedereCoppie =
    ".\rIndicare quote delle coppie distanti fra loro almeno quanto sono alti i nastri.";

// Side pairs of S that overlap (TestoCoppieSovrapposte, the separator sep), in a message's
// words with what to do; "" when none do.
std::string CoppieDaDistanziare(const SezCAP& S, char sep);

// Why "Calcolo" cannot run on the project's data, in a message's words: an outline without a
// complete layer (ContornoIncompleto) or side pairs that overlap (TestoCoppieSovrapposte), each
// with what to do; "" when it can. The main window keeps "Calcolo" disabled meanwhile
// (Progetto::ControllaDati) and shows why.
std::string CalcoloNonDisponibile(const Progetto& P);

// What one run did, for the results window.
struct EsitoCalcolo {
    // Strips of a product no longer fit their face: nothing was computed, and the run said why.
    bool rifiutato = false;
    // The section has bar or strand levels and fibre: the bending and stress part ran.
    bool flessione = false;
    MomentoFuori fuori = MomentoFuori::Nessuno;
    // Positive and negative resisting moments of the last test, kNm (not divided by the
    // model factor); a limit whose search found no equilibrium stays 0.
    double Mrpos = 0, Mrneg = 0;
    // Convergente when the limit was found; otherwise why the unstrengthened search, whose
    // limit stands when no strengthened one replaces it, found none.
    EsitoRicerca esitoMrpos = EsitoRicerca::NonConvergente, esitoMrneg = EsitoRicerca::NonConvergente;
    // Every moment passed: both columns of the bending check were computed and the
    // bending grid is to be filled.
    bool verifiche = false;
    std::array<EsitoVerifiche, 2> colonna{};  // [0] unstrengthened, [1] strengthened
    // Phase 1 solved: the service stresses were computed (a combination whose strains
    // leave a law's range has its flag false and no values); the bending and
    // service-stress chapters are available.
    bool tensioni = false;
    // 1 <= cot(teta) <= 2.5: the shear check ran and its grid is to be filled. The shear
    // chapter is available after every run: without the check it says why.
    bool taglio = false;
    // Interface rows: [0] frequent, [1] rare; computed only for a combination whose
    // service stresses this run computed.
    std::array<RigaTau, 2> tau{};

    // True when the bending row of column c (1 or 2) and sign is to be shown. A search
    // that did not converge gives an empty row, never a zero or an older moment.
    bool rigaFlessione(int c, bool positivo) const;
};

// The run, one operation of the project's sink: each message at most once. Data that a
// project may hold but no check may run on (strips wider than their face) refuse the run
// with a message that names them, and nothing is computed. Otherwise sets
// VerSLU.okRinforzo, the service-state flags okMi, okMqp, okMfre, okMra of VerSLE,
// CalcEseguito(2) to (4) and OkTau as the results window expects.
EsitoCalcolo Calcolo(Progetto& P);

// The shear check, as the run and the results window's "Calcola" make it. Either way the
// shear chapter is available. With the stored strut angle within its limits, computes the
// check on the project's data; otherwise false, no resistance computed, and only the data
// the check would use (design strengths, areas per metre, depth, tension steel) gathered
// for the chapter, which says why the check was not made.
bool CalcolaTaglio(Progetto& P);

// The strut angle was changed after the shear check (the results window's box): its results
// are gone, and the shear chapter, still there, states the project's data and that the check
// was not made with the new angle until the next "Calcola" or run.
void AngoloTaglioCambiato(Progetto& P);

// A strut angle (rad) chosen in the results window, typed or the automatic one: the project
// file stores it, so another angle than the stored one is a change of the data to be saved.
void ImpostaAngoloTaglio(Progetto& P, double teta);

// Combination k of the project (0 frequent, 1 rare): computes its row from the project's
// moment, shear and service state, stores tau in TaubFre/TaubRa of VerSLE, fbd in
// fbdFre/FbdRa of VerSLE and the row flag in OkTau(k). A row that cannot be
// computed leaves the stress at 0 and the flag false; a missing adhesive or concrete
// thickness and a degenerate cracked section also tell the project's sink why.
RigaTau CalcolaTau(Progetto& P, int k);

// Message of a service moment outside the resisting moments: the sentence of the moment,
// its label and the values with "3.2" and the separator sep ("non calcolato" for a limit
// no search found), then "Rivedere i dati!", lines joined by CR.
std::string MessaggioMomento(MomentoFuori quale, double M, std::optional<double> Mrpos,
                             std::optional<double> Mrneg, char sep);

// Message of a service moment that cannot be tested because the resisting moment of its
// sign (positivo) was not found: which one and why (motivo), the moment, "Rivedere i dati!".
std::string MessaggioSenzaLimite(MomentoFuori quale, double M, bool positivo, EsitoRicerca motivo, char sep);

}  // namespace miradux
