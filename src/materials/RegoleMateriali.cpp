/*
 * Holds two tables of MATERIALI members, looked up by pointer-to-member. Campi pairs each member
 * with the range its dialog offers, its warning words and its display unit. Limiti pairs each
 * member with its Regola, the bound beyond which no material exists. Lookups scan linearly: a
 * member missing from Limiti gets regola::Qualsiasi, and a member missing from Campi counts as in
 * range. RifiutoMateriale checks the bound first and only then the range. ValoriInsoliti walks all
 * of Campi, while DerivatiRicalcolati recomputes fctm from Rck.
 */
#include "materials/RegoleMateriali.h"

#include <algorithm>
#include <iterator>

#include "materials/MATERIALI.h"
#include "model/Regole.h"

namespace miradux {

namespace {

// Every predicate takes M, even when it ignores it, so that all of them fit Campo::nelCampo.
bool positivo(double v, const MATERIALI&) { return v > 0; }
// Partial factors and model factors: the code's are never below 1.
bool fattore(double v, const MATERIALI&) { return v >= 1; }
// Open at 0 and closed at 1: 1 is accepted, while 0 and 1.01 are refused.
bool riduttivo(double v, const MATERIALI&) { return v > 0 && v <= 1; }
// The hardening ratio counts with the hardening law only.
bool incrudimento(double v, const MATERIALI& M) { return M.TipoLegAcciaio != 1 || (v >= 1 && v < 1.35); }
// The bounds are in kN/m², the unit the materials hold: 1000000 kN/m² is 1000 N/mm², matching the
// words "da 1000 a 10000 N/mm²".
bool resistenzaTrefoli(double v, const MATERIALI&) { return v >= 1000000 && v <= 10000000; }
// Both ends are included: 1 and 10 pass.
bool fattoreTrefoli(double v, const MATERIALI&) { return v >= 1 && v <= 10; }
// Ultimate strains beyond the yield strain, strictly: characteristic for the bars, design
// for the strands (a modulus of 0 has no yield strain).
bool oltreSnervamento(double v, const MATERIALI& M) { return M.Es > 0 && v > M.fyk / M.Es; }
// A zero Ep fails the test before any division. The limit moves with whatever fp1d() derives from.
bool oltreSnervamentoTrefoli(double v, const MATERIALI& M) { return M.Ep > 0 && v > M.fp1d() / M.Ep; }

// One range: codice and parole name the value in a warning line, and unita states its value there.
struct Campo {
    double MATERIALI::*membro;
    const char* codice;
    const char* parole;
    bool (*nelCampo)(double v, const MATERIALI& M);
    const char* proposto;  // the range in words
    Unita unita;           // of the value in the warning
};

constexpr Unita kPercento{100, " %"};
constexpr const char* kMaggioreDiZero = "maggiore di 0";
constexpr const char* kAlmenoUno = "almeno 1";
constexpr const char* kFinoAUno = "maggiore di 0 e non oltre 1";

// The order of this table is the order of the lines that ValoriInsoliti returns. Strains are
// printed with kPercento; moduli and strengths are printed in N/mm².
const Campo Campi[] = {
    {&MATERIALI::alfa, "alfa", "coefficiente di lungo termine del calcestruzzo", riduttivo, kFinoAUno, unita::Numero},
    {&MATERIALI::Rck, "Rck", "resistenza cubica del calcestruzzo", positivo, kMaggioreDiZero, unita::Nmm2},
    {&MATERIALI::Gamcp, "Gamcp", "coefficiente parziale del calcestruzzo", fattore, kAlmenoUno, unita::Numero},
    {&MATERIALI::Es, "Es", "modulo elastico dell'acciaio", positivo, kMaggioreDiZero, unita::Nmm2},
    {&MATERIALI::fyk, "fyk", "tensione di snervamento dell'acciaio", positivo, kMaggioreDiZero, unita::Nmm2},
    {&MATERIALI::Gams, "Gams", "coefficiente parziale dell'acciaio", fattore, kAlmenoUno, unita::Numero},
    {&MATERIALI::k, "k", "rapporto di incrudimento dell'acciaio", incrudimento, "da 1 a 1,35 escluso", unita::Numero},
    {&MATERIALI::epsu, "epsu", "deformazione ultima dell'acciaio", oltreSnervamento,
     "oltre la deformazione di snervamento fyk/Es", kPercento},
    {&MATERIALI::Ep, "Ep", "modulo elastico dei trefoli", positivo, kMaggioreDiZero, unita::Nmm2},
    {&MATERIALI::fpk, "fpk", "resistenza a trazione dei trefoli", resistenzaTrefoli, "da 1000 a 10000 N/mm²",
     unita::Nmm2},
    {&MATERIALI::fp1k, "fp1k", "tensione all'1% di deformazione dei trefoli", resistenzaTrefoli,
     "da 1000 a 10000 N/mm²", unita::Nmm2},
    {&MATERIALI::epsuP, "epsuP", "deformazione ultima dei trefoli", oltreSnervamentoTrefoli,
     "oltre la deformazione di snervamento di progetto fp1d/Ep", kPercento},
    {&MATERIALI::GamP, "GamP", "coefficiente parziale dei trefoli", fattoreTrefoli, "da 1 a 10", unita::Numero},
    {&MATERIALI::alfaFe, "alfaFe", "coefficiente riduttivo del modulo del rinforzo", riduttivo, kFinoAUno,
     unita::Numero},
    {&MATERIALI::mr, "mr", "coefficiente di omogeneizzazione rinforzo-calcestruzzo", positivo, kMaggioreDiZero,
     unita::Numero},
    {&MATERIALI::Ga, "Ga", "modulo di elasticità tangenziale dell'adesivo", positivo, kMaggioreDiZero, unita::Nmm2},
    {&MATERIALI::na, "na", "fattore di conversione ambientale", riduttivo, kFinoAUno, unita::Numero},
    {&MATERIALI::Nl, "Nl", "fattore di conversione per gli effetti di lunga durata", riduttivo, kFinoAUno,
     unita::Numero},
    {&MATERIALI::Yr, "Yr", "coefficiente parziale del rinforzo per la rottura", fattore, kAlmenoUno, unita::Numero},
    {&MATERIALI::YrdA, "YrdA", "coefficiente parziale del rinforzo per la delaminazione", fattore, kAlmenoUno,
     unita::Numero},
    {&MATERIALI::YrdF, "YrdF", "coefficiente di modello per la flessione", fattore, kAlmenoUno, unita::Numero},
    {&MATERIALI::YrdT, "YrdT", "coefficiente di modello per il taglio", fattore, kAlmenoUno, unita::Numero},
};

// Binds a member to the bound that the project file and every box keep to.
struct Limite {
    double MATERIALI::*membro;
    const Regola* regola;
};

// The derived values fck, fckS, fctmS, Er and eruF are listed too, with the derived-value rules.
// The ...ONulla rules sit on the substrate and homogenisation values. Only the first entry for a
// member is ever found.
const Limite Limiti[] = {
    {&MATERIALI::alfa, &regola::Rapporto},
    {&MATERIALI::Rck, &regola::ResistenzaCls},
    {&MATERIALI::fck, &regola::TensioneDerivata},
    {&MATERIALI::fctm, &regola::TensioneCls},
    {&MATERIALI::RckS, &regola::ResistenzaClsSupporto},
    {&MATERIALI::fckS, &regola::TensioneDerivataONulla},
    {&MATERIALI::fctmS, &regola::TensioneDerivataONulla},
    {&MATERIALI::Gamcp, &regola::Fattore},
    {&MATERIALI::mg, &regola::OmogeneizzazioneONulla},
    {&MATERIALI::Es, &regola::ModuloElastico},
    {&MATERIALI::fyk, &regola::ResistenzaAcciaio},
    {&MATERIALI::Gams, &regola::Fattore},
    {&MATERIALI::epsu, &regola::Deformazione},
    {&MATERIALI::epsuR, &regola::Deformazione},
    {&MATERIALI::Er, &regola::TensioneDerivata},
    {&MATERIALI::Err, &regola::ModuloElastico},
    {&MATERIALI::alfaFe, &regola::Rapporto},
    {&MATERIALI::eruL, &regola::DeformazioneRinforzo},
    {&MATERIALI::eruF, &regola::DeformazioneDerivata},
    {&MATERIALI::Yr, &regola::Fattore},
    {&MATERIALI::YrdA, &regola::Fattore},
    {&MATERIALI::YrdF, &regola::Fattore},
    {&MATERIALI::YrdT, &regola::Fattore},
    {&MATERIALI::tauAd, &regola::TensioneCls},
    {&MATERIALI::mr, &regola::Omogeneizzazione},
    {&MATERIALI::na, &regola::Rapporto},
    {&MATERIALI::Nl, &regola::Rapporto},
    {&MATERIALI::Kcr, &regola::Kcr},
    {&MATERIALI::Ga, &regola::ModuloAdesivo},
    {&MATERIALI::k, &regola::RapportoIncrudimento},
    {&MATERIALI::Ep, &regola::ModuloElastico},
    {&MATERIALI::fp1k, &regola::ResistenzaTrefoli},
    {&MATERIALI::fpk, &regola::ResistenzaTrefoli},
    {&MATERIALI::GamP, &regola::Fattore},
    {&MATERIALI::epsuP, &regola::Deformazione},
};

}  // namespace

// Linear scan by member pointer. Members not listed here accept any value.
const Regola& LimiteMateriale(double MATERIALI::*membro) {
    for (const Limite& l : Limiti)
        if (l.membro == membro) return *l.regola;
    return regola::Qualsiasi;
}

// A member without an offered range always passes.
bool NelCampo(double MATERIALI::*membro, double v, const MATERIALI& M) {
    for (const Campo& c : Campi)
        if (c.membro == membro) return c.nelCampo(v, M);
    return true;
}

std::string RifiutoMateriale(double MATERIALI::*membro, double v, const MATERIALI& M, const Unita& u) {
    // The bound beyond any material is checked first, so a value beyond it is refused for that
    // reason and not for the narrower range.
    if (std::string rifiuto = RifiutoValore(v, LimiteMateriale(membro), u); !rifiuto.empty()) return rifiuto;
    if (NelCampo(membro, v, M)) return {};
    // This is reached only when NelCampo returned false, which happens only for a member listed in
    // Campi, so find_if finds an entry.
    const Campo& c = *std::find_if(std::begin(Campi), std::end(Campi), [membro](const Campo& k) { return k.membro == membro; });
    return TestoDatoRifiutato(TestoLimite(v, u), std::string("valore fuori dall'intervallo proposto, ") + c.proposto);
}

std::vector<std::string> ValoriInsoliti(const MATERIALI& M) {
    std::vector<std::string> righe;
    for (const Campo& c : Campi) {
        // Each value is judged with the whole M as it stands now: epsu, for example, is tested
        // against the current fyk/Es.
        const double v = M.*c.membro;
        if (c.nelCampo(v, M)) continue;
        righe.push_back(std::string(c.parole) + " (" + c.codice + ") = " + TestoLimite(v, c.unita) + ", proposto " +
                        c.proposto);
    }
    return righe;
}

std::vector<std::string> DerivatiRicalcolati(const MATERIALI& M) {
    std::vector<std::string> righe;
    // Only fctm is checked. Its value is derived again from the stored Rck, and DerivatoConcorde
    // decides whether the stored one still agrees.
    const double fctm = MATERIALI::fctmDa(M.Rck);
    if (!DerivatoConcorde(M.fctm, fctm))
        righe.push_back(
            TestoRicalcolato("resistenza media a trazione del calcestruzzo (fctm)", M.fctm, fctm, regola::TensioneCls));
    return righe;
}

}  // namespace miradux
