#include "model/Relazione.h"

#include "model/TraFile.h"

namespace miradux {

namespace {
constexpr int Rientro = 9;          // blanks before most report lines
constexpr int LunghezzaRiga = 72;   // macrons of the header rule
}  // namespace

std::string Spazi(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string{}; }

std::string Macron(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t.append(CarattereMacron);
    return t;
}

std::string Nastri(int N) { return N == 1 ? " nastro " : " nastri "; }
std::string Strati(int N) { return N == 1 ? " strato " : " strati "; }

std::string IntestazioneCapitolo(std::string_view NomePrg, std::string_view TitPrg,
                                 std::string_view Titolo) {
    const std::string r = Spazi(Rientro);
    TestoRelazione t;
    t.vuota();
    t.riga(r, NomePrg, " ", VersioneRelazione);
    t.riga(r, TitPrg);
    t.riga(r, Macron(LunghezzaRiga));
    // Control characters of the heading are shown as the messages show them.
    if (!Titolo.empty()) t.riga(r, TestoLeggibile(Titolo)).vuota();
    return t.str();
}

}  // namespace miradux
