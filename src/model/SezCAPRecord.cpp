#include "model/SezCAPRecord.h"

#include "model/SezCAP.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

using Getter = double (SezCAP::*)(int, int) const;
using Setter = void (SezCAP::*)(int, int, double);

// Rows 1 to n of a table, row by row.
void Tabella(SezCAP& s, TraCampi& c, int n, int colonne, Getter get, Setter set) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= colonne; ++j) {
            double v = (s.*get)(i, j);
            if (c(v)) (s.*set)(i, j, v);
        }
}

// The record in its order. In reading, the counts must fit their tables (at least one
// layer), product numbers must name a row of the product table (0 = none) and strip
// counts and widths must not be negative.
void Record(SezCAP& s, TraCampi& c, bool v21, int NProd) {
    // Emptied and sized first, so that whatever stops the reading the counts read so
    // far fit the tables.
    if (c.lettura()) s.MatDim(SezCAP::MaxStrati, 0, SezCAP::MaxLivelli, SezCAP::MaxLivelli);
    c(s.Nt, 1, SezCAP::MaxStrati);
    c(s.Nl, 0, SezCAP::MaxLivelli);
    c(s.Np, 0, SezCAP::MaxLivelli);
    c(s.Forma);
    if (!c.ok()) return;

    Tabella(s, c, s.Nt, SezCAP::ColonneTr, &SezCAP::Tr, &SezCAP::setTr);
    Tabella(s, c, s.Nl, SezCAP::ColonneAf, &SezCAP::Af, &SezCAP::setAf);
    Tabella(s, c, s.Np, SezCAP::ColonneAp, &SezCAP::Ap, &SezCAP::setAp);

    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        double area = s.Arinf(k), sp = s.spRinf(k), bf = s.BfRinf(k);
        int prodotto = static_cast<int>(s.KRinf(k)), strati = s.NStrati(k), strisce = s.Nstrisce(k);
        const int maxStrisce = k == SezCAP::RinfLat ? SezCAP::MaxStrisceLaterali : kInt16Max;
        if (c(area)) s.setArinf(k, area);
        if (c(prodotto, 0, NProd)) s.setKRinf(k, prodotto);
        if (c(sp)) s.setspRinf(k, sp);
        if (c(bf, Segno::NonNegativo)) s.setBfRinf(k, bf);
        if (c(strati, 0, kInt16Max)) s.setNStrati(k, strati);
        if (c(strisce, 0, maxStrisce)) s.setNstrisce(k, strisce);
    }
    for (int i = 1; c.ok() && i <= s.Nstrisce(SezCAP::RinfLat); ++i) {
        double h = s.PosStrati(i);
        if (c(h)) s.setPosStrati(i, h);
    }

    for (double* v : {&s.Sr, &s.LaInf, &s.LaSup, &s.ta, &s.tc}) c(*v);
    if (v21) c(s.TraveSpessore);
}

}  // namespace

void SalvaSez(const SezCAP& s, TraWriter& out) {
    SezCAP copia = s;
    TraCampi c(out);
    Record(copia, c, true, kInt16Max);
}

bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, int NProd) {
    TraCampi c(inp);
    Record(s, c, VersioneFile == kVersioneFile, NProd);
    return c.ok();
}

}  // namespace miradux
