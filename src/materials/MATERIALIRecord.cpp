#include "materials/MATERIALIRecord.h"

#include "materials/MATERIALI.h"
#include "materials/ValoriDelaminazione.h"
#include "model/Regole.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

// The record in its order; the fields of version "2.1" only when `v21`. In reading, the
// values must be ones a material can have: strengths, moduli, strains and the factors that
// scale them above 0, the values that may be 0 (those of the substrate concrete and of the
// debonding, computed later) never negative, the choices within their lists.
void Record(MATERIALI& m, ValoriDelaminazione& d, TraCampi& c, bool v21) {
    const Regola& positivo = regola::Positivo;
    const Regola& nonNegativo = regola::NonNegativo;
    c.numeri({{&m.alfa, "alfa", "coefficiente di lungo termine del calcestruzzo", positivo},
            {&m.Rck, "Rck", "resistenza cubica del calcestruzzo", positivo},
            {&m.fck, "fck", "resistenza cilindrica del calcestruzzo", positivo},
            {&m.fctm, "fctm", "resistenza media a trazione del calcestruzzo", nonNegativo},
            {&m.RckS, "RckS", "resistenza cubica del calcestruzzo di supporto", nonNegativo},
            {&m.fckS, "fckS", "resistenza cilindrica del calcestruzzo di supporto", nonNegativo},
            {&m.fctmS, "fctmS", "resistenza media a trazione del calcestruzzo di supporto", nonNegativo},
            {&m.Gamcp, "Gamcp", "coefficiente parziale del calcestruzzo", positivo},
            {&d.inf.fbd, "fbdP", "resistenza di aderenza del rinforzo inferiore", nonNegativo},
            {&m.mg, "mg", "terzo coefficiente di omogeneizzazione", nonNegativo}});
    c({"classeC", "classe del calcestruzzo"}, m.classeC, 0, MATERIALI::ClasseAltro);
    c.numeri({{&m.Es, "Es", "modulo elastico dell'acciaio", positivo},
            {&m.fyk, "fyk", "tensione di snervamento dell'acciaio", positivo},
            {&m.Gams, "Gams", "coefficiente parziale dell'acciaio", positivo},
            {&m.epsu, "epsu", "deformazione ultima dell'acciaio", positivo},
            {&m.epsuR, "epsuR", "deformazione di rottura dell'acciaio", positivo}});
    c({"CodeIllim", "deformazione dell'acciaio illimitata"}, m.CodeIllim);
    for (int i = 1; i <= 3; ++i) {
        double mf = m.Mf(i);
        if (c({"Mf", i, "coefficiente di omogeneizzazione dell'acciaio, fase #"}, mf, positivo)) m.setMf(i, mf);
    }
    c({"classeA", "tipo di acciaio"}, m.classeA, 0, MATERIALI::TipoAcciaioAltro);
    c({"ClassEsposiz", "classe di esposizione"}, m.ClassEsposiz);
    c.numeri({{&m.Er, "Er", "modulo di progetto del rinforzo", positivo},
            {&m.Err, "Err", "modulo elastico del rinforzo", positivo},
            {&m.alfaFe, "alfaFe", "coefficiente riduttivo del modulo del rinforzo", positivo},
            {&m.eruL, "eruL", "deformazione caratteristica di rottura del rinforzo", positivo},
            {&m.eruF, "eruF", "deformazione di progetto del rinforzo", positivo},
            {&d.inf.eruD, "eruDP", "deformazione di delaminazione del rinforzo inferiore", nonNegativo},
            {&d.inf.eru, "eruP", "deformazione limite del rinforzo inferiore", nonNegativo},
            {&d.sup.eruD, "eruDN", "deformazione di delaminazione del rinforzo superiore", nonNegativo},
            {&d.sup.eru, "eruN", "deformazione limite del rinforzo superiore", nonNegativo},
            {&m.Yr, "Yr", "coefficiente parziale del rinforzo per la rottura", positivo},
            {&m.YrdA, "YrdA", "coefficiente parziale del rinforzo per la delaminazione", positivo},
            {&m.YrdF, "YrdF", "coefficiente di modello per la flessione", positivo},
            {&m.YrdT, "YrdT", "coefficiente di modello per il taglio", positivo},
            {&m.tauAd, "tauAd", "tensione tangenziale ammissibile dell'adesivo", nonNegativo},
            {&m.mr, "mr", "coefficiente di omogeneizzazione rinforzo-calcestruzzo", positivo}});
    c({"CondAmb", "condizione ambientale"}, m.CondAmb);
    c.numeri({{&m.na, "na", "fattore di conversione ambientale", positivo},
            {&m.Nl, "Nl", "fattore di conversione per gli effetti di lunga durata", positivo},
            {&m.Kcr, "Kcr", "coefficiente Kcr della delaminazione intermedia", positivo},
            {&m.Ga, "Ga", "modulo di elasticità tangenziale dell'adesivo", positivo}});
    c({"Hres", "fibra ad alta resistenza"}, m.Hres);
    c({"Hmod", "fibra ad alto modulo"}, m.Hmod);
    c.regola(m.Hres != m.Hmod, "la fibra deve essere o ad alta resistenza o ad alto modulo");
    if (!v21) return;

    c({"TipoLegAcciaio", "legame dell'acciaio"}, m.TipoLegAcciaio, 0, 1);
    c({"ValoriNorma", "valori da normativa dell'acciaio"}, m.ValoriNorma);
    // The hardening ratio scales the yield strength of the hardening law only: files of the
    // elastic-plastic law carry 0.
    c({"k", "rapporto di incrudimento dell'acciaio"}, m.k, nonNegativo);
    c.regola(m.TipoLegAcciaio != 1 || m.k > 0, "valore nullo con il legame bilineare incrudente");
    c.testo({"TipoAcciaio", "classe di duttilità dell'acciaio"}, m.TipoAcciaio);
    c.regola(m.TipoAcciaio.empty() || m.TipoAcciaio == "A" || m.TipoAcciaio == "C",
             "classe di duttilità diversa da A e da C");
    c.numeri({{&m.Ep, "Ep", "modulo elastico dei trefoli", positivo},
            {&m.fp1k, "fp1k", "tensione all'1% di deformazione dei trefoli", positivo},
            {&m.fpk, "fpk", "resistenza a trazione dei trefoli", positivo},
            {&m.GamP, "GamP", "coefficiente parziale dei trefoli", positivo},
            {&m.epsuP, "epsuP", "deformazione ultima dei trefoli", positivo}});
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
