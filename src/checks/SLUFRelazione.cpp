#include "checks/SLUFRelazione.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "checks/RotturaFlessione.h"
#include "checks/SLUF.h"
#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/Relazione.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

const std::string R9 = Spazi(9);   // indent of most lines
const std::string R10 = Spazi(10);  // indent of the block titles

constexpr double perMille = 1000;      // strain -> ‰
constexpr double kNm2_Nmm2 = 1.0 / 1000;  // kN/m² -> N/mm²

// What differs between the positive- and the negative-moment chapter.
struct Segno {
    double verso;  // +1 positive, -1 negative: turns every comparison into a positive one
    const char* titoloRinforzata;
    const char* titoloNonRinforzata;
    const char* etichettaMrd;
    double (SLUF::*Mrd)(int) const;
    double (SLUF::*Xs)(int) const;
    double (SLUF::*Def)(int, int) const;
    double (SLUF::*DefAp)(int, int) const;
    EsitoRicerca EsitoVerifiche::*esito;
    int spaziXnNonRinforzata;       // blanks before " Xn = " in the unstrengthened block
    int spaziClsNonRinforzata;      // blanks after "calcestruzzo" in the unstrengthened block
    bool vuoteDopoAsInferiore;      // two empty lines after the unstrengthened bottom bars
    bool vuotaPrimaDelFattore;      // an empty line before the strengthening factor
};

const Segno Positivo{+1,
                     "Verifica allo S.L.U per flessione (momenti positivi) - sezione rinforzata",
                     "Verifica allo S.L.U per flessione (momenti positivi)- sezione non rinforzata",
                     " Momento resistente di calcolo positivo",
                     &SLUF::Mrd,
                     &SLUF::Xs,
                     &SLUF::Def,
                     &SLUF::DefAp,
                     &EsitoVerifiche::positivo,
                     3,
                     3,
                     true,
                     false};

const Segno Negativo{-1,
                     "Verifica allo S.L.U per flessione (momenti negativi) - sezione rinforzata",
                     "Verifica allo S.L.U per flessione (momenti negativi)- sezione non rinforzata",
                     " Momento resistente di calcolo negativo",
                     &SLUF::MrdN,
                     &SLUF::XsN,
                     &SLUF::Defn,
                     &SLUF::DefnAp,
                     &EsitoVerifiche::negativo,
                     4,
                     4,
                     false,
                     true};

// The two columns of the bending results.
enum Colonna { NonRinforzata = 1, Rinforzata = 2 };

// Reads one sign of the results and the data the chapter prints.
struct Capitolo {
    const SLUF& V;
    const DatiProgetto& P;
    const SezCAP& S;
    const MATERIALI& m;  // its laws are asked in silence: the chapter shows no message
    const Segno& g;

    Capitolo(const SLUF& v, const DatiProgetto& p, const Segno& segno)
        : V(v), P(p), S(p.Sezione()), m(p.Materiali()), g(segno) {}

    double Mrd(int c) const { return (V.*g.Mrd)(c); }
    double Xs(int c) const { return (V.*g.Xs)(c); }
    double Def(int R, int c) const { return (V.*g.Def)(R, c); }
    double DefAp(int R, int c) const { return (V.*g.DefAp)(R, c); }
    // The debonding strain limit of the fibre in tension.
    double eruD() const { return P.Delam.tesa(g.verso > 0).eruD; }
    // What reached its limit in column c.
    RotturaFlessione rottura(int c) const { return Rottura(V, S, m, P.Delam, c, g.verso > 0); }
    // A number of the chapter, with the project's decimal separator.
    std::string F(std::string_view formato, double v) const { return Formatta(formato, v, P.Separatore); }

    // Empty when column c has a result for this sign, else why it has none.
    std::string mancanza(int c) const {
        const EsitoVerifiche& e = V.Esito(c);
        if (!e.eseguita) return "Calcolo non eseguito: prima fase non risolta";
        std::string motivo = MotivoNonCalcolato(e.*g.esito);
        if (!motivo.empty()) motivo[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(motivo[0])));
        return motivo;
    }
    bool calcolato(int c) const { return mancanza(c).empty(); }

    std::string testo(const std::string& TitPrg, const std::string& Titolo);
    void bloccoRinforzato(TestoRelazione& t);
    void bloccoNonRinforzato(TestoRelazione& t);
    void fattore(TestoRelazione& t);
    void testataTabella(TestoRelazione& t) const;
    void righeTabella(TestoRelazione& t, int c, int spaziCls, bool vuoteDopoAs);
    void righeFibra(TestoRelazione& t);
    void riga(TestoRelazione& t, std::string_view etichetta, double e, double s,
              std::string_view parola) const;

    // State words of the table rows: at its limit, or the branch of the law the strain is
    // on; c selects the column.
    std::string parolaCls(double e, bool rotto) const;
    std::string parolaBarre(double e, int c, bool rotta) const;
    std::string parolaTrefoli(double e, bool superiori, bool rotti) const;
};

