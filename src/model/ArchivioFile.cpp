/*
 * Reads and writes the product archive file, one value per line: the count, then for each product
 * a name line and its area, width and thickness lines. LeggiArchivio fills a separate table and
 * copies it into the target only after the whole file passes, so a refused file leaves the target
 * emptied. CaricaFileArchivio adds the file lookup and read, and ScriviArchivio writes the text
 * that TestoArchivio builds. Numeriche drives both directions, so the three number columns keep
 * one order and one set of rules.
 */
#include "model/ArchivioFile.h"

#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "model/CampiRecord.h"
#include "model/Regole.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

// The number columns of a product, with their names in the messages and their rules.
struct ColonnaNumerica {
    int c;
    const char* nome;
    const Regola* regola;
};
// The order here is the order of the lines after each name. Reading and writing both walk it, so
// reordering it changes the file format.
constexpr ColonnaNumerica Numeriche[] = {{2, "area", &regola::AreaStriscia},
                                         {3, "larghezza", &regola::Lunghezza},
                                         {4, "spessore", &regola::SpessoreStratoFibra}};

std::string NomeProdotto(int R) { return "prodotto n. " + std::to_string(R); }

}  // namespace

std::filesystem::path FileArchivio(const std::filesystem::path& cartella) { return cartella / kNomeArchivio; }

std::string LeggiArchivio(std::string bytes, Archivio& a) {
    a.Svuota();
    if (bytes.empty()) return "il file è vuoto";
    TraReader r(std::move(bytes));
    int n = 0;
    {
        TraCampi c(r, "archivio prodotti");
        // A count outside 0 to 100 refuses the file before any product is read. A count of 0
        // leaves an empty table, provided no line follows.
        if (!c({"numero dei prodotti"}, n, 0, Archivio::MaxProdotti)) return TestoRifiuto(*c.rifiuto());
    }
    Archivio letto;
    for (int R = 1; R <= n; ++R) {
        // A line missing or one too many puts every later value in the wrong place: the
        // first number line that holds text, or a number no product has, stops the reading.
        TraCampi c(r, NomeProdotto(R));
        std::string nome;
        // When the name line is missing, c is marked failed, so the first riga call of the loop
        // below returns false and breaks.
        if (c.riga({"nome"}, nome)) letto.set(R, 1, nome);
        for (const ColonnaNumerica& col : Numeriche) {
            std::string riga;
            if (!c.riga({col.nome}, riga)) break;
            if (riga.find_first_not_of(" \t") == std::string::npos) continue;  // a cell never filled stays empty
            const std::optional<double> v = LeggiDouble(riga);
            // The && keeps *v from being read when the line held no number, and a value that
            // breaks its rule is refused rather than stored.
            if (c.regola(v.has_value(), "valore non leggibile") &&
                c.regola(ValoreAmmesso(*v, *col.regola), v ? MotivoValore(*v, *col.regola) : std::string()))
                letto.set(R, col.c, *v);
        }
        if (!c.ok()) return TestoRifiuto(*c.rifiuto());
    }
    // Any line left after the last product refuses the whole file, named by its line number and
    // value.
    if (const auto oltre = r.RigaOltre())
        return "riga " + std::to_string(oltre->first) + " = " + ValoreLeggibile(oltre->second) +
               ": dati oltre l'ultimo prodotto";
    // Only here, with every row accepted, does the caller's table receive the rows.
    letto.NProd = n;
    a = letto;
    return {};
}

std::string TestoArchivio(const Archivio& a) {
    TraWriter w;
    w.Int(a.NProd);
    for (int R = 1; R <= a.NProd; ++R) {
        w.Riga(a.Testo(R, 1, '.'));
        for (const ColonnaNumerica& col : Numeriche) {
            const CellaArchivio& v = a(R, col.c);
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

EsitoArchivio CaricaFileArchivio(const std::filesystem::path& cartella, Archivio& a) {
    a.Svuota();
    const std::filesystem::path file = FileArchivio(cartella);
    std::error_code ec;
    // An error from exists is treated the same as a missing file.
    if (!std::filesystem::exists(file, ec)) return {StatoArchivio::Mancante, {}};
    LetturaFile letto = LeggiFileTesto(file, "file di archivio prodotti");
    if (!letto.testo) return {StatoArchivio::Illeggibile, std::move(letto.motivo)};
    if (std::string errore = LeggiArchivio(std::move(*letto.testo), a); !errore.empty())
        return {StatoArchivio::Illeggibile, std::move(errore)};
    return {};
}

std::string ScriviArchivio(const Archivio& a, const std::filesystem::path& cartella) {
    std::error_code ec;
    std::filesystem::create_directories(cartella, ec);
    if (ec) return "impossibile creare la cartella: " + ec.message();
    return ScriviFileSicuro(FileArchivio(cartella), TestoArchivio(a));
}

bool ArchivioIncompleto(const std::filesystem::path& cartella) {
    Archivio letto;
    // A missing file does not count as incomplete; only a file that is present but refused returns
    // true.
    return CaricaFileArchivio(cartella, letto).stato == StatoArchivio::Illeggibile;
}

}  // namespace miradux
