#pragma once
// The one cross-section that a project checks: concrete layers, bar levels, strand
// levels, the CFRP at the bottom, top and side faces, and the table of geometric
// properties Cg. Heights are measured up from the bottom edge, depths down from the
// top edge; lengths in m, areas in m², second moments in m⁴.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/MessageSink.h"

namespace miradux {

class SezCAP {
public:
    // Sized bounds of the tables.
    static constexpr int MaxStrati = 50;          // rows of Tr
    static constexpr int MaxLivelli = 20;         // rows of Af and of Ap
    static constexpr int MaxStrisceLaterali = 10; // rows of PosStrati
    static constexpr int RigheCg = 8;
    static constexpr int ColonneCg = 5;
    static constexpr int ColonneTr = 3;
    static constexpr int ColonneAf = 5;
    static constexpr int ColonneAp = 6;

    // Fibre positions, the index of Arinf, KRinf, NStrati, Nstrisce, spRinf, BfRinf.
    static constexpr int RinfInf = 0;   // bottom face
    static constexpr int RinfSup = 1;   // top face
    static constexpr int RinfLat = 2;   // side faces

    int Nt = 0;              // concrete layers in use (at most 50)
    int Ng = 0;              // layers of the second stack Tg: never set, always 0
    int Nl = 0;              // bar levels in use (at most 20)
    int Np = 0;              // strand levels in use (at most 20)
    int NcarParz = 0;        // unused, kept with the data
    double Yi = 0;           // m, height of the prestressing resultant (force mode)
    double Sr = 0;           // carried by the project file only
    double Rc = 0;           // m, corner radius for shear wrapping
    double LaInf = 0;        // mm, available anchorage length of the bottom fibre
    double LaSup = 0;        // mm, available anchorage length of the top fibre
    double ta = 0;           // m, adhesive thickness
    double tc = 0;           // m, concrete thickness of the interface check
    int NumLati = 0;         // unused, 2 in a new project
    int Forma = 0;           // 0 rectangular, 1 T or inverted T, 2 generic outline
    bool TraveSpessore = false;  // beam within the slab thickness

    // Layer table, layer 1 on top: c = 1 top width, 2 bottom width, 3 height (m).
    double Tr(int R, int c) const;
    void setTr(int R, int c, double v);
    // Second layer stack with the columns of Tr; never filled.
    double Tg(int R, int c) const;
    void setTg(int R, int c, double v);
    // Bar levels, level 1 lowest as the dialogs leave them (a file may hold them in any
    // order: AfInf, AfSup): c = 1 bars, 2 diameter (m), 3 area of one bar (m²),
    // 4 height (m), 5 area of the level (m²).
    double Af(int R, int c) const;
    void setAf(int R, int c, double v);
    // Fibre area at position R = 0..2 (m²); 0 means no fibre there.
    double Arinf(int R) const;
    void setArinf(int R, double v);
    // Product number at position R (row of the product table); stored rounded half to even.
    double KRinf(int R) const;
    void setKRinf(int R, double v);
    int NStrati(int R) const;
    void setNStrati(int R, int v);
    // Strips at position R; at position 2 the number of lateral strip heights (at most 10).
    int Nstrisce(int R) const;
    void setNstrisce(int R, int v);
    // Fibre thickness at position R, all plies together (m).
    double spRinf(int R) const;
    void setspRinf(int R, double v);
    // Strip width at position R (m); at position 2 the height a side strip covers.
    double BfRinf(int R) const;
    void setBfRinf(int R, double v);
    // Strand levels in their entered order: c = 1 strands, 2 height (m), 3 diameter (m),
    // 4 area of one strand (m²), 5 area of the level (m²), 6 strand type 1..6.
    double Ap(int R, int c) const;
    void setAp(int R, int c, double v);
    // The lowest and the highest strand level by height (the first of equal ones); 0
    // without strand levels.
    int ApInf() const;
    int ApSup() const;
    // The same for the bar levels, which a file may hold in any order; 0 without bar levels.
    int AfInf() const;
    int AfSup() const;
    // Area of the bar rows at the height of the lowest (highest) bar level (m²): rows at one
    // height (Uguale) are one layer of mixed diameters, whatever their order; 0 without bar
    // levels.
    double AreaAfInf() const;
    double AreaAfSup() const;
    // Property table, rows 1..8 by columns 1..5 (see Cageo and CageoP).
    double Cg(int R, int c) const;

    // Warns through the sink when nf bars of diameter fi (m) at height di (m), with side
    // cover S (m, to the bar's edge), have a clear spacing below the minimum; the height
    // is written with the decimal separator sep. Returns true when the spacing is enough.
    bool Controllo_Interferro(int nf, double fi, double di, double S, MessageSink& sink, char sep) const;

    double Bsez(double dinf) const;  // width at height dinf (m)
    // b[k] = Bsez(dinf[k]) for every k of both; heights given from the bottom up share one
    // walk up the layers.
    void Bsez(std::span<const double> dinf, std::span<double> b) const;
    double BGet(double dinf) const;  // width of the second stack at dinf above its base
    double HS() const;               // height of the layer stack
    double Hg() const;               // height of the second stack (always 0)
    double Bsmx() const;             // largest layer width
    double Bsmn() const;             // smallest layer width
    double Bgmx() const;             // largest width of the second stack
    double Bgmn() const;             // smallest width of the second stack
    // Recomputes every Af(i,5) from the count and the diameter; returns their sum (m²).
    double AfTot();
    double ApTot() const;            // total strand area (m²)
    // Height of the prestressing resultant: Yi in force mode, else the strands' centroid.
    double di(bool PrecTrefoli) const;
    // Effective depths (m): for positive moments Htot less the height of the lowest bar or
    // strand level, for negative ones the height of the highest; levels taken by height. Never
    // below 0: levels above a section without height give 0.
    double HuI() const;
    double HuS() const;

