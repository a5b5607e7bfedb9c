#include "model/Regole.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/SezCAP.h"

using namespace miradux;

TEST(Regole, MagnitudeAndSignOfAValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double v;
        Segno segno;
        const char* motivo;  // "" when allowed
    } casi[] = {
        {0, Segno::Qualsiasi, ""},
        {1e10, Segno::Qualsiasi, ""},           // the largest magnitude
        {-1e10, Segno::Qualsiasi, ""},
        {1e-30, Segno::Qualsiasi, ""},          // the smallest non-zero one
        {2e10, Segno::Qualsiasi, "valore fuori dai limiti di grandezza ammessi"},
        {99999999999, Segno::NonNegativo, "valore fuori dai limiti di grandezza ammessi"},
        {-1.5e12, Segno::Qualsiasi, "valore fuori dai limiti di grandezza ammessi"},
        {1e-31, Segno::Positivo, "valore fuori dai limiti di grandezza ammessi"},
        {inf, Segno::Qualsiasi, "valore fuori dai limiti di grandezza ammessi"},
        {nan, Segno::Qualsiasi, "valore fuori dai limiti di grandezza ammessi"},
        {0, Segno::NonNegativo, ""},
        {-0.01, Segno::NonNegativo, "valore negativo"},
        {0, Segno::Positivo, "valore nullo o negativo"},
        {-3, Segno::Positivo, "valore nullo o negativo"},
        {1.15, Segno::Positivo, ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(MotivoValore(c.v, c.segno), c.motivo) << c.v;
        EXPECT_EQ(ValoreAmmesso(c.v, c.segno), *c.motivo == '\0') << c.v;
    }
}

TEST(Regole, ShearSetsWithADiameterAndASpacingNeedALeg) {
    EXPECT_TRUE(InsiemeConBracci(0.008, 0.15, 2));
    EXPECT_TRUE(InsiemeConBracci(0.008, 0.15, 1));
    EXPECT_FALSE(InsiemeConBracci(0.008, 0.15, 0));    // 150 mm with no leg
    EXPECT_FALSE(InsiemeConBracci(0.008, 0.15, 0.5));
    EXPECT_TRUE(InsiemeConBracci(0.008, 0, 0));       // a diameter alone is no set
    EXPECT_TRUE(InsiemeConBracci(0, 0, 0));
    EXPECT_EQ(TestoInsiemeSenzaBracci(true, 3), "la staffatura 3 ha diametro e passo ma nessun braccio");
    EXPECT_EQ(TestoInsiemeSenzaBracci(false, 1), "i ferri piegati 1 hanno diametro e passo ma nessun ferro");
}

TEST(Regole, StripsFitTheirFaceWithinTheTolerance) {
    // Bottom face 0.20 m (top width of the lowest layer, 0.40 m at its bottom), top 0.60 m.
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    s.Nt = 2;
    s.setTr(1, 1, 0.60);
    s.setTr(2, 1, 0.20);
    s.setTr(2, 2, 0.40);
    struct Caso {
        int k;
        double larghezza;
        int n;
        bool entra;
    } casi[] = {
        {SezCAP::RinfInf, 0.10, 2, true},   // gap (0.20 − 0.20) / 2 = 0
        {SezCAP::RinfInf, 0.25, 2, false},  // two 25 cm strips on a 20 cm face
        {SezCAP::RinfInf, 0.1000001, 2, true},  // gap −5e-8 m, within the tolerance 1e-7
        {SezCAP::RinfInf, 0.25, 0, true},   // no strip yet
        {SezCAP::RinfSup, 0.20, 3, true},
        {SezCAP::RinfSup, 0.20, 4, false},
        {SezCAP::RinfLat, 5.0, 10, true},   // the side strips are not judged by width
    };
    for (const Caso& c : casi)
        EXPECT_EQ(StrisceNellaFaccia(s, c.k, c.larghezza, c.n), c.entra) << c.k << ' ' << c.larghezza << ' ' << c.n;
}

