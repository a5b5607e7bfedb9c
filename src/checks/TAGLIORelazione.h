#pragma once
// The shear chapter of the calculation report: materials used by the shear check,
// stirrups and bent bars, shear strengthening, factors, design shear and the
// resistances for positive and negative shear.

#include <string>

namespace miradux {

class TAGLIO;
struct Progetto;

// The chapter as one UTF-8 text, every line ended by CR LF. Reads the section, the
// materials (both created when missing), the product table, NomePrg, Vsd and OpzTaglio
// of P and the results of T as the last shear check left them. ComPg, the page footer,
// is not printed by this chapter.
std::string Relazione(const TAGLIO& T, Progetto& P, const std::string& TitPrg,
                      const std::string& Titolo, const std::string& ComPg);

}  // namespace miradux
