// relazione FILE.tra: loads the project as "Apri" does, runs "Calcolo" and prints on
// standard output every message of the run, then the available report chapters in the
// order of "Stampa". A refused file: "File non compatibile", the file and the record, line
// and value that refused it (or why it could not be read) on standard error, exit 2. A
// project on which the main window keeps "Calcolo" disabled (no layer, a layer of zero width
// or height, side pairs that overlap): the messages of the load, then why on standard error,
// nothing computed, exit 3. A run that says "Impossibile eseguire il calcolo!", for the
// whole run (strips that no longer fit their face) or for a check of it (strands stressed beyond fp1d, phase 1
// beyond rupture, a fibre beyond its limit): its messages, which say why, and the chapters
// that "Stampa" still offers, exit 3. Output that cannot all be written (a full disk, a
// file-size limit, which ends no run): why on standard error, exit 4.

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/TraFile.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "tools/Capitoli.h"

namespace {

using namespace miradux;

constexpr const char* NomePrg = "Quorin_P MIRADUX";
constexpr const char* Versione = "2.1";
constexpr int EsitoRifiutato = 2;
// "Calcolo" disabled, or a run that could not make a check: not everything was computed.
constexpr int EsitoCalcoloNonEseguito = 3;
constexpr int EsitoUso = 1;
constexpr int EsitoUscitaIncompleta = 4;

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

// The exit code of a run that printed its text: `esito`, or, when the text could not all be
// written, EsitoUscitaIncompleta.
int Esito(int esito) {
    std::cout.flush();
    if (std::cout) return esito;
    std::cerr << "errore di scrittura: la relazione è incompleta\n";
    return EsitoUscitaIncompleta;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: relazione FILE.tra\n";
        return EsitoUso;
    }
    IgnoraLimiteDimensioneFile();
    Progetto P;
    P.Separatore = '.';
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

    const auto stampaMessaggi = [&sink] {
        for (const Messaggio& m : sink.messaggi)
            std::cout << "*** " << m.titolo << '\n' << Righe(m.testo) << "\n\n";
    };
    // Where the main window keeps "Calcolo" disabled nothing is computed or printed.
    if (const std::string perche = CalcoloNonDisponibile(P); !perche.empty()) {
        stampaMessaggi();
        std::cout.flush();  // before the reason, where both go to one file
        std::cerr << "*** " << TitoloCalcoloImpossibile << '\n' << Righe(perche) << '\n';
        return Esito(EsitoCalcoloNonEseguito);
    }

    Calcolo(P);

    stampaMessaggi();
    for (const strumenti::Capitolo& c : strumenti::Capitoli)
        if (P.CalcEseguito(c.flag)) std::cout << Righe(c.testo(P));
    const bool impossibile = std::any_of(sink.messaggi.begin(), sink.messaggi.end(),
                                         [](const Messaggio& m) { return m.titolo == TitoloCalcoloImpossibile; });
    return Esito(impossibile ? EsitoCalcoloNonEseguito : 0);
}
