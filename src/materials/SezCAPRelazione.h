#pragma once
// The input-data chapter of the calculation report: materials, section, bars and
// strands, prestressing, CFRP bending strengthening and debonding data.

#include <string>

namespace miradux {

struct DatiProgetto;

// The chapter text (UTF-8, CR LF line ends), opened by the common chapter header.
// TitPrg is the report title, Titolo the job heading; ComPg, the page footer, is not
// read. Reads the project's section, materials, product table and shared values only.
std::string Relazione(const DatiProgetto& p, const std::string& TitPrg, const std::string& Titolo,
                      const std::string& ComPg);

}  // namespace miradux
