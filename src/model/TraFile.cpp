#include "model/TraFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace miradux {

namespace {

constexpr const char* kCrLf = "\r\n";
// Outside this range of magnitudes a number is written with an exponent.
constexpr double kFissoMin = 1e-5;
constexpr double kFissoMax = 1e15;

// Code points of bytes 0x80..0x9F in Windows-1252; the undefined five keep their C1 code.
constexpr std::array<char32_t, 32> kCp1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char toCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kCp1252Alto.size(); ++i)
        if (kCp1252Alto[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string senzaACapo(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

}  // namespace

SegniBom SegniBomIniziali(std::string_view s) {
    constexpr std::string_view segni[] = {"\xEF\xBB\xBF", "\u00EF\u00BB\u00BF"};
    SegniBom b;
    for (bool trovato = true; trovato;) {
        trovato = false;
        for (std::string_view segno : segni)
            if (s.substr(b.byte, segno.size()) == segno) {
                b.byte += segno.size();
                ++b.numero;
                trovato = true;
            }
    }
    return b;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b < 0xA0)
            appendUtf8(out, kCp1252Alto[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

namespace {

// Walks a UTF-8 text character by character: fatto(c, testo) for each code point with its
// bytes, fatto(nullopt, byte) for a malformed sequence (one byte skipped). Stops when
// fatto returns false.
template <class F>
void PerCarattere(std::string_view s, F fatto) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra <= 0 ? b : (b & (0x3F >> extra));
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            ok = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        const std::size_t n = ok ? static_cast<std::size_t>(extra) + 1 : 1;
        if (!fatto(ok ? std::optional<char32_t>(c) : std::nullopt, s.substr(i, n))) return;
        i += n;
    }
}

bool Utf8Valido(std::string_view s) {
    bool valido = true;
    PerCarattere(s, [&](std::optional<char32_t> c, std::string_view) { return valido = c.has_value(); });
    return valido;
}

// Each character of a text as the user reads it: itself, or its escape ("\t", "\x1B") for a
// control character or a byte that is not text.
std::vector<std::string> PezziLeggibili(std::string_view s) {
    std::vector<std::string> pezzi;
    const auto escape = [](unsigned v) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", v);
        return std::string(buf);
    };
    PerCarattere(s, [&](std::optional<char32_t> c, std::string_view testo) {
        if (!c)
            pezzi.push_back(escape(static_cast<unsigned char>(testo[0])));
        else if (*c == U'\t')
            pezzi.emplace_back("\\t");
        else if (*c < 0x20 || (*c >= 0x7F && *c < 0xA0))
            pezzi.push_back(escape(static_cast<unsigned>(*c)));
        else
            pezzi.emplace_back(testo);
        return true;
    });
    return pezzi;
}

}  // namespace

std::string TestoLeggibile(std::string_view s) {
    std::string out;
    for (const std::string& p : PezziLeggibili(s)) out += p;
    return out;
}

std::string ValoreLeggibile(std::string_view s) {
    const std::vector<std::string> pezzi = PezziLeggibili(s);
    // An escape counts by its characters.
    const auto larghezza = [](const std::string& p) {
        return (p.size() > 1 && p[0] == '\\') ? static_cast<int>(p.size()) : 1;
    };
    int totale = 0;
    for (const std::string& p : pezzi) totale += larghezza(p);
    // A cut value ends with "…" within the limit, and no escape is cut in two.
    const int limite = totale <= kValoreMaxCaratteri ? kValoreMaxCaratteri : kValoreMaxCaratteri - 1;
    std::string out;
    int usati = 0;
    for (const std::string& p : pezzi) {
        if (usati + larghezza(p) > limite) break;
        out += p;
        usati += larghezza(p);
    }
    return totale <= kValoreMaxCaratteri ? out : out + "\u2026";
}

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    PerCarattere(s, [&](std::optional<char32_t> c, std::string_view) {
        out += c ? toCp1252(*c) : '?';
        return true;
    });
    return out;
}

std::vector<std::string> CaratteriFuoriCp1252(std::string_view s) {
    std::vector<std::string> fuori;
    PerCarattere(s, [&](std::optional<char32_t> c, std::string_view testo) {
        // '?' stands for itself; any other character that becomes '?' is lost.
        if (!c || (*c != U'?' && toCp1252(*c) == '?')) {
            std::string t = c ? std::string(testo) : std::string("?");
            if (std::find(fuori.begin(), fuori.end(), t) == fuori.end()) fuori.push_back(std::move(t));
        }
        return true;
    });
    return fuori;
}

