#pragma once
// The arithmetic of the printed report, apart from any device: cutting a chapter text
// into lines and pages, the rows of a page, the sheets of direct printing and the text
// of the page footer. Lengths are in the page unit of the caller.

#include <string>
#include <string_view>
#include <vector>

namespace miradux {

// Number of carriage returns of the text: the lines of a text whose lines all end with
// CR LF; a last line without CR is not counted.
int NumberLinesFromString(std::string_view testo);

// The lines of the text, numbered from 0: a line runs up to the next CR or the end of
// the text; one CR, then one LF right after it, ends a line. A text with n CRs has n + 1
// lines, the last one empty when the text ends with CR LF.
std::vector<std::string_view> RigheTesto(std::string_view testo);

// Lines LineIn to LineOut of the text, each followed by CR LF; lines past the end of
// the text are empty.
std::string GetTextFromText(std::string_view testo, int LineIn, int LineOut);

// Rows of a report page: the whole lines of the given height that fit the page height,
// and the chapter lines of a page, eight rows fewer (five above the text, three for the
// footer below it).
struct RighePagina {
    int righe = 0;
    int righePerPagina = 0;
};
RighePagina RigheDellaPagina(double altezzaPagina, double altezzaRiga);

// The chapter lines drawn on one page, from `da` to `a` inclusive.
struct PaginaTesto {
    int da = 0;
    int a = 0;
    bool operator==(const PaginaTesto&) const = default;
};

// The pages of a chapter whose text holds NL carriage returns (lines 0 to NL), at
// `righePerPagina` lines a page. A chapter always gets at least one page. When NL is a
// multiple of the lines per page, the line NL is empty for a text that ends with CR LF
// (`ultimaVuota`): it rides at the end of the last full page and adds no page; a
// non-empty last line gets a page of its own. No page for fewer than one line a page.
std::vector<PaginaTesto> PagineCapitolo(int NL, int righePerPagina, bool ultimaVuota = true);

// Sheet of every line for printing lines of the given heights one under the other, from
// the top of each sheet: a line that would cross the bottom of a sheet starts the next
// one. A line taller than a sheet stands alone at the top of its sheet.
struct PosizioneRiga {
    int foglio = 0;  // from 0
    double y = 0;    // top of the line on its sheet
};
std::vector<PosizioneRiga> FogliRighe(const std::vector<double>& altezze, double altezzaFoglio);

// Text of the footer that the print routines hand to the chapters: the project path
// when `conFile`, then the date when `conData`, 4 blanks between them (50 before a date
// alone); empty when neither.
std::string ComponiPiede(bool conFile, bool conData, std::string_view percorso, std::string_view data);

}  // namespace miradux
