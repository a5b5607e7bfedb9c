#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "materials/MATERIALI.h"
#include "materials/MaterialiDraw.h"
#include "../model/DrawTestSupport.h"
#include "model/CanvasRecorder.h"
#include "model/Tools.h"

using namespace miradux;

namespace {

MATERIALI Materiali() { return test::MaterialiProva(); }

bool Punto(double x, double y, double xa, double ya, double tol) {
    return std::abs(x - xa) <= tol && std::abs(y - ya) <= tol;
}

const CanvasOp* Testo(const CanvasRecorder& c, const std::string& t) {
    for (const auto& o : c.ops)
        if (o.tipo == CanvasOp::Tipo::Text && o.testo == t) return &o;
    return nullptr;
}

}  // namespace

TEST(MaterialiDraw, ConcreteCurvesEndAtTheUltimateStrain) {
    const MATERIALI m = Materiali();
    CanvasRecorder c(300, 200);
    DrawCls(m, c);
    // Scale: x −0.25·0.0035 .. 1.25·0.0035, y 1.25·25000 (top) .. −0.25·25000.
    EXPECT_NEAR(c.scaleLeft(), -0.000875, 1e-15);
    EXPECT_NEAR(c.scaleRight(), 0.004375, 1e-15);
    EXPECT_NEAR(c.scaleTop(), 31250, 1e-9);
    EXPECT_NEAR(c.scaleBottom(), -6250, 1e-9);

    // Each curve: 32 segments from (0, 0) through rows 1 to 32 (the black one after the six
    // axis lines); row 31 is the peak of the parabola at εc2 = 0.002 and row 32 the end
    // at (0.0035, fck) and (0.0035, fcd = 14166.667).
    const struct {
        int colore;
        double picco;
        size_t assi;
    } curve[] = {{0, 25000, 6}, {11, 25000 * 0.85 / 1.5, 0}};
    for (const auto& k : curve) {
        const auto tutte = c.lines(QBColor(k.colore));
        const std::vector<CanvasOp> l(tutte.begin() + static_cast<long>(k.assi), tutte.end());
        ASSERT_EQ(l.size(), 32u) << k.colore;
        EXPECT_TRUE(Punto(l.front().x1, l.front().y1, 0, 0, 1e-12));
        EXPECT_TRUE(Punto(l[30].x2, l[30].y2, 0.002, k.picco, 1e-6));
        EXPECT_TRUE(Punto(l.back().x2, l.back().y2, 0.0035, k.picco, 1e-6));
    }
    // Labels: "cu" after the ε at εcu − 0.0001 = 0.0034, at y = −0.07·25000 = −1750.
    const CanvasOp* eps = nullptr;
    for (const auto& o : c.texts())
        if (o.testo == "e" && o.font == "Symbol" && std::abs(o.y1 + 1750) < 1e-9 && std::abs(o.x1 - 0.0034) < 1e-12)
            eps = &o;
    ASSERT_NE(eps, nullptr);
    const CanvasOp* cu = Testo(c, "cu");
    ASSERT_NE(cu, nullptr);
    EXPECT_EQ(cu->font, "Times New Roman");
    EXPECT_GT(cu->x1, 0.0034);
    ASSERT_NE(Testo(c, "fck"), nullptr);
    EXPECT_NEAR(Testo(c, "fck")->y1, 25000, 1e-9);
    EXPECT_NEAR(Testo(c, " fcd")->y1, 25000 * 0.85 / 1.5, 1e-6);
}

TEST(MaterialiDraw, ConcreteStrengthLabelsStayApartWithMeanValues) {
    // Characteristic values: fcd = 14166.667 lies far below fck = 25000 and each label stays
    // at its level. Mean values taken as design values (MediFlex 0): fcd = fck, and " fcd"
    // moves one text height below "fck", which used to cover it ("fckd").
    for (const bool medi : {false, true}) {
        SCOPED_TRACE(medi);
        MATERIALI m = Materiali();
        m.ValoriMediCls = medi;
        m.MediFlex = 0;
        m.FillMatCls();
        CanvasRecorder c(300, 200);
        DrawCls(m, c);
        const double h = c.textHeight("fck");
        ASSERT_NE(Testo(c, "fck"), nullptr);
        ASSERT_NE(Testo(c, " fcd"), nullptr);
        EXPECT_NEAR(Testo(c, "fck")->y1, 25000, 1e-9);
        EXPECT_NEAR(Testo(c, " fcd")->y1, medi ? 25000 - h : 25000 * 0.85 / 1.5, 1e-6);
        EXPECT_LE(Testo(c, " fcd")->y1, Testo(c, "fck")->y1 - h + 1e-9);
    }
}

