/*
 * Computes the ultimate shear resistance of a beam section from concrete, stirrups, bent bars,
 * glued-in bars and bonded fibre wraps at a given strut angle. Calcolo runs the chain. Init
 * gathers depth, web width, tension steel, areas per metre and design strengths.
 * CalcolaFfd_Fed_Vrinf puts the fibre contribution into Vrinf. VerifNormIta builds concrete, tie
 * and strut resistances, and Vrd and VrdN take the smaller of strut and tie. The steps share
 * members such as Bw, Hu, fcdT_ and Vrinf, so VerifNormIta is meaningful only after Init; TetaEc2
 * reruns Init to solve for the strut angle.
 */
#include "checks/TAGLIO.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <stdexcept>

#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/PiGreco.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// Caps and floor applied in Init: rol at most 0.02, Kp at most 2, Nu at least 0.5.
constexpr double RolMax = 0.02;
constexpr double KpMax = 2;
constexpr double NuMin = 0.5;
constexpr double SfUltimo = 0.2;                    // ultimate bond slip of the fibre, mm

// Area per metre of a table of bar sets: diameter, spacing, count.
template <typename Tab>
double AreaPerMetro(const Tab& t) {
    double a = 0;
    for (const auto& riga : t) {
        const double D = riga[0], s = riga[1], n = riga[2];
        // Sets without bars or spacing are skipped rather than divided by zero; D = 0.008, s =
        // 0.2, n = 2 adds about 5.03e-4 m²/m.
        if (n > 0 && s > 0) a += PiGreco10 * D * D / 4 * n / s;
    }
    return a;
}

// Truss strut resistance of one reinforcement at angle alpha (cot alpha given), kN.
double Puntone(double d, double bw, double fcd, double alfaC, double cotAlfa, double cotTeta) {
    // d and bw in m and fcd in kN/m² give kN; for vertical bars (cotAlfa = 0) at cotTeta = 1 the
    // last factor is 1/2.
    return 0.9 * d * bw * 0.5 * fcd * alfaC * (cotAlfa + cotTeta) / (1 + cotTeta * cotTeta);
}

// Weighted mean of strut values by the tie contributions; 0 when the weights add to 0.
double MediaPesata(std::initializer_list<std::pair<double, double>> pesiValori) {
    double somma = 0, pesata = 0;
    for (const auto& [peso, valore] : pesiValori) {
        somma += peso;
        pesata += peso * valore;
    }
    // Weights {100, 300} and {50, 600} give (30000 + 30000) / 150 = 400, so a strut whose tie is 0
    // does not pull the mean.
    return somma != 0 ? pesata / somma : 0;
}

}  // namespace

double TAGLIO::cella(const Tabella& t, int R, int c) {
    // Indexes are 1-based: rows 1..4, columns 1..3.
    if (R < 1 || R > 4 || c < 1 || c > 3) throw std::out_of_range("indice fuori intervallo");
    return t[R - 1][c - 1];
}

double& TAGLIO::cella(Tabella& t, int R, int c) {
    if (R < 1 || R > 4 || c < 1 || c > 3) throw std::out_of_range("indice fuori intervallo");
    return t[R - 1][c - 1];
}

double TAGLIO::St(int R, int c) const { return cella(St_, R, c); }
void TAGLIO::setSt(int R, int c, double v) { cella(St_, R, c) = v; }
double TAGLIO::Fp(int R, int c) const { return cella(Fp_, R, c); }
void TAGLIO::setFp(int R, int c, double v) { cella(Fp_, R, c) = v; }

void TAGLIO::CalcBw(const SezCAP& S) {
    // Starts from the first layer and keeps the smallest of both widths of every layer; a section
    // without layers gives 0.
    Bw = S.Nt > 0 ? S.Tr(1, 1) : 0;
    for (int i = 1; i <= S.Nt; ++i)
        for (int c : {1, 2})
            if (S.Tr(i, c) <= Bw) Bw = S.Tr(i, c);
}

