#include "model/SezCAPRecord.h"

#include "model/Archivio.h"
#include "model/CampiRecord.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/TraFile.h"
#include "model/TraProva.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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
    // The areas of one bar and of the level are those the counts and diameters give.
    for (int i = 1; i <= 2; ++i) {
        s.setAf(i, 3, AreaLivello(1, s.Af(i, 2)));
        s.setAf(i, 5, AreaLivello(s.Af(i, 1), s.Af(i, 2)));
    }
    const double ap[6] = {2, 0.05, 0.0152, 0.000139, 0.000278, 3};  // strand type 3
    for (int j = 1; j <= 6; ++j) s.setAp(1, j, ap[j - 1]);
    for (int k = 0; k <= 2; ++k) {
        s.setKRinf(k, 5 + k);
        s.setspRinf(k, 0.000225 * (k + 1));
        s.setBfRinf(k, 0.1 + 0.05 * k);
        s.setNStrati(k, k + 1);  // products 5, 6, 7 of the built-in table, 0.225 mm a ply
        s.setNstrisce(k, k + 2);
        s.setArinf(k, AreaRinforzo(k, s.BfRinf(k) * s.spRinf(k), 1, s.Nstrisce(k)));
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

// The lines of a record with some of them (numbered from 1) changed.
std::vector<std::string> Cambiate(std::vector<std::string> v, const std::vector<std::pair<int, std::string>>& righe) {
    for (const auto& [riga, valore] : righe) v[static_cast<std::size_t>(riga - 1)] = valore;
    return v;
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
        {32, "11", fuori + "0 - 10"}, {32, "-1", fuori + "0 - 10"},
        {30, "-0.1", "valore negativo"}, {42, "-0.5", "valore negativo"},
        {27, "-0.0001", "valore negativo"},                        // a negative fibre area
        {29, "0.2", oltre + "100 mm"},                             // all plies 200 mm thick
        {6, "-0.57", "valore negativo"},                           // a negative flange width
        {5, "12", ""}, {5, "50.5", oltre + "50 m"},                // a deck of 12 m, of 50.5 m
        {7, "10.5", oltre + "10 m"},                               // a flange 10.5 m high
        {11, "1001", oltre + "1000"},                              // bars in a level
        {12, "0.2", oltre + "100 mm"},                             // a bar of 200 mm
        {14, "-0.04", "valore negativo"},                          // a level below the section
        {26, "6", ""}, {26, "7", oltre + "6"}, {26, "2.5", "valore non intero"},  // strand type
        {45, "-0.05", "valore negativo"}, {45, "11", oltre + "10 m"},  // lateral strip height
        {50, "-1", "valore negativo"}, {50, "20000", ""},  // anchorage, mm: beyond the optimal one changes nothing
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

// Strips of a product, counted, with a width and a thickness but no plies have no fibre that
// the product gives: refused at their plies, at each position. Without strips, without a
// product (own geometry) or without a thickness (a product chosen before its plies) they count
// nothing and are sound. Lines of SezioneCompleta as in ValuesNoBeamCanHaveMakeItUnsound:
// position k from 27 + 6k: area, product, thickness, width, plies, strips.
TEST(SezCAPRecord, AProductsStripsWithoutPliesAreRefusedAtTheirPlies) {
    TraWriter w;
    SalvaSez(SezioneCompleta(), w);
    struct Caso {
        const char* nome;
        int k;
        std::vector<std::pair<int, std::string>> righe;
        bool rifiutato;
    } casi[] = {
        {"inferiore", 0, {{31, "0"}}, true},
        {"superiore", 1, {{37, "0"}}, true},
        {"laterali", 2, {{43, "0"}}, true},
        {"senza nastri", 0, {{31, "0"}, {32, "0"}}, false},
        {"geometria propria", 0, {{31, "0"}, {28, "0"}}, false},
        {"senza spessore", 1, {{37, "0"}, {35, "0"}}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto v = Cambiate(Righe(w.bytes()), c.righe);
        TraReader r(Unisci(v));
        SezCAP s = SezioneVuota();
        Rifiuto perche;
        EXPECT_EQ(ReadSez(s, r, "2.1", &perche), !c.rifiutato);
        EXPECT_EQ(NastriSenzaStrati(s, c.k), c.rifiutato);
        if (!c.rifiutato) continue;
        EXPECT_EQ(perche.riga, 31 + 6 * c.k);
        EXPECT_EQ(perche.valore, "0");
        EXPECT_EQ(perche.motivo, kTestoNastriSenzaStrati);
        EXPECT_EQ(perche.campo.substr(0, 19), "numero di strati de");
    }
}

// Positions outside the section and stored areas that contradict their data are refused
// with their own line; the same values agreeing with their data load. Strips and side pairs
// are read as the file holds them, for the loader to open them as the dialogs hold them.
TEST(SezCAPRecord, PositionsInsideTheSectionAndAreasThatAgreeWithTheirData) {
    TraWriter w;
    SalvaSez(SezioneCompleta(), w);
    const auto righe = Righe(w.bytes());
    const auto n = [](double v) { return TestoNumero(v); };
    // The T is 0.12 + 0.48 = 0.60 m high. Bar level 1: 3 bars ø21 mm at 4.1 cm; one bar
    // 3.14159265359 × 0.021² / 4 = 3.4636059e-4 m², the level 3 × that = 1.0390818e-3 m².
    const double barra = 3.14159265359 * 0.021 * 0.021 / 4;
    // Strips: bottom product 5, 2 × 0.10 m × 0.225 mm; top product 6, 2 plies of 0.225 mm,
    // 3 strips of 0.15 m; sides product 7, 4 pairs 0.20 m high, 3 plies, 0.675 mm thick.
    // Refused with both values in m² and the cells they follow from, with their lines.
    const std::string diverso = ", diverso da quello che danno i dati: ";
    const std::string barre = " m² da Af(1,1) = 3 (riga 11) e Af(1,2) = 21 mm (riga 12)";
    const std::string fuoriSezione = "livello non interno alla sezione, alta 0.6 m";
    struct Caso {
        std::vector<std::pair<int, std::string>> righe;  // lines changed, from 1
        int riga;            // line refused, 0 for a sound record
        std::string motivo;
    };
    const Caso casi[] = {
        // Fractional bars and strands (per metre) with the areas they give.
        {{{11, "6.67"}, {15, n(6.67 * barra)}}, 0, ""},
        {{{21, "5.833"}, {25, n(5.833 * 0.000139)}}, 0, ""},
        // A level's area 1000 times its bars, and one bar's area 1000 times its diameter's.
        {{{15, n(3000 * barra)}}, 15, "valore di 1.03908177 m²" + diverso + "0.00103908177" + barre},
        {{{13, n(1000 * barra)}}, 13,
         "valore di 0.3463605901 m²" + diverso + "0.0003463605901 m² da Af(1,2) = 21 mm (riga 12)"},
        // Written to seven figures, or with π to 10 figures or in full: the same level.
        {{{15, "0.001039082"}}, 0, ""},
        {{{15, n(3 * 3.141592654 * 0.021 * 0.021 / 4)}, {13, n(3.141592653589793 * 0.021 * 0.021 / 4)}}, 0, ""},
        {{{25, "0.278"}}, 25,  // strands: 2 × 1.39 cm²
         "valore di 0.278 m²" + diverso + "0.000278 m² da Ap(1,1) = 2 (riga 21) e Ap(1,4) = 0.000139 m² (riga 24)"},
        // Levels whose centre is not strictly inside the 0.60 m: at 4 m, at the top, at 0.
        {{{14, "4"}}, 14, fuoriSezione},
        {{{14, "0.6"}}, 14, fuoriSezione},
        {{{14, "0"}}, 14, fuoriSezione},
        {{{14, "0.599"}}, 0, ""},
        {{{22, "2.5"}}, 22, fuoriSezione},  // strands at 2.5 m
        // Strips: the area of the count changed with it; a count without its area, and an area
        // 1000 times the product's, which a product edited in another archive gives.
        {{{32, "3"}, {27, n(0.1 * 0.000225 * 3)}}, 0, ""},  // 3 × 0.10 m on the 0.30 m face
        {{{32, "4"}, {27, n(0.1 * 0.000225 * 4)}}, 0, ""},  // kept; "Calcolo" says they do not fit
        {{{32, "3"}}, 0, ""},
        {{{27, n(0.1 * 0.000225 * 2 * 1000)}}, 0, ""},
        // Own geometry: one strip of the width and thickness typed.
        {{{28, "0"}, {27, n(0.1 * 0.000225)}}, 0, ""},
        // Side pairs 0.20 m high on the web's face, 0.48 m up to the flange: the first at 2 m,
        // at 0.29 m (across the flange's soffit), and strips 0.70 m high on the 0.60 m section
        // with their area: read, for the loader to remove the pairs off the face.
        {{{45, "2"}}, 0, ""},
        {{{45, "0.29"}}, 0, ""},
        {{{40, "9"}, {42, "0.7"}, {39, n(0.7 * 0.000675 * 4 * 2)}}, 0, ""},
    };
    for (const Caso& c : casi) {
        auto v = righe;
        std::string traccia;
        for (const auto& [riga, valore] : c.righe) {
            v[static_cast<std::size_t>(riga - 1)] = valore;
            traccia += std::to_string(riga) + ": " + valore + "; ";
        }
        SCOPED_TRACE(traccia);
        TraReader r(Unisci(v));
        SezCAP s = SezioneVuota();
        Rifiuto perche;
        EXPECT_EQ(ReadSez(s, r, "2.1", &perche), c.riga == 0);
        if (c.riga == 0) {
            // The areas take the values their data give, not the file's rounding of them.
            EXPECT_EQ(s.Af(1, 3), AreaLivello(1, s.Af(1, 2)));
            EXPECT_EQ(s.Af(1, 5), AreaLivello(s.Af(1, 1), s.Af(1, 2)));
            EXPECT_EQ(s.Ap(1, 5), AreaLivelloTrefoli(s.Ap(1, 1), s.Ap(1, 4)));
            continue;
        }
        EXPECT_EQ(perche.riga, c.riga);
        EXPECT_EQ(perche.valore, v[static_cast<std::size_t>(c.riga - 1)]);
        EXPECT_EQ(perche.motivo, c.motivo);
    }
}

// The strips of any product keep the sizes and the area the file gives them: those of a
// product that the table holds and that disagree with it (its width, or its ply thickness times
// their plies) are told by ScartoNastri, for the loader to open them as the project's own. The
// area is not judged against the product: it follows the strips' sizes (DerivaAreeNastri).
TEST(SezCAPRecord, StripsKeepTheirSizesAndTheirDisagreementWithTheTableIsTold) {
    Archivio tabella;
    InizArchivio(tabella);
    Archivio utente = tabella;  // product 6 with 0.40 cm² a strip of one ply
    utente.set(6, 2, 0.00004);
    const auto n = [](double v) { return TestoNumero(v); };
    // The top strips of SezioneCompleta, product 6 (0.15 m, 0.225 mm a ply), two plies, three
    // strips: 0.45 mm. Lines 33 area, 34 product, 35 thickness, 36 width, 37 plies, 38 strips.
    using M = std::optional<MisuraNastri>;
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, std::string>> righe;
        const Archivio* tabella;
        M scarto;  // the first size that disagrees with the table's product
    };
    const Caso casi[] = {
        {"come la tabella", {}, &tabella, {}},
        {"spessore per 4", {{35, n(4 * 0.00045)}}, &tabella, MisuraNastri::Spessore},
        {"3 strati dello spessore di 2", {{37, "3"}}, &tabella, MisuraNastri::Spessore},  // 0.225 × 3 ≠ 0.45
        {"larghezza di 20 cm", {{36, "0.2"}}, &tabella, MisuraNastri::Larghezza},
        // Any area, the user's product's included: the sizes are the product's.
        {"area nulla", {{33, "0"}}, &tabella, {}},
        {"area 1000 volte", {{33, n(2.025e-4 * 1000)}}, &tabella, {}},
        {"area del prodotto dell'utente", {{33, n(0.00004 * 2 * 3)}}, &utente, {}},
        // Another archive's product 9, which the table lacks.
        {"prodotto 9", {{34, "9"}, {35, n(4 * 0.00045)}, {33, "0.00012"}}, &tabella, {}},
        // Own geometry, whatever the table.
        {"geometria propria", {{34, "0"}, {33, n(0.15 * 0.00045)}}, &tabella, {}},
    };
    TraWriter w;
    SalvaSez(SezioneCompleta(), w);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto v = Cambiate(Righe(w.bytes()), c.righe);
        TraReader r(Unisci(v));
        SezCAP letta = SezioneVuota();
        ASSERT_TRUE(ReadSez(letta, r, "2.1"));
        // The sizes and the area as the file holds them.
        EXPECT_EQ(TestoNumero(letta.spRinf(1)), v[34]);
        EXPECT_EQ(TestoNumero(letta.Arinf(1)), v[32]);
        const auto scarto = ScartoNastri(letta, 1, *c.tabella);
        EXPECT_EQ(scarto ? M(scarto->misura) : M(), c.scarto);
    }
}

// Every bending position takes the area that its own count, width and total thickness give
// (twice that for side pairs; one strip of own geometry), whatever its product: a stored area
// within the rounding of six figures silently, any other named in a line with both values.
TEST(SezCAPRecord, EveryStripAreaIsWhatItsOwnSizesGive) {
    // SezioneCompleta: bottom product 5, 2 × 0.10 m × 0.225 mm = 4.5e-5 m²; top product 6,
    // 3 × 0.15 m × 0.45 mm = 2.025e-4 m²; sides product 7, 4 pairs × 2 × 0.20 m × 0.675 mm =
    // 1.08e-3 m².
    const auto riga = [](const char* parole, int k, double file, double dati) {
        return std::string(parole) + " (Arinf(" + std::to_string(k) + ")): " + TestoLimite(file, regola::Area) +
               " nel file, " + TestoLimite(dati, regola::Area) + " dai dati";
    };
    struct Caso {
        const char* nome;
        std::function<void(SezCAP&)> cambia;
        std::array<double, 3> aree;
        std::vector<std::string> righe;
    };
    const Caso casi[] = {
        {"come i dialoghi", [](SezCAP&) {}, {4.5e-5, 2.025e-4, 1.08e-3}, {}},
        // Written to six figures: the value of the sizes, without a line.
        {"arrotondata", [](SezCAP& s) { s.setArinf(1, 0.000202500); s.setArinf(0, 4.50000e-5 * (1 + 4e-6)); },
         {4.5e-5, 2.025e-4, 1.08e-3}, {}},
        // 1000 times the product's: 2 × 0.15 × 0.000225 = 6.75e-5 m² from those sizes.
        {"area 1000 volte", [](SezCAP& s) { s.setArinf(0, 4.5e-2); }, {4.5e-5, 2.025e-4, 1.08e-3},
         {riga("area del rinforzo inferiore", 0, 4.5e-2, 4.5e-5)}},
        // The top thickness four plies thick with the area of two: 3 × 0.15 × 0.0009 = 4.05e-4.
        {"spessore per 2", [](SezCAP& s) { s.setspRinf(1, 0.0009); }, {4.5e-5, 4.05e-4, 1.08e-3},
         {riga("area del rinforzo superiore", 1, 2.025e-4, 4.05e-4)}},
        // Side strips half as tall with the area of the full ones: 4 × 2 × 0.10 × 0.000675.
        {"nastri laterali di 10 cm", [](SezCAP& s) { s.setBfRinf(2, 0.10); }, {4.5e-5, 2.025e-4, 5.4e-4},
         {riga("area dei nastri laterali", 2, 1.08e-3, 5.4e-4)}},
        // Own geometry at the bottom: one strip, 0.10 × 0.000225 = 2.25e-5, also without area.
        {"geometria propria", [](SezCAP& s) { s.setKRinf(0, 0), s.setArinf(0, 2.25e-5); },
         {2.25e-5, 2.025e-4, 1.08e-3}, {}},
        {"geometria propria senza area", [](SezCAP& s) { s.setKRinf(0, 0), s.setArinf(0, 0); },
         {2.25e-5, 2.025e-4, 1.08e-3}, {riga("area del rinforzo inferiore", 0, 0, 2.25e-5)}},
        // A position without strips: no area, whatever it holds.
        {"senza nastri", [](SezCAP& s) { s.setNstrisce(1, 0); }, {4.5e-5, 0, 1.08e-3},
         {riga("area del rinforzo superiore", 1, 2.025e-4, 0)}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SezCAP s = SezioneCompleta();
        c.cambia(s);
        std::vector<std::string> righe;
        DerivaAreeNastri(s, righe);
        EXPECT_EQ(righe, c.righe);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(s.Arinf(k), c.aree[static_cast<std::size_t>(k)], 1e-15) << k;
    }
}

// Own strips at the bottom or top whose area is that of their strips, not of one: the area
// that earlier versions kept where own geometry was ticked over a product's strips; not where
// together they would be wider than any face, which no strip may be.
TEST(SezCAPRecord, OwnStripsWithTheAreaOfSeveralAreCounted) {
    // The bottom strips of SezioneCompleta as own geometry: 2 strips of 0.10 m × 0.225 mm, one
    // 2.25e-5 m², both 4.5e-5 m².
    struct Caso {
        const char* nome;
        int k;
        int prodotto;
        int strisce;
        double area;
        int attese;
        double larghezza = 0.1;
    } casi[] = {
        {"l'area di due", SezCAP::RinfInf, 0, 2, 4.5e-5, 2},
        {"l'area di due, arrotondata", SezCAP::RinfInf, 0, 2, 4.6e-5, 2},  // 2.2 % above: a table's entry
        {"l'area di una", SezCAP::RinfInf, 0, 2, 2.25e-5, 0},             // as the dialog leaves them
        {"una sola", SezCAP::RinfInf, 0, 1, 2.25e-5, 0},
        {"un prodotto", SezCAP::RinfInf, 5, 2, 4.5e-5, 0},
        {"in alto", SezCAP::RinfSup, 0, 2, 4.5e-5, 2},
        {"ai lati", SezCAP::RinfLat, 0, 2, 9e-5, 0},  // pairs at their own heights
        // Ten of 6 m, 10 × 6 × 0.000225 = 0.0135 m²: together 60 m, wider than any face (50 m).
        {"più larghe di ogni faccia", SezCAP::RinfInf, 0, 10, 0.0135, 0, 6},
        {"larghe come la più larga", SezCAP::RinfInf, 0, 10, 0.01125, 10, 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SezCAP s = SezioneCompleta();
        s.setKRinf(c.k, c.prodotto);
        s.setBfRinf(c.k, c.larghezza);
        s.setspRinf(c.k, 0.000225);
        s.setNstrisce(c.k, c.strisce);
        s.setArinf(c.k, c.area);
        EXPECT_EQ(StrisceProprieDaUnire(s, c.k), c.attese);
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

    // Bars entered before the outline: a section without height has no inside yet, and the
    // outline's confirmation drops the levels it does not hold.
    std::string g = "0\r\n1\r\n0\r\n2\r\n";
    for (double v : {3.0, 0.016, AreaLivello(1, 0.016), 0.04, AreaLivello(3, 0.016)}) g += TestoNumero(v) + "\r\n";
    for (int i = 0; i < 18 + 5; ++i) g += "0\r\n";
    TraReader barre(g + "#FALSE#\r\n");
    EXPECT_TRUE(ReadSez(s, barre, "2.1"));
    EXPECT_EQ(s.Nl, 1);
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
