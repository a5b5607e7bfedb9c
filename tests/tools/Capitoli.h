#pragma once
// The report chapters of a project in the order of "Stampa", each available while its
// CalcEseguito flag is set: input data, service stresses, bending (positive then negative
// moments), shear. Shared by the command-line report and the benchmarks.

#include <string>

#include "checks/SLE.h"
#include "checks/SLERelazione.h"
#include "checks/SLUF.h"
#include "checks/SLUFRelazione.h"
#include "checks/TAGLIO.h"
#include "checks/TAGLIORelazione.h"
#include "materials/SezCAPRelazione.h"
#include "project/Progetto.h"

namespace miradux::strumenti {

inline constexpr const char* TitPrg = "Verifica di una sezione in c.a. rinforzata soggetta a flessione e taglio";

using TestoCapitolo = std::string (*)(Progetto&);

struct Capitolo {
    int flag;
    TestoCapitolo testo;
};

inline const Capitolo Capitoli[] = {
    {1, [](Progetto& P) { return Relazione(P, TitPrg, P.Intestazione, ""); }},
    {4, [](Progetto& P) { return Relazione(P.VerSLE(), P, TitPrg, P.Intestazione, ""); }},
    {2,
     [](Progetto& P) {
         return Relazione(P.VerSLU(), P, TitPrg, P.Intestazione, "") +
                RelazioneN(P.VerSLU(), P, TitPrg, P.Intestazione, "");
     }},
    {3, [](Progetto& P) { return Relazione(P.VerTaglio(), P, TitPrg, P.Intestazione, ""); }},
};

// Every available chapter, one after the other.
inline std::string TestoCapitoli(Progetto& P) {
    std::string t;
    for (const Capitolo& c : Capitoli)
        if (P.CalcEseguito(c.flag)) t += c.testo(P);
    return t;
}

}  // namespace miradux::strumenti
