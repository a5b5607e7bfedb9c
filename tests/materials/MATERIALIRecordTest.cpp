#include "materials/MATERIALIRecord.h"

#include "materials/MATERIALI.h"
#include "materials/ValoriDelaminazione.h"
#include "model/CampiRecord.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

using namespace miradux;
using namespace miradux::prova;

namespace {

// What the record holds: the materials and the debonding results it carries beside them.
struct Record {
    MATERIALI m;
    ValoriDelaminazione d;
};

// The five debonding results of the record, in its order.
std::vector<double*> Risultati(ValoriDelaminazione& d) {
    return {&d.inf.fbd, &d.inf.eruD, &d.inf.eru, &d.sup.eruD, &d.sup.eru};
}

// Every saved member gets its own value, so that a swapped pair shows up.
Record MaterialiDistinti() {
    Record r;
    MATERIALI& m = r.m;
    ValoriDelaminazione& d = r.d;
    // Values a material has, each scaled by its own factor 1 + i/100 (the largest 1.39).
    const std::vector<std::pair<double*, double>> v = {
        {&m.alfa, 0.85},     {&m.Rck, 30000},      {&m.fck, 24900},     {&m.fctm, 2600},     {&m.RckS, 25000},
        {&m.fckS, 20750},    {&m.fctmS, 2300},     {&m.Gamcp, 1.5},     {&d.inf.fbd, 2500},  {&m.mg, 0.8},
        {&m.Es, 2.1e8},      {&m.fyk, 450000},     {&m.Gams, 1.15},     {&m.epsu, 0.0675},   {&m.epsuR, 0.075},
        {&m.Er, 3.5e8},      {&m.Err, 3.9e8},      {&m.alfaFe, 0.9},    {&m.eruL, 0.008},    {&m.eruF, 0.006},
        {&d.inf.eruD, 0.005}, {&d.inf.eru, 0.0045}, {&d.sup.eruD, 0.004}, {&d.sup.eru, 0.0035}, {&m.Yr, 1.1},
        {&m.YrdA, 1.2},      {&m.YrdF, 1.05},      {&m.YrdT, 1.25},     {&m.tauAd, 5000},    {&m.mr, 18},
        {&m.na, 0.95},       {&m.Nl, 0.8},         {&m.Kcr, 3},         {&m.Ga, 1.73e6},     {&m.k, 1.15},
        {&m.Ep, 2e8},        {&m.fp1k, 1.67e6},    {&m.fpk, 1.86e6},    {&m.GamP, 1.16},     {&m.epsuP, 0.02}};
    for (std::size_t i = 0; i < v.size(); ++i) *v[i].first = v[i].second * (1 + static_cast<double>(i) / 100);
    // The values that the dialogs derive and only show follow their data, as the file wants.
    m.fck = MATERIALI::fckDa(m.Rck);
    m.fckS = MATERIALI::fckDa(m.RckS);
    m.fctmS = MATERIALI::fctmDa(m.RckS);
    m.Er = MATERIALI::ErDa(m.alfaFe, m.Err);
    m.eruF = MATERIALI::eruFDa(m.eruL, m.na, m.Yr);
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
    return r;
}

// The members of lines 1-44 and 45-59, compared between two records.
void AttesoUguale1a44(Record& letto, Record& atteso) {
    const MATERIALI& a = letto.m;
    const MATERIALI& b = atteso.m;
    for (auto p : {&MATERIALI::alfa, &MATERIALI::Rck, &MATERIALI::fck, &MATERIALI::fctm, &MATERIALI::RckS,
                   &MATERIALI::fckS, &MATERIALI::fctmS, &MATERIALI::Gamcp, &MATERIALI::mg,
                   &MATERIALI::Es, &MATERIALI::fyk, &MATERIALI::Gams, &MATERIALI::epsu, &MATERIALI::epsuR,
                   &MATERIALI::Er, &MATERIALI::Err, &MATERIALI::alfaFe, &MATERIALI::eruL, &MATERIALI::eruF,
                   &MATERIALI::Yr, &MATERIALI::YrdA, &MATERIALI::YrdF, &MATERIALI::YrdT, &MATERIALI::tauAd,
                   &MATERIALI::mr, &MATERIALI::na, &MATERIALI::Nl, &MATERIALI::Kcr, &MATERIALI::Ga})
        EXPECT_EQ(a.*p, b.*p);
    const std::vector<double*> ra = Risultati(letto.d), rb = Risultati(atteso.d);
    for (std::size_t i = 0; i < ra.size(); ++i) EXPECT_EQ(*ra[i], *rb[i]) << i;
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
    const Record dati = MaterialiDistinti();
    const MATERIALI& m = dati.m;
    TraWriter w;
    SalvaMat(m, dati.d, w);
    const auto righe = Righe(w.bytes());
    ASSERT_EQ(righe.size(), 59u);
    // Spots where the record order differs from the declaration order.
    EXPECT_EQ(LeggiDouble(righe[22]), m.Er);    // line 23
    EXPECT_EQ(LeggiDouble(righe[23]), m.Err);   // line 24
    EXPECT_EQ(LeggiDouble(righe[28]), dati.d.inf.eru);  // line 29 eruP, between eruDP and eruDN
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
        Record m = MaterialiDistinti();
        m.m.TipoAcciaio = nome;
        TraWriter w;
        SalvaMat(m.m, m.d, w);
        TraReader r(w.bytes());
        Record letto;
        EXPECT_TRUE(ReadMat(letto.m, letto.d, r, "2.1"));
        EXPECT_TRUE(r.AllaFine());
        AttesoUguale1a44(letto, m);
        AttesoUguale45a59(letto.m, m.m);
    }
}