void TAGLIO::CalcAswt() {
    AswSt = AreaPerMetro(St_);
    AswFp = AreaPerMetro(Fp_);
    // Legs times one bar's area over the pair spacing; no spacing, no glued-in bars.
    AswBR = pasBR > 0 ? BracciBarraInghisata * PiGreco10 * DiamBarraInghisata * DiamBarraInghisata / 4 / pasBR
                      : 0;
}

double TAGLIO::AltezzaFasciabile(const SezCAP& S) { return S.Forma == 1 ? S.Tr(2, 3) : S.Htot(); }

double TAGLIO::hw(const SezCAP& S) const {
    const double h = AltezzaFasciabile(S);
    // The slab thickness comes off only when OkSol says a slab adjoins.
    return OkSol ? h - Hsol : h;
}

void TAGLIO::Init(SezCAP& S, const MATERIALI& Mat, double Msd) {
    S.Cageo(Mat.Mf(2), Mat.mp(2), Mat.mg, Mat.mr);
    CalcBw(S);
    CalcAswt();
    Bw = S.Bsmn();
    Ac = S.Cg(1, 1);

    Hu = Profondita(S, Msd);
    Asl = AreaTesa(S, Msd);

    // Brittle mechanisms: mean values reduced as MediTag says.
    const auto ridotto = [&](double medio, double fc, double gamma) {
        // With fck = 30000, fc = 1.2 and gamma = 1.5: case 0 keeps 30000, case 1 gives 25000, any
        // other 16667.
        switch (Mat.MediTag) {
            case 0: return medio;
            case 1: return medio / fc;
            default: return medio / fc / gamma;
        }
    };
    if (Mat.ValoriMediCls) {
        fcdT_ = fckT_ = ridotto(Mat.fck, MATERIALI::FCc(Mat.LCc), Mat.Gamcp);
    } else {
        fcdT_ = Mat.fcd();
        fckT_ = Mat.fck;
    }
    fywdT_ = Mat.ValoriMediAs ? ridotto(Mat.fyk, MATERIALI::FCs(Mat.LCs), Mat.Gams) : Mat.fyd();
    fysT_ = fykBarraInghisata / GammaBarraInghisata;

    // fckT_ is kN/m², so /1000 gives N/mm²: 30000 gives 0.55, 50000 gives 0.45, raised to 0.5.
    Nu = std::max(0.7 - fckT_ / 1000 / 200, NuMin);
    // With Bw·Hu zero, rol keeps its previous value.
    if (Bw * Hu != 0) rol = Asl / (Bw * Hu);
    if (rol > RolMax) rol = RolMax;
    // Cleared so that a fibre value from an earlier run does not reach VerifNormIta when Calcolo
    // skips the fibre.
    Vrinf = 0;
    // Hu in m, so ·1000 is mm: Hu = 0.5 gives 1.632, Hu = 0.15 gives 2.155, capped at 2.
    if (Hu > 0) Kp = 1 + std::sqrt(200 / (Hu * 1000));
    if (Kp > KpMax) Kp = KpMax;
}

double TAGLIO::Profondita(const SezCAP& S, double Msd) { return Msd >= 0 ? S.HuI() : S.HuS(); }

double TAGLIO::AreaTesa(const SezCAP& S, double Msd) {
    // Without bar levels the helpers give 0: a value left from removed levels never counts.
    return Msd >= 0 ? S.AreaAfInf() : S.AreaAfSup();
}

