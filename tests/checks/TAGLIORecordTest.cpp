#include "checks/TAGLIORecord.h"

#include "checks/TAGLIO.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace miradux;
using namespace miradux::prova;

namespace {

// Every saved member and table cell with its own value.
TAGLIO TaglioDistinto() {
    TAGLIO t;
    double v = 0.5;
    for (double* m : {&t.Hu, &t.Bw, &t.Asl, &t.Acs, &t.Kp, &t.Ac, &t.Arinf, &t.PasRinf, &t.pasRinf1, &t.pasRinf2,
                      &t.BfRinf, &t.spRinf, &t.teta, &t.beta, &t.beta1, &t.Hsol, &t.alfaP, &t.pasBR})
        *m = (v += 0.125);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j) {
            t.setSt(i, j, 0.01 * i + 0.001 * j);
            t.setFp(i, j, 0.02 * i + 0.003 * j);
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
    ReadTagl(letto, r, "2.1", -1);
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
        ReadTagl(letto, r, c.versione, c.vecchiaRelease);
        EXPECT_EQ(50 - RigheRimaste(r), c.righeLette) << c.versione << ' ' << c.vecchiaRelease;
        EXPECT_EQ(letto.Hsol, t.Hsol);
        EXPECT_EQ(letto.alfaP, c.righeLette >= 49 ? t.alfaP : 0.0);
        EXPECT_EQ(letto.Fp(4, 3), c.righeLette >= 49 ? t.Fp(4, 3) : 0.0);
        EXPECT_EQ(letto.pasBR, c.righeLette == 50 ? t.pasBR : 0.0);
    }
}

TEST(TAGLIORecord, ReadingStopsSilentlyAtACutOrAnIntegerOutOfRange) {
    const TAGLIO t = TaglioDistinto();
    TraWriter w;
    SalvaTagl(t, w);
    const auto righe = Righe(w.bytes());
    {
        // Cut after line 20: Hu ... Arinf loaded, KRinf onwards as before.
        TraReader r(Unisci({righe.begin(), righe.begin() + 20}));
        TAGLIO letto;
        letto.NoStaffe = true;
        ReadTagl(letto, r, "2.1", -1);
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
        ReadTagl(letto, r, "2.1", -1);
        EXPECT_EQ(letto.Arinf, t.Arinf);
        EXPECT_EQ(letto.KRinf, 0);
        EXPECT_EQ(letto.NStrati, 0);
        EXPECT_EQ(RigheRimaste(r), 29);  // lines 22 to 50 are left for the next reader
    }
}
