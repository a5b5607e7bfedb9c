#pragma once
// Service stresses of the section under the two-phase model of a strengthened beam.
//
// Phase 1: the unstrengthened section under the moment Mi acting when the fibre is
// bonded, solved from zero strain. Phase 2: the strengthened section under the total
// moment of a combination, with the phase-1 strains locked in the concrete, the bars and
// the strands, while the fibre takes only the strain added after phase 1.
//
// The section is solved by a secant-stiffness iteration on the non-linear laws of the
// materials. Strains are pure numbers, stresses kN/m², depths m below the top edge;
// compression positive.

#include <string>
#include <vector>

namespace miradux {

class SezCAP;
class MATERIALI;
struct Avvisi;
struct DatiProgetto;

// The values of one service state, read through SLE::Stato.
struct StatoSLE {
    double esup = 0, einf = 0;        // concrete strain at the top and bottom edge
    double efS = 0, efI = 0;          // strain of the highest and lowest bar level
    double ePfS = 0, ePfI = 0;        // strain of the highest and lowest strand level
    double sigsup = 0, siginf = 0;    // concrete stress at the top and bottom edge
    double sigSsup = 0, sigSinf = 0;  // stress of the highest and lowest bar level
    double sigPsup = 0, sigPinf = 0;  // stress of the highest and lowest strand level
    double Xn = 0;                    // depth of the zero-strain point (m)
    bool ok = false;                  // block computed and to be shown
    double epRinf = 0, epRsup = 0;    // strain added to the bottom and top fibre
    double sigRinf = 0, sigRsup = 0;  // stress of the bottom and top fibre
    bool okCalcolo = false;           // the procedure of the state ran to its end
};

class SLE {
public:
    // --- Initial state (phase 1, moment Mi) ---
    double esup1 = 0, einf1 = 0;
    double ef1S = 0, ef1I = 0;
    double ePf1S = 0, ePf1I = 0;      // prestrain included
    double sigsup1 = 0, siginf1 = 0;
    double sigSsup1 = 0, sigSinf1 = 0;
    double sigPsup1 = 0, sigPinf1 = 0;
    double Xni = 0;
    bool okMi = false;
    double Mi1 = 0;  // moment that phase 1 was solved for, kNm

    // --- Quasi-permanent combination (moment Mqp) ---
    double esup12 = 0, einf12 = 0;
    double ef2S = 0, ef2I = 0;
    double ePf2S = 0, ePf2I = 0;
    double sigsup12 = 0, siginf12 = 0;
    double sigSsup12 = 0, sigSinf12 = 0;
    double sigPsup12 = 0, sigPinf12 = 0;
    double Xnf = 0;
    bool okMqp = false;
    double EpRinf = 0, epRsup = 0;
    double sigRinf = 0, sigRsup = 0;

    // --- Frequent combination (moment Mfre) ---
    double esupFre = 0, einfFre = 0;
    double efSFre = 0, efIFre = 0;
    double ePfSFre = 0, ePfIFre = 0;
    double sigsupFre = 0, siginfFre = 0;
    double sigSsupFre = 0, sigSinfFre = 0;
    double sigPsupFre = 0, sigPinfFre = 0;
    double XnfFre = 0;
    bool okMfre = false;
    double epRinfFre = 0, epRsupFre = 0;
    double sigRinfFre = 0, sigRsupFre = 0;

    // --- Rare combination (moment Mra) ---
    double esupRa = 0, einfRa = 0;
    double efSRa = 0, efIRa = 0;
    double ePfSRa = 0, ePfIRa = 0;
    double sigsupRa = 0, siginfRa = 0;
    double sigSsupRa = 0, sigSinfRa = 0;
    double sigPsupRa = 0, sigPinfRa = 0;
    double XnfRa = 0;
    bool okMra = false;
    double epRinfRa = 0, epRsupRa = 0;
    double sigRinfRa = 0, sigRsupRa = 0;

    int LivSupS = 0;
    int LivInfG = 0;
    bool OkcalcoloI = false;    // initial state solved
    bool OkcalcoloF = false;    // quasi-permanent combination solved
    bool OkcalcoloRa = false;   // rare combination solved
    bool OkcalcoloFre = false;  // frequent combination solved
    // Interface shear stress between fibre and concrete (kN/m²), filled by the results
    // run for the frequent and the rare combination.
    double TaubFre = 0;
    double TaubRa = 0;
    double fbdFre = 0;  // interface stress limit of the frequent combination, kN/m²
    double FbdRa = 0;   // interface stress limit of the rare combination, kN/m²

    // --- Solver ---

    // Steps after which the secant iteration gives up: the reach of a 16-bit step count.
    // Once a bar has yielded the secant steps close in slowly, and a section still in
    // equilibrium may need a few thousand of them.
    static constexpr int MaxPassi = 32767;

    enum class Esito {
        Convergente,      // the strain diagram is in equilibrium
        Rottura,          // the diagram leaves a law's range (see Rottura)
        NonConvergente,   // no equilibrium within MaxPassi steps, or the steps diverged
        Singolare,        // the section has no stiffness against the load
        Precompressione,  // the strands' prestress gives them no strain (see MotivoPrecompressione)
    };

