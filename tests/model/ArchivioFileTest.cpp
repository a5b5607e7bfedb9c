#include "model/ArchivioFile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "model/TraProva.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

// Four products, one line per value, CR LF; `area3` is the area line of product 3.
std::string quattroProdotti(const std::string& area3) {
    std::string t = "4\r\n";
    const std::string aree[4] = {"0.000045", "0.00009", area3, "0.000135"};
    for (int i = 0; i < 4; ++i) t += "Prodotto " + std::to_string(i + 1) + "\r\n" + aree[i] + "\r\n0.1\r\n0.00045\r\n";
    return t;
}

class ArchivioFileTest : public CartellaProva {};

}  // namespace

// What the editor writes, the start-up reads back cell for cell: the built-in table and a
// product added by the user with a name of its own.
TEST_F(ArchivioFileTest, WhatTheWriterWritesTheReaderReadsBack) {
    Archivio a;
    InizArchivio(a);
    a.set(9, 1, std::string("Tessuto utente"));
    a.set(9, 2, 0.5 * 0.0003);
    a.set(9, 3, 0.5);
    a.set(9, 4, 0.0003);
    a.NProd = 9;
    ASSERT_EQ(ScriviArchivio(a, dir / "nuova"), "");  // the folder is made as well

    Archivio letto;
    const EsitoArchivio e = CaricaFileArchivio(dir / "nuova", letto);
    EXPECT_EQ(e.stato, StatoArchivio::Letto);
    EXPECT_EQ(e.perche, "");
    ASSERT_EQ(letto.NProd, 9);
    for (int R = 1; R <= 9; ++R) {
        EXPECT_EQ(letto.Testo(R, 1, '.'), a.Testo(R, 1, '.')) << R;
        for (int c = 2; c <= 4; ++c) EXPECT_EQ(letto.Numero(R, c), a.Numero(R, c)) << R << " " << c;
    }
    EXPECT_FALSE(ArchivioIncompleto(dir / "nuova"));
}

TEST_F(ArchivioFileTest, ANameKeepsItsOneLineAndAnEmptyCellItsEmptyLine) {
    Archivio a;
    a.NProd = 1;
    a.set(1, 1, std::string("A\r\nB"));
    EXPECT_EQ(TestoArchivio(a), "1\r\nA  B\r\n\r\n\r\n\r\n");
    // A row the editor keeps incomplete is an empty product, read back as written.
    Archivio letto;
    EXPECT_EQ(LeggiArchivio(TestoArchivio(a), letto), "");
    EXPECT_EQ(letto.NProd, 1);
    EXPECT_EQ(letto.Testo(1, 1, '.'), "A  B");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(letto(1, 2)));
}

// A middle row with a zero or a blank cell, as the editor keeps and writes it, leaves the
// rest of the archive whole; a number no product can have refuses the file.
TEST_F(ArchivioFileTest, IncompleteRowsAreEmptyProductsImpossibleValuesRefuseTheFile) {
    Archivio letto;
    EXPECT_EQ(LeggiArchivio("3\r\nP1\r\n0.0000315\r\n0.07\r\n0.00045\r\nVuoto\r\n0\r\n\r\n0\r\n"
                            "P3\r\n0.000045\r\n0.1\r\n0.00045\r\n",
                            letto),
              "");
    ASSERT_EQ(letto.NProd, 3);
    EXPECT_EQ(letto.Numero(2, 2), 0.0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(letto(2, 3)));
    EXPECT_EQ(letto.Numero(3, 3), 0.1);
    const std::pair<const char*, const char*> casi[] = {
        {"-0.07", "prodotto n. 1, riga 4, larghezza = -0.07: valore negativo"},
        {"12", "prodotto n. 1, riga 4, larghezza = 12: valore oltre il massimo di 10 m"},
        {"\x01x", "prodotto n. 1, riga 4, larghezza = \\x01x: valore non leggibile"},
    };
    for (const auto& [larghezza, atteso] : casi)
        EXPECT_EQ(LeggiArchivio("1\r\nP1\r\n0.0000315\r\n" + std::string(larghezza) + "\r\n0.00045\r\n", letto),
                  atteso);
    // A ply thinner than a thousandth of a millimetre, which no fibre is.
    EXPECT_EQ(LeggiArchivio("1\r\nP1\r\n0.0000315\r\n0.07\r\n1e-07\r\n", letto),
              "prodotto n. 1, riga 5, spessore = 1e-07: valore sotto il minimo di 0.001 mm");
}

TEST_F(ArchivioFileTest, AFileIsIncompleteWhenReplacingItWouldLoseProducts) {
    struct Caso {
        const char* nome;
        std::string testo;
        bool incompleto;
    } casi[] = {
        {"intero", quattroProdotti("0.00009"), false},
        {"cella mai riempita", quattroProdotti(""), false},  // an empty product, as the editor writes it
        {"vuoto", "0\r\n", false},
        {"riga non numerica", quattroProdotti("abc"), true},
        {"troncato", quattroProdotti("0.00009").substr(0, 40), true},
        {"oltre cento", "120\r\n", true},
        {"conteggio illeggibile", "quattro\r\n", true},
        {"dati dopo l'ultimo", quattroProdotti("0.00009") + "Prodotto 5\r\n", true},
    };
    EXPECT_FALSE(ArchivioIncompleto(dir));  // no file: nothing to lose
    Archivio a;
    EXPECT_EQ(CaricaFileArchivio(dir, a).stato, StatoArchivio::Mancante);
    for (const Caso& c : casi) {
        Scrivi(FileArchivio(dir), c.testo);
        EXPECT_EQ(ArchivioIncompleto(dir), c.incompleto) << c.nome;
    }
}
