#pragma once
// The chapters of the calculation report and the values that the print routines share:
// which chapters to print, the footer text and its two options.

#include <array>
#include <string>
#include <vector>

namespace miradux {

struct Progetto;

// Report title handed to every chapter.
inline constexpr const char* TitoloRelazione =
    "Verifica di una sezione in c.a. rinforzata soggetta a flessione e taglio";

// Chapter numbers, as the flags CalcEseguito number them.
enum Capitolo { CapDati = 1, CapFlessione = 2, CapTaglio = 3, CapTensioni = 4 };

// The chapters in the order of the report: input data, service stresses, bending, shear.
inline constexpr std::array<int, 4> OrdineCapitoli{CapDati, CapTensioni, CapFlessione, CapTaglio};

struct StatoStampe {
    // Chapter i (1 to 4) chosen for printing or export.
    bool StampaSel(int i) const { return sel_.at(static_cast<std::size_t>(i - 1)); }
    void setStampaSel(int i, bool v) { sel_.at(static_cast<std::size_t>(i - 1)) = v; }
    // Chooses every chapter that exists (CalcEseguito) and no other.
    void scegliDisponibili(const Progetto& P);

    std::string ComPg;       // footer text handed to the chapters
    bool PiedeFile = false;  // the footer names the project file
    bool PiedeData = false;  // the footer carries the date

private:
    std::array<bool, 4> sel_{};
};

// Wait-window text while chapter n is composed.
const char* TestoAttesa(int n);

// The texts of chapter n: one, or for bending the positive-moment text and the
// negative-moment text. Every chapter gets the report title, the job heading and ComPg.
std::vector<std::string> TestiCapitolo(Progetto& P, int n, const std::string& ComPg);

// Texts of the chosen chapters, in the order of the report.
std::vector<std::string> TestiScelti(Progetto& P, const StatoStampe& S);

// The project file path that footers show: empty for a project never saved.
std::string PercorsoProgetto(const Progetto& P);

// Today's date in the system's short form.
std::string DataBreve();

// Composes ComPg from the two footer options (path, date or both).
void ComponiComPg(StatoStampe& S, const Progetto& P);

}  // namespace miradux
