#pragma once
// The cross-section drawn on a printed page: outline, bar and strand levels as filled
// circles and the CFRP strips, in colours that show on white paper.

namespace miradux {

class Archivio;
class Canvas;
class SezCAP;

// Pagina covers a page of larghezzaCm × altezzaCm. The section is scaled so that its
// larger dimension (total height or largest width) fills 5 cm, and its bounding box has
// its top-left corner tx cm from the left and ty cm from the top of the page. Leaves the
// page scale in metres of the section. A section without height or width draws nothing.
void PrintSez(const SezCAP& S, const Archivio& Arch, Canvas& Pagina, double tx, double ty, double larghezzaCm,
              double altezzaCm);

}  // namespace miradux