double TAGLIO::CalcolaFfd_Fed_Vrinf(const SezCAP& S, const MATERIALI& Mat, double beta,
                                    double PasRinf, double d) {
    // Replaces the S.Bsmn() width Init set with the smallest layer width; VerifNormIta, run after,
    // uses this one.
    CalcBw(S);
    double rb = Bw > 0 ? S.Rc / Bw : 0;
    // Capped at 0.5, it feeds phiR for the wrapping layouts below.
    if (rb > 0.5) rb = 0.5;

    const double hwRinf = hw(S);
    // Wraps covering less than half the section height give no contribution.
    if (hwRinf < 0.5 * S.Htot()) return 0;

    // Lengths in mm from here on.
    const double hwe = 1000 * Min(0.9 * d, hwRinf);
    const double dm = 1000 * d;
    double pf = 1000 * PasRinf;
    double wf = 1000 * BfRinf;
    const double tf = 1000 * spRinf;
    // Without a height to cover, a strut angle or a bond strength there is no contribution.
    if (hwe <= 0 || std::tan(teta) == 0 || Mat.fctm <= 0 || tf <= 0) return 0;
    // Strips need both a spacing and a width.
    if (!FogliContinui && (pf <= 0 || wf <= 0)) return 0;

    double r;
    if (FogliContinui) {
        // Continuous sheets cover the crack fully (r = 1); width and spacing become its length
        // along the axis, 1.414·hwe at teta = beta = 45°.
        wf = pf = hwe * std::sin(beta + teta) / std::sin(teta);
        if (pf <= 0) return 0;
        r = 1;
    } else {
        r = wf / pf;
    }

    // Strips 100 mm wide at 200 mm: (2 - 0.5) / 1.25 = 1.2, kb ≈ 1.095; continuous sheets give q
    // below 1, so kb = 1.
    const double q = (wf / pf >= 0.33 ? 2 - wf / pf : 1.67) / (1 + wf / 400);
    const double kb = q < 1 ? 1 : std::sqrt(q);

    const double Efd = Mat.ErM / 1000;  // N/mm²
    const double GammaFk = 0.03 * kb * std::sqrt(Mat.fctm * fckT_) / 1000;  // N/mm
    Ffd = std::sqrt(2 * Efd * GammaFk / (Mat.Gamcp * tf)) / Mat.YrdA;
    Le = std::sqrt(Mat.ErM * tf / (2 * Mat.fctm));
    Leq = Ffd > 0 ? SfUltimo * std::sin(beta) * Efd / Ffd : 0;

    const double riduz = Le * std::sin(beta) / hwe;
    // Layouts 1 and 2 are the two U-jacketings; 3 to 6 add the fibre-rupture term, which is never
    // negative; any other layout gives 0.
    if (TipoConf == 1 || TipoConf == 2) {
        Fed = Ffd * (1 - riduz / 3);
    } else if (TipoConf >= 3 && TipoConf <= 6) {
        const double ffd = Mat.na * Mat.Nl * Efd * Mat.eruLM / Mat.YrdT;
        const double phiR = 0.2 + 1.6 * rb;
        const double t2 = std::max(0.5 * (phiR * ffd - Ffd) * (1 - riduz), 0.0);
        Fed = Ffd * (1 - riduz / 6) + t2;
    } else {
        return 0;
    }
    if (Fed < 0) Fed = 0;

    // Ffd, Fed, Le and Leq stay set even when the fibres count nothing.
    if (!FibraContribuisce(teta, beta)) return 0;
    const double cotTeta = 1 / std::tan(teta);
    const double cotBeta = 1 / std::tan(beta);
    // dm and tf in mm and Fed in N/mm² give N; /1000 gives kN.
    return (1 / Mat.YrdT) * 0.9 * dm * Fed * 2 * tf * r * (cotTeta + cotBeta) / 1000;
}

double TAGLIO::AlfaC(double sigma) const {
    // fcdT_ is kN/m², while sigma is N/mm² from SigmaCp. With f = 20: sigma 3 gives 1.15, 8 gives
    // 1.25, 15 gives 0.625.
    const double f = fcdT_ / 1000;
    if (sigma == 0) return 1;
    if (f <= 0) return 0;
    if (sigma < 0.25 * f) return 1 + sigma / f;
    if (sigma <= 0.5 * f) return 1.25;
    if (sigma < f) return 2.5 * (1 - sigma / f);
    return 0;
}

// Mean axial stress of the prestressing, capped at 0.2 fcd, in N/mm².
double TAGLIO::SigmaCp(const SezCAP& S, double Pfin) const {
    const double A = S.Cg(1, 1);
    double s = A != 0 ? Pfin / A : 0;
    // Pfin (kN) over the area (m²) is kN/m², capped at 0.2 fcd before the /1000.
    if (0.2 * fcdT_ < s) s = 0.2 * fcdT_;
    return s / 1000;
}

