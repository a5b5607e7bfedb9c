/*
 * Maps palette indices to RGB colours and turns the Symbol font's Latin letters into UTF-8 Greek
 * letters for the drawings and reports.
 */
#include "model/Canvas.h"

#include <array>
#include <string_view>

namespace miradux {

Colore QBColor(int indice) {
    static constexpr std::array<Colore, 16> tavolozza{{
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
        {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    }};
    // Any index outside 0-15, including a negative one, returns a value-initialised Colore, whose
    // three channels are all zero.
    if (indice < 0 || indice >= static_cast<int>(tavolozza.size())) return {};
    return tavolozza[static_cast<std::size_t>(indice)];
}

std::string SimboloGreco(const std::string& testo) {
    // The Symbol font's letters A-Z and a-z, in order.
    static constexpr std::array<std::string_view, 26> maiuscole{
        "Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
        "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    static constexpr std::array<std::string_view, 26> minuscole{
        "α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
        "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    std::string out;
    // Works byte by byte: only ASCII letters are replaced, by the entry at their offset from 'A'
    // or 'a' ('A' takes entry 0, 'z' entry 25). Every other byte is copied, so UTF-8 text already
    // in the string passes intact, because none of its bytes falls in the ASCII letter ranges.
    for (char c : testo) {
        if (c >= 'A' && c <= 'Z')
            out += maiuscole[static_cast<std::size_t>(c - 'A')];
        else if (c >= 'a' && c <= 'z')
            out += minuscole[static_cast<std::size_t>(c - 'a')];
        else
            out += c;
    }
    return out;
}

}  // namespace miradux
