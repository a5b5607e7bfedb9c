#include "model/SezCAPRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "model/Archivio.h"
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

// What is wrong with cell (i, j) of a table, given the cells read before it: "" when sound.
using Verifica = std::string (*)(const SezCAP& s, int i, int j);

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
            if (c.lettura()) {
                const std::string motivo = verifica(s, i, j);
                c.regola(motivo.empty(), motivo);
            }
        }
}

// A level's centre inside the section, whose height the layers read before give. An outline
// without height has no inside yet: levels entered before it wait for its confirmation, which
// drops those it does not hold, and "Calcolo" cannot run on it.
std::string Quota(const SezCAP& s, double quota) { return MotivoLivello(quota, s.Htot()); }

// Bar levels: the level inside the section (an empty row aside), the areas of one bar and of
// the level those of its bars.
std::string VerificaBarre(const SezCAP& s, int i, int j) {
    switch (j) {
    case 3:
        return MotivoDerivato(s.Af(i, 3), AreaLivello(1, s.Af(i, 2)), regola::Area);
    case 4:
        return LivelloVuoto(s.Af(i, 1), s.Af(i, 4)) ? std::string() : Quota(s, s.Af(i, 4));
    case 5:
        return MotivoDerivato(s.Af(i, 5), AreaLivello(s.Af(i, 1), s.Af(i, 2)), regola::Area);
    default:
        return {};
    }
}

// Strand levels: the level inside the section (an empty row aside), its area that of its
// strands, its type an entry of the list.
std::string VerificaTrefoli(const SezCAP& s, int i, int j) {
    if (j == 2) return LivelloVuoto(s.Ap(i, 1), s.Ap(i, 2)) ? std::string() : Quota(s, s.Ap(i, 2));
    if (j == 5) return MotivoDerivato(s.Ap(i, 5), AreaLivelloTrefoli(s.Ap(i, 1), s.Ap(i, 4)), regola::Area);
    if (j == 6 && s.Ap(i, 6) != std::floor(s.Ap(i, 6))) return "valore non intero";
    return {};
}

std::string Nessuna(const SezCAP&, int, int) { return {}; }

// The strip of the project's own width and thickness (no product) holds the area the dialog
// gives it, or that of the strips of a product over which own geometry was ticked: those sizes
// times the strips, within the rounding of a table's entry. What is wrong, "" when sound.
std::string VerificaAreaPropria(const SezCAP& s, int k) {
    const double area = s.Arinf(k), propria = s.BfRinf(k) * s.spRinf(k);
    const double strisce = AreaRinforzo(k, propria, 1, s.Nstrisce(k));
    if (DerivatoConcorde(area, propria) ||
        std::fabs(area - strisce) <= kTolleranzaProdotto * std::max(area, strisce) + kZeroDerivati)
        return {};
    return MotivoDerivato(area, propria, regola::Area);
}

}  // namespace

void RifiutaScarto(TraCampi& c, const std::optional<ScartoProdotto>& scarto, const CampoLetto& area,
                   const CampoLetto& spessore, const CampoLetto& larghezza) {
    if (!scarto) return;
    const CampoLetto& v = scarto->misura == MisuraNastri::Area       ? area
                          : scarto->misura == MisuraNastri::Spessore ? spessore
                                                                     : larghezza;
    c.regola(v.nome, v.riga, scarto->motivo);
}

std::optional<ScartoProdotto> ScartoNastri(const SezCAP& s, int k, const Archivio& archivio) {
    return ScartoDalProdotto(archivio, static_cast<int>(s.KRinf(k)), s.Arinf(k),
                             AreaRinforzo(k, 1, s.NStrati(k), s.Nstrisce(k)), s.spRinf(k), s.NStrati(k), s.BfRinf(k),
                             s.NStrati(k) > 0 && s.Nstrisce(k) > 0);
}