TEST(MaterialiDraw, ConcreteAxesFollowEpcuWhileTheCurvesFollowTheTable) {
    MATERIALI m = Materiali();
    m.epcu = 0.004;  // table not filled again: the curve still ends at 0.0035
    CanvasRecorder c(300, 200);
    DrawCls(m, c);
    const auto nere = c.lines(QBColor(0));
    const double fineAsse = nere[0].x2;       // 1.2·0.004 = 0.0048
    const double fineCurva = nere.back().x2;  // row 32 of the table
    EXPECT_NEAR(fineAsse, 0.0048, 1e-12);
    EXPECT_NEAR(fineCurva, 0.0035, 1e-12);
    EXPECT_NEAR(Testo(c, "cu")->x1 - c.textWidth("e"), 0.0039, 1e-9);  // after the ε at 0.004 − 0.0001
}

TEST(MaterialiDraw, SteelLawsInTensionAndCompression) {
    // a = 0.01 (elastic-plastic law), εyk = 0.00225, fyk = 450000, k = 1.
    // Design: εyk/1.15 = 0.00195652, fyk/1.15 = 391304.35.
    const MATERIALI m = Materiali();
    CanvasRecorder c(300, 300);
    DrawAor(m, c);
    EXPECT_NEAR(c.scaleLeft(), -0.0125, 1e-15);
    EXPECT_NEAR(c.scaleTop(), 562500, 1e-9);
    const double ed = 0.00225 / 1.15, fd = 450000 / 1.15;
    const struct {
        int colore;
        double ey, fy;
    } leggi[] = {{4, 0.00225, 450000}, {12, ed, fd}};
    for (const auto& k : leggi) {
        const auto l = c.lines(QBColor(k.colore));
        ASSERT_EQ(l.size(), 4u) << k.colore;
        EXPECT_TRUE(Punto(l[0].x2, l[0].y2, k.ey, k.fy, 1e-6));
        EXPECT_TRUE(Punto(l[1].x2, l[1].y2, 0.01, k.fy, 1e-6));
        EXPECT_TRUE(Punto(l[2].x2, l[2].y2, -k.ey, -k.fy, 1e-6));
        EXPECT_TRUE(Punto(l[3].x2, l[3].y2, -0.01, -k.fy, 1e-6));
    }
    const auto punteggiate = c.lines(QBColor(15));
    ASSERT_EQ(punteggiate.size(), 4u);
    for (const auto& o : punteggiate) EXPECT_EQ(o.stile, DrawStyle::Dot);
    EXPECT_NEAR(punteggiate[0].x1, ed, 1e-12);
    EXPECT_NEAR(punteggiate[0].y2, fd, 1e-6);
}

