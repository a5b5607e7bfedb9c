#pragma once
// Ultimate-limit-state bending check of the section: resisting moments, neutral-axis
// depths and strains at failure for positive and negative moments, unstrengthened
// (column 1) and strengthened (column 2) section.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "materials/ValoriDelaminazione.h"

namespace miradux {

class MessageSink;
class SezCAP;
class MATERIALI;
class SLE;
struct Avvisi;

// How a neutral-axis search ended. Only Convergente writes the moment and the depth.
enum class EsitoRicerca {
    Convergente,     // equilibrium found: moment and depth written
    RotturaFibra,    // a fibre strain beyond its limit stopped the search
    NonConvergente,  // no depth balances the section, for no reason the check can name
    // No equilibrium, because:
    AncoraggioNullo,     // end section whose fibre in tension has no anchorage length
    RinforzoBloccato,    // the fibre in tension has a strain limit of 0
    TesoSenzaArmatura,   // nothing but concrete on the tensioned side of the section
    // The section fails before the moment reaches the sign of the search, because:
    RinforzoPrimaDelSegno,  // the fibre in tension reaches its strain limit
    RotturaPrimaDelSegno,   // concrete or steel reach theirs
};

// Why a search left its moment out, in the run's and the chapter's words (a phrase that
// starts in lower case); empty for Convergente.
std::string MotivoNonCalcolato(EsitoRicerca e);

// Outcome of EseguiVerifiche for the column it computed.
struct EsitoVerifiche {
    bool eseguita = false;  // false: phase 1 not solved, column untouched
    EsitoRicerca positivo = EsitoRicerca::NonConvergente;
    EsitoRicerca negativo = EsitoRicerca::NonConvergente;
};

// One search at zero axial force, as the run hands it on to the limits of the service
// moments and to the column of the check.
struct Resistenza {
    EsitoRicerca esito = EsitoRicerca::NonConvergente;
    // On Convergente: the moment (kNm, not divided by the model factor) and the
    // neutral-axis depth (m below the top edge).
    double mr = 0, xn = 0;
    // The search found its depth on profiles turned the way the moment bends the
    // section: the strains at failure are read on the same profiles.
    bool orientato = false;
};

// What one equilibrium evaluation of a search stood on: the sign, the trial depth X (m),
// whether a failure diagram passed the test, and the strain that diagram gives each strand
// level as the test judges it (phase 1 included, prestrain not), in the entered order.
struct ValutazioneProfilo {
    char segno = 'P';
    double X = 0;
    bool profilo = false;
    std::vector<double> eTrefoli;
};

class SLUF {
public:
    // Called after every equilibrium evaluation of a search when set: a caller that
    // watches what the searches try (the tests do).
    std::function<void(const ValutazioneProfilo&)> Osserva;

    // Declared members that nothing in the program reads.
    int Kp = 0;
    bool Okcalcolo = false;
    int Nazbs = 0;
    int NazbsM = 0;
    int Ncond = 0;
    // False: unstrengthened section, column 1; true: strengthened section, column 2.
    bool okRinforzo = false;
    double tauMax = 0;

    // Strains at failure for negative moment into Defn, XsN of the column recomputed.
    void DeformXnN(const SezCAP& S, const MATERIALI& Mat);

    // Resisting moment (kNm) at the axial force Nd1 (kN) and the neutral-axis depth (m)
    // below the top edge, with the debonding values D. Pfin is the final prestressing force
    // (kN). mr and xn are written only when the result is Convergente. A fibre beyond its
    // limit at the depth found tells avvisi so.
    EsitoRicerca MuMax(double Nd1, const SezCAP& S, const MATERIALI& Mat, const ValoriDelaminazione& D,
                       const SLE& Sl, double Pfin, double& mr, double& xn, const Avvisi& avvisi);
    EsitoRicerca MuMin(double Nd1, const SezCAP& S, const MATERIALI& Mat, const ValoriDelaminazione& D,
                       const SLE& Sl, double Pfin, double& mr, double& xn, const Avvisi& avvisi);

    double Mrd(int R) const;   // kNm, R = 1 or 2
    double MrdN(int R) const;  // kNm, negative

    // Strains at failure for positive moment into Def, Xs of the column recomputed.
    void DeformXnP(const SezCAP& S, const MATERIALI& Mat);

