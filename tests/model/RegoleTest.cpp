#include "model/Regole.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "model/SezCAP.h"

using namespace miradux;

TEST(Regole, MagnitudeSignAndBoundsOfAValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string grandezza = "valore fuori dai limiti di grandezza ammessi";
    struct Caso {
        double v;
        const Regola& r;
        std::string motivo;  // "" when allowed
    } casi[] = {
        {0, regola::Qualsiasi, ""},
        {1e10, regola::Qualsiasi, ""},  // the largest magnitude
        {-1e10, regola::Qualsiasi, ""},
        {1e-30, regola::Qualsiasi, ""},  // the smallest non-zero one
        {2e10, regola::Qualsiasi, grandezza},
        {99999999999, regola::NonNegativo, grandezza},
        {-1.5e12, regola::Qualsiasi, grandezza},
        {1e-31, regola::Positivo, grandezza},
        {inf, regola::Qualsiasi, grandezza},
        {nan, regola::Lunghezza, grandezza},
        {0, regola::NonNegativo, ""},
        {-0.01, regola::NonNegativo, "valore negativo"},
        {0, regola::Positivo, "valore nullo o negativo"},
        {-3, regola::Positivo, "valore nullo o negativo"},
        {1.15, regola::Positivo, ""},
        // Sizes of a beam, in m: up to 10 m, a bar of 100 mm, a ply of 10 mm, 100 mm of concrete.
        {10, regola::Lunghezza, ""},
        {10.0000000001, regola::Lunghezza, ""},  // within the shared tolerance
        {10.5, regola::Lunghezza, "valore oltre il massimo di 10 m"},
        {-0.3, regola::Lunghezza, "valore negativo"},
        {0.1, regola::Diametro, ""},
        {8000, regola::Diametro, "valore oltre il massimo di 100 mm"},
        {0.011, regola::SpessoreStrato, "valore oltre il massimo di 10 mm"},
        {0.12, regola::SpessoreCls, "valore oltre il massimo di 100 mm"},
        // Widths of the outline up to 50 m (a road-bridge deck of 12 m), heights 10 m.
        {12, regola::Larghezza, ""},
        {50.5, regola::Larghezza, "valore oltre il massimo di 50 m"},
        {12, regola::Lunghezza, "valore oltre il massimo di 10 m"},
        {501, regola::Area, "valore oltre il massimo di 500 m²"},
        {-11, regola::LunghezzaConSegno, "valore fuori dall'intervallo -10 - 10 m"},
        {-1e-13, regola::LunghezzaConSegno, ""},
        // Counts of pieces up to 1000, not whole when per metre or averaged: ø12/15 on a
        // metre of slab is 100 / 15 = 6.67 bars, 2.5 legs.
        {3, regola::Pezzi, ""},
        {6.67, regola::Pezzi, ""},
        {2.5, regola::Pezzi, ""},
        {1001, regola::Pezzi, "valore oltre il massimo di 1000"},
        // Angles in rad, stated in degrees: 180° with the dialogs' π, 90° with the shear's.
        {3.14159265359, regola::Angolo180, ""},
        {3.2, regola::Angolo180, "valore oltre il massimo di 180°"},
        {1.570796327, regola::Angolo90, ""},
        {0, regola::Angolo90, "valore nullo o negativo"},
        {1.6, regola::Angolo90, "valore oltre il massimo di 90°"},
        // Materials, in kN/m² stated in N/mm²: no concrete beyond 200, no bar beyond 2000,
        // no modulus outside 1000 - 1,000,000; 0 stands for a substrate strength not given.
        {24900000, regola::ResistenzaCls, "valore oltre il massimo di 200 N/mm²"},
        {200000, regola::ResistenzaCls, ""},
        {500, regola::ResistenzaCls, "valore sotto il minimo di 1 N/mm²"},
        {0, regola::ResistenzaCls, "valore nullo o negativo"},
        {0, regola::ResistenzaClsSupporto, ""},
        {500, regola::ResistenzaClsSupporto, "valore sotto il minimo di 1 N/mm²"},
        {31500000, regola::ResistenzaAcciaio, "valore oltre il massimo di 2000 N/mm²"},
        {2.5, regola::ModuloElastico, "valore sotto il minimo di 1000 N/mm²"},
        {1e9, regola::ModuloElastico, ""},
        {1e6, regola::Fattore, "valore oltre il massimo di 10"},
        {0.9, regola::Fattore, ""},  // below the dialog's 1: loads with a warning
        {850, regola::Rapporto, "valore oltre il massimo di 2"},
        {1e6, regola::Kcr, "valore oltre il massimo di 10"},
        {1e6, regola::Omogeneizzazione, "valore oltre il massimo di 1000"},
        {0, regola::RapportoIncrudimento, ""},
        // Fibre, in m stated in mm: a ply or a strip of plies at least a thousandth of a mm, or none.
        {1e-6, regola::SpessoreRinforzo, ""},
        {0, regola::SpessoreRinforzo, ""},
        {1e-7, regola::SpessoreRinforzo, "valore sotto il minimo di 0.001 mm"},
        {9e-7, regola::SpessoreStratoFibra, "valore sotto il minimo di 0.001 mm"},
        {0.011, regola::SpessoreStratoFibra, "valore oltre il massimo di 10 mm"},
        {1e-7, regola::SpessoreStrato, ""},  // the adhesive
        // Values derived from others: any size and magnitude their data give, but a number.
        {0.2395, regola::DeformazioneDerivataONulla, ""},  // a debonding strain beyond the fibre's 10 %
        {1e13, regola::DeformazioneDerivataONulla, ""},
        {1e-60, regola::AreaDerivata, ""},
        {1e34, regola::AreaDerivata, ""},
        {0, regola::AreaDerivata, ""},
        {0, regola::DeformazioneDerivata, "valore nullo o negativo"},
        {-1e-9, regola::TensioneDerivataONulla, "valore negativo"},
        {inf, regola::AreaDerivata, grandezza},
        {nan, regola::TensioneDerivata, grandezza},
        // ... and within the bounds that their data keep to: a depth within the section.
        {1e-40, regola::LunghezzaDerivata, ""},
        {10.5, regola::LunghezzaDerivata, "valore oltre il massimo di 10 m"},
        {-1e-40, regola::LunghezzaConSegno, ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(MotivoValore(c.v, c.r), c.motivo) << c.v;
        EXPECT_EQ(ValoreAmmesso(c.v, c.r), c.motivo.empty()) << c.v;
    }
}

// A section is no taller than each of its layers may be: 10 m, within the shared tolerance.
TEST(Regole, TheLayersTogetherAreNoTallerThanOneMayBe) {
    EXPECT_EQ(MotivoAltezzaTotale(10), "");
    EXPECT_EQ(MotivoAltezzaTotale(10.00000001), "");
    EXPECT_EQ(MotivoAltezzaTotale(0), "");
    // sezione_T with a web of 9.95 m under its flange of 0.12 m: 10.07 m.
    EXPECT_EQ(MotivoAltezzaTotale(0.12 + 9.95), "sezione alta in totale 10.07 m, oltre il massimo di 10 m");
    EXPECT_EQ(MotivoAltezzaTotale(10.07, unita::Cm), "sezione alta in totale 1007 cm, oltre il massimo di 1000 cm");
}

TEST(Regole, ShearSetsWithADiameterAndASpacingButNoLeg) {
    EXPECT_FALSE(InsiemeSenzaBracci(0.008, 0.15, 2));
    EXPECT_FALSE(InsiemeSenzaBracci(0.008, 0.15, 1));
    EXPECT_TRUE(InsiemeSenzaBracci(0.008, 0.15, 0));  // 150 mm with no leg
    EXPECT_FALSE(InsiemeSenzaBracci(0.008, 0.15, 0.5));  // one leg in every other stirrup
    EXPECT_FALSE(InsiemeSenzaBracci(0.008, 0, 0));    // a diameter alone is no set
    EXPECT_FALSE(InsiemeSenzaBracci(0, 0, 0));
    EXPECT_EQ(TestoInsiemeSenzaBracci(true, 3), "la staffatura 3 ha diametro e passo ma nessun braccio");
    EXPECT_EQ(TestoInsiemeSenzaBracci(false, 1), "i ferri piegati 1 hanno diametro e passo ma nessun ferro");
}

TEST(Regole, StripsFitTheWidthOfTheEdgeTheyLieOn) {
    // The lowest layer is 0.20 m wide at its top and 0.40 m at the bottom edge, where the
    // bottom strips lie; the top layer 0.60 m at the top edge.
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    s.Nt = 2;
    s.setTr(1, 1, 0.60);
    s.setTr(1, 2, 0.20);
    s.setTr(2, 1, 0.20);
    s.setTr(2, 2, 0.40);
    EXPECT_EQ(LarghezzaFaccia(s, SezCAP::RinfInf), 0.40);
    EXPECT_EQ(LarghezzaFaccia(s, SezCAP::RinfSup), 0.60);
    struct Caso {
        int k;
        double larghezza;
        int n;
        bool entra;
    } casi[] = {
        {SezCAP::RinfInf, 0.20, 2, true},        // gap (0.40 − 0.40) / 2 = 0
        {SezCAP::RinfInf, 0.15, 2, true},        // two 15 cm strips on the 40 cm bottom edge
        {SezCAP::RinfInf, 0.25, 2, false},       // 50 cm on 40 cm
        {SezCAP::RinfInf, 0.2000001, 2, true},   // gap −1e-7 m, within the tolerance
        {SezCAP::RinfInf, 0.25, 0, true},        // no strip yet
        {SezCAP::RinfSup, 0.20, 3, true},
        {SezCAP::RinfSup, 0.20, 4, false},
        {SezCAP::RinfLat, 5.0, 10, true},        // the side strips are not judged by width
    };
    for (const Caso& c : casi)
        EXPECT_EQ(StrisceNellaFaccia(s, c.k, c.larghezza, c.n), c.entra) << c.k << ' ' << c.larghezza << ' ' << c.n;

    // Strips of a product that the outline no longer holds are named with the face.
    s.setKRinf(SezCAP::RinfSup, 6);
    s.setBfRinf(SezCAP::RinfSup, 0.15);
    s.setNstrisce(SezCAP::RinfSup, 4);
    EXPECT_EQ(StrisceFuoriFaccia(s, ','), "");  // 4 × 15 cm on 60 cm
    s.setNstrisce(SezCAP::RinfSup, 5);
    EXPECT_EQ(StrisceFuoriFaccia(s, ','), "Il rinforzo superiore (5 nastri da 15 cm) non entra nella faccia "
                                          "superiore della sezione, larga 60 cm");
    s.setKRinf(SezCAP::RinfSup, 0);  // own geometry: one strip of its own width, unchecked
    EXPECT_EQ(StrisceFuoriFaccia(s, ','), "");
}

namespace {
// An outline of layers {top width, bottom width, height} (m), layer 1 on top.
SezCAP Contorno(std::initializer_list<std::array<double, 3>> strati) {
    SezCAP s;
    s.MatDim(50, 0, 20, 20);
    s.Nt = static_cast<int>(strati.size());
    int i = 1;
    for (const auto& t : strati) {
        for (int c = 1; c <= 3; ++c) s.setTr(i, c, t[static_cast<std::size_t>(c - 1)]);
        ++i;
    }
    return s;
}
}  // namespace

// The side strips are glued to the flat side face that rises from the bottom edge: the side of
// the bottom layer and of the layers above it that go on in its plane.
TEST(Regole, TheFlatSideFaceRisesFromTheBottomEdgeUpToAChangeOfWidthOrSlope) {
    struct Caso {
        const char* nome;
        SezCAP S;
        double altezza, semilarghezza, pendenza;
        FineFianco fine;
    } casi[] = {
        {"rectangle", Contorno({{0.30, 0.30, 0.50}}), 0.50, 0.15, 0, FineFianco::Sommita},
        {"T 100 × 20 over 30 × 40: the web", Contorno({{1.00, 1.00, 0.20}, {0.30, 0.30, 0.40}}), 0.40, 0.15, 0,
         FineFianco::Gradino},
        {"inverted T: the flange", Contorno({{0.30, 0.30, 0.40}, {1.00, 1.00, 0.20}}), 0.20, 0.50, 0,
         FineFianco::Gradino},
        {"50 layers of 1 cm", Contorno({}), 0.50, 0.15, 0, FineFianco::Sommita},
        // 36 cm at the bottom edge to 24 cm at 20 cm in two layers: (0.12 − 0.18) / 0.20 = −0.3.
        {"one slope in two layers", Contorno({{0.24, 0.30, 0.10}, {0.30, 0.36, 0.10}}), 0.20, 0.18, -0.3,
         FineFianco::Sommita},
        // Web 30 × 45 over a trapezoid 24 at its top, 36 at the bottom edge, 5 high: a step.
        {"widened bottom layer", Contorno({{0.30, 0.30, 0.45}, {0.24, 0.36, 0.05}}), 0.05, 0.18, -1.2,
         FineFianco::Gradino},
        // A sloping layer on a vertical one of the same width where they meet: a change of slope.
        {"haunch", Contorno({{0.50, 0.30, 0.10}, {0.30, 0.30, 0.40}}), 0.40, 0.15, 0, FineFianco::Piega},
        // A layer without height has no side: passed over, below the face and within it.
        {"layer without height at the bottom", Contorno({{0.30, 0.30, 0.50}, {0.40, 0.40, 0}}), 0.50, 0.15, 0,
         FineFianco::Sommita},
        {"layer without height within", Contorno({{0.30, 0.30, 0.10}, {0.60, 0.60, 0}, {0.30, 0.30, 0.40}}), 0.50,
         0.15, 0, FineFianco::Sommita},
        {"no layer", Contorno({}), 0, 0, 0, FineFianco::Sommita},
    };
    casi[3].S.Nt = 50;
    for (int i = 1; i <= 50; ++i)
        for (int c = 1; c <= 3; ++c) casi[3].S.setTr(i, c, c == 3 ? 0.01 : 0.30);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Fianco f = FiancoPiano(c.S);
        EXPECT_NEAR(f.altezza, c.altezza, 1e-12);
        EXPECT_NEAR(f.semilarghezza, c.semilarghezza, 1e-12);
        EXPECT_NEAR(f.pendenza, c.pendenza, 1e-12);
        EXPECT_EQ(f.fine, c.fine);
    }
}

