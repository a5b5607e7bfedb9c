#pragma once
// The service-stress chapter of the calculation report: the stress limits, the final
// prestressing force, the largest stresses of the four service states with a mark where a
// limit is exceeded, and the fibre-to-concrete interface check when it was computed (or
// why it was not, when a thickness was missing).

#include <string>

namespace miradux {

class SLE;
struct DatiProgetto;

// The chapter text (UTF-8, CR LF line ends), opened by the common chapter header.
// V holds the service results; the project gives the materials, the section, the program
// title, Pfin, the service moments and shears, Xa and the interface flags OkTau.
// TitPrg is the report title, Titolo the job heading; ComPg, the page footer, is not read.
std::string Relazione(const SLE& V, const DatiProgetto& P, const std::string& TitPrg,
                      const std::string& Titolo, const std::string& ComPg);

}  // namespace miradux
