#include "project/Conferme.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "checks/Livelli.h"
#include "checks/TAGLIO.h"
#include "checks/TAGLIORecord.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/SezCAPRecord.h"
#include "model/Tools.h"
#include "project/Calcolo.h"
#include "project/ControlloTaglio.h"
#include "project/Prodotti.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

constexpr double TerzoRapporto = 0.8;   // third argument of the property table, unused
constexpr double PassoStaffeMax = 0.33;  // m, largest stirrup spacing counted
constexpr double RapportoStaffe = 0.8;   // largest stirrup spacing over d
constexpr double RapportoFerri = 1.2;    // largest bent-bar spacing over d

// The effective depth of the shear check for the sign of the design moment.
double Profondita(const Progetto& P) { return TAGLIO::Profondita(P.Sezione(), P.Msd); }

// A spacing s beyond the limit; a spacing equal to it (within the shared tolerance) passes.
bool Oltre(double s, double limite) { return !MinUg(s, limite); }

// The strand levels that a clean-up looks at: in strand mode every row the user filled in, so
// that none is left out of the force unseen; otherwise those of the file.
int LivelliTrefoliInUso(const Progetto& P) {
    const SezCAP& S = P.Sezione();
    return P.PrecTrefoli ? std::max(S.Np, UltimoLivelloTrefoli(S)) : S.Np;
}

// The clean-up's notice: the sentence, every row removed and the section's height, and, when
// side pairs went (coppie), where the flat side face ends below the top. Wholly empty rows held
// nothing to name; when only they went, nothing is said.
void AvvisaPulizia(MessageSink& sink, const char* frase, const std::vector<std::string>& barre,
                   const std::vector<std::string>& altre, const SezCAP& S, char sep, bool coppie = false) {
    std::string righe;
    for (const auto* via : {&barre, &altre})
        for (const std::string& r : *via)
            if (!r.empty()) righe += "\r- " + r;
    if (righe.empty()) return;
    std::string t = std::string(frase) + ":" + righe + "\rLa sezione è alta " + TestoNum(S.Htot() * 100, sep) + " cm";
    if (const std::string fianco = coppie ? TestoFiancoPiano(S, sep) : ""; !fianco.empty()) t += "; " + fianco;
    sink.mostra(TitoloPulizia, t + ".", MsgIcon::Warning);
}

// The prestress of the strands follows their stress and area; the moment of the prestress
// about the gross centroid follows the force and its height.
void DerivaPrecompressione(Progetto& P) {
    const SezCAP& S = P.Sezione();
    if (P.PrecTrefoli) P.Pfin = P.SigTrf * S.ApTot();
    P.Mprec = P.Pfin * (S.di(P.PrecTrefoli) - S.Cg(3, 1));
}

// The wraps' largest spacing follows the effective depth the confirmation has just given the
// shear object, and their area the spacing.
void PassoFasceSegueProfondita(Progetto& P, MessageSink& sink) {
    if (LimitaPassoMassimo(P, sink)) AreaRinforzoTaglio(P, FasceDiGeometriaPropria(P));
}

}  // namespace

MessageSink& MessaggiDi(Progetto& P) {
    static NullSink nessuno;
    return P.Messaggi ? *P.Messaggi : nessuno;
}

bool HaContorno(const Progetto& P) {
    const SezCAP& S = P.Sezione();
    return S.Nt >= 1 && S.Tr(1, 1) * S.Tr(1, 3) > 0;
}

void CalcolaProprieta(Progetto& P) {
    const MATERIALI& M = P.Materiali();
    P.Sezione().Cageo(M.Mf(2), M.mp(2), TerzoRapporto, M.mr);
}

void ControllaSolaio(Progetto& P, MessageSink& sink) {
    TAGLIO& T = P.VerTaglio();
    const double h = TAGLIO::AltezzaFasciabile(P.Sezione());
    if (!T.OkSol || h <= 0 || SolaioPiuSottile(T.Hsol, h)) return;
    T.OkSol = false;
    sink.mostra(TitoloPassi, std::string(kTestoSpessoreSolaio) + TestoSolaioEscluso, MsgIcon::Warning);
}

bool RifiutaGeometria(const Progetto& P, MessageSink& sink) {
    const SezCAP& S = P.Sezione();
    std::string rifiuto = StratoSenzaAltezza(S);
    if (!rifiuto.empty()) {
        rifiuto += TestoStratoSenzaAltezza;
    } else if (const std::string alta = MotivoAltezzaTotale(S.Htot(), unita::Cm); !alta.empty()) {
        rifiuto = TestoAltezzeStrati + alta + TestoAltezzaTotale;
    } else {
        return false;
    }
    sink.mostra(kTitoloDatoRifiutato, rifiuto, MsgIcon::Critical);
    return true;
}

