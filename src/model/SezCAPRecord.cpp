#include "model/SezCAPRecord.h"

#include <cmath>
#include <utility>

#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

using Getter = double (SezCAP::*)(int, int) const;
using Setter = void (SezCAP::*)(int, int, double);

// Rows 1 to n of a table, row by row; every cell a size, an area, a height or a count.
void Tabella(SezCAP& s, TraCampi& c, const char* nome, int n, int colonne, Getter get, Setter set) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= colonne; ++j) {
            double v = (s.*get)(i, j);
            if (c({nome, i, j}, v, Segno::NonNegativo)) (s.*set)(i, j, v);
        }
}

// Strand types are the entries of the type list, 0 while none was chosen.
bool TipoTrefolo(double v) { return v == std::floor(v) && v >= 0 && v <= NumTipiTrefolo; }

// The record in its order. In reading, the values must be what the dialogs accept:
// counts within their tables and lists (at least one layer), product numbers naming a row
// of the product table (0 = none), no negative size, and the strips within their face.
void Record(SezCAP& s, TraCampi& c, bool v21, int NProd) {
    // Emptied and sized first, so that whatever stops the reading the counts read so
    // far fit the tables.
    if (c.lettura()) s.MatDim(SezCAP::MaxStrati, 0, SezCAP::MaxLivelli, SezCAP::MaxLivelli);
    c("Nt", s.Nt, 1, SezCAP::MaxStrati);
    c("Nl", s.Nl, 0, SezCAP::MaxLivelli);
    c("Np", s.Np, 0, SezCAP::MaxLivelli);
    c("Forma", s.Forma, 0, MaxForma);
    if (!c.ok()) return;

    Tabella(s, c, "Tr", s.Nt, SezCAP::ColonneTr, &SezCAP::Tr, &SezCAP::setTr);
    Tabella(s, c, "Af", s.Nl, SezCAP::ColonneAf, &SezCAP::Af, &SezCAP::setAf);
    Tabella(s, c, "Ap", s.Np, SezCAP::ColonneAp, &SezCAP::Ap, &SezCAP::setAp);
    for (int i = 1; i <= s.Np && c.ok(); ++i)
        c.regola(TipoTrefolo(s.Ap(i, SezCAP::ColonneAp)), "tipo di trefolo fuori dall'elenco");

    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        double area = s.Arinf(k), sp = s.spRinf(k), bf = s.BfRinf(k);
        int prodotto = static_cast<int>(s.KRinf(k)), strati = s.NStrati(k), strisce = s.Nstrisce(k);
        if (c({"Arinf", k}, area, Segno::NonNegativo)) s.setArinf(k, area);
        if (c({"KRinf", k}, prodotto) && c.regola(prodotto >= 0 && prodotto <= NProd, MotivoProdotto(prodotto)))
            s.setKRinf(k, prodotto);
        if (c({"spRinf", k}, sp, Segno::NonNegativo)) s.setspRinf(k, sp);
        if (c({"BfRinf", k}, bf, Segno::NonNegativo)) s.setBfRinf(k, bf);
        if (c({"NStrati", k}, strati, 0, kInt16Max)) s.setNStrati(k, strati);
        if (c({"Nstrisce", k}, strisce, 0, MaxStrisce)) s.setNstrisce(k, strisce);
        // The width check of the dialog, for strips taken from a product.
        c.regola(s.KRinf(k) == 0 || StrisceNellaFaccia(s, k, s.BfRinf(k), s.Nstrisce(k)), kTestoLarghezzaRinforzo);
    }
    for (int i = 1; c.ok() && i <= s.Nstrisce(SezCAP::RinfLat); ++i) {
        double h = s.PosStrati(i);
        if (c({"PosStrati", i}, h, Segno::NonNegativo)) s.setPosStrati(i, h);
    }

    c("Sr", s.Sr);
    for (auto [v, nome] : {std::pair{&s.LaInf, "LaInf"}, {&s.LaSup, "LaSup"}, {&s.ta, "ta"}, {&s.tc, "tc"}})
        c(nome, *v, Segno::NonNegativo);
    if (v21) c("TraveSpessore", s.TraveSpessore);
}

}  // namespace

std::string MotivoProdotto(int K) { return "il prodotto n. " + std::to_string(K) + " non è nell'archivio prodotti"; }

void SalvaSez(const SezCAP& s, TraWriter& out) {
    SezCAP copia = s;
    TraCampi c(out);
    Record(copia, c, true, kInt16Max);
}

bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, int NProd, Rifiuto* perche) {
    TraCampi c(inp, kRecordSezione);
    Record(s, c, VersioneFile == kVersioneFile, NProd);
    if (perche && c.rifiuto()) *perche = *c.rifiuto();
    return c.ok();
}

}  // namespace miradux
