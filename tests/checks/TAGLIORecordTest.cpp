#include "checks/TAGLIORecord.h"

#include "checks/TAGLIO.h"
#include "model/Archivio.h"
#include "model/CampiRecord.h"
#include "model/PiGreco.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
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
        {28, "1e-07", "valore sotto il minimo di 0.001 mm"},  // thinner than any ply
        {24, "-0.2", "valore negativo"},  // PasRinf
        // pasRinf1 is sin(beta) times the spacing: 1.5 m × sin(2 rad) = 1.5 × 0.9092974268 = 1.36394614 m,
        // named with the spacing and the angle (2 × 180 / 3.14159265359 = 114.591559°) it follows from.
        {25, "-0.2", "valore di -0.2 m, diverso da quello che danno i dati: 1.36394614 m da PasRinf = 1.5 m "
                     "(riga 24) e beta = 114.591559° (riga 31)"},
        {25, "1.37", "valore di 1.37 m, diverso da quello che danno i dati: 1.36394614 m da PasRinf = 1.5 m "
                     "(riga 24) e beta = 114.591559° (riga 31)"},
        {25, "1.3639461", ""},  // written to eight figures
        {25, "-11", "valore fuori dall'intervallo -10 - 10 m"},
        {9, "0", ""},          // St(1,3): a set with no leg, which counts for nothing
        {9, "0.5", ""},        // legs averaged over a length: one in every other stirrup
        {9, "2.5", ""},
        {7, "8", "valore oltre il massimo di 100 mm"},  // St(1,1): a stirrup 8 m thick
        {8, "-0.012", "valore negativo"},
        {42, "0", ""},         // Fp(2,3): bent bars without bars
        // Hu, the depth that the section and its levels give: within the section, at any magnitude.
        {1, "1e300", "valore oltre il massimo di 10 m"},
        {1, "1e-320", ""},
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

// Read within the rounding of ten figures, they take the values that the spacing and the
// angles give.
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
        if (c.sano) {
            EXPECT_EQ(letto.pasRinf1, TAGLIO::PassoTrasversale(0.3, c.beta)) << c.beta;
            continue;
        }
        EXPECT_EQ(perche.riga, 25);  // named on its own line, though the angles come after it
        EXPECT_EQ(perche.campo, "passo dei nastri a taglio ortogonale alle fibre (pasRinf1)");
    }
}