// A pair lies on the flat side face or is refused, with the height the face reaches and why it
// stops there. On the T of 100 × 20 over 30 × 40 a 10 cm pair fits up to 30 cm, the web's top.
TEST(Regole, ASidePairCrossingAStepOfTheOutlineIsRefused) {
    SezCAP T = Contorno({{1.00, 1.00, 0.20}, {0.30, 0.30, 0.40}});
    T.setNstrisce(SezCAP::RinfLat, 2);
    T.setPosStrati(1, 0.05);
    T.setPosStrati(2, 0.35);
    const std::string gradino =
        "coppia di nastri laterali fuori dal fianco piano della sezione, che arriva a 0.4 m, dove la sezione cambia "
        "larghezza";
    struct Caso {
        double quota, larghezza;
        std::string motivo;
    } casi[] = {
        {0.30, 0.10, ""},                // 30 to 40 cm: up to the flange's soffit
        {0.30000005, 0.10, ""},          // within the shared tolerance
        {0.35, 0.10, gradino},           // 35 to 45 cm: from the web onto the flange
        {0.45, 0.10, gradino},           // on the flange's side, above the web
        {0.55, 0.10, gradino},           // above the section
        {0, 0.40, ""},                   // the whole web
    };
    for (const Caso& c : casi) EXPECT_EQ(MotivoCoppia(T, c.quota, c.larghezza), c.motivo) << c.quota;
    EXPECT_EQ(PrimaCoppiaFuoriFianco(T, 0.10, 2), 2);
    EXPECT_EQ(PrimaCoppiaFuoriFianco(T, 0.10, 1), 0);
    EXPECT_EQ(PrimaCoppiaFuoriFianco(T, 0.05, 2), 0);  // 35 to 40 cm
    EXPECT_FALSE(CoppieNelFianco(T, 0.10));
    EXPECT_EQ(MotivoCoppie(T, 0.10), gradino);
    EXPECT_EQ(TestoCoppiaFuoriFianco(T, 2, 0.10, ','),
              "la coppia di nastri laterali 2, a 35 cm, arriverebbe a 45 cm, oltre il fianco piano della sezione, "
              "che arriva a 40 cm, dove la sezione cambia larghezza");
    EXPECT_EQ(TestoFiancoPiano(T, ','), "il fianco piano arriva a 40 cm, dove la sezione cambia larghezza");

    // A change of slope; a rectangle, whose face is the whole height, is named as ever.
    const SezCAP raccordo = Contorno({{0.50, 0.30, 0.10}, {0.30, 0.30, 0.425}});
    EXPECT_EQ(MotivoCoppia(raccordo, 0.40, 0.10),
              "coppia di nastri laterali fuori dal fianco piano della sezione, che arriva a 0.425 m, dove il fianco "
              "cambia inclinazione");
    EXPECT_EQ(TestoFiancoPiano(raccordo, ','), "il fianco piano arriva a 42,5 cm, dove il fianco cambia inclinazione");
    SezCAP R = Contorno({{0.30, 0.30, 0.55}});
    R.setNstrisce(SezCAP::RinfLat, 2);
    R.setPosStrati(2, 0.50);
    EXPECT_EQ(MotivoCoppia(R, 0.50, 0.10), "coppia di nastri laterali fuori dal fianco della sezione, alta 0.55 m");
    EXPECT_EQ(TestoCoppiaFuoriFianco(R, 2, 0.10, '.'),
              "la coppia di nastri laterali 2, a 50 cm, arriverebbe a 60 cm, oltre il fianco della sezione, alto 55 cm");
    EXPECT_EQ(TestoFiancoPiano(R, '.'), "");
    // Without height there is no face yet, and no pair is refused.
    EXPECT_EQ(MotivoCoppia(Contorno({{0.30, 0.30, 0}}), 0.50, 0.10), "");
}

