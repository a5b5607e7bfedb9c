/*
 * Builds the service-stress chapter of the report from an SLE and the project data. Relazione
 * opens the chapter header, then Limiti, Tabella and Interfaccia append to one TestoRelazione in
 * that fixed order. Stresses are held in kN/m² and printed in N/mm² through Tens. Every number
 * goes through Formatta with the project's separator.
 */
#include "checks/SLERelazione.h"

#include <array>
#include <string_view>

#include "checks/SLE.h"
#include "checks/TensioniInterfaccia.h"
#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/Relazione.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

constexpr std::string_view Nmm2 = " N/mm\u00B2";
// 12500 kN/m² prints as 12.5 N/mm².
constexpr double kNm2_Nmm2 = 1.0 / 1000;  // kN/m² -> N/mm²
// Turns the adhesive and concrete thicknesses, held in m, into the mm the report prints.
constexpr double m_mm = 1000;
constexpr int LargEtichetta = 16;  // label column of the stress table

std::string F(char sep, std::string_view formato, double v) { return Formatta(formato, v, sep); }
// A stress held in kN/m², printed in N/mm².
std::string Tens(char sep, std::string_view formato, double kNm2) { return F(sep, formato, kNm2 * kNm2_Nmm2); }

// Prints the concrete limit SigLimC(1) for the quasi-permanent and SigLimC(2) for the rare
// combination, the bar and strand limits, and Pfin in kN without conversion.
void Limiti(TestoRelazione& t, const MATERIALI& m, double Pfin, char sep) {
    const std::string R9 = Spazi(9), R12 = Spazi(12);
    t.riga(Spazi(20), "Verifica allo S.L.E - controllo delle tensioni");
    t.riga(Spazi(20), Macron(46));
    t.riga(R9, "Calcolo eseguito con i legami costitutivi non lineari dei materiali ");
    t.riga(R9, "Tensione di compressione limite nel calcestruzzo");
    t.riga(R12, "-per la comb. quasi permanente: ", Tens(sep, "3.2", m.SigLimC(1)), Nmm2);
    t.riga(R12, "-per la comb. rara            : ", Tens(sep, "3.2", m.SigLimC(2)), Nmm2);
    t.riga(R9, "Tensione di trazione limite nell'armatura ordinaria");
    t.riga(R12, "-per la comb. rara            : ", Tens(sep, "3.2", m.SigLimS), Nmm2);
    t.vuota();
    t.riga(R9, "Tensione di trazione limite nell'armatura di precompressione");
    t.riga(R12, "-per la comb. rara            : ", Tens(sep, "3.2", m.SigLimP), Nmm2);
    t.vuota();
    t.riga(R9, " Forza di precompressione finale", Spazi(3), " P   = ", F(sep, "3.2", Pfin), " kN");
    t.vuota();
    t.vuota();
}

// One row of the stress table: a service state, its moment and the limits that mark its
// concrete and bar stresses (0 where the cell carries no mark).
struct RigaTabella {
    int Cond;                    // 1 initial, 2 quasi-permanent, 3 frequent, 4 rare
    std::string_view etichetta;
    double M;                    // kNm
    double limC, limS;           // kN/m²; marked only when the row asks for it
    // Whether the concrete and bar cells get a Star mark against limC and limS.
    bool marcaC, marcaS;
};

std::string Riga(const RigaTabella& r, const StatoSLE& s, char sep) {
    std::string t = Spazi(9) + FissaLung(LargEtichetta, r.etichetta) + " " + F(sep, "3.2", r.M);
    // A state not computed shows only its label and moment.
    if (!s.ok) return t;
    // Compression is positive, so the larger edge stress is the larger compression.
    const double sigC = Max(s.sigsup, s.siginf);
    // The smaller of the two levels is the larger tension. Star compares magnitudes, so −400000
    // against a limit of 360000 gets "*".
    const double sigS = Min(s.sigSsup, s.sigSinf);
    const double sigP = Min(s.sigPsup, s.sigPinf);
    const std::string tre = Spazi(3);
    t += tre + F(sep, "3.2", s.Xn);
    t += tre + Tens(sep, "3.2", sigC) + (r.marcaC ? SLE::Star(sigC, r.limC) : "");
    t += tre + Tens(sep, "3.2", sigS) + (r.marcaS ? SLE::Star(sigS, r.limS) : "");
    // The strand cell never carries a mark.
    t += tre + Tens(sep, "3.2", sigP);
    // No fibre in the initial state.
    if (r.Cond != 1) t += tre + Tens(sep, "3.2", Min(s.sigRinf, s.sigRsup));
    return t;
}