    double PosStrati(int R) const;   // lower edge of lateral strip R = 1..10 (m)
    void setPosStrati(int R, double v);

    // Re-creates, emptied, each table whose argument is > 0 with that many rows.
    void MatDim(int maxNt, int maxNg, int maxNl, int maxNp);

    double Htot() const;             // total height (m)
    double Wsez(double liv) const;   // Cg(5,2) / (liv - Cg(3,2)), 0 at the centroid
    double Wget(double liv) const;   // Cg(5,4) / (liv - Cg(3,4)), 0 at the centroid

    // Fills columns 1..4 of Cg: 1 concrete, 2 with bars (ratio Mf) and strands (mp),
    // 3 also with the fibre (mr, the fibre/concrete ratio of the materials). mg is unused.
    void Cageo(double Mf, double mp, double mg, double mr);

    double PercAf();                 // AfTot / Cg(1,1), 0 without concrete area
    double NTrf() const;             // total number of strands
    // Drops bar levels without bars or without diameter and sorts the rest by height.
    void OrdinaLivelli();
    // Sorts bar levels 1..Nl by height, lowest first; levels at equal height keep their order.
    void OrdinaPerQuota();

    // Elastic sums about the top edge for the linear stress state (sigC, Xs) of the
    // layer stack and (SigG, Xg) of the second stack; clears column 5 of Cg.
    // C1..C3: area, first and second moment of the compressed concrete (second stack
    // times mg). c1s..c3s: the same for the bar (Mf) and strand (mp) levels; a level in
    // tension counts only when rig != 0; with kk != 0 a compressed level counts with its
    // ratio less 1, for the concrete it displaces.
    void CageoPP(double sigC, double Xs, double SigG, double Xg, double Mf, double mp,
                 double mg, double& C1, double& C2, double& C3, double& c1s, double& c2s,
                 double& c3s, int kk, int rig);
    // Column 5 of Cg: the cracked transformed section under the top-edge concrete stress
    // sigC (kN/m², compression positive) and the neutral-axis depth Xs (m).
    void CageoP(double sigC, double Xs, double Mf, double mr, double mp);

    // Strand types filled by TipoDiam: c = 1 area of one strand (m²), 2 strands of that
    // area; rows 1..20, rows past the last type read 0.
    double Diam(int R, int c) const;
    // Groups the strand levels by single-strand area (equal within 1e-6 m²); returns the
    // number of types.
    int TipoDiam();

    double HtRinfL() const;          // Nstrisce(2) * BfRinf(2)

    // Fibre area of the two side strips at one height (m²).
    double AreaLateraleCoppia() const;

private:
    // A table sized by MatDim: rows 1..righe, columns 1..colonne.
    struct Tabella {
        int righe = 0;
        int colonne = 0;
        std::vector<double> v;
        void dimensiona(int r, int c);
        double& at(int R, int c, const char* nome);
        double at(int R, int c, const char* nome) const;
    };

    Tabella Tr_, Tg_, Af_, Ap_;
    std::array<double, RigheCg * ColonneCg> Cg_{};
    std::array<double, 3> Arinf_{};
    std::array<int, 3> KRinf_{};
    std::array<int, 3> NStrati_{};
    std::array<int, 3> Nstrisce_{};
    std::array<double, 3> spRinf_{};
    std::array<double, 3> BfRinf_{};
    std::array<double, MaxStrisceLaterali> PosStrati_{};
    std::array<double, MaxLivelli * 2> Diam_{};

    double& cg(int R, int c);
    static void larghezze(const Tabella& t, int n, double H, std::span<const double> dinf,
                          std::span<double> b);
};

// Area of a bar level from its count and diameter (m²), with the program's π of 12 figures.
double AreaLivello(double barre, double diametro);
// Area of a strand level from its count and the area of one strand (m²).
double AreaLivelloTrefoli(double trefoli, double areaTrefolo);
// Area of the strips of bending position k from one strip of one ply (m²): times the plies
// and the strips, and both strips of every pair on the sides.
double AreaRinforzo(int k, double striscia, double strati, double strisce);
// The area of bending position k that its own sizes give, whatever their product: its strips
// (both strips of each side pair) times their width and total thickness. The strip of the
// project's own width and thickness at the bottom or top (no product) is one strip.
double AreaNastri(const SezCAP& S, int k);
// Takes the side strips off, as the outline's confirmation does for a beam within the slab
// thickness: no pairs, no area, width or plies. Their product, thickness and pair heights
// stay, out of use.
void TogliNastriLaterali(SezCAP& S);
// Takes the strips of bending position k off, as the "elimina" of the strengthening dialog does:
// no product, area, width, strips or plies (and, on the sides, no pair heights); the thickness
// stays, out of use.
void EliminaRinforzo(SezCAP& S, int k);
// Side pairs counted with a width but no thickness, or a thickness but no width: strips that
// are not there. "" for pairs with both sizes, or with neither (a position left empty), else
// what they lack: "spessore" or "larghezza".
std::string MisuraMancanteNastriLaterali(const SezCAP& S);

}  // namespace miradux
