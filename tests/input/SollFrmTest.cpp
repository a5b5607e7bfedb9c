#include "input/SollFrm.h"

#include <cmath>
#include <gtest/gtest.h>

#include "checks/RinforzoDiProva.h"
#include "checks/TAGLIO.h"
#include "input/ProvaInput.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "project/Conferme.h"
#include "project/ProjectFile.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

// Rectangle 30 × 50 cm with 2 ø 16 at 5 and at 44 cm, its properties computed.
void trave(Progetto& P) {
    SezCAP& S = P.Sezione();
    rettangolo(S, 0.30, 0.50);
    livello(S, 1, 2, 0.016, 0.05);
    livello(S, 2, 2, 0.016, 0.44);
    CalcolaProprieta(P);
}

}  // namespace

TEST(SollFrm, TheBoxesGoRoundTheirRingAndStoreWhatIsTyped) {
    ProgettoDialoghi n;
    trave(n.P);
    SollFrm d(n.P);
    attiva(d);
    EXPECT_EQ(d.windowTitle(), "Sollecitazioni");
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "MiText"));
    // Mi, then Down: Mqp, Mf, Vf, Mr, Vr, Msd, Vsd and back to Mi. Every sign is accepted.
    detta({"10", "20", "30", "15", "40", "25", "-60.5", "80"});
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "MiText"));
    EXPECT_TRUE(d.isVisible());  // Enter in a box never presses OK
    const Progetto& P = n.P;
    EXPECT_EQ((std::vector{P.Mi, P.Mqp, P.Mfre, P.Vfre, P.Mra, P.Vra, P.Msd, P.Vsd}),
              (std::vector{10.0, 20.0, 30.0, 15.0, 40.0, 25.0, -60.5, 80.0}));
    EXPECT_EQ(trova(d, "MuText")->text(), "-60.50");
    EXPECT_EQ(trova(d, "VuText")->text(), " 80.00");
    QTest::keyClick(trova(d, "MiText"), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "VuText"));
    fotografa(d);

    // Tab follows its own order, through the OK button.
    trova(d, "MiText")->setFocus();
    QStringList ordine;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordine << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(ordine, QStringList({"MfText", "MFreText", "MraText", "MuText", "VuText", "Ok", "Vftext", "Vratext"}));

    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_NEAR(n.P.VerTaglio().Hu, 0.44, 1e-12);  // Msd < 0: the highest level
}

TEST(SollFrm, EnteringShowsTheFullValueAndLeavingUnchangedKeepsIt) {
    for (const char sep : {'.', ','}) {
        SCOPED_TRACE(sep);
        ProgettoDialoghi n;
        n.P.Separatore = sep;
        n.P.Mqp = 1.23456;
        SollFrm d(n.P);
        attiva(d);
        auto* box = trova(d, "MfText");
        EXPECT_EQ(box->text(), sep == '.' ? "  1.23" : "  1,23");
        box->setFocus();
        EXPECT_EQ(box->text(), sep == '.' ? "1.23456" : "1,23456");
        trova(d, "MiText")->setFocus();
        EXPECT_EQ(n.P.Mqp, 1.23456);
        EXPECT_EQ(box->text(), sep == '.' ? "  1.23" : "  1,23");
        scrivi(box, "2.5");
        EXPECT_EQ(n.P.Mqp, 2.5);
    }
}

TEST(SollFrm, ShowsTheFirstCrackingMoments) {
    {   // A new project: the property table is all zeros.
        ProgettoDialoghi n;
        SollFrm d(n.P);
        EXPECT_EQ(testo(d, "MpfView(0)"), "  0.00");
        EXPECT_EQ(testo(d, "MpfView(1)"), "  0.00");
    }
    ProgettoDialoghi n;
    trave(n.P);
    const SezCAP& S = n.P.Sezione();
    // fctk = 0.7 × 0.27 × 25^(2/3) × 1000 kN/m²; Mpf = 1.2 × fctk × W of the homogenised
    // section (bottom modulus for positive bending, top modulus for negative).
    const double fctk = 0.7 * 0.27 * std::pow(25.0, 2.0 / 3.0) * 1000;
    const double pos = 1.2 * fctk * S.Cg(7, 2), neg = 1.2 * fctk * S.Cg(6, 2);
    // Symmetric bars: both moduli close to b h² / 6 = 0.0125 m³ stiffened by the bars.
    EXPECT_GT(S.Cg(7, 2), 0.0125);
    SollFrm d(n.P);
    EXPECT_NEAR(d.MpfPos(), pos, 1e-9);
    EXPECT_NEAR(d.MpfNeg(), neg, 1e-9);
    EXPECT_EQ(testo(d, "MpfView(0)"), QString::fromStdString(Formatta("2.2", pos, n.P.Separatore)));
    EXPECT_EQ(testo(d, "MpfView(1)"), QString::fromStdString(Formatta("2.2", -neg, n.P.Separatore)));
    EXPECT_TRUE(testo(d, "MpfView(1)").trimmed().startsWith('-'));
}

