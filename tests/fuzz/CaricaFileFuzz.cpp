// Fuzz target of the project loader: any bytes are written as a project file and opened
// as "Apri" does; whatever loads is run through "Calcolo". No input may crash the
// program, leak memory or reach undefined behaviour (built with libFuzzer, ASan, UBSan).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "checks/Calcolo.h"
#include "model/Archivio.h"
#include "model/Global.h"
#include "model/MessageSink.h"
#include "model/ProjectFile.h"
#include "model/Tools.h"

namespace {

using namespace miradux;

// One scratch file per fuzzing process, in the temporary folder.
const std::filesystem::path& FileProva() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("miradux-fuzz-" + std::to_string(getpid()) + ".tra");
    return p;
}

bool Scrivi(const std::uint8_t* dati, std::size_t n) {
    std::FILE* f = std::fopen(FileProva().c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(dati, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (!Scrivi(dati, n)) return 0;
    ImpostaSeparatore('.');
    Progetto P;
    P.NomePrg = "Quorin_P MIRADUX";
    P.Versione = "2.1";
    InizArchivio(P.Archivio);  // the products of edition "D", as at start-up
    NullSink sink;
    P.Messaggi = &sink;
    if (CaricaFile(P, FileProva().string()).ok) Calcolo(P);
    return 0;
}
