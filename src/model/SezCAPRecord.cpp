#include "model/SezCAPRecord.h"

#include <array>
#include <utility>

#include "model/Archivio.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

using Getter = double (SezCAP::*)(int, int) const;
using Setter = void (SezCAP::*)(int, int, double);

constexpr Regola TipoTrefolo{0, NumTipiTrefolo, true, true};

constexpr ColonnaTabella ColonneTr[] = {{"larghezza superiore dello strato #", &regola::Lunghezza},
                                        {"larghezza inferiore dello strato #", &regola::Lunghezza},
                                        {"altezza dello strato #", &regola::Lunghezza}};
constexpr ColonnaTabella ColonneAf[] = {{"numero di barre del livello #", &regola::Pezzi},
                                        {"diametro delle barre del livello #", &regola::Diametro},
                                        {"area di una barra del livello #", &regola::Area},
                                        {"quota del livello #", &regola::Lunghezza},
                                        {"area del livello #", &regola::Area}};
constexpr ColonnaTabella ColonneAp[] = {{"numero di trefoli del livello #", &regola::Pezzi},
                                        {"quota del livello di trefoli #", &regola::Lunghezza},
                                        {"diametro dei trefoli del livello #", &regola::Diametro},
                                        {"area di un trefolo del livello #", &regola::Area},
                                        {"area del livello di trefoli #", &regola::Area},
                                        {"tipo di trefolo del livello #", &TipoTrefolo}};

// The words of the values of each bending position: bottom, top, sides.
using Parole = std::array<const char*, 3>;
constexpr Parole AreaRinforzo = {"area del rinforzo inferiore", "area del rinforzo superiore",
                                 "area dei nastri laterali"};
constexpr Parole ProdottoRinforzo = {"prodotto del rinforzo inferiore", "prodotto del rinforzo superiore",
                                     "prodotto dei nastri laterali"};
constexpr Parole SpessoreRinforzo = {"spessore del rinforzo inferiore", "spessore del rinforzo superiore",
                                     "spessore dei nastri laterali"};
constexpr Parole LarghezzaNastri = {"larghezza dei nastri inferiori", "larghezza dei nastri superiori",
                                    "larghezza dei nastri laterali"};
constexpr Parole StratiRinforzo = {"numero di strati del rinforzo inferiore",
                                   "numero di strati del rinforzo superiore", "numero di strati dei nastri laterali"};
constexpr Parole NumeroNastri = {"numero di nastri inferiori", "numero di nastri superiori",
                                 "numero di coppie di nastri laterali"};

// Rows 1 to n of a table, row by row.
template <std::size_t N>
void Tabella(SezCAP& s, TraCampi& c, const char* nome, int n, const ColonnaTabella (&colonne)[N], Getter get,
             Setter set) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= static_cast<int>(N); ++j) {
            const ColonnaTabella& col = colonne[j - 1];
            double v = (s.*get)(i, j);
            if (c({nome, i, j, col.parole}, v, *col.regola)) (s.*set)(i, j, v);
        }
}

// The record in its order. In reading, the values must be ones a beam can have: counts
// within their tables and lists, product numbers naming a row of a
// product table (0 = none), sizes within the rules' bounds.
void Record(SezCAP& s, TraCampi& c, bool v21) {
    // Emptied and sized first, so that whatever stops the reading the counts read so
    // far fit the tables.
    if (c.lettura()) s.MatDim(SezCAP::MaxStrati, 0, SezCAP::MaxLivelli, SezCAP::MaxLivelli);
    // An outline whose layers were all emptied has none; "Calcolo" stays disabled then.
    c({"Nt", "numero degli strati della sezione"}, s.Nt, 0, SezCAP::MaxStrati);
    c({"Nl", "numero dei livelli di armatura"}, s.Nl, 0, SezCAP::MaxLivelli);
    c({"Np", "numero dei livelli di trefoli"}, s.Np, 0, SezCAP::MaxLivelli);
    c({"Forma", "tipo di sezione"}, s.Forma, 0, MaxForma);
    if (!c.ok()) return;

    Tabella(s, c, "Tr", s.Nt, ColonneTr, &SezCAP::Tr, &SezCAP::setTr);
    Tabella(s, c, "Af", s.Nl, ColonneAf, &SezCAP::Af, &SezCAP::setAf);
    Tabella(s, c, "Ap", s.Np, ColonneAp, &SezCAP::Ap, &SezCAP::setAp);

    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        const auto q = static_cast<std::size_t>(k);
        double area = s.Arinf(k), sp = s.spRinf(k), bf = s.BfRinf(k);
        int prodotto = static_cast<int>(s.KRinf(k)), strati = s.NStrati(k), strisce = s.Nstrisce(k);
        if (c({"Arinf", k, AreaRinforzo[q]}, area, regola::Area)) s.setArinf(k, area);
        if (c({"KRinf", k, ProdottoRinforzo[q]}, prodotto, 0, Archivio::MaxProdotti)) s.setKRinf(k, prodotto);
        if (c({"spRinf", k, SpessoreRinforzo[q]}, sp, regola::SpessoreRinforzo)) s.setspRinf(k, sp);
        if (c({"BfRinf", k, LarghezzaNastri[q]}, bf, regola::Lunghezza)) s.setBfRinf(k, bf);
        if (c({"NStrati", k, StratiRinforzo[q]}, strati, 0, static_cast<int>(kPezziMax))) s.setNStrati(k, strati);
        if (c({"Nstrisce", k, NumeroNastri[q]}, strisce, 0, MaxStrisce)) s.setNstrisce(k, strisce);
    }
    for (int i = 1; c.ok() && i <= s.Nstrisce(SezCAP::RinfLat); ++i) {
        double h = s.PosStrati(i);
        if (c({"PosStrati", i, "quota della coppia di nastri laterali #"}, h, regola::Lunghezza)) s.setPosStrati(i, h);
    }

    c({"Sr", "valore Sr"}, s.Sr, regola::Qualsiasi);
    c({"LaInf", "lunghezza di ancoraggio del rinforzo inferiore"}, s.LaInf, regola::LunghezzaMm);
    c({"LaSup", "lunghezza di ancoraggio del rinforzo superiore"}, s.LaSup, regola::LunghezzaMm);
    c({"ta", "spessore dell'adesivo"}, s.ta, regola::SpessoreStrato);
    c({"tc", "spessore efficace del calcestruzzo"}, s.tc, regola::SpessoreCls);
    if (v21) c({"TraveSpessore", "trave in spessore di solaio"}, s.TraveSpessore);
}

}  // namespace

void SalvaSez(const SezCAP& s, TraWriter& out) {
    SezCAP copia = s;
    TraCampi c(out);
    Record(copia, c, true);
}

bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, Rifiuto* perche) {
    TraCampi c(inp, kRecordSezione);
    Record(s, c, VersioneFile == kVersioneFile);
    if (perche && c.rifiuto()) *perche = *c.rifiuto();
    return c.ok();
}

}  // namespace miradux
