#include "project/ProjectFile.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/Livelli.h"
#include "checks/TAGLIO.h"
#include "checks/TAGLIORecord.h"
#include "materials/MATERIALI.h"
#include "materials/MATERIALIRecord.h"
#include "materials/RegoleMateriali.h"
#include "model/Archivio.h"
#include "model/CampiRecord.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/SezCAPRecord.h"
#include "model/Tools.h"
#include "model/TraFile.h"
#include "project/Conferme.h"
#include "project/ControlloTaglio.h"
#include "project/Prodotti.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

constexpr int kFlagConservati = 20;
constexpr int kCaratteriEstensione = 4;  // ".tra"
// A name that leaves no title once its four characters of extension are taken off.
constexpr const char* kTestoNomeCorto = "nome del file troppo corto";
// The strengthening positions in the words of the messages, in the order of DatiProgetto.
constexpr const char* kPosizioni[DatiProgetto::Posizioni] = {"rinforzo inferiore", "rinforzo superiore",
                                                             "nastri laterali", "rinforzo a taglio"};
// Homogenisation coefficients of bars and strands, stages 1 to 3.
constexpr double kCoeffOmog[] = {7, 15, 6};

}  // namespace

void ValoriNuovoProgetto(MATERIALI& m) {
    m.Rck = 25000;
    m.Gamcp = 1.5;
    m.alfa = 0.85;
    m.mg = 0.8;
    m.Es = 210000000;
    m.fyk = 315000;
    m.Gams = 1.15;
    for (int i = 1; i <= 3; ++i) m.setMf(i, kCoeffOmog[i - 1]);
    m.LCc = 3;
    m.LCs = 3;
    m.epcy = 0.002;
    m.epcu = 0.0035;

    m.Err = 390000000;
    m.Hmod = true;
    m.Hres = false;
    m.mr = 18;
    m.alfaFe = 0.9;
    m.eruL = 0.8 / 100;
    m.eruLM = 0.8 / 100;
    m.Ga = 1730000;
    m.Yr = 1.1;
    m.YrdA = 1.2;
    m.YrdF = 1.0;
    m.YrdT = 1.2;
    m.YrdC = 1.1;
    m.na = 0.95;
    m.Nl = 0.8;
    m.tauAd = 5000;
    m.Kconc = 2.0;
    m.CodeIllim = false;
    m.TipoLegAcciaio = 0;
    m.epsu = 500;
    m.epsuR = 500;
    m.classeC = 2;
    // The steel-type row that matches fyk 315 N/mm² (FeB 32k), and the flat plateau k of
    // the elastic-perfectly plastic law: the materials dialog shows these as they are.
    m.classeA = 3;
    m.k = 1;
    m.Kcr = 3.0;
    m.Kc = 1.0;

    m.ValoriNorma = true;
    m.Ep = 200000000;
    m.fpk = 1860000;
    m.fp1k = 1670000;
    m.Sspi = -1400000;
    m.GamP = 1.15;
    for (int i = 1; i <= 3; ++i) m.setmp(i, kCoeffOmog[i - 1]);
    m.TipoLegAcciaioP = 0;
    m.epsuP = 500;
    m.ValoriMediAs = false;
    m.ValoriMediCls = false;
    m.ValoriMediAp = false;
    m.LCc = 3;
    m.LCs = 3;
    m.MediFlex = 1;
    m.MediTag = 2;
    m.Deriva();
}

