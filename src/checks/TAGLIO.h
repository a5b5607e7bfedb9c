#pragma once
// Ultimate-limit-state shear check of the section: concrete, stirrups, bent bars,
// glued-in bars of a flat beam, bonded fibre wraps and the compressed strut.
// The object also holds the shear input (reinforcement sets, strengthening, strut angle).

#include <array>
#include <string>

namespace miradux {

class SezCAP;
class MATERIALI;
class MessageSink;

// What the run and the shear chapter say, before MotivoTetaFuoriLimiti, when the stored
// strut angle keeps the check from being made.
inline constexpr const char* TestoTaglioNonEseguito =
    "Verifica a taglio non eseguita: inclinazione delle bielle compresse";

class TAGLIO {
public:
    // Glued-in bars of a beam within the slab thickness, as the check takes them and the
    // shear chapter states them: diameter (m), legs per bar pair, yield strength (kN/m²)
    // and its partial factor.
    static constexpr double DiamBarraInghisata = 0.010;
    static constexpr int BracciBarraInghisata = 2;
    static constexpr double fykBarraInghisata = 720000;
    static constexpr double GammaBarraInghisata = 1.25;

    // Input and section data (lengths m, areas m², angles rad).
    double Hu = 0;          // effective depth d of the check
    double Bw = 0;          // web width: smallest width of the layers
    double Ac = 0;          // gross concrete area, m²
    double Asl = 0;         // longitudinal tension steel, m²
    double Acs = 0;         // compression steel, m²
    int TipoConf = 0;       // wrap layout 1..6 (TipoConfStringa)
    double Arinf = 0;       // fibre area for shear, m²
    int KRinf = 0;          // product number of the shear fibre, 0 = none
    int NStrati = 0;        // plies
    int NumStrisce = 0;     // strips
    double PasRinf = 0;     // strip spacing along the beam as typed
    double pasRinf1 = 0;    // strip spacing used for the angle beta
    double pasRinf2 = 0;    // strip spacing for the angle beta1
    double BfRinf = 0;      // strip width
    double spRinf = 0;      // thickness of all plies
    double beta = 0;        // fibre angle to the beam axis
    double beta1 = 0;       // second fibre angle
    bool FogliContinui = false;  // continuous sheets instead of strips
    bool NoStaffe = false;       // stirrups absent or not effective
    bool NoFerriP = false;       // bent bars absent or not effective
    double Kp = 0;          // size factor 1 + sqrt(200/d[mm]) <= 2
    double alfaP = 0;       // bent-bar angle to the beam axis
    double teta = 0;        // strut angle
    // The strut angle was changed after the last check: the resistances held are not those
    // of teta, and the chapter says that the check was not made with it. Calcolo clears it.
    bool TetaNonCalcolato = false;
    double pasBR = 0;       // spacing of the glued-in bar pairs
    double AswBR = 0;       // glued-in bar area per metre, m²/m
    double AswSt = 0;       // stirrup area per metre, m²/m
    double AswFp = 0;       // bent-bar area per metre, m²/m
    double rol = 0;         // tension steel ratio, at most 0.02
    double Nu = 0;          // strength reduction 0.7 - fck[N/mm²]/200, at least 0.5
    double Hsol = 0;        // slab thickness taken off the wrap height
    bool OkSol = false;     // a slab adjoins the beam
    bool PassoStaffeKO = false;  // a stirrup spacing exceeded the code limits

    // Fibre design values of the last fibre contribution.
    double Ffd = 0;   // debonding strength, N/mm²
    double Fed = 0;   // effective design stress, N/mm²
    double Le = 0;    // effective bond length, mm
    double Leq = 0;   // equivalent length, mm

    // Results, kN. The N twins are for negative (reversed) shear.
    double Vrinf = 0;   // fibre VRd,f
    double Vcd = 0;     // concrete VRd,ct
    double Vrd2i = 0;   // strut VRcd
    double Vwdi = 0;    // stirrups VRsd,s
    double Vwfpi = 0;   // bent bars VRsd,fp
    double VwBR = 0;    // glued-in bars VRsd,b
    double VrdTr = 0;   // tie VRsd
    double Vrd = 0;     // design resistance: smaller of strut and tie
    double Vrd2iN = 0;
    double VrdTrN = 0;
    double VrdN = 0;

    // Stirrup sets (R 1..4) and bent-bar sets: c = 1 diameter m, 2 spacing m,
    // 3 legs or bars. Indexes outside the table throw std::out_of_range.
    double St(int R, int c) const;
    void setSt(int R, int c, double v);
    double Fp(int R, int c) const;
    void setFp(int R, int c, double v);

    // Design strengths chosen by Init for the shear formulas, kN/m².
    double fcdT() const { return fcdT_; }
    double fckT() const { return fckT_; }
    double fywdT() const { return fywdT_; }
    double fysT() const { return fysT_; }

