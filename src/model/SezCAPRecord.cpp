#include "model/SezCAPRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/Archivio.h"
#include "model/CampiRecord.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

using Getter = double (SezCAP::*)(int, int) const;
using Setter = void (SezCAP::*)(int, int, double);

// A list entry, whole (VerificaTrefoli).
constexpr Regola TipoTrefolo{0, NumTipiTrefolo};

constexpr ColonnaTabella ColonneTr[] = {{"larghezza superiore dello strato #", &regola::Larghezza},
                                        {"larghezza inferiore dello strato #", &regola::Larghezza},
                                        {"altezza dello strato #", &regola::Lunghezza}};
constexpr ColonnaTabella ColonneAf[] = {{"numero di barre del livello #", &regola::Pezzi},
                                        {"diametro delle barre del livello #", &regola::Diametro},
                                        {"area di una barra del livello #", &regola::AreaDerivata},
                                        {"quota del livello #", &regola::Lunghezza},
                                        {"area del livello #", &regola::AreaDerivata}};
constexpr ColonnaTabella ColonneAp[] = {{"numero di trefoli del livello #", &regola::Pezzi},
                                        {"quota del livello di trefoli #", &regola::Lunghezza},
                                        {"diametro dei trefoli del livello #", &regola::Diametro},
                                        {"area di un trefolo del livello #", &regola::Area},
                                        {"area del livello di trefoli #", &regola::AreaDerivata},
                                        {"tipo di trefolo del livello #", &TipoTrefolo}};

// The words of the values of each bending position: bottom, top, sides.
using Parole = std::array<const char*, 3>;
constexpr Parole ParoleArea = {"area del rinforzo inferiore", "area del rinforzo superiore",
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

// In reading, what cell (i, j) of a table, read last, must keep to, given the cells read
// before it; a cell that the dialogs derive takes the value they give.
using Verifica = void (*)(SezCAP& s, TraCampi& c, int i, int j);

// Rows 1 to n of a table, row by row; in reading, each cell also passes `verifica`.
template <std::size_t N>
void Tabella(SezCAP& s, TraCampi& c, const char* nome, int n, const ColonnaTabella (&colonne)[N], Getter get,
             Setter set, Verifica verifica) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= static_cast<int>(N); ++j) {
            const ColonnaTabella& col = colonne[j - 1];
            double v = (s.*get)(i, j);
            if (!c({nome, i, j, col.parole}, v, *col.regola)) continue;
            (s.*set)(i, j, v);
            if (c.lettura()) verifica(s, c, i, j);
        }
}

// Cell (i, j) of table `nome`, read last, which the dialogs derive from the cells `dati` of its
// row, read on the lines above it: refused when it disagrees with `atteso`, what they give, and
// given that value otherwise.
template <std::size_t N>
void CellaDerivata(SezCAP& s, TraCampi& c, const char* nome, const ColonnaTabella (&colonne)[N], Getter get,
                   Setter set, int i, int j, double atteso, std::initializer_list<int> dati) {
    std::vector<Dato> da;
    for (int col : dati)
        da.push_back({NomeCampo(nome, i, col).codice(), (s.*get)(i, col), colonne[col - 1].regola, c.riga() - (j - col)});
    double v = (s.*get)(i, j);
    if (c.derivato(v, atteso, *colonne[j - 1].regola, da)) (s.*set)(i, j, v);
}

// Refuses a level whose centre is not inside the section, whose height the layers read before
// give; an empty row (LivelloVuoto) is let through. An outline without height has no inside
// yet: levels entered before it wait for its confirmation, which drops those it does not hold,
// and "Calcolo" cannot run on it.
void RifiutaLivelloFuori(const SezCAP& s, TraCampi& c, double pezzi, double quota) {
    const std::string motivo = LivelloVuoto(pezzi, quota) ? std::string() : MotivoLivello(quota, s.Htot());
    c.regola(motivo.empty(), motivo);
}

// Bar levels: the level inside the section (an empty row aside), the areas of one bar and of
// the level those of its bars.
void VerificaBarre(SezCAP& s, TraCampi& c, int i, int j) {
    const auto derivata = [&](double atteso, std::initializer_list<int> dati) {
        CellaDerivata(s, c, "Af", ColonneAf, &SezCAP::Af, &SezCAP::setAf, i, j, atteso, dati);
    };
    if (j == 3) derivata(AreaLivello(1, s.Af(i, 2)), {2});
    if (j == 4) RifiutaLivelloFuori(s, c, s.Af(i, 1), s.Af(i, 4));
    if (j == 5) derivata(AreaLivello(s.Af(i, 1), s.Af(i, 2)), {1, 2});
}

// Strand levels: the level inside the section (an empty row aside), its area that of its
// strands, its type an entry of the list.
void VerificaTrefoli(SezCAP& s, TraCampi& c, int i, int j) {
    if (j == 2) RifiutaLivelloFuori(s, c, s.Ap(i, 1), s.Ap(i, 2));
    if (j == 5)
        CellaDerivata(s, c, "Ap", ColonneAp, &SezCAP::Ap, &SezCAP::setAp, i, j,
                      AreaLivelloTrefoli(s.Ap(i, 1), s.Ap(i, 4)), {1, 4});
    if (j == 6) c.regola(s.Ap(i, 6) == std::floor(s.Ap(i, 6)), "valore non intero");
}

// Layers: the section they make up together no taller than any section, refused on the height
// that takes it beyond.
void VerificaStrati(SezCAP& s, TraCampi& c, int i, int j) {
    if (j != 3) return;
    double altezza = 0;
    for (int r = 1; r <= i; ++r) altezza += s.Tr(r, 3);
    const std::string motivo = MotivoAltezzaTotale(altezza);
    c.regola(motivo.empty(), motivo);
}