namespace {

void ValoriNuovoProgetto(TAGLIO& t) {
    t.OkSol = false;
    t.Hsol = 0;
    t.teta = Angolo45;
    t.beta = Angolo45;
    t.TipoConf = 1;
    t.FogliContinui = false;
    t.NoStaffe = true;
    t.NoFerriP = true;
}

// A text without the blanks around it.
std::string SenzaSpazi(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t");
    if (inizio == std::string::npos) return {};
    return s.substr(inizio, s.find_last_not_of(" \t") - inizio + 1);
}

// File title without its extension: the name less its last four characters.
std::optional<std::string> TitoloDi(const std::string& percorso) {
    std::string nome = std::filesystem::path(percorso).filename().string();
    std::size_t fine = nome.size();
    for (int k = 0; k < kCaratteriEstensione; ++k) {
        if (fine == 0) return std::nullopt;
        do --fine;
        while (fine > 0 && (static_cast<unsigned char>(nome[fine]) & 0xC0) == 0x80);
    }
    return nome.substr(0, fine);
}

// Heading line: a trailing release marker is removed and remembered.
void LeggiIntestazione(Progetto& p, std::string riga) {
    const std::string_view marca = kMarcaRelease;
    const bool conMarca = riga.size() >= marca.size() && riga.compare(riga.size() - marca.size(), marca.size(), marca) == 0;
    if (conMarca) riga.erase(riga.size() - marca.size());
    p.VecchiaRelease = conMarca ? 0 : -1;
    p.Intestazione = riga;
}

// The project-level values; in reading, true when they were sound.
bool RecordDatiGen(Progetto& p, TraCampi& c) {
    c.numeri({{&p.Mi, "Mi", "momento iniziale", regola::Qualsiasi},
              {&p.Mqp, "Mqp", "momento quasi permanente", regola::Qualsiasi},
              {&p.Mfre, "Mfre", "momento frequente", regola::Qualsiasi},
              {&p.Mra, "Mra", "momento raro", regola::Qualsiasi},
              {&p.Vfre, "Vfre", "taglio frequente", regola::Qualsiasi},
              {&p.Vra, "Vra", "taglio raro", regola::Qualsiasi},
              // Only printed: any distance.
              {&p.Xa, "Xa", "distanza della sezione dall'appoggio", regola::NonNegativo},
              {&p.Msd, "Msd", "momento di calcolo", regola::Qualsiasi},
              {&p.Vsd, "Vsd", "taglio di calcolo", regola::Qualsiasi}});
    c({"OpzTaglio", "opzione della relazione a taglio"}, p.OpzTaglio);
    c({"Opz2", "seconda opzione"}, p.Opz2);
    for (int i = 1; i <= kFlagConservati; ++i) {
        bool a = p.FlagA(i), b = p.FlagB(i);
        if (c({"FlagA", i, "indicatore A #"}, a)) p.setFlagA(i, a);
        if (c({"FlagB", i, "indicatore B #"}, b)) p.setFlagB(i, b);
    }
    std::string tipo = p.TipoSistema;
    // The letter alone, blanks around it aside: "AB" is no entry of the list.
    if (c.riga({"TipoSistema", "tipo di sistema di rinforzo"}, tipo) && c.lettura()) {
        tipo = SenzaSpazi(tipo);
        if (c.regola(tipo == "A" || tipo == "B", "tipo di sistema diverso da A e da B")) p.TipoSistema = tipo;
    }
    c({"SezInterm", "delaminazione in una sezione intermedia"}, p.SezInterm);
    c({"PrecTrefoli", "precompressione data dai trefoli"}, p.PrecTrefoli);
    c({"SigTrf", "tensione finale dei trefoli"}, p.SigTrf, regola::TensioneTrefoli);
    return c.ok();
}

// The outline kinds as the report names them.
std::string NomeForma(int forma) {
    switch (forma) {
    case FormaRettangolare: return "sezione rettangolare";
    case FormaT: return "sezione a T";
    default: return "sezione generica";
    }
}

std::string Strati(int n) { return std::to_string(n) + (n == 1 ? " strato" : " strati"); }

// A section as no dialog leaves it, opened as the dialogs would hold it, with a line for each
// change: a kind that contradicts its layers, as the generic outline that holds any; own strips
// whose area is that of several, as one strip of their whole width, which bending, debonding,
// the interface stresses and the report then all count.
void CorreggiSezione(SezCAP& s, char sep, std::vector<std::string>& corretti) {
    if (!FormaConcorde(s.Forma, s.Nt)) {
        corretti.push_back(NomeForma(s.Forma) + " con " + Strati(s.Nt) + ", mentre la " + NomeForma(s.Forma) +
                           " ne ha " + std::to_string(StratiDellaForma(s.Forma)) + ": aperta come " +
                           NomeForma(FormaGenerica));
        s.Forma = FormaGenerica;
    }
    for (int k : {SezCAP::RinfInf, SezCAP::RinfSup}) {
        const int n = StrisceProprieDaUnire(s, k);
        if (n == 0) continue;
        const auto cm = [sep](double m) { return TestoNum(m * 100, sep) + " cm"; };
        corretti.push_back(std::string(k == SezCAP::RinfInf ? "rinforzo inferiore" : "rinforzo superiore") +
                           " di geometria propria con l'area di " + std::to_string(n) + " nastri larghi " +
                           cm(s.BfRinf(k)) + ": aperto come un nastro largo " + cm(n * s.BfRinf(k)) +
                           ", con la stessa area");
        s.setBfRinf(k, n * s.BfRinf(k));
        s.setNstrisce(k, 1);
    }
}

// Side pairs that no dialog leaves, taken off with a line: strips with a width but no
// thickness or the reverse, which are no strips, and pairs on a beam within the slab
// thickness, which the outline's confirmation takes off (TogliNastriLaterali).
void CorreggiNastriLaterali(SezCAP& s, std::vector<std::string>& corretti) {
    const int n = s.Nstrisce(SezCAP::RinfLat);
    const std::string coppie = n == 1 ? "1 coppia di nastri laterali" : std::to_string(n) + " coppie di nastri laterali";
    const char* tolte = n == 1 ? "tolta" : "tolte";
    if (const std::string manca = MisuraMancanteNastriLaterali(s); !manca.empty())
        corretti.push_back(coppie + " senza " + manca + ": " + tolte + ", perché non sono nastri");
    else if (s.TraveSpessore && n > 0)
        corretti.push_back(coppie + " su una trave in spessore di solaio: " + tolte +
                           ", come alla conferma della geometria");
    else
        return;
    TogliNastriLaterali(s);
}

// Side pairs off the flat side face (earlier builds kept those that an outline with a step
// left there), removed as the outline's confirmation removes them, a line each.
void TogliCoppieFuoriFianco(SezCAP& s, char sep, std::vector<std::string>& corretti) {
    const std::string fianco = FiancoPiano(s).fine == FineFianco::Sommita
                                   ? "il fianco della sezione è alto " + TestoNum(s.Htot() * 100, sep) + " cm"
                                   : TestoFiancoPiano(s, sep);
    for (const std::string& coppia : PulisciCoppieLaterali(s, sep))
        corretti.push_back(coppia + ", mentre " + fianco + ": tolta, come alla conferma della geometria");
}

// A slab that the wraps' height does not count: ticked beside an outline other than a
// rectangle, which the outline's confirmation clears, or not thinner than the height the wraps
// would cover, which the strengthening dialog's check clears. Its thickness stays.
void CorreggiSolaio(const SezCAP& s, TAGLIO& t, char sep, std::vector<std::string>& corretti) {
    if (!t.OkSol) return;
    if (!SolaioSullaForma(s.Forma)) {
        corretti.push_back("solaio adiacente alla trave in una " + NomeForma(s.Forma) +
                           ": non considerato, perché vale solo per la " + NomeForma(FormaRettangolare));
    } else if (const double h = TAGLIO::AltezzaFasciabile(s); h > 0 && !SolaioPiuSottile(t.Hsol, h)) {
        corretti.push_back("solaio adiacente spesso " + TestoNum(t.Hsol * 100, sep) +
                           " cm, non più sottile della trave, alta " + TestoNum(h * 100, sep) +
                           " cm: non considerato, come alla conferma del rinforzo");
    } else {
        return;
    }
    t.OkSol = false;
}

// A heading that begins with byte-order marks after the file's own (a file whose mark was
// added twice): they are no text, and a save would write them as the file's mark, which the
// next opening would pass over. Taken off; true when there were any.
bool CorreggiIntestazione(std::string& intestazione) {
    const SegniBom b = SegniBomIniziali(intestazione);
    intestazione.erase(0, b.byte);
    return b.numero > 0;
}

// The end of the line of a product without plies taken off.
constexpr const char* kTestoComeElimina = ", come con il comando \"elimina\" dei dati del rinforzo";

// Wraps of a product without plies and without the fibre that would refuse them
// (MotivoFasceSenzaStrati): they count nothing, and no dialog leaves them. Opened as "elimina"
// leaves the shear product, with a line.
void CorreggiFasceSenzaStrati(TAGLIO& t, std::vector<std::string>& corretti) {
    if (t.KRinf == 0 || t.NStrati != 0) return;
    corretti.push_back(std::string(kPosizioni[DatiProgetto::PosTaglio]) + " del prodotto n. " +
                       std::to_string(t.KRinf) + " con 0 strati: tolto" + kTestoComeElimina);
    t.EliminaRinforzo();
}

// Bending strips of a product that count but have no plies (StrisceDelProdottoSenzaStrati), and
// no fibre for the file to refuse them by (a thickness or a width missing: NastriSenzaStrati
// refuses those with both). They count nothing, and no dialog leaves them: opened as "elimina"
// leaves the position, with a line.
void CorreggiNastriSenzaStrati(SezCAP& s, std::vector<std::string>& corretti) {
    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) {
        if (!StrisceDelProdottoSenzaStrati(s, k)) continue;
        corretti.push_back(std::string(kPosizioni[k]) + " del prodotto n. " +
                           std::to_string(static_cast<int>(s.KRinf(k))) + " con 0 strati: " +
                           (k == SezCAP::RinfLat ? "tolti" : "tolto") + kTestoComeElimina);
        EliminaRinforzo(s, k);
    }
}

