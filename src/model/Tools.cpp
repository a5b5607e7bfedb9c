#include "model/Tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace miradux {

namespace {

// A finite value as decimal digits: value = ±0.cifre × 10^punto. The digits come from
// the shortest text that reads back as the same double, so 2.675 rounds as the user
// sees it and not as its binary neighbour 2.67499999...
struct Decimale {
    bool negativo = false;
    std::string cifre;  // no leading or trailing zeros; empty for zero
    int punto = 0;      // number of digits before the decimal point
};

Decimale decimale(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    Decimale x;
    if (!s.empty() && s.front() == '-') {
        x.negativo = true;
        s.remove_prefix(1);
    }
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') x.cifre += c;
    int esp = 0;
    std::string_view es = s.substr(e + 1);
    if (!es.empty() && es.front() == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), esp);
    x.punto = esp + 1;
    while (!x.cifre.empty() && x.cifre.back() == '0') x.cifre.pop_back();
    return x;
}

// Keeps the first k digits, rounding half away from zero on the magnitude.
void arrotonda(Decimale& x, int k) {
    if (k >= static_cast<int>(x.cifre.size())) return;
    const bool su = k >= 0 && x.cifre[static_cast<std::size_t>(k)] >= '5';
    x.cifre.resize(static_cast<std::size_t>(std::max(k, 0)));
    if (su) {
        while (!x.cifre.empty() && x.cifre.back() == '9') x.cifre.pop_back();
        if (x.cifre.empty()) {
            x.cifre.assign(1, '1');
            ++x.punto;
        } else {
            ++x.cifre.back();
        }
    }
    while (!x.cifre.empty() && x.cifre.back() == '0') x.cifre.pop_back();
}

char cifra(const Decimale& x, int i) {
    return i >= 0 && i < static_cast<int>(x.cifre.size()) ? x.cifre[static_cast<std::size_t>(i)] : '0';
}

// Fixed notation with exactly `decimali` decimals after the separator (no separator
// when 0); a rounded zero carries no minus sign.
std::string testoFisso(const Decimale& x, int decimali, char separatore) {
    std::string t;
    if (x.negativo && !x.cifre.empty()) t += '-';
    if (x.punto <= 0) t += '0';
    for (int i = 0; i < x.punto; ++i) t += cifra(x, i);
    if (decimali > 0) {
        t += separatore;
        for (int i = x.punto; i < x.punto + decimali; ++i) t += cifra(x, i);
    }
    return t;
}

std::string nonFinito(double v) {
    return std::isnan(v) ? "NaN" : (v < 0 ? "-Inf" : "Inf");
}

