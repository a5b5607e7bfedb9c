/*
 * Composes the calculation report's chapter texts for printing or export. scegliDisponibili picks
 * the chapters whose calculation has run, and TestiScelti walks them in report order, gathering
 * each chosen chapter's texts from TestiCapitolo. Every chapter gets the footer text ComPg as it
 * stands, so ComponiComPg should run before the texts are composed.
 */
#include "report/CapitoliRelazione.h"

#include <QDate>
#include <QLocale>

#include "checks/SLE.h"
#include "checks/SLERelazione.h"
#include "checks/SLUF.h"
#include "checks/SLUFRelazione.h"
#include "checks/TAGLIORelazione.h"
#include "materials/SezCAPRelazione.h"
#include "project/Progetto.h"
#include "report/Impaginazione.h"

namespace miradux {

namespace {
// What the project-file dialog leaves in NomeFile when it was cancelled.
constexpr const char* NessunFile = "NoFile";
}  // namespace

void StatoStampe::scegliDisponibili(const Progetto& P) {
    // Chapter numbers match the CalcEseguito flags, so chapter i is chosen exactly when
    // calculation i has run.
    for (int i = 1; i <= 4; ++i) setStampaSel(i, P.CalcEseguito(i));
}

const char* TestoAttesa(int n) {
    switch (n) {
    case CapDati: return "Geometria, armature e rinforzo";
    case CapTensioni: return "Verifica allo s.l.e";
    case CapFlessione: return "Verifica allo s.l.u per flessione";
    case CapTaglio: return "Verifica allo s.l.u. per taglio";
    default: return "";
    }
}

std::vector<std::string> TestiCapitolo(Progetto& P, int n, const std::string& ComPg) {
    const std::string titolo = TitoloRelazione;
    switch (n) {
    case CapDati: return {Relazione(P, titolo, P.Intestazione, ComPg)};
    case CapTensioni: return {Relazione(P.VerSLE(), P, titolo, P.Intestazione, ComPg)};
    case CapFlessione:
        // Bending yields two texts, positive moment first, then negative moment.
        return {Relazione(P.VerSLU(), P, titolo, P.Intestazione, ComPg),
                RelazioneN(P.VerSLU(), P, titolo, P.Intestazione, ComPg)};
    case CapTaglio: return {Relazione(P.VerTaglio(), P, titolo, P.Intestazione, ComPg)};
    default: return {};
    }
}

std::vector<std::string> TestiScelti(Progetto& P, const StatoStampe& S) {
    std::vector<std::string> testi;
    // Report order is not numeric order: service stresses (4) come right after the input data (1).
    for (const int n : OrdineCapitoli) {
        if (!S.StampaSel(n)) continue;
        for (std::string& t : TestiCapitolo(P, n, S.ComPg)) testi.push_back(std::move(t));
    }
    return testi;
}

// "NoFile" is left by a cancelled file dialog, so the footer then shows no path.
std::string PercorsoProgetto(const Progetto& P) { return P.NomeFile == NessunFile ? std::string() : P.NomeFile; }

std::string DataBreve() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void ComponiComPg(StatoStampe& S, const Progetto& P) {
    S.ComPg = ComponiPiede(S.PiedeFile, S.PiedeData, PercorsoProgetto(P), DataBreve());
}

}  // namespace miradux
