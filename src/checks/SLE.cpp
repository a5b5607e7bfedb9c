#include "checks/SLE.h"

#include <array>
#include <cmath>

#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

constexpr int StrisceCls = 100;           // concrete strips over the height
constexpr double TolPasso = 1e-7;         // change of strain and curvature (1/m) between steps
constexpr double TolCarichi = 1e-6;       // right-hand sides already in equilibrium, kN and kNm
constexpr double DetMinimo = 1e-10;       // kN²·m², absolute floor of the determinant
constexpr double DetRelativo = 1e-12;     // determinant against R11·R22: no stiffness left
constexpr double TolDiagramma = 1e-7;     // edge strains taken as equal

const char* const MsgRotturaCls =
    "Sotto i momenti di prima fase le deformazioni nel cls superano quelle  di rottura";
const char* const MsgRotturaAcciaio =
    "Sotto i momenti di prima fase le deformazioni nell'acciaio superano quelle  di rottura";

// Strain at depth y of the straight diagram et (top) .. eb (bottom) over height H.
double DefLineare(double et, double eb, double y, double H) {
    if (H == 0) return et;
    return et + (eb - et) * y / H;
}

// Phase-1 strain locked in at height h (m above the bottom edge) of a section of height H:
// the line through esup1 at the top and einf1 at the bottom; nothing in phase 1.
double Bloccata(bool rinfcode, double esup1, double einf1, double h, double H) {
    if (!rinfcode) return 0;
    if (std::fabs(esup1 - einf1) < TolDiagramma) return esup1;
    return DefLineare(esup1, einf1, H - h, H);
}

// Where the converged increment top..bot leaves a law's range: the concrete edges, bar
// and strand levels at their total strains (the verdicts of the steel laws), the fibre
// at the strain it carries (the verdict of the fibre law, silent here).
SLE::Rottura ControllaRottura(const SezCAP& S, const MATERIALI& Mat, double top, double bot,
                              bool rinfcode, double esup1, double einf1, double epsP) {
    SLE::Rottura r;
    const double H = S.Htot();
    auto incremento = [&](double h) { return DefLineare(top, bot, H - h, H); };
    auto totale = [&](double h) { return incremento(h) + Bloccata(rinfcode, esup1, einf1, h, H); };
    if (!MinUg(std::fmax(totale(H), totale(0)), Mat.epcu)) r.cls = true;
    for (int i = 1; i <= S.Nl; ++i)
        if (Mat.SigAor(totale(S.Af(i, 4))).oltre) r.acciaio = true;
    for (int i = 1; i <= S.Np; ++i)
        if (Mat.SigApr(totale(S.Ap(i, 2)) + epsP).oltre) r.acciaio = true;
    if (!rinfcode) return r;
    auto fibra = [&](double area, double h) {
        if (area > 0 && Mat.SigFib(incremento(h), Mat.eruF, nullptr).oltre) r.fibra = true;
    };
    fibra(S.Arinf(0), 0);
    fibra(S.Arinf(1), H);
    for (int i = 1; i <= S.Nstrisce(2); ++i) fibra(S.Arinf(2), S.PosStrati(i) + S.BfRinf(2) / 2);
    return r;
}

// Depth of the zero-strain point; 0 when the two edge strains are the same.
double ProfonditaAsse(double et, double eb, double H) {
    if (std::fabs(et - eb) < TolDiagramma) return 0;
    return et / (et - eb) * H;
}

// Solves R11·x + R12·y = r1, R12·x + R22·y = r2. Right-hand sides already nil keep x, y.
// Returns false when the section has no stiffness to carry the load (singular system).
bool Sistema(const SLE::Rigidezza& R, double n, double M, double& x, double& y) {
    const double r1 = n - R.Nstar;
    const double r2 = M - R.Mstar;
    if (std::fabs(r1) < TolCarichi && std::fabs(r2) < TolCarichi) return true;
    const double a = R.R11, b = -R.R12, c = R.R22;
    const double det = a * c - b * b;
    if (!(std::fabs(det) > DetMinimo) || std::fabs(det) <= DetRelativo * std::fabs(a * c))
        return false;
    x = (r2 * b + c * r1) / det;
    y = (r2 * a + r1 * b) / det;
    return true;
}

