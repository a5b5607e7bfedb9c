#include "materials/MATERIALIRecord.h"

#include "materials/MATERIALI.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

// The record in its order; the fields of version "2.1" only when `v21`. Partial factors,
// moduli and the strengths of every project must be positive, the substrate strengths
// (0 until the debonding data give them) not negative.
void Record(MATERIALI& m, TraCampi& c, bool v21) {
    constexpr Segno positivo = Segno::Positivo;
    c(m.alfa);
    c(m.Rck, positivo);
    c(m.fck, positivo);
    c(m.fctm);
    for (double* v : {&m.RckS, &m.fckS, &m.fctmS}) c(*v, Segno::NonNegativo);
    c(m.Gamcp, positivo);
    c(m.fbdP);
    c(m.mg);
    c(m.classeC);
    for (double* v : {&m.Es, &m.fyk, &m.Gams}) c(*v, positivo);
    c(m.epsu);
    c(m.epsuR);
    c(m.CodeIllim);
    for (int i = 1; i <= 3; ++i) {
        double mf = m.Mf(i);
        if (c(mf)) m.setMf(i, mf);
    }
    c(m.classeA);
    c(m.ClassEsposiz);
    for (double* v : {&m.Er, &m.Err, &m.alfaFe}) c(*v, positivo);
    for (double* v : {&m.eruL, &m.eruF, &m.eruDP, &m.eruP, &m.eruDN, &m.eruN}) c(*v);
    for (double* v : {&m.Yr, &m.YrdA, &m.YrdF, &m.YrdT}) c(*v, positivo);
    c(m.tauAd);
    c(m.mr, positivo);
    c(m.CondAmb);
    for (double* v : {&m.na, &m.Nl, &m.Kcr}) c(*v);
    c(m.Ga, positivo);
    c(m.Hres);
    c(m.Hmod);
    if (!v21) return;

    c(m.TipoLegAcciaio);
    c(m.ValoriNorma);
    c(m.k);
    c.testo(m.TipoAcciaio);
    for (double* v : {&m.Ep, &m.fp1k, &m.fpk, &m.GamP}) c(*v, positivo);
    c(m.epsuP);
    c(m.TipoLegAcciaioP);
    for (bool* v : {&m.ValoriMediCls, &m.ValoriMediAs, &m.ValoriMediAp}) c(*v);
    c(m.MediFlex);
    c(m.MediTag);
}

}  // namespace

void SalvaMat(const MATERIALI& m, TraWriter& out) {
    MATERIALI copia = m;
    TraCampi c(out);
    Record(copia, c, true);
}

bool ReadMat(MATERIALI& m, TraReader& inp, const std::string& VersioneFile) {
    TraCampi c(inp);
    Record(m, c, VersioneFile == kVersioneFile);
    return c.ok();
}

}  // namespace miradux
