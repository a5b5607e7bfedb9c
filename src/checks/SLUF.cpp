#include "checks/SLUF.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "checks/Deformata.h"
#include "checks/SLE.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// A search that has not found equilibrium after this many evaluations gives up.
constexpr int kMaxValutazioni = 5000;
// Ends of the bisection, in section heights beyond the edge in tension and the compressed
// edge: the profiles there are all but uniform, the whole section stretched or compressed.
// Unequal and not round, so that no halving lands on a level that the user entered.
constexpr double kLontanoTeso = 1000;
constexpr double kLontanoCompresso = 1618.034;
// Halvings of the bisection: far more than a double needs to close the bracket.
constexpr int kMaxBisezioni = 400;

// Refinement of the phase-1 diagram: Newton steps, out of balance left (kN and kNm), the
// largest change from the service solver's diagram (a share of its largest edge strain),
// and the edge strains taken as one.
constexpr int kPassiFase1 = 30;
constexpr double kTolFase1 = 1e-8;
constexpr double kScartoFase1 = 0.2;
constexpr double kTolDiagrammaUniforme = 1e-7;

// The equilibrium tolerance on the axial force (kN).
double TolleranzaForza(double Nd1) {
    const double t = std::fabs(Nd1 / 20000);
    return t == 0 ? 1e-4 : t;
}

// The seven strains judged by the acceptance test.
enum Slot { Cls, Barra1, BarraN, Trefolo1, TrefoloN, FibraFaccia, FibraLat, NSlot };

// A candidate failure diagram pinned at one level. eLim is the strain that the pivot
// takes in the test: the total strain for concrete and steel, the fibre strain for fibre.
struct Candidato {
    Slot slot;
    double d;       // pivot depth (m)
    double eLim;
    bool bordoSup;  // pinned at the top edge: the bottom-edge strain is 0
    bool presente;
};

// ∫ σ·b dη and ∫ σ·b·(d − η) dη over [h1, h2] of a strip, σ = s[0] + s[1]η + s[2]η²,
// b = B1 + pend·η; exact integration of the polynomial.
void integraStriscia(const double s[3], double B1, double pend, double d, double h1, double h2,
                     double& F, double& Mo) {
    if (h2 <= h1) return;
    double g[4] = {s[0] * B1, s[1] * B1 + s[0] * pend, s[2] * B1 + s[1] * pend, s[2] * pend};
    double gm[5] = {};
    for (int i = 0; i < 4; ++i) {
        gm[i] += g[i] * d;
        gm[i + 1] -= g[i];
    }
    auto integrale = [&](const double* c, int n) {
        double v = 0, p1 = h1, p2 = h2;
        for (int i = 0; i < n; ++i) {
            v += c[i] * (p2 - p1) / (i + 1);
            p1 *= h1;
            p2 *= h2;
        }
        return v;
    };
    F += integrale(g, 4);
    Mo += integrale(gm, 5);
}

// Widths that differ by less than this (m) are one: far below any drawn or built size.
constexpr double kTolLarghezza = 1e-12;

// Whether a layer (widths c1, c2, height hc) continues the stretch above it (widths b1, b2,
// height h) on one straight outline: it starts where the stretch ends, and the line from
// the stretch's top to the layer's bottom passes through the joint.
bool SuUnaRetta(double b1, double b2, double h, double c1, double c2, double hc) {
    const double giunto = b1 + (c2 - b1) * h / (h + hc);
    return std::fabs(c1 - b2) <= kTolLarghezza && std::fabs(giunto - b2) <= kTolLarghezza;
}

// Parabola-rectangle stress at a uniform strain e.
double sigmaCls(double e, double ec2, double fcd) {
    if (e <= 0) return 0;
    if (e >= ec2) return fcd;
    const double u = e / ec2;
    return fcd * (2 * u - u * u);
}

}  // namespace

// ---------------------------------------------------------------- accessors

std::string MotivoNonCalcolato(EsitoRicerca e) {
    switch (e) {
    case EsitoRicerca::Convergente: return {};
    case EsitoRicerca::RotturaFibra:
        return "la deformazione della fibra di rinforzo supera i limiti ammissibili";
    case EsitoRicerca::NonConvergente: return "la ricerca dell'asse neutro non converge";
    case EsitoRicerca::AncoraggioNullo:
        return "sezione di estremit\u00E0 senza lunghezza di ancoraggio del rinforzo teso";
    case EsitoRicerca::RinforzoBloccato: return "deformazione ultima del rinforzo teso nulla";
    case EsitoRicerca::TesoSenzaArmatura: return "lembo teso senza armature n\u00E9 rinforzi";
    case EsitoRicerca::RinforzoPrimaDelSegno:
        return "il rinforzo teso raggiunge la deformazione ultima prima che il momento cambi segno";
    case EsitoRicerca::RotturaPrimaDelSegno:
        return "la sezione giunge a rottura prima che il momento cambi segno";
    }
    return {};
}

