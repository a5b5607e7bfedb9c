/*
 * Computes the values that follow from the stored material data, fills the three point tables of
 * the laws, and evaluates the stress-strain laws, secant moduli and inverse strand law that the
 * checks call. Deriva sets fck, Er and eruF first, and then DerivaLimiti sets the service limits
 * and refills the tables, which read fcd, fyd, fpd and fp1d. SigCls takes its admissible range
 * from row 0 of the concrete table, and EpsApr takes its proof strain from row 1 of the strand
 * table, so both follow the last fill.
 */
#include "materials/MATERIALI.h"

#include <cmath>
#include <stdexcept>

#include "model/MessageSink.h"
#include "model/Tools.h"

namespace miradux {

namespace {

double segno(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Confidence factor of a knowledge level; any value other than 1, 2, 3 gives 0.
double fattoreConfidenza(double LC) {
    // A higher knowledge level gives a lower factor; the comparison is exact, so 1.5 gives 0 and,
    // through diviso, a design strength of 0.
    if (LC == 1) return 1.35;
    if (LC == 2) return 1.2;
    if (LC == 3) return 1.0;
    return 0;
}

// Strength divided by a factor; a zero factor (damaged data) gives 0 rather than infinity.
double diviso(double v, double fattore) { return fattore == 0 ? 0 : v / fattore; }

// Bilinear steel law, odd in the strain: elastic up to fLim/E, then the plateau fLim
// (hardening false) or the line from fLim at the elastic limit to fEnd at epsEnd, which
// stays at fEnd beyond epsEnd: no stress passes the design strength at the end of the line.
double leggeAcciaio(double eps, double E, double fLim, double fEnd, double epsEnd, bool hardening) {
    // Without a modulus there is no elastic limit, so every strain gives 0.
    if (E == 0) return 0;
    const double eLim = fLim / E;
    // Example: E = 200e6 and fLim = 391000 give eLim ≈ 0.001955; eps = 0.001 stays elastic at
    // 200000.
    if (std::fabs(eps) <= std::fabs(eLim)) return E * eps;
    const double s = segno(eps);
    const double luce = std::fabs(epsEnd) - std::fabs(eLim);
    // An end strain equal to the elastic limit would make luce 0 and divide by zero on the line,
    // so the plateau is used instead.
    if (!hardening || luce == 0) return s * fLim;
    if (std::fabs(eps) >= std::fabs(epsEnd)) return s * fEnd;
    // Interpolation on |eps|: halfway between eLim and epsEnd gives the mean of fLim and fEnd,
    // with the sign of eps.
    return s * fLim + (fEnd - fLim) * s * (std::fabs(eps) - std::fabs(eLim)) / luce;
}

// Beyond a limited end strain (an end of DeformazioneIllimitata or more has no limit).
bool oltreFine(double eps, double fine) {
    // With an end strain of 500 or more the verdict is always false, so an unlimited law never
    // flags a strain.
    return std::fabs(fine) < MATERIALI::DeformazioneIllimitata && !MinUg(std::fabs(eps), std::fabs(fine));
}

const char* const MsgCls = "La deformazione nel cls supera i limiti ammissibili";
const char* const MsgFib = "La deformazione della fibra di rinforzo supera i limiti ammissibili";

}  // namespace

// ---------------------------------------------------------------- tables

void MATERIALI::Tabella::dimensiona(int ultimaRiga, int ncol) {
    // ultimaRiga is the index of the last row, so there are ultimaRiga + 1 rows; resizing sets
    // every value to zero.
    righe_ = ultimaRiga + 1;
    colonne_ = ncol;
    v_.assign(static_cast<std::size_t>(righe_) * static_cast<std::size_t>(colonne_), 0.0);
}

std::size_t MATERIALI::Tabella::indice(int R, int c) const {
    // Example: in a 3-column table, (2, 1) maps to index 2·3 + 0 = 6.
    if (R < 0 || R >= righe_ || c < 1 || c > colonne_)
        throw std::out_of_range("law table index out of range");
    return static_cast<std::size_t>(R * colonne_ + c - 1);
}

double MATERIALI::Tabella::at(int R, int c) const { return v_[indice(R, c)]; }
double& MATERIALI::Tabella::at(int R, int c) { return v_[indice(R, c)]; }

double MATERIALI::LegClsD(int R, int c) const { return LegClsD_.at(R, c); }
void MATERIALI::setLegClsD(int R, int c, double v) { LegClsD_.at(R, c) = v; }
double MATERIALI::LegAorD(int R, int c) const { return LegAorD_.at(R, c); }
void MATERIALI::setLegAorD(int R, int c, double v) { LegAorD_.at(R, c) = v; }
double MATERIALI::LegAprD(int R, int c) const { return LegAprD_.at(R, c); }

// A count of zero or less leaves that table as it was, both its size and its values.
void MATERIALI::MatDim(int nCls, int /*nGet: a scratch table nobody keeps*/, int nAor, int nApr) {
    if (nCls > 0) LegClsD_.dimensiona(nCls, 3);
    if (nAor > 0) LegAorD_.dimensiona(nAor, 2);
    if (nApr > 0) LegAprD_.dimensiona(nApr, 2);
}

void MATERIALI::FillMatCls() {
    constexpr int UltimaRiga = 32;
    constexpr int Passi = 30;  // steps of the parabola, rows 1 to 31
    LegClsD_.dimensiona(UltimaRiga, 3);
    // Row 0 holds the admissible strain range 0..epcu that SigCls reads; it is not a point of the
    // law.
    LegClsD_.at(0, 1) = 0;
    LegClsD_.at(0, 2) = epcu;

    const double fcdOra = fcd();
    // Example: epcy = 0.002 gives steps of about 0.0000667, so row 31 reaches epcy, give or take
    // rounding, where the shape factor is 1.
    const double passo = epcy / Passi;
    LegClsD_.at(1, 1) = 0;
    for (int R = 2; R <= Passi + 1; ++R) LegClsD_.at(R, 1) = LegClsD_.at(R - 1, 1) + passo;
    for (int R = 1; R <= Passi + 1; ++R) {
        const double e = LegClsD_.at(R, 1);
        // This is r(2 − r) with r = e/epcy: 0 at the origin and 1 at epcy. Column 2 scales it by
        // fck and column 3 by fcd.
        const double forma = (2.0 / epcy - e / (epcy * epcy)) * e;
        LegClsD_.at(R, 2) = forma * fck;
        LegClsD_.at(R, 3) = forma * fcdOra;
    }
    // Row 32 closes the rectangle, with full strength at the ultimate strain.
    LegClsD_.at(UltimaRiga, 1) = epcu;
    LegClsD_.at(UltimaRiga, 2) = fck;
    LegClsD_.at(UltimaRiga, 3) = fcdOra;
}

void MATERIALI::FillMatAor() {
    LegAorD_.dimensiona(4, 2);
    const double f = fyd();
    // A non-positive modulus puts both yield points at zero strain.
    const double ey = Es > 0 ? epyd() : 0;
    // Row 0 holds the strain range −epsu..epsu. Rows 1 to 4 are the plastic law, going from
    // tension rupture through the two yield points to compression rupture; no hardening is stored
    // here.
    const double righe[5][2] = {{-epsu, epsu}, {-epsu, -f}, {-ey, -f}, {ey, f}, {epsu, f}};
    for (int R = 0; R <= 4; ++R)
        for (int c = 1; c <= 2; ++c) LegAorD_.at(R, c) = righe[R][c - 1];
}

void MATERIALI::FillMatApr() {
    LegAprD_.dimensiona(4, 2);
    const double f1 = fp1d();
    const double fu = fpd();
    const double a = Ep > 0 ? -f1 / Ep : 0;
    const double b = Ep > 0 ? -epsuP : 0;
    // Here row 0 is a point too: the tension end (−epsuP, −fpd), the proof point, the origin, and
    // then their mirror images.
    const double righe[5][2] = {{b, -fu}, {a, -f1}, {0, 0}, {-a, f1}, {-b, fu}};
    for (int R = 0; R <= 4; ++R)
        for (int c = 1; c <= 2; ++c) LegAprD_.at(R, c) = righe[R][c - 1];
}

// ---------------------------------------------------------------- derived values

double MATERIALI::fckDa(double Rck) { return 0.83 * Rck; }

// Rck goes from kN/m² to N/mm² for the 2/3 power and back again; Rck = 30000 gives
// 0.27·30^(2/3)·1000 ≈ 2607.
double MATERIALI::fctmDa(double Rck) { return 0.27 * std::pow(Rck / 1000.0, 2.0 / 3.0) * 1000.0; }

double MATERIALI::ErDa(double alfaFe, double Err) { return alfaFe * Err; }

// Example: eruL 0.015, na 0.85 and Yr 1.1 give about 0.0116.
double MATERIALI::eruFDa(double eruL, double na, double Yr) { return diviso(eruL * na, Yr); }

void MATERIALI::Deriva() {
    // TensLimiti and the concrete table read fck and Er, so both are set before DerivaLimiti.
    fck = fckDa(Rck);
    Er = ErDa(alfaFe, Err);
    eruF = eruFDa(eruL, na, Yr);
    DerivaLimiti();
}

void MATERIALI::DerivaLimiti() {
    ErrM = ErrMTaglio;
    ErM = ErDa(alfaFe, ErrM);
    // This follows whatever eruF holds, so it is current only after Deriva has set eruF.
    eruFl = eruF / 1.5;
    TensLimiti();
    FillMatCls();
    FillMatAor();
    FillMatApr();
}

// ---------------------------------------------------------------- service limits

void MATERIALI::TensLimiti() {
    // Index 0 is the quasi-permanent limit and index 1 the rare one, which SigLimC reads as 1 and
    // 2.
    SigLimC_[0] = 0.45 * fck;
    SigLimC_[1] = 0.6 * fck;
    // Steel and strand limits are negative because tension is negative.
    SigLimS = -0.8 * fyk;
    fctm = fctmDa(Rck);
    sigRMax = Nl * na * Er * eruL;
    SigLimP = -0.8 * fpk;
}

double MATERIALI::SigLimC(int R) const {
    if (R < 1 || R > 2) throw std::out_of_range("SigLimC: index must be 1 or 2");
    return SigLimC_[static_cast<std::size_t>(R - 1)];
}

void MATERIALI::setSigLimC(int R, double v) {
    if (R < 1 || R > 2) throw std::out_of_range("SigLimC: index must be 1 or 2");
    SigLimC_[static_cast<std::size_t>(R - 1)] = v;
}

// ---------------------------------------------------------------- design values

double MATERIALI::Ec() const { return 5700.0 * std::sqrt(Rck / 1000.0) * 0.85 * 1000.0; }

double MATERIALI::fcd() const {
    // With mean values, MediFlex 0 uses fck as it stands; otherwise fck is divided by the
    // confidence factor of LCc, and an LCc outside 1..3 makes fcd 0.
    if (!ValoriMediCls) return diviso(fck * alfa, Gamcp);
    if (MediFlex == 0) return fck;
    return diviso(fck, FCc(LCc));
}

double MATERIALI::fyd() const {
    if (!ValoriMediAs) return diviso(fyk, Gams);
    if (MediFlex == 0) return fyk;
    return diviso(fyk, FCs(LCs));
}

double MATERIALI::fud() const { return TipoLegAcciaio == 1 ? k * fyd() : fyd(); }
double MATERIALI::epyd() const { return diviso(fyd(), Es); }
double MATERIALI::fpd() const { return diviso(fpk, GamP); }
double MATERIALI::fp1d() const { return diviso(fp1k, GamP); }
double MATERIALI::fctk() const { return fctmDa(Rck) * 0.7; }
double MATERIALI::Gc() const { return Ec() * 0.5 * 0.2 / 1.2; }
// Both arguments are ignored. Example: Rck 30000 gives fctk ≈ 1825 and, with Gamcp 1.5, about 304.
double MATERIALI::tau_rd(int, int) const { return std::fabs(diviso(0.25 * fctk(), Gamcp)); }
MATERIALI::CalcestruzzoCopriferro MATERIALI::Copriferro() const {
    // A nonzero RckS returns the stored fckS and fctmS as they stand, without recomputing them.
    if (RckS != 0) return {RckS, fckS, fctmS};
    return {Rck, fckDa(Rck), fctmDa(Rck)};
}

void MATERIALI::setRckS(double Rck) {
    RckS = Rck;
    fckS = fckDa(Rck);
    fctmS = fctmDa(Rck);
}

double MATERIALI::FCc(double LC) { return fattoreConfidenza(LC); }
double MATERIALI::FCs(double LC) { return fattoreConfidenza(LC); }

// ---------------------------------------------------------------- laws

Tensione MATERIALI::SigCls(double eps, MessageSink* avvisi) const {
    // The admissible range is the one of the last table fill; before any fill, the members.
    const double lo = LegClsD_.vuota() ? 0.0 : LegClsD_.at(0, 1);
    const double hi = LegClsD_.vuota() ? epcu : LegClsD_.at(0, 2);
    if (!MagUg(eps, lo) || !MinUg(eps, hi)) {
        if (avvisi) avvisi->mostra("Attenzione!", MsgCls, MsgIcon::Critical);
        return {0, true};
    }
    if (eps >= epcy) return {fcd(), false};
    // Example: fcd 14110, epcy 0.002 and eps 0.001 give r = 0.5 and a stress of about 10583.
    const double r = eps / epcy;
    return {fcd() * r * (2 - r), false};
}

Tensione MATERIALI::SigAor(double eps) const {
    return {leggeAcciaio(eps, Es, fyd(), fud(), epsu, TipoLegAcciaio == 1), oltreFine(eps, epsu)};
}

Tensione MATERIALI::SigApr(double eps) const {
    return {leggeAcciaio(eps, Ep, fp1d(), fpd(), epsuP, TipoLegAcciaioP == 1), oltreFine(eps, epsuP)};
}

Tensione MATERIALI::SigFib(double eps, double eru, MessageSink* avvisi) const {
    // Only a negative strain carries stress; an accepted compression gives 0.
    if (MagUg(eps, -eru)) return {eps < 0 ? Er * eps : 0, false};
    if (avvisi) avvisi->mostra(TitoloCalcoloImpossibile, MsgFib, MsgIcon::Critical);
    return {0, true};
}

double MATERIALI::EsecCls(double epc) const {
    // alfa applies on top of the fcd of the law.
    const double f = alfa * fcd();
    // Concrete in tension has no secant modulus.
    if (epc < 0) return 0;
    // Near zero strain the secant is 0/0, so the tangent of the parabola at that strain is used
    // instead.
    if (epc < Tolleranza) return 2 * f * (1 - epc / epcy) / epcy;
    // On the rectangle the stress is constant, so the secant falls as f/epc.
    if (epc >= epcy) return f / epc;
    return f * (epc / epcy) * (2 - epc / epcy) / epc;
}

double MATERIALI::EsecAs(double epc) const {
    if (Es == 0) return 0;
    const double f = fyd();
    // Beyond yield this uses the plateau stress fyd even when the law hardens.
    if (std::fabs(epc) <= std::fabs(epyd())) return Es;
    return f / std::fabs(epc);
}

// At zero strain the initial modulus replaces 0/0.
double MATERIALI::EsecAp(double epc) const { return epc == 0 ? Ep : SigApr(epc).sig / epc; }

double MATERIALI::EsecAr(double epc) const { return epc <= 0 ? Er : 0; }

double MATERIALI::EpsApr(double sig) const {
    const double f1 = fp1d();
    // At or above the proof stress, the strain follows the hardening line from the first point,
    // which is table row 1, or f1/Ep before any fill.
    if (std::fabs(sig) >= std::fabs(f1)) {
        const double ep1 = LegAprD_.vuota() ? (Ep > 0 ? f1 / Ep : 0) : std::fabs(LegAprD_.at(1, 1));
        const double s = segno(sig);
        const double Eh = std::fabs((fpd() - f1) / (epsuP - ep1));
        // A flat upper branch has no strain beyond its first point: stay there.
        if (Eh == 0 || !std::isfinite(Eh)) return s * ep1;
        return s * ep1 + (std::fabs(sig) - std::fabs(f1)) * s / Eh;
    }
    return Ep == 0 ? 0 : sig / Ep;
}

// ---------------------------------------------------------------- homogenisation

namespace {
std::size_t stadio(int c) {
    // Stages 1..3 map to indices 0..2; any other stage throws.
    if (c < 1 || c > 3) throw std::out_of_range("homogenisation stage must be 1 to 3");
    return static_cast<std::size_t>(c - 1);
}
}  // namespace

double MATERIALI::Mf(int c) const { return Mf_[stadio(c)]; }
void MATERIALI::setMf(int c, double v) { Mf_[stadio(c)] = v; }
double MATERIALI::mp(int c) const { return mp_[stadio(c)]; }
void MATERIALI::setmp(int c, double v) { mp_[stadio(c)] = v; }

// ---------------------------------------------------------------- report words

std::string MATERIALI::Ambiente(int cod) {
    // Codes other than 1..3 give empty text.
    switch (cod) {
        case 1: return "poco aggressivo";
        case 2: return "moderatamente aggressivo";
        case 3: return "molto aggressivo";
        default: return {};
    }
}

std::string MATERIALI::RotturaAcciaioR(double eps, const std::string& Pos) const {
    // Only the hardening law reports rupture, and only when |eps| equals epsuR as Uguale judges.
    if (TipoLegAcciaio == 1 && Uguale(std::fabs(eps), std::fabs(epsuR)))
        return "rottura acciaio" + Pos;
    return {};
}

}  // namespace miradux
