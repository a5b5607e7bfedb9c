// relazione FILE.tra: loads the project as "Apri" does, runs "Calcolo" and prints on
// standard output every message of the run, then the available report chapters in the
// order of "Stampa". A refused file: "File non compatibile" on standard error, exit 2.

#include <iostream>
#include <string>
#include <string_view>

#include "checks/Calcolo.h"
#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "checks/TAGLIO.h"
#include "model/Archivio.h"
#include "model/Global.h"
#include "model/MessageSink.h"
#include "model/ProjectFile.h"
#include "checks/SLERelazione.h"
#include "checks/SLUFRelazione.h"
#include "checks/TAGLIORelazione.h"
#include "model/SezCAPRelazione.h"
#include "model/Tools.h"

namespace {

using namespace miradux;

constexpr const char* NomePrg = "Quorin_P MIRADUX";
constexpr const char* Versione = "2.1";
constexpr const char* TitPrg = "Verifica di una sezione in c.a. rinforzata soggetta a flessione e taglio";
constexpr int EsitoRifiutato = 2;
constexpr int EsitoUso = 1;

using TestoCapitolo = std::string (*)(Progetto&);

// The chapters in the order of "Stampa", each with the CalcEseguito flag that makes it
// available: input data, service stresses, bending (positive then negative moments), shear.
struct Capitolo {
    int flag;
    TestoCapitolo testo;
};
const Capitolo Capitoli[] = {
    {1, [](Progetto& P) { return Relazione(P, TitPrg, P.Intestazione, ""); }},
    {4, [](Progetto& P) { return Relazione(P.VerSLE(), P, TitPrg, P.Intestazione, ""); }},
    {2,
     [](Progetto& P) {
         return Relazione(P.VerSLU(), P, TitPrg, P.Intestazione, "") +
                RelazioneN(P.VerSLU(), P, TitPrg, P.Intestazione, "");
     }},
    {3, [](Progetto& P) { return Relazione(P.VerTaglio(), P, TitPrg, P.Intestazione, ""); }},
};

// Line ends of messages (CR) and chapters (CR LF) become the terminal's LF.
std::string Righe(std::string_view t) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r') {
            out += '\n';
            if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: relazione FILE.tra\n";
        return EsitoUso;
    }
    ImpostaSeparatore('.');

    Progetto P;
    P.NomePrg = NomePrg;
    P.Versione = Versione;
    // The product table as the program holds it from start-up: the chapters name the
    // strips' products by their row.
    InizArchivio(P.Archivio);
    RecordingSink sink;
    P.Messaggi = &sink;

    const EsitoFile caricato = CaricaFile(P, argv[1]);
    if (!caricato.ok) {
        std::cerr << Righe(caricato.messaggio.testo) << '\n';
        return EsitoRifiutato;
    }

    Calcolo(P);

    for (const Messaggio& m : sink.messaggi)
        std::cout << "*** " << m.titolo << '\n' << Righe(m.testo) << "\n\n";
    for (const Capitolo& c : Capitoli)
        if (P.CalcEseguito(c.flag)) std::cout << Righe(c.testo(P));
    return 0;
}
