/*
 * Builds the plain-text report of a project. Relazione appends, in a fixed order, a chapter
 * header, the materials, the section geometry with its inertias, the bar and strand layers, the
 * CFRP reinforcement and the debonding data to one TestoRelazione, then returns its text. Values
 * come in the model's units (kN/m², m, m⁴, strains as fractions) and are converted only when
 * printed, by the constants below. Every number is formatted with the project's decimal separator.
 * Column alignment rests entirely on fixed counts of blanks, so widening one label shifts every
 * column after it.
 */
#include "materials/SezCAPRelazione.h"

#include <string>

#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/Relazione.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// Most lines start nine blanks in.
const std::string R9 = Spazi(9);  // indent of most lines
constexpr std::string_view Nmm2 = " N/mm\u00B2";

// Unit conversions from the model's units to the printed ones.
constexpr double kNm2_Nmm2 = 1.0 / 1000;  // kN/m² -> N/mm²
// Metres to centimetres, for section sizes and heights.
constexpr double m_cm = 100;
constexpr double m_mm = 1000;
constexpr double m4_cm4 = 1e8;
// Strains as fractions become ‰ or %: epcu = 0.0035 prints as 3.5‰.
constexpr double perMille = 1000;
constexpr double perCento = 100;

// Formatta with the separator moved to the front, so that each call site reads format, then value.
std::string F(char sep, std::string_view formato, double v) { return Formatta(formato, v, sep); }
// Converts a stress held in kN/m² to N/mm² in the "2.2" format: 25000 kN/m² prints as 25.
std::string Nmm(char sep, double kNm2) { return F(sep, "2.2", kNm2 * kNm2_Nmm2); }