// precompressa_tutta_compressa.tra as "Apri" loads it: 30 × 60 cm, Rck 50 N/mm², 2 ø 12 at
// 4 and 56 cm, strands 5.56 cm² at 6 cm and 2.78 cm² at 12 cm, Mf = mp = 15; P = 834 kN
// with its resultant 8 cm above the bottom edge.
// Homogenised: A2 = 0.18 + 15 · (2 · 2.2619e-4 + 8.34e-4) = 0.199296 m², its centroid
// 0.313810 m below the top (0.286190 above the bottom), J2 = 0.00643621 m⁴ (the report's
// 643620.80 cm⁴): Wbottom = 0.0224893, Wtop = 0.0205099 m³.
// 1.2 fctk = 1.2 · 0.7 · 0.27 · 50^(2/3) · 1000 = 3078.150 kN/m² (alone: 69.23 and −63.13).
// P / A2 = 4184.734 kN/m²; Mprec = 834 · (0.08 − 0.30) = −183.48 kNm about the concrete's
// centroid, −183.48 + 834 · (0.30 − 0.286190) = −171.963 kNm about the homogenised one.
// Positive: 7262.883 · 0.0224893 + 171.963 = 335.30 kNm. Negative: 7262.883 · 0.0205099
// − 171.963 = −23.00 kNm: the prestress alone stretches the top fibre beyond 1.2 fctk,
// and a sagging moment of 23.00 kNm brings it back to it.
TEST(SollFrm, TheCrackingMomentsOfAPrestressedSectionCountThePrestress) {
    NuovoProgetto n;
    n.P.Separatore = '.';
    ASSERT_TRUE(CaricaFile(n.P, std::string(MIRADUX_FIXTURES) + "/precompressa_tutta_compressa.tra").ok);
    SollFrm d(n.P);
    EXPECT_NEAR(d.MpfPos(), 335.300, 1e-3);
    EXPECT_NEAR(d.MpfNeg(), -23.002, 1e-3);
    EXPECT_EQ(testo(d, "MpfView(0)"), "335.30");
    EXPECT_EQ(testo(d, "MpfView(1)"), " 23.00");
}

TEST(SollFrm, TheCloseBoxConfirmsAsOk) {
    ProgettoDialoghi n;
    trave(n.P);
    n.P.setCalcEseguito(4, true);
    n.P.MCalcAbilitato = false;
    SollFrm d(n.P);
    attiva(d);
    QTest::keyClicks(trova(d, "MiText"), "12");  // typed, not yet left
    EXPECT_TRUE(d.close());
    EXPECT_EQ(n.P.Mi, 12);
    EXPECT_NEAR(n.P.VerTaglio().Hu, 0.45, 1e-12);  // Msd = 0 takes the positive branch
    EXPECT_FALSE(n.P.CalcEseguito(4));
    EXPECT_FALSE(n.P.MCalcAbilitato);  // left as it was
}

// A design moment turned negative takes the depth from the top bars, and the wraps' largest
// spacing follows it on OK with the strengthening dialog's warning. Bars at 4 and 20 cm of a
// 30 × 50 beam, wraps of product 5 (10 cm, 0.225 mm, 2.25e-5 m² a strip, one ply) at 30 cm and
// 45°: d = 20 cm, the largest spacing across the fibres min(max(0.5 × 20, 10), 3 × 10, 10 + 20)
// = 10 cm, along the axis 10 / sin 45° = 14.14 cm: 14 cm, the area 2.25e-5 / (0.14 / 100).
TEST(SollFrm, AMomentTurnedNegativeBringsTheWrapsWithinTheirLargestSpacing) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    rettangolo(S, 0.30, 0.50);
    livello(S, 1, 2, 0.016, 0.04);
    livello(S, 2, 2, 0.016, 0.20);
    CalcolaProprieta(n.P);
    n.P.Msd = 90;
    TAGLIO& T = n.P.VerTaglio();
    fasceDelProdotto(T, n.P.Archivio, 5, 0.30, Radianti(45));
    SollFrm d(n.P);
    attiva(d);
    scrivi(trova(d, "MuText"), "-90");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_NEAR(T.Hu, 0.20, 1e-12);
    // d = 20 cm: the largest spacing across the fibres is the strips' width, 10 cm; 14 cm would
    // leave them 9.90 cm apart, so they touch at 10 / sin 45° = 14.14 cm.
    const double p = 0.10 / std::sin(Radianti(45));
    EXPECT_EQ(n.sink.messaggi,
              (std::vector<Messaggio>{{"Attenzione!", AvvisoPassoMassimo(p * 100, p * 100), MsgIcon::Warning}}));
    EXPECT_NEAR(T.PasRinf, p, 1e-12);
    EXPECT_NEAR(T.Arinf, 2.25e-5 / (p / 100), 1e-12);
}
