#include "project/ControlloTaglio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/RinforzoDiProva.h"
#include "checks/TAGLIO.h"
#include "model/LivelliDiProva.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/NuovoProgetto.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

const std::string Larghezza =
    "La larghezza delle striscie non rispetta la limitazione prevista\r(50 mm <= wf <= 250 mm) ";
const std::string Raggio = "raggio di curvatura < 20 mm";
const std::string AngoloNullo =
    "E' stato definita l'inclinazione delle fibre nulla\rIl contributo del rinforzo al taglio resistente sarà nullo ";
const std::string Fasciature = "Altezza delle fasciature < 0,5 Htot\r Il rinforzo a taglio non sarà tenuto in conto";

std::string F(double v) { return Formatta("2.2", v, '.'); }

std::string PassoMinimo(double pMin, double p) {
    return "Il passo delle strisce  non è compatibile con la larghezza delle strisce\rdovrà essere p > " + F(pMin) +
           "\r Il programma assumerà p  = " + F(p) + " cm";
}

// A new project with a rectangle b × h and one bar level 0.04 m above the bottom edge, so
// that Hu = h − 0.04 under a positive Msd; shear strips of own geometry, width wf (m),
// thickness 0.2 mm, spacing p (m) along the axis, at beta degrees.
struct Prova : NuovoProgetto {
    Prova(double h, double wf, double p, double gradi) {
        rettangolo(P.Sezione(), 0.30, h);
        livello(P.Sezione(), 1, 2, 0.016, 0.04);
        TAGLIO& T = P.VerTaglio();
        T.BfRinf = wf;
        T.spRinf = 0.0002;
        T.PasRinf = p;
        T.beta = Radianti(gradi);
        P.Msd = 100;
    }
    TAGLIO& T() { return P.VerTaglio(); }
    std::vector<std::string> testi() const {
        std::vector<std::string> t;
        for (const Messaggio& m : sink.messaggi) t.push_back(m.testo);
        return t;
    }
};

}  // namespace

// The strip width must lie within 50 mm and 250 mm, both included; outside them the
// confirmation warns and changes nothing. A spacing equal to the width passes both spacing
// rules: at 90° pasRinf1 = wf, and with Hu = 0.56 m p_max = min(max(0.28, wf), 3 wf,
// wf + 0.2) is never below wf (0.147 m for the narrowest strip, wf itself from 0.28 m on).
TEST(ControllaTaglio, WidthOutsideItsLimitsIsWarnedAndKept) {
    struct Caso {
        double wf;
        bool avviso;
    } casi[] = {{0.049, true}, {0.05, false}, {0.10, false}, {0.25, false}, {0.251, true}, {0.30, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.wf);
        Prova t(0.60, c.wf, c.wf, 90);
        ControllaTaglio(t.P, true);
        EXPECT_EQ(t.testi(), c.avviso ? std::vector<std::string>{Larghezza} : std::vector<std::string>{});
        EXPECT_EQ(t.T().BfRinf, c.wf);
        EXPECT_EQ(t.T().PasRinf, c.wf);
        for (const Messaggio& m : t.sink.messaggi) {
            EXPECT_EQ(m.titolo, "Attenzione!");
            EXPECT_EQ(m.icona, MsgIcon::Warning);
        }
    }
}

TEST(ControllaTaglio, ACornerRadiusBelow20mmIsWarned) {
    for (double Rc : {0.019, 0.02, 0.03}) {
        SCOPED_TRACE(Rc);
        Prova t(0.60, 0.10, 0.15, 90);
        t.P.Sezione().Rc = Rc;
        ControllaTaglio(t.P, true);
        EXPECT_EQ(t.testi(), Rc < 0.02 ? std::vector<std::string>{Raggio} : std::vector<std::string>{});
    }
}

// Continuous sheets follow no strip rule: a width of 300 mm and a spacing of 5 cm across
// the fibres stay as they are. The corner radius and the wrap height are still checked,
// even without any fibre: a slab of 0.35 m leaves hw = 0.60 − 0.35 = 0.25 < 0.5 × 0.60.
TEST(ControllaTaglio, ContinuousSheetsKeepTheirWidthAndSpacingButNotTheOtherWarnings) {
    Prova t(0.60, 0.30, 0.05, 90);
    t.T().FogliContinui = true;
    ControllaTaglio(t.P, true);
    EXPECT_TRUE(t.testi().empty());
    EXPECT_EQ(t.T().BfRinf, 0.30);
    EXPECT_EQ(t.T().PasRinf, 0.05);
    EXPECT_NEAR(t.T().pasRinf1, 0.05, 1e-12);  // sin 90° × 0.05

    Prova v(0.60, 0, 0, 90);
    v.T().FogliContinui = true;
    v.T().spRinf = 0;
    v.P.Sezione().Rc = 0.01;
    v.T().OkSol = true;
    v.T().Hsol = 0.35;
    ControllaTaglio(v.P, false);
    EXPECT_EQ(v.testi(), (std::vector<std::string>{Raggio, Fasciature}));
    EXPECT_EQ(v.sink.messaggi.back().titolo, "Attenzione");
}