bool ConfermaGeometria(Progetto& P, bool traveSpessore, MessageSink& sink) {
    SezCAP& S = P.Sezione();
    TAGLIO& T = P.VerTaglio();
    if (RifiutaGeometria(P, sink)) return false;
    // A section with a height is brought into line at once, also before the input data
    // were first confirmed.
    const bool allinea = P.CalcEseguito(1) || S.Htot() > 0;
    if (allinea) {
        const auto barre = PulisciLivelli(S, P.Separatore);
        auto altre = PulisciLivelliTrefoli(S, LivelliTrefoliInUso(P), P.Separatore);
        bool coppieTolte = false;
        // A flat beam loses its side strips below, wherever they are.
        if (!traveSpessore) {
            const auto coppie = PulisciCoppieLaterali(S, P.Separatore);
            altre.insert(altre.end(), coppie.begin(), coppie.end());
            coppieTolte = !coppie.empty();
        }
        AvvisaPulizia(sink, TestoPuliziaGeometria, barre, altre, S, P.Separatore, coppieTolte);
    }
    // After the clean-up, so that no removed level stays in the properties.
    CalcolaProprieta(P);
    P.Deriva();
    if (allinea) {
        DerivaPrecompressione(P);
        T.Bw = S.Bsmn();
        T.Ac = S.Cg(1, 1);
        T.Hu = Profondita(P);
        PassoFasceSegueProfondita(P, sink);
    }
    if (!SolaioSullaForma(S.Forma)) T.OkSol = false;
    ControllaSolaio(P, sink);
    S.TraveSpessore = traveSpessore;
    // A beam within the slab thickness has no sides to strengthen.
    if (traveSpessore) TogliNastriLaterali(S);
    P.ControllaDati();
    P.AzzeraCalcolo();
    // The strips keep the product the user chose; "Calcolo" waits until they fit again.
    if (const std::string fuori = StrisceFuoriFaccia(S, P.Separatore); !fuori.empty())
        sink.mostra(TitoloPassi, fuori + TestoStrisceFuori, MsgIcon::Warning);
    return true;
}

void ValoriTaglioSezione(Progetto& P) {
    const SezCAP& S = P.Sezione();
    TAGLIO& T = P.VerTaglio();
    T.CalcBw(S);
    T.Ac = S.Cg(1, 1);
    T.Hu = Profondita(P);
    T.Asl = TAGLIO::AreaTesa(S, P.Msd);
}

std::string PrimoInsiemeSenzaBracci(const TAGLIO& T) {
    for (bool staffe : {true, false})
        for (int k = 1; k <= RigheTaglio; ++k) {
            const auto cella = [&](int c) { return staffe ? T.St(k, c) : T.Fp(k, c); };
            if (InsiemeSenzaBracci(cella(1), cella(2), cella(3))) return TestoInsiemeSenzaBracci(staffe, k);
        }
    return {};
}

bool ConfermaArmatura(Progetto& P, MessageSink& sink) {
    SezCAP& S = P.Sezione();
    TAGLIO& T = P.VerTaglio();
    // A set without legs stays, as the user may be entering it; the check leaves it out.
    if (std::string difetto = PrimoInsiemeSenzaBracci(T); !difetto.empty()) {
        difetto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(difetto[0])));
        sink.mostra(TitoloPassi, difetto + TestoSenzaBracci, MsgIcon::Warning);
    }
    const bool contorno = HaContorno(P);
    if (contorno) {
        const auto barre = PulisciLivelli(S, P.Separatore);
        AvvisaPulizia(sink, TestoPuliziaArmatura, barre,
                      PulisciLivelliTrefoli(S, LivelliTrefoliInUso(P), P.Separatore), S, P.Separatore);
    }
    CalcolaProprieta(P);
    P.Deriva();
    if (contorno) {
        P.ControllaDati();
        if (S.Np > 0 && P.Pfin == 0 && sink.chiedi(TitoloTrefoli, DomandaTrefoli, MsgIcon::NoIcon)) return false;
        ValoriTaglioSezione(P);
        PassoFasceSegueProfondita(P, sink);
        DerivaPrecompressione(P);
    }
    VerificaPassi(P, sink);
    P.AzzeraCalcolo();
    return true;
}

namespace {
// Edition "D" offers no own geometry, and keeps what edition "C" gave: the wraps hold own
// geometry as they hold it, whatever the box says.
bool FasceProprie(Progetto& P, bool geometriaTaglio) {
    return P.Edizione == "C" ? geometriaTaglio : GeometriaPropria(P, DatiProgetto::PosTaglio);
}
}  // namespace

