#include "materials/MATERIALIRecord.h"

#include <initializer_list>
#include <utility>

#include "materials/MATERIALI.h"
#include "materials/ValoriDelaminazione.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

// The record in its order; the fields of version "2.1" only when `v21`. Partial factors,
// moduli and the strengths of every project must be positive, the substrate strengths
// (0 until the debonding data give them) not negative.
void Record(MATERIALI& m, ValoriDelaminazione& d, TraCampi& c, bool v21) {
    constexpr Segno positivo = Segno::Positivo;
    using Campo = std::pair<double*, const char*>;
    const auto numeri = [&c](std::initializer_list<Campo> campi, Segno segno) {
        for (auto [v, nome] : campi) c(nome, *v, segno);
    };
    c("alfa", m.alfa);
    c("Rck", m.Rck, positivo);
    c("fck", m.fck, positivo);
    c("fctm", m.fctm);
    numeri({{&m.RckS, "RckS"}, {&m.fckS, "fckS"}, {&m.fctmS, "fctmS"}}, Segno::NonNegativo);
    c("Gamcp", m.Gamcp, positivo);
    c("fbdP", d.inf.fbd);
    c("mg", m.mg);
    c("classeC", m.classeC);
    numeri({{&m.Es, "Es"}, {&m.fyk, "fyk"}, {&m.Gams, "Gams"}}, positivo);
    c("epsu", m.epsu);
    c("epsuR", m.epsuR);
    c("CodeIllim", m.CodeIllim);
    for (int i = 1; i <= 3; ++i) {
        double mf = m.Mf(i);
        if (c({"Mf", i}, mf)) m.setMf(i, mf);
    }
    c("classeA", m.classeA);
    c("ClassEsposiz", m.ClassEsposiz);
    numeri({{&m.Er, "Er"}, {&m.Err, "Err"}, {&m.alfaFe, "alfaFe"}}, positivo);
    numeri({{&m.eruL, "eruL"}, {&m.eruF, "eruF"}, {&d.inf.eruD, "eruDP"}, {&d.inf.eru, "eruP"},
            {&d.sup.eruD, "eruDN"}, {&d.sup.eru, "eruN"}},
           Segno::Qualsiasi);
    numeri({{&m.Yr, "Yr"}, {&m.YrdA, "YrdA"}, {&m.YrdF, "YrdF"}, {&m.YrdT, "YrdT"}}, positivo);
    c("tauAd", m.tauAd);
    c("mr", m.mr, positivo);
    c("CondAmb", m.CondAmb);
    numeri({{&m.na, "na"}, {&m.Nl, "Nl"}, {&m.Kcr, "Kcr"}}, Segno::Qualsiasi);
    c("Ga", m.Ga, positivo);
    c("Hres", m.Hres);
    c("Hmod", m.Hmod);
    if (!v21) return;

    c("TipoLegAcciaio", m.TipoLegAcciaio);
    c("ValoriNorma", m.ValoriNorma);
    c("k", m.k);
    c.testo("TipoAcciaio", m.TipoAcciaio);
    numeri({{&m.Ep, "Ep"}, {&m.fp1k, "fp1k"}, {&m.fpk, "fpk"}, {&m.GamP, "GamP"}}, positivo);
    c("epsuP", m.epsuP);
    c("TipoLegAcciaioP", m.TipoLegAcciaioP);
    for (auto [v, nome] : {std::pair{&m.ValoriMediCls, "ValoriMediCls"}, {&m.ValoriMediAs, "ValoriMediAs"},
                           {&m.ValoriMediAp, "ValoriMediAp"}})
        c(nome, *v);
    c("MediFlex", m.MediFlex);
    c("MediTag", m.MediTag);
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
