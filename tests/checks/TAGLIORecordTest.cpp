#include "checks/TAGLIORecord.h"

#include "checks/TAGLIO.h"
#include "model/PiGreco.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

using namespace miradux;
using namespace miradux::prova;

namespace {

// Every saved member and table cell with its own value, each one a beam can have.
TAGLIO TaglioDistinto() {
    TAGLIO t;
    double v = 0.5;
    for (double* m : {&t.Hu, &t.Bw, &t.Asl, &t.Acs, &t.Kp, &t.Ac, &t.Arinf, &t.PasRinf, &t.pasRinf1, &t.pasRinf2,
                      &t.BfRinf, &t.beta, &t.beta1, &t.Hsol, &t.alfaP, &t.pasBR})
        *m = (v += 0.125);
    t.spRinf = 0.00045;
    t.teta = 0.7;  // rad, 40°
    // The spacings across the fibres are those the spacing and the angles give.
    t.pasRinf1 = TAGLIO::PassoTrasversale(t.PasRinf, t.beta);
    t.pasRinf2 = TAGLIO::PassoTrasversale(t.PasRinf, t.beta1);
    // Diameters and spacings, then whole legs and bars.
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 2; ++j) {
            t.setSt(i, j, 0.01 * i + 0.001 * j);
            t.setFp(i, j, 0.02 * i + 0.003 * j);
        }
        t.setSt(i, 3, i + 1);
        t.setFp(i, 3, i);
    }
    t.TipoConf = 5;
    t.KRinf = 7;
    t.NStrati = 2;
    t.NumStrisce = 3;
    t.FogliContinui = true;
    t.NoStaffe = false;
    t.OkSol = true;
    t.NoFerriP = false;
    return t;
}

int RigheRimaste(TraReader& r) {
    int n = 0;
    for (std::string l; r.Riga(l);) ++n;
    return n;
}

}  // namespace

TEST(TAGLIORecord, FiftyLinesWithTheStirrupSetsRowByRow) {
    const TAGLIO t = TaglioDistinto();
    TraWriter w;
    SalvaTagl(t, w);
    const auto righe = Righe(w.bytes());
    ASSERT_EQ(righe.size(), 50u);
    EXPECT_EQ(LeggiDouble(righe[6]), t.St(1, 1));  // line 7: set 1 diameter
    EXPECT_EQ(LeggiDouble(righe[9]), t.St(2, 1));  // line 10: set 2 diameter
    EXPECT_EQ(righe[18], "5");                     // line 19 TipoConf
    EXPECT_EQ(righe[28], "#TRUE#");                // line 29 FogliContinui
    EXPECT_EQ(LeggiDouble(righe[36]), t.Fp(1, 1)); // line 37: first bent-bar cell
    EXPECT_EQ(righe[48], "#FALSE#");               // line 49 NoFerriP
    EXPECT_EQ(LeggiDouble(righe[49]), t.pasBR);    // line 50
}

TEST(TAGLIORecord, RoundTripRestoresEveryValue) {
    const TAGLIO t = TaglioDistinto();
    TraWriter w;
    SalvaTagl(t, w);
    TraReader r(w.bytes());
    TAGLIO letto;
    EXPECT_TRUE(ReadTagl(letto, r, "2.1", -1));
    EXPECT_TRUE(r.AllaFine());
    TraWriter w2;
    SalvaTagl(letto, w2);  // the record of what was read is the same record
    EXPECT_EQ(w2.bytes(), w.bytes());
}

TEST(TAGLIORecord, VersionAndMarkerChooseTheBlocksRead) {
    struct Caso {
        const char* versione;
        int vecchiaRelease;
        int righeLette;
    };
    const Caso casi[] = {
        {"2.1", -1, 50},  // all
        {"2.1", 0, 50},
        {"2.0", -1, 35},  // neither the bent bars nor the glued-in bars
        {"2.0", 0, 49},   // marker: the bent-bar block but not pasBR
        {"", -1, 35},
    };
    const TAGLIO t = TaglioDistinto();
    TraWriter w;
    SalvaTagl(t, w);
    for (const auto& c : casi) {
        TraReader r(w.bytes());
        TAGLIO letto;
        EXPECT_TRUE(ReadTagl(letto, r, c.versione, c.vecchiaRelease));
        EXPECT_EQ(50 - RigheRimaste(r), c.righeLette) << c.versione << ' ' << c.vecchiaRelease;
        EXPECT_EQ(letto.Hsol, t.Hsol);
        EXPECT_EQ(letto.alfaP, c.righeLette >= 49 ? t.alfaP : 0.0);
        EXPECT_EQ(letto.Fp(4, 3), c.righeLette >= 49 ? t.Fp(4, 3) : 0.0);
        EXPECT_EQ(letto.pasBR, c.righeLette == 50 ? t.pasBR : 0.0);
    }
}

