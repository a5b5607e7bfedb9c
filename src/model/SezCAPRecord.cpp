#include "model/SezCAPRecord.h"

#include "model/SezCAP.h"
#include "model/TraFile.h"

#include <algorithm>

namespace miradux {

namespace {


using Getter = double (SezCAP::*)(int, int) const;
using Setter = void (SezCAP::*)(int, int, double);

// Rows a count may address: 0 to max. In reading, a count beyond its table stops the
// record after the rows that fit (taking the value of the first row that does not)
// and is cut to them, so that the section never holds a count its tables lack.
void ChiudiConteggio(TraCampi& c, int& n, int righe) {
    if (!c.lettura() || righe == n) return;
    if (c.ok() && n > righe) {
        double scarto = 0;
        c(scarto);
    }
    c.ferma();
    n = righe;
}

// Rows 1 to n of a table, row by row.
void Tabella(SezCAP& s, TraCampi& c, int& n, int max, int colonne, Getter get, Setter set) {
    const int righe = std::clamp(n, 0, max);
    for (int i = 1; i <= righe; ++i)
        for (int j = 1; j <= colonne; ++j) {
            double v = (s.*get)(i, j);
            if (c(v)) (s.*set)(i, j, v);
        }
    ChiudiConteggio(c, n, righe);
}

void Record(SezCAP& s, TraCampi& c, bool v21) {
    c(s.Nt);
    c(s.Nl);
    c(s.Np);
    c(s.Forma);
    if (!c.ok()) {
        s.Nt = std::clamp(s.Nt, 0, SezCAP::MaxStrati);
        s.Nl = std::clamp(s.Nl, 0, SezCAP::MaxLivelli);
        s.Np = std::clamp(s.Np, 0, SezCAP::MaxLivelli);
        return;
    }
    if (c.lettura()) s.MatDim(SezCAP::MaxStrati, 0, SezCAP::MaxLivelli, SezCAP::MaxLivelli);

    Tabella(s, c, s.Nt, SezCAP::MaxStrati, SezCAP::ColonneTr, &SezCAP::Tr, &SezCAP::setTr);
    Tabella(s, c, s.Nl, SezCAP::MaxLivelli, SezCAP::ColonneAf, &SezCAP::Af, &SezCAP::setAf);
    Tabella(s, c, s.Np, SezCAP::MaxLivelli, SezCAP::ColonneAp, &SezCAP::Ap, &SezCAP::setAp);

    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        double area = s.Arinf(k), sp = s.spRinf(k), bf = s.BfRinf(k);
        int prodotto = static_cast<int>(s.KRinf(k)), strati = s.NStrati(k), strisce = s.Nstrisce(k);
        if (c(area)) s.setArinf(k, area);
        if (c(prodotto)) s.setKRinf(k, prodotto);
        if (c(sp)) s.setspRinf(k, sp);
        if (c(bf)) s.setBfRinf(k, bf);
        if (c(strati)) s.setNStrati(k, strati);
        if (c(strisce)) s.setNstrisce(k, strisce);
    }

    int laterali = s.Nstrisce(SezCAP::RinfLat);
    const int righe = std::clamp(laterali, 0, SezCAP::MaxStrisceLaterali);
    for (int i = 1; i <= righe; ++i) {
        double h = s.PosStrati(i);
        if (c(h)) s.setPosStrati(i, h);
    }
    ChiudiConteggio(c, laterali, righe);
    s.setNstrisce(SezCAP::RinfLat, laterali);

    for (double* v : {&s.Sr, &s.LaInf, &s.LaSup, &s.ta, &s.tc}) c(*v);
    if (v21) c(s.TraveSpessore);
}

}  // namespace

void SalvaSez(const SezCAP& s, TraWriter& out) {
    SezCAP copia = s;
    TraCampi c(out);
    Record(copia, c, true);
}

void ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile) {
    TraCampi c(inp);
    Record(s, c, VersioneFile == kVersioneFile);
}

}  // namespace miradux
