/*
 * Pure arithmetic shared by the paged report and direct printing. Text is split at CR, with an
 * optional LF right after it. The resulting line counts feed PagineCapitolo, which turns a chapter
 * into inclusive line ranges. FogliRighe places measured line heights on sheets, and ComponiPiede
 * joins the footer pieces. No function keeps state; each result depends only on the arguments.
 */
#include "report/Impaginazione.h"

#include <algorithm>
#include <cmath>

namespace miradux {

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr int RigheMargini = 8;  // rows of a page that hold no chapter line
constexpr int BlanchiData = 4;   // between the path and the date
constexpr int BlanchiSoloData = 50;
}  // namespace

int NumberLinesFromString(std::string_view testo) {
    // Only CR is counted: "a\r\nb" gives 1, and a text with LF alone gives 0.
    return static_cast<int>(std::count(testo.begin(), testo.end(), CR));
}

std::vector<std::string_view> RigheTesto(std::string_view testo) {
    std::vector<std::string_view> righe;
    std::size_t i = 0;
    while (true) {
        const std::size_t fine = testo.find(CR, i);
        if (fine == std::string_view::npos) {
            righe.push_back(testo.substr(i));
            return righe;
        }
        righe.push_back(testo.substr(i, fine - i));
        i = fine + 1;
        // An LF is skipped only when it directly follows the CR, so "a\r\r\nb" gives the lines
        // "a", "" and "b".
        if (i < testo.size() && testo[i] == LF) ++i;
    }
}

std::string GetTextFromText(std::string_view testo, int LineIn, int LineOut) {
    const std::vector<std::string_view> righe = RigheTesto(testo);
    std::string t;
    for (int i = std::max(LineIn, 0); i <= LineOut; ++i) {
        if (i < static_cast<int>(righe.size())) t.append(righe[static_cast<std::size_t>(i)]);
        t += "\r\n";
    }
    return t;
}

RighePagina RigheDellaPagina(double altezzaPagina, double altezzaRiga) {
    RighePagina r;
    // Written with ! so that NaN heights also give zero rows.
    if (!(altezzaRiga > 0) || !(altezzaPagina > 0)) return r;
    r.righe = static_cast<int>(std::floor(altezzaPagina / altezzaRiga));
    r.righePerPagina = r.righe - RigheMargini;
    return r;
}

std::vector<PaginaTesto> PagineCapitolo(int NL, int righePerPagina, bool ultimaVuota) {
    std::vector<PaginaTesto> pagine;
    if (righePerPagina <= 0 || NL < 0) return pagine;
    // Example at 60 a page: NL 130 gives {0,59}, {60,119} and {120,130}, while NL 120 with an
    // empty last line gives {0,59} and {60,120}. NL 0 gives the single page {0,0}.
    const int P = NL / righePerPagina;
    for (int i = 0; i <= P; ++i) {
        const int da = righePerPagina * i;
        const int a = i < P ? da + righePerPagina - 1 : NL;
        // The last line alone after a full page: empty, it closes that page.
        if (i == P && i > 0 && da == NL && ultimaVuota) {
            // The check i > 0 guarantees that a page was already pushed before back() is used.
            pagine.back().a = NL;
            break;
        }
        pagine.push_back({da, a});
    }
    return pagine;
}

std::vector<PosizioneRiga> FogliRighe(const std::vector<double>& altezze, double altezzaFoglio) {
    std::vector<PosizioneRiga> pos;
    pos.reserve(altezze.size());
    int foglio = 0;
    double y = 0;
    for (const double h : altezze) {
        // A break happens only after something is on the sheet. On sheets of 100, the heights 40,
        // 40, 40 land at (0,0), (0,40) and (1,0).
        if (y > 0 && y + h > altezzaFoglio) {
            ++foglio;
            y = 0;
        }
        pos.push_back({foglio, y});
        y += h;
    }
    return pos;
}

std::string ComponiPiede(bool conFile, bool conData, std::string_view percorso, std::string_view data) {
    std::string piede;
    // Blanks before a date alone; when the path comes first, they shrink to BlanchiData.
    std::string separatore(BlanchiSoloData, ' ');
    if (conFile) {
        piede.append(percorso);
        separatore.assign(BlanchiData, ' ');
    }
    if (conData) piede.append(separatore).append(data);
    return piede;
}

}  // namespace miradux