// Members of SLE that hold one state's block, in the order of StatoSLE.
struct CampiBlocco {
    double SLE::*esup, SLE::*einf, SLE::*efS, SLE::*efI, SLE::*ePfS, SLE::*ePfI;
    double SLE::*sigsup, SLE::*siginf, SLE::*sigSsup, SLE::*sigSinf, SLE::*sigPsup,
        SLE::*sigPinf, SLE::*Xn;
    bool SLE::*ok;
    double SLE::*epRinf, SLE::*epRsup, SLE::*sigRinf, SLE::*sigRsup;  // null: no fibre
    bool SLE::*okCalcolo;
    const char* nome;  // the state as the messages name it
};

const CampiBlocco Blocchi[4] = {
    {&SLE::esup1, &SLE::einf1, &SLE::ef1S, &SLE::ef1I, &SLE::ePf1S, &SLE::ePf1I,
     &SLE::sigsup1, &SLE::siginf1, &SLE::sigSsup1, &SLE::sigSinf1, &SLE::sigPsup1,
     &SLE::sigPinf1, &SLE::Xni, &SLE::okMi, nullptr, nullptr, nullptr, nullptr,
     &SLE::OkcalcoloI, "momento iniziale"},
    {&SLE::esup12, &SLE::einf12, &SLE::ef2S, &SLE::ef2I, &SLE::ePf2S, &SLE::ePf2I,
     &SLE::sigsup12, &SLE::siginf12, &SLE::sigSsup12, &SLE::sigSinf12, &SLE::sigPsup12,
     &SLE::sigPinf12, &SLE::Xnf, &SLE::okMqp, &SLE::EpRinf, &SLE::epRsup, &SLE::sigRinf,
     &SLE::sigRsup, &SLE::OkcalcoloF, "combinazione quasi permanente"},
    {&SLE::esupFre, &SLE::einfFre, &SLE::efSFre, &SLE::efIFre, &SLE::ePfSFre,
     &SLE::ePfIFre, &SLE::sigsupFre, &SLE::siginfFre, &SLE::sigSsupFre, &SLE::sigSinfFre,
     &SLE::sigPsupFre, &SLE::sigPinfFre, &SLE::XnfFre, &SLE::okMfre, &SLE::epRinfFre,
     &SLE::epRsupFre, &SLE::sigRinfFre, &SLE::sigRsupFre, &SLE::OkcalcoloFre,
     "combinazione frequente"},
    {&SLE::esupRa, &SLE::einfRa, &SLE::efSRa, &SLE::efIRa, &SLE::ePfSRa, &SLE::ePfIRa,
     &SLE::sigsupRa, &SLE::siginfRa, &SLE::sigSsupRa, &SLE::sigSinfRa, &SLE::sigPsupRa,
     &SLE::sigPinfRa, &SLE::XnfRa, &SLE::okMra, &SLE::epRinfRa, &SLE::epRsupRa,
     &SLE::sigRinfRa, &SLE::sigRsupRa, &SLE::OkcalcoloRa, "combinazione rara"},
};

// Calls f(member of SLE, field of StatoSLE) for every value of the block b; the initial
// block has no fibre values.
template <class F>
void PerValore(const CampiBlocco& b, F f) {
    f(b.esup, &StatoSLE::esup);
    f(b.einf, &StatoSLE::einf);
    f(b.efS, &StatoSLE::efS);
    f(b.efI, &StatoSLE::efI);
    f(b.ePfS, &StatoSLE::ePfS);
    f(b.ePfI, &StatoSLE::ePfI);
    f(b.sigsup, &StatoSLE::sigsup);
    f(b.siginf, &StatoSLE::siginf);
    f(b.sigSsup, &StatoSLE::sigSsup);
    f(b.sigSinf, &StatoSLE::sigSinf);
    f(b.sigPsup, &StatoSLE::sigPsup);
    f(b.sigPinf, &StatoSLE::sigPinf);
    f(b.Xn, &StatoSLE::Xn);
    if (!b.epRinf) return;
    f(b.epRinf, &StatoSLE::epRinf);
    f(b.epRsup, &StatoSLE::epRsup);
    f(b.sigRinf, &StatoSLE::sigRinf);
    f(b.sigRsup, &StatoSLE::sigRsup);
}