std::optional<std::string> CarattereFuoriCp1252(std::string_view s) {
    std::vector<std::string> fuori = CaratteriFuoriCp1252(s);
    if (fuori.empty()) return std::nullopt;
    return std::move(fuori.front());
}

std::string TestoNumero(double v) {
    std::array<char, 64> buf{};
    const double a = std::fabs(v);
    const bool fisso = a == 0 || (a >= kFissoMin && a < kFissoMax);
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v,
                                 fisso ? std::chars_format::fixed : std::chars_format::scientific);
    std::string s(buf.data(), r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::optional<double> LeggiDouble(std::string_view s) {
    s = trim(s);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars knows neither a leading "+" nor the old "D" exponent letter.
    std::string t(s.front() == '+' ? s.substr(1) : s);
    for (char& c : t)
        if (c == 'D' || c == 'd') c = 'E';
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<int> LeggiInt16(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    if (v < kInt16Min || v > kInt16Max) return std::nullopt;
    return v;
}

void TraWriter::line(std::string_view s) {
    out_.append(s);
    out_.append(kCrLf);
}

void TraWriter::Double(double v) {
    if (!std::isfinite(v)) valido_ = false;
    line(TestoNumero(v));
}

void TraWriter::Int(int v) {
    if (v < kInt16Min || v > kInt16Max) valido_ = false;
    line(std::to_string(v));
}

void TraWriter::Bool(bool v) { line(v ? "#TRUE#" : "#FALSE#"); }

void TraWriter::Testo(const std::string& utf8) {
    if (CarattereFuoriCp1252(utf8)) valido_ = false;
    line("\"" + Utf8ToCp1252(senzaACapo(utf8)) + "\"");
}

void TraWriter::Riga(const std::string& utf8) {
    if (CarattereFuoriCp1252(utf8)) valido_ = false;
    line(Utf8ToCp1252(senzaACapo(utf8)));
}

TraReader::TraReader(std::string bytes) : data_(std::move(bytes)) {
    std::string_view d(data_);
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (d.substr(0, bom.size()) == bom) {
        d.remove_prefix(bom.size());
        utf8_ = true;
    }
    while (!d.empty()) {
        // A line ends at LF, at CR LF (CR CR LF where the line ends were converted twice), or
        // at a CR alone, as old Mac editors end it.
        const std::size_t fine = d.find_first_of("\r\n");
        lines_.push_back(d.substr(0, fine));
        if (fine == std::string_view::npos) break;
        std::size_t dopo = fine;
        if (d[fine] == '\r') {
            const std::size_t lf = d.find_first_not_of('\r', fine);
            if (lf != std::string_view::npos && d[lf] == '\n') dopo = lf;
        }
        d.remove_prefix(dopo + 1);
    }
}

std::optional<std::string_view> TraReader::next() {
    if (pos_ >= lines_.size()) return std::nullopt;
    return lines_[pos_++];
}

template <class T, class Parser>
bool TraReader::valore(T& v, Parser leggi) {
    const auto l = next();
    if (!l) return false;
    const auto r = leggi(*l);
    if (r) v = *r;
    return r.has_value();
}

bool TraReader::Double(double& v) { return valore(v, LeggiDouble); }
bool TraReader::Int(int& v) { return valore(v, LeggiInt16); }

bool TraReader::Bool(bool& v) {
    const auto l = next();
    if (!l) return false;
    const auto t = trim(*l);
    if (t != "#TRUE#" && t != "#FALSE#") return false;
    v = t == "#TRUE#";
    return true;
}

std::string TraReader::testo(std::string_view riga) const {
    return utf8_ && Utf8Valido(riga) ? std::string(riga) : Cp1252ToUtf8(riga);
}

bool TraReader::Testo(std::string& utf8) {
    const auto l = next();
    if (!l) return false;
    const auto t = trim(*l);
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
    utf8 = testo(t.substr(1, t.size() - 2));
    return true;
}

bool TraReader::Riga(std::string& utf8) {
    const auto l = next();
    if (!l) return false;
    utf8 = testo(*l);
    return true;
}

bool TraReader::AllaFine() const { return !RigaOltre(); }

std::string TraReader::UltimaRiga() const { return TestoRiga(static_cast<int>(pos_)); }

std::string TraReader::TestoRiga(int numero) const {
    if (numero < 1 || static_cast<std::size_t>(numero) > lines_.size()) return {};
    return testo(trim(lines_[static_cast<std::size_t>(numero) - 1]));
}

std::optional<std::pair<int, std::string>> TraReader::RigaOltre() const {
    for (std::size_t i = pos_; i < lines_.size(); ++i)
        if (!trim(lines_[i]).empty()) return std::pair{static_cast<int>(i) + 1, testo(trim(lines_[i]))};
    return std::nullopt;
}

namespace {

// What a path that is not a regular file names.
std::string TipoSpeciale(mode_t m) {
    if (S_ISDIR(m)) return "una cartella";
    if (S_ISFIFO(m)) return "una FIFO";
    if (S_ISCHR(m) || S_ISBLK(m)) return "un dispositivo";
    if (S_ISSOCK(m)) return "un socket";
    return "un file speciale";
}

// What a system error says, in the program's words: the common ones of opening, reading and
// writing a file, the others by their number.
std::string TestoErrore(int err) {
    switch (err) {
    case ENOENT: return "il file o la cartella non esiste";
    case EACCES: return "permesso negato";
    case EPERM: return "operazione non permessa";
    case EROFS: return "il disco è di sola lettura";
    case ENOTDIR: return "una parte del percorso non è una cartella";
    case EISDIR: return "è una cartella";
    case ENAMETOOLONG: return "nome del file troppo lungo";
    case ELOOP: return "troppi collegamenti simbolici nel percorso";
    case ENOSPC: return "spazio su disco esaurito";
    case EDQUOT: return "quota del disco superata";
    case EFBIG: return "file oltre la dimensione massima ammessa";
    case EIO: return "errore di lettura o scrittura del disco";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case ENOMEM: return "memoria insufficiente";
    case ENXIO:
    case ENODEV: return "dispositivo non disponibile";
    case EBUSY:
    case ETXTBSY: return "file in uso";
    case EAGAIN: return "file momentaneamente non disponibile";
    default: return "errore di sistema n. " + std::to_string(err);
    }
}

// UTF-16 text: its byte-order mark, or a first character of plain ASCII with its zero byte, and
// a line end of that byte order, LF with its zero byte. A file of ours never holds the latter: its
// LF always follows a CR, and no line after the heading begins with a NUL; so a heading that begins
// with "ÿþ" or with a NUL keeps the file the code-page text it is.
bool Utf16(std::string_view t) {
    if (t.size() < 4) return false;
    const auto testo = [](char c) { return c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F); };
    const bool le = t.substr(0, 2) == "\xFF\xFE" || (t[1] == '\0' && testo(t[0]));
    const bool be = t.substr(0, 2) == "\xFE\xFF" || (t[0] == '\0' && testo(t[1]));
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        if (le && t[i] == '\n' && t[i + 1] == '\0') return true;
        if (be && t[i] == '\0' && t[i + 1] == '\n') return true;
    }
    return false;
}

// Why a file of `n` bytes is none of the program's.
std::string TroppoGrande(std::uintmax_t n, const std::string& cosa) {
    return "il file misura " + std::to_string(n) + " byte, oltre 1 MB: non è un " + cosa;
}

// Closes a descriptor when it goes out of scope.
struct Descrittore {
    int fd;
    ~Descrittore() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

LetturaFile LeggiFileTesto(const std::filesystem::path& p, const std::string& cosa) {
    // Without blocking: a FIFO with no writer must not hold the program.
    Descrittore d{::open(p.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0) return {std::nullopt, "impossibile leggere il file: " + TestoErrore(errno)};
    struct stat st {};
    if (::fstat(d.fd, &st) != 0)
        return {std::nullopt, "impossibile leggere il file: " + TestoErrore(errno)};
    if (!S_ISREG(st.st_mode)) return {std::nullopt, "è " + TipoSpeciale(st.st_mode) + ": non è un " + cosa};
    const auto troppo = [&cosa](std::uintmax_t n) { return LetturaFile{std::nullopt, TroppoGrande(n, cosa)}; };
    if (static_cast<std::uintmax_t>(st.st_size) > kFileTestoMax) return troppo(static_cast<std::uintmax_t>(st.st_size));
    std::string t;
    std::array<char, 65536> buf{};
    for (;;) {
        const ssize_t n = ::read(d.fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, "impossibile leggere il file: " + TestoErrore(errno)};
        if (n == 0) break;
        t.append(buf.data(), static_cast<std::size_t>(n));
        // A file that grows while it is read stops at the limit all the same.
        if (t.size() > kFileTestoMax) return troppo(t.size());
    }
    if (std::string motivo = MotivoNonTesto(t, cosa); !motivo.empty()) return {std::nullopt, std::move(motivo)};
    return {std::move(t), {}};
}

std::string MotivoNonTesto(std::string_view t, const std::string& cosa) {
    if (t.size() > kFileTestoMax) return TroppoGrande(t.size(), cosa);
    if (Utf16(t)) return "il file è un testo UTF-16: non è un " + cosa;
    return {};
}

std::optional<std::string> LeggiFile(const std::filesystem::path& p) { return LeggiFileTesto(p, "file").testo; }

namespace {

// The file a path names: a symbolic link is followed, link after link, to its target
// (which need not exist yet). A loop of links gives the path itself.
std::filesystem::path FileReale(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    constexpr int kMaxCollegamenti = 40;
    fs::path reale = p;
    std::error_code ec;
    for (int i = 0; i < kMaxCollegamenti; ++i) {
        if (!fs::is_symlink(fs::symlink_status(reale, ec))) return reale;
        const fs::path destinazione = fs::read_symlink(reale, ec);
        if (ec) return reale;
        reale = destinazione.is_absolute() ? destinazione : reale.parent_path() / destinazione;
    }
    return p;
}

std::filesystem::path CartellaDi(const std::filesystem::path& p) {
    return p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
}

std::string Errore(const char* cosa, int err) { return std::string(cosa) + ": " + TestoErrore(err); }

// The steps of one save, each shown first to the test's probe, where there is one.
class Passi {
public:
    explicit Passi(const SondaSalvataggio& sonda) : sonda_(sonda) {}
    // False, with errno set, when the probe fails the step.
    bool ammesso(PassoSalvataggio passo) const {
        const int err = sonda_ ? sonda_(passo) : 0;
        if (err != 0) errno = err;
        return err == 0;
    }

private:
    const SondaSalvataggio& sonda_;
};

bool Rimuovi(const std::filesystem::path& f, const Passi& passi) {
    return passi.ammesso(PassoSalvataggio::Rimuovi) && ::unlink(f.c_str()) == 0;
}

// The temporaries that this program writes beside a file while it saves it: the file's name
// (cut, where the name is long, to keep within the system's limit), this mark and eight
// lower-case hex digits.
constexpr std::string_view kMarcaTemporaneo = ".miradux-";
constexpr std::size_t kCifreTemporaneo = 8;
// No save holds its temporary this long: an older one was left by a save that was killed.
constexpr std::time_t kTemporaneoAbbandonato = 10 * 60;  // s
// The longest file name where the system does not say.
constexpr long kNomeMaxPredefinito = 255;

// The longest name of a file in `cartella`.
std::size_t NomeMax(const std::filesystem::path& cartella) {
    const long max = ::pathconf(cartella.c_str(), _PC_NAME_MAX);
    return static_cast<std::size_t>(max > 0 ? max : kNomeMaxPredefinito);
}

// `nome`, or as much of it as leaves room for `coda` more bytes in a name of at most `max`
// bytes, cut between two characters.
std::string Taglia(const std::string& nome, std::size_t coda, std::size_t max) {
    if (nome.size() + coda <= max) return nome;
    std::size_t n = max > coda ? max - coda : 0;
    while (n > 0 && (static_cast<unsigned char>(nome[n]) & 0xC0) == 0x80) --n;
    return nome.substr(0, n);
}

// The start of the names of the temporaries of the file `p` in `cartella`: its name, cut where
// the mark and the digits would take it beyond the system's limit.
std::string RadiceTemporaneo(const std::filesystem::path& p, const std::filesystem::path& cartella) {
    return Taglia(p.filename().string(), kMarcaTemporaneo.size() + kCifreTemporaneo, NomeMax(cartella));
}

// Eight random lower-case hex digits, which make a name that no other save is using.
std::string Cifre(std::random_device& rd) {
    char cifre[16];
    std::snprintf(cifre, sizeof cifre, "%08x", static_cast<unsigned>(rd()));
    return cifre;
}

bool Temporaneo(std::string_view nome, std::string_view radice) {
    if (nome.size() != radice.size() + kMarcaTemporaneo.size() + kCifreTemporaneo) return false;
    if (nome.substr(0, radice.size()) != radice ||
        nome.substr(radice.size(), kMarcaTemporaneo.size()) != kMarcaTemporaneo)
        return false;
    const auto cifra = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return std::all_of(nome.end() - kCifreTemporaneo, nome.end(), cifra);
}

// Removes from `cartella` what interrupted saves of a file left: this program's temporaries of
// its name, of this user, that no save can still be writing. Whatever else is there stays.
void RimuoviTemporanei(const std::filesystem::path& cartella, const std::string& radice, const Passi& passi) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::time_t ora = std::time(nullptr);
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        if (!Temporaneo(it->path().filename().string(), radice)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (ora - st.st_mtime > kTemporaneoAbbandonato) Rimuovi(it->path(), passi);
    }
}

// The permissions a new file of this process gets (0666 less the umask). The umask is read
// from the system where it says, since setting it to learn it would change it for a moment
// for every thread.
mode_t ModoFileNuovo() {
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char riga[256];
        unsigned maschera = 0;
        bool letta = false;
        while (!letta && std::fgets(riga, sizeof riga, f))
            letta = std::sscanf(riga, "Umask: %o", &maschera) == 1;
        std::fclose(f);
        if (letta) return 0666 & ~static_cast<mode_t>(maschera);
    }
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

// A name longer than the system allows, for the file or for its whole path: why, or "".
std::string NomeTroppoLungo(const std::filesystem::path& p) {
    const std::string nome = p.filename().string();
    const long max = ::pathconf(CartellaDi(p).c_str(), _PC_NAME_MAX);
    if (max > 0 && nome.size() > static_cast<std::size_t>(max))
        return "il nome del file è troppo lungo: " + std::to_string(nome.size()) + " byte, il sistema ne ammette al massimo " +
               std::to_string(max);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 && errno == ENAMETOOLONG)
        return "il percorso del file è troppo lungo: " + std::to_string(p.string().size()) + " byte";
    return {};
}

// Whether an existing file may be replaced: not when no one may write it (a file marked
// read-only), and not when this user cannot open it for writing.
std::string NonScrivibile(const std::filesystem::path& p, mode_t modo) {
    if ((modo & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "il file è di sola lettura";
    const Descrittore d{::open(p.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY))
        return Errore("il file è di sola lettura", errno);
    return {};
}

// Flushes the entries of the folder of `p` to disk, so that a rename inside it survives a
// crash. Some file systems cannot: the file itself was flushed already.
void SincronizzaCartella(const std::filesystem::path& p, const Passi& passi) {
    const Descrittore d{::open(CartellaDi(p).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd >= 0 && passi.ammesso(PassoSalvataggio::Sincronizza)) ::fsync(d.fd);
}

// Writes all the bytes at the start of an open file; false, with errno set, when a write fails.
bool ScriviDallInizio(int fd, std::string_view bytes, const Passi& passi) {
    std::size_t fatti = 0;
    while (fatti < bytes.size()) {
        const ssize_t n = passi.ammesso(PassoSalvataggio::Scrivi)
                              ? ::pwrite(fd, bytes.data() + fatti, bytes.size() - fatti, static_cast<off_t>(fatti))
                              : -1;
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        fatti += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes an open file to disk.
bool Sincronizza(int fd, const Passi& passi) {
    return passi.ammesso(PassoSalvataggio::Sincronizza) && ::fsync(fd) == 0;
}

// Cuts an open file after its first `n` bytes and flushes it to disk.
bool TroncaESincronizza(int fd, std::size_t n, const Passi& passi) {
    return passi.ammesso(PassoSalvataggio::Tronca) && ::ftruncate(fd, static_cast<off_t>(n)) == 0 &&
           Sincronizza(fd, passi);
}

// Writes all the bytes at the start of an open file, cuts it after them and flushes it to
// disk; false, with errno set, when any step fails.
bool ScriviTutto(int fd, std::string_view bytes, const Passi& passi) {
    return ScriviDallInizio(fd, bytes, passi) && TroncaESincronizza(fd, bytes.size(), passi);
}

// The same over a file that others read, so that it holds a whole text whenever the save stops
// between two steps: bytes shorter than the file are first padded to its length with empty
// lines, which the readers of projects and archives pass over at the end, and flushed; only then
// is the file cut after them. A stop inside the write itself (a power loss, or a kill while more
// than a memory page is written) can leave the new bytes in part, then the old ones.
bool ScriviSulPostoIntero(int fd, std::string_view bytes, const Passi& passi) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    const auto lunghezza = static_cast<std::size_t>(st.st_size);
    if (bytes.size() >= lunghezza) return ScriviTutto(fd, bytes, passi);
    std::string riempiti(bytes);
    riempiti.append(lunghezza - bytes.size(), '\n');
    return ScriviDallInizio(fd, riempiti, passi) && Sincronizza(fd, passi) &&
           TroncaESincronizza(fd, bytes.size(), passi);
}

// Creates a new temporary `tmp` of `radice` in `cartella`, never over a file that is there, and
// readable by this user alone until it holds the old file's permissions, so that no one else
// reads the project meanwhile or in a temporary that a killed save left. Its descriptor, or -1
// with errno set.
int CreaTemporaneo(const std::filesystem::path& cartella, const std::string& radice, std::filesystem::path& tmp,
                   const Passi& passi) {
    std::random_device rd;
    int fd = -1;
    for (int tentativo = 0; tentativo < 16 && fd < 0; ++tentativo) {
        tmp = cartella / (radice + std::string(kMarcaTemporaneo) + Cifre(rd));
        fd = passi.ammesso(PassoSalvataggio::Crea)
                 ? ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600)
                 : -1;
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

// The names of the copies of a save of `p` in `cartella`: the start, before the mark and the
// digits, and the end after them. The file's extension ends them, so that a copy of a project
// is a project too; the stem is cut where the name would go beyond the system's limit (the
// whole name, where the extension itself leaves no room).
std::pair<std::string, std::string> NomeCopia(const std::filesystem::path& p, const std::filesystem::path& cartella) {
    const std::size_t max = NomeMax(cartella);
    const std::size_t segno = std::string_view(kMarcaCopiaDiSalvataggio).size() + kCifreTemporaneo;
    std::string radice = p.filename().stem().string();
    std::string estensione = p.filename().extension().string();
    if (segno + estensione.size() >= max) {
        radice = p.filename().string();
        estensione.clear();
    }
    return {Taglia(radice, segno + estensione.size(), max), estensione};
}

// Renames the whole temporary to a copy of the save of `p` in the temporary's folder, never
// over a file that is there; the copy's path, or none with errno set.
std::optional<std::filesystem::path> DaiNomeDiCopia(const std::filesystem::path& tmp, const std::filesystem::path& p,
                                                    const Passi& passi) {
    const std::filesystem::path cartella = CartellaDi(tmp);
    const auto [radice, estensione] = NomeCopia(p, cartella);
    std::random_device rd;
    for (int tentativo = 0; tentativo < 16; ++tentativo) {
        const std::filesystem::path copia = cartella / (radice + kMarcaCopiaDiSalvataggio + Cifre(rd) + estensione);
        if (!passi.ammesso(PassoSalvataggio::Rinomina)) return std::nullopt;
        if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, copia.c_str(), RENAME_NOREPLACE) == 0) return copia;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return std::nullopt;
        // A file system that cannot keep a rename from replacing a file (a network folder):
        // a name that no file holds.
        struct stat st {};
        if (::lstat(copia.c_str(), &st) == 0) continue;
        return ::rename(tmp.c_str(), copia.c_str()) == 0 ? std::optional(copia) : std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// Writes over the file itself, where no temporary can take its place: owner, group and
// permissions stay those of the file, which holds the whole old or the whole new project
// between any two steps (ScriviSulPostoIntero). `copia` holds the new bytes whole, whatever
// stops the save: it goes once the file holds them on disk (or was never begun), and stays when
// they cannot all be written, the old ones put back the same way where they can.
std::string ScriviSulPosto(const std::filesystem::path& p, const std::string& bytes, const std::filesystem::path& copia,
                           const Passi& passi) {
    const auto inutile = [&copia, &passi](std::string motivo) {
        Rimuovi(copia, passi);
        return motivo;
    };
    const Descrittore d{::open(p.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0) return inutile(Errore("impossibile scrivere il file", errno));
    std::string vecchio;
    std::array<char, 65536> buf{};
    for (;;) {
        const ssize_t n = ::read(d.fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return inutile(Errore("impossibile leggere il file", errno));
        if (n == 0) break;
        vecchio.append(buf.data(), static_cast<std::size_t>(n));
    }
    if (ScriviSulPostoIntero(d.fd, bytes, passi)) return inutile({});
    const int err = errno;
    const bool ripristinato = ScriviSulPostoIntero(d.fd, vecchio, passi);
    return Errore("errore di scrittura", err) +
           (ripristinato ? "; il file è rimasto com'era" : "; il file non è stato ripristinato e può essere incompleto") +
           "; una copia completa del salvataggio è nel file \"" + copia.string() + "\"";
}

// Writes over the file itself, keeping the whole, flushed temporary as the copy of the save in
// its folder, its new name flushed to disk before the file is touched.
std::string ScriviSulPostoConCopia(const std::filesystem::path& p, const std::string& bytes,
                                   const std::filesystem::path& tmp, const Passi& passi) {
    const auto copia = DaiNomeDiCopia(tmp, p, passi);
    if (!copia) {
        const int err = errno;
        Rimuovi(tmp, passi);
        return Errore("impossibile creare la copia del file", err);
    }
    SincronizzaCartella(*copia, passi);
    return ScriviSulPosto(p, bytes, *copia, passi);
}

// Writes the whole bytes to a new temporary of `radice` in `cartella` and flushes it, after
// removing what killed saves left there; false, with errno set and no temporary left, when any
// step fails.
bool TemporaneoScritto(const std::filesystem::path& cartella, const std::string& radice, const std::string& bytes,
                       std::filesystem::path& tmp, const Passi& passi) {
    RimuoviTemporanei(cartella, radice, passi);
    const int fd = CreaTemporaneo(cartella, radice, tmp, passi);
    if (fd < 0) return false;
    bool scritto = ScriviTutto(fd, bytes, passi);
    int err = errno;
    if (::close(fd) != 0 && scritto) {
        scritto = false;
        err = errno;
    }
    if (!scritto) {
        Rimuovi(tmp, passi);
        errno = err;
    }
    return scritto;
}

// A folder held in memory (tmpfs), whose files a power loss takes with it.
bool InMemoria(const std::filesystem::path& cartella) {
    struct statfs fs {};
    return ::statfs(cartella.c_str(), &fs) == 0 &&
           (static_cast<unsigned long>(fs.f_type) == TMPFS_MAGIC || static_cast<unsigned long>(fs.f_type) == RAMFS_MAGIC);
}

// Where the copy of a save goes when the file's own folder takes no new file: the user's
// temporary folder (TMPDIR where it names a folder, else /tmp), then his home folder (HOME, else
// his entry among the users). One held in memory comes last: its copy outlives a kill, not a
// power loss.
std::vector<std::filesystem::path> CartelleDellUtente() {
    std::vector<std::filesystem::path> cartelle;
    const char* tmpdir = std::getenv("TMPDIR");
    struct stat st {};
    cartelle.emplace_back(tmpdir && *tmpdir && ::stat(tmpdir, &st) == 0 && S_ISDIR(st.st_mode) ? tmpdir : "/tmp");
    if (const char* home = std::getenv("HOME"); home && *home) {
        cartelle.emplace_back(home);
    } else {
        std::array<char, 16384> buf{};
        struct passwd pw {};
        struct passwd* trovato = nullptr;
        if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &trovato) == 0 && trovato && trovato->pw_dir)
            cartelle.emplace_back(trovato->pw_dir);
    }
    std::stable_partition(cartelle.begin(), cartelle.end(), [](const auto& c) { return !InMemoria(c); });
    return cartelle;
}

// Writes over the file itself where its folder takes no new file: the whole project is first
// written, flushed and named as a copy of the save in a folder of the user's, so that a save
// interrupted at any moment leaves whole the old file, the new one or the copy. Without a copy
// anywhere, the file is not touched.
std::string ScriviSulPostoConCopiaAltrove(const std::filesystem::path& p, const std::string& bytes,
                                          const Passi& passi) {
    std::string dove;
    for (const std::filesystem::path& cartella : CartelleDellUtente()) {
        std::filesystem::path tmp;
        if (TemporaneoScritto(cartella, RadiceTemporaneo(p, cartella), bytes, tmp, passi))
            return ScriviSulPostoConCopia(p, bytes, tmp, passi);
        dove += (dove.empty() ? " in \"" : " o in \"") + cartella.string() + "\" (" + TestoErrore(errno) + ")";
    }
    return "nella cartella non si può creare un file, né una copia del salvataggio" + dove +
           "; senza una copia il file non viene sovrascritto: è rimasto com'era";
}

// What giving a temporary the place of the file it replaces asks of it.
enum class Proprieta { Date, GruppoNegato, ModoNegato };

// Gives the temporary the group and permissions of the file it replaces, and its owner
// where the system allows (one user cannot give a file to another).
Proprieta ComeIlPrecedente(int fd, const struct stat& prima) {
    struct stat ora {};
    if (::fstat(fd, &ora) != 0) return Proprieta::ModoNegato;
    if ((ora.st_uid != prima.st_uid || ora.st_gid != prima.st_gid) && ::fchown(fd, prima.st_uid, prima.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), prima.st_gid) != 0)
        return Proprieta::GruppoNegato;
    // After the owner: a change of owner clears the set-id bits.
    return ::fchmod(fd, prima.st_mode & 07777) == 0 ? Proprieta::Date : Proprieta::ModoNegato;
}

}  // namespace

std::string ScriviFileSicuro(const std::filesystem::path& percorso, const std::string& bytes,
                             const SondaSalvataggio& sonda) {
    namespace fs = std::filesystem;
    const Passi passi(sonda);
    // Through a link the file it points to is replaced; the link stays a link.
    const fs::path p = FileReale(percorso);
    if (std::string m = NomeTroppoLungo(p); !m.empty()) return m;
    struct stat prima {};
    const bool esiste = ::stat(p.c_str(), &prima) == 0;
    if (esiste && !S_ISREG(prima.st_mode)) return "il percorso non indica un file";
    if (esiste)
        if (std::string m = NonScrivibile(p, prima.st_mode); !m.empty()) return m;
    const fs::path cartella = CartellaDi(p);
    const std::string radice = RadiceTemporaneo(p, cartella);
    RimuoviTemporanei(cartella, radice, passi);

    fs::path tmp;
    const int fd = CreaTemporaneo(cartella, radice, tmp, passi);
    if (fd < 0) {
        const int err = errno;
        // A folder where this user may not create files: the file itself may still be his to
        // write, once a whole copy of the project is kept elsewhere.
        if (esiste && (err == EACCES || err == EPERM)) return ScriviSulPostoConCopiaAltrove(p, bytes, passi);
        return Errore("impossibile creare il file", err);
    }
    Descrittore d{fd};
    const auto scarta = [&d, &tmp, &passi](std::string motivo) {
        if (d.fd >= 0) ::close(d.fd);
        d.fd = -1;
        Rimuovi(tmp, passi);
        return motivo;
    };
    // On disk, not only in the system's buffers, before it takes the old file's place.
    if (!ScriviTutto(d.fd, bytes, passi)) return scarta(Errore("errore di scrittura", errno));
    if (!esiste) {
        if (::fchmod(d.fd, ModoFileNuovo()) != 0) return scarta(Errore("impossibile dare al file i permessi", errno));
    } else {
        switch (ComeIlPrecedente(d.fd, prima)) {
        case Proprieta::Date:
            break;
        case Proprieta::GruppoNegato:
            // A file shared through a group that this user cannot give it: the file itself
            // keeps its group.
            ::close(d.fd);
            d.fd = -1;
            return ScriviSulPostoConCopia(p, bytes, tmp, passi);
        case Proprieta::ModoNegato:
            return scarta(Errore("impossibile dare al file i permessi del precedente", errno));
        }
    }
    const int chiuso = ::close(d.fd);
    d.fd = -1;
    if (chiuso != 0) return scarta(Errore("errore di scrittura", errno));
    if (!passi.ammesso(PassoSalvataggio::Rinomina) || ::rename(tmp.c_str(), p.c_str()) != 0) {
        const int err = errno;
        // A folder with the sticky bit, shared through a group: a member may write a
        // colleague's file but not replace it, so the file itself is written.
        if (esiste && (err == EPERM || err == EACCES)) return ScriviSulPostoConCopia(p, bytes, tmp, passi);
        return scarta(Errore("impossibile sostituire il file", err));
    }
    SincronizzaCartella(p, passi);
    return {};
}

void IgnoraLimiteDimensioneFile() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace miradux
