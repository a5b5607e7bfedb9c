#pragma once
// Value lines of the project (.tra) and archive files: one value per line, CR LF,
// numbers with "." whatever the locale, flags as #TRUE#/#FALSE#, texts in double
// quotes, raw lines as they are. Texts are UTF-8 in memory and Windows-1252 on disk.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace miradux {

// The version line that the program writes; records read their newer fields only
// from files that carry it.
inline constexpr const char* kVersioneFile = "2.1";

// Range of the integer values of the files (16 bits).
inline constexpr int kInt16Min = -32768;
inline constexpr int kInt16Max = 32767;

// Windows-1252 bytes to UTF-8. The five bytes that the code page leaves undefined
// map to the C1 controls of the same number, so that every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; a character the code page lacks, or a malformed sequence,
// becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// Number text that reads back to exactly the same double, "." as separator,
// plain digits in the usual range and a decimal exponent ("E") outside it.
std::string TestoNumero(double v);

// Builds the bytes of a file, line by line.
class TraWriter {
public:
    void Double(double v);
    void Int(int v);
    void Bool(bool v);
    void Testo(const std::string& utf8);  // between double quotes
    void Riga(const std::string& utf8);   // raw line; CR and LF become blanks

    const std::string& bytes() const { return out_; }
    // False once a value could not be written so that it reads back (a value that
    // is not a finite number, an integer outside 16 bits).
    bool valido() const { return valido_; }

private:
    void line(std::string_view s);
    std::string out_;
    bool valido_ = true;
};

// Reads a file value by value. Every read returns false instead of throwing; a line
// that does not hold a value of the asked type is consumed all the same, as the
// original files were read, so that the next reader starts after it.
class TraReader {
public:
    explicit TraReader(std::string bytes);

    bool Double(double& v);
    bool Int(int& v);  // 16-bit range only
    bool Bool(bool& v);
    bool Testo(std::string& utf8);
    bool Riga(std::string& utf8);

    // True when nothing but empty lines is left.
    bool AllaFine() const;

private:
    std::optional<std::string_view> next();
    template <class T, class Parser>
    bool valore(T& v, Parser leggi);
    std::string data_;
    std::vector<std::string_view> lines_;
    std::size_t pos_ = 0;
};

// Magnitudes that no beam has in the records' units (m, kN, kN/m²): a number above
// the first or non-zero below the second is taken for a damaged value.
inline constexpr double kModuloMassimo = 1e10;
inline constexpr double kModuloMinimo = 1e-30;

// What a record allows for a number besides a plausible magnitude.
enum class Segno {
    Qualsiasi,
    NonNegativo,  // sizes and strengths that a project may leave at 0
    Positivo,     // factors, moduli and strengths that the checks divide by
};

// One pass over a record's values, in writing or in reading: each record lists its
// fields once and the same list serves both directions. In reading, the first value
// that cannot be read, or that the record does not allow, stops the pass: that value
// is not stored, and every later call does nothing and returns false. The record is
// sound when the pass ends with ok().
class TraCampi {
public:
    explicit TraCampi(TraWriter& w) : w_(&w) {}
    explicit TraCampi(TraReader& r) : r_(&r) {}

    bool lettura() const { return r_ != nullptr; }
    bool ok() const { return ok_; }

    // A number of any sign; in reading its magnitude must be plausible.
    bool operator()(double& v) { return (*this)(v, Segno::Qualsiasi); }
    bool operator()(double& v, Segno segno);
    bool operator()(int& v);
    // A count or an index that must lie within min..max.
    bool operator()(int& v, int min, int max);
    bool operator()(bool& v);
    bool testo(std::string& v);  // quoted text
    bool riga(std::string& v);   // raw line

private:
    template <class T, class W, class R, class A>
    bool campo(T& v, W scrivi, R leggi, A ammesso);
    TraWriter* w_ = nullptr;
    TraReader* r_ = nullptr;
    bool ok_ = true;
};

// Parses one number in any decimal or exponent form (".02", "0.02", "2E-02",
// "-1.5e3"); the whole text, blanks aside, must be the number.
std::optional<double> LeggiDouble(std::string_view s);
std::optional<int> LeggiInt16(std::string_view s);

// Whole-file helpers. LeggiFile gives nothing when the file cannot be read.
std::optional<std::string> LeggiFile(const std::filesystem::path& p);

// Writes through a temporary file in the same folder renamed over the target, so
// that a failed write leaves the old file whole. Returns "" on success, otherwise
// the reason in Italian.
std::string ScriviFileSicuro(const std::filesystem::path& p, const std::string& bytes);

}  // namespace miradux
