#pragma once
// Value lines of the project (.tra) and archive files: one value per line, CR LF,
// numbers with "." whatever the locale, flags as #TRUE#/#FALSE#, texts in double
// quotes, raw lines as they are. Texts are UTF-8 in memory and Windows-1252 on disk.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Regole.h"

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
// The first character of a UTF-8 text that Windows-1252 cannot hold (as UTF-8 text; "?"
// for a malformed sequence); none when the whole text can be written.
std::optional<std::string> CarattereFuoriCp1252(std::string_view utf8);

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
    // is not a finite number, an integer outside 16 bits, a text with a character that
    // the file's code page cannot hold).
    bool valido() const { return valido_; }

private:
    void line(std::string_view s);
    std::string out_;
    bool valido_ = true;
};

// Reads a file value by value. Every read returns false instead of throwing; a line
// that does not hold a value of the asked type is consumed all the same, as the
// original files were read, so that the next reader starts after it. A UTF-8 byte-order
// mark at the start is skipped, and the texts of such a file are taken as UTF-8.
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
    // Number of the lines read so far: the last line read, counted from 1.
    int RigheLette() const { return static_cast<int>(pos_); }
    // That line as text (UTF-8), blanks around it removed; "" before the first read.
    std::string UltimaRiga() const;
    // The first line after the last read that is not empty, and its number; none when
    // only empty lines are left.
    std::optional<std::pair<int, std::string>> RigaOltre() const;

private:
    std::optional<std::string_view> next();
    std::string testo(std::string_view riga) const;
    template <class T, class Parser>
    bool valore(T& v, Parser leggi);
    std::string data_;
    std::vector<std::string_view> lines_;
    std::size_t pos_ = 0;
    bool utf8_ = false;  // the file began with a UTF-8 byte-order mark
};

// Why a file was refused: the record, the line (from 1), the value's name, the line as it
// stands and what is wrong with it.
struct Rifiuto {
    std::string record;  // "dati della sezione", ...
    int riga = 0;
    std::string campo;
    std::string valore;
    std::string motivo;
    bool fineFile = false;  // the file ended where the value was expected
    bool operator==(const Rifiuto&) const = default;
};

// "dati della sezione, riga 57, BfRinf(0) = -0.25: valore negativo"; a file that ended
// early: "dati dei materiali, riga 110, Kcr: il file finisce prima del dato" (or the
// reason given).
std::string TestoRifiuto(const Rifiuto& r);

// The name of a value in its record, with the indexes of a table cell or of a position:
// "Tr(2,3)", "BfRinf(0)". Composed only when the value is refused.
struct NomeCampo {
    NomeCampo(const char* b) : base(b) {}  // NOLINT: names are written as plain texts
    NomeCampo(const char* b, int i) : base(b), i(i) {}
    NomeCampo(const char* b, int i, int j) : base(b), i(i), j(j) {}
    std::string testo() const;
    const char* base;
    int i = -1;
    int j = -1;
};

// One pass over a record's values, in writing or in reading: each record lists its
// fields once, by name, and the same list serves both directions. In reading, the first
// value that cannot be read, or that the record does not allow, stops the pass: that
// value is not stored, every later call does nothing and returns false, and rifiuto()
// says why. The record is sound when the pass ends with ok().
class TraCampi {
public:
    explicit TraCampi(TraWriter& w) : w_(&w) {}
    // record: the record's name in the messages.
    TraCampi(TraReader& r, std::string record) : r_(&r), record_(std::move(record)) {}

    bool lettura() const { return r_ != nullptr; }
    bool ok() const { return ok_; }
    const std::optional<Rifiuto>& rifiuto() const { return rifiuto_; }

    // A number; in reading its magnitude must be plausible and its sign as the value allows.
    bool operator()(const NomeCampo& nome, double& v, Segno segno = Segno::Qualsiasi);
    bool operator()(const NomeCampo& nome, int& v);
    // A count, an index or a list entry that must lie within min..max.
    bool operator()(const NomeCampo& nome, int& v, int min, int max);
    bool operator()(const NomeCampo& nome, bool& v);
    bool testo(const NomeCampo& nome, std::string& v);  // quoted text
    bool riga(const NomeCampo& nome, std::string& v);   // raw line
    // A rule over values already read: in reading, when it does not hold, the value read
    // last is refused with `motivo`. Writing judges nothing.
    bool regola(bool rispettata, const std::string& motivo);

private:
    template <class T, class W, class R, class A>
    bool campo(const NomeCampo& nome, T& v, W scrivi, R leggi, A motivo);
    void rifiuta(std::string motivo, bool fineFile);
    TraWriter* w_ = nullptr;
    TraReader* r_ = nullptr;
    std::string record_;
    NomeCampo campo_{""};  // name of the value read last
    bool ok_ = true;
    std::optional<Rifiuto> rifiuto_;
};

// Parses one number in any decimal or exponent form (".02", "0.02", "2E-02",
// "-1.5e3"); the whole text, blanks aside, must be the number.
std::optional<double> LeggiDouble(std::string_view s);
std::optional<int> LeggiInt16(std::string_view s);

// Whole-file helpers. LeggiFile gives nothing when the file cannot be read.
std::optional<std::string> LeggiFile(const std::filesystem::path& p);

// Writes through a temporary file renamed over the target, so that a failed write leaves
// the old file whole and no temporary file behind. A symbolic link is followed: the file
// it points to is written and the link stays. The new file keeps the permissions of the
// one it replaces. Returns "" on success, otherwise the reason in Italian.
std::string ScriviFileSicuro(const std::filesystem::path& p, const std::string& bytes);

}  // namespace miradux
