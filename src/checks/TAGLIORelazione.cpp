/*
 * Writes the shear chapter of the calculation report as lines appended to one TestoRelazione, in a
 * fixed order: chapter header, materials, stirrups and bent bars, strengthening, check parameters,
 * then one resistance block for positive shear and one for negative shear. Each helper reads the
 * stored values in metres, kN/m² and radians and converts them to the printed units itself. A
 * strut angle whose cotangent is out of limits, or that is flagged as not computed, ends the text
 * after the parameters with the reason instead of the resistances. The other helpers take the
 * section, materials and shear object as given.
 */
#include "checks/TAGLIORelazione.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "checks/TAGLIO.h"
#include "materials/DatiProgetto.h"
#include "materials/MATERIALI.h"
#include "model/PiGreco.h"
#include "model/Relazione.h"
#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

namespace {

// Factor that turns the angles stored in TAGLIO into the printed degrees: an angle of PiGreco10 /
// 4 prints as 45.
constexpr double GradiPerRadiante = 180 / PiGreco10;

const std::string Rientro = Spazi(9);  // left margin of most lines

// Stresses are stored in kN/m² and 1 kN/m² = 0.001 N/mm². So a stored 25000 prints as 25 N/mm².
std::string nmm2(char sep, double kNm2) { return Formatta("2.2", kNm2 / 1000, sep) + " N/mm²"; }

// Design values from mean values: how they were reduced, by MediTag.
std::string NotaValoriMedi(int MediTag) {
    // Only 0 and 1 have their own text. Any other value, negative ones included, gets the note
    // with both FC and the partial coefficient.
    switch (MediTag) {
    case 0: return "Valori di calcolo pari ai valori medi";
    case 1: return "Valori di calcolo pari ai valori medi divisi per FC";
    default: return "Valori di calcolo pari ai valori medi divisi per FC e per il coeff. parziale";
    }
}

// The mean-value group of one material: mean strength line, knowledge level and
// confidence factor, the reduction note and the design strength line.
void ValoriMedi(TestoRelazione& c, const std::string& rigaMedi, double LC, double FC, int MediTag,
                const std::string& rigaCalcolo, char sep) {
    c.riga(Rientro + rigaMedi);
    // The knowledge level is printed as stored. The confidence factor printed is the one the
    // caller derived from that level.
    c.riga(Rientro + "Livello di conoscenza = " + TestoNum(LC, sep) + Spazi(6) +
           "Fattore di confidenza FC= " + TestoNum(FC, sep));
    c.riga(Rientro + NotaValoriMedi(MediTag));
    c.riga(Rientro + rigaCalcolo);
}

// Concrete is printed first, then steel. Each material gets either the four-line mean-value block
// or one characteristic line, chosen by its own flag. The design values printed come from T (fcdT,
// fywdT), so the report shows what the shear check computed with. In the mean-value branch the
// same Rck, fck and fyk fields are printed under the labels Rcm, fcm and fym.
void MaterialiTaglio(TestoRelazione& c, const TAGLIO& T, const MATERIALI& M, char sep) {
    if (M.ValoriMediCls)
        ValoriMedi(c, "Rcm = " + nmm2(sep, M.Rck) + Spazi(6) + "fcm    = " + nmm2(sep, M.fck), M.LCc,
                   MATERIALI::FCc(M.LCc), M.MediTag, "fcd = " + nmm2(sep, T.fcdT()), sep);
    else
        c.riga(Rientro + "Rck = " + nmm2(sep, M.Rck) + Spazi(3) + "fck = " + nmm2(sep, T.fckT()) + Spazi(3) +
               "fcd = " + nmm2(sep, T.fcdT()));

    if (M.ValoriMediAs)
        ValoriMedi(c, "fym = " + nmm2(sep, M.fyk), M.LCs, MATERIALI::FCs(M.LCs), M.MediTag,
                   "fyd = " + nmm2(sep, T.fywdT()), sep);
    else
        c.riga(Rientro + "fyk = " + nmm2(sep, M.fyk) + Spazi(3) + "fyd = " + nmm2(sep, T.fywdT()));
}

using Cella = double (TAGLIO::*)(int, int) const;

// Rows of the stirrup or bent-bar table that hold a set: diameter mm, spacing cm, count.
void RigheArmatura(TestoRelazione& c, const TAGLIO& T, Cella cella, char sep) {
    // Rows 1 to 4 of the chosen table. One row is one set; column 1 is the diameter, column 2 the
    // spacing and column 3 the count.
    for (int R = 1; R <= 4; ++R) {
        // Diameter and spacing are stored in metres and printed in mm and cm. A set of 0.008,
        // 0.15, 2 prints as 8, 15 and the count column for 2.
        const double D = (T.*cella)(R, 1), s = (T.*cella)(R, 2), n = (T.*cella)(R, 3);
        // A zero product drops any set that lacks a diameter, a spacing or legs. Sets without legs
        // therefore leave no row.
        if (D * s * n == 0) continue;
        c.riga(Rientro + Formatta("2.0", D * 1000, sep) + Spazi(6) + Formatta("2.2", s * 100, sep) +
               Spazi(4) + ColonnaPezzi(n, sep));
    }
}

// With NoStaffe only the explanatory line is printed and both tables are skipped, even when bent
// bars are stored. Each table otherwise appears only when its total area (AswSt, AswFp) is
// positive, whatever rows it holds.
void ArmaturaTaglio(TestoRelazione& c, const TAGLIO& T, char sep) {
    c.riga(Spazi(30) + "Armatura e rinforzo a taglio");
    c.riga(Spazi(30) + Macron(28));
    if (T.NoStaffe) {
        c.riga(Rientro + (T.PassoStaffeKO ? "Staffe con passo inferiore ai minimi regolamentari"
                                          : "Staffatura non presente o non rilevata"));
        return;
    }
    if (T.AswSt > 0) {
        c.riga(Rientro + "Staffatura presente");
        c.riga();
        c.riga(Rientro + "  ø " + Spazi(5) + " passo" + Spazi(3) + " bracci");
        c.riga(Rientro + " (mm)" + Spazi(6) + "(cm)" + Spazi(7) + "n.  ");
        RigheArmatura(c, T, &TAGLIO::St, sep);
    }
    if (T.AswFp > 0) {
        c.riga();
        c.riga(Rientro + "Ferri piegati (inclinazione alfa= " +
               Formatta("2.0", T.alfaP * GradiPerRadiante, sep) + "°)");
        c.riga();
        c.riga(Rientro + " ø " + Spazi(6) + " passo" + Spazi(3) + " ferri");
        c.riga(Rientro + "(mm)" + Spazi(6) + "(cm)" + Spazi(7) + "n.  ");
        RigheArmatura(c, T, &TAGLIO::Fp, sep);
    }
}

// A beam flagged TraveSpessore gets only the glued-in bar lines. The diameter, legs, fyk and
// partial factor printed are TAGLIO's fixed constants, with this beam's spacing pasBR, and the
// function returns before any fibre line.
void RinforzoTaglio(TestoRelazione& c, const TAGLIO& T, const SezCAP& S, const MATERIALI& M,
                    const std::string& prodotto, char sep) {
    c.riga();
    c.riga(Rientro + "Rinforzo a taglio ");
    if (S.TraveSpessore) {
        // The bars, legs and strength that the check computes with.
        c.riga(Rientro + "Rinforzo con barre inghisate   ø " +
               TestoNum(TAGLIO::DiamBarraInghisata * 1000, sep) + " a passo " + TestoNum(T.pasBR * 100, sep) +
               " cm a " + TestoNum(TAGLIO::BracciBarraInghisata, sep) + " braccia ");
        c.riga(Rientro + "Acciaio tipo ASTM A193/B7 con fyd = " +
               TestoNum(TAGLIO::fykBarraInghisata / 1000, sep) + "/" +
               TestoNum(TAGLIO::GammaBarraInghisata, sep) + " = " +
               TestoNum(TAGLIO::fykBarraInghisata / TAGLIO::GammaBarraInghisata / 1000, sep) + " N/mm²");
        c.riga();
        return;
    }
    // Moduli are stored in kN/m² and printed in N/mm² by the division by 1000.
    c.riga(Rientro + "Ef  = " + Formatta("6.0", M.ErrM / 1000, sep) + " N/mm²" + Spazi(3) + "alfa = " +
           Formatta("1.2", M.alfaFe, sep) + "    Efd  = " + Formatta("6.0", M.ErM / 1000, sep) + " N/mm²");
    c.riga(Rientro + "Tipo di disposizione :" + TAGLIO::TipoConfStringa(T.TipoConf));
    // The corner radius line is printed only for a positive arrangement type. Rc is stored in
    // metres and printed in mm.
    if (T.TipoConf > 0)
        c.riga(Rientro + "raggio di curvatura degli spigoli = " + Formatta("2.2", S.Rc * 1000, sep) +
               " mm");
    // The product line appears only when a product is chosen (KRinf non-zero).
    if (T.KRinf != 0) {
        c.riga();
        c.riga(Rientro + "1 nastro di " + prodotto + " a " +
               std::to_string(T.NStrati) + Strati(T.NStrati));
    }
    // Continuous sheets have no strip width or spacing, so a fixed ratio line takes their place.
    // Only sheets also print the second angle b2.
    if (T.FogliContinui) {
        c.riga(Rientro + "Fogli continui : larghezza/passo =1");
    } else {
        c.riga(Rientro + "larghezza nastri = " + Formatta("2.2", T.BfRinf * 100, sep) + "  cm");
        c.riga(Rientro + "passo nastri     = " + Formatta("2.2", T.PasRinf * 100, sep) + "  cm");
    }
    c.riga(Rientro + "spessore          = " + Formatta("2.3", T.spRinf * 1000, sep) + " mm");
    std::string inclinazione =
        Rientro + "inclinazione nastri  b1= " + Formatta("2.2", T.beta * GradiPerRadiante, sep) + " °";
    if (T.FogliContinui)
        inclinazione += Spazi(4) + "b2 = " + Formatta("2.1", T.beta1 * GradiPerRadiante, sep) + " °";
    c.riga(inclinazione);
}

// The tension steel Asl, stored in m², is printed in cm² (×10000). It appears only when OpzTaglio
// is 1 or no stirrups count. Otherwise hw stands alone on its line followed by the margin.
void Parametri(TestoRelazione& c, const TAGLIO& T, const SezCAP& S, const MATERIALI& M, double Vsd,
               int OpzTaglio, char sep) {
    const std::string altezza = Rientro + "hw = " + Formatta("2.1", T.hw(S) * 100, sep) + " cm";
    if (OpzTaglio == 1 || T.NoStaffe) {
        c.riga(altezza);
        c.riga(Rientro + "Armatura in zona tesa:         Ast = " + Formatta("2.2", T.Asl * 10000, sep) +
               " cm²");
        c.riga();
        c.riga(Rientro);
    } else {
        c.riga(altezza + Rientro);
    }
    c.riga();
    c.riga(Rientro + "Coeff. parz. per il modello di resistenza a taglio Grd,T=" +
           Formatta("1.2", M.YrdT, sep));
    c.riga();
    c.riga(Rientro + "Inclinazione bielle compresse  " + Spazi(4) + "teta = " +
           Formatta("2.2", T.teta * GradiPerRadiante, sep) + " °");
    c.riga();
    c.riga(Rientro + "Taglio sollecitante di calcolo " + Spazi(3) + "  Vsd = " + Formatta("2.2", Vsd, sep) +
           " kN");
    c.riga();
}

std::string kN(char sep, double v) { return Formatta("2.2", v, sep) + " kN"; }

// What one sign of shear prints: strut, concrete and stirrups, the further contributions
// (absent in negative shear when nothing else counts), tie and design resistance.
struct VerificaSegno {
    const char* segno;
    double VRcd, VRdct, VRsds;
    std::optional<std::string> altriContributi;
    double VRsd, Vrd;
    std::vector<std::string> note = {};  // lines after the further contributions
};

// Prints one sign's block, with the optional further contributions line and then the note lines
// between the tension terms and VRsd.
void Verifica(TestoRelazione& c, const VerificaSegno& v, char sep) {
    c.riga(Spazi(20) + "Verifica allo S.L.U per taglio (per taglio " + v.segno + ")");
    c.riga(Spazi(20) + Macron(52));
    c.riga();
    c.riga(Rientro + "-Verifica a taglio-compressione ");
    c.riga();
    c.riga(Spazi(15) + "VRcd =" + Spazi(3) + kN(sep, v.VRcd));
    c.riga();
    c.riga(Rientro + "-Verifica a taglio-trazione ");
    c.riga();
    c.riga(Spazi(15) + "VRd,ct=" + kN(sep, v.VRdct) + Spazi(6) + " VRsd,s =" + kN(sep, v.VRsds) + Spazi(3));
    if (v.altriContributi) c.riga(*v.altriContributi);
    for (const std::string& nota : v.note) c.riga(nota);
    c.riga();
    c.riga(Spazi(15) + " Taglio trazione  VRsd = " + kN(sep, v.VRsd));
    c.riga();
    c.riga(Rientro + "Resistenza di progetto a taglio     Vrd =" + kN(sep, v.Vrd));
}

// The glued-in bar term starts with 6 spaces so that it can follow the bent-bar term on the same
// line. With no bent bars the line simply starts with those spaces.
std::string BarreInghisate(const TAGLIO& T, char sep) { return Spazi(6) + " VRsd,b = " + kN(sep, T.VwBR); }
// The fibre term starts with 15 spaces, the indentation of the other result lines.
std::string Fibra(const TAGLIO& T, char sep) { return Spazi(15) + " VRsd,f = " + kN(sep, T.Vrinf); }

// Why fibres that the check does not count carry nothing: wraps leaning back along the struts
// or beyond them (180° - teta <= b1 <= 180°), or at less than 45° to the axis. No lines for
// the null angle, which the data already show, nor for fibres that count.
std::vector<std::string> NotaFibraSenzaContributo(const TAGLIO& T, const SezCAP& S) {
    // Glued-in bars have no fibre. Fibres with no angle or no thickness get no note either.
    if (S.TraveSpessore || !(T.beta > 0 && T.spRinf > 0)) return {};
    // The below-45° case is tested first, so its note is the only one given to such fibres.
    if (TAGLIO::FibreSotto45(T.beta)) return {Spazi(15) + "Fibre a meno di 45° dall'asse della trave: VRsd,f = 0"};
    // The second note is given only to wraps leaning past the normal (cosine of b1 below 0) that
    // NastriTesi does not count as stretched. Wraps at b1 = 90° or less never get it.
    if (TAGLIO::NastriTesi(T.teta, T.beta) || !(std::cos(T.beta) < 0)) return {};
    return {Spazi(15) + "Nastri paralleli alle bielle compresse o inclinati oltre",
            Spazi(15) + "(cot(teta) + cot(b1) <= 0): non tesi dalle fessure, VRsd,f = 0"};
}

}  // namespace