bool spazio(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool numerale(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string Formatta(std::string_view formato, double valore, char sep) {
    double wd = 0;
    std::from_chars(formato.data(), formato.data() + formato.size(), wd);
    const int w = static_cast<int>(wd);
    const int d = std::clamp(static_cast<int>(std::lround((wd - w) * 10)), 0, 9);
    std::string t;
    if (!std::isfinite(valore)) {
        t = nonFinito(valore);
    } else {
        Decimale x = decimale(valore);
        arrotonda(x, x.punto + d);
        t = testoFisso(x, d, sep);
        if (d == 0) t += sep;
    }
    const int campo = w + d + 2;
    if (static_cast<int>(t.size()) < campo) t.insert(0, static_cast<std::size_t>(campo) - t.size(), ' ');
    if (d == 0 && !t.empty() && t.back() == sep) t.pop_back();
    return t;
}

std::string FormattaPezzi(double n, char sep) { return Formatta(n == std::floor(n) ? "2.0" : "0.2", n, sep); }

std::string ColonnaPezzi(double n, char sep) { return Formatta(n == std::floor(n) ? "2.0" : "2.2", n, sep); }

std::string TestoNum(double valore, char sep) {
    constexpr int cifreSignificative = 15;
    if (!std::isfinite(valore)) return nonFinito(valore);
    Decimale x = decimale(valore);
    arrotonda(x, cifreSignificative);
    return testoFisso(x, std::max(0, static_cast<int>(x.cifre.size()) - x.punto), sep);
}

namespace {

// The number that starts at i (sign, digits, point, exponent E or D, with no blank inside);
// i is left after it. None when no digit is found or the value is out of range.
std::optional<double> numeroDa(const std::string& testo, std::size_t& i) {
    auto c = [&]() { return i < testo.size() ? testo[i] : '\0'; };
    bool negativo = false;
    if (c() == '+' || c() == '-') {
        negativo = c() == '-';
        ++i;
    }
    std::string m;
    int cifre = 0;
    while (numerale(c())) m += testo[i++], ++cifre;
    if (c() == '.') {
        m += testo[i++];
        while (numerale(c())) m += testo[i++], ++cifre;
    }
    if (cifre == 0) return std::nullopt;

    if (c() == 'E' || c() == 'e' || c() == 'D' || c() == 'd') {
        std::size_t j = i + 1;
        std::string e = "e";
        if (j < testo.size() && (testo[j] == '+' || testo[j] == '-')) e += testo[j++];
        int ce = 0;
        while (j < testo.size() && numerale(testo[j])) e += testo[j++], ++ce;
        // An exponent letter without digits is not part of the number.
        if (ce > 0) {
            m += e;
            i = j;
        }
    }

    double v = 0;
    // Out of range (1E999) holds no usable number either.
    if (std::from_chars(m.data(), m.data() + m.size(), v).ec != std::errc{}) return std::nullopt;
    return negativo ? -v : v;
}

void saltaSpazi(const std::string& testo, std::size_t& i) {
    while (i < testo.size() && spazio(testo[i])) ++i;
}

void separatoreInPunto(std::string& testo, char sep) {
    if (auto p = testo.find(sep); p != std::string::npos) testo[p] = '.';
}

}  // namespace

double LeggiNum(std::string& testo, char sep) {
    separatoreInPunto(testo, sep);
    std::size_t i = 0;
    saltaSpazi(testo, i);
    return numeroDa(testo, i).value_or(0);
}

std::optional<double> LeggiUnNumero(std::string_view scritto) {
    std::string testo(scritto);
    if (std::count_if(testo.begin(), testo.end(), [](char c) { return c == ',' || c == '.'; }) > 1)
        return std::nullopt;
    separatoreInPunto(testo, ',');
    std::size_t i = 0;
    saltaSpazi(testo, i);
    const std::optional<double> v = numeroDa(testo, i);
    saltaSpazi(testo, i);
    if (i != testo.size()) return std::nullopt;
    return v;
}

int FiltroTasti(int codice, int modo) {
    constexpr int primoStampabile = 32, canc = 127;
    if ((codice >= 0 && codice < primoStampabile) || codice == canc) return codice;
    const bool numero = (codice >= '0' && codice <= '9') || codice == '.' || codice == ',';
    switch (modo) {
    case 0: return numero ? codice : 0;
    case 1: return numero || codice == '-' ? codice : 0;
    case 2: return (codice >= 42 && codice <= 57) || (codice >= 65 && codice <= 122) || codice == ' ' ? codice : 0;
    default: return codice;
    }
}

Selezione SelTesto() { return {}; }

std::string FissaLung(int n, std::string_view testo) {
    // Counts characters, not bytes: a UTF-8 continuation byte starts no character.
    std::string t;
    int caratteri = 0;
    for (char c : testo) {
        const bool inizio = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (inizio && caratteri++ == n) break;
        t += c;
    }
    if (n > caratteri) t.append(static_cast<std::size_t>(n - caratteri), ' ');
    return n > 0 ? t : std::string{};
}

bool Uguale(double a, double b) { return std::abs(a - b) < Tolleranza; }
bool MinUg(double a, double b) { return a < b || Uguale(a, b); }
bool MagUg(double a, double b) { return a > b || Uguale(a, b); }

}  // namespace miradux
