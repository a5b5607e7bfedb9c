#include "model/SezCAPRecord.h"

#include "model/SezCAP.h"
#include "model/TraFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace miradux;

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
    for (int j = 1; j <= 5; ++j) {
        s.setAf(1, j, 0.01 * j + 0.001);
        s.setAf(2, j, 0.02 * j + 0.003);
    }
    for (int j = 1; j <= 6; ++j) s.setAp(1, j, 1.0 / (j + 2));
    for (int k = 0; k <= 2; ++k) {
        s.setArinf(k, 0.000045 * (k + 1));
        s.setKRinf(k, 5 + k);
        s.setspRinf(k, 0.000225 * (k + 1));
        s.setBfRinf(k, 0.1 + 0.05 * k);
        s.setNStrati(k, k + 1);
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
    ReadSez(letta, r, "2.1");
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
    ReadSez(letta, r, "2.0");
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
    ReadSez(s, r, "2.1");
    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(s.Tr(1, j), 0.02);
    EXPECT_DOUBLE_EQ(s.ta, 0.001);
    EXPECT_DOUBLE_EQ(s.tc, 0.02);
    EXPECT_TRUE(s.TraveSpessore);
    EXPECT_TRUE(r.AllaFine());
}

TEST(SezCAPRecord, TooManyLayersStopAfterTheFiftiethRow) {
    // Nt 60: rows 1-50 read (row i holds i, i+0.25, i+0.5), the first value of row 51
    // is taken and the record stops; Nt is cut to the 50 rows the table holds.
    std::ostringstream f;
    f << "60\r\n0\r\n0\r\n2\r\n";
    for (int i = 1; i <= 60; ++i) f << i << "\r\n" << i + 0.25 << "\r\n" << i + 0.5 << "\r\n";
    TraReader r(f.str());
    SezCAP s = SezioneVuota();
    ReadSez(s, r, "2.1");
    EXPECT_EQ(s.Nt, 50);
    EXPECT_EQ(s.Forma, 2);
    EXPECT_DOUBLE_EQ(s.Tr(50, 3), 50.5);
    EXPECT_EQ(s.Arinf(0), 0.0);
    double prossimo = 0;
    ASSERT_TRUE(r.Double(prossimo));
    EXPECT_DOUBLE_EQ(prossimo, 51.25);  // out of step for whoever reads next
}

TEST(SezCAPRecord, DamagedLinesStopTheRecordWithCountsTheTablesHold) {
    struct Caso {
        const char* nome;
        std::string file;
        int Nt, Nl, Nstrisce2;
    };
    std::string fibraConOnzeLaterali;
    for (int k = 0; k < 2; ++k) fibraConOnzeLaterali += "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    fibraConOnzeLaterali += "0\r\n0\r\n0\r\n0.1\r\n1\r\n11\r\n";
    for (int i = 1; i <= 12; ++i) fibraConOnzeLaterali += "0.5\r\n";
    const Caso casi[] = {
        // Nt 2 but only one row and a half: Tr(2,1) read, then the end of the file.
        {"file tronco", "2\r\n0\r\n0\r\n0\r\n0.3\r\n0.3\r\n0.5\r\n0.4\r\n", 2, 0, 0},
        // An integer line holding a decimal ends the record at Nl: Nt was read.
        {"intero non valido", "1\r\n1.5\r\n0\r\n0\r\n", 1, 0, 0},
        // A negative count reads no row and stops.
        {"conteggio negativo", "1\r\n-2\r\n0\r\n0\r\n0.3\r\n0.3\r\n0.5\r\n0\r\n", 1, 0, 0},
        // Eleven lateral strips: ten heights read, the count cut to 10.
        {"strisce laterali", "0\r\n0\r\n0\r\n0\r\n" + fibraConOnzeLaterali, 0, 0, 10},
    };
    for (const auto& c : casi) {
        TraReader r(c.file);
        SezCAP s = SezioneVuota();
        ReadSez(s, r, "2.1");
        EXPECT_EQ(s.Nt, c.Nt) << c.nome;
        EXPECT_EQ(s.Nl, c.Nl) << c.nome;
        EXPECT_EQ(s.Nstrisce(2), c.Nstrisce2) << c.nome;
        EXPECT_EQ(s.Sr, 0.0) << c.nome;  // never reached
    }
}