double SLUF::Mrd(int R) const { return Mrd_.at(R - 1); }
double SLUF::MrdN(int R) const { return MrdN_.at(R - 1); }
double SLUF::Xs(int R) const { return Xs_.at(R - 1); }
double SLUF::XsN(int R) const { return XsN_.at(R - 1); }
double SLUF::Def(int R, int c) const { return Def_.at(R - 1).at(c - 1); }
double SLUF::Defn(int R, int c) const { return Defn_.at(R - 1).at(c - 1); }
double SLUF::DefAp(int R, int c) const {
    if (R != 9 && R != 10) throw std::out_of_range("SLUF::DefAp: riga senza trefoli");
    return Def(R, c) - preDefColonna_.at(c - 1);
}
double SLUF::DefnAp(int R, int c) const {
    if (R != 9 && R != 10) throw std::out_of_range("SLUF::DefnAp: riga senza trefoli");
    return Defn(R, c) - preDefColonna_.at(c - 1);
}
const EsitoVerifiche& SLUF::Esito(int c) const { return Esiti_.at(c - 1); }

// ---------------------------------------------------------------- failure profile

bool SLUF::DefAmm(const MATERIALI& Mat, double ec, double es1, double es2, double ep1,
                  double ep2, double ef1, double ef2, double limS, double limP, double limF1,
                  double limF2) const {
    return MinUg(ec, Mat.epcu) && MinUg(std::fabs(es2), std::fabs(limS)) &&
           MinUg(std::fabs(es1), std::fabs(limS)) && MinUg(std::fabs(ep1), std::fabs(limP)) &&
           MinUg(std::fabs(ep2), std::fabs(limP)) &&
           (ef1 >= 0 || MinUg(std::fabs(ef1), std::fabs(limF1))) &&
           (ef2 >= 0 || MinUg(std::fabs(ef2), std::fabs(limF2)));
}

void SLUF::Misura(const SezCAP& S) {
    Geometria& g = G_;
    g.Hg = S.Hg();
    g.HS = S.HS();
    g.Htot = S.Htot();
    g.yG = S.Cg(4, 3);
    g.barre = S.Nl > 0;
    g.trefoli = S.Np > 0;
    g.fibraInf = S.Arinf(0) > 0;
    g.fibraSup = S.Arinf(1) > 0;
    // Strips with area but no strip counted have no height to be judged at; strips without
    // width or thickness are none, and no strain of theirs is judged.
    const double bLat = S.BfRinf(2);
    g.areaStriscia = 2 * bLat * S.spRinf(2);
    g.fibraLat = S.Arinf(2) > 0 && S.Nstrisce(2) > 0 && g.areaStriscia > 0;
    const int nLat = g.fibraLat ? S.Nstrisce(2) : 0;
    g.strisce.clear();
    g.dLP = g.dLN = 0;
    // The strips are entered in any order: a positive moment stretches the lowest most,
    // a negative one the highest.
    for (int i = 1; i <= nLat; ++i) {
        const double d = g.Htot - S.PosStrati(i) - bLat / 2;
        g.strisce.push_back(d);
        g.dLP = i == 1 ? d : std::fmax(g.dLP, d);
        g.dLN = i == 1 ? d : std::fmin(g.dLN, d);
    }
    g.livBarre.clear();
    for (int j = 1; j <= S.Nl; ++j) g.livBarre.push_back({g.Htot - S.Af(j, 4), S.Af(j, 5)});
    g.livTrefoli.clear();
    for (int p = 1; p <= S.Np; ++p) g.livTrefoli.push_back({g.HS - S.Ap(p, 2), S.Ap(p, 5)});
    // Levels are judged by their depth, not by their number: strand levels come in the
    // order the user entered them, and a file may hold bar levels unsorted. Along a
    // straight diagram the deepest and the highest level hold the extreme strains.
    const auto y = [](const std::vector<Livello>& liv, int riga, double vuoto) {
        return riga > 0 ? liv[static_cast<std::size_t>(riga - 1)].y : vuoto;
    };
    g.d1 = y(g.livBarre, S.AfInf(), g.Htot);
    g.dNl = y(g.livBarre, S.AfSup(), g.Htot);
    g.dp1 = y(g.livTrefoli, S.ApInf(), g.Htot);
    g.dpNp = y(g.livTrefoli, S.ApSup(), g.Htot);
    g.HuI = g.HuS = 0;
    if (g.barre) {
        g.HuI = g.d1;
        g.HuS = g.Htot - g.dNl;
    }
    if (g.trefoli) {
        g.HuI = std::fmax(g.HuI, g.dp1);
        g.HuS = std::fmax(g.HuS, g.Htot - g.dpNp);
    }
    g.tratti.clear();
    double t = 0;
    for (int i = 1; i <= S.Nt; ++i) {
        const double b1 = S.Tr(i, 1), b2 = S.Tr(i, 2), h = S.Tr(i, 3);
        const double fondo = t + h;
        // A layer without height holds no concrete and does not break the outline.
        if (h > 0) {
            Tratto* u = g.tratti.empty() ? nullptr : &g.tratti.back();
            if (u && SuUnaRetta(u->b1, u->b2, u->h, b1, b2, h)) {
                u->fondo = fondo;
                u->h += h;
                u->b2 = b2;
            } else {
                g.tratti.push_back({t, fondo, h, b1, b2});
            }
        }
        t = fondo;
    }
}

