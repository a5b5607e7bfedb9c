// Every state that opens saves: each numeric line of some projects set in turn to the extremes
// that its own rule accepts, with the values derived from it brought along as the dialogs'
// confirmations write them. The project that opens saves (the read-back accepts what the
// program derived), opens again and saves the same bytes, and "Calcolo" runs on it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "model/Regole.h"
#include "model/TraFile.h"
#include "model/TraProva.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"

using namespace miradux;
using namespace miradux::prova;
namespace fs = std::filesystem;

namespace {

// A project as the program holds it from start-up, its messages recorded.
struct Avviato : Progetto {
    Avviato() {
        NomePrg = "Quorin_P MIRADUX";
        Versione = "2.1";
        InizArchivio(Archivio);
        Messaggi = &sink;
    }
    RecordingSink sink;
};

// Thousands of saves: on a memory file system where there is one, so that none waits for the
// disk.
fs::path CartellaDiLavoro() {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    const fs::path d = base / ("miradux-limiti-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
}

std::string Numero(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The loader's refusal of a derived value that disagrees with its data, "..., riga 12, ...:
// valore di 30 N/mm², diverso da quello che danno i dati: 24.9 N/mm² da Rck = ...": the line
// (from 1) and what the data give, in the model's unit; none for any other refusal.
struct Derivato {
    std::size_t riga;
    double valore;
};
std::optional<Derivato> DerivatoRifiutato(const std::string& messaggio) {
    const std::string dati = "diverso da quello che danno i dati: ";
    const std::size_t d = messaggio.find(dati), r = messaggio.find(", riga ");
    if (d == std::string::npos || r == std::string::npos) return std::nullopt;
    const std::size_t inizio = d + dati.size(), fine = messaggio.find(" da ", inizio);
    const std::string testo = messaggio.substr(inizio, fine - inizio);
    const std::size_t spazio = testo.find(' ');
    double scala = 1;
    if (spazio != std::string::npos) {
        const std::string u = testo.substr(spazio);
        bool nota = false;
        for (const Unita& unita : {unita::M, unita::Cm, unita::Mm, unita::M2, unita::Cm2, unita::Nmm2, unita::Gradi})
            if (u == unita.testo) {
                scala = unita.scala;
                nota = true;
            }
        EXPECT_TRUE(nota) << u;
    }
    const auto v = LeggiDouble(testo.substr(0, spazio));
    if (!v) return std::nullopt;
    return Derivato{std::stoul(messaggio.substr(r + 7)), *v / scala};
}

class Estremi : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Opens `righe` with line i (from 0) set to v and every value that the loader derives from
    // it set to what it gives; true with the project opened in p, false when the loader refuses
    // the value itself or what it makes.
    bool Apri(std::vector<std::string> righe, std::size_t i, double v, Avviato& p) {
        righe[i] = Numero(v);
        for (int volte = 0; volte < 4; ++volte) {
            Scrivi(file, Unisci(righe));
            const EsitoFile e = CaricaFile(p, file.string());
            if (e.ok) return true;
            const auto d = DerivatoRifiutato(e.messaggio.testo);
            if (!d || d->riga == i + 1 || d->riga > righe.size()) return false;
            righe[d->riga - 1] = Numero(d->valore);
        }
        return false;
    }

    // The state opened from line i at v saves, opens again, saves the same bytes and computes.
    void Verifica(const char* nome, std::size_t i, double v, Avviato& p) {
        SCOPED_TRACE(std::string(nome) + ", riga " + std::to_string(i + 1) + " = " + Numero(v));
        const EsitoFile salvato = SalvaFile(p, copia.string());
        ASSERT_TRUE(salvato.ok) << salvato.messaggio.testo;
        const std::string primo = LeggiFile(copia).value_or("");
        Avviato q;
        const EsitoFile aperto = CaricaFile(q, copia.string());
        ASSERT_TRUE(aperto.ok) << aperto.messaggio.testo;
        const EsitoFile ancora = SalvaFile(q, copia.string());
        ASSERT_TRUE(ancora.ok) << ancora.messaggio.testo;
        EXPECT_EQ(LeggiFile(copia).value_or(""), primo);
        if (q.MCalcAbilitato) Calcolo(q);
        ++stati;
    }

    fs::path dir = CartellaDiLavoro();
    fs::path file = dir / "progetto.tra", copia = dir / "salvato.tra";
    int stati = 0;
};

}  // namespace

// The extremes tried, each only where the line's rule accepts it: the largest, by the bounds
// of the rules (a value a hair under each, and the plausible magnitude of Regola::Qualsiasi);
// the smallest above 0 (the smallest magnitude, the thinnest fibre, the least factor, a whole
// count, the least strength and moduli); 1e-7 of the line's unit; 0; and below 0 where the
// rule is signed. Text lines and flags stay; derived values follow their data only.
TEST_F(Estremi, EveryProjectThatOpensSavesAndOpensAgainTheSame) {
    const double grandi[] = {9.99e9, 9.99e8, 9.99e6, 1.998e6, 1.998e5, 32767, 999.9, 999, 499.9, 99,
                             49.99,  9.999,  9,      6,       3.14,    1.999, 1.57,  1,   0.0999, 0.00999};
    const double piccoli[] = {kModuloMinimo, kSpessoreFibraMin, 0.5, 1, 1e3, 1e5, 1e6};
    for (const char* nome : {"armata_inferiore", "armata_superiore", "sezione_T", "nastri_laterali_T", "precompressa"}) {
        const std::vector<std::string> righe =
            Righe(LeggiFile(fs::path(MIRADUX_FIXTURES) / (std::string(nome) + ".tra")).value_or(""));
        ASSERT_GT(righe.size(), 200u) << nome;
        for (std::size_t i = 2; i < righe.size(); ++i) {
            const auto originale = LeggiDouble(righe[i]);
            if (!originale) continue;
            const auto prova = [&](double v) {
                if (v == *originale) return false;
                Avviato p;
                if (!Apri(righe, i, v, p)) return false;
                Verifica(nome, i, v, p);
                return true;
            };
            for (double v : grandi)
                if (prova(v)) break;
            for (double v : piccoli)
                if (prova(v)) break;
            for (double v : {1e-7, 0.0, -9.99e9, -kModuloMinimo}) prova(v);
        }
    }
    // Every line of every project took some extreme.
    EXPECT_GT(stati, 1000);
}

namespace {

// The lines of fixture `nome`, with the changes given (line from 1, text).
std::string Fixture(const char* nome, std::initializer_list<std::pair<std::size_t, const char*>> cambi = {}) {
    std::vector<std::string> righe =
        Righe(LeggiFile(fs::path(MIRADUX_FIXTURES) / (std::string(nome) + ".tra")).value_or(""));
    for (const auto& [riga, testo] : cambi) righe.at(riga - 1) = testo;
    return Unisci(righe);
}

}  // namespace

// A strip thinner than a thousandth of a millimetre is no ply: refused on its line, at the
// bottom and at the top, as the thickness boxes refuse it. At that thousandth it opens, saves
// and computes (the table above).
TEST_F(Estremi, AStripThinnerThanAnyPlyIsRefusedOnItsLine) {
    struct Caso {
        const char* nome;
        std::size_t riga;
        const char* atteso;
    } casi[] = {
        {"armata_inferiore", 22, "dati della sezione, riga 22, spessore del rinforzo inferiore (spRinf(0)) = 1e-07"},
        {"armata_superiore", 28, "dati della sezione, riga 28, spessore del rinforzo superiore (spRinf(1)) = 1e-07"},
    };
    for (const Caso& c : casi) {
        Scrivi(file, Fixture(c.nome, {{c.riga, "1e-07"}}));
        Avviato p;
        const EsitoFile e = CaricaFile(p, file.string());
        EXPECT_FALSE(e.ok) << c.nome;
        EXPECT_EQ(e.messaggio.testo, std::string(kTestoCaricaKO) + ":\r" + file.string() + "\r" + c.atteso +
                                         ": valore sotto il minimo di 0.001 mm");
    }
}

// The debonding strain follows its data to any size: a fibre whose modulus is reduced to
// αfE = 0.001 instead of 0.9 (Er = 0.001 × 390000 = 390 N/mm², as the file must then hold it)
// debonds at a strain √(0.9 / 0.001) = 30 times as large, since εfdd = Kcr·ffdd / Er with
// ffdd ∝ √Er: beyond the 10 % that no fibre reaches, yet what the program derived, so it saves
// and opens again the same. Bottom strips positive, top strips negative.
TEST_F(Estremi, ADebondingStrainBeyondAnyFibresIsSavedAsDerived) {
    for (const auto& [nome, faccia] : {std::pair{"armata_inferiore", true}, std::pair{"armata_superiore", false}}) {
        SCOPED_TRACE(nome);
        const std::string righe = Fixture(nome);
        ASSERT_EQ(Righe(righe).at(67), "0.9");  // alfaFe, after Er and Ef
        Scrivi(file, righe);
        Avviato p;
        ASSERT_TRUE(CaricaFile(p, file.string()).ok);
        const double prima = p.Delam.tesa(faccia).eruD;
        Scrivi(file, Fixture(nome, {{66, "390000"}, {68, "0.001"}}));
        Avviato q;
        ASSERT_TRUE(CaricaFile(q, file.string()).ok);
        EXPECT_NEAR(q.Delam.tesa(faccia).eruD, 30 * prima, 1e-9 * prima);
        EXPECT_GT(q.Delam.tesa(faccia).eruD, kDeformazioneRinforzoMax);
        Verifica(nome, 67, 0.001, q);
    }
}

// A section taller than any beam, 10 m, although each layer keeps to it: sezione_T with its
// web (Tr(2,3), line 12) of 9.95 m under the flange of 0.12 m, 10.07 m, or its flange (line 9)
// of 9.95 m over the web of 0.48 m, 10.43 m, is refused on the web's height, which takes the
// total beyond. Its depth for shear would be beyond any section's.
TEST_F(Estremi, ASectionTallerThanAnyBeamIsRefusedOnTheHeightThatTakesItBeyond) {
    const std::string riga12 = "dati della sezione, riga 12, altezza dello strato 2 (Tr(2,3)) = ";
    struct Caso {
        std::size_t riga;
        const char* valore;
        std::string atteso;  // "" opens
    } casi[] = {
        {12, "9.95", riga12 + "9.95: sezione alta in totale 10.07 m, oltre il massimo di 10 m"},
        {9, "9.95", riga12 + "0.48: sezione alta in totale 10.43 m, oltre il massimo di 10 m"},
        {12, "9.88", ""},  // 10 m
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.riga) + " = " + c.valore);
        Scrivi(file, Fixture("sezione_T", {{c.riga, c.valore}}));
        Avviato p;
        const EsitoFile e = CaricaFile(p, file.string());
        EXPECT_EQ(e.ok, c.atteso.empty());
        if (!e.ok) {
            EXPECT_EQ(e.messaggio.testo, std::string(kTestoCaricaKO) + ":\r" + file.string() + "\r" + c.atteso);
        }
    }
}

