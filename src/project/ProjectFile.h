#pragma once
// New project, loading and saving of project files (.tra) and reading of the product
// archive file. The engine opens no window: load and save return what happened and
// the main window shows the message and refreshes its caption and menus from Progetto.
//
// File layout: heading (raw line), version "2.1" (raw line), section record, materials
// record, shear record, then the project-level record of 55 values.

#include <filesystem>
#include <string>

#include "model/ArchivioFile.h"
#include "model/MessageSink.h"

namespace miradux {

struct Progetto;
class MATERIALI;

// Trailing marker of the heading line of some older files.
inline constexpr const char* kMarcaRelease = "*new:release*";

inline constexpr const char* kTitoloCaricaKO = "Impossibile caricare il file!";
inline constexpr const char* kTestoCaricaKO = "File non compatibile";
inline constexpr const char* kTitoloSalvaKO = "Impossibile salvare il file!";
inline constexpr const char* kRecordDatiGen = "dati generali";

// Start-up of edition "C" without a readable product archive: the built-in products.
inline constexpr const char* kTitoloArchivioKO = "Attenzione!";
inline constexpr const char* kTestoArchivioMancante = "Archivio prodotti non trovato";
inline constexpr const char* kTestoArchivioIlleggibile = "Archivio prodotti non leggibile";
inline constexpr const char* kTestoProdottiPredefiniti =
    "\rSono in uso gli otto prodotti predefiniti, che \"Archivio prodotti\" può modificare e salvare.";

// Warnings after a load, for what the file does not carry.
inline constexpr const char* kTitoloAvviso = "Attenzione!";
inline constexpr const char* kTestoLivelliConoscenza =
    "Il progetto usa i valori medi delle resistenze, ma i livelli di conoscenza non sono "
    "salvati nel file: sono stati posti pari a 3.\rVerificare i livelli di conoscenza prima del calcolo.";
inline constexpr const char* kTestoForzaPrecompressione =
    "Il progetto assegna la precompressione con la forza finale, che non \u00E8 salvata nel file."
    "\rLa forza di precompressione finale e la sua quota devono essere inserite di nuovo.";
// A project naming products that the product table lacks (a line per strengthening follows;
// a product whose row holds other sizes than the project's strips is named with the second).
inline constexpr const char* kTestoProdottiMancanti = "Il progetto usa prodotti che non sono nell'archivio prodotti:";
inline constexpr const char* kTestoMisureDiverse = ", che nell'archivio ha misure diverse";
inline constexpr const char* kTestoProdottiConservati =
    "\rI nastri conservano le dimensioni salvate nel progetto; la relazione indica questi prodotti come "
    "\"non in archivio\".";
// A project naming products of an archive that could not be read, for which the built-in
// products stand in (a line per strengthening follows).
inline constexpr const char* kTestoProdottiSostituti =
    "L'archivio prodotti non \u00E8 stato letto: al posto dei prodotti dell'archivio che il progetto usa sono in uso "
    "i prodotti predefiniti:";
inline constexpr const char* kTestoSostitutiConservati =
    "\rI nastri conservano le dimensioni salvate nel progetto finch\u00E9 il prodotto non viene scelto di nuovo; la "
    "relazione indica questi prodotti come \"non in archivio\".";
// Shear strips of the file that overlap, which take the spacing that the strengthening dialog
// gives them: the file's spacing (along the axis and across the fibres, then the strips'
// width) follows the first text, the new one the second.
inline constexpr const char* kTestoNastriSovrapposti =
    "I nastri a taglio salvati nel file si sovrappongono: il passo di ";
inline constexpr const char* kTestoPassoAssunto = "\rIl programma assume il passo di ";
inline constexpr const char* kTestoComeIlRinforzo = ", come alla conferma dei dati del rinforzo.";
// After the sentence of TestoCoppieSovrapposte (Regole.h): side pairs of the file that overlap,
// which open as they are.
inline constexpr const char* kTestoCoppieSovrapposte =
    ".\rIl progetto le conserva come sono nel file, ma il calcolo non sar\u00E0 eseguito finch\u00E9 non se ne "
    "cambiano le quote nei dati del rinforzo.";
// After a save, the heading's characters that the file cannot hold (listed in between).
inline constexpr const char* kTestoIntestazioneSostituita =
    "Il file \u00E8 stato salvato, ma l'intestazione contiene caratteri che il file non pu\u00F2 contenere: ";
inline constexpr const char* kTestoSostituitiDa = ".\rSono stati sostituiti da \"?\".";
// On opening a heading that begins with byte-order marks after the file's own.
inline constexpr const char* kTestoIntestazioneConBom =
    "L'intestazione del file comincia con segni di ordine dei byte (BOM) ripetuti, che non fanno parte del "
    "testo: \u00E8 stata aperta senza.";
// After a save of a heading that begins with the characters of a byte-order mark.
inline constexpr const char* kTestoIntestazioneSenzaBom =
    "Il file \u00E8 stato salvato, ma l'intestazione comincia con caratteri che il file leggerebbe come segno "
    "di ordine dei byte (BOM), non come testo.\rSono stati tolti.";
// Material values that the materials dialogs would not offer, one line each.
inline constexpr const char* kTestoValoriInsoliti =
    "Alcuni valori dei materiali sono fuori dagli intervalli proposti dalle finestre dei materiali:";
inline constexpr const char* kTestoVerificaValori = "\rVerificarli prima del calcolo.";
// Values of the file that disagree with the data they follow from (a material's, the wraps'
// area), derived again on opening (one line each follows).
inline constexpr const char* kTestoDerivatiRicalcolati =
    "Alcuni valori salvati nel file non corrispondono ai dati da cui derivano e sono stati ricalcolati:";
// Data of the file that contradict each other, opened as the dialogs would hold them (one line
// each follows).
inline constexpr const char* kTestoDatiCorretti = "Alcuni dati salvati nel file si contraddicono e sono stati corretti:";
inline constexpr const char* kTestoRisultatiDiversi =
    "\rI risultati possono differire da quelli ottenuti con i valori del file.";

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
// debonding values too) and the project's sink warns about what the file cannot carry
// (the knowledge levels of a project with mean values, a final prestressing force) and
// about what it carries but is unusual (products the product table lacks, empty rows of it
// included, products for which the built-in ones stand in and products of a row whose sizes
// the strips disagree with (another archive's, one edited since, or a built-in product that
// edition "C" edited): the last two become the positions' stand-ins,
// DatiProgetto::ProdottoSostituto; material values outside the ranges of the materials
// dialogs). Shear strips that overlap take the strengthening dialog's spacing, with a warning
// (DistanziaNastri). Empty rows among the bar and strand levels are dropped. What no dialog
// leaves opens as the dialogs hold it, with one warning that lists the values derived again (a
// stale fctm, wraps whose area a confirmation before the outline left at 0, AreaRinforzoTaglio)
// and one that lists the data corrected (an outline kind that its layers contradict, as the
// generic outline; a slab beside an outline other than a rectangle, no longer counted; own
// strips whose area is that of several, as one strip of their whole width). A path that is not
// a text file of ours (LeggiFileTesto), a file whose records are not sound (a value that
// cannot be read or that no beam can have; see the record readers) or that
// does not end after the last value gives "File non compatibile", with the file's path on a
// second line and the reason (the record, the line and the value) on a third, and leaves the
// open project as it was. A UTF-8 byte-order mark before the heading is passed over.
EsitoFile CaricaFile(Progetto& p, const std::string& percorso);

// What loading derives from the data read, which the file does not carry (or carries and
// recomputes): the input-data flag and "Calcolo", the geometric properties, the prestressing
// force and moment from the strands, the shear values of the section (ValoriTaglioSezione),
// the wraps' area (AreaRinforzoTaglio), the service limits and law tables, the debonding
// values: each as the dialogs' confirmations (and "Calcolo") derive it, so that the project
// opened holds none of older data, also when a dialog is closed without a change and so
// confirms nothing.
void DerivaDopoLettura(Progetto& p);

// Writes the project to `percorso` through a temporary file renamed over the old one (through a
// link, over the file it points to), or over the file itself where it cannot be replaced, a whole
// copy kept beside it meanwhile (ScriviFileSicuro). The name and the bytes first go through every
// check of opening, so that what a save reports as saved opens again: a value that the loader's
// rules refuse refuses the save with a message that names it; a name that leaves no title, or
// bytes above the size of a project file (a heading of about 1 MB), refuse it with the reason.
// Heading characters that the file cannot hold are written as "?": after the save the project
// holds the heading as written and the sink gets one warning listing them. On success NomeFile,
// TitoloFile, the caption and DatiSalvati follow; on failure the old file, those values and the
// project in memory stay as they were.
EsitoFile SalvaFile(Progetto& p, const std::string& percorso);

// The project's data as a save writes them, followed by those that a dialog edits and the
// file does not carry (the final prestressing force and its height, the knowledge levels, the
// products' stand-ins): two equal texts are equal data. A dialog closed without a change
// tells so by them (DatiAperti), and keeps the results.
std::string TestoDati(Progetto& p);

// The job heading typed in "Intestazione stampe", which the file saves as its first line:
// another heading is a change of the project (DatiSalvati false), the same one is none.
void ImpostaIntestazione(Progetto& p, const std::string& intestazione);

// Edition "C", at start-up: reads the product archive from `cartella`/ArchivioMiradux.dat
// into p.Archivio by the archive's reader (CaricaFileArchivio). A missing file, or one that
// the reader refuses, leaves the eight built-in products in the table as stand-ins for the
// user's own (Archivio::Sostituti) and gives the message to show once, with the file's path
// (and why it was refused).
EsitoFile CaricaArchivio(Progetto& p, const std::filesystem::path& cartella);

}  // namespace miradux