double SLUF::Profilo::at(double Y, double H) const {
    return pivot < 0 ? 0 : DefY(Y, X, eTop, eBot, H);
}

SLUF::Profilo SLUF::ProfiloLimite(char sign, double X, const MATERIALI& Mat) const {
    const Geometria& L = G_;
    const bool pos = sign == 'P';
    const double c = epcu_;
    const double H = L.Htot;

    // Depth of each judged strain; the concrete one is the compressed face.
    double dSlot[NSlot] = {pos ? 0.0 : H, L.d1, L.dNl, L.dp1, L.dpNp, pos ? H : 0.0,
                           pos ? L.dLP : L.dLN};
    const bool faccia = pos ? L.fibraInf : L.fibraSup;

    // Phase-1 strain of each judged level, which the strengthened candidates undo; the
    // fibre, glued on after phase 1, has none.
    double fase1Rinf[NSlot] = {pos ? esup1_ : einf1_};
    for (int s = Barra1; s <= TrefoloN; ++s) fase1Rinf[s] = Fase1(dSlot[s]);

    // Tries each candidate in turn; the first that passes the test is the diagram.
    Profilo r;
    r.X = X;
    auto prova = [&](const Candidato* cand, int n, bool rinf) {
        auto fase1 = [&](Slot s) -> double { return rinf ? fase1Rinf[s] : 0; };
        const double limS = rinf ? Mat.epsuR : Mat.epsu;
        const double limF1 = rinf ? (pos ? delam_.inf.eru : delam_.sup.eru) : 0;
        const double limF2 = rinf ? Mat.eruFl : 0;
        for (int i = 0; i < n; ++i) {
            const Candidato& k = cand[i];
            if (!k.presente) continue;
            if (!k.bordoSup && Uguale(X, k.d)) continue;
            const double ePiv = k.eLim - fase1(k.slot);
            double eTop = ePiv, eBot = 0;
            if (!k.bordoSup) {
                eTop = ePiv * X / (X - k.d);
                eBot = ePiv * (X - H) / (X - k.d);
            }
            // A pivot on the wrong side of the axis turns the diagram over: compression on
            // the side that the moment stretches.
            if (orientato_) {
                const double sopra = DefY(0, X, eTop, eBot, H), sotto = DefY(H, X, eTop, eBot, H);
                if (pos ? sopra < sotto : sotto < sopra) continue;
            }
            double e[NSlot] = {};
            for (int s = 0; s < NSlot; ++s) {
                const bool fibra = s == FibraFaccia || s == FibraLat;
                if (fibra && !rinf) continue;
                if ((s == Barra1 || s == BarraN) && !L.barre) continue;
                if ((s == Trefolo1 || s == TrefoloN) && !L.trefoli) continue;
                if (s == FibraFaccia && !faccia) continue;
                if (s == FibraLat && !L.fibraLat) continue;
                e[s] = DefY(dSlot[s], X, eTop, eBot, H) + fase1(static_cast<Slot>(s));
            }
            e[k.slot] = k.eLim;
            // A diagram turned over stretches the strip at the other extreme the most.
            if (rinf && L.fibraLat)
                e[FibraLat] = std::fmin(e[FibraLat], DefY(pos ? L.dLN : L.dLP, X, eTop, eBot, H));
            if (DefAmm(Mat, e[Cls], e[Barra1], e[BarraN], e[Trefolo1], e[TrefoloN],
                       e[FibraFaccia], e[FibraLat], limS, Mat.epsuP, limF1, limF2)) {
                r.eTop = eTop;
                r.eBot = eBot;
                r.pivot = k.slot;
                return true;
            }
        }
        return false;
    };

    if (!okRinforzo) {
        const double su = Mat.epsu, sp = Mat.epsuP;
        // The last strand level is tried only when the first one was tried and rejected.
        const bool dopoTrefolo1 = L.trefoli && !Uguale(X, L.dp1);
        const Candidato nonRinfP[] = {
            {Cls, 0, c, true, true},
            {Barra1, L.d1, -su, false, L.barre},
            {BarraN, L.dNl, su, false, L.barre},
            {Trefolo1, L.dp1, -sp, false, L.trefoli},
            {TrefoloN, L.dpNp, sp, false, dopoTrefolo1},
        };
        const Candidato nonRinfN[] = {
            {Cls, H, c, false, true},
            {Barra1, L.d1, su, false, L.barre},
            {Trefolo1, L.dp1, sp, false, L.trefoli},
            {BarraN, L.dNl, -su, false, L.barre},
            {TrefoloN, L.dpNp, -sp, false, L.trefoli},
        };
        // The section without fibre has no locked-in state and no fibre limits to be judged
        // on: where none of its own diagrams passes there is no diagram (all strains 0).
        prova(pos ? nonRinfP : nonRinfN, 5, false);
        return r;
    }
    const double sR = Mat.epsuR, sp = Mat.epsuP;
    const Candidato rinfP[] = {
        {Cls, 0, c, true, true},
        {Barra1, L.d1, -sR, false, L.barre},
        {Trefolo1, L.dp1, -sp, false, L.trefoli},
        {FibraFaccia, H, -delam_.inf.eru, false, L.fibraInf},
        {FibraLat, L.dLP, -Mat.eruFl, false, L.fibraLat},
        {BarraN, L.dNl, sR, false, L.barre},
        {TrefoloN, L.dpNp, sp, false, L.trefoli},
    };
    const Candidato rinfN[] = {
        {Cls, H, c, false, true},
        {BarraN, L.dNl, -sR, false, L.barre},
        {TrefoloN, L.dpNp, -sp, false, L.trefoli},
        {FibraFaccia, 0, -delam_.sup.eru, true, L.fibraSup},
        {FibraLat, L.dLN, -Mat.eruFl, false, L.fibraLat},
        {Barra1, L.d1, sR, false, L.barre},
        {Trefolo1, L.dp1, sp, false, L.trefoli},
    };
    prova(pos ? rinfP : rinfN, 7, true);
    return r;
}