// The area of the strips of the project's own width and thickness at position k is that of its
// strips, within the rounding of a table's entry.
bool AreaDelleStrisceProprie(const SezCAP& s, int k) {
    const double area = s.Arinf(k);
    const double strisce = AreaRinforzo(k, s.BfRinf(k) * s.spRinf(k), 1, s.Nstrisce(k));
    return std::fabs(area - strisce) <= kTolleranzaProdotto * std::max(area, strisce) + kZeroDerivati;
}

}  // namespace

int StrisceProprieDaUnire(const SezCAP& s, int k) {
    if ((k != SezCAP::RinfInf && k != SezCAP::RinfSup) || s.KRinf(k) != 0 || s.Nstrisce(k) < 2) return 0;
    const bool unaStriscia = DerivatoConcorde(s.Arinf(k), s.BfRinf(k) * s.spRinf(k));
    // Strips that together would be wider than any face stay one strip, of the area it has.
    const bool unibili = ValoreAmmesso(s.Nstrisce(k) * s.BfRinf(k), regola::Larghezza);
    return !unaStriscia && unibili && AreaDelleStrisceProprie(s, k) ? s.Nstrisce(k) : 0;
}

void DerivaAreeNastri(SezCAP& s, std::vector<std::string>& ricalcolati) {
    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        const double area = AreaNastri(s, k);
        if (!DerivatoConcorde(s.Arinf(k), area))
            ricalcolati.push_back(TestoRicalcolato(std::string(ParoleArea[static_cast<std::size_t>(k)]) + " (" +
                                                       NomeCampo("Arinf", k).codice() + ")",
                                                   s.Arinf(k), area, regola::Area));
        s.setArinf(k, area);
    }
}

bool StrisceDelProdottoSenzaStrati(const SezCAP& s, int k) {
    return s.KRinf(k) != 0 && s.NStrati(k) == 0 && s.Nstrisce(k) > 0;
}

bool NastriSenzaStrati(const SezCAP& s, int k) {
    return StrisceDelProdottoSenzaStrati(s, k) && s.BfRinf(k) > 0 && s.spRinf(k) > 0;
}

std::optional<ScartoProdotto> ScartoNastri(const SezCAP& s, int k, const Archivio& archivio) {
    // A position left without plies or strips keeps the product's other sizes.
    if (s.NStrati(k) <= 0 || s.Nstrisce(k) <= 0) return std::nullopt;
    return ScartoDalProdotto(archivio, static_cast<int>(s.KRinf(k)), s.spRinf(k), s.NStrati(k), s.BfRinf(k));
}

namespace {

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

    Tabella(s, c, "Tr", s.Nt, ColonneTr, &SezCAP::Tr, &SezCAP::setTr, VerificaStrati);
    Tabella(s, c, "Af", s.Nl, ColonneAf, &SezCAP::Af, &SezCAP::setAf, VerificaBarre);
    Tabella(s, c, "Ap", s.Np, ColonneAp, &SezCAP::Ap, &SezCAP::setAp, VerificaTrefoli);

    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        const auto q = static_cast<std::size_t>(k);
        double area = s.Arinf(k), sp = s.spRinf(k), bf = s.BfRinf(k);
        int prodotto = static_cast<int>(s.KRinf(k)), strati = s.NStrati(k), strisce = s.Nstrisce(k);
        // The area is what the strips' sizes give (AreaNastri): the loader derives it again.
        if (c({"Arinf", k, ParoleArea[q]}, area, regola::AreaDerivata)) s.setArinf(k, area);
        if (c({"KRinf", k, ProdottoRinforzo[q]}, prodotto, 0, Archivio::MaxProdotti)) s.setKRinf(k, prodotto);
        if (c({"spRinf", k, SpessoreRinforzo[q]}, sp, regola::SpessoreRinforzo)) s.setspRinf(k, sp);
        // The side strips stand across the height; the others lie across a face's width.
        const Regola& larghezza = k == SezCAP::RinfLat ? regola::Lunghezza : regola::Larghezza;
        if (c({"BfRinf", k, LarghezzaNastri[q]}, bf, larghezza)) s.setBfRinf(k, bf);
        const NomeCampo nomeStrati{"NStrati", k, StratiRinforzo[q]};
        if (c(nomeStrati, strati, 0, static_cast<int>(kPezziMax))) s.setNStrati(k, strati);
        const int rigaStrati = c.riga();
        if (c({"Nstrisce", k, NumeroNastri[q]}, strisce, 0, MaxStrisce)) s.setNstrisce(k, strisce);
        // Strips that count, of a product without plies: refused at their plies.
        if (c.lettura() && c.ok())
            c.regola(nomeStrati, rigaStrati, NastriSenzaStrati(s, k) ? kTestoNastriSenzaStrati : "");
    }
    // The section holds ten heights: a count beyond them is refused on reading.
    const int coppie = std::min(s.Nstrisce(SezCAP::RinfLat), SezCAP::MaxStrisceLaterali);
    for (int i = 1; c.ok() && i <= coppie; ++i) {
        double h = s.PosStrati(i);
        if (c({"PosStrati", i, "quota della coppia di nastri laterali #"}, h, regola::Lunghezza)) s.setPosStrati(i, h);
    }

    c({"Sr", "valore Sr"}, s.Sr, regola::Qualsiasi);
    // Anchorage lengths beyond the optimal one change nothing.
    c({"LaInf", "lunghezza di ancoraggio del rinforzo inferiore"}, s.LaInf, regola::NonNegativo);
    c({"LaSup", "lunghezza di ancoraggio del rinforzo superiore"}, s.LaSup, regola::NonNegativo);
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