// The strain and stress of the concrete edges, bar levels and strand levels of the
// total diagram et..eb. dt, db is the part added in this phase and ePf0S, ePf0I the
// phase-1 strains of the strands (with the prestrain). The concrete law speaks to sink.
void StatoDaDiagramma(const SezCAP& S, const MATERIALI& Mat, double et, double eb, double dt,
                      double db, double ePf0S, double ePf0I, StatoSLE& v, MessageSink* sink) {
    const double H = S.Htot();
    v.esup = et;
    v.einf = eb;
    v.Xn = ProfonditaAsse(et, eb, H);
    if (et > 0) v.sigsup = Mat.SigCls(et, sink).sig;
    if (eb > 0) v.siginf = Mat.SigCls(eb, sink).sig;
    if (S.Nl > 0) {
        v.efI = DefLineare(et, eb, H - S.Af(S.AfInf(), 4), H);
        v.efS = DefLineare(et, eb, H - S.Af(S.AfSup(), 4), H);
        v.sigSsup = Mat.SigAor(v.efS).sig;
        v.sigSinf = Mat.SigAor(v.efI).sig;
    }
    if (S.Np > 0 && S.ApTot() != 0) {
        v.ePfI = DefLineare(dt, db, H - S.Ap(S.ApInf(), 2), H) + ePf0I;
        v.ePfS = DefLineare(dt, db, H - S.Ap(S.ApSup(), 2), H) + ePf0S;
        v.sigPsup = Mat.SigApr(v.ePfS).sig;
        v.sigPinf = Mat.SigApr(v.ePfI).sig;
    }
}

}  // namespace

// --- Solver ---

double SLE::Preallungamento(const SezCAP& S, const MATERIALI& Mat, double Pfin) {
    const double A = S.ApTot();
    if (S.Np <= 0 || A <= 0) return 0;
    return Mat.EpsApr(-Pfin / A);
}

std::string SLE::MotivoPrecompressione(const SezCAP& S, const MATERIALI& Mat, double Pfin,
                                       char sep) {
    if (S.Np <= 0) return {};
    const double A = S.ApTot();
    if (!(A > 0))
        return "I livelli di trefoli hanno area nulla: la precompressione non pu\u00F2 essere "
               "applicata\rRivedere i dati!";
    const double sig = Pfin / A;
    if (!MagUg(std::fabs(sig), Mat.fp1d())) return {};
    return "Tensione di precompressione dei trefoli =" + Formatta("4.2", sig / 1000, sep) +
           " N/mm\u00B2, non inferiore a fp1d =" + Formatta("4.2", Mat.fp1d() / 1000, sep) +
           " N/mm\u00B2\rRivedere i dati!";
}

std::vector<SLE::StrisciaCls> SLE::Strisce(const SezCAP& S) {
    // The widths at the strip edges, from the bottom edge up: edge k is height H·(1 − k/N).
    const double H = S.Htot();
    std::array<double, StrisceCls + 1> quote{}, b{};
    for (int k = 0; k <= StrisceCls; ++k)
        quote[StrisceCls - k] = H * (1.0 - double(k) / StrisceCls);
    S.Bsez(quote, b);
    auto larghezza = [&](int k) { return b[StrisceCls - k]; };

    std::vector<StrisciaCls> strisce;
    strisce.reserve(StrisceCls);
    const double t = H / StrisceCls;
    for (int i = 1; i <= StrisceCls; ++i) {
        const double hSup = quote[StrisceCls - (i - 1)];
        const double b1 = larghezza(i - 1), b2 = larghezza(i);
        if (b1 + b2 == 0) continue;
        strisce.push_back({(b1 + b2) * t / 2, hSup - (2 * b2 + b1) * t / (3 * (b1 + b2))});
    }
    return strisce;
}

SLE::Rigidezza SLE::Matrice(const SezCAP& S, const MATERIALI& Mat,
                            const std::vector<StrisciaCls>& cls, double epo, double Cur,
                            bool rinfcode, double epsP) const {
    Rigidezza R;
    const double H = S.Htot();
    const double yG = S.Cg(3, 1);
    auto bloccata = [&](double h) { return Bloccata(rinfcode, esup1, einf1, h, H); };
    auto aggiungi = [&](double A, double h, double e0, double E) {
        const double d = h - yG;
        R.R11 += E * A;
        R.R12 += E * A * d;
        R.R22 += E * A * d * d;
        R.Nstar += e0 * E * A;
        R.Mstar += e0 * E * A * d;
    };
    auto incremento = [&](double h) { return epo + Cur * (h - yG); };

    for (const StrisciaCls& c : cls) {
        const double e0 = bloccata(c.h);
        aggiungi(c.A, c.h, e0, Mat.EsecCls(incremento(c.h) + e0));
    }
    for (int i = 1; i <= S.Nl; ++i) {
        const double h = S.Af(i, 4);
        const double e0 = bloccata(h);
        aggiungi(S.Af(i, 5), h, e0, Mat.EsecAs(incremento(h) + e0));
    }
    for (int i = 1; i <= S.Np; ++i) {
        const double h = S.Ap(i, 2);
        const double e0 = bloccata(h) + epsP;
        aggiungi(S.Ap(i, 5), h, e0, Mat.EsecAp(incremento(h) + e0));
    }
    if (rinfcode) {
        aggiungi(S.Arinf(0), 0, 0, Mat.EsecAr(incremento(0)));
        aggiungi(S.Arinf(1), H, 0, Mat.EsecAr(incremento(H)));
        const double bf = S.BfRinf(2);
        for (int i = 1; i <= S.Nstrisce(2); ++i) {
            const double h = S.PosStrati(i) + bf / 2;
            aggiungi(2 * S.spRinf(2) * bf, h, 0, Mat.EsecAr(incremento(h)));
        }
    }
    return R;
}