// What opening changed of the file: values derived again from their data, contradictions
// corrected; a line each.
struct Correzioni {
    std::vector<std::string> ricalcolati;
    std::vector<std::string> corretti;
    bool intestazione = false;  // byte-order marks taken off the heading
};

// The heading and the version line, then the four records, and nothing after them: what
// refused the file, or none. The version line may end with blanks. What no dialog leaves in a
// project opens as they would hold it (CorreggiNastriSenzaStrati, CorreggiSezione,
// CorreggiNastriLaterali, the strips' areas, TogliCoppieFuoriFianco, CorreggiSolaio,
// CorreggiFasceSenzaStrati), a line each in `correzioni` when given; a heading after repeated
// byte-order marks opens without them.
std::optional<Rifiuto> LeggiProgetto(Progetto& p, std::string contenuto, Correzioni* correzioni = nullptr) {
    TraReader r(std::move(contenuto));
    std::string intestazione;
    if (!r.Riga(intestazione)) return Rifiuto{"intestazione", 1, {}, {}, "il file è vuoto", true};
    if (!r.Riga(p.VersioneFile)) return Rifiuto{"versione", 2, {}, {}, {}, true};
    const auto fine = p.VersioneFile.find_last_not_of(" \t");
    p.VersioneFile.erase(fine == std::string::npos ? 0 : fine + 1);
    LeggiIntestazione(p, intestazione);

    Rifiuto perche;
    TraCampi c(r, kRecordDatiGen);
    Correzioni righe;
    righe.intestazione = CorreggiIntestazione(p.Intestazione);
    SezCAP& s = p.Sezione();
    const bool sezione = ReadSez(s, r, p.VersioneFile, &perche);
    if (sezione) {
        CorreggiNastriSenzaStrati(s, righe.corretti);
        CorreggiSezione(s, p.Separatore, righe.corretti);
        CorreggiNastriLaterali(s, righe.corretti);
        // The strips' areas from the sizes the file gives them, before a pair goes.
        DerivaAreeNastri(s, righe.ricalcolati);
        TogliCoppieFuoriFianco(s, p.Separatore, righe.corretti);
    }
    const bool sano = sezione && ReadMat(p.Materiali(), p.Delam, r, p.VersioneFile, &perche) &&
                      ReadTagl(p.VerTaglio(), r, p.VersioneFile, p.VecchiaRelease, &perche) && RecordDatiGen(p, c);
    if (!sano) return c.rifiuto() ? *c.rifiuto() : perche;
    CorreggiSolaio(s, p.VerTaglio(), p.Separatore, righe.corretti);
    CorreggiFasceSenzaStrati(p.VerTaglio(), righe.corretti);
    if (const auto oltre = r.RigaOltre())
        return Rifiuto{"fine dei dati", oltre->first, {}, ValoreLeggibile(oltre->second), "dati oltre l'ultimo valore",
                       false};
    // Empty rows that older files hold among the levels count for nothing: the project goes
    // on without them.
    TogliLivelliVuoti(s);
    if (correzioni) *correzioni = std::move(righe);
    return std::nullopt;
}

