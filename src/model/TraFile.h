#pragma once
// Value lines of the project (.tra) and archive files: one value per line, CR LF,
// numbers with "." whatever the locale, flags as #TRUE#/#FALSE#, texts in double
// quotes, raw lines as they are. Texts are UTF-8 in memory and Windows-1252 on disk.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
// The first character of a UTF-8 text that Windows-1252 cannot hold (as UTF-8 text; "?"
// for a malformed sequence); none when the whole text can be written.
std::optional<std::string> CarattereFuoriCp1252(std::string_view utf8);
// Every such character, each once, in the order of the text.
std::vector<std::string> CaratteriFuoriCp1252(std::string_view utf8);

// The byte-order marks at the start of a UTF-8 text, each U+FEFF or the three characters
// "ï»¿" that its bytes give in Windows-1252: their number, and the bytes they take. A file that
// begins with them reads them as its own mark, never as text.
struct SegniBom {
    int numero = 0;
    std::size_t byte = 0;
};
SegniBom SegniBomIniziali(std::string_view utf8);

// A value as the user reads it in a message: control characters and bytes that are not
// text escaped ("\t", "\x1B"), at most 40 characters, longer ones cut with "…".
std::string ValoreLeggibile(std::string_view utf8);
inline constexpr int kValoreMaxCaratteri = 40;
// The whole text with the same escapes, however long.
std::string TestoLeggibile(std::string_view utf8);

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
// original files were read, so that the next reader starts after it. A line ends at LF, the
// CRs before it aside (CR LF, or CR CR LF of a file converted twice). A UTF-8 byte-order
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
    // Line `numero` (from 1) in the same way; "" outside the file.
    std::string TestoRiga(int numero) const;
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

// Parses one number in any decimal or exponent form (".02", "0.02", "2E-02",
// "-1.5e3"); the whole text, blanks aside, must be the number.
std::optional<double> LeggiDouble(std::string_view s);
std::optional<int> LeggiInt16(std::string_view s);

// A text file is a few kB; anything above this is no file of ours.
inline constexpr std::uintmax_t kFileTestoMax = 1024 * 1024;

// Reads a whole text file of the program (a project, the product archive), refusing at once
// and without waiting what cannot be one: a path that is not a regular file (a folder, a
// FIFO, a device), a file above kFileTestoMax, a UTF-16 text (MotivoNonTesto). `cosa` names the
// kind of file in the reason ("file di progetto").
struct LetturaFile {
    std::optional<std::string> testo;
    std::string motivo;  // when there is no text: why, in Italian
};
LetturaFile LeggiFileTesto(const std::filesystem::path& p, const std::string& cosa);
// The same, giving nothing when the file cannot be read.
std::optional<std::string> LeggiFile(const std::filesystem::path& p);
// Why the bytes of a file, once read, are no text of the program: above kFileTestoMax, or UTF-16
// text (a byte-order mark, or a first character with its zero byte, and the zero byte of its
// line ends); "" when they may be one. The save asks it of the bytes it is about to write.
std::string MotivoNonTesto(std::string_view t, const std::string& cosa);

// The steps of a save that change what is on disk.
enum class PassoSalvataggio { Crea, Scrivi, Tronca, Sincronizza, Rinomina, Rimuovi };
// A test's hold on a save: called before each step; 0 lets the step run, an error number
// (errno) makes it fail with that error instead, as the system would.
using SondaSalvataggio = std::function<int(PassoSalvataggio)>;

// The whole copy of the new bytes that a save written over the file itself keeps until the file
// holds them, beside it or, where its folder takes no new file, in the user's temporary or home
// folder: "trave.tra" gives "trave.copia-di-salvataggio-1a2b3c4d.tra", which "Apri" lists among
// the projects. No save removes one: what an interrupted save left is the user's to open or delete.
inline constexpr const char* kMarcaCopiaDiSalvataggio = ".copia-di-salvataggio-";

// Writes through a temporary file beside the target renamed over it, so that a failed write leaves
// the old file whole and no temporary file behind. The new file and then its folder are flushed to
// disk before the write counts as done. A symbolic link is followed: the file it points to is
// written and the link stays. The temporary is readable by this user alone while it is written;
// then it takes the group and permissions of the file it replaces, and its owner where the system
// allows (a new file: the permissions of any new file of the process). Whether the old file may be
// written is found by trying, and a file that no one may write is left alone. Where the temporary
// cannot be given the old file's group, or put in its place (a folder with the sticky bit, where a
// colleague's file may be written but not replaced), the file itself is written over; the whole,
// flushed temporary is first renamed to a copy of the save (kMarcaCopiaDiSalvataggio), which is
// removed once the file holds the new bytes on disk. Bytes shorter than the file are padded to its
// length with empty lines and flushed before the file is cut, so that a save stopped between any
// two of its steps leaves at the path the whole old file or the whole new one, and the copy. A
// stop inside one write (a power loss, or a kill while more than a memory page is written) can
// leave the file part new and part old; the copy then holds the whole new project. When the new
// bytes cannot all be written the old ones are put back the same way, and the copy stays: the
// reason names it. Where no temporary can be made beside the file (a folder this user may not
// write), the same is done with the temporary and the copy in his temporary folder (TMPDIR, else
// /tmp), else in his home folder, one on disk before one in memory; made readable by him alone,
// the copy is never over a file that is there. Where neither takes it, the file is not touched,
// and the reason says why. A name longer than the system allows is refused as such. The
// temporary's name keeps within the system's limit however long the file's name; the temporaries
// that killed saves of the same file left where this save makes its own, this program's and older
// than any save lasts, are removed. Returns "" on success, otherwise the reason in Italian.
std::string ScriviFileSicuro(const std::filesystem::path& p, const std::string& bytes,
                             const SondaSalvataggio& sonda = {});

// A write beyond the process's file-size limit (ulimit -f) then fails with EFBIG,
// and the save says so, instead of the system's signal ending the program with the project
// unsaved. The program and the command-line report call it at start-up.
void IgnoraLimiteDimensioneFile();

}  // namespace miradux