bool SLE::TestNL(double Sc, double Cur, double& Sco, double& curo) {
    if (std::fabs(Sc - Sco) < TolPasso && std::fabs(Cur - curo) < TolPasso) return true;
    Sco = Sc;
    curo = Cur;
    return false;
}

SLE::Esito SLE::PressFlessNonLin(const SezCAP& S, const MATERIALI& Mat, double n, double M,
                                 double& eSup, double& einf, bool rinfcode, double Pfin,
                                 Rottura* rottura) const {
    // Only whether there is a reason matters here, not how its numbers read.
    if (!MotivoPrecompressione(S, Mat, Pfin, '.').empty()) return Esito::Precompressione;
    const double epsP = Preallungamento(S, Mat, Pfin);
    const std::vector<StrisciaCls> cls = Strisce(S);
    double epo = 0, Cur = 0, x = 0, y = 0;
    for (int passo = 1; passo <= MaxPassi; ++passo) {
        const Rigidezza R = Matrice(S, Mat, cls, epo, Cur, rinfcode, epsP);
        if (!Sistema(R, n, M, x, y)) return Esito::Singolare;
        if (!std::isfinite(x) || !std::isfinite(y)) return Esito::NonConvergente;
        if (!TestNL(x, y, epo, Cur)) continue;

        const double top = x + y * S.Cg(2, 1);
        const double bot = x - y * S.Cg(3, 1);
        const Rottura r = ControllaRottura(S, Mat, top, bot, rinfcode, esup1, einf1, epsP);
        if (r.presente()) {
            if (rottura) *rottura = r;
            return Esito::Rottura;
        }
        eSup = top;
        einf = bot;
        return Esito::Convergente;
    }
    return Esito::NonConvergente;
}

// --- States ---

namespace {

// The rupture message of state c after a solution that left a law's range at r.
std::string MessaggioRottura(int c, const SLE::Rottura& r) {
    if (c == 1) return r.cls ? MsgRotturaCls : MsgRotturaAcciaio;
    const char* dove = r.cls ? "nel cls" : r.acciaio ? "nell'acciaio" : "nella fibra di rinforzo";
    return std::string("Sotto il momento della ") + Blocchi[c - 1].nome + " le deformazioni " + dove +
           " superano quelle di rottura";
}

}  // namespace

bool SLE::Risolvi(Condizione c, const SezCAP& S, const MATERIALI& Mat, double M, double Pfin,
                  bool rinfcode, double& dt, double& db, const Avvisi& avvisi) {
    Rottura rottura;
    const Esito e = PressFlessNonLin(S, Mat, 0, M, dt, db, rinfcode, Pfin, &rottura);
    const std::string stato = Blocchi[c - 1].nome;
    NullSink muto;
    MessageSink& sink = avvisi.sink ? *avvisi.sink : muto;
    switch (e) {
    case Esito::Convergente:
        return true;
    case Esito::Rottura:
        sink.mostra(TitoloCalcoloImpossibile, MessaggioRottura(c, rottura), MsgIcon::Critical);
        return false;
    case Esito::Precompressione:
        sink.mostra(TitoloCalcoloImpossibile, MotivoPrecompressione(S, Mat, Pfin, avvisi.separatore),
                    MsgIcon::Critical);
        return false;
    case Esito::NonConvergente:
        sink.mostra(TitoloCalcoloImpossibile,
                    "Il calcolo delle tensioni di esercizio non converge (" + stato + ")",
                    MsgIcon::Critical);
        return false;
    case Esito::Singolare:
        sink.mostra(TitoloCalcoloImpossibile,
                    "La sezione non ha rigidezza sufficiente per il calcolo delle tensioni "
                    "di esercizio (" + stato + ")",
                    MsgIcon::Critical);
        return false;
    }
    return false;
}

void SLE::Scrivi(Condizione c, const StatoSLE& v) {
    PerValore(Blocchi[c - 1], [&](double SLE::*m, double StatoSLE::*x) { this->*m = v.*x; });
}