// What the loader would refuse in bytes that p is about to open or write: read into a new
// project of p's edition, so that p itself is never touched.
std::optional<Rifiuto> RiletturaRifiutata(const Progetto& p, const std::string& bytes) {
    Progetto prova;
    prova.Edizione = p.Edizione;
    Init(prova);
    return LeggiProgetto(prova, bytes);
}

void ImpostaCaption(Progetto& p) { p.Caption = p.NomePrg + p.Versione + "\\" + p.NomeFile; }

// The file's lines of the project under the heading given.
TraWriter Scrivi(Progetto& p, const std::string& intestazione) {
    TraWriter w;
    w.Riga(intestazione);
    w.Riga(kVersioneFile);
    SalvaSez(p.Sezione(), w);
    SalvaMat(p.Materiali(), p.Delam, w);
    SalvaTagl(p.VerTaglio(), w);
    TraCampi c(w);
    RecordDatiGen(p, c);
    return w;
}

}  // namespace

void DerivaDopoLettura(Progetto& p) {
    p.ControllaDati();
    SezCAP& s = p.Sezione();
    MATERIALI& m = p.Materiali();
    if (s.Tr(1, 1) * s.Tr(1, 3) > 0) {
        p.setCalcEseguito(1, true);
        CalcolaProprieta(p);
        p.Pfin = p.SigTrf * s.ApTot();
        p.Mprec = p.Pfin * (s.di(p.PrecTrefoli) - s.Cg(3, 1));
        ValoriTaglioSezione(p);
    }
    // The wraps' area, as the strengthening dialog's confirmation gives it.
    AreaRinforzoTaglio(p, FasceDiGeometriaPropria(p));
    m.DerivaLimiti();
    p.Deriva();
}

