// Times of the engine on sample projects: loading the project file, one whole "Calcolo"
// and the texts of every report chapter of a strengthened prestressed rectangle and of a
// T section with bottom and side strips; "Calcolo" alone of the rectangle with hardening
// bars and strands, and of the prestressed rectangle entered as 50 layers (its one-layer
// counterpart is the first sample).

#include <benchmark/benchmark.h>

#include <string>

#include "model/Archivio.h"
#include "model/MessageSink.h"
#include "project/Calcolo.h"
#include "project/Progetto.h"
#include "project/ProjectFile.h"
#include "tools/Capitoli.h"

namespace {

using namespace miradux;

std::string Fixture(const char* nome) { return std::string(MIRADUX_FIXTURES) + "/" + nome; }

// A project as the program holds it from start-up, loaded from the sample file.
class ProgettoCaricato {
public:
    explicit ProgettoCaricato(const char* nome) {
        P.Separatore = '.';
        P.NomePrg = "Quorin_P MIRADUX";
        P.Versione = "2.1";
        InizArchivio(P.Archivio);
        P.Messaggi = &sink;
        ok = CaricaFile(P, Fixture(nome)).ok;
    }
    Progetto P;
    NullSink sink;
    bool ok = false;
};

void Caricamento(benchmark::State& st, const char* nome) {
    for (auto _ : st) {
        ProgettoCaricato p(nome);
        if (!p.ok) st.SkipWithError("file non compatibile");
        benchmark::DoNotOptimize(p.P.Sezione().Cg(1, 1));
    }
}

// From fresh bending and service objects, as after an input change.
void CalcoloIntero(benchmark::State& st, const char* nome) {
    ProgettoCaricato p(nome);
    if (!p.ok) st.SkipWithError("file non compatibile");
    for (auto _ : st) {
        p.P.AzzeraCalcolo();
        const EsitoCalcolo e = Calcolo(p.P);
        benchmark::DoNotOptimize(e.tensioni);
    }
}

void Capitoli(benchmark::State& st, const char* nome) {
    ProgettoCaricato p(nome);
    if (!p.ok) st.SkipWithError("file non compatibile");
    Calcolo(p.P);
    for (auto _ : st) {
        const std::string testo = strumenti::TestoCapitoli(p.P);
        benchmark::DoNotOptimize(testo.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(Caricamento, precompressa, "precompressa.tra");
BENCHMARK_CAPTURE(Caricamento, sezione_T_laterale, "sezione_T_laterale.tra");
BENCHMARK_CAPTURE(CalcoloIntero, precompressa, "precompressa.tra")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalcoloIntero, sezione_T_laterale, "sezione_T_laterale.tra")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalcoloIntero, trefoli_incrudenti, "trefoli_incrudenti.tra")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalcoloIntero, precompressa_50_strati, "precompressa_50_strati.tra")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Capitoli, precompressa, "precompressa.tra");
BENCHMARK_CAPTURE(Capitoli, sezione_T_laterale, "sezione_T_laterale.tra");

BENCHMARK_MAIN();
