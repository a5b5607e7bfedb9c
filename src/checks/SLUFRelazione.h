#pragma once
// The ultimate-limit-state bending chapters of the calculation report, one for positive
// and one for negative moments: the strengthened section (partial factor, fibre strain
// limits, prestressing force, design and resisting moment, verdict, neutral axis and the
// strains and stresses at failure) and the unstrengthened one, then the strengthening
// factor.

#include <string>

namespace miradux {

class SLUF;
struct DatiProgetto;

// The chapter texts (UTF-8, CR LF line ends), opened by the common chapter header.
// V holds both columns of the bending results; the project gives the section, the
// materials, the program title, Msd, Pfin and SezInterm. TitPrg is the report title,
// Titolo the job heading; ComPg, the page footer, is not read. A search that found no
// equilibrium or stopped on a fibre rupture prints "non calcolato" and its cause in
// place of the moment and of the strain table. Neither function changes anything.
std::string Relazione(const SLUF& V, const DatiProgetto& P, const std::string& TitPrg,
                      const std::string& Titolo, const std::string& ComPg);
std::string RelazioneN(const SLUF& V, const DatiProgetto& P, const std::string& TitPrg,
                       const std::string& Titolo, const std::string& ComPg);

}  // namespace miradux