StatoSLE SLE::Stato(int Cond) const {
    StatoSLE v;
    if (Cond < Iniziale || Cond > Rara) return v;
    const CampiBlocco& b = Blocchi[Cond - 1];
    PerValore(b, [&](double SLE::*m, double StatoSLE::*x) { v.*x = this->*m; });
    v.ok = this->*b.ok;
    v.okCalcolo = this->*b.okCalcolo;
    return v;
}

bool SLE::CalcoloNL(const SezCAP& S, const MATERIALI& Mat, double Mi, double Pfin,
                    const Avvisi& avvisi) {
    MessageOnce operazione(avvisi.sink);
    StatoSLE v;
    Scrivi(Iniziale, v);
    Mi1 = Mi;
    OkcalcoloI = true;
    double et = 0, eb = 0;
    if (!Risolvi(Iniziale, S, Mat, Mi, Pfin, false, et, eb, avvisi)) {
        OkcalcoloI = false;
        okMi = false;
        return false;
    }
    const double epsP = Preallungamento(S, Mat, Pfin);
    StatoDaDiagramma(S, Mat, et, eb, et, eb, epsP, epsP, v, avvisi.sink);
    Scrivi(Iniziale, v);
    okMi = true;
    return true;
}

bool SLE::CalcoloFase2(Condizione c, const SezCAP& S, const MATERIALI& Mat, double M,
                       double Pfin, const Avvisi& avvisi) {
    const CampiBlocco& b = Blocchi[c - 1];
    MessageOnce operazione(avvisi.sink);
    StatoSLE v;
    Scrivi(c, v);
    this->*b.okCalcolo = true;
    if (M == 0) return true;

    double dt = 0, db = 0;
    if (!Risolvi(c, S, Mat, M, Pfin, true, dt, db, avvisi)) {
        this->*b.okCalcolo = false;
        this->*b.ok = false;
        return false;
    }
    // The fibre, bonded after phase 1, carries only the added strain.
    if (std::fabs(dt - db) < TolDiagramma) {
        v.epRinf = db;
        v.epRsup = dt;
    } else {
        if (S.Arinf(0) > 0) v.epRinf = db;
        if (S.Arinf(1) > 0) v.epRsup = dt;
    }
    v.sigRinf = Mat.SigFib(v.epRinf, Mat.eruF, avvisi.sink).sig;
    v.sigRsup = Mat.SigFib(v.epRsup, Mat.eruF, avvisi.sink).sig;
    StatoDaDiagramma(S, Mat, dt + esup1, db + einf1, dt, db, ePf1S, ePf1I, v, avvisi.sink);
    Scrivi(c, v);
    this->*b.ok = true;
    return true;
}

bool SLE::CalcoloNLfin(const SezCAP& S, const MATERIALI& Mat, double Mqp, double Pfin,
                       const Avvisi& avvisi) {
    return CalcoloFase2(QuasiPermanente, S, Mat, Mqp, Pfin, avvisi);
}

bool SLE::CalcoloNLFre(const SezCAP& S, const MATERIALI& Mat, double Mfre, double Pfin,
                       const Avvisi& avvisi) {
    return CalcoloFase2(Frequente, S, Mat, Mfre, Pfin, avvisi);
}

bool SLE::CalcoloNLRa(const SezCAP& S, const MATERIALI& Mat, double Mra, double Pfin,
                      const Avvisi& avvisi) {
    return CalcoloFase2(Rara, S, Mat, Mra, Pfin, avvisi);
}

bool SLE::CalcoloNL(DatiProgetto& P) {
    return CalcoloNL(P.Sezione(), P.Materiali(), P.Mi, P.Pfin, P.Avvisi());
}

bool SLE::CalcoloNLfin(DatiProgetto& P) {
    return CalcoloNLfin(P.Sezione(), P.Materiali(), P.Mqp, P.Pfin, P.Avvisi());
}

bool SLE::CalcoloNLFre(DatiProgetto& P) {
    return CalcoloNLFre(P.Sezione(), P.Materiali(), P.Mfre, P.Pfin, P.Avvisi());
}

bool SLE::CalcoloNLRa(DatiProgetto& P) {
    return CalcoloNLRa(P.Sezione(), P.Materiali(), P.Mra, P.Pfin, P.Avvisi());
}

std::string SLE::Star(double Sig1, double MaxSig) {
    return std::fabs(Sig1) > std::fabs(MaxSig) ? "*" : "";
}

}  // namespace miradux