namespace {

// The products the project names, position by position (DatiProgetto::ProdottoSostituto),
// each with the words of its position.
template <class F>
void PerProdotto(Progetto& p, F fai) {
    const SezCAP& s = p.Sezione();
    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k) fai(k, static_cast<int>(s.KRinf(k)), kPosizioni[k]);
    fai(DatiProgetto::PosTaglio, p.VerTaglio().KRinf, kPosizioni[DatiProgetto::PosTaglio]);
}

// The first size of the strips of position pos that disagrees with the row of their product.
std::optional<ScartoProdotto> ScartoPosizione(Progetto& p, int pos) {
    return pos == DatiProgetto::PosTaglio ? ScartoNastriTaglio(p.VerTaglio(), p.Archivio)
                                          : ScartoNastri(p.Sezione(), pos, p.Archivio);
}

// The products the project names that the table lacks (a row that holds another product, one
// whose sizes its strips disagree with, included: another archive's, or a built-in product
// that edition "C" edited in its archive), and those that it holds only as built-in stand-ins
// for an archive that could not be read; the last two become the positions' stand-ins: the
// project keeps its own strip sizes. A line per position for each warning.
struct ProdottiFuoriArchivio {
    std::string mancanti;
    std::string sostituti;
};
ProdottiFuoriArchivio SegnaProdotti(Progetto& p) {
    ProdottiFuoriArchivio fuori;
    p.ProdottoSostituto = {};
    PerProdotto(p, [&p, &fuori](int pos, int K, const char* dove) {
        if (K < 1) return;
        const std::string riga = "\r- " + std::string(dove) + ": prodotto n. " + std::to_string(K);
        const auto sostituto = [&p, pos] { p.ProdottoSostituto[static_cast<std::size_t>(pos)] = true; };
        if (!p.Archivio.HaProdotto(K)) {
            fuori.mancanti += riga;
        } else if (p.Archivio.Sostituti) {
            sostituto();
            fuori.sostituti += riga;
        } else if (ScartoPosizione(p, pos)) {
            sostituto();
            fuori.mancanti += riga + kTestoMisureDiverse;
        }
    });
    return fuori;
}

// The warning of shear strips of the file that overlapped at `passo` along the axis,
// `trasversale` across the fibres, and stand now at the spacing DistanziaNastri gave them.
std::string NastriDistanziati(Progetto& p, double passo, double trasversale) {
    const TAGLIO& T = p.VerTaglio();
    const auto cm = [&p](double v) { return Formatta("0.2", v * 100, p.Separatore) + " cm"; };
    return kTestoNastriSovrapposti + cm(passo) + ", ortogonalmente alle fibre " + cm(trasversale) +
           ", è minore della larghezza dei nastri, " + cm(T.BfRinf) + "." + kTestoPassoAssunto + cm(T.PasRinf) +
           kTestoComeIlRinforzo + kTestoRisultatiDiversi;
}