void Tabella(TestoRelazione& t, const SLE& V, const MATERIALI& m, const DatiProgetto& P) {
    const std::string R9 = Spazi(9);
    t.riga(Spazi(17), "Tabella delle tensioni normali massime nei materiali ");
    t.vuota();
    t.riga(R9, "comb.", Spazi(16), "M", Spazi(9), "Xn", Spazi(6), "sigmaC", Spazi(3), "sigmaS",
           Spazi(3), "sigmaP", Spazi(3), "sigmaR");
    t.riga(Spazi(29), "kNm", Spazi(8), "m", Spazi(8), "N/mm\u00B2", Spazi(4), "N/mm\u00B2",
           Spazi(4), "N/mm\u00B2", Spazi(4), "N/mm\u00B2");
    t.vuota();
    // Only the quasi-permanent concrete and the rare concrete and bar cells are marked; the zero
    // limits of other cells are never read.
    const std::array<RigaTabella, 4> righe{{
        {1, "soll. iniziali", P.Mi, 0, 0, false, false},
        {2, "quasi permanente", P.Mqp, m.SigLimC(1), 0, true, false},
        {3, "frequente", P.Mfre, 0, 0, false, false},
        {4, "rara", P.Mra, m.SigLimC(2), m.SigLimS, true, true},
    }};
    // Each row reads its own state through its Cond.
    for (const RigaTabella& r : righe) t.riga(Riga(r, V.Stato(r.Cond), P.Separatore));
    t.vuota();
    t.riga(R9, "* verifica non soddisfatta");
    t.vuota();
    t.vuota();
}

// The interface rows of one combination: its shear (kN), interface stress and bond
// strength (kN/m²).
void Combinazione(TestoRelazione& t, std::string_view nome, double Vk, double tau, double fbd,
                  char sep) {
    const std::string R9 = Spazi(9);
    t.riga(R9, nome);
    t.riga(R9, "taglio sollecitante", Spazi(28), "V  = ", F(sep, "3.2", Vk), " kN");
    t.riga(R9, "tensione tangenziale equivalente", Spazi(14), "tau = ", Tens(sep, "3.3", tau), Nmm2);
    t.riga(R9, "resistenza di adesione rinforzo-cls", Spazi(11), "fbd = ", Tens(sep, "3.3", fbd), Nmm2);
}

// Why neither combination has its interface rows although its stresses were computed:
// a thickness missing under a strip in tension. "" when there is no such reason.
std::string MotivoSenzaInterfaccia(const SLE& V, const SezCAP& S, const DatiProgetto& P) {
    // The frequent combination is asked first, and only if its stresses were computed; the rare is
    // asked only when the frequent gives no reason.
    const std::string fre = V.okMfre ? MotivoSenzaSpessore(S, P.Mfre, P.Vfre) : std::string();
    return !fre.empty() ? fre : V.okMra ? MotivoSenzaSpessore(S, P.Mra, P.Vra) : std::string();
}

void Interfaccia(TestoRelazione& t, const SLE& V, const MATERIALI& m, const SezCAP& S,
                 const DatiProgetto& P) {
    // Index 0 is the frequent combination and 1 the rare, as the rows below use them.
    const bool fre = P.OkTau(0), ra = P.OkTau(1);
    // A reason is sought only when neither combination has interface rows.
    const std::string motivo = fre || ra ? std::string() : MotivoSenzaInterfaccia(V, S, P);
    // Neither rows nor a reason: the chapter ends with the table and adds nothing here.
    if (!fre && !ra && motivo.empty()) return;
    const char sep = P.Separatore;
    const std::string R9 = Spazi(9);
    t.vuota();
    t.vuota();
    // With a reason only the not-performed text and the reason are printed, with no interface
    // data.
    if (!motivo.empty()) {
        t.riga(R9, TestoTauNonEseguita);
        t.riga(R9, motivo);
        return;
    }
    t.riga(R9, "Verifica delle tensioni tangenziali di interfaccia ");
    t.riga(R9, "(sezione di inizio rinforzo) ");
    t.vuota();
    t.riga(R9, "distanza della sezione dall'appoggio", Spazi(11), "Xa = ", F(sep, "2.2", P.Xa), " m");
    t.riga(R9, "spessore dell'adesivo", Spazi(26), "ta = ", F(sep, "2.2", S.ta * m_mm), " mm");
    t.riga(R9, "spessore efficace di calcestruzzo", Spazi(14), "tc = ", F(sep, "2.2", S.tc * m_mm),
           " mm");
    // Ga is held in kN/m² like the stresses and printed in N/mm².
    t.riga(R9, "modulo di elasticit\u00E0 tangenziale dell'adesivo  Ga = ", Tens(sep, "2.2", m.Ga), Nmm2);
    t.vuota();
    if (fre) Combinazione(t, "Combinazione frequente", P.Vfre, V.TaubFre, V.fbdFre, sep);
    if (ra) {
        t.vuota();
        Combinazione(t, "Combinazione rara", P.Vra, V.TaubRa, V.FbdRa, sep);
    }
}

}  // namespace

std::string Relazione(const SLE& V, const DatiProgetto& P, const std::string& TitPrg,
                      const std::string& Titolo, const std::string& /*ComPg*/) {
    const MATERIALI& m = P.Materiali();
    const SezCAP& S = P.Sezione();
    TestoRelazione t;
    // The order of the appends below fixes the order of the chapter's sections.
    t.aggiungi(IntestazioneCapitolo(P.NomePrg, TitPrg, Titolo));
    Limiti(t, m, P.Pfin, P.Separatore);
    Tabella(t, V, m, P);
    Interfaccia(t, V, m, S, P);
    return t.str();
}

}  // namespace miradux
