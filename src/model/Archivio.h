#pragma once
// The product table of the fibre strips: one product per row, the row number being the
// product number that the section and the shear wrapping store.

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace miradux {

// One cell: empty, a text or a number.
using CellaArchivio = std::variant<std::monostate, std::string, double>;

class Archivio {
public:
    static constexpr int MaxProdotti = 100;
    static constexpr int Colonne = 4;  // 1 name, 2 area of one strip of one ply (m²), 3 strip width (m), 4 ply thickness (m)

    int NProd = 0;  // rows in use, 1 to NProd
    // The rows are the built-in products standing in for an archive that could not be read
    // (edition "C"): the product numbers of a project opened meanwhile name the user's own
    // products, not these.
    bool Sostituti = false;

    // R = 1 to 100, c = 1 to 4; outside that range std::out_of_range.
    const CellaArchivio& operator()(int R, int c) const;
    void set(int R, int c, CellaArchivio v);

    // The cell as text (a number in plain number text with the decimal separator sep,
    // empty cell "") and as number (a text or an empty cell 0).
    std::string Testo(int R, int c, char sep) const;
    double Numero(int R, int c) const;

    bool RigaVuota(int R) const;
    // Row R holds a product: its area, width and thickness are all above 0.
    bool RigaProdotto(int R) const;
    // The table holds product K: a row in use that holds a product (a row that the editor
    // keeps empty among the others does not).
    bool HaProdotto(int K) const;
    void Svuota();  // every cell empty, NProd = 0, no stand-ins

private:
    std::array<std::array<CellaArchivio, Colonne>, MaxProdotti> celle_{};
};

// Fills the table with the eight built-in products; rows 9 to 100 empty, NProd = 8.
void InizArchivio(Archivio& a);

// The sizes that a project stores for the strips of a product, each of which agrees with the
// product table that holds the product, unless the project's product is another archive's
// (or one edited since): the loader then keeps the project's sizes and says so. Their area is
// not one of them: it follows the sizes.
enum class MisuraNastri { Spessore, Larghezza };
struct ScartoProdotto {
    MisuraNastri misura;
};

// Strips of product K `spessore` thick over their `strati` plies and `larghezza` wide: the
// first of thickness and width that disagrees with the table's row K. None when both agree,
// and when the table does not hold K (a row without a product, or a built-in stand-in for an
// archive that could not be read): the project's strips then keep their own sizes.
std::optional<ScartoProdotto> ScartoDalProdotto(const Archivio& a, int K, double spessore, int strati,
                                               double larghezza);

}  // namespace miradux