// What the file could not carry, carried stale (`ricalcolati`: the strips' areas,
// DerivatiRicalcolati, the wraps' area), carries in contradiction (`corretti`, LeggiProgetto),
// overlapping (`distanziati`, NastriDistanziati; side pairs, which stay as they are and keep
// "Calcolo" disabled) or carries but is unusual, and the user has to look at again.
void AvvisiDopoCaricamento(Progetto& p, const ProdottiFuoriArchivio& prodotti,
                           const std::vector<std::string>& ricalcolati, const std::vector<std::string>& corretti,
                           const std::string& distanziati) {
    if (!p.Messaggi) return;
    const MATERIALI& m = p.Materiali();
    if (m.ValoriMediCls || m.ValoriMediAs)
        p.Messaggi->mostra(kTitoloAvviso, kTestoLivelliConoscenza, MsgIcon::Warning);
    if (!p.PrecTrefoli) p.Messaggi->mostra(kTitoloAvviso, kTestoForzaPrecompressione, MsgIcon::Warning);
    if (!prodotti.mancanti.empty())
        p.Messaggi->mostra(kTitoloAvviso, kTestoProdottiMancanti + prodotti.mancanti + kTestoProdottiConservati,
                           MsgIcon::Warning);
    if (!prodotti.sostituti.empty())
        p.Messaggi->mostra(kTitoloAvviso, kTestoProdottiSostituti + prodotti.sostituti + kTestoSostitutiConservati,
                           MsgIcon::Warning);
    if (!distanziati.empty()) p.Messaggi->mostra(kTitoloAvviso, distanziati, MsgIcon::Warning);
    const auto elenco = [&p](const char* testa, const std::vector<std::string>& righe, const char* coda) {
        if (righe.empty()) return;
        std::string t = testa;
        for (const std::string& v : righe) t += "\r- " + v;
        p.Messaggi->mostra(kTitoloAvviso, t + coda, MsgIcon::Warning);
    };
    elenco(kTestoDerivatiRicalcolati, ricalcolati, kTestoRisultatiDiversi);
    elenco(kTestoDatiCorretti, corretti, kTestoRisultatiDiversi);
    if (const std::string coppie = TestoCoppieSovrapposte(p.Sezione(), p.Separatore); !coppie.empty())
        p.Messaggi->mostra(kTitoloAvviso, coppie + kTestoCoppieSovrapposte, MsgIcon::Warning);
    elenco(kTestoValoriInsoliti, ValoriInsoliti(m), kTestoVerificaValori);
}

EsitoFile Rifiutato(const char* titolo, const std::string& testo) {
    return EsitoFile{false, Messaggio{titolo, testo, MsgIcon::Critical}};
}

// The value of a refused save, as the user looks for it: its name, what it holds, the
// record and why.
std::string ValoreRifiutato(const Rifiuto& r) {
    return "il dato " + r.campo + " = " + r.valore + " (" + r.record + ") non è ammesso: " + r.motivo;
}

// Edition "C" without a readable archive works with the built-in products, which stand in
// for the user's own.
EsitoFile ProdottiPredefiniti(Progetto& p, const char* testo, const std::string& dettaglio, MsgIcon icona) {
    InizArchivio(p.Archivio);
    p.Archivio.Sostituti = true;
    return EsitoFile{false, Messaggio{kTitoloArchivioKO, testo + dettaglio + kTestoProdottiPredefiniti, icona}};
}

}  // namespace

void AzzeraDati(Progetto& p) {
    p.RilasciaOggetti();
    for (double* v : {&p.Mi, &p.Mqp, &p.Mfre, &p.Mra, &p.Vfre, &p.Vra, &p.Msd, &p.Vsd, &p.Xa, &p.Pfin, &p.Mprec,
                      &p.SigTrf})
        *v = 0;
    for (int i = 1; i <= kFlagConservati; ++i) {
        p.setFlagA(i, false);
        p.setFlagB(i, false);
    }
    p.Intestazione.clear();
    p.ProdottoSostituto = {};
    p.Caption = p.NomePrg + p.Versione + "\\";
    for (int i = 1; i <= 4; ++i) p.setCalcEseguito(i, false);
}