// Wraps of a product with fibre have plies, and fibres at an angle that some spacing keeps
// apart. Wraps keep whatever sizes they hold, whatever their product: those that disagree with
// a product of the table are told (ScartoNastriTaglio) and open as the project's own; strips
// that overlap are read as they are, for the loader to space them, wraps with fibre but no area
// for opening to derive it, and a slab whatever its thickness, for opening to clear one that
// does not count.
TEST(TAGLIORecord, WrapsWithFibreHavePliesAndAnAngleThatSomeSpacingKeepsApart) {
    Archivio tabella;
    InizArchivio(tabella);
    // Wraps of product K, one ply, at `passo` along the axis with the fibres at beta, as the
    // strengthening dialog leaves them: the table's sizes, the spacings across the fibres and
    // the area the table's strip of one ply over the spacing in metres / 100.
    const auto fasce = [&tabella](TAGLIO& t, int K, double passo, double beta) {
        t.TipoConf = 1;
        t.KRinf = K;
        t.NStrati = 1;
        t.BfRinf = tabella.Numero(K, 3);
        t.spRinf = tabella.Numero(K, 4);
        t.PasRinf = passo;
        t.beta = t.beta1 = beta;
        t.pasRinf1 = t.pasRinf2 = TAGLIO::PassoTrasversale(passo, beta);
        t.Arinf = tabella.Numero(K, 2) / (passo / 100);
    };
    // Product 5: 0.10 m × 0.225 mm, 2.25e-5 m² a strip of one ply; at 0.30 m the area is
    // 2.25e-5 / 0.003 = 0.0075. Lines 22 NStrati, 31 beta.
    using M = std::optional<MisuraNastri>;
    struct Caso {
        const char* nome;
        std::function<void(TAGLIO&)> cambia;
        int riga;  // 0: sound
        std::string motivo;
        M scarto;  // what disagrees with the table's product, when sound
    };
    const Caso casi[] = {
        {"come la tabella", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90); }, 0, "", {}},
        // Product 5 edited in the archive of edition "C": plies 4 times as thick, or 15 cm wide.
        {"spessore per 4", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.spRinf *= 4; }, 0, "", MisuraNastri::Spessore},
        {"larghezza di 15 cm", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.BfRinf = 0.15; }, 0, "",
         MisuraNastri::Larghezza},
        // Confirmed before the outline existed: opening derives the area. Without plies it
        // cannot: the product gives no fibre.
        {"area nulla", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.Arinf = 0; }, 0, "", {}},
        {"area nulla senza strati", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.Arinf = 0, t.NStrati = 0; }, 22,
         "nessuno strato per nastri a taglio di un prodotto con larghezza, spessore e passo", {}},
        // An area does not make up for the plies: the thickness and the area have no ply of the
        // product to stand for.
        {"area senza strati", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.NStrati = 0; }, 22,
         "nessuno strato per nastri a taglio di un prodotto con larghezza, spessore e passo", {}},
        // Continuous sheets need no spacing, and count their thickness: without plies they are
        // refused all the same; without a thickness they count nothing and are sound.
        {"fogli continui senza strati",
         [&](TAGLIO& t) { fasce(t, 5, 0, Angolo90), t.FogliContinui = true, t.NStrati = 0, t.Arinf = 0; }, 22,
         "nessuno strato per fogli continui a taglio di un prodotto con spessore", {}},
        {"fogli continui senza strati né spessore",
         [&](TAGLIO& t) { fasce(t, 5, 0, Angolo90), t.FogliContinui = true, t.NStrati = 0, t.spRinf = 0, t.Arinf = 0; },
         0, "", {}},
        // A project made elsewhere: the area two plies of the product, 2 × 2.25e-5 m².
        {"area di un altro programma", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.Arinf = 4.5e-5; }, 0, "", {}},
        // No spacing: the dialog leaves the area as it was.
        {"senza passo", [&](TAGLIO& t) { fasce(t, 5, 0.3, 0), t.PasRinf = t.pasRinf1 = t.pasRinf2 = 0; }, 0, "", {}},
        // Another archive's product 9: whatever sizes.
        {"prodotto 9", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.KRinf = 9, t.spRinf *= 4; }, 0, "", {}},
        // Own sizes (no product): with or without an area; none while a size or the spacing is 0.
        {"geometria propria", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.KRinf = 0; }, 0, "", {}},
        {"geometria propria senza area", [&](TAGLIO& t) { fasce(t, 5, 0.3, Angolo90), t.KRinf = 0, t.Arinf = 0; },
         0, "", {}},
        {"geometria propria senza passo",
         [&](TAGLIO& t) { fasce(t, 5, 0.3, 0), t.KRinf = 0, t.Arinf = 0, t.PasRinf = t.pasRinf1 = t.pasRinf2 = 0; },
         0, "", {}},
        // 10 cm strips at 5 cm overlap, whatever the strut angle; 20 cm strips at 27 cm and 45°
        // too (19.09 cm across the fibres).
        {"nastri a 5 cm", [&](TAGLIO& t) { fasce(t, 5, 0.05, Angolo90); }, 0, "", {}},
        {"nastri da 20 cm a 27 cm e 45°", [&](TAGLIO& t) { fasce(t, 7, 0.27, Angolo45); }, 0, "", {}},
        // Fibres at 0.5° or 179.5°: 10 cm strips stand 1000 × sin 0.5° = 8.73 cm apart across
        // the fibres at the largest spacing a project holds, 10 m, less than their width; at 1°,
        // 1000 × sin 1° = 17.45 cm. Continuous sheets, and strips without a spacing, take any angle.
        {"fibre a 0.5°", [&](TAGLIO& t) { fasce(t, 5, 0.3, Radianti(0.5)); }, 31,
         "fibre inclinate di 0.5° sull'asse: nastri larghi 10 cm si sovrappongono a ogni passo fino al massimo di "
         "1000 cm",
         {}},
        {"fibre a 179.5°", [&](TAGLIO& t) { fasce(t, 5, 0.3, Radianti(179.5)); }, 31,
         "fibre inclinate di 179.5° sull'asse: nastri larghi 10 cm si sovrappongono a ogni passo fino al massimo di "
         "1000 cm",
         {}},
        {"fibre a 1°", [&](TAGLIO& t) { fasce(t, 5, 0.3, Radianti(1)); }, 0, "", {}},
        {"fogli continui a 0.5°", [&](TAGLIO& t) { fasce(t, 5, 0.3, Radianti(0.5)), t.FogliContinui = true; }, 0, "",
         {}},
        {"fibre a 0.5° senza passo",
         [&](TAGLIO& t) { fasce(t, 5, 0.3, Radianti(0.5)), t.PasRinf = t.pasRinf1 = t.pasRinf2 = 0; }, 0, "", {}},
        // A slab as thick as the 0.50 m beam, or thicker: read, for opening to clear it.
        {"solaio di 60 cm", [](TAGLIO& t) { t.OkSol = true, t.Hsol = 0.6; }, 0, "", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TAGLIO t;
        t.teta = Angolo45;
        c.cambia(t);
        TraWriter w;
        SalvaTagl(t, w);
        TraReader r(w.bytes());
        TAGLIO letto;
        Rifiuto perche;
        EXPECT_EQ(ReadTagl(letto, r, "2.1", -1, &perche), c.riga == 0);
        if (c.riga == 0) {
            EXPECT_EQ(letto.PasRinf, t.PasRinf);
            EXPECT_EQ(letto.spRinf, t.spRinf);
            const auto scarto = ScartoNastriTaglio(letto, tabella);
            EXPECT_EQ(scarto ? M(scarto->misura) : M(), c.scarto);
            continue;
        }
        EXPECT_EQ(perche.riga, c.riga);
        EXPECT_EQ(perche.motivo, c.motivo);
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
