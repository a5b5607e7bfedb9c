// Section model: tables, accessors and geometry queries.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"
#include "model/Tools.h"

namespace miradux {
namespace {

using namespace prova;

// Absolute tolerance for the geometry checks, in the section's units (metres). Results that must
// match exactly use EXPECT_EQ instead.
constexpr double Tol = 1e-9;

// ---- tables and accessors -------------------------------------------------------------

TEST(SezCAPDati, NewSectionHoldsZerosAndNoSizedTable) {
    // A default-constructed section has zero counts and unsized tables, so every table accessor
    // throws, even at (1, 1).
    SezCAP s;
    EXPECT_EQ(s.Nt, 0);
    EXPECT_EQ(s.Nl, 0);
    EXPECT_EQ(s.Np, 0);
    EXPECT_FALSE(s.TraveSpessore);
    EXPECT_THROW(s.Tr(1, 1), std::out_of_range);
    EXPECT_THROW(s.Af(1, 1), std::out_of_range);
    EXPECT_THROW(s.Ap(1, 1), std::out_of_range);
    EXPECT_THROW(s.Tg(1, 1), std::out_of_range);
    // Queries over empty counts never touch the unsized tables.
    EXPECT_EQ(s.Htot(), 0);
    // With Nt = 0 there is no layer to look up, so the width at height 0 is 0.
    EXPECT_EQ(s.Bsez(0), 0);
    EXPECT_EQ(s.Bsmx(), 0);
    EXPECT_EQ(s.HuI(), 0);
    // Cg is a fixed 8 x 5 table that is readable without MatDim. Its last valid indices, 8 and 5,
    // are checked below, and on a new section it reads zero throughout.
    for (int R = 1; R <= 8; ++R)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(s.Cg(R, c), 0);
}

TEST(SezCAPDati, KRinfStoresNearestIntegerHalvesToEven) {
    struct Caso { double dato, letto; };
    const Caso casi[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}, {7, 7}, {1e12, 2147483647}};
    SezCAP s;
    for (const Caso& c : casi) {
        // Each case overwrites index 1, so KRinf(1) shows only the value just set.
        s.setKRinf(1, c.dato);
        EXPECT_EQ(s.KRinf(1), c.letto) << c.dato;
    }
}

TEST(SezCAPDati, MatDimEmptiesOnlyTheTablesItIsAskedFor) {
    SezCAP s = rettangolo();
    s.setAf(3, 4, 0.05);
    s.setAp(2, 6, 4);
    // A positive first argument resizes Tr to 50 rows and zeroes it, so the rectangle's layer at
    // Tr(1, *) is gone. The zeros for the Af and Ap sizes leave those tables and their data in
    // place.
    s.MatDim(50, 0, 0, 0);
    EXPECT_EQ(s.Tr(1, 1), 0);
    EXPECT_EQ(s.Tr(1, 3), 0);
    EXPECT_EQ(s.Af(3, 4), 0.05);
    EXPECT_EQ(s.Ap(2, 6), 4);
    EXPECT_EQ(s.Nt, 1);  // the counts are not MatDim's business

    // Tr shrinks to 5 rows and Af to 2 rows, both emptied. The -1 for Ap leaves Ap as it was, just
    // as 0 does, so Ap(2, 6) still holds 4.
    s.MatDim(5, 0, 2, -1);
    EXPECT_EQ(s.Tr(5, 3), 0);
    EXPECT_THROW(s.Tr(6, 1), std::out_of_range);
    EXPECT_EQ(s.Af(2, 5), 0);
    EXPECT_THROW(s.Af(3, 1), std::out_of_range);
    EXPECT_EQ(s.Ap(2, 6), 4);
}

TEST(SezCAPDati, IndexOutsideATableIsRefused) {
    SezCAP s = rettangolo();
    // Bounds as seen here: Tr has 50 x 3 entries, Af 20 x 5, Ap at most 6 columns, Diam 20 x 2,
    // and PosStrati 1..10. The single-index tables (Arinf, KRinf, NStrati, Nstrisce, spRinf,
    // BfRinf) refuse 3 and, for Arinf, -1. Setters check their indices just as getters do.
    const std::pair<const char*, std::function<void()>> accessi[] = {
        {"Tr riga 0", [&] { s.Tr(0, 1); }},       {"Tr riga 51", [&] { s.Tr(51, 1); }},
        {"Tr colonna 4", [&] { s.Tr(1, 4); }},    {"setTr colonna 0", [&] { s.setTr(1, 0, 1); }},
        {"Af riga 21", [&] { s.Af(21, 1); }},     {"Af colonna 6", [&] { s.Af(1, 6); }},
        {"Ap colonna 7", [&] { s.Ap(1, 7); }},    {"Arinf 3", [&] { s.Arinf(3); }},
        {"Arinf -1", [&] { s.setArinf(-1, 1); }}, {"KRinf 3", [&] { s.KRinf(3); }},
        {"NStrati 3", [&] { s.NStrati(3); }},     {"Nstrisce 3", [&] { s.setNstrisce(3, 1); }},
        {"spRinf 3", [&] { s.spRinf(3); }},       {"BfRinf 3", [&] { s.BfRinf(3); }},
        {"PosStrati 0", [&] { s.PosStrati(0); }}, {"PosStrati 11", [&] { s.setPosStrati(11, 1); }},
        {"Cg riga 9", [&] { s.Cg(9, 1); }},       {"Cg colonna 6", [&] { s.Cg(1, 6); }},
        {"Diam riga 21", [&] { s.Diam(21, 1); }}, {"Diam colonna 3", [&] { s.Diam(1, 3); }},
    };
    for (const auto& [nome, accesso] : accessi) EXPECT_THROW(accesso(), std::out_of_range) << nome;
    // The last valid index of each fixed table is accepted.
    EXPECT_NO_THROW(s.Arinf(2));
    EXPECT_NO_THROW(s.PosStrati(10));
    EXPECT_NO_THROW(s.Cg(8, 5));
}

// ---- widths and heights ---------------------------------------------------------------

struct CasoLarghezza {
    const char* nome;
    double quota, larghezza;
};

TEST(SezCAPGeometria, WidthsOfATSection) {
    // Flange 0.60 x 0.10 on a web 0.30 x 0.40: HS = 0.50.
    const SezCAP s = sezioneT();
    EXPECT_NEAR(s.HS(), 0.50, Tol);
    EXPECT_NEAR(s.Htot(), 0.50, Tol);
    // At 0.40 the height sits on both layers, and the web below wins. A height 5e-8 below the
    // bottom still counts as inside. A height 5e-8 above the top is accepted but matches no layer,
    // so its width is 0.
    const CasoLarghezza casi[] = {
        {"bottom edge", 0.0, 0.30},
        {"top edge", 0.50, 0.60},
        {"layer boundary takes the lower layer's top width", 0.40, 0.30},
        {"inside the flange", 0.45, 0.60},
        {"inside the web", 0.20, 0.30},
        {"just below the bottom, within tolerance", -5e-8, 0.30},
        {"just above the top: accepted but in no layer", 0.50 + 5e-8, 0.0},
        {"above the section", 0.6, 0.0},
        {"below the section", -0.01, 0.0},
    };
    for (const auto& c : casi) EXPECT_NEAR(s.Bsez(c.quota), c.larghezza, Tol) << c.nome;
    // Widest and narrowest of all layer top and bottom widths: 0.60 for the flange, 0.30 for the
    // web.
    EXPECT_NEAR(s.Bsmx(), 0.60, Tol);
    EXPECT_NEAR(s.Bsmn(), 0.30, Tol);
}

TEST(SezCAPGeometria, WidthsOfTrapezoidalLayersInterpolate) {
    // One trapezoid 0.40 on top, 0.20 at the bottom, 0.50 high:
    //   Bsez(y) = 0.40 + (0.20 - 0.40) * (0.50 - y) / 0.50
    const SezCAP trap = sezione({{0.40, 0.20, 0.50}});
    const CasoLarghezza casiTrap[] = {
        {"mid height: 0.40 - 0.20*0.25/0.50", 0.25, 0.30},
        {"0.10: 0.40 - 0.20*0.40/0.50", 0.10, 0.24},
        {"bottom", 0.0, 0.20},
    };
    for (const auto& c : casiTrap) EXPECT_NEAR(trap.Bsez(c.quota), c.larghezza, Tol) << c.nome;

    // Generic outline: slab 0.80 x 0.10, haunch 0.80 -> 0.30 over 0.10, web 0.30 x 0.40.
    const SezCAP gen = sezione({{0.80, 0.80, 0.10}, {0.80, 0.30, 0.10}, {0.30, 0.30, 0.40}});
    const CasoLarghezza casiGen[] = {
        {"haunch at 0.45: top at 0.50, 0.80 - 0.50*0.05/0.10", 0.45, 0.55},
        {"haunch bottom edge is the web's top", 0.40, 0.30},
        {"slab", 0.55, 0.80},
        {"web", 0.10, 0.30},
    };
    for (const auto& c : casiGen) EXPECT_NEAR(gen.Bsez(c.quota), c.larghezza, Tol) << c.nome;
    EXPECT_NEAR(gen.HS(), 0.60, Tol);
    EXPECT_NEAR(gen.Bsmx(), 0.80, Tol);
    EXPECT_NEAR(gen.Bsmn(), 0.30, Tol);
}

// Many heights at once walk the layers once when they rise; in any order each width is
// the one Bsez gives alone, to the last bit, so that results do not depend on how they
// were asked for.
TEST(SezCAPGeometria, WidthsAtManyHeightsInAnyOrder) {
    // Slab 0.80 x 0.10, haunch 0.80 -> 0.30 over 0.10, web 0.30 x 0.40 (HS = 0.60).
    const SezCAP gen = sezione({{0.80, 0.80, 0.10}, {0.80, 0.30, 0.10}, {0.30, 0.30, 0.40}});
    const CasoLarghezza casi[] = {
        {"below the section", -0.01, 0.0},
        {"bottom", 0.0, 0.30},
        {"web", 0.10, 0.30},
        {"web's top", 0.40, 0.30},
        {"haunch: 0.80 - 0.50*0.05/0.10", 0.45, 0.55},
        {"slab", 0.55, 0.80},
        {"top", 0.60, 0.80},
        {"above the section", 0.70, 0.0},
    };
    // Rising, falling and shuffled orders. The rising order is the case the batch call can handle
    // in a single walk through the layers.
    const std::vector<std::vector<int>> ordini = {
        {0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, {4, 2, 5, 1, 7, 3, 0, 6}};
    for (const auto& ordine : ordini) {
        // b is sized beforehand with one slot per height, and the batch Bsez fills it in the order
        // of quote.
        std::vector<double> quote, b(ordine.size());
        for (int k : ordine) quote.push_back(casi[k].quota);
        gen.Bsez(quote, b);
        for (size_t k = 0; k < ordine.size(); ++k) {
            const CasoLarghezza& c = casi[ordine[k]];
            EXPECT_NEAR(b[k], c.larghezza, Tol) << c.nome;
            // Bitwise equality, not a tolerance: the batch width at each height must be exactly
            // what the single call returns.
            EXPECT_EQ(b[k], gen.Bsez(c.quota)) << c.nome;
        }
    }
}

TEST(SezCAPGeometria, ZeroWidthLayerAndEmptySecondStack) {
    // The top layer narrows to 0 at its bottom edge, so Bsmn is 0 even though the web is 0.30
    // wide.
    SezCAP s = sezione({{0.60, 0.0, 0.10}, {0.30, 0.30, 0.40}});
    EXPECT_EQ(s.Bsmn(), 0);
    EXPECT_NEAR(s.Bsmx(), 0.60, Tol);
    // The second stack is never filled: its queries read 0 at any height.
    EXPECT_EQ(s.Hg(), 0);
    EXPECT_EQ(s.Bgmx(), 0);
    EXPECT_EQ(s.Bgmn(), 0);
    for (double h : {0.0, 0.1, 0.6, 1.0}) EXPECT_EQ(s.BGet(h), 0);
}

// ---- reinforcement --------------------------------------------------------------------

TEST(SezCAPGeometria, EffectiveDepthsWithBarsAndStrands) {
    // Rectangle 0.50 high; bar and strand levels given as (height) lists in their order.
    struct Caso {
        const char* nome;
        std::vector<double> barre, trefoli;
        double huI, huS;
    };
    // HuI is the section height minus the lowest bar or strand level: for "both top first", 0.50 -
    // 0.03 = 0.47. HuS is the highest level among bars and strands together: there, 0.44 beats
    // 0.40. With no levels, both are 0.
    const Caso casi[] = {
        {"bars only: 0.50-0.05, top level 0.45", {0.05, 0.45}, {}, 0.45, 0.45},
        {"strands only: 0.50-0.10, level 0.10", {}, {0.10}, 0.40, 0.10},
        {"neither", {}, {}, 0.0, 0.0},
        {"bar lower than strand: 0.50-0.05", {0.05}, {0.08}, 0.45, 0.08},
        {"strand lower than bar: 0.50-0.05", {0.08}, {0.05}, 0.45, 0.08},
        {"top bar above top strand", {0.05, 0.44}, {0.10, 0.40}, 0.45, 0.44},
        // Levels by height, whatever the order held.
        {"strands top first: 0.50-0.10, top 0.30", {}, {0.30, 0.10}, 0.40, 0.30},
        {"bars top first: 0.50-0.04, top 0.46", {0.46, 0.04}, {}, 0.46, 0.46},
        {"bars out of order: 0.50-0.05, top 0.40", {0.20, 0.05, 0.40}, {}, 0.45, 0.40},
        {"both top first", {0.44, 0.06}, {0.40, 0.03}, 0.47, 0.44},
    };
    for (const Caso& c : casi) {
        SezCAP s = rettangolo();
        // The helpers store bar heights in Af column 4 and strand heights in Ap column 2.
        for (double y : c.barre) aggiungiLivello(s, 1e-4, y);
        for (double y : c.trefoli) aggiungiTrefoli(s, 1e-4, y);
        EXPECT_NEAR(s.HuI(), c.huI, Tol) << c.nome;
        EXPECT_NEAR(s.HuS(), c.huS, Tol) << c.nome;
    }
}

TEST(SezCAPGeometria, LowestAndHighestLevelsByHeightInWhateverOrderHeld) {
    // Heights as held, row 1 first; the rows of the lowest and the highest level, the first
    // of equal ones, 0 without levels. Bars and strands alike.
    struct Caso {
        const char* nome;
        std::vector<double> quote;
        int inf, sup;
    };
    const Caso casi[] = {
        {"none", {}, 0, 0},
        {"one", {0.05}, 1, 1},
        {"sorted", {0.04, 0.56}, 1, 2},
        {"top first", {0.56, 0.04}, 2, 1},
        {"out of order", {0.12, 0.04, 0.20}, 2, 3},
        {"equal heights: the first", {0.30, 0.05, 0.05, 0.30}, 2, 1},
    };
    for (const Caso& c : casi) {
        SezCAP s = rettangolo();
        for (double y : c.quote) {
            // Bars and strands get the same heights, so one pair of expected rows checks
            // AfInf/AfSup and ApInf/ApSup alike.
            aggiungiLivello(s, 1e-4, y);
            aggiungiTrefoli(s, 1e-4, y);
        }
        EXPECT_EQ(s.AfInf(), c.inf) << c.nome;
        EXPECT_EQ(s.AfSup(), c.sup) << c.nome;
        EXPECT_EQ(s.ApInf(), c.inf) << c.nome;
        EXPECT_EQ(s.ApSup(), c.sup) << c.nome;
    }
}

TEST(SezCAPGeometria, BarRowsAtOneHeightAreOneLayer) {
    // Rows (area m², height m) as held, row 1 first; the area of the lowest and of the
    // highest layer: every row within the shared tolerance of its height, in any order.
    struct Riga {
        double area, y;
    };
    struct Caso {
        const char* nome;
        std::vector<Riga> righe;
        double inf, sup;
    };
    // vicino is inside Tolleranza, so rows that far apart merge into one layer. lontano is ten
    // times Tolleranza, so rows that far apart stay separate.
    const double vicino = Tolleranza / 2, lontano = 10 * Tolleranza;
    const Caso casi[] = {
        {"none", {}, 0, 0},
        {"one row", {{3e-4, 0.04}}, 3e-4, 3e-4},
        {"split in order: 2 + 1", {{2e-4, 0.04}, {1e-4, 0.04}, {5e-4, 0.46}}, 3e-4, 5e-4},
        {"split around the top row", {{1e-4, 0.04}, {5e-4, 0.46}, {2e-4, 0.04}}, 3e-4, 5e-4},
        {"both split, top first: 5 + 4, 2 + 1", {{5e-4, 0.46}, {2e-4, 0.04}, {4e-4, 0.46}, {1e-4, 0.04}}, 3e-4, 9e-4},
        {"a hair apart, the lower second", {{2e-4, 0.04 + vicino}, {1e-4, 0.04}}, 3e-4, 3e-4},
        {"beyond the tolerance", {{2e-4, 0.04}, {1e-4, 0.04 + lontano}}, 2e-4, 1e-4},
    };
    for (const Caso& c : casi) {
        SezCAP s = rettangolo();
        for (const Riga& r : c.righe) aggiungiLivello(s, r.area, r.y);
        EXPECT_NEAR(s.AreaAfInf(), c.inf, 1e-15) << c.nome;
        EXPECT_NEAR(s.AreaAfSup(), c.sup, 1e-15) << c.nome;
    }
}

TEST(SezCAPGeometria, PrestressingResultantHeight) {
    SezCAP s = rettangolo();
    s.Yi = 0.12;
    // In strand mode with no strand area, di returns 0.
    EXPECT_EQ(s.di(true), 0);  // strand mode without strands
    aggiungiTrefoli(s, 0.0002, 0.05);
    aggiungiTrefoli(s, 0.0001, 0.20);
    // (0.0002*0.05 + 0.0001*0.20) / 0.0003 = 0.00003 / 0.0003 = 0.10
    EXPECT_NEAR(s.di(true), 0.10, Tol);
    EXPECT_NEAR(s.ApTot(), 0.0003, Tol);
    EXPECT_EQ(s.di(false), 0.12);  // force mode ignores the strands
}

TEST(SezCAPGeometria, BarAreasStrandCountsAndSideStripHeight) {
    SezCAP s = rettangolo();
    s.Nl = 2;
    s.setAf(1, 1, 3);
    s.setAf(1, 2, 0.016);
    s.setAf(2, 1, 2);
    s.setAf(2, 2, 0.020);
    // 3 * 3.14159265359 * 0.016² / 4 = 3 * 2.0106193e-4 = 6.0318579e-4
    // 2 * 3.14159265359 * 0.020² / 4 = 2 * 3.1415927e-4 = 6.2831853e-4
    EXPECT_EQ(s.PercAf(), 0);  // no concrete area computed yet
    // Cageo fills Af column 5 with n·π·d²/4 for each level. It also sets Cg(1, 1) to 0.15, which
    // equals 0.30 x 0.50 for this rectangle.
    s.Cageo(15, 6, 0.8, 18);
    // Cg(1,1) = 0.15: (6.0318579e-4 + 6.2831853e-4) / 0.15 = 1.23150432e-3 / 0.15
    EXPECT_NEAR(s.PercAf(), 8.2100288e-3, 1e-10);
    EXPECT_NEAR(s.Af(1, 5), 6.0318579e-4, 1e-11);
    EXPECT_NEAR(s.AfTot(), 1.23150432e-3, 1e-11);

    s.Np = 2;
    s.setAp(1, 1, 3);
    s.setAp(2, 1, 4);
    // NTrf sums Ap column 1 over the Np levels: 3 + 4 = 7.
    EXPECT_EQ(s.NTrf(), 7);

    s.setNstrisce(2, 3);
    s.setBfRinf(2, 0.10);
    // With index 1 left at zero, 0.30 = Nstrisce(2) x BfRinf(2) = 3 x 0.10.
    EXPECT_NEAR(s.HtRinfL(), 0.30, Tol);
}

TEST(SezCAPGeometria, OrdinaLivelliDropsEmptyLevelsAndSortsStably) {
    SezCAP s = rettangolo();
    struct Livello { double n, d, y; };
    const Livello livelli[] = {{2, 0.016, 0.45}, {0, 0.016, 0.30}, {3, 0.020, 0.05}, {2, 0.012, 0.05}};
    for (const Livello& l : livelli) {
        ++s.Nl;
        s.setAf(s.Nl, 1, l.n);
        s.setAf(s.Nl, 2, l.d);
        s.setAf(s.Nl, 4, l.y);
    }
    // Expected result: the level with 0 bars is dropped, so Nl goes from 4 to 3, and the rest are
    // sorted by rising height. The two levels at 0.05 keep their input order (3 x 0.020 before 2 x
    // 0.012), and row 4 is cleared.
    s.OrdinaLivelli();
    ASSERT_EQ(s.Nl, 3);
    const Livello attesi[] = {{3, 0.020, 0.05}, {2, 0.012, 0.05}, {2, 0.016, 0.45}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.Af(i, 1), attesi[i - 1].n) << i;
        EXPECT_EQ(s.Af(i, 2), attesi[i - 1].d) << i;
        EXPECT_EQ(s.Af(i, 4), attesi[i - 1].y) << i;
    }
    EXPECT_EQ(s.Af(4, 1), 0);
    EXPECT_EQ(s.Af(4, 4), 0);
}

TEST(SezCAPGeometria, TipoDiamGroupsStrandsOfEqualArea) {
    SezCAP s = rettangolo();
    struct Livello { double n, a; };
    // 1.390e-4 and 1.395e-4 differ by 5e-7 < 1e-6: one type with 3 + 4 strands.
    const Livello livelli[] = {{3, 1.39e-4}, {2, 0.93e-4}, {4, 1.395e-4}};
    for (const Livello& l : livelli) {
        ++s.Np;
        s.setAp(s.Np, 1, l.n);
        s.setAp(s.Np, 4, l.a);
    }
    // Diam(k, 1) is the type's area, kept from the first level seen (1.39e-4). Diam(k, 2) is its
    // strand count, 3 + 4 = 7. The row after the last type reads 0.
    EXPECT_EQ(s.TipoDiam(), 2);
    EXPECT_NEAR(s.Diam(1, 1), 1.39e-4, 1e-12);
    EXPECT_EQ(s.Diam(1, 2), 7);
    EXPECT_NEAR(s.Diam(2, 1), 0.93e-4, 1e-12);
    EXPECT_EQ(s.Diam(2, 2), 2);
    EXPECT_EQ(s.Diam(3, 1), 0);
}

TEST(SezCAPGeometria, ControlloInterferroWarnsOnlyBelowTheMinimum) {
    // Web 0.30 wide, cover 0.03 each side: clear spacing = (0.30 - 0.06 - n*fi) / (n - 1),
    // least spacing max(fi, 0.02).
    struct Caso {
        const char* nome;
        int n;
        double fi;
        bool ok;
    };
    const Caso casi[] = {
        {"4 x 0.020: 0.16/3 = 0.053", 4, 0.020, true},
        {"8 x 0.020: 0.08/7 = 0.011", 8, 0.020, false},
        {"7 x 0.025: 0.065/6 = 0.0108", 7, 0.025, false},
        {"5 x 0.028: 0.10/4 = 0.025 < 0.028", 5, 0.028, false},
        {"one bar has no spacing", 1, 0.030, true},
    };
    const char sep = ',';
    for (const Caso& c : casi) {
        const SezCAP s = rettangolo();
        RecordingSink sink;
        // Only the 0.30 web and the 0.03 cover (the fourth argument) enter the spacing. The third
        // argument, 0.05, is the level height, printed in the warning with the comma separator as
        // "0,05".
        EXPECT_EQ(s.Controllo_Interferro(c.n, c.fi, 0.05, 0.03, sink, sep), c.ok) << c.nome;
        // A failed check gives exactly one warning, and a passing check gives none.
        ASSERT_EQ(sink.messaggi.size(), c.ok ? 0u : 1u) << c.nome;
        if (!c.ok) {
            const Messaggio& m = sink.messaggi.front();
            EXPECT_EQ(m.titolo, "Attenzione:");
            EXPECT_EQ(m.icona, MsgIcon::Warning);
            EXPECT_EQ(m.testo, "Livello a 0,05 m : Interferro inferiore al minimo regolamentare");
        }
    }
}

}  // namespace
}  // namespace miradux
