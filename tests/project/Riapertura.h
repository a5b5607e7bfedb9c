#pragma once
// A project saved and opened again, as the user does it: what every state that the program
// makes must survive. The report compared is that of "Calcolo" and "Stampa": every message of
// the run, then every chapter available after it.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "model/MessageSink.h"
#include "model/TraFile.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "tools/Capitoli.h"

namespace miradux::prova {

// "Calcolo" on P, its messages recorded, then the chapters of "Stampa".
inline std::string Resoconto(Progetto& P) {
    RecordingSink sink;
    MessageSink* prima = P.Messaggi;
    P.Messaggi = &sink;
    Calcolo(P);
    P.Messaggi = prima;
    std::string t;
    for (const Messaggio& m : sink.messaggi) t += "*** " + m.titolo + "\n" + m.testo + "\n";
    return t + strumenti::TestoCapitoli(P);
}

// The lines of two texts that differ, "n: a | b", the first few only; "" when equal.
inline std::string RigheDiverse(const std::string& a, const std::string& b) {
    std::vector<std::string> ra, rb;
    for (auto [t, r] : {std::pair{&a, &ra}, std::pair{&b, &rb}}) {
        std::size_t i = 0;
        for (std::size_t j; (j = t->find('\n', i)) != std::string::npos; i = j + 1) r->push_back(t->substr(i, j - i));
        r->push_back(t->substr(i));
    }
    std::string d;
    int mostrate = 0;
    for (std::size_t i = 0; i < std::max(ra.size(), rb.size()) && mostrate < 6; ++i) {
        const std::string x = i < ra.size() ? ra[i] : "(nulla)", y = i < rb.size() ? rb[i] : "(nulla)";
        if (x == y) continue;
        d += std::to_string(i + 1) + ": " + x + " | " + y + "\n";
        ++mostrate;
    }
    return d;
}

// A new project like P for opening its file: the same edition, product table, separator and
// program title; its load messages recorded in `sink`.
inline std::unique_ptr<Progetto> ProgettoCome(const Progetto& P, RecordingSink& sink) {
    auto Q = std::make_unique<Progetto>();
    Q->Edizione = P.Edizione;
    Q->Archivio = P.Archivio;
    Q->Separatore = P.Separatore;
    Q->NomePrg = P.NomePrg;
    Q->Versione = P.Versione;
    Q->Messaggi = &sink;
    return Q;
}

// Saves P to `file`, opens the file in a project like P's and saves that one again: both
// saves and the load succeed, and the second save writes the same bytes. The project opened.
inline std::unique_ptr<Progetto> SalvaERiapri(Progetto& P, const std::filesystem::path& file, RecordingSink& sink) {
    const EsitoFile salvato = SalvaFile(P, file.string());
    EXPECT_TRUE(salvato.ok) << salvato.messaggio.testo;
    const std::string primo = LeggiFile(file).value_or("");
    auto Q = ProgettoCome(P, sink);
    const EsitoFile aperto = CaricaFile(*Q, file.string());
    EXPECT_TRUE(aperto.ok) << aperto.messaggio.testo;
    const EsitoFile ancora = SalvaFile(*Q, file.string());
    EXPECT_TRUE(ancora.ok) << ancora.messaggio.testo;
    EXPECT_EQ(RigheDiverse(LeggiFile(file).value_or(""), primo), "");
    return Q;
}

// The state a dialog test leaves, its derived values brought in line as a load brings them:
// it saves, opens again with the same report, and saves again the same file. The file goes
// in a folder of this process's own.
inline void VerificaRiapertura(Progetto& P) {
    // What the file does not carry comes back as a new project has it: the knowledge levels
    // (the load warns about them) and the stirrup-spacing verdict.
    Progetto nuovo;
    Init(nuovo);
    P.Materiali().LCc = nuovo.Materiali().LCc;
    P.Materiali().LCs = nuovo.Materiali().LCs;
    P.VerTaglio().PassoStaffeKO = nuovo.VerTaglio().PassoStaffeKO;
    DerivaDopoLettura(P);
    static std::atomic<int> n{0};
    const std::filesystem::path cartella =
        std::filesystem::temp_directory_path() / ("miradux-riapertura-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const std::filesystem::path file = cartella / ("stato" + std::to_string(n++) + ".tra");
    RecordingSink sink;
    auto Q = SalvaERiapri(P, file, sink);
    const std::string atteso = Resoconto(P);
    EXPECT_EQ(RigheDiverse(Resoconto(*Q), atteso), "");
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

}  // namespace miradux::prova