// |f / E| <= |e|: the strain has passed the end of the elastic branch.
bool oltreElastico(double f, double E, double e) {
    return E != 0 && std::fabs(f / E) <= std::fabs(e);
}

std::string Capitolo::parolaCls(double e, bool rotto) const {
    if (rotto) return " rottura calcestruzzo";
    return e >= m.epcy ? " cls in campo plastico" : " cls in campo elastico";
}

std::string Capitolo::parolaBarre(double e, int c, bool rotta) const {
    if (rotta) return c == Rinforzata ? "rottura acciaio " : " rottura acciaio";
    return oltreElastico(m.fyd(), m.Es, e) ? " acciaio in campo plastico"
                                          : " acciaio in campo elastico";
}

// The strands are judged against their own law and limit in both blocks. Both strand
// laws leave their elastic branch at fp1d / Ep, whichever column the strain belongs to.
std::string Capitolo::parolaTrefoli(double e, bool superiori, bool rotti) const {
    if (rotti) return "rottura acciaio ";
    return std::string(superiori ? " trefoli" : " acciaio") +
           (oltreElastico(m.fp1d(), m.Ep, e) ? " in campo incrudente" : " in campo elastico");
}

void Capitolo::riga(TestoRelazione& t, std::string_view etichetta, double e, double s,
                    std::string_view parola) const {
    t.riga(R9, etichetta, F("4.2", e * perMille), Spazi(7), F("4.2", s * kNm2_Nmm2), " ",
           parola);
}

void Capitolo::testataTabella(TestoRelazione& t) const {
    t.riga(R9, Spazi(16), " deformazioni", Spazi(4), "tensioni");
    t.riga(Spazi(30), "(", PerMille, ")", Spazi(9), " (N/mm\u00B2)").vuota();
}

void Capitolo::righeTabella(TestoRelazione& t, int c, int spaziCls, bool vuoteDopoAs) {
    const RotturaFlessione r = rottura(c);
    const double ec = r.eCls;
    riga(t, "calcestruzzo" + Spazi(spaziCls), ec, m.SigCls(ec, nullptr).sig, parolaCls(ec, r.calcestruzzo));
    if (S.Nl > 0) {
        const double sup = Def(3, c), inf = Def(4, c);
        riga(t, "As superiore    ", sup, m.SigAor(sup).sig, parolaBarre(sup, c, r.barreSup));
        riga(t, "As inferiore    ", inf, m.SigAor(inf).sig, parolaBarre(inf, c, r.barreInf));
        if (vuoteDopoAs) t.vuota().vuota();
    }
    if (S.Np > 0) {
        // The strain the equilibrium gave the strands, prestrain and phase 1 included.
        const double sup = DefAp(9, c), inf = DefAp(10, c);
        riga(t, "Ap superiore    ", sup, m.SigApr(sup).sig, parolaTrefoli(sup, true, r.trefoliSup));
        riga(t, "Ap inferiore    ", inf, m.SigApr(inf).sig, parolaTrefoli(inf, false, r.trefoliInf));
    }
}

// Face fibre and lateral strips of the strengthened section; closes the block.
void Capitolo::righeFibra(TestoRelazione& t) {
    const RotturaFlessione r = rottura(Rinforzata);
    if (r.faccia) {
        const double e = r.eFaccia;
        riga(t, "rinforzo sup/inf", e, m.SigFib(e, eruD(), nullptr).sig,
             r.rotturaFaccia || r.delaminazioneFaccia ? "rottura rinforzo " : "");
        const std::string sezione = P.SezInterm ? " intermedia" : " di estremit\u00E0";
        if (r.delaminazioneFaccia)
            t.riga(Spazi(52), "per delaminazione", sezione);
        else if (r.rotturaFaccia)
            t.riga(Spazi(52), "per flessione", sezione);
    }
    if (r.laterale) {
        const double e = r.eLaterale;
        riga(t, "rinforzo later. ", e, m.SigFib(e, m.eruF, nullptr).sig,
             r.rotturaLaterale ? " rottura rinforzo per flessione" : "");
        t.vuota();
    } else {
        t.vuota().vuota();
    }
}

