#include "materials/MATERIALIRecord.h"

#include "materials/MATERIALI.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace miradux;
using namespace miradux::prova;

namespace {

// Every saved member gets its own value, so that a swapped pair shows up.
MATERIALI MaterialiDistinti() {
    MATERIALI m;
    const std::vector<double*> d = {&m.alfa, &m.Rck,   &m.fck,  &m.fctm, &m.RckS, &m.fckS,  &m.fctmS, &m.Gamcp,
                                    &m.fbdP, &m.mg,    &m.Es,   &m.fyk,  &m.Gams, &m.epsu,  &m.epsuR, &m.Er,
                                    &m.Err,  &m.alfaFe, &m.eruL, &m.eruF, &m.eruDP, &m.eruP, &m.eruDN, &m.eruN,
                                    &m.Yr,   &m.YrdA,  &m.YrdF, &m.YrdT, &m.tauAd, &m.mr,   &m.na,    &m.Nl,
                                    &m.Kcr,  &m.Ga,    &m.k,    &m.Ep,   &m.fp1k, &m.fpk,   &m.GamP,  &m.epsuP};
    for (std::size_t i = 0; i < d.size(); ++i) *d[i] = 1.5 + static_cast<double>(i) / 7.0;
    m.setMf(1, 7.25);
    m.setMf(2, 15.5);
    m.setMf(3, 6.125);
    m.classeC = 3;
    m.classeA = 4;
    m.ClassEsposiz = 5;
    m.CondAmb = 2;
    m.TipoLegAcciaio = 1;
    m.TipoLegAcciaioP = 1;
    m.MediFlex = 0;
    m.MediTag = 1;
    m.CodeIllim = true;
    m.Hres = true;
    m.Hmod = false;
    m.ValoriNorma = true;
    m.ValoriMediCls = true;
    m.ValoriMediAs = false;
    m.ValoriMediAp = true;
    m.TipoAcciaio = "C";
    return m;
}

// The members of lines 1-44 and 45-59, compared between two objects.
void AttesoUguale1a44(const MATERIALI& a, const MATERIALI& b) {
    for (auto p : {&MATERIALI::alfa, &MATERIALI::Rck, &MATERIALI::fck, &MATERIALI::fctm, &MATERIALI::RckS,
                   &MATERIALI::fckS, &MATERIALI::fctmS, &MATERIALI::Gamcp, &MATERIALI::fbdP, &MATERIALI::mg,
                   &MATERIALI::Es, &MATERIALI::fyk, &MATERIALI::Gams, &MATERIALI::epsu, &MATERIALI::epsuR,
                   &MATERIALI::Er, &MATERIALI::Err, &MATERIALI::alfaFe, &MATERIALI::eruL, &MATERIALI::eruF,
                   &MATERIALI::eruDP, &MATERIALI::eruP, &MATERIALI::eruDN, &MATERIALI::eruN, &MATERIALI::Yr,
                   &MATERIALI::YrdA, &MATERIALI::YrdF, &MATERIALI::YrdT, &MATERIALI::tauAd, &MATERIALI::mr,
                   &MATERIALI::na, &MATERIALI::Nl, &MATERIALI::Kcr, &MATERIALI::Ga})
        EXPECT_EQ(a.*p, b.*p);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(a.Mf(i), b.Mf(i));
    for (auto p : {&MATERIALI::classeC, &MATERIALI::classeA, &MATERIALI::ClassEsposiz, &MATERIALI::CondAmb})
        EXPECT_EQ(a.*p, b.*p);
    for (auto p : {&MATERIALI::CodeIllim, &MATERIALI::Hres, &MATERIALI::Hmod}) EXPECT_EQ(a.*p, b.*p);
}

void AttesoUguale45a59(const MATERIALI& a, const MATERIALI& b) {
    for (auto p : {&MATERIALI::k, &MATERIALI::Ep, &MATERIALI::fp1k, &MATERIALI::fpk, &MATERIALI::GamP,
                   &MATERIALI::epsuP})
        EXPECT_EQ(a.*p, b.*p);
    for (auto p : {&MATERIALI::TipoLegAcciaio, &MATERIALI::TipoLegAcciaioP, &MATERIALI::MediFlex,
                   &MATERIALI::MediTag})
        EXPECT_EQ(a.*p, b.*p);
    for (auto p : {&MATERIALI::ValoriNorma, &MATERIALI::ValoriMediCls, &MATERIALI::ValoriMediAs,
                   &MATERIALI::ValoriMediAp})
        EXPECT_EQ(a.*p, b.*p);
    EXPECT_EQ(a.TipoAcciaio, b.TipoAcciaio);
}

}  // namespace

TEST(MATERIALIRecord, FiftyNineLinesInTheRecordOrder) {
    const MATERIALI m = MaterialiDistinti();
    TraWriter w;
    SalvaMat(m, w);
    const auto righe = Righe(w.bytes());
    ASSERT_EQ(righe.size(), 59u);
    // Spots where the record order differs from the declaration order.
    EXPECT_EQ(LeggiDouble(righe[22]), m.Er);    // line 23
    EXPECT_EQ(LeggiDouble(righe[23]), m.Err);   // line 24
    EXPECT_EQ(LeggiDouble(righe[28]), m.eruP);  // line 29, between eruDP and eruDN
    EXPECT_EQ(righe[16], "#TRUE#");             // line 17 CodeIllim
    EXPECT_EQ(righe[17], "7.25");               // lines 18-20 Mf(1..3)
    EXPECT_EQ(righe[19], "6.125");
    EXPECT_EQ(righe[42], "#TRUE#");   // line 43 Hres
    EXPECT_EQ(righe[43], "#FALSE#");  // line 44 Hmod
    EXPECT_EQ(righe[47], "\"C\"");    // line 48 TipoAcciaio, quoted
    EXPECT_EQ(righe[58], "1");        // line 59 MediTag
}

