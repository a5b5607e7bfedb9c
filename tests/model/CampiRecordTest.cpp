#include "model/CampiRecord.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Regole.h"
#include "model/TraFile.h"

using namespace miradux;

TEST(CampiRecord, ARefusedValueNamesItsRecordLineAndValue) {
    TraReader r("titolo\r\n0.5\r\n-2\r\n");
    std::string t;
    ASSERT_TRUE(r.Riga(t));
    TraCampi c(r, "dati di prova");
    double a = 0, b = 7;
    EXPECT_TRUE(c("a", a, regola::Positivo));
    EXPECT_FALSE(c({"b", 1, 2, "valore b della riga #"}, b, regola::NonNegativo));
    EXPECT_EQ(b, 7.0);  // not stored
    ASSERT_TRUE(c.rifiuto());
    EXPECT_EQ(TestoRifiuto(*c.rifiuto()), "dati di prova, riga 3, valore b della riga 1 (b(1,2)) = -2: valore negativo");
    // Once refused, nothing more is read.
    int n = 0;
    EXPECT_FALSE(c("n", n));
    EXPECT_EQ(c.rifiuto()->riga, 3);

    // The end of the file where a value is due, and a rule over values already read.
    TraReader corto("1\r\n");
    TraCampi d(corto, "dati corti");
    EXPECT_TRUE(d("n", n, 0, 5));
    EXPECT_FALSE(d.regola(n > 1, "ne servono due"));
    EXPECT_EQ(TestoRifiuto(*d.rifiuto()), "dati corti, riga 1, n = 1: ne servono due");
    TraReader vuoto("1\r\n");
    TraCampi e(vuoto, "dati corti");
    e("n", n);
    EXPECT_FALSE(e("m", n));
    EXPECT_EQ(TestoRifiuto(*e.rifiuto()), "dati corti, riga 2, m: il file finisce prima del dato");
}