// The area of a strand level is that of its strands, to any size: 4 strands of 400 m² each, as
// the strand dialog's area box takes them (up to 500 m²), make a level of 4 × 400 = 1600 m²,
// beyond the largest section; the project opens, saves and opens again with it.
TEST_F(Estremi, AStrandLevelHasTheAreaItsStrandsGiveToAnySize) {
    const std::string righe = Fixture("precompressa", {{18, "400"}, {19, "1600"}});
    ASSERT_EQ(Righe(righe).at(14), "4");  // Ap(1,1)
    Scrivi(file, righe);
    Avviato p;
    const EsitoFile e = CaricaFile(p, file.string());
    ASSERT_TRUE(e.ok) << e.messaggio.testo;
    EXPECT_NEAR(p.Sezione().Ap(1, 5), 1600, 1e-9);
    Verifica("precompressa", 18, 1600, p);
}

// Data of the smallest magnitude a value may have give derived values smaller still, which are
// what the program derived all the same: bars of 1e-16 m (3 of them, one bar of
// π × 1e-32 / 4 = 7.85e-33 m², the level 2.36e-32 m²) and a fibre strain εfk of 1e-30 (εfd =
// 1e-30 × 0.95 / 1.1 = 8.6e-31), each with the values the file holds from it brought along.
TEST_F(Estremi, ValuesDerivedFromTheSmallestDataOpenAndSave) {
    struct Caso {
        std::size_t riga;
        double valore;
        double (*derivato)(const Progetto&);
        double atteso;
    } casi[] = {
        {11, 1e-16, [](const Progetto& p) { return p.Sezione().Af(1, 5); }, 3 * 3.14159265359e-32 / 4},
        {69, 1e-30, [](const Progetto& p) { return p.Materiali().eruF; }, 1e-30 * 0.95 / 1.1},
    };
    const std::vector<std::string> righe = Righe(Fixture("armata_inferiore"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        Avviato p;
        ASSERT_TRUE(Apri(righe, c.riga - 1, c.valore, p));
        EXPECT_NEAR(c.derivato(p), c.atteso, 1e-6 * c.atteso);
        Verifica("armata_inferiore", c.riga - 1, c.valore, p);
    }
}