    double Xs(int R) const;   // m below the top edge
    double XsN(int R) const;  // m below the top edge
    double Def(int R, int c) const;   // R = 1 to 10, c = 1 or 2
    double Defn(int R, int c) const;  // R = 1 to 10, c = 1 or 2
    // The strain of strand row R (9 the highest level, 10 the lowest) of column c that the
    // equilibrium of the search gave the strands: the row, on which the search judges the
    // strand limit, less the prestrain. Its stress is SigApr of it.
    double DefAp(int R, int c) const;
    double DefnAp(int R, int c) const;

    // Computes the column selected by okRinforzo on the debonding values D: phase 1 of Sl
    // (the project's service object), both searches, strains at failure, model factor; its
    // messages go to avvisi.
    EsitoVerifiche EseguiVerifiche(MATERIALI& Mat, SezCAP& S, SLE& Sl, const ValoriDelaminazione& D, double Mi,
                                   double Pfin, const Avvisi& avvisi);

    // The same in steps, for a run that hands each result on instead of computing it
    // again. CopiaFase1 takes the limits, the debonding values D and the phase 1 of Sl
    // (solved) that the searches of the column selected by okRinforzo stand on: the
    // strengthened section's refined to exact equilibrium under the moment Sl solved it for;
    // the unstrengthened section stands on none and reads nothing of Sl.
    void CopiaFase1(const SezCAP& S, const MATERIALI& Mat, const ValoriDelaminazione& D, const SLE& Sl,
                    double Pfin);
    // The search of one sign at zero axial force on the phase 1 copied last; a fibre
    // beyond its limit tells sink so.
    Resistenza Resistente(bool positivo, const SezCAP& S, const MATERIALI& Mat,
                          MessageSink* sink);
    // Writes the column selected by okRinforzo from its two searches, run on the phase 1
    // copied last: moments, depths, strains at failure, model factor. A search that did
    // not converge leaves its part of the column as it was.
    EsitoVerifiche ScriviVerifiche(const SezCAP& S, const MATERIALI& Mat, const Resistenza& pos,
                                   const Resistenza& neg);

    // Phase-1 concrete strains that the last search locked in (for the failure diagrams);
    // 0 after an unstrengthened one.
    double esup1() const { return esup1_; }
    double einf1() const { return einf1_; }
    // The debonding values the last searches stood on.
    const ValoriDelaminazione& Delaminazione() const { return delam_; }
    // 1 when the last equilibrium computation met a fibre beyond its limit.
    int RotturaFib() const { return RotturaFib_; }
    // How the last EseguiVerifiche of column c (1 or 2) ended; not eseguita before any.
    const EsitoVerifiche& Esito(int c) const;

private:
    // A level of bars or strands: depth below the top edge (m) and area (m²).
    struct Livello {
        double y, A;
    };
    // A stretch of the outline where the width varies linearly: one layer, or consecutive
    // layers that lie on one straight outline. Depths below the top of the layer stack (m).
    struct Tratto {
        double t, fondo;  // depth of the top and of the bottom
        double h;         // height: the sum of the layers' own heights
        double b1, b2;    // width at the top and at the bottom
    };
    // What the failure profile and the equilibrium read of the section at every trial
    // depth, taken once per search: heights, levels and their depths, fibre present.
    struct Geometria {
        double Htot = 0, HS = 0, Hg = 0;
        double yG = 0;                 // Cg(4, 3), the axis of the moments
        double d1 = 0, dNl = 0;        // depth of the lowest and highest bar level
        double dp1 = 0, dpNp = 0;      // depth of the lowest and highest strand level
        double dLP = 0, dLN = 0;       // depth of the lowest and of the highest lateral strip
        // Effective depth of the lowest bar or strand level and height of the highest one
        // above the bottom edge (m), 0 without levels: the searches' start depths.
        double HuI = 0, HuS = 0;
        bool barre = false, trefoli = false;
        bool fibraInf = false, fibraSup = false, fibraLat = false;
        std::vector<Livello> livBarre, livTrefoli;
        std::vector<double> strisce;   // mid-height depths of the lateral strips
        double areaStriscia = 0;       // one lateral strip on each side face (m²)
        std::vector<Tratto> tratti;    // the outline of the layer stack, from the top
    };
    // The failure diagram at a trial depth X: the strains of the two edges of the first
    // candidate that passes the test (both 0 when none does) and the slot it pivots on.
    struct Profilo {
        double X = 0, eTop = 0, eBot = 0;
        int pivot = -1;  // -1: no candidate passed
        double at(double Y, double H) const;
    };