    // Receives the message of TetaEc2; null = silent.
    void setSink(MessageSink* s) { sink_ = s; }

    // Gathers section and material data for a calculation; Msd (kNm, signed) picks
    // the effective depth and the tension steel.
    void Init(SezCAP& S, const MATERIALI& Mat, double Msd);
    // Effective depth d (m) and tension steel Asl (m²) for the sign of Msd: from the lowest
    // bar or strand level by height when Msd >= 0, from the highest otherwise. Asl is the
    // area of the lowest (highest) bar level, every row at its height together; 0 without
    // bar levels.
    static double Profondita(const SezCAP& S, double Msd);
    static double AreaTesa(const SezCAP& S, double Msd);
    void CalcBw(const SezCAP& S);
    void CalcAswt();
    // Height of web that a wrap can cover, m: that of AltezzaFasciabile less the slab's.
    double hw(const SezCAP& S) const;
    // The height that wraps cover without a slab: the web's of a T, the section's otherwise, m.
    static double AltezzaFasciabile(const SezCAP& S);

    // Fibre contribution VRd,f in kN for the fibre angle beta (rad), the strip spacing
    // PasRinf (m) and the effective depth d (m); also sets Bw, Ffd, Le, Leq, Fed.
    double CalcolaFfd_Fed_Vrinf(const SezCAP& S, const MATERIALI& Mat, double beta,
                                double PasRinf, double d);

    // Resistances after Init (and the fibre contribution); Pfin in kN.
    void VerifNormIta(const SezCAP& S, const MATERIALI& Mat, double Pfin);

    // The whole check: Init, fibre contribution, resistances, Vrd and VrdN.
    void Calcolo(SezCAP& S, const MATERIALI& Mat, double Msd, double Pfin);

    // The range of the strut angle the code allows: CotTetaMin <= cot(teta) <= CotTetaMax.
    static constexpr double CotTetaMin = 1;
    static constexpr double CotTetaMax = 2.5;

    // Strut angle (rad) at which VRcd equals the stirrup tie resistance, brought within the
    // code's range; when no angle gives the equality it says so and takes cot(teta) = 1.
    double TetaEc2(SezCAP& S, const MATERIALI& Mat, double Msd, double Pfin);

    static std::string TipoConfStringa(int Index);
    // A fibre angle along the beam axis (0°, 180°, 360° …): its fibres cross no shear
    // crack and give no contribution. The strengthening dialog warns with the same test.
    static bool AngoloNullo(double beta);
    // The shear cracks of strut angle teta stretch the fibres at angle beta:
    // cot(teta) + cot(beta) > 0. Fibres along the axis, along the struts or leaning beyond
    // them (beta >= 180° - teta) carry nothing, and the truss formulas, negative there, do not
    // apply. Judged without dividing by the sines, which vanish at 0° and 180°.
    static bool NastriTesi(double teta, double beta);
    // Fibres at less than 45° to the beam axis, not along it (0 < beta < 45°): the truss
    // model of the fibre contribution holds from 45° up, and fibres near the axis carry almost
    // no shear, so they count nothing. 45° as the layouts store it still counts.
    static bool FibreSotto45(double beta);
    // The fibres at angle beta count in the check at strut angle teta: stretched by the
    // cracks and at 45° or more to the axis.
    static bool FibraContribuisce(double teta, double beta);
    // The spacing `passo` of the strips along the axis measured across fibres at `angolo`
    // to it (pasRinf1, pasRinf2): a hair below 0 at 180°.
    static double PassoTrasversale(double passo, double angolo);
    // Takes the wraps' product off, as the "elimina" of the strengthening dialog does: no product,
    // area, thickness or width; plies, spacing and layout stay.
    void EliminaRinforzo();
    // CotTetaMin <= cot(teta) <= CotTetaMax with the tolerance of the shared comparisons.
    static bool CotTetaNeiLimiti(double teta);
    // Why the shear check is not made with a strut angle outside those limits: the angle
    // in degrees and the limits, with the decimal separator sep.
    static std::string MotivoTetaFuoriLimiti(double teta, char sep);
    // Why the shear check is not made with an angle changed after it (TetaNonCalcolato).
    static std::string MotivoTetaNonCalcolato(double teta, char sep);

private:
    using Tabella = std::array<std::array<double, 3>, 4>;
    static double cella(const Tabella& t, int R, int c);
    static double& cella(Tabella& t, int R, int c);
    double AlfaC(double sigma) const;
    double SigmaCp(const SezCAP& S, double Pfin) const;

    Tabella St_{};
    Tabella Fp_{};
    double fcdT_ = 0;
    double fckT_ = 0;
    double fywdT_ = 0;
    double fysT_ = 0;
    MessageSink* sink_ = nullptr;
};

}  // namespace miradux