// Step by step, the two ways of having no strips: no product without own geometry removes
// them silently (the area, plies and strip count stay), and strips with neither spacing,
// width nor thickness stop the checks, so that not even a small corner radius is said.
TEST(ControllaTaglio, WithoutFibreTheStripsGoAndNothingIsSaid) {
    Prova t(0.60, 0.10, 0.15, 90);
    TAGLIO& T = t.T();
    T.KRinf = 0;
    T.Arinf = 0.0003;
    T.NStrati = 2;
    T.NumStrisce = 1;
    t.P.Sezione().Rc = 0.01;
    ControllaTaglio(t.P, false);
    EXPECT_TRUE(t.testi().empty());
    for (double v : {T.PasRinf, T.pasRinf1, T.pasRinf2, T.BfRinf, T.spRinf}) EXPECT_EQ(v, 0);
    EXPECT_EQ(T.Arinf, 0.0003);
    EXPECT_EQ(T.NStrati, 2);
    EXPECT_EQ(T.NumStrisce, 1);

    // A product chosen, but its strip emptied: nothing to check either.
    Prova p(0.60, 0, 0, 90);
    p.T().KRinf = 5;
    p.T().spRinf = 0;
    p.P.Sezione().Rc = 0.01;
    ControllaTaglio(p.P, false);
    EXPECT_TRUE(p.testi().empty());
    EXPECT_EQ(p.T().KRinf, 5);

    // Own geometry of nothing at all, at a null angle: the null-angle warning alone.
    Prova n(0.60, 0, 0, 0);
    n.T().spRinf = 0;
    n.P.Sezione().Rc = 0.01;
    ControllaTaglio(n.P, true);
    EXPECT_EQ(n.testi(), std::vector<std::string>{AngoloNullo});
}

// 90°, wf = 0.10 m, h = 0.20 m: Hu = 0.16 m, 0.5 Hu = 0.08 <= wf, so p_max = min(0.10, 0.30,
// 0.30) = wf. A spacing of 8 cm is below wf: raised above p_min = 0.10 / sin 90° to the next
// whole centimetre, 11 cm; that is above p_max, and is lowered to whole centimetres not
// above p_max,β = 0.10 m: 10 cm. Both warnings, in that order.
TEST(ControllaTaglio, At90DegreesASpacingBelowAnEqualLimitIsRaisedThenLowered) {
    Prova t(0.20, 0.10, 0.08, 90);
    ControllaTaglio(t.P, true);
    EXPECT_NEAR(t.T().Hu, 0.16, 1e-12);
    EXPECT_EQ(t.testi(), (std::vector<std::string>{PassoMinimo(10, 11), AvvisoPassoMassimo(10, 10)}));
    EXPECT_NEAR(t.T().PasRinf, 0.10, 1e-12);
    EXPECT_NEAR(t.T().pasRinf1, 0.10, 1e-12);
}

// 20° is no null angle: the fibres, below 45°, count nothing in the check, which the first
// warning says, but the strips stay and the spacing rules run with sin 20° = 0.342020. wf = 0.10 m,
// Hu = 0.56 m: p_max = min(max(0.28, 0.10), 0.30, 0.30) = 0.28 m.
// - 20 cm: across the fibres 0.342020 × 0.20 = 0.068404 < wf; p_min = 0.10 / 0.342020 =
//   0.292380 m, so p = (29 + 1) cm = 30 cm, then 0.342020 × 0.30 = 0.102606 <= p_max.
// - 100 cm: 0.342020 m across passes wf but not p_max; p_max,β = 0.28 / 0.342020 =
//   0.818665 m, so p = 81 cm, and 0.342020 × 0.81 = 0.277036 across.
TEST(ControllaTaglio, At20DegreesTheSpacingRulesRunAlongTheAxis) {
    const double s = std::sin(Radianti(20));
    ASSERT_NEAR(s, 0.342020, 1e-6);
    struct Caso {
        double passo;
        std::vector<std::string> messaggi;
        double corretto, trasversale;
    } casi[] = {
        {0.20, {kTestoFibreSotto45, PassoMinimo(0.10 / s * 100, 30)}, 0.30, 0.102606},
        {1.00, {kTestoFibreSotto45, AvvisoPassoMassimo(0.28 / s * 100, 81)}, 0.81, 0.277036},
        {0.50, {kTestoFibreSotto45}, 0.50, 0.171010},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.passo);
        Prova t(0.60, 0.10, c.passo, 20);
        ControllaTaglio(t.P, true);
        EXPECT_EQ(t.testi(), c.messaggi);
        EXPECT_NEAR(t.T().PasRinf, c.corretto, 1e-12);
        EXPECT_NEAR(t.T().pasRinf1, c.trasversale, 1e-6);
    }
}

// 45°, wf = 0.20 m, h = 0.30 m: Hu = 0.26 m, 0.5 Hu = 0.13 < wf, so p_max = min(0.20, 0.60,
// 0.40) = wf, and along the axis p_max,β = 0.20 / sin 45° = 28.28 cm, which is also p_min. No
// whole centimetre lies between them: 28 cm leaves the strips 0.28 × 0.7071 = 19.80 cm apart
// across the fibres, over each other, so 28 cm is raised to 29 and lowered to 28.28 cm, where
// the strips touch. The confirmation never leaves strips that overlap.
TEST(ControllaTaglio, WhereTheLargestSpacingIsTheWidthTheStripsTouch) {
    Prova t(0.30, 0.20, 0.28, 45);
    ControllaTaglio(t.P, true);
    const double p = 0.20 / std::sin(Radianti(45));
    EXPECT_EQ(t.testi(), (std::vector<std::string>{PassoMinimo(p * 100, 29), AvvisoPassoMassimo(p * 100, p * 100)}));
    EXPECT_NEAR(t.T().PasRinf, p, 1e-12);
    EXPECT_NEAR(t.T().pasRinf1, 0.20, 1e-12);
    EXPECT_FALSE(NastriSovrapposti(t.T().PasRinf, t.T().beta, t.T().BfRinf));
}