namespace {

// The record in its order. In reading, the values must be ones a beam can have: counts
// within their tables and lists, product numbers naming a row of a
// product table (0 = none), sizes within the rules' bounds.
void Record(SezCAP& s, TraCampi& c, bool v21, const Archivio* archivio) {
    // Emptied and sized first, so that whatever stops the reading the counts read so
    // far fit the tables.
    if (c.lettura()) s.MatDim(SezCAP::MaxStrati, 0, SezCAP::MaxLivelli, SezCAP::MaxLivelli);
    // An outline whose layers were all emptied has none; "Calcolo" stays disabled then.
    c({"Nt", "numero degli strati della sezione"}, s.Nt, 0, SezCAP::MaxStrati);
    c({"Nl", "numero dei livelli di armatura"}, s.Nl, 0, SezCAP::MaxLivelli);
    c({"Np", "numero dei livelli di trefoli"}, s.Np, 0, SezCAP::MaxLivelli);
    c({"Forma", "tipo di sezione"}, s.Forma, 0, MaxForma);
    if (!c.ok()) return;

    Tabella(s, c, "Tr", s.Nt, ColonneTr, &SezCAP::Tr, &SezCAP::setTr, Nessuna);
    Tabella(s, c, "Af", s.Nl, ColonneAf, &SezCAP::Af, &SezCAP::setAf, VerificaBarre);
    Tabella(s, c, "Ap", s.Np, ColonneAp, &SezCAP::Ap, &SezCAP::setAp, VerificaTrefoli);

    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        const auto q = static_cast<std::size_t>(k);
        double area = s.Arinf(k), sp = s.spRinf(k), bf = s.BfRinf(k);
        int prodotto = static_cast<int>(s.KRinf(k)), strati = s.NStrati(k), strisce = s.Nstrisce(k);
        CampoLetto lArea{{"Arinf", k, ParoleArea[q]}}, lSpessore{{"spRinf", k, SpessoreRinforzo[q]}},
            lLarghezza{{"BfRinf", k, LarghezzaNastri[q]}};
        if (c(lArea.nome, area, regola::Area)) s.setArinf(k, area);
        lArea.riga = c.riga();
        if (c({"KRinf", k, ProdottoRinforzo[q]}, prodotto, 0, Archivio::MaxProdotti)) s.setKRinf(k, prodotto);
        if (c(lSpessore.nome, sp, regola::SpessoreRinforzo)) s.setspRinf(k, sp);
        lSpessore.riga = c.riga();
        // The side strips stand across the height; the others lie across a face's width.
        const Regola& larghezza = k == SezCAP::RinfLat ? regola::Lunghezza : regola::Larghezza;
        if (c(lLarghezza.nome, bf, larghezza)) s.setBfRinf(k, bf);
        lLarghezza.riga = c.riga();
        if (c({"NStrati", k, StratiRinforzo[q]}, strati, 0, static_cast<int>(kPezziMax))) s.setNStrati(k, strati);
        if (c({"Nstrisce", k, NumeroNastri[q]}, strisce, 0, MaxStrisce)) s.setNstrisce(k, strisce);
        if (c.lettura() && c.ok()) {
            // Own geometry: one strip of the width and thickness typed. A product that the
            // table holds gives all three sizes; one that it lacks leaves the project its own.
            if (prodotto == 0)
                c.regola(lArea.nome, lArea.riga, VerificaAreaPropria(s, k));
            else if (archivio)
                RifiutaScarto(c, ScartoNastri(s, k, *archivio), lArea, lSpessore, lLarghezza);
        }
        if (k == SezCAP::RinfLat && c.lettura() && c.ok() && s.Nstrisce(k) > 0 && s.Htot() > 0 &&
            !MinUg(s.BfRinf(k), s.Htot()))
            c.regola(lLarghezza.nome, lLarghezza.riga,
                     "nastri laterali più alti della sezione, alta " + TestoLimite(s.Htot(), regola::Lunghezza));
    }
    // The section holds ten heights: a count beyond them is refused on reading.
    const int coppie = std::min(s.Nstrisce(SezCAP::RinfLat), SezCAP::MaxStrisceLaterali);
    for (int i = 1; c.ok() && i <= coppie; ++i) {
        double h = s.PosStrati(i);
        if (c({"PosStrati", i, "quota della coppia di nastri laterali #"}, h, regola::Lunghezza)) s.setPosStrati(i, h);
        if (c.lettura()) {
            const std::string fuori = MotivoCoppia(h, s.BfRinf(SezCAP::RinfLat), s.Htot());
            c.regola(fuori.empty(), fuori);
        }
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
    Record(copia, c, true, nullptr);
}

bool ReadSez(SezCAP& s, TraReader& inp, const std::string& VersioneFile, Rifiuto* perche,
             const Archivio* archivio) {
    TraCampi c(inp, kRecordSezione);
    Record(s, c, VersioneFile == kVersioneFile, archivio);
    if (perche && c.rifiuto()) *perche = *c.rifiuto();
    return c.ok();
}

}  // namespace miradux
