#include "materials/MATERIALIRecord.h"

#include "materials/MATERIALI.h"
#include "model/TraFile.h"

namespace miradux {

namespace {


// The record in its order; the fields of version "2.1" only when `v21`.
void Record(MATERIALI& m, TraCampi& c, bool v21) {
    for (double* v : {&m.alfa, &m.Rck, &m.fck, &m.fctm, &m.RckS, &m.fckS, &m.fctmS, &m.Gamcp, &m.fbdP, &m.mg})
        c(*v);
    c(m.classeC);
    for (double* v : {&m.Es, &m.fyk, &m.Gams, &m.epsu, &m.epsuR}) c(*v);
    c(m.CodeIllim);
    for (int i = 1; i <= 3; ++i) {
        double mf = m.Mf(i);
        if (c(mf)) m.setMf(i, mf);
    }
    c(m.classeA);
    c(m.ClassEsposiz);
    for (double* v : {&m.Er, &m.Err, &m.alfaFe, &m.eruL, &m.eruF, &m.eruDP, &m.eruP, &m.eruDN, &m.eruN, &m.Yr,
                      &m.YrdA, &m.YrdF, &m.YrdT, &m.tauAd, &m.mr})
        c(*v);
    c(m.CondAmb);
    for (double* v : {&m.na, &m.Nl, &m.Kcr, &m.Ga}) c(*v);
    c(m.Hres);
    c(m.Hmod);
    if (!v21) return;

    c(m.TipoLegAcciaio);
    c(m.ValoriNorma);
    c(m.k);
    c.testo(m.TipoAcciaio);
    for (double* v : {&m.Ep, &m.fp1k, &m.fpk, &m.GamP, &m.epsuP}) c(*v);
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

void ReadMat(MATERIALI& m, TraReader& inp, const std::string& VersioneFile) {
    TraCampi c(inp);
    Record(m, c, VersioneFile == kVersioneFile);
}

}  // namespace miradux
