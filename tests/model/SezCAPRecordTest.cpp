#include "model/SezCAPRecord.h"

#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <vector>

using namespace miradux;
using namespace miradux::prova;

namespace {

SezCAP SezioneVuota() {
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    return s;
}

int ContaRighe(const std::string& bytes) {
    int n = 0;
    for (std::size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n;
}

// A T section with bars, strands, fibre at the three positions and lateral strips.
SezCAP SezioneCompleta() {
    SezCAP s = SezioneVuota();
    s.Nt = 2;
    s.Nl = 2;
    s.Np = 1;
    s.Forma = 1;
    const double tr[2][3] = {{0.8, 0.8, 0.12}, {0.3, 0.3, 0.48}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) s.setTr(i, j, tr[i - 1][j - 1]);
    // Whole bar and strand counts, then sizes in m and areas in m².
    for (int j = 2; j <= 5; ++j) {
        s.setAf(1, j, 0.01 * j + 0.001);
        s.setAf(2, j, 0.02 * j + 0.003);
    }
    s.setAf(1, 1, 3);
    s.setAf(2, 1, 2);
    const double ap[6] = {2, 0.05, 0.0152, 0.000139, 0.000278, 3};  // strand type 3
    for (int j = 1; j <= 6; ++j) s.setAp(1, j, ap[j - 1]);
    for (int k = 0; k <= 2; ++k) {
        s.setArinf(k, 0.000045 * (k + 1));
        s.setKRinf(k, 5 + k);
        s.setspRinf(k, 0.000225 * (k + 1));
        s.setBfRinf(k, 0.1 + 0.05 * k);
        s.setNStrati(k, k == 0 ? 1 : 2);
        s.setNstrisce(k, k + 2);
    }
    for (int i = 1; i <= 4; ++i) s.setPosStrati(i, 0.05 * i + 0.01);
    s.Sr = 0.7;
    s.LaInf = 250;
    s.LaSup = 180.5;
    s.ta = 0.001;
    s.tc = 0.02;
    s.TraveSpessore = true;
    s.Yi = 0.15;  // not in the record
    s.Rc = 0.03;  // not in the record
    return s;
}

void AttesoUguale(const SezCAP& a, const SezCAP& b) {
    EXPECT_EQ(a.Nt, b.Nt);
    EXPECT_EQ(a.Nl, b.Nl);
    EXPECT_EQ(a.Np, b.Np);
    EXPECT_EQ(a.Forma, b.Forma);
    for (int i = 1; i <= b.Nt; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(a.Tr(i, j), b.Tr(i, j)) << i << ',' << j;
    for (int i = 1; i <= b.Nl; ++i)
        for (int j = 1; j <= 5; ++j) EXPECT_EQ(a.Af(i, j), b.Af(i, j)) << i << ',' << j;
    for (int i = 1; i <= b.Np; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(a.Ap(i, j), b.Ap(i, j)) << i << ',' << j;
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(a.Arinf(k), b.Arinf(k));
        EXPECT_EQ(a.KRinf(k), b.KRinf(k));
        EXPECT_EQ(a.spRinf(k), b.spRinf(k));
        EXPECT_EQ(a.BfRinf(k), b.BfRinf(k));
        EXPECT_EQ(a.NStrati(k), b.NStrati(k));
        EXPECT_EQ(a.Nstrisce(k), b.Nstrisce(k));
    }
    for (int i = 1; i <= b.Nstrisce(2); ++i) EXPECT_EQ(a.PosStrati(i), b.PosStrati(i));
    EXPECT_EQ(a.Sr, b.Sr);
    EXPECT_EQ(a.LaInf, b.LaInf);
    EXPECT_EQ(a.LaSup, b.LaSup);
    EXPECT_EQ(a.ta, b.ta);
    EXPECT_EQ(a.tc, b.tc);
}

}  // namespace

TEST(SezCAPRecord, LineCountFollowsTheCounts) {
    // Lines: 4 + 3 Nt + 5 Nl + 6 Np + 18 + Nstrisce(2) + 6.
    SezCAP rett = SezioneVuota();
    rett.Nt = 1;
    rett.Nl = 2;  // 4 + 3 + 10 + 0 + 18 + 0 + 6 = 41
    TraWriter w1;
    SalvaSez(rett, w1);
    EXPECT_EQ(ContaRighe(w1.bytes()), 41);

    TraWriter w2;  // 4 + 6 + 10 + 6 + 18 + 4 + 6 = 54
    SalvaSez(SezioneCompleta(), w2);
    EXPECT_EQ(ContaRighe(w2.bytes()), 54);
}

TEST(SezCAPRecord, RoundTripRestoresTheRecordAndNotWhatItLeavesOut) {
    const SezCAP s = SezioneCompleta();
    TraWriter w;
    SalvaSez(s, w);
    TraReader r(w.bytes());
    SezCAP letta = SezioneVuota();
    letta.Rc = 0.02;
    EXPECT_TRUE(ReadSez(letta, r, "2.1"));
    EXPECT_TRUE(r.AllaFine());
    AttesoUguale(letta, s);
    EXPECT_TRUE(letta.TraveSpessore);
    EXPECT_EQ(letta.Yi, 0.0);   // the prestressing resultant height is not saved
    EXPECT_EQ(letta.Rc, 0.02);  // nor the corner radius
}

TEST(SezCAPRecord, OlderVersionLeavesTheFlatBeamFlagForTheNextReader) {
    TraWriter w;
    SalvaSez(SezioneCompleta(), w);
    TraReader r(w.bytes());
    SezCAP letta = SezioneVuota();
    EXPECT_TRUE(ReadSez(letta, r, "2.0"));
    AttesoUguale(letta, SezioneCompleta());
    EXPECT_FALSE(letta.TraveSpessore);
    bool resto = false;
    ASSERT_TRUE(r.Bool(resto));
    EXPECT_TRUE(resto);
    EXPECT_TRUE(r.AllaFine());
}

TEST(SezCAPRecord, EveryNumberFormAndTheFlagWordAreRead) {
    // One layer written as .02, 0.02 and 2E-02; no bars, strands or fibre.
    std::string f = "1\r\n0\r\n0\r\n0\r\n.02\r\n0.02\r\n2E-02\r\n";
    for (int k = 0; k < 3; ++k) f += "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    f += "0\r\n0\r\n0\r\n.001\r\n2E-2\r\n#TRUE#\r\n";
    TraReader r(f);
    SezCAP s = SezioneVuota();
    EXPECT_TRUE(ReadSez(s, r, "2.1"));
    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(s.Tr(1, j), 0.02);
    EXPECT_DOUBLE_EQ(s.ta, 0.001);
    EXPECT_DOUBLE_EQ(s.tc, 0.02);
    EXPECT_TRUE(s.TraveSpessore);
    EXPECT_TRUE(r.AllaFine());
}

TEST(SezCAPRecord, ValuesNoBeamCanHaveMakeItUnsound) {
    TraWriter w;
    SalvaSez(SezioneCompleta(), w);
    const auto righe = Righe(w.bytes());
    // Lines of the record of SezioneCompleta: 1-4 Nt, Nl, Np, Forma; 5-10 layers; 11-20
    // bars; 21-26 strands; per fibre position k = 0, 1, 2 six lines from 27 + 6k (area,
    // product, thickness, width, plies, strips); 45-48 lateral strip heights; 49-53 Sr,
    // LaInf, LaSup, ta, tc; 54 TraveSpessore. The bottom face (bottom width of layer 2) is
    // 0.30 m wide and holds two strips of 0.10 m of product 5.
    struct Caso {
        int riga;
        const char* valore;
        std::string motivo;  // "" for a sound record
    };
    const std::string fuori = "valore fuori dai limiti ";
    const std::string grandezza = "valore fuori dai limiti di grandezza ammessi";
    const std::string oltre = "valore oltre il massimo di ";
    const Caso casi[] = {
        {1, "51", fuori + "0 - 50"}, {1, "-1", fuori + "0 - 50"},  // layers 0..50
        {2, "21", fuori + "0 - 20"}, {2, "-2", fuori + "0 - 20"},  // bar levels 0..20
        {3, "21", fuori + "0 - 20"},                               // strand levels 0..20
        {4, "3", fuori + "0 - 2"},   {4, "2", ""},                 // rectangle, T, generic
        {44, "11", fuori + "0 - 10"}, {44, "-1", fuori + "0 - 10"},  // lateral pairs 0..10
        // Products: any row of a product table; one the table lacks keeps its strip sizes.
        {28, "0", ""}, {28, "9", ""}, {28, "100", ""},
        {28, "101", fuori + "0 - 100"}, {40, "-3", fuori + "0 - 100"},
        {31, "9", ""}, {31, "-1", fuori + "0 - 1000"}, {43, "3", ""},  // plies: never negative
        {32, "3", ""},                                             // 3 × 0.10 m on 0.30 m
        {32, "4", ""},  // 4 × 0.10 m: kept as saved, and "Calcolo" says that they do not fit
        {32, "11", fuori + "0 - 10"}, {32, "-1", fuori + "0 - 10"},
        {30, "0", ""}, {30, "-0.1", "valore negativo"}, {42, "-0.5", "valore negativo"},
        {27, "-0.0001", "valore negativo"},                        // a negative fibre area
        {29, "0.2", oltre + "100 mm"},                             // all plies 200 mm thick
        {6, "-0.57", "valore negativo"},                           // a negative flange width
        {5, "10", ""}, {5, "10.5", oltre + "10 m"},                // a flange of 10.5 m
        {11, "2.5", "valore non intero"}, {11, "1001", oltre + "1000"},  // bars in a level
        {12, "0.2", oltre + "100 mm"},                             // a bar of 200 mm
        {14, "-0.04", "valore negativo"},                          // a level below the section
        {21, "1.5", "valore non intero"},                          // strands in a level
        {26, "6", ""}, {26, "7", oltre + "6"}, {26, "2.5", "valore non intero"},  // strand type
        {45, "-0.05", "valore negativo"}, {45, "11", oltre + "10 m"},  // lateral strip height
        {50, "-1", "valore negativo"}, {50, "20000", oltre + "10000 mm"},  // anchorage, mm
        {52, "0.02", oltre + "10 mm"},                             // adhesive 20 mm thick
        {53, "0.2", oltre + "100 mm"},                             // concrete layer 200 mm
        {5, "1e300", grandezza}, {49, "1e-320", grandezza}, {49, "1E10", ""}, {49, "1E-30", ""},
        {2, "1.5", "valore non leggibile"}, {54, "TRUE", "valore non leggibile"},  // not the line's type
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.riga) + ": " + c.valore);
        auto v = righe;
        v[static_cast<std::size_t>(c.riga - 1)] = c.valore;
        TraReader r(Unisci(v));
        SezCAP s = SezioneVuota();
        Rifiuto perche;
        EXPECT_EQ(ReadSez(s, r, "2.1", &perche), c.motivo.empty());
        // Whatever stopped the record, the section holds no count beyond its tables.
        EXPECT_TRUE(s.Nt >= 0 && s.Nt <= SezCAP::MaxStrati);
        EXPECT_TRUE(s.Nl >= 0 && s.Nl <= SezCAP::MaxLivelli);
        EXPECT_TRUE(s.Nstrisce(2) >= 0 && s.Nstrisce(2) <= SezCAP::MaxStrisceLaterali);
        if (c.motivo.empty()) continue;
        EXPECT_EQ(perche.record, "dati della sezione");
        EXPECT_EQ(perche.riga, c.riga);
        EXPECT_EQ(perche.valore, c.valore);
        EXPECT_EQ(perche.motivo, c.motivo);
    }
}

