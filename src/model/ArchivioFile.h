#pragma once
// The product archive file of edition "C": the product count, then for each product its
// name and three numbers (area of one strip of one ply in m², strip width in m, ply
// thickness in m), one value per line. Its one reader and one writer: the start-up read of
// the main window and the archive editor both go through them.

#include <filesystem>
#include <string>

#include "model/Archivio.h"

namespace miradux {

// Name of the product archive file inside the application-data folder.
inline constexpr const char* kNomeArchivio = "ArchivioMiradux.dat";

// The archive file in the application-data folder `cartella`.
std::filesystem::path FileArchivio(const std::filesystem::path& cartella);

// Reads the text of an archive file into `a`, which is emptied first: the count (0 to 100),
// then for each product its name line and its three number lines, and nothing after the
// last product. A number line may be empty or 0, as the editor writes a row it keeps
// incomplete: the cell stays empty or 0, an empty product. A line that holds no number, or
// a number no product can have (negative, wider than a section, thicker than a ply),
// refuses the file: the table is left empty and the result says what was refused, with
// the product, the line and the value.
std::string LeggiArchivio(std::string bytes, Archivio& a);

// The file's text for rows 1 to a.NProd: names on one line (line breaks become blanks),
// numbers with "." whatever the locale, an empty cell as an empty line.
std::string TestoArchivio(const Archivio& a);

// How reading the archive file of a folder went.
enum class StatoArchivio { Letto, Mancante, Illeggibile };
struct EsitoArchivio {
    StatoArchivio stato = StatoArchivio::Letto;
    std::string perche;  // Illeggibile: what refused the file
};

// Reads the archive file of `cartella` into `a` (emptied first) by LeggiArchivio; a missing
// file, one that is no text file of ours (LeggiFileTesto), one that cannot be read or one
// the reader refuses leaves the table empty.
EsitoArchivio CaricaFileArchivio(const std::filesystem::path& cartella, Archivio& a);

// Writes the archive into `cartella` (created when missing) through a temporary file
// renamed over the old one, so that a failed write leaves the old file whole. Returns ""
// on success, otherwise the reason in Italian.
std::string ScriviArchivio(const Archivio& a, const std::filesystem::path& cartella);

// Whether replacing the file may lose products: true when it exists and the reader
// refuses it.
bool ArchivioIncompleto(const std::filesystem::path& cartella);

}  // namespace miradux