void TAGLIO::VerifNormIta(const SezCAP& S, const MATERIALI& Mat, double Pfin) {
    const double sigmaCp = SigmaCp(S, Pfin);
    const double d = Hu, bw = Bw;
    const double tanTeta = std::tan(teta);
    const bool piatta = S.TraveSpessore;

    // Every result starts at 0 so that absent reinforcement reads as no contribution.
    Vcd = Vrd2i = Vwdi = Vwfpi = VwBR = Vrd2iN = VrdTr = VrdTrN = 0;
    double VRcdS = 0, VRcdFp = 0, VRcdB = 0, VRcdF = 0;

    if (tanTeta != 0) {
        if (!NoStaffe) Vwdi = 0.9 * d * fywdT_ * AswSt / tanTeta;
        if (!NoFerriP)
            Vwfpi = 0.9 * d * fywdT_ * AswFp * (std::sin(alfaP) / tanTeta + std::cos(alfaP));
        if (piatta) VwBR = 0.9 * d * fysT_ * AswBR / tanTeta;
    }

    const double fck = fckT_ / 1000;
    const double vRdc =
        0.18 * Kp * std::cbrt(100 * rol * fck) / Mat.Gamcp + 0.15 * sigmaCp;
    const double vMin = 0.035 * std::pow(Kp, 1.5) * std::sqrt(fck) + 0.15 * sigmaCp;
    // Stresses in N/mm² times bw·d in m², ·1000, give kN.
    Vcd = std::max(vRdc, vMin) * bw * d * 1000;

    if (tanTeta != 0) {
        const double cotTeta = 1 / tanTeta;
        const double aC = AlfaC(sigmaCp);
        const auto puntone = [&](double cotAlfa) {
            return Puntone(d, bw, fcdT_, aC, cotAlfa, cotTeta);
        };
        if (AswSt > 0) VRcdS = puntone(0);
        if (AswFp > 0 && std::tan(alfaP) != 0) VRcdFp = puntone(1 / std::tan(alfaP));
        if (piatta) VRcdB = puntone(0);
        if (Arinf > 0 && pasRinf1 > 0) {
            // At 90° the cotangent is taken as exactly 0, since tan(beta) has no finite value
            // there.
            if (Uguale(beta, Angolo90))
                VRcdF = puntone(0);
            else if (FibraContribuisce(teta, beta))
                VRcdF = puntone(1 / std::tan(beta));
        }
    }

    // Only layout 6 lets the fibre count for negative shear.
    const bool fibraNegativo = TipoConf == 6;
    if (piatta) {
        // A flat beam takes no fibre; its negative twins drop the bent bars.
        Vrd2i = MediaPesata({{Vwdi, VRcdS}, {VwBR, VRcdB}, {Vwfpi, VRcdFp}});
        Vrd2iN = MediaPesata({{Vwdi, VRcdS}, {VwBR, VRcdB}});
        VrdTr = Vwdi + Vcd + Vwfpi + VwBR;
        VrdTrN = Vwdi + Vcd + VwBR;
    } else {
        Vrd2i = MediaPesata({{Vwdi, VRcdS}, {Vwfpi, VRcdFp}, {Vrinf, VRcdF}});
        Vrd2iN = fibraNegativo ? MediaPesata({{Vwdi, VRcdS}, {Vrinf, VRcdF}}) : VRcdS;
        VrdTr = Vwdi + Vcd + Vwfpi + Vrinf;
        VrdTrN = Vwdi + Vcd + (fibraNegativo ? Vrinf : 0);
    }
}

void TAGLIO::Calcolo(SezCAP& S, const MATERIALI& Mat, double Msd, double Pfin) {
    TetaNonCalcolato = false;
    Init(S, Mat, Msd);
    // The fibre uses the depth to the lowest level, HuI, whatever the sign of Msd.
    if (beta > 0) Vrinf = CalcolaFfd_Fed_Vrinf(S, Mat, beta, pasRinf1, S.HuI());
    VerifNormIta(S, Mat, Pfin);
    Vrd = Min(Vrd2i, VrdTr);
    VrdN = Min(Vrd2iN, VrdTrN);
}

