#include "strengthening/ArchivioFile.h"

#include <optional>
#include <system_error>
#include <variant>

#include "model/TraFile.h"
#include "project/ProjectFile.h"

namespace miradux {

namespace {

constexpr int ColonneNumeriche[] = {2, 3, 4};

}  // namespace

std::filesystem::path FileArchivio(const std::filesystem::path& cartella) { return cartella / kNomeArchivio; }

std::string TestoArchivio(const Archivio& a) {
    TraWriter w;
    w.Int(a.NProd);
    for (int R = 1; R <= a.NProd; ++R) {
        w.Riga(a.Testo(R, 1, '.'));
        for (int c : ColonneNumeriche) {
            const CellaArchivio& v = a(R, c);
            if (const auto* d = std::get_if<double>(&v))
                w.Double(*d);
            else if (const auto* s = std::get_if<std::string>(&v); s && LeggiDouble(*s))
                w.Double(*LeggiDouble(*s));
            else
                w.Riga("");
        }
    }
    return w.bytes();
}

std::string ScriviArchivio(const Archivio& a, const std::filesystem::path& cartella) {
    std::error_code ec;
    std::filesystem::create_directories(cartella, ec);
    if (ec) return "impossibile creare la cartella: " + ec.message();
    return ScriviFileSicuro(FileArchivio(cartella), TestoArchivio(a));
}

bool ArchivioIncompleto(const std::filesystem::path& cartella) {
    const std::filesystem::path file = FileArchivio(cartella);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    std::optional<std::string> contenuto = LeggiFile(file);
    if (!contenuto) return true;
    Archivio letto;
    return !LeggiArchivio(std::move(*contenuto), letto).empty();
}

}  // namespace miradux