TEST(MATERIALIRecord, OlderVersionReadsFortyFourLinesAndLeavesTheRestForTheNextRecord) {
    Record m = MaterialiDistinti();
    TraWriter w;
    SalvaMat(m.m, m.d, w);
    TraReader r(w.bytes());
    const MATERIALI prima;  // stands for the values set before reading
    Record letto{prima, {}};
    EXPECT_TRUE(ReadMat(letto.m, letto.d, r, "2.0"));
    AttesoUguale1a44(letto, m);
    AttesoUguale45a59(letto.m, prima);
    int prossimo = -1;
    ASSERT_TRUE(r.Int(prossimo));  // line 45 is still there
    EXPECT_EQ(prossimo, m.m.TipoLegAcciaio);
}

TEST(MATERIALIRecord, TheFirstBadOrMissingLineStopsTheRecordAndMakesItUnsound) {
    const Record dati = MaterialiDistinti();
    const MATERIALI& m = dati.m;
    TraWriter w;
    SalvaMat(m, dati.d, w);
    const auto righe = Righe(w.bytes());

    // Cut after line 30: eruDN is the last value read, eruN (line 31) keeps its value.
    {
        TraReader r(Unisci({righe.begin(), righe.begin() + 30}));
        MATERIALI letto;
        ValoriDelaminazione delam;
        EXPECT_FALSE(ReadMat(letto, delam, r, "2.1"));
        EXPECT_EQ(delam.sup.eruD, dati.d.sup.eruD);
        EXPECT_EQ(delam.sup.eru, 0.0);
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
        ValoriDelaminazione delam;
        EXPECT_FALSE(ReadMat(letto, delam, r, "2.1"));
        EXPECT_EQ(letto.mg, m.mg);
        EXPECT_EQ(letto.classeC, 0);
        EXPECT_EQ(letto.Es, 0.0);
        double dopo = 0;
        ASSERT_TRUE(r.Double(dopo));
        EXPECT_EQ(dopo, m.Es);
    }
}