// ---------------------------------------------------------------- equilibrium

void SLUF::IntCls(double ec2, double et, double eb, double B1, double B2, double d, double H,
                  double a, double k, double& F, double& Mo, double fcd) const {
    F = 0;
    Mo = 0;
    const double pend = (B2 - B1) / H;
    // Parabola in η: u = ε/εc2 = α + βη, σ = fcd·(2u − u²).
    const double al = k * a / ec2, be = -k / ec2;
    const double parab[3] = {fcd * (2 * al - al * al), fcd * (2 * be - 2 * al * be),
                             -fcd * be * be};
    const double rett[3] = {fcd, 0, 0};
    if (et <= ec2 && eb <= ec2) {
        integraStriscia(parab, B1, pend, d, 0, H, F, Mo);
    } else if (et >= ec2 && eb >= ec2) {
        integraStriscia(rett, B1, pend, d, 0, H, F, Mo);
    } else {
        double eta = a - ec2 / k;
        eta = std::fmin(std::fmax(eta, 0.0), H);
        const bool rettSopra = et > ec2;
        integraStriscia(rettSopra ? rett : parab, B1, pend, d, 0, eta, F, Mo);
        integraStriscia(rettSopra ? parab : rett, B1, pend, d, eta, H, F, Mo);
    }
}

double SLUF::Fase1(double y) const {
    return esup1_ + (einf1_ - esup1_) * y / G_.HS;
}

void SLUF::Calcestruzzo(double eTop, double eBot, double fcd, double ec2, double yG, double& N,
                        double& M) const {
    const std::vector<Tratto>& tratti = G_.tratti;
    const double Hg = G_.Hg, HS = G_.HS;
    auto aggiungi = [&](double F, double Mo) {
        N += F;
        M += Mo;
    };
    if (eTop == eBot) {
        // Uniform strain: no neutral axis, the whole outline at one stress.
        const double sig[3] = {sigmaCls(eTop, ec2, fcd), 0, 0};
        if (sig[0] == 0) return;
        for (const Tratto& r : tratti) {
            double F = 0, Mo = 0;
            integraStriscia(sig, r.b1, (r.b2 - r.b1) / r.h, yG - Hg - r.t, 0, r.h, F, Mo);
            aggiungi(F, Mo);
        }
        return;
    }
    const double k = (eTop - eBot) / HS;
    const double xn = HS * eTop / (eTop - eBot);
    // Strains at a depth of the stack; they fall with the depth where k > 0.
    auto e = [&](double y) { return k * (xn - y); };
    // Width of a stretch at the depth y below its own top.
    auto larghezza = [](const Tratto& r, double y) { return r.b1 + (r.b2 - r.b1) * y / r.h; };
    double F = 0, Mo = 0;
    if (k > 0) {
        // Compressed from the top down to the axis: the stretches above it.
        for (const Tratto& r : tratti) {
            const double et = e(r.t), eb = e(r.fondo);
            if (et <= 0) break;
            if (eb > 0) {
                IntCls(ec2, et, eb, r.b1, r.b2, yG - Hg - r.t, r.h, xn - r.t, k, F, Mo, fcd);
            } else {
                const double hc = et / k;
                IntCls(ec2, et, 0, r.b1, larghezza(r, hc), yG - Hg - r.t, hc, hc, k, F, Mo, fcd);
            }
            aggiungi(F, Mo);
            if (eb <= 0) break;
        }
    } else if (k < 0) {
        // Compressed from the axis down to the bottom: the stretches below it, the first
        // of them found by halving, the strain growing with the depth.
        const auto primo = std::partition_point(tratti.begin(), tratti.end(),
                                                [&](const Tratto& r) { return !(e(r.fondo) > 0); });
        for (auto it = primo; it != tratti.end(); ++it) {
            const Tratto& r = *it;
            const double et = e(r.t), eb = e(r.fondo);
            if (et > 0) {
                IntCls(ec2, et, eb, r.b1, r.b2, yG - Hg - r.t, r.h, xn - r.t, k, F, Mo, fcd);
            } else {
                const double hc = -eb / k;
                IntCls(ec2, 0, eb, larghezza(r, r.h - hc), r.b2, yG - Hg - xn, hc, 0, k, F, Mo, fcd);
            }
            aggiungi(F, Mo);
        }
    }
}

