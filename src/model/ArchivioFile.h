#pragma once
// The product archive file of edition "C": the product count, then for each product its
// name and three numbers (area of one strip of one ply in m², strip width in m, ply
// thickness in m), one value per line. Written here; read at start-up by the main window.

#include <filesystem>
#include <string>

#include "model/Archivio.h"

namespace miradux {

// The archive file in the application-data folder `cartella`.
std::filesystem::path FileArchivio(const std::filesystem::path& cartella);

// The file's text for rows 1 to a.NProd: names on one line (line breaks become blanks),
// numbers with "." whatever the locale, an empty cell as an empty line.
std::string TestoArchivio(const Archivio& a);

// Writes the archive into `cartella` (created when missing) through a temporary file
// renamed over the old one, so that a failed write leaves the old file whole. Returns ""
// on success, otherwise the reason in Italian.
std::string ScriviArchivio(const Archivio& a, const std::filesystem::path& cartella);

// Whether replacing the file may lose products: true when it exists and the archive's
// reader refuses it (LeggiArchivio).
bool ArchivioIncompleto(const std::filesystem::path& cartella);

}  // namespace miradux