// The helpers append in the order the chapter reads, so their calls cannot be reordered without
// reordering the text.
std::string Relazione(const TAGLIO& T, const DatiProgetto& P, const std::string& TitPrg,
                      const std::string& Titolo, const std::string& /*ComPg*/) {
    const SezCAP& S = P.Sezione();
    const MATERIALI& M = P.Materiali();
    const char sep = P.Separatore;
    TestoRelazione c;

    c.aggiungi(IntestazioneCapitolo(P.NomePrg, TitPrg, Titolo));
    c.riga(Rientro + "Caratteristiche dei materiali");
    c.riga();
    MaterialiTaglio(c, T, M, sep);
    ArmaturaTaglio(c, T, sep);
    RinforzoTaglio(c, T, S, M, P.NomeProdotto(DatiProgetto::PosTaglio, T.KRinf), sep);
    Parametri(c, T, S, M, P.Vsd, P.OpzTaglio, sep);
    // The data stand; the resistances were not computed with this angle.
    if (const bool fuori = !TAGLIO::CotTetaNeiLimiti(T.teta); fuori || T.TetaNonCalcolato) {
        c.riga(Rientro + TestoTaglioNonEseguito);
        c.riga(Rientro + (fuori ? TAGLIO::MotivoTetaFuoriLimiti(T.teta, sep)
                                : TAGLIO::MotivoTetaNonCalcolato(T.teta, sep)));
        return c.str();
    }

    // In positive shear the bent-bar term is printed only when bent bars have area. It is followed
    // on the same line by the glued-in bar term or the fibre term.
    std::string positivi = T.AswFp > 0 ? Spazi(15) + "VRsd,fp=" + kN(sep, T.Vwfpi) : std::string();
    positivi += S.TraveSpessore ? BarreInghisate(T, sep) : Fibra(T, sep);
    Verifica(c, {"positivo", T.Vrd2i, T.Vcd, T.Vwdi, positivi, T.VrdTr, T.Vrd, NotaFibraSenzaContributo(T, S)}, sep);

    // In negative shear bent bars give nothing. Further contributions come only from glued-in bars
    // or from arrangement type 6 fibres; otherwise that line is omitted.
    std::optional<std::string> negativi;
    if (S.TraveSpessore)
        negativi = BarreInghisate(T, sep);
    else if (T.TipoConf == 6)
        negativi = Fibra(T, sep);
    c.riga();
    // The concrete and stirrup terms (Vcd, Vwdi) are the same as in positive shear. Negative shear
    // gets no fibre note.
    Verifica(c, {"negativo", T.Vrd2iN, T.Vcd, T.Vwdi, negativi, T.VrdTrN, T.VrdN}, sep);

    return c.str();
}

}  // namespace miradux