// The outline's confirmation refuses a layer without height, in the words that keep
// "Calcolo" disabled; an outline that holds no size at all is no outline yet.
TEST(Regole, ALayerWithoutHeightInAnOutlineThatHoldsAnySize) {
    struct Caso {
        const char* nome;
        SezCAP S;
        std::string senza;
    } casi[] = {
        {"complete", Contorno({{1.00, 1.00, 0.20}, {0.30, 0.30, 0.40}}), ""},
        {"web left at 0", Contorno({{1.00, 1.00, 0.20}, {0.30, 0.30, 0}}),
         "Lo strato 2 della sezione ha altezza nulla"},
        {"an empty layer on top", Contorno({{0, 0, 0}, {0.30, 0.30, 0.40}}),
         "Lo strato 1 della sezione ha larghezza superiore, larghezza inferiore e altezza nulle"},
        {"a width without height", Contorno({{0.30, 0, 0}}), "Lo strato 1 della sezione ha larghezza inferiore e altezza nulle"},
        {"a zero width is not this rule's", Contorno({{0, 0.30, 0.40}}), ""},
        {"nothing entered", Contorno({{0, 0, 0}}), ""},
        {"no layer", Contorno({}), ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(StratoSenzaAltezza(c.S), c.senza) << c.nome;
    EXPECT_EQ(ContornoIncompleto(casi[4].S), "Lo strato 1 della sezione ha larghezza superiore nulla");
}

// Side pairs overlap when their heights differ by less than their strips are tall (beyond the
// shared tolerance); pairs that touch do not. Each pair j that overlaps an earlier one is named
// once, with the first it overlaps; the heights kept beyond the pairs in use count for nothing.
TEST(Regole, SidePairsOverlapWhenCloserThanTheirStripsAreTall) {
    struct Caso {
        const char* nome;
        double larghezza;  // m
        std::vector<double> quote;  // m
        int coppie;
        std::vector<std::pair<int, int>> sovrapposte;
    } casi[] = {
        {"4.5 sotto 5 cm", 0.10, {0.05, 0.045}, 2, {{1, 2}}},
        {"a 5 e 15 cm: si toccano", 0.10, {0.05, 0.15}, 2, {}},
        {"a 15 e 5 cm", 0.10, {0.15, 0.05}, 2, {}},
        {"un soffio sotto 10 cm", 0.10, {0.05, 0.15 - 5e-8}, 2, {}},  // within the shared tolerance
        {"dieci a 0 cm", 0.10, std::vector<double>(10, 0.0), 10,
         {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}}},
        {"la terza fra le prime due", 0.10, {0.05, 0.25, 0.12}, 3, {{1, 3}}},
        {"la terza non in uso", 0.10, {0.05, 0.25, 0.05}, 2, {}},
        {"nastri senza altezza", 0, {0.05, 0.05}, 2, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SezCAP S = Contorno({{0.30, 0.30, 0.50}});
        S.setBfRinf(SezCAP::RinfLat, c.larghezza);
        S.setNstrisce(SezCAP::RinfLat, c.coppie);
        for (std::size_t i = 0; i < c.quote.size(); ++i) S.setPosStrati(static_cast<int>(i) + 1, c.quote[i]);
        std::vector<std::pair<int, int>> trovate;
        for (const CoppiaSovrapposta& s : CoppieSovrapposte(S)) trovate.emplace_back(s.i, s.j);
        EXPECT_EQ(trovate, c.sovrapposte);
        EXPECT_EQ(TestoCoppieSovrapposte(S, ',').empty(), c.sovrapposte.empty());
    }
    SezCAP S = Contorno({{0.30, 0.30, 0.50}});
    S.setBfRinf(SezCAP::RinfLat, 0.10);
    S.setNstrisce(SezCAP::RinfLat, 3);
    for (int i = 1; i <= 3; ++i) S.setPosStrati(i, i == 1 ? 0.05 : 0.045);
    EXPECT_EQ(TestoCoppieSovrapposte(S, ','),
              "Coppie di nastri laterali sovrapposte (nastri alti 10 cm): la coppia 2, a 4,5 cm, e la coppia 1, a 5 cm; "
              "la coppia 3, a 4,5 cm, e la coppia 1, a 5 cm");
}

// Shear strips overlap when their spacing across the fibres, passo · sin β, is below their width,
// beyond the rounding of the comparisons only; fibres along the axis never overlap. Fibres so
// close to the axis that 10 m apart the strips still overlap take no spacing at all.
TEST(Regole, ShearStripsOverlapAcrossTheFibres) {
    struct Caso {
        double passo, gradi, larghezza;
        bool sovrapposti;
    } casi[] = {
        {0.14, 45, 0.10, true},        // 0.14 × 0.7071 = 9.90 cm
        {0.15, 45, 0.10, false},       // 10.61 cm
        {0.095, 90, 0.10, true},       // 9.5 cm
        {0.10, 90, 0.10, false},       // they touch
        {0.10 - 5e-8, 90, 0.10, false},  // within the shared tolerance
        {0.28, 45, 0.20, true},        // 19.80 cm: the 20 cm wraps of estremita_senza_ancoraggio
        {0.10, 5e-7, 0.10, false},     // sin β = 8.7e-9: along the axis
        {0, 90, 0.10, false},          // no spacing yet
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NastriSovrapposti(c.passo, Radianti(c.gradi), c.larghezza), c.sovrapposti)
            << c.passo << " " << c.gradi;
    // 10 m × sin 0.5° = 8.73 cm, below 10 cm; 10 m × sin 1° = 17.45 cm.
    EXPECT_TRUE(NastriSenzaPasso(Radianti(0.5), 0.10));
    EXPECT_TRUE(NastriSenzaPasso(Radianti(179.5), 0.10));
    EXPECT_FALSE(NastriSenzaPasso(Radianti(1), 0.10));
    EXPECT_FALSE(NastriSenzaPasso(Radianti(0.5), 0.08));  // 8.73 cm across: 8 cm strips fit
    EXPECT_EQ(MotivoInclinazioneNastri(Radianti(0.5), 0.10, 0.30, false),
              "fibre inclinate di 0.5° sull'asse: nastri larghi 10 cm si sovrappongono a ogni passo fino al massimo "
              "di 1000 cm");
    EXPECT_EQ(MotivoInclinazioneNastri(Radianti(0.5), 0.10, 0.30, true), "");  // continuous sheets
    EXPECT_EQ(MotivoInclinazioneNastri(Radianti(0.5), 0.10, 0, false), "");    // not placed yet
}