TEST(MATERIALIRecord, ValuesNoMaterialCanHaveMakeItUnsound) {
    const Record dati = MaterialiDistinti();
    TraWriter w;
    SalvaMat(dati.m, dati.d, w);
    const auto righe = Righe(w.bytes());
    // Strengths, moduli, strains and the factors that scale them: above 0. Lines: alfa,
    // Rck, fck, Gamcp, Es, fyk, Gams, epsu, epsuR, Mf(1..3), Er, Err, alfaFe, eruL, eruF,
    // Yr, YrdA, YrdF, YrdT, mr, na, Nl, Kcr, Ga, Ep, fp1k, fpk, GamP, epsuP.
    const int positivi[] = {1, 2, 3, 8, 12, 13, 14, 15, 16, 18, 19, 20, 23, 24, 25, 26, 27,
                            32, 33, 34, 35, 37, 39, 40, 41, 42, 49, 50, 51, 52, 53};
    // fctm, fbdP, mg, the debonding strains (computed later) and tauAd: never negative.
    const int nonNegativi[] = {4, 9, 10, 28, 29, 30, 31, 36};
    // Line `riga` holds `valore`, and the values derived from it (`derivati`) follow it.
    using Cambi = std::vector<std::pair<int, std::string>>;
    const auto motivo = [&](int riga, const char* valore, const Cambi& derivati = {}) {
        auto v = righe;
        v[static_cast<std::size_t>(riga - 1)] = valore;
        for (const auto& [r, d] : derivati) v[static_cast<std::size_t>(r - 1)] = d;
        TraReader r(Unisci(v));
        MATERIALI letto;
        ValoriDelaminazione delam;
        Rifiuto perche;
        return ReadMat(letto, delam, r, "2.1", &perche) ? std::string() : perche.motivo;
    };
    for (int riga : positivi) {
        EXPECT_EQ(motivo(riga, "0"), "valore nullo o negativo") << riga;
        EXPECT_EQ(motivo(riga, "-1.5"), "valore nullo o negativo") << riga;
    }
    for (int riga : nonNegativi) {
        EXPECT_EQ(motivo(riga, "0"), "") << riga;
        EXPECT_EQ(motivo(riga, "-1"), "valore negativo") << riga;
    }
    // The bounds beyond which no material exists (kN/m² in the file, N/mm² in the words):
    // the values of the edits that printed plainly wrong numbers are refused.
    const struct {
        int riga;
        const char* valore;
        const char* motivo;
        Cambi derivati = {};
    } limiti[] = {
        {1, "2", ""}, {1, "850", "valore oltre il massimo di 2"},  // alfa
        {2, "1000", "", {{3, "830"}}}, {2, "200000", "", {{3, "166000"}}},  // Rck from 1 to 200 N/mm²
        {2, "999", "valore sotto il minimo di 1 N/mm²"},
        {2, "1000000", "valore oltre il massimo di 200 N/mm²"},
        // The substrate concrete: 0 (as the beam's until the debonding data give it) or a concrete.
        {5, "0", "", {{6, "0"}, {7, "0"}}}, {5, "-1", "valore negativo"},
        {5, "500", "valore sotto il minimo di 1 N/mm²"},
        {8, "0.9", ""},                                            // Gamcp: warned, not refused
        {8, "0.4", "valore sotto il minimo di 0.5"},
        {8, "1000000", "valore oltre il massimo di 10"},
        {12, "2.5", "valore sotto il minimo di 1000 N/mm²"},       // Es of 2.5 kN/m²
        {13, "31500000", "valore oltre il massimo di 2000 N/mm²"}, // fyk × 100
        {15, "500", ""},                                           // epsu: the program's "no limit"
        {18, "1000000", "valore oltre il massimo di 1000"},        // Mf(1)
        {24, "1e9", "", {{23, TestoNumero(MATERIALI::ErDa(dati.m.alfaFe, 1e9))}}},  // Err of 1,000,000 N/mm²
        {26, "0.2", "valore oltre il massimo di 0.1"},             // eruL of 20 %
        {37, "1000000", "valore oltre il massimo di 1000"},        // mr
        {41, "1000000", "valore oltre il massimo di 10"},          // Kcr
        {42, "100000", ""},                                        // Ga of 100 N/mm²
        {47, "3", "valore oltre il massimo di 2"},                 // k
        {51, "10000000", ""}, {51, "11000000", "valore oltre il massimo di 10000 N/mm²"},  // fpk
    };
    for (const auto& c : limiti)
        EXPECT_EQ(motivo(c.riga, c.valore, c.derivati), c.motivo) << c.riga << ' ' << c.valore;
    // Choices within their lists: the concrete classes, the steel types, the laws, the
    // fibre family, the ductility classes, the design-value options.
    const struct {
        int riga;
        const char* valore;
        const char* motivo;
    } scelte[] = {
        {11, "10", ""}, {11, "11", "valore fuori dai limiti 0 - 10"},
        {21, "6", ""}, {21, "-1", "valore fuori dai limiti 0 - 6"},
        {45, "2", "valore fuori dai limiti 0 - 1"}, {54, "2", "valore fuori dai limiti 0 - 1"},
        {58, "2", "valore fuori dai limiti 0 - 1"}, {59, "2", ""}, {59, "3", "valore fuori dai limiti 0 - 2"},
        {43, "#FALSE#", "la fibra deve essere o ad alta resistenza o ad alto modulo"},  // Hres as Hmod
        {48, "\"A\"", ""}, {48, "\"\"", ""}, {48, "\"B\"", "classe di duttilità diversa da A e da C"},
        // The hardening ratio: 0 stands for no hardening, which this steel's law has.
        {47, "0", "valore nullo con il legame bilineare incrudente"}, {47, "-1", "valore negativo"},
    };
    for (const auto& c : scelte) EXPECT_EQ(motivo(c.riga, c.valore), c.motivo) << c.riga << ' ' << c.valore;
    auto elastoPlastico = righe;
    elastoPlastico[44] = "0";  // TipoLegAcciaio: elastic-plastic, whose files carry k = 0
    elastoPlastico[46] = "0";
    TraReader r(Unisci(elastoPlastico));
    MATERIALI letto;
    ValoriDelaminazione delam;
    EXPECT_TRUE(ReadMat(letto, delam, r, "2.1"));
    // Magnitudes that no material has, whatever the member.
    for (const char* valore : {"1e300", "2E10", "1e-320"}) EXPECT_EQ(motivo(2, valore), "valore fuori dai limiti di grandezza ammessi") << valore;
}

