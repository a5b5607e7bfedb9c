#pragma once
// Pieces shared by every chapter of the calculation report: the line end, the rule
// and per-mille characters, and the header that opens each chapter.
//
// Chapter texts are UTF-8 in memory, every line ended by CR LF; the report lays them
// out in a fixed-pitch font, so columns line up by counting characters.

#include <string>
#include <string_view>

namespace miradux {

inline constexpr std::string_view FineRiga = "\r\n";
inline constexpr std::string_view CarattereMacron = "\u00AF";  // one character of the rules
inline constexpr std::string_view PerMille = "\u2030";         // follows a strain in per mille
inline constexpr std::string_view VersioneRelazione = "2.1";

// n blanks; n macrons (a rule).
std::string Spazi(int n);
std::string Macron(int n);

// The text of a chapter, built line by line.
class TestoRelazione {
public:
    // Appends one line made of the pieces in order, ended by CR LF.
    template <typename... Pezzi>
    TestoRelazione& riga(const Pezzi&... pezzi) {
        (testo_.append(std::string_view(pezzi)), ...);
        testo_.append(FineRiga);
        return *this;
    }
    TestoRelazione& vuota() { return riga(); }
    // Appends text that already holds its own line ends.
    TestoRelazione& aggiungi(std::string_view t) {
        testo_.append(t);
        return *this;
    }
    const std::string& str() const { return testo_; }

private:
    std::string testo_;
};

// Report words for counts of strips and plies, with their blanks: " nastro "/" nastri ",
// " strato "/" strati ".
std::string Nastri(int N);
std::string Strati(int N);

// The opening lines of every report chapter: an empty line, the program title with the
// version, the report title, a rule of 72 macrons and, when Titolo (the job heading) is
// not empty, the heading (control characters escaped as in ValoreLeggibile) followed by an
// empty line.
std::string IntestazioneCapitolo(std::string_view NomePrg, std::string_view TitPrg,
                                 std::string_view Titolo);

}  // namespace miradux
