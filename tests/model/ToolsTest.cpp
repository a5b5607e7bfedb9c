#include "model/Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace miradux;

namespace {

struct CasoFormatta {
    const char* formato;
    double valore;
    const char* atteso;
};

}  // namespace

// Field width L = w + d + 2; with d = 0 the trailing separator goes, so the text is w + 1.
TEST(Formatta, FieldWidthRoundingAndSeparatorWithComma) {
    const char sep = ',';
    const std::vector<CasoFormatta> casi = {
        {"2.2", 3.14159, "  3,14"},     // L = 6: "3,14" + 2 blanks
        {"2.2", -12.5, "-12,50"},       // 6 characters, no blank
        {"2.2", 0, "  0,00"},
        {"1.3", 0.5, " 0,500"},         // L = 1 + 3 + 2 = 6: "0,500" + 1 blank
        {"2.0", 7, "  7"},              // "7," padded to L = 4, separator dropped -> 3
        {"2.0", 12345, "12345"},        // wider than its field: whole, no separator
        {"6.0", 390000, " 390000"},     // "390000," padded to 8, separator dropped -> 7
        {"1.0", 2.5, " 3"},             // halves away from zero
        {"1.0", -2.5, "-3"},
        {"1.2", 123.456, "123,46"},     // 6 characters against a field of 5: returned whole
        {"1.2", 2.675, " 2,68"},        // the half as written, not its binary neighbour 2.67499...
        {"1.2", 1.005, " 1,01"},
        {"1.1", -0.05, "-0,1"},         // L = 4, the negative half rounds away from zero
        {"2.1", 99.96, "100,0"},        // carry through the nines adds an integer digit
        {"1.0", 9.5, "10"},             // "10," is 3 = L: nothing to pad, separator dropped
        {"1.0", 0.5, " 1"},
        {"1.3", 0.0004, " 0,000"},
        {"1.3", 0.0005, " 0,001"},
        {"1.2", -0.004, " 0,00"},       // a negative value that rounds to zero has no sign
        {"3.3", 1e20, "100000000000000000000,000"},
        {"4.2", 1234.5678, " 1234,57"}, // L = 8
    };
    for (const auto& c : casi)
        EXPECT_EQ(Formatta(c.formato, c.valore, sep), c.atteso) << c.formato << " " << c.valore;
}

TEST(Formatta, PointSeparator) {
    const char sep = '.';
    EXPECT_EQ(Formatta("2.2", 3.14159, sep), "  3.14");
    EXPECT_EQ(Formatta("2.0", 7, sep), "  7");
    EXPECT_EQ(Formatta("6.2", -0.125, sep), "     -0.13");  // L = 10: "-0.13" + 5 blanks
}

TEST(TestoNum, FifteenSignificantDigitsNoTrailingZeros) {
    const char sep = ',';
    const std::vector<std::pair<double, const char*>> casi = {
        {20, "20"},
        {1.35, "1,35"},
        {0.1 + 0.2, "0,3"},                  // 0.30000000000000004 at 15 digits
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {-1.5, "-1,5"},
        {0, "0"},
        {1e-5, "0,00001"},
        {123456789012345678.0, "123456789012346000"},  // 15th digit 5 -> 6 by the following 6
    };
    for (const auto& [v, atteso] : casi) EXPECT_EQ(TestoNum(v, sep), atteso) << v;
    EXPECT_EQ(TestoNum(1.35, '.'), "1.35");
}

TEST(LeggiNum, LeadingNumberAndSeparatorReplacementWithComma) {
    const char sep = ',';
    struct Caso {
        std::string testo;
        double atteso;
        std::string dopo;
    };
    const std::vector<Caso> casi = {
        {"  3,14", 3.14, "  3.14"},   // the caller's text is rewritten
        {"1,5,7", 1.5, "1.5,7"},      // only the first separator is replaced
        {"12.5 m", 12.5, "12.5 m"},
        {"", 0, ""},
        {"-", 0, "-"},
        {"abc", 0, "abc"},
        {"1E-05", 0.00001, "1E-05"},
        {"1D2", 100, "1D2"},
        {"9 14,78", 9, "9 14.78"},     // a blank ends the number
        {"- 1", 0, "- 1"},             // also between the sign and the digits
        {"1e", 1, "1e"},                // an exponent letter without digits is ignored
        {"+7", 7, "+7"},
        {",5", 0.5, ".5"},
        {"1E999", 0, "1E999"},          // out of range: no usable number
    };
    for (auto c : casi) {
        std::string t = c.testo;
        EXPECT_NEAR(LeggiNum(t, sep), c.atteso, 1e-12) << c.testo;
        EXPECT_EQ(t, c.dopo);
    }
}

