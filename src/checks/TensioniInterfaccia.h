#pragma once
// Shear stress at the interface between the bonded fibre and the concrete under the
// frequent and the rare service combination, with its limit fbd. The check is made on
// the face whose fibre is in tension: the bottom strip for a zero or positive moment,
// the top strip for a negative one.

namespace miradux {

class SezCAP;
class MATERIALI;

// Partial factor of the limit fbd: frequent and rare combination.
inline constexpr double GammaTauFrequente = 1.2;
inline constexpr double GammaTauRara = 1.0;

enum class EsitoTau {
    Calcolata,    // tau and fbd computed
    SenzaDati,    // no shear, no adhesive or concrete thickness, or no strip on the face
    NonDefinita,  // a zero width or stiffness, or A < 0: the formulas give no number
    // The cracked section of the service state has no area or inertia to speak of (no
    // clear fraction of the gross section's): its stress would be a round-off residue.
    FessurataDegenere,
};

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
// zero-strain point (m) and sigmac the top concrete stress (kN/m²) of its service state,
// Bw the web width (m), gamma the partial factor of the limit. Recomputes column 5 of the
// section's property table (CageoP) for that service state and judges it against the
// gross section of column 1, which must have been computed (Cageo).
RigaTau TauInterfaccia(SezCAP& S, const MATERIALI& Mat, double Bw, double M, double V, double Xn,
                       double sigmac, double gamma);

}  // namespace miradux