void SLUF::EquilSez(double X, double& N, double& M, char sign, const SezCAP& S,
                    const MATERIALI& Mat, MessageSink* sink) {
    const Geometria& g = G_;
    const double yG = g.yG;
    const double Hg = g.Hg, Htot = g.Htot;
    N = 0;
    M = 0;
    // One diagram for every level of this depth.
    profilo_ = ProfiloLimite(sign, X, Mat);
    auto lim = [&](double y) { return profilo_.at(y, Htot); };
    if (Osserva) {
        ValutazioneProfilo v{sign, X, profilo_.pivot >= 0, {}};
        for (const Livello& p : g.livTrefoli)
            v.eTrefoli.push_back(lim(p.y) + (okRinforzo ? Fase1(p.y) : 0));
        Osserva(v);
    }

    double eTop = lim(Hg), eBot = lim(Htot);
    if (okRinforzo) {
        eTop += esup1_;
        eBot += einf1_;
    }
    Calcestruzzo(eTop, eBot, Mat.fcd(), Mat.epcy, yG, N, M);

    for (const Livello& b : g.livBarre) {
        double e = lim(b.y);
        if (okRinforzo) e += Fase1(b.y);
        const double F = Mat.SigAor(e).sig * b.A;
        N += F;
        M += F * (yG - b.y);
    }

    for (const Livello& p : g.livTrefoli) {
        double e = lim(p.y) - preDef_;
        if (okRinforzo) e += Fase1(p.y);
        const double F = Mat.SigApr(e).sig * p.A;
        N += F;
        M += F * (yG - p.y);
    }

    if (!okRinforzo) return;

    // Fibre, glued on after phase 1: the increment alone.
    RotturaFib_ = 0;
    auto fibra = [&](double y, double eru, double area) {
        const Tensione t = Mat.SigFib(lim(y), eru, sink);
        if (t.oltre) RotturaFib_ = 1;
        const double F = t.sig * area;
        N += F;
        M += F * (yG - y);
    };
    if (sign == 'P') {
        if (S.Arinf(0) > 0) fibra(Htot, delam_.inf.eru, S.Arinf(0));
    } else {
        if (S.Arinf(1) > 0) fibra(0, delam_.sup.eru, S.Arinf(1));
    }
    // One strip on each side face.
    for (double y : g.strisce) fibra(y, Mat.eruFl, g.areaStriscia);
}

// ---------------------------------------------------------------- searches

void SLUF::CopiaFase1(const SezCAP& S, const MATERIALI& Mat, const ValoriDelaminazione& D, const SLE& Sl,
                      double Pfin) {
    Misura(S);
    delam_ = D;
    const double rigidezza = S.ApTot() * Mat.Ep;
    preDef_ = rigidezza != 0 ? Pfin / rigidezza : 0;
    epcu_ = Mat.epcu;
    epcy_ = Mat.epcy;
    epsu_ = -Mat.epsu;
    // Only the strengthened section stands on phase 1: the unstrengthened one takes nothing
    // from the service object, which may still hold an earlier run's state.
    const bool fase1 = okRinforzo;
    esup1_ = fase1 ? Sl.esup1 : 0;
    einf1_ = fase1 ? Sl.einf1 : 0;
    ef1S_ = fase1 ? Sl.ef1S : 0;
    ef1I_ = fase1 ? Sl.ef1I : 0;
    if (fase1 && Sl.OkcalcoloI) AffinaFase1(S, Mat, Sl.Mi1, Pfin);
}

// The service solver takes the concrete in strips at the strain of their centroid. When
// the compressed zone of phase 1 spans a few strips only, its diagram is some per mille
// off, and a strengthened failure that has to undo a large locked-in strain magnifies the
// error. Newton steps on the exact integrals of the same service laws remove it; a diagram
// they do not settle close by stays as the service solver left it.
void SLUF::AffinaFase1(const SezCAP& S, const MATERIALI& Mat, double Mi, double Pfin) {
    // A uniform diagram (no moment, prestress at the centroid) the strips give exactly.
    if (std::fabs(esup1_ - einf1_) < kTolDiagrammaUniforme) return;
    const double H = G_.Htot, yG = G_.yG;
    const double fcdEsercizio = Mat.alfa * Mat.fcd();  // the secant law of the service solver
    const double epsP = SLE::Preallungamento(S, Mat, Pfin);
    auto linea = [&](double et, double eb, double y) { return et + (eb - et) * y / H; };
    auto acciai = [&](double et, double eb, double& N, double& M) {
        for (const Livello& b : G_.livBarre) {
            const double e = linea(et, eb, b.y);
            const double F = Mat.EsecAs(e) * e * b.A;
            N += F;
            M += F * (yG - b.y);
        }
        for (const Livello& p : G_.livTrefoli) {
            const double e = linea(et, eb, p.y) + epsP;
            const double F = Mat.EsecAp(e) * e * p.A;
            N += F;
            M += F * (yG - p.y);
        }
    };
    // Out of balance of the diagram: axial force and moment less Mi.
    auto squilibrio = [&](double et, double eb, double& rN, double& rM) {
        rN = 0;
        rM = 0;
        Calcestruzzo(et, eb, fcdEsercizio, Mat.epcy, yG, rN, rM);
        acciai(et, eb, rN, rM);
        rM -= Mi;
        return std::isfinite(rN) && std::isfinite(rM);
    };

    const double scala = std::fmax(std::fabs(esup1_), std::fabs(einf1_));
    const double h = scala * 1e-7;  // strain step of the difference quotients
    double et = esup1_, eb = einf1_;
    for (int passo = 0; passo < kPassiFase1; ++passo) {
        double rN, rM, tN, tM, bN, bM;
        if (!squilibrio(et, eb, rN, rM)) return;
        if (std::fabs(rN) <= kTolFase1 && std::fabs(rM) <= kTolFase1) {
            esup1_ = et;
            einf1_ = eb;
            ef1S_ = G_.barre ? linea(et, eb, G_.dNl) : 0;
            ef1I_ = G_.barre ? linea(et, eb, G_.d1) : 0;
            return;
        }
        if (!squilibrio(et + h, eb, tN, tM) || !squilibrio(et, eb + h, bN, bM)) return;
        const double a11 = (tN - rN) / h, a12 = (bN - rN) / h;
        const double a21 = (tM - rM) / h, a22 = (bM - rM) / h;
        const double det = a11 * a22 - a12 * a21;
        if (det == 0 || !std::isfinite(det)) return;
        et -= (rN * a22 - a12 * rM) / det;
        eb -= (a11 * rM - a21 * rN) / det;
        if (std::fabs(et - esup1_) > kScartoFase1 * scala ||
            std::fabs(eb - einf1_) > kScartoFase1 * scala)
            return;
    }
}