// An outline whose layers were all emptied in the dialog has none, and its record reads.
TEST(SezCAPRecord, AnOutlineWithoutLayersIsRead) {
    // No layer, bar, strand or fibre: 4 counts, 18 fibre values, 6 lengths and the flag.
    std::string f = "0\r\n0\r\n0\r\n2\r\n";
    for (int i = 0; i < 18 + 5; ++i) f += "0\r\n";
    TraReader r(f + "#FALSE#\r\n");
    SezCAP s = SezioneVuota();
    s.Nt = 3;
    EXPECT_TRUE(ReadSez(s, r, "2.1"));
    EXPECT_EQ(s.Nt, 0);
    EXPECT_EQ(s.Forma, 2);
    EXPECT_TRUE(r.AllaFine());
}

TEST(SezCAPRecord, ACutRecordIsUnsoundAndKeepsWhatWasRead) {
    // Nt 2 but only one row and a half: Tr(2,1) read, then the end of the file.
    TraReader r("2\r\n0\r\n0\r\n0\r\n0.3\r\n0.3\r\n0.5\r\n0.4\r\n");
    SezCAP s = SezioneVuota();
    EXPECT_FALSE(ReadSez(s, r, "2.1"));
    EXPECT_EQ(s.Nt, 2);
    EXPECT_DOUBLE_EQ(s.Tr(2, 1), 0.4);
    EXPECT_EQ(s.Sr, 0.0);  // never reached
}