TEST(MATERIALIRecord, RoundTripRestoresEveryValueIncludingAnEmptySteelName) {
    for (const char* nome : {"C", ""}) {
        MATERIALI m = MaterialiDistinti();
        m.TipoAcciaio = nome;
        TraWriter w;
        SalvaMat(m, w);
        TraReader r(w.bytes());
        MATERIALI letto;
        EXPECT_TRUE(ReadMat(letto, r, "2.1"));
        EXPECT_TRUE(r.AllaFine());
        AttesoUguale1a44(letto, m);
        AttesoUguale45a59(letto, m);
    }
}

TEST(MATERIALIRecord, OlderVersionReadsFortyFourLinesAndLeavesTheRestForTheNextRecord) {
    const MATERIALI m = MaterialiDistinti();
    TraWriter w;
    SalvaMat(m, w);
    TraReader r(w.bytes());
    const MATERIALI prima;  // stands for the values set before reading
    MATERIALI letto = prima;
    EXPECT_TRUE(ReadMat(letto, r, "2.0"));
    AttesoUguale1a44(letto, m);
    AttesoUguale45a59(letto, prima);
    int prossimo = -1;
    ASSERT_TRUE(r.Int(prossimo));  // line 45 is still there
    EXPECT_EQ(prossimo, m.TipoLegAcciaio);
}

TEST(MATERIALIRecord, TheFirstBadOrMissingLineStopsTheRecordAndMakesItUnsound) {
    const MATERIALI m = MaterialiDistinti();
    TraWriter w;
    SalvaMat(m, w);
    const auto righe = Righe(w.bytes());

    // Cut after line 30: eruDN is the last value read, eruN (line 31) keeps its value.
    {
        TraReader r(Unisci({righe.begin(), righe.begin() + 30}));
        MATERIALI letto;
        EXPECT_FALSE(ReadMat(letto, r, "2.1"));
        EXPECT_EQ(letto.eruDN, m.eruDN);
        EXPECT_EQ(letto.eruN, 0.0);
        EXPECT_EQ(letto.Yr, 0.0);
        EXPECT_FALSE(letto.Hres);
    }
    // Line 11 (classeC, an integer) holds 2.5: classeC and every later member keep
    // their values, line 12 is not taken by this record.
    {
        auto guaste = righe;
        guaste[10] = "2.5";
        TraReader r(Unisci(guaste));
        MATERIALI letto;
        EXPECT_FALSE(ReadMat(letto, r, "2.1"));
        EXPECT_EQ(letto.mg, m.mg);
        EXPECT_EQ(letto.classeC, 0);
        EXPECT_EQ(letto.Es, 0.0);
        double dopo = 0;
        ASSERT_TRUE(r.Double(dopo));
        EXPECT_EQ(dopo, m.Es);
    }
}

TEST(MATERIALIRecord, FactorsModuliAndStrengthsMustBePositive) {
    const MATERIALI m = MaterialiDistinti();
    TraWriter w;
    SalvaMat(m, w);
    const auto righe = Righe(w.bytes());
    // Lines of the record: Rck, fck, Gamcp, Es, fyk, Gams, Er, Err, alfaFe, Yr, YrdA, YrdF,
    // YrdT, mr, Ga, Ep, fp1k, fpk, GamP.
    const int positivi[] = {2, 3, 8, 12, 13, 14, 23, 24, 25, 32, 33, 34, 35, 37, 42, 49, 50, 51, 52};
    // RckS, fckS, fctmS: 0 until the debonding data give the substrate concrete.
    const int nonNegativi[] = {5, 6, 7};
    // fbdP (computed), the hardening ratio k and the conversion factors may be 0.
    const int liberi[] = {9, 39, 40, 47};
    const auto sano = [&](int riga, const char* valore) {
        auto v = righe;
        v[static_cast<std::size_t>(riga - 1)] = valore;
        TraReader r(Unisci(v));
        MATERIALI letto;
        return ReadMat(letto, r, "2.1");
    };
    for (int riga : positivi) {
        EXPECT_FALSE(sano(riga, "0")) << riga;
        EXPECT_FALSE(sano(riga, "-1.5")) << riga;
        EXPECT_TRUE(sano(riga, "1E-30")) << riga;
    }
    for (int riga : nonNegativi) {
        EXPECT_TRUE(sano(riga, "0")) << riga;
        EXPECT_FALSE(sano(riga, "-1")) << riga;
    }
    for (int riga : liberi) EXPECT_TRUE(sano(riga, "0")) << riga;
    // Magnitudes that no material has, whatever the member.
    for (const char* valore : {"1e300", "-2E10", "1e-320", "-1e-31"}) EXPECT_FALSE(sano(1, valore)) << valore;
}