EsitoRicerca SLUF::Cerca(char sign, double Nd1, const SezCAP& S, const MATERIALI& Mat,
                         double& mr, double& xn, MessageSink* sink) {
    // A rupture met by an earlier search must not stop this one.
    RotturaFib_ = 0;
    if (const auto bloccata = FibraTesaBloccata(sign, S, Mat)) return *bloccata;
    const double c = epcu_;
    const double H = G_.Htot;
    double x0;
    if (sign == 'P') {
        if (!okRinforzo) {
            x0 = c / (c + Mat.epsu) * G_.HuI;
        } else {
            x0 = (c - einf1_) / (delam_.inf.eru - einf1_ + c) * H;
            if (Mat.TipoLegAcciaio == 1) {
                const double xs = (c - einf1_) / (Mat.epsuR - ef1I_ + c) * G_.HuI;
                if (MagUg(xs, x0)) x0 = xs;
            }
        }
    } else {
        if (!okRinforzo) {
            x0 = H - c / (c + Mat.epsu) * G_.HuS;
        } else {
            x0 = H - (c - esup1_) / (delam_.sup.eru - esup1_ + c) * H;
            if (Mat.TipoLegAcciaio == 1) {
                const double xs = H - (c - esup1_) / (Mat.epsuR - ef1S_ + c) * G_.HuS;
                if (MinUg(xs, x0)) x0 = xs;
            }
        }
    }
    double m = 0, x = 0;
    const EsitoRicerca esito = Ricerca(sign, Nd1, x0, S, Mat, m, x, sink);
    if (esito != EsitoRicerca::Convergente) return esito;
    // A failure before the moment reaches the sign of the search is no resistance of it.
    if (sign == 'P' ? m < 0 : m > 0) {
        const bool fibra = okRinforzo && (profilo_.pivot == FibraFaccia || profilo_.pivot == FibraLat);
        return fibra ? EsitoRicerca::RinforzoPrimaDelSegno : EsitoRicerca::RotturaPrimaDelSegno;
    }
    mr = m;
    xn = x;
    return esito;
}

EsitoRicerca SLUF::Ricerca(char sign, double Nd1, double x0, const SezCAP& S, const MATERIALI& Mat,
                           double& mr, double& xn, MessageSink* sink) {
    orientato_ = false;
    const double H = G_.Htot;
    const bool pos = sign == 'P';
    auto troppoProfondo = [&](double n) { return pos ? n > Nd1 : n < Nd1; };
    auto finito = [](double n, double m) { return std::isfinite(n) && std::isfinite(m); };
    // Where the steps find no equilibrium the bisection looks for it.
    auto bisezione = [&] { return Bisezione(sign, Nd1, S, Mat, mr, xn, sink); };

    double N = 0, M = 0;
    EquilSez(x0, N, M, sign, S, Mat, sink);
    if (RotturaFib_ == 1) return EsitoRicerca::RotturaFibra;
    if (!finito(N, M)) return bisezione();

    double delta = H / 20;
    bool lato = troppoProfondo(N);
    if (lato) delta = -delta;
    double x = x0 + delta;

    const double tx = H / 20000;
    const double tN = TolleranzaForza(Nd1);
    const double txStop = pos ? tx + 1e-8 : tx;
    auto continua = [&] { return std::fabs(delta) > txStop || std::fabs(N - Nd1) > tN; };

    for (int n = 1; continua(); ++n) {
        if (n > kMaxValutazioni) return bisezione();
        EquilSez(x, N, M, sign, S, Mat, sink);
        if (RotturaFib_ == 1) return EsitoRicerca::RotturaFibra;
        if (!finito(N, M)) return bisezione();
        const bool nuovoLato = troppoProfondo(N);
        if (nuovoLato != lato) {
            delta = -delta / 10;
            lato = nuovoLato;
        }
        // Steps that have left the section and still head away from it meet diagrams ever
        // closer to uniform and no equilibrium: the bisection brackets it at once.
        if (((x < 0 && delta < 0) || (x > H && delta > 0)) && continua()) return bisezione();
        const double xProssimo = x + delta;
        // The step can no longer move the depth: equilibrium is out of its reach.
        if (xProssimo == x && continua()) return bisezione();
        x = xProssimo;
    }
    mr = M;
    xn = x;
    return EsitoRicerca::Convergente;
}

