#pragma once
// New project, loading and saving of project files (.tra) and reading of the product
// archive file. The engine opens no window: load and save return what happened and
// the main window shows the message and refreshes its caption and menus from Progetto.
//
// File layout: heading (raw line), version "2.1" (raw line), section record, materials
// record, shear record, then the project-level record of 55 values.

#include <filesystem>
#include <string>

#include "model/MessageSink.h"

namespace miradux {

struct Progetto;
class MATERIALI;

// Trailing marker of the heading line of some older files.
inline constexpr const char* kMarcaRelease = "*new:release*";
// Name of the product archive file inside the application-data folder.
inline constexpr const char* kNomeArchivio = "ArchivioMiradux.dat";

inline constexpr const char* kTitoloCaricaKO = "Impossibile caricare il file!";
inline constexpr const char* kTestoCaricaKO = "File non compatibile";
inline constexpr const char* kTitoloSalvaKO = "Impossibile salvare il file!";

// Warnings after a load, for what the file does not carry.
inline constexpr const char* kTitoloAvviso = "Attenzione!";
inline constexpr const char* kTestoLivelliConoscenza =
    "Il progetto usa i valori medi delle resistenze, ma i livelli di conoscenza non sono "
    "salvati nel file: sono stati posti pari a 3.\rVerificare i livelli di conoscenza prima del calcolo.";
inline constexpr const char* kTestoForzaPrecompressione =
    "Il progetto assegna la precompressione con la forza finale, che non \u00E8 salvata nel file."
    "\rLa forza di precompressione finale e la sua quota devono essere inserite di nuovo.";

struct EsitoFile {
    bool ok = false;       // loaded or written
    Messaggio messaggio;   // when not ok: the message to show
};

// Releases the section, materials and check objects, zeroes the design actions, Xa and
// the prestressing values (Pfin, Mprec, SigTrf) and the kept flags, empties the heading,
// clears the report flags and resets the caption. The project path and DatiSalvati stay
// as they are.
void AzzeraDati(Progetto& p);

// The materials of a new project, in the order the new-project procedure sets them,
// law tables and service limits included.
void ValoriNuovoProgetto(MATERIALI& m);

// Gives the section, materials and shear objects the defaults of a new project, sets
// the project options, discards the results and counts the project as saved.
void Init(Progetto& p);

// "Nuovo" after the unsaved-data question: no path, AzzeraDati, Init.
void NuovoFile(Progetto& p);

// 0 when the data are saved; otherwise asks the sink and gives 1 for No, 2 for Yes.
int ControllaSalvataggio(const Progetto& p, MessageSink& sink);

// Loads the project file `percorso` over a new project. On success NomeFile, TitoloFile,
// the caption and DatiSalvati follow the file, the derived values are recomputed (the
// debonding values too) and the project's sink warns about what the file cannot carry:
// the knowledge levels of a project with mean values, a final prestressing force.
// A file whose records are not sound (unreadable values, counts outside their tables,
// product numbers outside the product table, factors, moduli or strengths not above 0,
// numbers of implausible magnitude) or that does not end after the last value gives
// "File non compatibile" and leaves a new project without path.
EsitoFile CaricaFile(Progetto& p, const std::string& percorso);

// Writes the project to `percorso` through a temporary file renamed over the old one.
// On success NomeFile, TitoloFile, the caption and DatiSalvati follow; on failure the
// old file, those values and the project in memory stay as they were.
EsitoFile SalvaFile(Progetto& p, const std::string& percorso);

// Edition "C": reads the product archive from `cartella`/ArchivioMiradux.dat into
// p.Archivio. The table is emptied first; a missing file leaves it empty, a bad line
// is passed over. NProd is the count of the file, at most 100 and at most the products
// whose four lines the file holds. Gives false when the file could not be read.
bool CaricaArchivio(Progetto& p, const std::filesystem::path& cartella);

}  // namespace miradux
