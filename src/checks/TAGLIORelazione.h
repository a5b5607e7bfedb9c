#pragma once
// The shear chapter of the calculation report: materials used by the shear check,
// stirrups and bent bars, shear strengthening, factors, design shear and the
// resistances for positive and negative shear; with a strut angle outside its limits, in
// their place, that the check was not made and why.

#include <string>

namespace miradux {

class TAGLIO;
struct DatiProgetto;

// The chapter text (UTF-8, CR LF line ends), opened by the common chapter header.
// T holds the shear input, the data the run gathered for the check (Init) and, when the
// angle allowed the check, its results; the project gives the section, the materials, the
// product table, the program title, Vsd and OpzTaglio.
// TitPrg is the report title, Titolo the job heading; ComPg, the page footer, is not read.
std::string Relazione(const TAGLIO& T, const DatiProgetto& P, const std::string& TitPrg,
                      const std::string& Titolo, const std::string& ComPg);

}  // namespace miradux
