#pragma once
// The materials of one project: concrete, ordinary steel, prestressing steel and fibre,
// their partial, conversion and confidence factors, the design values, the constitutive
// laws used by the checks, the service stress limits and the point tables of the laws.
//
// Units as held: stresses and moduli in kN/m² (25000 = 25 N/mm²), strains as pure
// numbers (0.0035 = 3.5 per mille; 500 stands for an unlimited strain), factors as pure
// numbers. Compression positive, tension negative.
//
// A fresh object holds zero, false or the empty text everywhere and the three law
// tables have no storage; the new-project defaults and the project file set it up.

#include <array>
#include <string>
#include <vector>

namespace miradux {

class MessageSink;

// The stress that a law gives at a strain, with the law's verdict on the strain.
struct Tensione {
    double sig = 0;      // kN/m²
    bool oltre = false;  // the strain lies beyond the range of the law
};

class MATERIALI {
public:
    // An end strain of the steel laws that stands for "no limit".
    static constexpr double DeformazioneIllimitata = 500;
    // The nominal modulus of the shear wraps' fibre whatever the fibre kind, kN/m².
    static constexpr double ErrMTaglio = 390000000;
    // The last rows of the concrete-class and steel-type lists ("altro"): classeC and
    // classeA lie from 0 to these.
    static constexpr int ClasseAltro = 10;
    static constexpr int TipoAcciaioAltro = 6;

    // --- Concrete (kN/m² unless stated) ---
    double alfa = 0;     // long-term coefficient of the strength in fcd
    double Gamcp = 0;    // partial factor of concrete
    double Rck = 0;      // cube strength (mean when ValoriMediCls)
    double fck = 0;      // cylinder strength, 0.83 Rck (mean when ValoriMediCls)
    double fctm = 0;     // mean tensile strength, computed by TensLimiti
    // The substrate (cover) concrete of the debonding check as the user gave it; 0 in RckS:
    // as the beam's concrete (read them through Copriferro()).
    double RckS = 0;     // cube strength
    double fckS = 0;     // 0.83 RckS
    double fctmS = 0;    // mean tensile strength
    double epcy = 0;     // strain at the end of the parabola
    double epcu = 0;     // ultimate strain
    int NptiCls = 0;

    // --- Ordinary steel ---
    double fyk = 0;      // yield strength (mean when ValoriMediAs), kN/m²
    double Es = 0;       // modulus, kN/m²
    double Gams = 0;     // partial factor
    double epsu = 0;     // end strain of the law (500 = unlimited)
    double epsuR = 0;    // rupture strain used by the bending check
    bool CodeIllim = false;
    int NptiAor = 0;
    double k = 0;        // hardening ratio ft/fy
    int TipoLegAcciaio = 0;  // 0 elastic-perfectly plastic, 1 bilinear with hardening
    std::string TipoAcciaio; // ductility class "C", "A" or empty
    double SigLimS = 0;  // service limit, computed by TensLimiti, kN/m² (negative)
    bool ValoriNorma = false;  // k and epsu follow the steel class

    // --- Prestressing steel ---
    int TipoLegAcciaioP = 0;   // same coding as TipoLegAcciaio
    double fpk = 0;      // tensile strength fptk, kN/m²
    double fp1k = 0;     // 1 % proof stress, kN/m²
    double epsuP = 0;    // end strain of the law (500 = unlimited)
    double Ep = 0;       // modulus, kN/m²
    double GamP = 0;     // partial factor
    double Sspi = 0;
    int NptiApr = 0;
    double SigLimP = 0;  // service limit, computed by TensLimiti, kN/m² (negative)
    int ClassEsposiz = 0;
    double mg = 0;       // third homogenisation coefficient

    // --- Fibre ---
    double Err = 0;      // nominal modulus Ef, kN/m²
    double alfaFe = 0;   // reduction factor on Ef
    double Er = 0;       // design modulus alfaFe * Err, kN/m²
    double ErrM = 0;     // nominal modulus for the shear strengthening, ErrMTaglio, kN/m²
    double ErM = 0;      // alfaFe * ErrM, kN/m²
    double eruLM = 0;    // characteristic rupture strain for the shear strengthening
    double Ga = 0;       // shear modulus of the adhesive, kN/m²
    double eruL = 0;     // characteristic rupture strain
    double eruF = 0;     // design rupture strain na * eruL / Yr
    double eruFl = 0;    // limit of the lateral strips, eruF / 1.5
    double sigRMax = 0;  // service limit of the fibre, kN/m²
    double mr = 0;       // homogenisation coefficient fibre/concrete
    double Yr = 0;       // partial factor for rupture
    double na = 0;       // environmental conversion factor
    double Nl = 0;       // long-term conversion factor
    double YrdA = 0;     // partial factor for debonding
    double YrdF = 0;     // model factor for bending
    double YrdT = 0;     // model factor for shear
    double YrdC = 0;     // model factor for confinement
    double Kcr = 0;      // intermediate-debonding factor
    double Kc = 0;

    bool HeightRinf = false;

    double tauAd = 0;
    double Kconc = 0;
    int CondAmb = 0;
    int classeC = 0;     // row of the concrete-class list (10 = "altro")
    int classeA = 0;     // row of the steel-type list (6 = "altro")
    bool Hmod = false;   // high-modulus fibre chosen
    bool Hres = false;   // high-strength fibre chosen
    double LCc = 0;      // knowledge level of the concrete, 1 to 3
    double LCs = 0;      // knowledge level of the ordinary steel, 1 to 3
    bool ValoriMediCls = false;
    bool ValoriMediAs = false;
    bool ValoriMediAp = false;
    int MediFlex = 0;    // ductile mechanisms: 0 mean values, 1 divided by the confidence factor
    int MediTag = 0;     // brittle mechanisms: 0, 1, or 2 also divided by the partial factor

