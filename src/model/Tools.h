#pragma once
// General procedures shared by every screen, drawing and report: number formatting,
// reading typed numbers, the key filter of the numeric boxes and tolerant comparisons.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace miradux {

// Numbers for people are written and read with the user's decimal separator `sep` (","
// under Italian settings), which the project state holds.

// Formats a value with a "w.d" format: rounded to d decimals (halves away from
// zero), at least one integer digit, right-aligned in w + d + 2 characters, the
// separator sep; with d = 0 the trailing separator is dropped. A value wider than the
// field is returned whole.
std::string Formatta(std::string_view formato, double valore, char sep);

// A count of bars, strands, legs or bent bars as reports and lists show it: a whole one with
// Formatta "2.0", one that is not whole (per metre, or averaged over a length) with two
// decimals and no leading blank ("6.67").
std::string FormattaPezzi(double n, char sep);
// The same in a report's column of counts: one that is not whole keeps its units digit under
// those of the whole ones (Formatta "2.2", "  6.67"), three characters wider than they are.
std::string ColonnaPezzi(double n, char sep);

// Number text without Formatta: 15 significant digits, no trailing zeros, no grouping,
// the separator sep (20 -> "20", 1.35 -> "1,35" with ",").
std::string TestoNum(double valore, char sep);

// Replaces the first separator sep of the text by "." (the text is rewritten) and
// returns its leading number; text without a leading number gives 0. Blanks may precede
// the number; a blank inside it ends it ("9 14.78" reads 9).
double LeggiNum(std::string& testo, char sep);

// A number typed in a box, read and judged: one number with nothing but blanks around it,
// its decimal separator a comma or a point whatever the locale (at most one of them).
// None for an empty text, a text that is not a number, one that holds more than one, or a
// number with a second separator. Every numeric box reads what was typed here.
std::optional<double> LeggiUnNumero(std::string_view testo);

// Key filter of the numeric boxes: returns the code when the key passes, 0 when swallowed.
// Only printable characters are judged: a control code (Backspace, Delete, Enter, the
// clipboard shortcuts) always passes. Mode 0 unsigned numbers (digits, point and comma),
// 1 signed numbers (also the minus sign), 2 names; any other mode filters nothing.
int FiltroTasti(int codice, int modo);

// Selection a numeric box takes on focus: from the start, 100 characters.
struct Selezione {
    int inizio = 0;
    int lunghezza = 100;
};
Selezione SelTesto();

// The text cut, or filled with blanks on the right, to exactly n characters.
std::string FissaLung(int n, std::string_view testo);

// Comparisons that also hold when a and b differ by less than Tolleranza.
inline constexpr double Tolleranza = 1e-7;
bool MinUg(double a, double b);
bool Uguale(double a, double b);
bool MagUg(double a, double b);

// First argument on a tie.
template <typename A, typename B>
std::common_type_t<A, B> Max(A a, B b) {
    return a >= b ? a : b;
}
template <typename A, typename B>
std::common_type_t<A, B> Min(A a, B b) {
    return a <= b ? a : b;
}

}  // namespace miradux