// The values that the dialogs derive from others and only show agree with their data, within
// the rounding of six figures, and then take the values their data give; or the record is
// refused on their own line, even where the data come after them, with both values in the
// derived one's unit and each datum with its line. They keep to no bound but that of their data.
TEST(MATERIALIRecord, DerivedValuesAgreeWithTheirDataOrAreRefusedOnTheirLine) {
    Record letto;
    const auto leggi = [&letto](const std::vector<std::pair<int, double>>& cambi) {
        Record dati = MaterialiDistinti();
        MATERIALI& m = dati.m;
        // Round data: Rck 30, RckS 25, Ef 390000 N/mm², αfE 0.9, εfk 0.008, ηa 0.95, γf 1.1.
        m.Rck = 30000;
        m.RckS = 25000;
        m.Err = 390000000;
        m.alfaFe = 0.9;
        m.eruL = 0.008;
        m.na = 0.95;
        m.Yr = 1.1;
        m.fck = 24900;              // 0.83 × 30000
        m.fckS = 20750;             // 0.83 × 25000
        m.fctmS = 2308.467528;      // 0.27 × 25^(2/3) × 1000, to ten figures
        m.Er = 351000000;           // 0.9 × 390000000
        m.eruF = 0.006909090909;    // 0.008 × 0.95 / 1.1
        TraWriter w;
        SalvaMat(m, dati.d, w);
        auto righe = Righe(w.bytes());
        for (const auto& [riga, valore] : cambi) righe[static_cast<std::size_t>(riga - 1)] = TestoNumero(valore);
        TraReader r(Unisci(righe));
        letto = Record{};
        Rifiuto perche;
        return ReadMat(letto.m, letto.d, r, "2.1", &perche) ? Rifiuto{} : perche;
    };
    EXPECT_EQ(leggi({}), Rifiuto{});
    const std::string diverso = ", diverso da quello che danno i dati: ";
    // The data's lines: Rck 2, RckS 5, Err 24, αfE 25, εfk 26, γf 32, ηa 39.
    const std::string Er = " N/mm² da Err = 390000 N/mm² (riga 24) e alfaFe = ";
    const std::string eruF = " da eruL = 0.008 (riga 26), Yr = 1.1 (riga 32) e na = ";
    const struct {
        const char* nome;
        std::vector<std::pair<int, double>> cambi;
        int riga;            // 0: accepted
        std::string motivo;
    } casi[] = {
        // Written to six figures, as a hand-made file has them.
        {"arrotondati", {{3, 24900.1}, {7, 2308.47}, {23, 351000e3 * (1 + 4e-6)}, {27, 0.00690909}}, 0, ""},
        {"fck 49.8 con Rck 30", {{3, 49800}}, 3, "valore di 49.8 N/mm²" + diverso + "24.9 N/mm² da Rck = 30 N/mm² (riga 2)"},
        {"fckS", {{6, 24900}}, 6, "valore di 24.9 N/mm²" + diverso + "20.75 N/mm² da RckS = 25 N/mm² (riga 5)"},
        {"fctmS di 13 N/mm²", {{7, 13000}}, 7,
         "valore di 13 N/mm²" + diverso + "2.308467528 N/mm² da RckS = 25 N/mm² (riga 5)"},
        // The cover concrete following the beam's (RckS 0) has no strengths of its own.
        {"RckS 0", {{5, 0}, {6, 0}, {7, 0}}, 0, ""},
        {"RckS 0 e fctmS", {{5, 0}, {6, 0}, {7, 2308.467528}}, 7,
         "valore di 2.308467528 N/mm²" + diverso + "0 N/mm² da RckS = 0 N/mm² (riga 5)"},
        // Er and eruF are read before some of their data: refused on their own line all the same;
        // Er stored as 351001000 kN/m² is 351001 N/mm², not 351000000 against 386100.
        {"Er di αfE 1", {{23, 390000000}}, 23, "valore di 390000 N/mm²" + diverso + "351000" + Er + "0.9 (riga 25)"},
        {"αfE cambiato dopo Er", {{25, 0.99}}, 23, "valore di 351000 N/mm²" + diverso + "386100" + Er + "0.99 (riga 25)"},
        {"eruF tripla", {{27, 0.02072727273}}, 27,
         "valore di 0.02072727273" + diverso + "0.006909090909" + eruF + "0.95 (riga 39)"},
        {"ηa cambiato dopo eruF", {{39, 0.825}}, 27,  // 0.008 × 0.825 / 1.1
         "valore di 0.006909090909" + diverso + "0.006" + eruF + "0.825 (riga 39)"},
        // Beyond the bounds that the values typed keep to, where the data give it: fck of an Rck of
        // 1.1 N/mm² (0.913 N/mm²), Er of an αfE of 0.002 (780 N/mm²).
        {"fck di Rck 1.1", {{2, 1100}, {3, 913}}, 0, ""},
        {"Er di αfE 0.002", {{25, 0.002}, {23, 780000}}, 0, ""},
        {"fck nullo", {{3, 0}}, 3, "valore nullo o negativo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Rifiuto r = leggi(c.cambi);
        EXPECT_EQ(r.riga, c.riga);
        EXPECT_EQ(r.motivo, c.motivo);
        if (c.riga != 0) continue;
        // Accepted, each takes the value its data give, not the file's rounding of it.
        const MATERIALI& m = letto.m;
        EXPECT_EQ(m.fck, MATERIALI::fckDa(m.Rck));
        EXPECT_EQ(m.fckS, MATERIALI::fckDa(m.RckS));
        EXPECT_EQ(m.fctmS, MATERIALI::fctmDa(m.RckS));
        EXPECT_EQ(m.Er, MATERIALI::ErDa(m.alfaFe, m.Err));
        EXPECT_EQ(m.eruF, MATERIALI::eruFDa(m.eruL, m.na, m.Yr));
    }
    // The case of the report: Er stored as 351001000 kN/m² prints 351000 N/mm².
    EXPECT_EQ(leggi({{23, 351001000}}), Rifiuto{});
    EXPECT_DOUBLE_EQ(letto.m.Er, 351000000);
}