double TAGLIO::TetaEc2(SezCAP& S, const MATERIALI& Mat, double Msd, double Pfin) {
    Init(S, Mat, Msd);
    CalcAswt();
    Vrinf = CalcolaFfd_Fed_Vrinf(S, Mat, beta, pasRinf1, S.HuI());
    const double aC = AlfaC(SigmaCp(S, Pfin));
    const double tirante = Mat.fyd() * AswSt;
    // Strut aC·0.5·bw·fcd·cot/(1+cot²) equals tie fyd·Asw·cot (0.9d cancels) when cot² =
    // D/tirante. Example: aC = 1, bw = 0.3, fcd = 20000, tirante ≈ 195.65 give D ≈ 2804.35 and cot
    // ≈ 3.79, clamped to 2.5.
    const double D = aC * 0.5 * Bw * fcdT_ - tirante;
    // The angle stays within the code's range: an equality beyond cot θ = 2.5 (without
    // stirrups: at no finite angle) takes 2.5; one below cot θ = 1, or none at all because
    // the strut is the weaker at every angle, takes 1.
    if (D <= 0) {
        if (sink_)
            sink_->mostra("Attenzione!",
                          "Impossibile calcolare l'angolo per cui si verifca VRcd = VRds",
                          MsgIcon::NoIcon);
        return std::atan(1 / CotTetaMin);
    }
    const double cot = tirante > 0 ? std::sqrt(D / tirante) : CotTetaMax;
    return std::atan(1 / std::clamp(cot, CotTetaMin, CotTetaMax));
}

std::string TAGLIO::TipoConfStringa(int Index) {
    static const char* const nomi[] = {"U-JACKETING-45°",       "U-JACKETING-90°",
                                       "U-JACKETING-45° An",    "U-JACKETING-90° An",
                                       "COMPLETE WRAPPING-45°", "COMPLETE WRAPPING-90°"};
    // Index 1..6; any other gives an empty name.
    return Index >= 1 && Index <= 6 ? nomi[Index - 1] : "";
}

bool TAGLIO::AngoloNullo(double beta) { return std::abs(std::sin(beta)) < Tolleranza; }

bool TAGLIO::NastriTesi(double teta, double beta) {
    if (AngoloNullo(beta)) return false;
    // cot θ + cot β = sin(θ + β) / (sin θ · sin β): the sign without the division.
    const double somma = std::sin(teta + beta);
    // The sum's sign flips when sin θ·sin β is negative. θ = 45°, β = 150°: sin 195° < 0, so not
    // stretched.
    return (std::sin(teta) * std::sin(beta) > 0 ? somma : -somma) > Tolleranza;
}

bool TAGLIO::FibreSotto45(double beta) { return beta > 0 && !AngoloNullo(beta) && !MagUg(beta, Angolo45); }

bool TAGLIO::FibraContribuisce(double teta, double beta) { return NastriTesi(teta, beta) && !FibreSotto45(beta); }

void TAGLIO::EliminaRinforzo() {
    KRinf = 0;
    Arinf = 0;
    spRinf = 0;
    BfRinf = 0;
}

double TAGLIO::PassoTrasversale(double passo, double angolo) { return std::sin(angolo) * passo; }

bool TAGLIO::CotTetaNeiLimiti(double teta) {
    const double t = std::tan(teta);
    // A zero angle has no finite cotangent and is out of range.
    if (t == 0) return false;
    const double c = 1 / t;
    return MagUg(c, CotTetaMin) && MinUg(c, CotTetaMax);
}

namespace {
// "teta = 10°": the angle in degrees to two decimals.
std::string TestoTeta(double teta, char sep) {
    constexpr double GradiPerRadiante = 180 / PiGreco12;
    // Rounded to hundredths of a degree before formatting.
    return "teta = " + TestoNum(std::round(teta * GradiPerRadiante * 100) / 100, sep) + "\u00B0";
}
}  // namespace

std::string TAGLIO::MotivoTetaFuoriLimiti(double teta, char sep) {
    return TestoTeta(teta, sep) + " fuori dai limiti " + TestoNum(CotTetaMin, sep) + " <= cot(teta) <= " +
           TestoNum(CotTetaMax, sep);
}

std::string TAGLIO::MotivoTetaNonCalcolato(double teta, char sep) {
    return TestoTeta(teta, sep) + " modificato dopo il calcolo: verifica da ripetere";
}

}  // namespace miradux