    // --- Values that follow from the data above ---
    // Each value that follows from others, by the one function that computes it: the cylinder
    // strength and mean tensile strength of a concrete of cube strength Rck (kN/m²), the
    // design modulus of the fibre (kN/m²) and its design rupture strain (0 without a factor).
    static double fckDa(double Rck);
    static double fctmDa(double Rck);
    static double ErDa(double alfaFe, double Err);
    static double eruFDa(double eruL, double na, double Yr);
    // Brings every value that follows from the materials' own data into line: fck from Rck,
    // Er from alfaFe and Err, the design strain eruF from eruL, na and Yr, then DerivaLimiti.
    // The materials dialogs call it after each change and at their confirmation, and so does
    // the new project; the project file refuses these values when they disagree with their data.
    void Deriva();
    // What follows from the stored values and the project file does not carry, or carries
    // and recomputes on loading: the service limits with fctm and sigRMax, eruFl = eruF / 1.5,
    // ErrM and ErM = alfaFe · ErrM, the law tables.
    void DerivaLimiti();

    // --- Service limits ---
    void TensLimiti();
    double SigLimC(int R) const;            // R = 1 quasi-permanent, 2 rare
    void setSigLimC(int R, double v);

    // --- Law tables (rows from 0, columns from 1, as the fill operations size them) ---
    double LegClsD(int R, int c) const;
    void setLegClsD(int R, int c, double v);
    double LegAorD(int R, int c) const;
    void setLegAorD(int R, int c, double v);
    double LegAprD(int R, int c) const;     // read only: the inverse tendon law uses it
    void MatDim(int nCls, int nGet, int nAor, int nApr);
    void FillMatCls();
    void FillMatAor();
    void FillMatApr();

    // --- Design values, kN/m² ---
    double Ec() const;
    double fcd() const;
    // Ordinary steel as its law uses it: the stress at the end strain (k·fyd with hardening,
    // fyd itself with the plastic law) and the yield strain fyd / Es (0 without a modulus).
    double fud() const;
    double fyd() const;
    double epyd() const;
    double fpd() const;
    double fp1d() const;
    double fctk() const;
    double Gc() const;
    double tau_rd(int j, int G) const;
    static double FCc(double LC);
    static double FCs(double LC);

    // --- Cover concrete of the debonding check, kN/m² ---
    struct CalcestruzzoCopriferro {
        double Rck = 0, fck = 0, fctm = 0;
    };
    // The one in use: the cover concrete the user gave, else (RckS 0) the beam's own, so
    // that it follows every change of the beam's class.
    CalcestruzzoCopriferro Copriferro() const;
    // The user gives the cover concrete by its cube strength, with fckS and fctmS that
    // follow from it; 0 makes it follow the beam's concrete again.
    void setRckS(double Rck);

    // --- Constitutive laws and secant moduli ---
    // Each law keeps nothing of a call: it gives the stress and its verdict on the strain.
    // Concrete: parabola-rectangle with fcd within the range of the last table fill (before
    // any fill 0 to epcu); beyond it 0, and its message goes to `avvisi` (null: silent).
    Tensione SigCls(double eps, MessageSink* avvisi) const;
    // Steel and strands: the bilinear laws; beyond their end strain the hardening line
    // stays at its end strength (k·fyd, fpd) and the plateau at fyd, fp1d. The verdict
    // judges the end strain when it is limited (below DeformazioneIllimitata).
    Tensione SigAor(double eps) const;
    Tensione SigApr(double eps) const;
    // Fibre: tension only, Er·eps down to the rupture strain -eru; beyond it 0, and its
    // message goes to `avvisi` (null: silent).
    Tensione SigFib(double eps, double eru, MessageSink* avvisi) const;
    double EsecCls(double epc) const;
    double EsecAs(double epc) const;
    double EsecAp(double epc) const;
    double EsecAr(double epc) const;
    double EpsApr(double sig) const;

    // --- Homogenisation coefficients, stage c = 1 to 3 ---
    double Mf(int c) const;
    void setMf(int c, double v);
    double mp(int c) const;
    void setmp(int c, double v);

    // --- Report words ---
    static std::string Ambiente(int cod);
    std::string RotturaAcciaioR(double eps, const std::string& Pos) const;

    // Every member, flag and law table alike (the dialogs tell a change by it).
    bool operator==(const MATERIALI&) const = default;

private:
    // Rows 0..last by columns 1..ncol; empty until sized.
    class Tabella {
    public:
        void dimensiona(int ultimaRiga, int ncol);
        bool vuota() const { return v_.empty(); }
        double at(int R, int c) const;
        double& at(int R, int c);
        bool operator==(const Tabella&) const = default;

    private:
        std::size_t indice(int R, int c) const;
        int righe_ = 0;
        int colonne_ = 0;
        std::vector<double> v_;
    };

    Tabella LegClsD_;
    std::array<double, 3> Mf_{};
    Tabella LegAorD_;
    std::array<double, 3> mp_{};
    Tabella LegAprD_;
    std::array<double, 2> SigLimC_{};
};

}  // namespace miradux