void Init(Progetto& p) {
    p.OpzTaglio = 0;
    p.Opz2 = 0;
    p.TipoSistema = "A";

    SezCAP& s = p.Sezione();
    s.Rc = 0.02;
    s.tc = 20.0 / 1000;
    s.ta = 1.0 / 1000;
    s.TraveSpessore = false;
    s.NumLati = 2;
    p.SezInterm = true;

    ValoriNuovoProgetto(p.Materiali());
    ValoriNuovoProgetto(p.VerTaglio());

    p.AzzeraCalcolo();
    p.DatiSalvati = true;
    p.MCalcAbilitato = false;
    p.MSollCarAbilitato = true;

    s.Nt = 1;
    s.MatDim(SezCAP::MaxStrati, 0, SezCAP::MaxLivelli, SezCAP::MaxLivelli);
    if (p.Edizione == "D") {
        for (int k : {SezCAP::RinfInf, SezCAP::RinfSup}) {
            s.setNStrati(k, 1);
            s.setNstrisce(k, 1);
        }
        p.VerTaglio().NStrati = 1;
        p.VerTaglio().NumStrisce = 1;
    }
    p.PrecTrefoli = true;
}

void NuovoFile(Progetto& p) {
    p.NomeFile.clear();
    p.TitoloFile.clear();
    AzzeraDati(p);
    Init(p);
}

int ControllaSalvataggio(const Progetto& p, MessageSink& sink) {
    if (p.DatiSalvati) return 0;
    return sink.chiedi("Attenzione!", "Dati non salvati.\r\nVuoi continuare ?") ? 2 : 1;
}

EsitoFile CaricaFile(Progetto& p, const std::string& percorso) {
    // Which file was refused, then why.
    const auto fallito = [&percorso](const std::string& dettaglio) {
        return Rifiutato(kTitoloCaricaKO,
                         std::string(kTestoCaricaKO) + ":\r" + percorso + (dettaglio.empty() ? "" : "\r" + dettaglio));
    };

    const auto titolo = TitoloDi(percorso);
    if (!titolo) return fallito(kTestoNomeCorto);
    LetturaFile letto = LeggiFileTesto(percorso, "file di progetto");
    if (!letto.testo) return fallito(letto.motivo);
    // The open project is replaced only by a sound file.
    if (const auto perche = RiletturaRifiutata(p, *letto.testo)) return fallito(TestoRifiuto(*perche));

    AzzeraDati(p);
    Init(p);
    Correzioni correzioni;
    LeggiProgetto(p, std::move(*letto.testo), &correzioni);  // sound: read whole above
    p.NomeFile = percorso;
    p.TitoloFile = *titolo;
    ImpostaCaption(p);
    const ProdottiFuoriArchivio prodotti = SegnaProdotti(p);
    std::vector<std::string>& ricalcolati = correzioni.ricalcolati;
    for (std::string& riga : DerivatiRicalcolati(p.Materiali())) ricalcolati.push_back(std::move(riga));
    // After SegnaProdotti: the wraps' area follows their product or their own sizes, at the
    // file's spacing, then at the one the overlap rule gives them. Projects made elsewhere hold
    // it computed otherwise; the check asks only whether it is above 0, so only wraps that this
    // makes count, or no longer count, are named.
    TAGLIO& T = p.VerTaglio();
    const double area = T.Arinf;
    AreaRinforzoTaglio(p, FasceDiGeometriaPropria(p));
    if ((area > 0) != (T.Arinf > 0))
        ricalcolati.push_back(TestoRicalcolato("area del rinforzo a taglio (Arinf)", area, T.Arinf, regola::Area));
    // After the depth that the largest spacing follows; the area follows the spacing.
    DerivaDopoLettura(p);
    const double passo = T.PasRinf, trasversale = T.pasRinf1;
    const std::string distanziati = DistanziaNastri(p) ? NastriDistanziati(p, passo, trasversale) : "";
    if (!distanziati.empty()) AreaRinforzoTaglio(p, FasceDiGeometriaPropria(p));
    // A project opened corrected is no longer what the file holds.
    p.DatiSalvati =
        ricalcolati.empty() && correzioni.corretti.empty() && distanziati.empty() && !correzioni.intestazione;
    if (correzioni.intestazione && p.Messaggi)
        p.Messaggi->mostra(kTitoloAvviso, kTestoIntestazioneConBom, MsgIcon::Warning);
    AvvisiDopoCaricamento(p, prodotti, ricalcolati, correzioni.corretti, distanziati);
    return EsitoFile{true, {}};
}

