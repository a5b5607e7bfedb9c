// Geometric properties of the section (Cg columns 1 to 3) and of the cracked
// section under a stress plane (column 5).

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"

namespace miradux {
namespace {

using namespace prova;

constexpr double Mf = 15;  // bars
constexpr double Mp = 6;   // strands
constexpr double Mr = 18;  // fibre

// Area, centroid depth below the top edge, second moment about the centroid.
struct Attese {
    double A, y, J;
};

void verificaColonna(const SezCAP& s, int c, const Attese& a, double h, const char* nome) {
    SCOPED_TRACE(nome);
    EXPECT_NEAR(s.Cg(1, c), a.A, 1e-9);
    EXPECT_NEAR(s.Cg(2, c), a.y, 1e-6);
    EXPECT_NEAR(s.Cg(3, c), h - a.y, 1e-6);
    EXPECT_NEAR(s.Cg(5, c), a.J, 1e-9);
    EXPECT_NEAR(s.Cg(6, c), a.J / a.y, 1e-7);
    EXPECT_NEAR(s.Cg(7, c), a.J / (h - a.y), 1e-7);
}

void verificaZeriFissi(const SezCAP& s) {
    EXPECT_EQ(s.Cg(4, 1), 0);
    EXPECT_EQ(s.Cg(4, 2), 0);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(s.Cg(8, c), 0) << c;
    for (int R = 1; R <= 8; ++R) EXPECT_EQ(s.Cg(R, 4), 0) << R;
}

// ---- Cageo ----------------------------------------------------------------------------

TEST(SezCAPCageo, RectangleWithBarsAndBottomFibre) {
    SezCAP s = rettangolo();
    aggiungiLivello(s, 0.001, 0.05);
    s.setArinf(0, 0.0001);
    s.Cageo(Mf, Mp, 0.8, Mr);

    // Concrete 0.30 x 0.50: A = 0.15, y = 0.25, J = 0.30*0.50³/12 = 0.003125,
    // W = 0.003125/0.25 = 0.0125 both edges.
    verificaColonna(s, 1, {0.15, 0.25, 0.003125}, 0.50, "concrete");
    EXPECT_NEAR(s.Cg(6, 1), 0.0125, 1e-12);

    // Bars: 0.001*15 = 0.015 at depth 0.45.
    //   A' = 0.165; S' = 0.15*0.25 + 0.015*0.45 = 0.04425; y' = 0.04425/0.165 = 0.2681818
    //   I' (top edge) = 0.0125 + 0.45²*0.015 = 0.0155375
    //   J' = 0.0155375 - 0.04425²/0.165 = 0.0155375 - 0.0118670455 = 0.0036704545
    verificaColonna(s, 2, {0.165, 0.2681818, 0.0036704545}, 0.50, "bars");

    // Bottom fibre: 0.0001*18 = 0.0018 at depth 0.50.
    //   A'' = 0.1668; S'' = 0.04425 + 0.0009 = 0.04515; y'' = 0.04515/0.1668 = 0.2706835
    //   J'' = 0.0155375 + 0.25*0.0018 - 0.04515²/0.1668 = 0.0159875 - 0.0122213579 = 0.0037661421
    verificaColonna(s, 3, {0.1668, 0.2706835, 0.0037661421}, 0.50, "fibre");
    EXPECT_EQ(s.Cg(4, 3), s.Cg(2, 3));
    verificaZeriFissi(s);
}

TEST(SezCAPCageo, ConcreteOfOtherOutlines) {
    struct Caso {
        const char* nome;
        SezCAP s;
        Attese a;
    };
    const Caso casi[] = {
        // Flange 0.06 at 0.05 + web 0.12 at 0.30: S = 0.003 + 0.036 = 0.039, y = 0.2166667
        // I top = 0.6*0.1³/12 + 0.05²*0.06 + 0.3*0.4³/12 + 0.30²*0.12 = 0.0126
        // J = 0.0126 - 0.039²/0.18 = 0.00415
        {"T", sezioneT(), {0.18, 0.2166667, 0.00415}},
        // Trapezoid 0.40/0.20 x 0.50: A = 0.15, e = 0.5*(0.4+0.4)/(3*0.6) = 0.2222222,
        // J = 0.5³*(0.16 + 0.32 + 0.04)/(36*0.6) = 0.0030092593
        {"trapezoid", sezione({{0.40, 0.20, 0.50}}), {0.15, 0.2222222, 0.0030092593}},
        // A top layer with zero bottom width adds nothing but pushes the web down by 0.10:
        // web 0.12 centred at depth 0.10 + 0.20 = 0.30, J = 0.3*0.4³/12 = 0.0016
        {"zero-width layer", sezione({{0.60, 0.0, 0.10}, {0.30, 0.30, 0.40}}), {0.12, 0.30, 0.0016}},
    };
    for (const Caso& c : casi) {
        SezCAP s = c.s;
        s.Cageo(Mf, Mp, 0.8, Mr);
        verificaColonna(s, 1, c.a, 0.50, c.nome);
        verificaColonna(s, 2, c.a, 0.50, c.nome);  // no steel: column 2 equals column 1
        verificaColonna(s, 3, c.a, 0.50, c.nome);  // no fibre either
    }
}

TEST(SezCAPCageo, StrandsAndBarsOutsideTheSection) {
    SezCAP s = rettangolo();
    aggiungiLivello(s, 0.001, 0.05);
    aggiungiLivello(s, 0.002, 0.50);  // at the top edge: skipped
    aggiungiTrefoli(s, 0.0005, 0.10);
    aggiungiTrefoli(s, 0.0005, 0.55);  // above the top edge: skipped
    s.Cageo(Mf, Mp, 0.8, Mr);
    // Strands 0.0005*6 = 0.003 at depth 0.40 on top of the bars case:
    //   A' = 0.168; S' = 0.04425 + 0.0012 = 0.04545; y' = 0.2705357
    //   J' = 0.0155375 + 0.40²*0.003 - 0.04545²/0.168 = 0.0160175 - 0.0122958482 = 0.0037216518
    verificaColonna(s, 2, {0.168, 0.2705357, 0.0037216518}, 0.50, "bars and strands");
}

TEST(SezCAPCageo, TopAndSideFibre) {
    // Top fibre alone: 0.0001*18 = 0.0018 at depth 0 adds area only:
    //   A = 0.1518, y = 0.0375/0.1518 = 0.2470356 (raised), J = 0.0125 - 0.0375²/0.1518 = 0.003236166
    SezCAP top = rettangolo();
    top.setArinf(1, 0.0001);
    top.Cageo(Mf, Mp, 0.8, Mr);
    verificaColonna(top, 3, {0.1518, 0.2470356, 0.003236166}, 0.50, "top fibre");

    // One pair of side strips 0.10 high from 0.10, two plies of 0.0001 (spRinf = 0.0002):
    //   area of the pair = 2*0.10*0.0002 = 4e-5 (the plies are already in spRinf), x18 = 7.2e-4
    //   centre depth = 0.50 - 0.10 - 0.05 = 0.35
    //   A = 0.15072; S = 0.0375 + 0.35*7.2e-4 = 0.037752; y = 0.2504777
    //   J = 0.0125 + 0.35²*7.2e-4 - 0.037752²/0.15072 = 0.0125882 - 0.0094560344 = 0.0031321656
    SezCAP lat = rettangolo();
    lat.setArinf(2, 4e-5);
    lat.setNStrati(2, 2);
    lat.setNstrisce(2, 1);
    lat.setBfRinf(2, 0.10);
    lat.setspRinf(2, 0.0002);
    lat.setPosStrati(1, 0.10);
    lat.Cageo(Mf, Mp, 0.8, Mr);
    verificaColonna(lat, 3, {0.15072, 0.2504777, 0.0031321656}, 0.50, "side strips");

    // Without fibre area at the sides the strip data left behind count for nothing.
    lat.setArinf(2, 0);
    lat.Cageo(Mf, Mp, 0.8, Mr);
    verificaColonna(lat, 3, {0.15, 0.25, 0.003125}, 0.50, "no side fibre");
}

TEST(SezCAPCageo, KeepsColumnFiveAndLeavesZerosWithoutConcrete) {
    SezCAP s = rettangolo();
    aggiungiLivello(s, 6.03e-4, 0.05);
    s.CageoP(10000, 0.20, Mf, Mr, Mp);
    const double J5 = s.Cg(5, 5);
    ASSERT_GT(J5, 0);
    s.Cageo(Mf, Mp, 0.8, Mr);
    EXPECT_EQ(s.Cg(5, 5), J5);
    verificaZeriFissi(s);

    SezCAP vuota = sezione({{0.30, 0.30, 0.0}});
    vuota.Cageo(Mf, Mp, 0.8, Mr);
    for (int R = 1; R <= 8; ++R)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(vuota.Cg(R, c), 0);
            EXPECT_FALSE(std::isnan(vuota.Cg(R, c)));
        }
}

// ---- CageoP ---------------------------------------------------------------------------

// Rectangle 0.30 x 0.50 with 6.03e-4 m² of bars at 0.05: 6.03e-4*15 = 0.009045 at depth 0.45.
SezCAP rettangoloArmato() {
    SezCAP s = rettangolo();
    aggiungiLivello(s, 6.03e-4, 0.05);
    return s;
}

TEST(SezCAPCageoP, ClassicCrackedRectangle) {
    // Neutral axis of the cracked section: first moment of the compressed concrete equals
    // that of the bars, 0.30*x²/2 = 0.009045*(0.45 - x), i.e.
    //   0.15x² + 0.009045x - 0.00407025 = 0
    //   x = (-0.009045 + sqrt(0.009045² + 4*0.15*0.00407025)) / 0.30
    //     = (-0.009045 + sqrt(0.002523962)) / 0.30 = (-0.009045 + 0.0502391) / 0.30 = 0.1373135
    // About that axis the centroid of the cracked section lies on the axis itself and
    //   J = 0.30*x³/3 + 0.009045*(0.45 - x)² = 2.58905e-4 + 8.84355e-4 = 1.143260e-3
    const double x = 0.1373135;
    SezCAP s = rettangoloArmato();
    s.CageoP(8000, x, Mf, Mr, Mp);
    EXPECT_NEAR(s.Cg(1, 5), 0.30 * x + 0.009045, 1e-9);
    EXPECT_NEAR(s.Cg(2, 5), x, 1e-6);
    EXPECT_NEAR(s.Cg(3, 5), 0.50 - x, 1e-6);
    EXPECT_NEAR(s.Cg(5, 5), 1.143260e-3, 1e-8);
}

TEST(SezCAPCageoP, StressPlanesOnARectangle) {
    struct Caso {
        const char* nome;
        double sigC, Xs, fibraInf, fibraSup;
        Attese a;
    };
    const Caso casi[] = {
        // Concrete 0.30*0.20 = 0.06 centred at 0.10, own J 0.3*0.2³/12 = 0.0002:
        //   A = 0.069045; S = 0.006 + 0.00407025 = 0.01007025; I = 0.0008 + 0.0018316125
        //   y = 0.1458505; J = 0.0026316125 - 0.01007025²/0.069045 = 1.1628612e-3
        {"axis at 0.20", 10000, 0.20, 0, 0, {0.069045, 0.1458505, 1.1628612e-3}},
        {"any positive stress", 3, 0.20, 0, 0, {0.069045, 0.1458505, 1.1628612e-3}},
        // Bottom strips 9e-5*18 = 0.00162 at 0.50 in tension:
        //   A = 0.070665; S = 0.01007025 + 0.00081 = 0.01088025; I = 0.0026316125 + 0.000405
        //   y = 0.1539694; J = 0.0030366125 - 0.01088025²/0.070665 = 1.3613866e-3
        {"bottom strips in tension", 10000, 0.20, 9e-5, 0, {0.070665, 0.1539694, 1.3613866e-3}},
        // Axis below the section: whole concrete, strips compressed so left out:
        //   A = 0.159045; S = 0.0375 + 0.00407025 = 0.04157025; y = 0.2613741
        //   J = 0.0125 + 0.0018316125 - 0.04157025²/0.159045 = 3.4662242e-3
        {"axis below the bottom", 10000, 0.60, 9e-5, 0, {0.159045, 0.2613741, 3.4662242e-3}},
        // Axis on the bottom edge: sigma = 0 there, the layer counts whole and the strips not.
        {"axis on the bottom edge", 10000, 0.50, 9e-5, 0, {0.159045, 0.2613741, 3.4662242e-3}},
        // Top in tension, axis at 0.30: concrete 0.30*0.20 from 0.30 to 0.50, centred at 0.40,
        // I = 0.0002 + 0.40²*0.06 = 0.0098; top strips 5e-5*18 = 0.0009 at depth 0:
        //   A = 0.06 + 0.009045 + 0.0009 = 0.069945; S = 0.024 + 0.00407025 = 0.02807025
        //   y = 0.4013189; J = 0.0098 + 0.0018316125 - 0.02807025²/0.069945 = 3.664908e-4
        {"top in tension", -5000, 0.30, 9e-5, 5e-5, {0.069945, 0.4013189, 3.664908e-4}},
    };
    for (const Caso& c : casi) {
        SezCAP s = rettangoloArmato();
        s.setArinf(0, c.fibraInf);
        s.setArinf(1, c.fibraSup);
        s.CageoP(c.sigC, c.Xs, Mf, Mr, Mp);
        verificaColonna(s, 5, c.a, 0.50, c.nome);
        EXPECT_EQ(s.Cg(4, 5), 0) << c.nome;
        EXPECT_EQ(s.Cg(8, 5), 0) << c.nome;
    }
}

TEST(SezCAPCageoP, NoCompressedConcreteLeavesTheSteelAlone) {
    // Bars 0.009045 at depth 0.45 and 0.00603 (4.02e-4*15) at depth 0.05:
    //   A = 0.015075; S = 0.00407025 + 0.0003015 = 0.00437175; y = 0.29
    //   J = A1*A2/(A1+A2)*0.40² = 0.009045*0.00603/0.015075*0.16 = 5.7888e-4
    for (auto [sigC, Xs] : {std::pair{0.0, 0.20}, std::pair{10000.0, 0.0}}) {
        SezCAP s = rettangoloArmato();
        aggiungiLivello(s, 4.02e-4, 0.45);
        s.setArinf(0, 9e-5);
        s.setArinf(1, 9e-5);
        s.CageoP(sigC, Xs, Mf, Mr, Mp);
        verificaColonna(s, 5, {0.015075, 0.29, 5.7888e-4}, 0.50, "no stress plane");
    }
}

TEST(SezCAPCageoP, LayersCutByTheAxis) {
    // Trapezoid 0.40/0.20 x 0.50, axis at 0.25: piece 0.40 on top, Bsez(0.25) = 0.30 below,
    // 0.25 high: A = 0.0875, c = 0.25*(0.40 + 0.60)/(3*0.70) = 0.1190476,
    // J = 0.25³*(0.16 + 0.48 + 0.09)/(36*0.70) = 4.526290e-4
    SezCAP trap = sezione({{0.40, 0.20, 0.50}});
    trap.CageoP(10000, 0.25, Mf, Mr, Mp);
    EXPECT_NEAR(trap.Cg(1, 5), 0.0875, 1e-9);
    EXPECT_NEAR(trap.Cg(2, 5), 0.1190476, 1e-6);
    EXPECT_NEAR(trap.Cg(5, 5), 4.526290e-4, 1e-9);

    // T section, axis at 0.15 in the web: flange 0.06 at 0.05, web piece 0.30*0.05 = 0.015
    // at 0.125, bars 0.009045 at 0.45:
    //   A = 0.084045; S = 0.003 + 0.001875 + 0.00407025 = 0.00894525; y = 0.1064341
    //   I = (0.00005 + 0.00015) + (0.000003125 + 0.000234375) + 0.0018316125 = 0.0022691125
    //   J = 0.0022691125 - 0.00894525²/0.084045 = 1.3170333e-3
    SezCAP t = sezioneT();
    aggiungiLivello(t, 6.03e-4, 0.05);
    t.CageoP(10000, 0.15, Mf, Mr, Mp);
    verificaColonna(t, 5, {0.084045, 0.1064341, 1.3170333e-3}, 0.50, "T");
}

TEST(SezCAPCageoP, SideStripsCountOnlyInTension) {
    // One pair 0.10 high, spRinf 0.0002: 2*0.10*0.0002*18 = 7.2e-4.
    struct Caso {
        const char* nome;
        double pos, extra, d;
    };
    const Caso casi[] = {
        {"centre on the axis (depth 0.25): not in tension", 0.20, 0.0, 0.0},
        {"centre at depth 0.35: in tension", 0.10, 7.2e-4, 0.35},
        {"centre at depth 0.15: compressed", 0.30, 0.0, 0.0},
    };
    for (const Caso& c : casi) {
        SezCAP s = rettangoloArmato();
        s.setArinf(2, 4e-5);
        s.setNstrisce(2, 1);
        s.setBfRinf(2, 0.10);
        s.setspRinf(2, 0.0002);
        s.setPosStrati(1, c.pos);
        s.CageoP(10000, 0.25, Mf, Mr, Mp);
        // Concrete 0.30*0.25 = 0.075 plus bars 0.009045 plus the strips if counted.
        EXPECT_NEAR(s.Cg(1, 5), 0.075 + 0.009045 + c.extra, 1e-9) << c.nome;
        // First moment: 0.075*0.125 + 0.009045*0.45 + extra*d
        const double S = 0.009375 + 0.00407025 + c.extra * c.d;
        EXPECT_NEAR(s.Cg(2, 5), S / (0.084045 + c.extra), 1e-9) << c.nome;
    }
}

// ---- CageoPP --------------------------------------------------------------------------

TEST(SezCAPCageoPP, ElasticSumsAboutTheTopEdge) {
    // Rectangle, axis at 0.20 with the top compressed; bars 0.009045 (x15) at depth 0.45 in
    // tension and 4.02e-4 at depth 0.05 in compression.
    // Concrete: A = 0.06, S = 0.06*0.10 = 0.006, I = 0.30*0.20³/3 = 0.0008.
    struct Caso {
        const char* nome;
        int kk, rig;
        double A, S, I;
    };
    const Caso casi[] = {
        // compressed bars only: 0.00603; S = 0.00603*0.05; I = 0.00603*0.05²
        {"compressed steel", 0, 0, 0.00603, 0.0003015, 0.000015075},
        // both: 0.009045 + 0.00603; 0.00407025 + 0.0003015; 0.0018316125 + 0.000015075
        {"all steel", 0, 1, 0.015075, 0.00437175, 0.0018466875},
        // compressed bars with 15 - 1 = 14: 4.02e-4*14 = 0.005628; S 0.0002814; I 0.00001407
        {"all steel, compressed net of concrete", 1, 1, 0.014673, 0.00435165, 0.0018456825},
    };
    for (const Caso& c : casi) {
        SezCAP s = rettangoloArmato();
        aggiungiLivello(s, 4.02e-4, 0.45);
        s.CageoP(10000, 0.20, Mf, Mr, Mp);
        double C1 = -1, C2 = -1, C3 = -1, c1s = -1, c2s = -1, c3s = -1;
        s.CageoPP(10000, 0.20, 0, 0, Mf, Mp, 0.8, C1, C2, C3, c1s, c2s, c3s, c.kk, c.rig);
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(C1, 0.06, 1e-12);
        EXPECT_NEAR(C2, 0.006, 1e-12);
        EXPECT_NEAR(C3, 0.0008, 1e-12);
        EXPECT_NEAR(c1s, c.A, 1e-12);
        EXPECT_NEAR(c2s, c.S, 1e-12);
        EXPECT_NEAR(c3s, c.I, 1e-12);
        for (int R = 1; R <= 8; ++R) EXPECT_EQ(s.Cg(R, 5), 0) << R;
    }
}

}  // namespace
}  // namespace miradux