// Under mean values the concrete labels become Rcm/fcm and add the knowledge level and its
// confidence factor. The MediFlex values 0 and 1 each add a line; any other value adds none.
void materiali(TestoRelazione& t, const DatiProgetto& p) {
    const char sep = p.Separatore;
    const MATERIALI& m = p.Materiali();
    const SezCAP& s = p.Sezione();

    t.riga(Spazi(37), "Materiali ");
    t.riga(Spazi(37), Macron(9));

    t.riga(R9, "calcestruzzo ");
    if (m.ValoriMediCls) {
        t.riga(R9, "Rcm = ", Nmm(sep, m.Rck), Nmm2, Spazi(6), "fcm    = ", Nmm(sep, m.fck), Nmm2);
        t.riga(R9, "Livello di conoscenza = ", TestoNum(m.LCc, sep), Spazi(6),
               "Fattore di confidenza FC= ", TestoNum(MATERIALI::FCc(m.LCc), sep));
        if (m.MediFlex == 0) t.riga(R9, "Valori di calcolo pari ai valori medi");
        if (m.MediFlex == 1) t.riga(R9, "Valori di calcolo pari ai valori medi divisi per FC");
    } else {
        t.riga(R9, "Rck  = ", Nmm(sep, m.Rck), Nmm2, Spazi(6), "fck    = ", Nmm(sep, m.fck), Nmm2);
    }
    t.riga(R9, "alfa = ", F(sep, "2.2", m.alfa), Spazi(12), "gammac = ", F(sep, "2.2", m.Gamcp));
    t.riga(R9, "epck = ", F(sep, "2.2", m.epcy * perMille), PerMille, Spazi(11), "epcu   = ",
           F(sep, "2.2", m.epcu * perMille), PerMille);
    t.riga(R9, "fcd  = ", Nmm(sep, m.fcd()), Nmm2);
    t.vuota();

    t.riga(R9, "armatura ordinaria esistente ");
    // The modulus is converted like the stresses but printed in "6.0" format, so 200000000 kN/m²
    // prints as 200000.
    const std::string Es = F(sep, "6.0", m.Es * kNm2_Nmm2);
    if (m.ValoriMediAs) {
        t.riga(R9, "Es     = ", Es, Nmm2, Spazi(6), "fym = ", Nmm(sep, m.fyk), Nmm2);
        t.riga(R9, "Livello di conoscenza = ", TestoNum(m.LCs, sep), Spazi(6),
               "Fattore di confidenza FC= ", TestoNum(MATERIALI::FCs(m.LCs), sep));
    } else {
        t.riga(R9, "Es     = ", Es, Nmm2, Spazi(6), "fyk = ", Nmm(sep, m.fyk), Nmm2);
    }
    t.riga(R9, "gammas = ", F(sep, "2.2", m.Gams), Spazi(13), "fyd = ", Nmm(sep, m.fyd()), Nmm2);
    t.riga(R9, "epyd   = ", F(sep, "2.2", m.epyd() * perMille), PerMille);
    if (m.TipoLegAcciaio == 1) {
        t.riga(R9, "legame bilineare incrudente ");
        t.riga(R9, "epsu   = ", F(sep, "2.2", m.epsuR * perCento), "%");
        t.riga(R9, "k = ", F(sep, "1.2", m.k), Spazi(20), "fud = ", Nmm(sep, m.fud()), Nmm2);
    } else {
        t.riga(R9, "legame elastoplastico-indefinito  ");
    }

    // The strand block is printed only when the section has strand layers.
    if (s.Np > 0) {
        t.riga(R9, "armatura di precompressione esistente ");
        t.riga(R9, "Ep     = ", F(sep, "6.0", m.Ep * kNm2_Nmm2));
        t.riga(R9, "gammas = ", F(sep, "2.2", m.GamP));
        t.vuota();
        // The fptk/fpd line is shared by both laws: after epsu for the hardening law, and alone
        // for the other.
        const auto fptk = [&] {
            t.riga(R9, "fptk   = ", Nmm(sep, m.fpk), Nmm2, Spazi(7), "fpd = ", Nmm(sep, m.fpd()), Nmm2);
        };
        if (m.TipoLegAcciaioP == 1) {
            t.riga(R9, "legame bilineare incrudente ");
            t.riga(R9, "epsu   = ", F(sep, "2.2", m.epsuP * perCento), "%");
            fptk();
            t.riga(R9, "fp1k   = ", Nmm(sep, m.fp1k), Nmm2, Spazi(7), "fp1d = ", Nmm(sep, m.fp1d()), Nmm2);
        } else {
            t.riga(R9, "legame elastoplastico-indefinito  ");
            fptk();
        }
        t.vuota();
    }

    t.riga(R9, "CFRP MIRADUX\u00AE Quorin", "  -Sistema tipo ", p.TipoSistema, "-CNR DT200");
    // Ef prints Err and Efd prints Er; alfa is the reduction factor alfaFe.
    t.riga(R9, "Ef  = ", F(sep, "6.0", m.Err * kNm2_Nmm2), Nmm2, Spazi(3), "alfa = ", F(sep, "1.2", m.alfaFe),
           "    Efd  = ", F(sep, "6.0", m.Er * kNm2_Nmm2), Nmm2);
    t.riga(R9, "efk = ", F(sep, "2.2", m.eruL * perMille), PerMille);
    t.riga(R9, "coefficiente di omogeneizzazione rinf/cls  = ", F(sep, "2.0", m.mr));
    constexpr std::string_view parziali = "coefficienti parziali per i materiali: ";
    t.riga(R9, parziali, "rottura       Gf   =", F(sep, "1.2", m.Yr));
    // The second partial factor is indented by the length of the first one's caption, so
    // "delaminazione" lines up under "rottura".
    t.riga(R9, Spazi(static_cast<int>(parziali.size())), "delaminazione Gf,d =", F(sep, "1.2", m.YrdA));
    t.riga(R9, "fattore di conversione ambientale                    na   =", F(sep, "1.2", m.na));
    t.riga(R9, "fattore di conversione per effetti di lunga durata   nl   =", F(sep, "1.2", m.Nl));
    t.vuota();
}

// Forma 0 is printed from one row of Tr and Forma 1 from two, each with width (column 1) and
// height (column 3). Any other shape lists all Nt rows with columns 1, 2 and 3.
void sezione(TestoRelazione& t, const SezCAP& s, char sep) {
    const auto cm21 = [sep](double m) { return F(sep, "2.1", m * m_cm); };

    t.riga(Spazi(25), "Sezione, armatura e rinforzo a flessione");
    t.riga(Spazi(25), Macron(40));
    const std::string htot = "Htot =" + cm21(s.Htot()) + " cm";
    switch (s.Forma) {
    case 0: t.riga(R9, "sezione rettangolare -", Spazi(3), htot); break;
    case 1: t.riga(R9, "sezione a T -", Spazi(3), htot); break;
    default: t.riga(R9, "sezione generica con asse di simmetria verticale - ", Spazi(2), htot); break;
    }
    t.vuota();
    if (s.Forma == 0 || s.Forma == 1) {
        const int strati = s.Forma == 0 ? 1 : 2;
        for (int i = 1; i <= strati; ++i) {
            const std::string n = std::to_string(i);
            t.riga(R9, " b", n, " = ", cm21(s.Tr(i, 1)), " cm", Spazi(3), "h", n, " = ",
                   cm21(s.Tr(i, 3)), " cm");
        }
    } else {
        t.riga(R9, "bs(cm)", Spazi(3), "bi(cm)", Spazi(3), "h(cm)");
        for (int i = 1; i <= s.Nt; ++i)
            t.riga(R9, cm21(s.Tr(i, 1)), Spazi(3), cm21(s.Tr(i, 2)), Spazi(3), cm21(s.Tr(i, 3)));
    }
    t.vuota();
    static constexpr std::string_view inerzie[] = {
        " Mom. d'inerzia baricentrico sez. geometrica    J1 = ",
        " Mom. d'inerzia baricentrico sez. con armature  J2 = ",
        " Mom. d'inerzia baricentrico sez. finale        J3 = ",
    };
    // Row 5 of Cg holds the three inertias in columns 1 to 3, converted from m⁴ to cm⁴.
    for (int c = 1; c <= 3; ++c)
        t.riga(R9, inerzie[c - 1], F(sep, "5.2", s.Cg(5, c) * m4_cm4), " cm4");
    t.vuota();
}