std::string RinforzoNonConfermabile(Progetto& P, bool geometriaTaglio) {
    // A strip count chosen for a product that a file or "elimina" left without plies.
    static constexpr const char* posizioni[] = {"inferiore", "superiore", "laterale"};
    for (int k = SezCAP::RinfInf; k <= SezCAP::RinfLat; ++k)
        if (StrisceDelProdottoSenzaStrati(P.Sezione(), k))
            return std::string("Rinforzo ") + posizioni[k] + ": nessuno strato per i nastri del prodotto n. " +
                   std::to_string(static_cast<int>(P.Sezione().KRinf(k))) + TestoSceltaProdotto;
    if (std::string coppie = CoppieDaDistanziare(P.Sezione(), P.Separatore); !coppie.empty()) return coppie;
    if (const std::string manca = MisuraMancanteNastriLaterali(P.Sezione()); !manca.empty())
        return "Nastri laterali senza " + manca + TestoMisureNastriLaterali;
    const TAGLIO& T = P.VerTaglio();
    // A product's wraps given a spacing after a file opened them without plies.
    if (const std::string motivo = MotivoFasceSenzaStrati(T); !motivo.empty())
        return "Rinforzo a taglio: " + motivo + TestoSceltaStrati;
    if (T.KRinf == 0 && !FasceProprie(P, geometriaTaglio)) return {};
    const std::string inclinazione = MotivoInclinazioneNastri(T.beta, T.BfRinf, T.PasRinf, T.FogliContinui);
    if (inclinazione.empty()) return {};
    return "Rinforzo a taglio: " + inclinazione + TestoRivedereInclinazione;
}

void ConfermaRinforzo(Progetto& P, std::array<bool, 2> geometriaFacce, bool geometriaTaglio) {
    SezCAP& S = P.Sezione();
    // Edition "D" offers no own geometry, and keeps what edition "C" gave.
    if (P.Edizione != "C")
        for (int k : {SezCAP::RinfInf, SezCAP::RinfSup})
            geometriaFacce[static_cast<std::size_t>(k)] = GeometriaPropria(P, k);
    geometriaTaglio = FasceProprie(P, geometriaTaglio);
    const bool strato = HaContorno(P);
    if (strato) {
        // A bottom or top position with neither product nor own geometry holds no strip,
        // and the properties are computed without it.
        for (int k : {SezCAP::RinfInf, SezCAP::RinfSup}) {
            if (S.KRinf(k) != 0 || geometriaFacce[static_cast<std::size_t>(k)]) continue;
            S.setArinf(k, 0);
            S.setBfRinf(k, 0);
            S.setspRinf(k, 0);
        }
        CalcolaProprieta(P);
        P.ControllaDati();
    }
    P.Deriva();
    // Before the wrap checks, which warn about the height the slab leaves.
    ControllaSolaio(P, MessaggiDi(P));
    ControllaTaglio(P, geometriaTaglio);
    // After the checks, so that the area follows the spacing they may have corrected; also
    // without an outline, so that wraps given a spacing never keep an area of 0.
    AreaRinforzoTaglio(P, geometriaTaglio);
    P.AzzeraCalcolo();
}

void ConfermaSollecitazioni(Progetto& P, MessageSink& sink) {
    P.VerTaglio().Hu = Profondita(P);
    if (HaContorno(P)) PassoFasceSegueProfondita(P, sink);
    P.AzzeraCalcolo();
}

void VerificaPassi(Progetto& P, MessageSink& sink) {
    TAGLIO& T = P.VerTaglio();
    T.Hu = Profondita(P);
    P.DatiSalvati = false;
    T.CalcAswt();
    P.setCalcEseguito(3, false);
    if (!T.NoStaffe) {
        const double d = T.Hu;
        for (int k = 1; k <= RigheTaglio; ++k) {
            const double s = T.St(k, 2);
            const char* testo = Oltre(s, RapportoStaffe * d) ? PassoStaffeD
                                : Oltre(s, PassoStaffeMax)   ? PassoStaffe33
                                                             : nullptr;
            if (!testo) continue;
            sink.mostra(TitoloPassi, testo, MsgIcon::Warning);
            T.NoStaffe = true;
            T.PassoStaffeKO = true;
            break;
        }
        T.NoFerriP = false;
        for (int k = 1; k <= RigheTaglio; ++k) {
            if (!Oltre(T.Fp(k, 2), RapportoFerri * d)) continue;
            sink.mostra(TitoloPassi, PassoFerriPiegati, MsgIcon::Warning);
            T.NoFerriP = true;
            break;
        }
    }
    T.CalcAswt();
    if (T.AswSt == 0) T.NoStaffe = true;
    if (T.AswFp == 0) T.NoFerriP = true;
}

}  // namespace miradux