TEST(MaterialiDraw, SteelDesignLawIsTheOneInUseWithMeanValues) {
    // fyk = 450000 is the mean strength, Es = 2e8, γs = 1.15 (which mean values ignore).
    struct Caso {
        const char* nome;
        int mediFlex;
        double LCs;
        int legge;
        double k;
        double a;    // end of the strain axis: 0.01 for the plastic law, epsu = 0.0675 hardening
        double fyd;  // the design line yields here...
        double eyd;  // ...at this strain, fyd / Es
        double fud;  // ...and ends here at a
    };
    const Caso casi[] = {
        // MediFlex 0: fyd = fyk = 450000, εyd = 450000 / 2e8 = 0.00225; plastic: fud = fyd.
        {"medi, MediFlex 0, plastico", 0, 3, 0, 1, 0.01, 450000, 0.00225, 450000},
        // MediFlex 1, LC1: fyd = 450000 / 1.35 = 333333.33, εyd = 0.00166667,
        // fud = 1.15 × 333333.33 = 383333.33.
        {"medi, LC1, incrudente", 1, 1, 1, 1.15, 0.0675, 450000 / 1.35, 450000 / 1.35 / 2e8, 1.15 * 450000 / 1.35},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        MATERIALI m = Materiali();
        m.ValoriMediAs = true;
        m.MediFlex = k.mediFlex;
        m.LCs = k.LCs;
        m.TipoLegAcciaio = k.legge;
        m.k = k.k;
        CanvasRecorder c(300, 300);
        DrawAor(m, c);

        const auto progetto = c.lines(QBColor(12));
        ASSERT_EQ(progetto.size(), 4u);
        EXPECT_TRUE(Punto(progetto[0].x2, progetto[0].y2, k.eyd, k.fyd, 1e-3));
        EXPECT_TRUE(Punto(progetto[1].x2, progetto[1].y2, k.a, k.fud, 1e-3));
        EXPECT_TRUE(Punto(progetto[2].x2, progetto[2].y2, -k.eyd, -k.fyd, 1e-3));
        EXPECT_TRUE(Punto(progetto[3].x2, progetto[3].y2, -k.a, -k.fud, 1e-3));
        // The dotted verticals drop from the design yield point and from the end.
        const auto punteggiate = c.lines(QBColor(15));
        ASSERT_EQ(punteggiate.size(), 4u);
        EXPECT_TRUE(Punto(punteggiate[0].x1, punteggiate[0].y2, k.eyd, k.fyd, 1e-3));
        EXPECT_TRUE(Punto(punteggiate[1].x1, punteggiate[1].y2, k.a, k.fud, 1e-3));

        // "fyd" labels at the design strength; where it equals fyk they give way by one
        // text height towards the axis so as not to cover the "fyk" ones.
        const double h = c.textHeight("fyk");
        const double sposta = k.fyd == 450000 ? h : 0;
        if (sposta == 0) {
            ASSERT_LT(h, 450000 - k.fyd);  // room for both labels
        }
        std::map<std::pair<std::string, bool>, double> y;  // label, upper pair (left of the axis) → top
        for (const auto& o : c.texts())
            if (o.testo == "fyk" || o.testo == "fyd") y[{o.testo, o.x1 < 0}] = o.y1;
        EXPECT_NEAR((y[{"fyk", true}]), 450000 - h / 2, 1e-6);
        EXPECT_NEAR((y[{"fyd", true}]), k.fyd - h / 2 - sposta, 1e-6);
        EXPECT_NEAR((y[{"fyk", false}]), -450000 - h / 2, 1e-6);
        EXPECT_NEAR((y[{"fyd", false}]), -k.fyd - h / 2 + sposta, 1e-6);
        // "yd" centred on εyd: the ε starts half the width of "eyd" before it.
        bool trovato = false;
        for (const auto& o : c.texts())
            if (o.testo == "e" && o.y1 == 0 && std::abs(o.x1 - (k.eyd - c.textWidth("eyd") / 2)) < 1e-9) trovato = true;
        EXPECT_TRUE(trovato);
    }
}

TEST(MaterialiDraw, PrestressingLawEndsAtItsStrainWithThePerCentLabelOnlyWhenHardening) {
    // fpd = 1860000/1.15 = 1617391.30, fp1d = 1670000/1.15 = 1452173.91.
    const char sep = ',';
    struct Caso {
        int tipo;
        double epsuP, fine;
        const char* etichetta;
    };
    const Caso casi[] = {{0, 0.05, 0.0315, nullptr}, {1, 0.0315, 0.0315, " 3,15%"}, {1, 0.02, 0.02, " 2,00%"}};
    for (const auto& k : casi) {
        MATERIALI m = Materiali();
        m.TipoLegAcciaioP = k.tipo;
        m.epsuP = k.epsuP;
        CanvasRecorder c(300, 300);
        DrawApr(m, c, QBColor(4), QBColor(7), sep);
        const auto d = c.lines(QBColor(4));
        ASSERT_EQ(d.size(), 2u);
        EXPECT_TRUE(Punto(d[0].x2, d[0].y2, 1452173.913 / 1.95e8, 1452173.913, 1e-3));
        EXPECT_TRUE(Punto(d[1].x2, d[1].y2, k.fine, 1617391.304, 1e-3));
        const auto ch = c.lines(QBColor(7));
        ASSERT_EQ(ch.size(), 2u);
        EXPECT_TRUE(Punto(ch[1].x2, ch[1].y2, k.fine, 1860000, 1e-6));
        bool conPercento = false;
        for (const auto& o : c.texts()) conPercento |= o.testo.find('%') != std::string::npos;
        if (k.etichetta) {
            ASSERT_NE(Testo(c, k.etichetta), nullptr) << k.etichetta;
            EXPECT_NEAR(Testo(c, k.etichetta)->y1, -1860000.0 / 12, 1e-6);
        } else {
            EXPECT_FALSE(conPercento);
        }
    }
}