TEST(TAGLIORecord, ACutOrAnIntegerOutOfRangeStopsTheRecordAndMakesItUnsound) {
    const TAGLIO t = TaglioDistinto();
    TraWriter w;
    SalvaTagl(t, w);
    const auto righe = Righe(w.bytes());
    {
        // Cut after line 20: Hu ... Arinf loaded, KRinf onwards as before.
        TraReader r(Unisci({righe.begin(), righe.begin() + 20}));
        TAGLIO letto;
        letto.NoStaffe = true;
        EXPECT_FALSE(ReadTagl(letto, r, "2.1", -1));
        EXPECT_EQ(letto.Hu, t.Hu);
        EXPECT_EQ(letto.St(4, 3), t.St(4, 3));
        EXPECT_EQ(letto.Arinf, t.Arinf);
        EXPECT_EQ(letto.KRinf, 0);
        EXPECT_TRUE(letto.NoStaffe);
    }
    {
        // Line 21 (KRinf) holds 40000, beyond 16 bits: the record ends there.
        auto guaste = righe;
        guaste[20] = "40000";
        TraReader r(Unisci(guaste));
        TAGLIO letto;
        EXPECT_FALSE(ReadTagl(letto, r, "2.1", -1));
        EXPECT_EQ(letto.Arinf, t.Arinf);
        EXPECT_EQ(letto.KRinf, 0);
        EXPECT_EQ(letto.NStrati, 0);
        EXPECT_EQ(RigheRimaste(r), 29);  // lines 22 to 50 are left for the next reader
    }
}

TEST(TAGLIORecord, ValuesNoBeamCanHaveMakeItUnsound) {
    const TAGLIO t = TaglioDistinto();
    TraWriter w;
    SalvaTagl(t, w);
    const auto righe = Righe(w.bytes());
    struct Caso {
        std::size_t riga;  // line of the record, from 1
        const char* valore;
        const char* motivo;  // "" for a sound record
    };
    const Caso casi[] = {
        {21, "0", ""},         // KRinf: no product
        {21, "9", ""},         // a product the table may lack: the project keeps its strip sizes
        {21, "100", ""},       // the last row a product table has
        {21, "101", "valore fuori dai limiti 0 - 100"},
        {21, "-3", "valore fuori dai limiti 0 - 100"},
        {19, "-1", "valore fuori dai limiti 0 - 6"},  // TipoConf: none, or the six layouts
        {19, "0", ""},
        {19, "6", ""},
        {19, "7", "valore fuori dai limiti 0 - 6"},
        {22, "3", ""},         // NStrati: more plies than the list offers, as projects in use have
        {22, "-1", "valore fuori dai limiti 0 - 1000"},
        {23, "-2", "valore fuori dai limiti 0 - 1000"},  // NumStrisce
        {27, "0", ""},         // BfRinf: no strip
        {27, "-0.1", "valore negativo"},
        {27, "10.5", "valore oltre il massimo di 10 m"},
        {28, "0.2", "valore oltre il massimo di 100 mm"},  // spRinf: every ply together
        {24, "-0.2", "valore negativo"},  // PasRinf
        // pasRinf1 is sin(beta) times the spacing: 1.5 m × sin(2 rad) = 1.5 × 0.9092974268 = 1.36394614 m.
        {25, "-0.2", "valore diverso da quello che danno i dati (1.36394614 m)"},
        {25, "1.37", "valore diverso da quello che danno i dati (1.36394614 m)"},
        {25, "1.3639461", ""},  // written to eight figures
        {25, "-11", "valore fuori dall'intervallo -10 - 10 m"},
        {9, "0", ""},          // St(1,3): a set with no leg, which counts for nothing
        {9, "0.5", ""},        // legs averaged over a length: one in every other stirrup
        {9, "2.5", ""},
        {7, "8", "valore oltre il massimo di 100 mm"},  // St(1,1): a stirrup 8 m thick
        {8, "-0.012", "valore negativo"},
        {42, "0", ""},         // Fp(2,3): bent bars without bars
        {1, "1e300", "valore fuori dai limiti di grandezza ammessi"},  // Hu of no beam
        {1, "1e-320", "valore fuori dai limiti di grandezza ammessi"},
        {1, "-0.5", "valore negativo"},
        {1, "1E-30", ""},      // the smallest non-zero magnitude
        {1, "10", ""},         // the deepest section
        {31, "3.2", "valore oltre il massimo di 180°"},  // beta
        {31, "-0.1", "valore negativo"},
        {30, "0.2967", ""},    // teta of 17°: the run says it cannot check shear with it
        {30, "0", "valore nullo o negativo"},
        {30, "1.6", "valore oltre il massimo di 90°"},
        {36, "-0.785", "valore negativo"},  // alfaP
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.riga) + ": " + c.valore);
        auto v = righe;
        v[c.riga - 1] = c.valore;
        TraReader r(Unisci(v));
        TAGLIO letto;
        Rifiuto perche;
        const bool sano = *c.motivo == '\0';
        EXPECT_EQ(ReadTagl(letto, r, "2.1", -1, &perche), sano);
        EXPECT_EQ(r.AllaFine(), sano);
        if (sano) continue;
        EXPECT_EQ(perche.record, "dati del taglio");
        EXPECT_EQ(perche.riga, static_cast<int>(c.riga));
        EXPECT_EQ(perche.valore, c.valore);
        EXPECT_EQ(perche.motivo, c.motivo);
    }
}

