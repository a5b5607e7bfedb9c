#include "materials/MATERIALIRecord.h"

#include <vector>

#include "materials/MATERIALI.h"
#include "materials/RegoleMateriali.h"
#include "materials/ValoriDelaminazione.h"
#include "model/CampiRecord.h"
#include "model/Regole.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

// In reading, the value `f` that the dialogs derive from `dati` and only show, read on line
// `riga`: refused there when it disagrees with `atteso`, what they give, and replaced by it
// otherwise (TraCampi::derivato).
void Concorde(TraCampi& c, const CampoNumerico& f, int riga, double atteso, const std::vector<Dato>& dati) {
    c.derivato({f.codice, f.parole}, riga, *f.v, atteso, f.regola, dati);
}

// The record in its order; the fields of version "2.1" only when `v21`. In reading, the
// values must be ones a material can have: each within the bounds beyond which no material
// exists (LimiteMateriale), the values that may be 0 (those of the substrate concrete and of
// the debonding, computed later) never negative, the choices within their lists. The values
// that the dialogs derive and only show (fck, fckS, fctmS, Er, eruF) must agree with their
// data, checked as soon as those are read, and take the values they give; fctm and the
// debonding values are derived again on opening.
void Record(MATERIALI& m, ValoriDelaminazione& d, TraCampi& c, bool v21) {
    const auto campo = [&m](double MATERIALI::*membro, const char* codice, const char* parole) {
        return CampoNumerico{&(m.*membro), codice, parole, LimiteMateriale(membro)};
    };
    // A value that derived ones follow from, read on line `riga`.
    const auto dato = [&m](double MATERIALI::*membro, const char* codice, int riga) {
        return Dato{codice, m.*membro, &LimiteMateriale(membro), riga};
    };
    const CampoNumerico fck = campo(&MATERIALI::fck, "fck", "resistenza cilindrica del calcestruzzo");
    const CampoNumerico fckS = campo(&MATERIALI::fckS, "fckS", "resistenza cilindrica del calcestruzzo di supporto");
    const CampoNumerico fctmS =
        campo(&MATERIALI::fctmS, "fctmS", "resistenza media a trazione del calcestruzzo di supporto");
    const CampoNumerico Er = campo(&MATERIALI::Er, "Er", "modulo di progetto del rinforzo");
    const CampoNumerico eruF = campo(&MATERIALI::eruF, "eruF", "deformazione di progetto del rinforzo");

    c.numeri({campo(&MATERIALI::alfa, "alfa", "coefficiente di lungo termine del calcestruzzo"),
              campo(&MATERIALI::Rck, "Rck", "resistenza cubica del calcestruzzo")});
    const int rigaRck = c.riga();
    c.numeri({fck});
    Concorde(c, fck, c.riga(), MATERIALI::fckDa(m.Rck), {dato(&MATERIALI::Rck, "Rck", rigaRck)});
    c.numeri({campo(&MATERIALI::fctm, "fctm", "resistenza media a trazione del calcestruzzo"),
              campo(&MATERIALI::RckS, "RckS", "resistenza cubica del calcestruzzo di supporto")});
    const int rigaRckS = c.riga();
    c.numeri({fckS});
    Concorde(c, fckS, c.riga(), MATERIALI::fckDa(m.RckS), {dato(&MATERIALI::RckS, "RckS", rigaRckS)});
    c.numeri({fctmS});
    Concorde(c, fctmS, c.riga(), MATERIALI::fctmDa(m.RckS), {dato(&MATERIALI::RckS, "RckS", rigaRckS)});
    c.numeri({{&m.Gamcp, "Gamcp", "coefficiente parziale del calcestruzzo", LimiteMateriale(&MATERIALI::Gamcp)},
            {&d.inf.fbd, "fbdP", "resistenza di aderenza del rinforzo inferiore", regola::TensioneCls},
            {&m.mg, "mg", "terzo coefficiente di omogeneizzazione", LimiteMateriale(&MATERIALI::mg)}});
    c({"classeC", "classe del calcestruzzo"}, m.classeC, 0, MATERIALI::ClasseAltro);
    c.numeri({{&m.Es, "Es", "modulo elastico dell'acciaio", LimiteMateriale(&MATERIALI::Es)},
            {&m.fyk, "fyk", "tensione di snervamento dell'acciaio", LimiteMateriale(&MATERIALI::fyk)},
            {&m.Gams, "Gams", "coefficiente parziale dell'acciaio", LimiteMateriale(&MATERIALI::Gams)},
            {&m.epsu, "epsu", "deformazione ultima dell'acciaio", LimiteMateriale(&MATERIALI::epsu)},
            {&m.epsuR, "epsuR", "deformazione di rottura dell'acciaio", LimiteMateriale(&MATERIALI::epsuR)}});
    c({"CodeIllim", "deformazione dell'acciaio illimitata"}, m.CodeIllim);
    for (int i = 1; i <= 3; ++i) {
        double mf = m.Mf(i);
        if (c({"Mf", i, "coefficiente di omogeneizzazione dell'acciaio, fase #"}, mf, regola::Omogeneizzazione))
            m.setMf(i, mf);
    }
    c({"classeA", "tipo di acciaio"}, m.classeA, 0, MATERIALI::TipoAcciaioAltro);
    c({"ClassEsposiz", "classe di esposizione"}, m.ClassEsposiz);
    c.numeri({Er});
    const int rigaEr = c.riga();
    c.numeri({campo(&MATERIALI::Err, "Err", "modulo elastico del rinforzo")});
    const int rigaErr = c.riga();
    c.numeri({campo(&MATERIALI::alfaFe, "alfaFe", "coefficiente riduttivo del modulo del rinforzo")});
    Concorde(c, Er, rigaEr, MATERIALI::ErDa(m.alfaFe, m.Err),
             {dato(&MATERIALI::Err, "Err", rigaErr), dato(&MATERIALI::alfaFe, "alfaFe", c.riga())});
    c.numeri({campo(&MATERIALI::eruL, "eruL", "deformazione caratteristica di rottura del rinforzo")});
    const int rigaEruL = c.riga();
    c.numeri({eruF});
    const int rigaEruF = c.riga();
    // The debonding strains are results, derived again on opening: of any size their data give.
    c.numeri({{&d.inf.eruD, "eruDP", "deformazione di delaminazione del rinforzo inferiore", regola::DeformazioneDerivataONulla},
            {&d.inf.eru, "eruP", "deformazione limite del rinforzo inferiore", regola::DeformazioneDerivataONulla},
            {&d.sup.eruD, "eruDN", "deformazione di delaminazione del rinforzo superiore", regola::DeformazioneDerivataONulla},
            {&d.sup.eru, "eruN", "deformazione limite del rinforzo superiore", regola::DeformazioneDerivataONulla},
            campo(&MATERIALI::Yr, "Yr", "coefficiente parziale del rinforzo per la rottura")});
    const int rigaYr = c.riga();
    c.numeri({campo(&MATERIALI::YrdA, "YrdA", "coefficiente parziale del rinforzo per la delaminazione"),
              campo(&MATERIALI::YrdF, "YrdF", "coefficiente di modello per la flessione"),
              campo(&MATERIALI::YrdT, "YrdT", "coefficiente di modello per il taglio"),
              campo(&MATERIALI::tauAd, "tauAd", "tensione tangenziale ammissibile dell'adesivo"),
              campo(&MATERIALI::mr, "mr", "coefficiente di omogeneizzazione rinforzo-calcestruzzo")});
    c({"CondAmb", "condizione ambientale"}, m.CondAmb);
    c.numeri({campo(&MATERIALI::na, "na", "fattore di conversione ambientale")});
    Concorde(c, eruF, rigaEruF, MATERIALI::eruFDa(m.eruL, m.na, m.Yr),
             {dato(&MATERIALI::eruL, "eruL", rigaEruL), dato(&MATERIALI::Yr, "Yr", rigaYr),
              dato(&MATERIALI::na, "na", c.riga())});
    c.numeri({{&m.Nl, "Nl", "fattore di conversione per gli effetti di lunga durata", LimiteMateriale(&MATERIALI::Nl)},
            {&m.Kcr, "Kcr", "coefficiente Kcr della delaminazione intermedia", LimiteMateriale(&MATERIALI::Kcr)},
            {&m.Ga, "Ga", "modulo di elasticità tangenziale dell'adesivo", LimiteMateriale(&MATERIALI::Ga)}});
    c({"Hres", "fibra ad alta resistenza"}, m.Hres);
    c({"Hmod", "fibra ad alto modulo"}, m.Hmod);
    c.regola(m.Hres != m.Hmod, "la fibra deve essere o ad alta resistenza o ad alto modulo");
    if (!v21) return;

    c({"TipoLegAcciaio", "legame dell'acciaio"}, m.TipoLegAcciaio, 0, 1);
    c({"ValoriNorma", "valori da normativa dell'acciaio"}, m.ValoriNorma);
    // The hardening ratio scales the yield strength of the hardening law only: files of the
    // elastic-plastic law carry 0.
    c({"k", "rapporto di incrudimento dell'acciaio"}, m.k, LimiteMateriale(&MATERIALI::k));
    c.regola(m.TipoLegAcciaio != 1 || m.k > 0, "valore nullo con il legame bilineare incrudente");
    c.testo({"TipoAcciaio", "classe di duttilità dell'acciaio"}, m.TipoAcciaio);
    c.regola(m.TipoAcciaio.empty() || m.TipoAcciaio == "A" || m.TipoAcciaio == "C",
             "classe di duttilità diversa da A e da C");
    c.numeri({{&m.Ep, "Ep", "modulo elastico dei trefoli", LimiteMateriale(&MATERIALI::Ep)},
            {&m.fp1k, "fp1k", "tensione all'1% di deformazione dei trefoli", LimiteMateriale(&MATERIALI::fp1k)},
            {&m.fpk, "fpk", "resistenza a trazione dei trefoli", LimiteMateriale(&MATERIALI::fpk)},
            {&m.GamP, "GamP", "coefficiente parziale dei trefoli", LimiteMateriale(&MATERIALI::GamP)},
            {&m.epsuP, "epsuP", "deformazione ultima dei trefoli", LimiteMateriale(&MATERIALI::epsuP)}});
    c({"TipoLegAcciaioP", "legame dei trefoli"}, m.TipoLegAcciaioP, 0, 1);
    c({"ValoriMediCls", "valori medi del calcestruzzo"}, m.ValoriMediCls);
    c({"ValoriMediAs", "valori medi dell'acciaio"}, m.ValoriMediAs);
    c({"ValoriMediAp", "valori medi dei trefoli"}, m.ValoriMediAp);
    c({"MediFlex", "valori di calcolo dei meccanismi duttili"}, m.MediFlex, 0, 1);
    c({"MediTag", "valori di calcolo dei meccanismi fragili"}, m.MediTag, 0, 2);
}

}  // namespace

void SalvaMat(const MATERIALI& m, const ValoriDelaminazione& d, TraWriter& out) {
    MATERIALI copia = m;
    ValoriDelaminazione delam = d;
    TraCampi c(out);
    Record(copia, delam, c, true);
}

bool ReadMat(MATERIALI& m, ValoriDelaminazione& d, TraReader& inp, const std::string& VersioneFile, Rifiuto* perche) {
    TraCampi c(inp, kRecordMateriali);
    Record(m, d, c, VersioneFile == kVersioneFile);
    if (perche && c.rifiuto()) *perche = *c.rifiuto();
    return c.ok();
}

}  // namespace miradux
