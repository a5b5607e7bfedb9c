#pragma once
// Shear stress at the interface between the bonded fibre and the concrete under the
// frequent and the rare service combination, with its limit fbd. The check is made on
// the face whose fibre is in tension: the bottom strip for a zero or positive moment,
// the top strip for a negative one.

#include <string>

namespace miradux {

class SezCAP;
class MATERIALI;

// Partial factor of the limit fbd: frequent and rare combination.
inline constexpr double GammaTauFrequente = 1.2;
inline constexpr double GammaTauRara = 1.0;

enum class EsitoTau {
    Calcolata,    // tau and fbd computed
    SenzaDati,    // no shear, or no strip on the face: nothing to check
    // A shear and a strip, but no adhesive or effective concrete thickness to compute with
    // (MotivoSenzaSpessore says which).
    SenzaSpessore,
    NonDefinita,  // a zero width or stiffness, or A < 0: the formulas give no number
    // The cracked section of the service state has no area or inertia to speak of (no
    // clear fraction of the gross section's): its stress would be a round-off residue.
    FessurataDegenere,
};

// What the run and the service-stress chapter say, before MotivoSenzaSpessore, when a
// thickness keeps the interface check from being made.
inline constexpr const char* TestoTauNonEseguita = "Verifica delle tensioni tangenziali di interfaccia non eseguita:";

// Why the interface check of a combination (M kNm, V kN) cannot be made although the face
// in tension carries a strip under a positive shear: the adhesive thickness ta or the
// effective concrete thickness tc is 0. "" when it can be made or there is nothing to check.
std::string MotivoSenzaSpessore(const SezCAP& S, double M, double V);

// The top-edge stress (kN/m², compression positive) of the linear diagram that the cracked
// section of a service state stands on, from its edge stresses sigsup and siginf, its
// zero-strain depth Xn (m) and the section height H (m): the top's own stress when it is
// compressed; with the top in tension, the bottom's stress carried linearly through the axis
// to the top edge, negative, so that the compressed concrete below the axis reacts; 0 when
// neither edge is compressed.
double SigmaSupLineare(double sigsup, double siginf, double Xn, double H);

// One row of the interface check (kN, kN/m²).
struct RigaTau {
    EsitoTau esito = EsitoTau::SenzaDati;
    double V = 0;    // shear of the combination, kN
    double tau = 0;  // interface shear stress, kN/m²
    double fbd = 0;  // its limit, kN/m²
    bool ok() const { return esito == EsitoTau::Calcolata; }
    bool superata() const;  // |fbd| < |tau|; equality passes
};

// The interface stress of one combination: M kNm (signed), V kN, Xn the depth of the
// zero-strain point (m) and sigmac the top-edge stress of its service state's linear
// diagram (kN/m², negative with the top in tension: SigmaSupLineare),
// Bw the web width (m), gamma the partial factor of the limit. With the zero-strain point
// within the section, recomputes column 5 of the section's property table (CageoP) for
// that cracked state and judges it against the gross section of column 1; with the whole
// section compressed, takes the homogenised section of column 3, uncracked. Columns 1 and
// 3 must have been computed (Cageo).
RigaTau TauInterfaccia(SezCAP& S, const MATERIALI& Mat, double Bw, double M, double V, double Xn,
                       double sigmac, double gamma);

}  // namespace miradux
