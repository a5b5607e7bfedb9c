#pragma once
// A project as "Nuovo" leaves it, its messages recorded: the start of the tests of the
// confirmations and of the dialogs.

#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"

namespace miradux::prova {

struct NuovoProgetto {
    NuovoProgetto() {
        P.Separatore = '.';
        P.Messaggi = &sink;
        P.NomePrg = "Quorin_P MIRADUX";
        P.Versione = "2.1";
        InizArchivio(P.Archivio);
        Init(P);
    }
    RecordingSink sink;
    Progetto P;
};

}  // namespace miradux::prova