// The axial force of the failure profiles grows with the depth of the compressed zone,
// from the whole section stretched to the whole section compressed: a change of sign
// between the two brackets the depth of equilibrium, which halving the bracket finds.
// The profiles here turn every diagram the way the moment bends the section, so that a
// pivot on the wrong side of the axis cannot make a section in tension look compressed.
EsitoRicerca SLUF::Bisezione(char sign, double Nd1, const SezCAP& S, const MATERIALI& Mat,
                             double& mr, double& xn, MessageSink* sink) {
    const double H = G_.Htot;
    const bool pos = sign == 'P';
    // Depths far from equilibrium may overstrain fibre that the profile does not judge:
    // they are tried in silence, and only the depth found may speak.
    orientato_ = true;
    double N = 0, M = 0;
    auto f = [&](double x) {
        EquilSez(x, N, M, sign, S, Mat, nullptr);
        return N - Nd1;
    };
    double teso = pos ? -kLontanoTeso * H : (1 + kLontanoTeso) * H;
    double compresso = pos ? (1 + kLontanoCompresso) * H : -kLontanoCompresso * H;
    const double tN = TolleranzaForza(Nd1);
    if (f(teso) < 0 && f(compresso) > 0) {
        for (int n = 0; n < kMaxBisezioni; ++n) {
            const double x = (teso + compresso) / 2;
            if (x == teso || x == compresso) break;
            const double v = f(x);
            if (!std::isfinite(v)) break;
            // A depth where no diagram turns (a pivot's own depth, a fibre that may not
            // stretch) lies on a jump of the force: no equilibrium there.
            if (profilo_.at(0, H) == 0 && profilo_.at(H, H) == 0) break;
            if (std::fabs(v) <= tN) {
                // At the depth found the materials speak: a fibre beyond its limit there
                // stops the search as it stops the steps.
                EquilSez(x, N, M, sign, S, Mat, sink);
                if (RotturaFib_ == 1) return EsitoRicerca::RotturaFibra;
                mr = M;
                xn = x;
                return EsitoRicerca::Convergente;
            }
            (v < 0 ? teso : compresso) = x;
        }
    }
    orientato_ = false;
    return SenzaEquilibrio(sign, S, Mat);
}

// A fibre on the face in tension that may not stretch lets no failure diagram turn: the
// search has nothing to look for, whatever phase 1 holds.
std::optional<EsitoRicerca> SLUF::FibraTesaBloccata(char sign, const SezCAP& S,
                                                    const MATERIALI& Mat) const {
    const bool pos = sign == 'P';
    const int faccia = pos ? SezCAP::RinfInf : SezCAP::RinfSup;
    if (!okRinforzo || S.Arinf(faccia) <= 0 || (pos ? delam_.inf.eru : delam_.sup.eru) > 0) return {};
    const double La = pos ? S.LaInf : S.LaSup;
    const double Ffd2 = pos ? delam_.inf.Ffd2 : delam_.sup.Ffd2;
    // The strength of an intermediate section is there: the end section lost it with its
    // anchorage length.
    if (La <= 0 && Ffd2 > 0 && Mat.eruF > 0) return EsitoRicerca::AncoraggioNullo;
    return EsitoRicerca::RinforzoBloccato;
}

// Why no depth balances the section, where the data say it.
EsitoRicerca SLUF::SenzaEquilibrio(char sign, const SezCAP& S, const MATERIALI& Mat) const {
    const bool pos = sign == 'P';
    if (okRinforzo && G_.fibraLat && Mat.eruFl <= 0) return EsitoRicerca::RinforzoBloccato;
    // Steel that the moment can stretch: a bar level off the compressed edge, a strand
    // level (prestressed), fibre on the tensioned face or on the sides.
    const double H = G_.Htot;
    bool tirante = S.Np > 0;
    for (int j = 1; j <= S.Nl && !tirante; ++j) tirante = pos ? S.Af(j, 4) < H : S.Af(j, 4) > 0;
    if (okRinforzo)
        tirante = tirante || S.Arinf(pos ? SezCAP::RinfInf : SezCAP::RinfSup) > 0 || G_.fibraLat;
    return tirante ? EsitoRicerca::NonConvergente : EsitoRicerca::TesoSenzaArmatura;
}

EsitoRicerca SLUF::MuMax(double Nd1, const SezCAP& S, const MATERIALI& Mat, const ValoriDelaminazione& D,
                         const SLE& Sl, double Pfin, double& mr, double& xn, const Avvisi& avvisi) {
    CopiaFase1(S, Mat, D, Sl, Pfin);
    return Cerca('P', Nd1, S, Mat, mr, xn, avvisi.sink);
}

