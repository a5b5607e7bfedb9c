// Fuzz target of the project loader: any bytes are written as a project file and opened
// as "Apri" does; whatever loads is run through "Calcolo" and gives its report chapters.
// No input may crash the program, leak memory or reach undefined behaviour (built with
// libFuzzer, ASan, UBSan).
//
// Besides libFuzzer's byte mutations, most mutations replace one whole line with a value
// of the file's own kinds (counts, numbers of every magnitude, flags), so that damaged
// but readable projects reach the calculations and not only the loader's refusals.

#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "model/TraFile.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "tools/Capitoli.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* dati, std::size_t n, std::size_t max);

namespace {

using namespace miradux;

// One scratch file per fuzzing process, in the temporary folder, removed when the
// process ends normally.
const std::filesystem::path& FileProva() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("miradux-fuzz-" + std::to_string(getpid()) + ".tra");
    // Registered after the path exists, so that it runs before the path is destroyed.
    static const int pulizia = std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(FileProva(), ec);
    });
    (void)pulizia;
    return p;
}

bool Scrivi(const std::uint8_t* dati, std::size_t n) {
    std::FILE* f = std::fopen(FileProva().c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(dati, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

// A value line of one of the kinds that the records hold.
std::string NuovoValore(std::minstd_rand& rng, const std::string& vecchio) {
    const auto tra = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    switch (tra(0, 7)) {
        case 0: return std::to_string(tra(-3, 60));  // counts, product numbers
        case 1: return tra(0, 1) ? "#TRUE#" : "#FALSE#";
        case 2: return "0";
        case 3: {  // a number of any sign and magnitude
            const double v = (tra(0, 1) ? -1 : 1) * tra(1, 999) * std::pow(10.0, tra(-33, 12));
            return TestoNumero(v);
        }
        case 4: {  // the old value scaled, negated or nudged
            const auto v = LeggiDouble(vecchio);
            if (!v) return vecchio;
            const double fattori[] = {-1, 0.5, 2, 10, 0.1, 1.0000001};
            return TestoNumero(*v * fattori[tra(0, 5)]);
        }
        case 5: return "";
        case 6: return std::to_string(tra(-32768, 32767));
        default: return vecchio + vecchio;
    }
}

std::vector<std::string> Righe(const std::uint8_t* dati, std::size_t n) {
    std::vector<std::string> righe;
    std::string riga;
    for (std::size_t i = 0; i < n; ++i) {
        if (dati[i] == '\n') {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            righe.push_back(riga);
            riga.clear();
        } else {
            riga += static_cast<char>(dati[i]);
        }
    }
    if (!riga.empty()) righe.push_back(riga);
    return righe;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* dati, std::size_t n, std::size_t max,
                                               unsigned int seme) {
    std::minstd_rand rng(seme);
    std::vector<std::string> righe = Righe(dati, n);
    if (righe.size() < 3 || rng() % 4 == 0) return LLVMFuzzerMutate(dati, n, max);
    const std::size_t k = std::uniform_int_distribution<std::size_t>(0, righe.size() - 1)(rng);
    switch (rng() % 8) {
        case 0: righe.erase(righe.begin() + static_cast<std::ptrdiff_t>(k)); break;
        case 1: righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(k), righe[k]); break;
        default: righe[k] = NuovoValore(rng, righe[k]); break;
    }
    std::string testo;
    for (const std::string& r : righe) testo += r + "\r\n";
    if (testo.size() > max) return LLVMFuzzerMutate(dati, n, max);
    std::memcpy(dati, testo.data(), testo.size());
    return testo.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (!Scrivi(dati, n)) return 0;
    Progetto P;
    P.Separatore = '.';
    P.NomePrg = "Quorin_P MIRADUX";
    P.Versione = "2.1";
    InizArchivio(P.Archivio);  // the products of edition "D", as at start-up
    NullSink sink;
    P.Messaggi = &sink;
    if (!CaricaFile(P, FileProva().string()).ok) return 0;
    Calcolo(P);
    strumenti::TestoCapitoli(P);
    return 0;
}