    // Takes from S what every evaluation reads.
    void Misura(const SezCAP& S);
    // The failure diagram of the sign's moment with its zero at X.
    Profilo ProfiloLimite(char sign, double X, const MATERIALI& Mat) const;
    // Force and moment of the parabola-rectangle block over one trapezoidal strip.
    void IntCls(double ec2, double et, double eb, double B1, double B2, double d, double H,
                double a, double k, double& F, double& Mo, double fcd) const;
    // Axial force N (kN) and moment M (kNm, about Cg(4,3)) at failure with axis at X; the
    // fibre law speaks to sink (null: silent) and its verdict sets RotturaFib.
    void EquilSez(double X, double& N, double& M, char sign, const SezCAP& S,
                  const MATERIALI& Mat, MessageSink* sink);
    bool DefAmm(const MATERIALI& Mat, double ec, double es1, double es2, double ep1, double ep2,
                double ef1, double ef2, double limS, double limP, double limF1,
                double limF2) const;

    // Phase-1 strain locked in at depth y (m): the straight diagram from esup1 at the top
    // edge to einf1 at the bottom, whatever its shape (uniform included).
    double Fase1(double y) const;
    // Adds to N (kN) and M (kNm, about yG) the concrete under the straight diagram from
    // eTop at the top edge to eBot at the bottom edge, parabola-rectangle law of strength
    // fcd: the compressed stretches of the outline only.
    void Calcestruzzo(double eTop, double eBot, double fcd, double ec2, double yG, double& N,
                      double& M) const;
    // Brings the copied phase-1 diagram to exact equilibrium under Mi.
    void AffinaFase1(const SezCAP& S, const MATERIALI& Mat, double Mi, double Pfin);
    // The search of one sign from its start depth, on the phase 1 already copied.
    EsitoRicerca Cerca(char sign, double Nd1, const SezCAP& S, const MATERIALI& Mat,
                       double& mr, double& xn, MessageSink* sink);
    // The stepping search from x0; where it finds no equilibrium, the bisection.
    EsitoRicerca Ricerca(char sign, double Nd1, double x0, const SezCAP& S, const MATERIALI& Mat,
                         double& mr, double& xn, MessageSink* sink);
    EsitoRicerca Bisezione(char sign, double Nd1, const SezCAP& S, const MATERIALI& Mat,
                           double& mr, double& xn, MessageSink* sink);
    // The reason why the search of this sign cannot run, if the data give one.
    std::optional<EsitoRicerca> FibraTesaBloccata(char sign, const SezCAP& S,
                                                  const MATERIALI& Mat) const;
    // Why no depth balances the section.
    EsitoRicerca SenzaEquilibrio(char sign, const SezCAP& S, const MATERIALI& Mat) const;
    void DeformXn(char sign, const MATERIALI& Mat);

    int col() const { return okRinforzo ? 2 : 1; }

    // Phase-1 state of the unstrengthened section under Mi, copied from the service object.
    double esup1_ = 0, einf1_ = 0, ef1S_ = 0, ef1I_ = 0;
    // Material limits copied at the start of each search; epsu_ is held negative.
    double epcu_ = 0, epcy_ = 0, epsu_ = 0;
    ValoriDelaminazione delam_;

    // The profiles of the last search turn every candidate diagram the way its moment
    // bends the section (set when the bisection found the depth).
    bool orientato_ = false;

    Geometria G_;
    double preDef_ = 0;  // strand prestrain P/(ApTot·Ep) of the search
    // The diagram of the latest evaluation of EquilSez.
    Profilo profilo_;

    std::array<double, 2> Mrd_{}, MrdN_{}, Xs_{}, XsN_{};
    std::array<std::array<double, 2>, 10> Def_{}, Defn_{};
    std::array<double, 2> preDefColonna_{};  // the prestrain of each column's searches
    int RotturaFib_ = 0;
    std::array<EsitoVerifiche, 2> Esiti_{};
};

}  // namespace miradux