TEST(LeggiUnNumero, TheWholeTextMustBeOneNumberWithACommaOrAPoint) {
    struct Caso {
        std::string testo;
        std::optional<double> atteso;
    };
    const std::vector<Caso> casi = {
        {" 14,78 ", 14.78},  // blanks around it, as Formatta pads a value
        {"12,5", 12.5},      // either separator, whatever the locale
        {"12.5", 12.5},
        {",5", 0.5},
        {"5.", 5},
        {"-3", -3},
        {"1E-05", 0.00001},
        {"9 14.78", std::nullopt},  // two numbers, not 914.78
        {"12.5 m", std::nullopt},
        {"1,5,7", std::nullopt},    // a second separator: not one number
        {"1.000,5", std::nullopt},
        {"1,5.7", std::nullopt},
        {"1..2", std::nullopt},
        {",", std::nullopt},
        {"1e", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"1E999", std::nullopt},
    };
    for (const Caso& c : casi) {
        const std::optional<double> v = LeggiUnNumero(c.testo);
        ASSERT_EQ(v.has_value(), c.atteso.has_value()) << c.testo;
        if (v) {
            EXPECT_NEAR(*v, *c.atteso, 1e-12) << c.testo;
        }
    }
}

TEST(LeggiNum, PointSeparatorStopsAtComma) {
    const char sep = '.';
    std::string a = "1,5";
    std::string b = "3.14";
    EXPECT_EQ(LeggiNum(a, sep), 1.0);
    EXPECT_EQ(a, "1,5");
    EXPECT_NEAR(LeggiNum(b, sep), 3.14, 1e-12);
}

TEST(FiltroTasti, ModesJudgeOnlyPrintableCharacters) {
    constexpr int ctrlC = 3, ctrlV = 22, ctrlX = 24, invio = 13, esc = 27, backspace = 8, canc = 127;
    struct Caso {
        int codice, modo, atteso;
    };
    const std::vector<Caso> casi = {
        {'5', 0, '5'}, {'.', 0, '.'}, {',', 0, ','}, {'-', 0, 0}, {'a', 0, 0}, {';', 0, 0},
        {'-', 1, '-'}, {'9', 1, '9'}, {',', 1, ','}, {'.', 1, '.'}, {'a', 1, 0},
        {'a', 2, 'a'}, {'Z', 2, 'Z'}, {' ', 2, ' '}, {'*', 2, '*'}, {',', 2, ','}, {'/', 2, '/'},
        {')', 2, 0}, {'{', 2, 0}, {'@', 2, 0}, {232, 2, 0},
        {'a', 7, 'a'}, {invio, 7, invio},  // an unknown mode filters nothing
    };
    for (const auto& c : casi) EXPECT_EQ(FiltroTasti(c.codice, c.modo), c.atteso) << c.codice << " mode " << c.modo;
    // Editing keys and shortcuts are no characters of the number: they always pass.
    for (int modo : {0, 1, 2})
        for (int codice : {backspace, canc, invio, esc, ctrlC, ctrlV, ctrlX})
            EXPECT_EQ(FiltroTasti(codice, modo), codice) << codice << " mode " << modo;
}

TEST(SelTesto, SelectsFromTheStartOneHundredCharacters) {
    const Selezione s = SelTesto();
    EXPECT_EQ(s.inizio, 0);
    EXPECT_EQ(s.lunghezza, 100);
}

TEST(FissaLung, CutsOrPadsToExactlyNCharacters) {
    EXPECT_EQ(FissaLung(4, "ab"), "ab  ");
    EXPECT_EQ(FissaLung(4, "abcdef"), "abcd");
    EXPECT_EQ(FissaLung(2, ""), "  ");
    EXPECT_EQ(FissaLung(0, "ab"), "");
    EXPECT_EQ(FissaLung(3, "\xC2\xAE" "abc"), "\xC2\xAE" "ab");  // the sign is one character
}

TEST(Confronti, ToleranceIsStrictAndAbsolute) {
    EXPECT_TRUE(Uguale(1, 1 + 5e-8));
    EXPECT_FALSE(Uguale(1, 1 + 2e-7));
    EXPECT_FALSE(Uguale(0, 1e-7));  // exactly 1e-7 apart: not equal
    EXPECT_FALSE(MinUg(2, 1));
    EXPECT_TRUE(MinUg(1, 2));
    EXPECT_TRUE(MinUg(1 + 5e-8, 1));
    EXPECT_TRUE(MagUg(1, 1 - 5e-8));
    EXPECT_TRUE(MagUg(1 - 5e-8, 1));
    EXPECT_FALSE(MagUg(1, 2));
}

TEST(Confronti, MaxAndMinReturnTheFirstArgumentOnATie) {
    // +0 and -0 compare equal; the sign tells which argument came back.
    EXPECT_FALSE(std::signbit(Max(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(Max(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(Min(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(Min(-0.0, 0.0)));
    EXPECT_EQ(Max(3, 3), 3);
    EXPECT_EQ(Max(2, 3.5), 3.5);
    EXPECT_EQ(Min(-1.5, 2), -1.5);
}