TEST(MaterialiDraw, FibreLawUpToRupture) {
    const MATERIALI m = Materiali();
    CanvasRecorder c(300, 300);
    DrawCarb(m, c);
    // a = 0.015, b = 3.45e6: scale x −0.012 .. 0.045, y 4312500 .. −690000.
    EXPECT_NEAR(c.scaleLeft(), -0.012, 1e-15);
    EXPECT_NEAR(c.scaleRight(), 0.045, 1e-15);
    EXPECT_NEAR(c.scaleTop(), 4312500, 1e-6);
    EXPECT_NEAR(c.scaleBottom(), -690000, 1e-6);
    const auto legge = c.lines(QBColor(14));
    ASSERT_EQ(legge.size(), 1u);
    EXPECT_TRUE(Punto(legge[0].x2, legge[0].y2, 0.015, 3.45e6, 1e-6));
    EXPECT_EQ(legge[0].larghezza, 2);
    const auto giu = c.lines(QBColor(15));
    ASSERT_EQ(giu.size(), 1u);
    EXPECT_TRUE(Punto(giu[0].x1, giu[0].y1, 0.015, 3.45e6, 1e-6));
    EXPECT_TRUE(Punto(giu[0].x2, giu[0].y2, 0.015, 0, 1e-9));
    EXPECT_EQ(giu[0].stile, DrawStyle::Dot);
    ASSERT_NE(Testo(c, "fk"), nullptr);
}

TEST(MaterialiDraw, FibreStrainLabelStaysInsideThePicture) {
    // a = 0.015, b = 3.45e6: scale x −0.012 .. 0.045, y 4312500 .. −690000 (1.45 b high).
    // The recorder's 8-point text is 8 · 1.2 · 96/72 = 12.8 px high, 8 · 0.5 · 96/72 = 5.33 px
    // a character wide. 300 × 300: h = 12.8 · 1.45 b / 300 = 0.0619 b, the label's top at −h,
    // under the axis as ever. 300 × 100: h = 0.1856 b, top at −0.2 b + h = −0.0144 b, its foot
    // on the bottom edge (at −h it went down to −0.371 b). 24 px wide: "εfk" is
    // 3 · 5.33 · 0.057 / 24 = 0.038 across, from 0.045 − 0.038 = 0.007 (not 1.1 a = 0.0165).
    const MATERIALI m = Materiali();
    const double b = 3.45e6;
    struct Caso {
        double wpx, hpx, x, y;
    } casi[] = {
        {300, 300, 0.0165, -12.8 * 1.45 * b / 300},
        {300, 100, 0.0165, -0.2 * b + 12.8 * 1.45 * b / 100},
        {24, 300, 0.045 - 3 * 8 * 0.5 * 96 / 72 * 0.057 / 24, -12.8 * 1.45 * b / 300},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.wpx << " x " << c.hpx);
        CanvasRecorder r(c.wpx, c.hpx);
        DrawCarb(m, r);
        const CanvasOp* e = Testo(r, "e");
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->x1, c.x, 1e-9);
        EXPECT_NEAR(e->y1, c.y, 1e-3);
        const CanvasOp* fk = Testo(r, "fk");
        ASSERT_NE(fk, nullptr);
        EXPECT_LE(fk->x1 + r.textWidth("fk"), 0.045 + 1e-12);
        EXPECT_GE(fk->y1 - r.textHeight("fk"), -0.2 * b - 1e-3);
    }
}

TEST(MaterialiDraw, MissingModulusLeavesAClearedPicture) {
    MATERIALI m = Materiali();
    m.Es = 0;
    m.Er = 0;
    m.Ep = 0;
    for (auto disegna : {+[](const MATERIALI& x, Canvas& c) { DrawAor(x, c); },
                         +[](const MATERIALI& x, Canvas& c) { DrawCarb(x, c); },
                         +[](const MATERIALI& x, Canvas& c) { DrawApr(x, c, QBColor(4), QBColor(7), '.'); }}) {
        CanvasRecorder c(300, 300);
        disegna(m, c);
        ASSERT_EQ(c.ops.size(), 1u);
        EXPECT_EQ(c.ops[0].tipo, CanvasOp::Tipo::Clear);
    }
}