void Capitolo::bloccoRinforzato(TestoRelazione& t) {
    t.riga(R10, g.titoloRinforzata);
    t.riga(R10, Macron(73));
    t.riga(R9, " Coeff. parz. per il modello di resistenza a flessione Grd,F=", F("1.2", m.YrdF));
    t.riga(R9, " Deformazione ultima del rinforzo per rottura       = ",
           F("2.2", m.eruF * perMille), PerMille);
    t.riga(R9, " Deformazione ultima del rinforzo per delaminazione = ",
           F("2.2", eruD() * perMille), PerMille);
    t.riga(R9, " Forza di precompressione finale", Spazi(3), " P   = ", F("3.2", P.Pfin), " kN");
    t.riga(R9, " Momento sollecitante di calcolo", Spazi(3), " Msd = ", F("3.2", P.Msd), " kNm");
    if (!calcolato(Rinforzata)) {
        t.riga(R9, g.etichettaMrd, Spazi(3), " Mrd = ", "non calcolato");
        t.riga(R9, " ", mancanza(Rinforzata)).vuota().vuota();
        return;
    }
    const double mrd = Mrd(Rinforzata);
    t.riga(R9, g.etichettaMrd, Spazi(3), " Mrd = ", F("3.2", mrd), " kNm");
    const double msd = g.verso * P.Msd, mr = g.verso * mrd;
    if (msd > 0 && msd > mr) t.riga(R9, " VERIFICA NON SODDISFATTA ");
    if (msd > 0 && msd < mr) t.riga(R9, " VERIFICA SODDISFATTA ");
    t.riga(R9, "-Deformazioni e tensioni a rottura").vuota();
    t.riga(R9, " asse neutro", Spazi(4), " Xn = ", F("3.2", Xs(Rinforzata)), " m").vuota();
    testataTabella(t);
    righeTabella(t, Rinforzata, 4, false);
    righeFibra(t);
}

void Capitolo::bloccoNonRinforzato(TestoRelazione& t) {
    t.riga(R10, g.titoloNonRinforzata);
    t.riga(R10, Macron(76));
    const std::string etichetta = " Momento resistente   di calcolo" + Spazi(3) + " Mrd'= ";
    if (!calcolato(NonRinforzata)) {
        t.riga(R9, etichetta, "non calcolato");
        t.riga(R9, " ", mancanza(NonRinforzata)).vuota();
        return;
    }
    const double mrd = Mrd(NonRinforzata);
    t.riga(R9, etichetta, F("3.2", mrd), " kNm").vuota();
    const double msd = g.verso * P.Msd;
    if (msd > 0 && msd > g.verso * mrd) t.riga(R9, " VERIFICA NON SODDISFATTA ");
    t.riga(R9, "-Deformazioni e tensioni a rottura").vuota();
    t.riga(R9, " asse neutro", Spazi(g.spaziXnNonRinforzata), " Xn = ",
           F("3.2", Xs(NonRinforzata)), " m")
        .vuota();
    testataTabella(t);
    righeTabella(t, NonRinforzata, g.spaziClsNonRinforzata, g.vuoteDopoAsInferiore);
}

// The ratio of the two resisting moments; undefined without both or with a zero divisor.
void Capitolo::fattore(TestoRelazione& t) {
    if (g.vuotaPrimaDelFattore) t.vuota();
    const std::string etichetta = "Fattore di rinforzo Mrd/Mrd' = ";
    const double mrd1 = Mrd(NonRinforzata);
    if (calcolato(Rinforzata) && calcolato(NonRinforzata) && !Uguale(mrd1, 0))
        t.riga(R9, etichetta, F("2.2", Mrd(Rinforzata) / mrd1)).vuota();
    else
        t.riga(R9, etichetta, "non calcolabile").vuota();
}

std::string Capitolo::testo(const std::string& TitPrg, const std::string& Titolo) {
    TestoRelazione t;
    t.aggiungi(IntestazioneCapitolo(P.NomePrg, TitPrg, Titolo));
    bloccoRinforzato(t);
    bloccoNonRinforzato(t);
    fattore(t);
    return t.str();
}

}  // namespace

std::string Relazione(const SLUF& V, const DatiProgetto& P, const std::string& TitPrg,
                      const std::string& Titolo, const std::string& /*ComPg*/) {
    return Capitolo(V, P, Positivo).testo(TitPrg, Titolo);
}

std::string RelazioneN(const SLUF& V, const DatiProgetto& P, const std::string& TitPrg,
                       const std::string& Titolo, const std::string& /*ComPg*/) {
    return Capitolo(V, P, Negativo).testo(TitPrg, Titolo);
}

}  // namespace miradux