EsitoFile SalvaFile(Progetto& p, const std::string& percorso) {
    // A heading typed with the characters of a byte-order mark at its start: the file would
    // read them as its own mark, so they are left out. A heading read from a UTF-8 file may hold
    // characters that the file's code page lacks: they are written as "?". The project takes
    // the heading as written.
    const SegniBom segni = SegniBomIniziali(p.Intestazione);
    const std::string senzaSegni = p.Intestazione.substr(segni.byte);
    const std::vector<std::string> fuori = CaratteriFuoriCp1252(senzaSegni);
    const std::string intestazione = fuori.empty() ? senzaSegni : Cp1252ToUtf8(Utf8ToCp1252(senzaSegni));
    const TraWriter w = Scrivi(p, intestazione);

    // What opening would refuse is never written: the name and the bytes go through its
    // checks first (the name, the size and encoding, the records), and what they refuse is named.
    const std::string invariato = "; il file precedente non è stato modificato";
    std::string errore;
    if (!w.valido())
        errore = "un valore del progetto non può essere scritto nel file";
    else if (const auto perche = RiletturaRifiutata(p, w.bytes()))
        errore = ValoreRifiutato(*perche) + ".\rCorreggere il dato e salvare di nuovo" + invariato;
    else if (percorso.empty())
        errore = "nessun nome di file";
    else if (!TitoloDi(percorso))
        errore = std::string(kTestoNomeCorto) + ", che non si potrebbe aprire: un file di progetto ha un nome di "
                 "almeno quattro caratteri, estensione compresa" + invariato;
    else if (const std::string motivo = MotivoNonTesto(w.bytes(), "file di progetto"); !motivo.empty())
        errore = "scritto così, il file non si potrebbe aprire (" + motivo + ").\rAccorciare l'intestazione e "
                 "salvare di nuovo" + invariato;
    else
        errore = ScriviFileSicuro(percorso, w.bytes());
    if (!errore.empty())
        return Rifiutato(kTitoloSalvaKO, "Il file \"" + percorso + "\" non è stato salvato:\r" + errore + ".");

    p.NomeFile = percorso;
    p.TitoloFile = TitoloDi(percorso).value_or("");
    ImpostaCaption(p);
    p.DatiSalvati = true;
    p.Intestazione = intestazione;
    if (segni.numero > 0 && p.Messaggi)
        p.Messaggi->mostra(kTitoloAvviso, kTestoIntestazioneSenzaBom, MsgIcon::Warning);
    if (!fuori.empty()) {
        std::string elenco;
        for (const std::string& c : fuori) elenco += (elenco.empty() ? "\"" : ", \"") + c + "\"";
        if (p.Messaggi)
            p.Messaggi->mostra(kTitoloAvviso, kTestoIntestazioneSostituita + elenco + kTestoSostituitiDa,
                               MsgIcon::Warning);
    }
    return EsitoFile{true, {}};
}

std::string TestoDati(Progetto& p) {
    TraWriter w = Scrivi(p, p.Intestazione);
    w.Double(p.Pfin);
    w.Double(p.Sezione().Yi);
    w.Double(p.Materiali().LCc);
    w.Double(p.Materiali().LCs);
    for (const bool sostituto : p.ProdottoSostituto) w.Bool(sostituto);
    return w.bytes();
}

void ImpostaIntestazione(Progetto& p, const std::string& intestazione) {
    if (intestazione == p.Intestazione) return;
    p.Intestazione = intestazione;
    p.DatiSalvati = false;
}

EsitoFile CaricaArchivio(Progetto& p, const std::filesystem::path& cartella) {
    const EsitoArchivio e = CaricaFileArchivio(cartella, p.Archivio);
    const std::string percorso = ":\r" + FileArchivio(cartella).string();
    switch (e.stato) {
    case StatoArchivio::Letto:
        return EsitoFile{true, {}};
    case StatoArchivio::Mancante:
        return ProdottiPredefiniti(p, kTestoArchivioMancante, percorso, MsgIcon::Information);
    case StatoArchivio::Illeggibile:
        break;
    }
    return ProdottiPredefiniti(p, kTestoArchivioIlleggibile, percorso + (e.perche.empty() ? "" : "\r" + e.perche),
                               MsgIcon::Warning);
}

}  // namespace miradux