    // Stiffness of the section at the strain diagram (epo at the gross centroid, Cur in
    // 1/m) and the forces of the locked-in strains: R11 kN, R12 kN·m, R22 kN·m²,
    // Nstar kN, Mstar kNm. Lever arms are measured up from the gross centroid Cg(3,1).
    struct Rigidezza {
        double R11 = 0, R12 = 0, R22 = 0;
        double Nstar = 0, Mstar = 0;
    };
    // One of the concrete strips over the height: area (m²) and height of its centroid
    // above the bottom edge (m).
    struct StrisciaCls {
        double A = 0, h = 0;
    };
    // The strips of the section that have width. They depend on the outline alone: a
    // solution takes them once for all its steps.
    static std::vector<StrisciaCls> Strisce(const SezCAP& S);

    // cls: the strips of S. epsP is the prestrain of the strands. rinfcode true:
    // strengthened section with the phase-1 strains (esup1, einf1) locked in.
    Rigidezza Matrice(const SezCAP& S, const MATERIALI& Mat, const std::vector<StrisciaCls>& cls,
                      double epo, double Cur, bool rinfcode, double epsP) const;

    // Where a converged diagram leaves a law's range: a concrete edge beyond epcu, a bar
    // or strand level beyond its end strain (when limited), and in phase 2 a fibre strain
    // in tension beyond eruF. The strains judged are the totals, phase-1 strains and
    // prestrain included; the fibre's is the increment it carries.
    struct Rottura {
        bool cls = false, acciaio = false, fibra = false;
        bool presente() const { return cls || acciaio || fibra; }
    };

    // Solves the section under axial force n (kN) and moment M (kNm, positive compressing
    // the top edge). On convergence writes the top and bottom edge strains (in phase 2
    // the increments over phase 1) into eSup and einf; otherwise leaves them unchanged.
    // A converged diagram that leaves a law's range gives Esito::Rottura and, when
    // `rottura` is given, where it leaves it.
    Esito PressFlessNonLin(const SezCAP& S, const MATERIALI& Mat, double n, double M,
                           double& eSup, double& einf, bool rinfcode, double Pfin,
                           Rottura* rottura = nullptr) const;

    // True when both values changed by less than 1e-7; otherwise copies Sc, Cur into
    // Sco, curo and returns false.
    static bool TestNL(double Sc, double Cur, double& Sco, double& curo);

    // Strain of the strands under the prestressing force Pfin (kN) spread over ApTot.
    static double Preallungamento(const SezCAP& S, const MATERIALI& Mat, double Pfin);
    // Why the prestress of the strand levels cannot enter the service analysis, as the
    // message says it (numbers with the separator sep): strand levels without area, or a
    // strand stress Pfin / ApTot at or beyond fp1d, which the tendon's service strain
    // cannot carry. Empty when it can.
    static std::string MotivoPrecompressione(const SezCAP& S, const MATERIALI& Mat, double Pfin,
                                             char sep);

    // --- The four states ---
    // Each returns true when its block was computed (a zero combination moment counts as
    // computed and leaves the block at 0). On failure the block stays cleared, its
    // Okcalcolo flag and its ok flag are false and a message goes to avvisi. Each state is
    // one operation of the sink: a message that several solutions give comes once.
    bool CalcoloNL(const SezCAP& S, const MATERIALI& Mat, double Mi, double Pfin, const Avvisi& avvisi);
    bool CalcoloNLfin(const SezCAP& S, const MATERIALI& Mat, double Mqp, double Pfin, const Avvisi& avvisi);
    bool CalcoloNLFre(const SezCAP& S, const MATERIALI& Mat, double Mfre, double Pfin, const Avvisi& avvisi);
    bool CalcoloNLRa(const SezCAP& S, const MATERIALI& Mat, double Mra, double Pfin, const Avvisi& avvisi);
    // The same on the project's section and materials with its Mi, Mqp, Mfre, Mra, Pfin,
    // speaking through the project's sink.
    bool CalcoloNL(DatiProgetto& P);
    bool CalcoloNLfin(DatiProgetto& P);
    bool CalcoloNLFre(DatiProgetto& P);
    bool CalcoloNLRa(DatiProgetto& P);

    // The values of state Cond: 1 initial, 2 quasi-permanent, 3 frequent, 4 rare (the
    // initial state has no fibre values). Any other Cond gives an empty state.
    StatoSLE Stato(int Cond) const;

    // "*" when |Sig1| > |MaxSig|, else the empty text.
    static std::string Star(double Sig1, double MaxSig);

private:
    enum Condizione { Iniziale = 1, QuasiPermanente = 2, Frequente = 3, Rara = 4 };

    bool CalcoloFase2(Condizione c, const SezCAP& S, const MATERIALI& Mat, double M, double Pfin,
                      const Avvisi& avvisi);
    void Scrivi(Condizione c, const StatoSLE& v);
    // Solves with the messages of one operation; false after a refusal.
    bool Risolvi(Condizione c, const SezCAP& S, const MATERIALI& Mat, double M, double Pfin,
                 bool rinfcode, double& dt, double& db, const Avvisi& avvisi);
};

}  // namespace miradux