// Prints bars and strands as side-by-side column pairs, one line for each layer index.
void armature(TestoRelazione& t, const DatiProgetto& p) {
    const char sep = p.Separatore;
    const SezCAP& s = p.Sezione();
    const bool trefoli = s.Np > 0;
    // The strand columns repeat the bar columns' headings, 20 blanks further right.
    const auto conTrefoli = [&](const std::string& barre) {
        // With strands present, each heading line is doubled.
        return trefoli ? barre + Spazi(20) + barre : barre;
    };
    const std::string colonne = "  n  " + Spazi(4) + " \u00F8 " + Spazi(4) + " dinf ";
    const std::string unita = Spazi(9) + "(mm)" + Spazi(4) + "(cm)";

    t.riga(R9, "armatura ordinaria esistente",
           trefoli ? Spazi(10) + "armatura di precompressione esistente" : std::string{});
    t.vuota();
    t.riga(R9, conTrefoli(colonne));
    t.riga(R9, conTrefoli(unita));
    // Count, diameter in mm, height above the bottom edge in cm; the diameter stays in its
    // column after a count that is not whole.
    const auto livello = [sep](double n, double diam, double y) {
        // The count is padded to nine characters, with at least one blank, so the diameter column
        // stays aligned.
        const std::string pezzi = ColonnaPezzi(n, sep);
        return pezzi + Spazi(Max(1, 9 - static_cast<int>(pezzi.size()))) + F(sep, "2.0", diam * m_mm) + Spazi(4) +
               F(sep, "2.1", y * m_cm);
    };
    // Enough rows are printed for the longer list. Bars read count, diameter and height from Af
    // columns 1, 2 and 4; strands read them from Ap columns 1, 3 and 2.
    const int n = Max(s.Nl, s.Np);
    for (int i = 1; i <= n; ++i) {
        std::string r;
        if (i <= s.Nl) r += R9 + livello(s.Af(i, 1), s.Af(i, 2), s.Af(i, 4));
        if (i <= s.Np) {
            // A strand layer beyond the last bar layer gets indent and blanks in place of the
            // empty bar columns, so it stays under its own heading.
            if (i > s.Nl) r += R9 + Spazi(21);
            r += Spazi(21) + livello(s.Ap(i, 1), s.Ap(i, 3), s.Ap(i, 2));
        }
        t.riga(r);
    }
    t.vuota().vuota();

    if (trefoli) {
        // The stress is converted from kN/m². The force in kN and the moment in kNm are printed as
        // held.
        t.riga(R9, "tensione di precompressione finale ", F(sep, "3.2", p.SigTrf * kNm2_Nmm2), Nmm2);
        t.riga(R9, "precompressione finale             ", F(sep, "3.2", p.Pfin), " kN");
        // The height of the resultant strand, taken for PrecTrefoli and converted from m to cm.
        t.riga(R9, "posizione del cavo risultante      ", F(sep, "3.2", s.di(p.PrecTrefoli) * m_cm),
               " cm dal bordo inf. sezione");
        t.riga(R9, "momento dovuto alla precompressione", F(sep, "3.2", p.Mprec), " kNm");
        t.vuota();
    }
}