TEST(TAGLIORecord, TheSpacingsAcrossTheFibresAreThoseOfTheSpacingAndTheAngles) {
    // Strips at 30 cm: at 45° 0.3 × sin 45° = 0.2121 m across the fibres; along the axis
    // (0°) and at 180° nothing, the latter a hair below 0 with the dialogs' π.
    struct Caso {
        double beta, pasRinf1;
        bool sano;
    } casi[] = {
        {Angolo45, 0.3 * 0.7071067812, true},
        {Angolo45, -0.3 * 0.7071067812, false},  // the fibre's share silently 0
        {Angolo45, 0.3, false},                  // the spacing along the axis
        {0, 0, true},
        {3.14159265359, 0, true},
        {3.14159265359, std::sin(3.14159265359) * 0.3, true},
    };
    for (const Caso& c : casi) {
        TAGLIO t = TaglioDistinto();
        t.PasRinf = 0.3;
        t.beta = c.beta;
        t.pasRinf1 = c.pasRinf1;
        t.pasRinf2 = TAGLIO::PassoTrasversale(t.PasRinf, t.beta1);
        TraWriter w;
        SalvaTagl(t, w);
        TraReader r(w.bytes());
        TAGLIO letto;
        Rifiuto perche;
        EXPECT_EQ(ReadTagl(letto, r, "2.1", -1, &perche), c.sano) << c.beta << ' ' << c.pasRinf1;
        if (c.sano) continue;
        EXPECT_EQ(perche.riga, 25);  // named on its own line, though the angles come after it
        EXPECT_EQ(perche.campo, "passo dei nastri a taglio ortogonale alle fibre (pasRinf1)");
    }
}

// A refused value is named in words with its code name.
TEST(TAGLIORecord, ARefusedValueIsNamedInWords) {
    TraWriter w;
    SalvaTagl(TaglioDistinto(), w);
    auto righe = Righe(w.bytes());
    righe[6] = "8";
    TraReader r(Unisci(righe));
    TAGLIO letto;
    Rifiuto perche;
    ASSERT_FALSE(ReadTagl(letto, r, "2.1", -1, &perche));
    EXPECT_EQ(TestoRifiuto(perche), "dati del taglio, riga 7, diametro della staffatura 1 (St(1,1)) = 8: valore oltre "
                                    "il massimo di 100 mm");
}