EsitoRicerca SLUF::MuMin(double Nd1, const SezCAP& S, const MATERIALI& Mat, const ValoriDelaminazione& D,
                         const SLE& Sl, double Pfin, double& mr, double& xn, const Avvisi& avvisi) {
    CopiaFase1(S, Mat, D, Sl, Pfin);
    return Cerca('N', Nd1, S, Mat, mr, xn, avvisi.sink);
}

// ---------------------------------------------------------------- strains at failure

void SLUF::DeformXnP(const SezCAP& S, const MATERIALI& Mat) {
    Misura(S);
    DeformXn('P', Mat);
}

void SLUF::DeformXnN(const SezCAP& S, const MATERIALI& Mat) {
    Misura(S);
    DeformXn('N', Mat);
}

void SLUF::DeformXn(char sign, const MATERIALI& Mat) {
    const bool pos = sign == 'P';
    const int k = col();
    auto& tab = pos ? Def_ : Defn_;
    double& xs = pos ? Xs_[k - 1] : XsN_[k - 1];
    for (auto& riga : tab) riga[k - 1] = 0;
    auto set = [&](int R, double v) { tab[R - 1][k - 1] = v; };

    const Geometria& L = G_;
    const double X = xs, H = L.Htot;
    const Profilo profilo = ProfiloLimite(sign, X, Mat);
    auto s = [&](double y) { return profilo.at(y, H); };
    // Phase-1 strain of a bar or strand level at depth y (column 2 only).
    auto fase1 = [&](double y) { return okRinforzo ? Fase1(y) : 0.0; };

    if (okRinforzo) {
        set(1, s(0));
        set(2, s(0) + esup1_);
        set(5, s(H) + einf1_);
        set(6, s(H));
        if (!L.strisce.empty()) {
            set(7, s(L.dLN));
            set(8, s(L.dLP));
        }
    } else {
        set(2, s(0));
        set(5, s(H));
    }
    if (L.barre) {
        set(3, s(L.dNl) + fase1(L.dNl));
        set(4, s(L.d1) + fase1(L.d1));
    }
    if (L.trefoli) {
        set(9, s(L.dpNp) + fase1(L.dpNp));
        set(10, s(L.dp1) + fase1(L.dp1));
    }

    // Depth where the line through the two edge strains is zero; with equal edge
    // strains the line has none, and the depth stays where the search found it.
    const double eSup = tab[1][k - 1], eInf = tab[4][k - 1];
    xs = eSup != eInf ? eSup / (eSup - eInf) * H : X;
}

// ---------------------------------------------------------------- driver

EsitoVerifiche SLUF::EseguiVerifiche(MATERIALI& Mat, SezCAP& S, SLE& Sl, const ValoriDelaminazione& D,
                                     double Mi, double Pfin, const Avvisi& avvisi) {
    Sl.CalcoloNL(S, Mat, Mi, Pfin, avvisi);
    CopiaFase1(S, Mat, D, Sl, Pfin);
    // Both columns stand on phase 1, also under Mi = 0 with prestress.
    if (!Sl.OkcalcoloI) return Esiti_[col() - 1] = EsitoVerifiche{};
    const Resistenza pos = Resistente(true, S, Mat, avvisi.sink);
    const Resistenza neg = Resistente(false, S, Mat, avvisi.sink);
    return ScriviVerifiche(S, Mat, pos, neg);
}

Resistenza SLUF::Resistente(bool positivo, const SezCAP& S, const MATERIALI& Mat,
                            MessageSink* sink) {
    Resistenza r;
    r.esito = Cerca(positivo ? 'P' : 'N', 0, S, Mat, r.mr, r.xn, sink);
    r.orientato = orientato_;
    return r;
}

EsitoVerifiche SLUF::ScriviVerifiche(const SezCAP& S, const MATERIALI& Mat, const Resistenza& pos,
                                     const Resistenza& neg) {
    const int k = col();
    EsitoVerifiche& esito = Esiti_[k - 1];
    esito = EsitoVerifiche{};
    esito.eseguita = true;
    esito.positivo = pos.esito;
    esito.negativo = neg.esito;
    preDefColonna_[k - 1] = G_.trefoli ? preDef_ : 0;
    // Each sign's strains at failure on the profiles its own search stood on.
    orientato_ = pos.orientato;
    if (pos.esito == EsitoRicerca::Convergente) {
        Mrd_[k - 1] = pos.mr;
        Xs_[k - 1] = pos.xn;
        DeformXnP(S, Mat);
        if (Mat.YrdF != 0) Mrd_[k - 1] /= Mat.YrdF;
    }
    orientato_ = neg.orientato;
    if (neg.esito == EsitoRicerca::Convergente) {
        MrdN_[k - 1] = neg.mr;
        XsN_[k - 1] = neg.xn;
        DeformXnN(S, Mat);
        if (Mat.YrdF != 0) MrdN_[k - 1] /= Mat.YrdF;
    }
    return esito;
}

}  // namespace miradux