void rinforzo(TestoRelazione& t, const DatiProgetto& p) {
    const char sep = p.Separatore;
    const SezCAP& s = p.Sezione();
    static constexpr std::string_view titoli[] = {
        "Rinforzo inferiore a flessione in CFRP ",
        "Rinforzo superiore a flessione in CFRP",
        "Rinforzo laterale a flessione in CFRP",
    };
    // titoli is indexed by k, so this loop needs RinfInf, RinfSup and RinfLat to be 0, 1 and 2 in
    // that order.
    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        // Faces without reinforcement area are skipped; !(x > 0) also skips a NaN area.
        if (!(s.Arinf(k) > 0)) continue;
        // A blank line separates the blocks; the top or side block still gets one even when the
        // bottom block is absent.
        if (k != SezCAP::RinfInf) t.vuota();
        t.riga(R9, titoli[k]);
        // A KRinf of 0 means no product line is printed. Otherwise its value, as an int, picks the
        // product's name.
        if (s.KRinf(k) != 0) {
            const int strisce = s.Nstrisce(k);
            const int strati = s.NStrati(k);
            const std::string ns = std::to_string(strisce);
            // The side strips come in pairs, one on each face.
            const std::string quanti = k == SezCAP::RinfLat ? ns + "+" + ns : ns;
            t.riga(R9, quanti, Nastri(strisce), " di ",
                   p.NomeProdotto(k, static_cast<int>(s.KRinf(k))), Spazi(2), " a ",
                   std::to_string(strati), Strati(strati));
        }
        t.riga(R9, "larghezza  = ", F(sep, "2.2", s.BfRinf(k) * m_cm), " cm", Spazi(4), "spessore = ",
               F(sep, "2.3", s.spRinf(k) * m_mm), " mm");
        // The side reinforcement also lists the height of each strip, in cm.
        if (k == SezCAP::RinfLat) {
            t.riga(R9, "posizione dei nastri di rinforzo laterale:", Spazi(5), "nastro", Spazi(2),
                   "Yi (cm)");
            for (int j = 1; j <= s.Nstrisce(SezCAP::RinfLat); ++j)
                t.riga(Spazi(55), std::to_string(j), Spazi(2), F(sep, "2.2", s.PosStrati(j) * m_cm));
        }
    }
}

// One face's debonding results, gathered so the two faces print through the same lines.
struct DelaminazioneFaccia {
    std::string_view titolo;
    double Le, La;  // mm
    double Ffd;     // N/mm²
    double eru;     // debonding strain limit
};

// Prints, for the bottom and top reinforcement, the anchorage lengths, the design strength and the
// strain limit from p.Delam. Kcr is shown only for an intermediate section.
void delaminazione(TestoRelazione& t, const DatiProgetto& p) {
    const char sep = p.Separatore;
    const SezCAP& s = p.Sezione();
    const MATERIALI& m = p.Materiali();
    t.vuota().vuota();
    constexpr std::string_view dati = "Dati per la verifica a delaminazione -";
    if (p.SezInterm)
        t.riga(R9, dati, "sezione intermedia - Kcr =", F(sep, "1.2", m.Kcr));
    else
        t.riga(R9, dati, "sezione di estremit\u00E0");
    // The concrete strength shown is the cover concrete's, from Copriferro().
    t.riga(R9, "Rck del calcestruzzo copriferro  =", Nmm(sep, m.Copriferro().Rck), Nmm2);

    // facce is indexed by RinfInf and RinfSup, so its order must match those constants.
    const DelaminazioneFaccia facce[] = {
        {"Rinforzo inferiore ", p.Delam.inf.Le, s.LaInf, p.Delam.inf.Ffd, p.Delam.inf.eruD},
        {"Rinforzo superiore ", p.Delam.sup.Le, s.LaSup, p.Delam.sup.Ffd, p.Delam.sup.eruD},
    };
    // Only the bottom and top faces have debonding results; the side reinforcement is left out.
    for (int k : {SezCAP::RinfInf, SezCAP::RinfSup}) {
        if (!(s.Arinf(k) > 0)) continue;
        const DelaminazioneFaccia& f = facce[k];
        t.riga(R9, f.titolo);
        t.riga(R9, "L ancor. ottimale      = ", F(sep, "2.2", f.Le), " mm ", "     L ancor. effettiva = ",
               F(sep, "2.2", f.La), " mm ");
        t.riga(R9, "resistenza di progetto = ", F(sep, "2.2", f.Ffd), Nmm2, " ", " deform. ultima     =",
               F(sep, "3.2", f.eru * perMille), PerMille);
        t.vuota();
    }
}

}  // namespace

// Each section appends to t, so this call order is the order of the report.
std::string Relazione(const DatiProgetto& p, const std::string& TitPrg, const std::string& Titolo,
                      const std::string& /*ComPg*/) {
    TestoRelazione t;
    t.aggiungi(IntestazioneCapitolo(p.NomePrg, TitPrg, Titolo));
    materiali(t, p);
    sezione(t, p.Sezione(), p.Separatore);
    armature(t, p);
    rinforzo(t, p);
    delaminazione(t, p);
    return t.str();
}

}  // namespace miradux
