#include "input/ArmaturaFrm.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "checks/Livelli.h"
#include "checks/RinforzoDiProva.h"
#include "checks/TAGLIO.h"
#include "input/ArmaturaTaglio.h"
#include "input/InpGeom.h"
#include "input/LivelliArmatura.h"
#include "input/Precompressione.h"
#include "input/ProvaInput.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "project/Conferme.h"
#include "project/ProjectFile.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

constexpr double Pi = 3.14159265359;
double barre(double n, double dm) { return n * Pi * dm * dm / 4; }

QStringList righe(const QWidget& d, const char* lista) {
    QStringList r;
    const auto* l = trova<QListWidget>(d, lista);
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

void scheda(ArmaturaFrm& d, int i) { trova<QTabWidget>(d, "SSTab1")->setCurrentIndex(i); }

}  // namespace

TEST(ArmaturaFrm, ATSectionWithBarsStirrupsAndStrandsEnteredThroughTheWidgets) {
    ProgettoDialoghi n;
    {   // The T: flange 80 × 10 cm over a web 30 × 40 cm; "Armatura " asks for this dialog.
        InpGeom g(n.P);
        attiva(g);
        trova<QRadioButton>(g, "FormaOpt(1)")->click();
        scrivi(trova(g, "BText(1)"), "80");
        detta({"10", "30", "40"});
        trova<QPushButton>(g, "Command2")->click();
        ASSERT_EQ(g.successivo(), Dialogo::Armatura);
    }
    ArmaturaFrm d(n.P);
    attiva(d);
    EXPECT_EQ(d.windowTitle(), "Armatura");
    EXPECT_EQ(testo(d, "HView"), " 50.00");
    // Bar levels: 3 ø 16 at 4 cm, then (Down goes on to level 2) 2 ø 12 at 46 cm.
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "Livello(0)"));
    detta({"3", "16", "4"});
    EXPECT_EQ(d.livelli()->livello(), 2);
    detta({"2", "12", "46"});
    EXPECT_TRUE(d.isVisible());  // Enter in a box never presses OK
    EXPECT_EQ(righe(d, "ListLiv"), QStringList({"Livello 1:   3 ø  16  a   4 cm", "Livello 2:   2 ø  12  a  46 cm"}));
    fotografa(d);

    // Stirrups ø 8 / 20 cm with two legs: the new project declares none, the box is cleared.
    scheda(d, 1);
    auto* nessuna = trova<QCheckBox>(d, "NoStaffeCheck");
    EXPECT_TRUE(nessuna->isChecked());
    nessuna->click();
    EXPECT_TRUE(trova<QRadioButton>(d, "Option1(0)")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "Staffa(1)"));
    detta({"8", "20", "2"});
    EXPECT_EQ(d.taglio()->set(), 2);
    EXPECT_EQ(righe(d, "StaffList"), QStringList({"staffatura 1:    ø   8 / 20.0 a   2br."}));
    fotografa(d, ".1");

    // Strands: type 1/2", 4 strands at 6 cm, final stress 1200 N/mm².
    scheda(d, 2);
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "Trefolo(1)"));
    clicRiga(trova<QListWidget>(d, "ListTrf"), 0);
    scrivi(trova(d, "Trefolo(1)"), "4");
    detta({"6"});
    scrivi(trova(d, "SigText"), "1200");
    // P = 1.2e6 kN/m² × 4 × 0.93e-4 m² = 446.4 kN; the resultant at 6 cm.
    EXPECT_EQ(trova(d, "PText")->text(), "  446.40");
    EXPECT_EQ(trova(d, "YiText")->text(), "  6.00");
    EXPECT_EQ(righe(d, "LisLivTrf"), QStringList({"4   ø  12.5  a   6 cm"}));
    fotografa(d, ".2");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());

    const SezCAP& S = n.P.Sezione();
    ASSERT_EQ(S.Nl, 2);
    EXPECT_DOUBLE_EQ(S.Af(1, 1), 3);
    EXPECT_DOUBLE_EQ(S.Af(1, 2), 0.016);
    EXPECT_NEAR(S.Af(1, 3), barre(1, 0.016), 1e-15);
    EXPECT_NEAR(S.Af(1, 5), barre(3, 0.016), 1e-15);
    EXPECT_DOUBLE_EQ(S.Af(2, 4), 0.46);
    ASSERT_EQ(S.Np, 1);
    EXPECT_DOUBLE_EQ(S.Ap(1, 3), 0.0125);
    EXPECT_DOUBLE_EQ(S.Ap(1, 4), 0.93e-4);
    EXPECT_NEAR(S.Ap(1, 5), 0.000372, 1e-15);
    EXPECT_EQ(S.Ap(1, 6), 1);
    EXPECT_NEAR(n.P.SigTrf, 1.2e6, 1e-6);
    EXPECT_NEAR(n.P.Pfin, 446.4, 1e-9);
    // Mprec = 446.4 × (0.06 − 0.30) = −107.136 kNm.
    EXPECT_NEAR(n.P.Mprec, -107.136, 1e-9);

    // Column 2, bars and strands with n = 15, depths from the top: 46, 4 and 44 cm.
    const double As1 = barre(3, 1.6), As2 = barre(2, 1.2), Ap = 3.72;  // cm²
    const double A = 2000 + 15 * (As1 + As2 + Ap);
    const double Sx = 2000 * 20 + 15 * (As1 * 46 + As2 * 4 + Ap * 44);
    const double Ygs = Sx / A;
    const double J = 466666.6667 + 2000 * 20 * 20 + 15 * (As1 * 46 * 46 + As2 * 4 * 4 + Ap * 44 * 44) - Ygs * Ygs * A;
    EXPECT_NEAR(S.Cg(1, 1), 0.2, 1e-12);
    EXPECT_NEAR(S.Cg(1, 2), A * 1e-4, 1e-10);
    EXPECT_NEAR(S.Cg(2, 2), Ygs / 100, 1e-9);
    EXPECT_NEAR(S.Cg(5, 2), J * 1e-8, 1e-9);

    const TAGLIO& T = n.P.VerTaglio();
    EXPECT_DOUBLE_EQ(T.Bw, 0.30);
    EXPECT_NEAR(T.Ac, 0.2, 1e-12);
    EXPECT_NEAR(T.Hu, 0.46, 1e-12);  // 50 − 4 cm: the lowest bars are below the strands
    EXPECT_NEAR(T.Asl, barre(3, 0.016), 1e-15);
    EXPECT_DOUBLE_EQ(T.St(1, 1), 0.008);
    EXPECT_DOUBLE_EQ(T.St(1, 2), 0.20);
    EXPECT_DOUBLE_EQ(T.St(1, 3), 2);
    EXPECT_FALSE(T.NoStaffe);
    EXPECT_TRUE(T.NoFerriP);
    EXPECT_NEAR(T.AswSt, 2 * 3.141592654 * 0.008 * 0.008 / 4 / 0.20, 1e-12);
    EXPECT_TRUE(n.sink.messaggi.empty());
    EXPECT_TRUE(n.P.MCalcAbilitato);
    EXPECT_FALSE(n.P.DatiSalvati);

    // Force mode: 500 kN at 10 cm, gross centroid at 30 cm: Mprec = 500 × (0.10 − 0.30).
    ArmaturaFrm f(n.P);
    attiva(f);
    scheda(f, 2);
    trova<QRadioButton>(f, "PrecOption(0)")->click();
    EXPECT_EQ(QApplication::focusWidget(), trova(f, "PText"));
    detta({"500", "10"});
    trova<QPushButton>(f, "Ok")->click();
    EXPECT_FALSE(n.P.PrecTrefoli);
    EXPECT_EQ(S.Np, 0);
    EXPECT_NEAR(n.P.Mprec, -100, 1e-9);
    EXPECT_TRUE(n.sink.domande.empty());
}

// OK removes the bar levels that are not inside the section or have no area, and names each
// with its bars, diameter and height in one message, also when no strand level goes with them.
TEST(ArmaturaFrm, OkNamesEachBarLevelItRemoves) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    rettangolo(S, 0.30, 0.50);
    livello(S, 1, 2, 0.016, 0.05);
    livello(S, 2, 2, 0.016, 0.60);  // kept from an earlier outline
    ArmaturaFrm d(n.P);
    attiva(d);
    // Down through levels 1 and 2 to level 3: 3 ø 20 without a height, then 2 bars at 45 cm
    // without a diameter, then 2 ø 12 at 45 cm.
    for (int i = 0; i < 2 * 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(d.livelli()->livello(), 3);
    detta({"3", "20", "", "2", "", "45", "2", "12", "45"});
    EXPECT_EQ(S.Nl, 5);
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_EQ(n.sink.messaggi, (std::vector<Messaggio>{{"ATTENZIONE!",
                                                        std::string(TestoPuliziaArmatura) +
                                                            ":\r- livello di armatura 2: 2 ø 16 a 60 cm"
                                                            "\r- livello di armatura 3: 3 ø 20 senza quota"
                                                            "\r- livello di armatura 4: 2 ø 0 a 45 cm"
                                                            "\rLa sezione è alta 50 cm.",
                                                        MsgIcon::Warning}}));
    ASSERT_EQ(S.Nl, 2);
    EXPECT_DOUBLE_EQ(S.Af(1, 4), 0.05);
    EXPECT_DOUBLE_EQ(S.Af(2, 4), 0.45);
    EXPECT_DOUBLE_EQ(S.Af(2, 2), 0.012);
}

TEST(ArmaturaFrm, BarLevelRowEditor) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    rettangolo(S, 0.30, 0.50);
    // A 12.5 mm bar at 4.5 cm: the diameter shows whole millimetres, the height its decimals
    // (0.045 m, not 4.499999999999999 cm); passing through stores nothing.
    livello(S, 1, 2, 0.0125, 0.045);
    ArmaturaFrm d(n.P);
    attiva(d);
    EXPECT_EQ(trova(d, "Livello(1)")->text(), " 13");
    EXPECT_EQ(trova(d, "Livello(3)")->text(), "4.5");
    EXPECT_EQ(righe(d, "ListLiv"), QStringList({"Livello 1:   2 ø  12.5  a 4.5 cm"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // level 1: nothing
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "Livello(0)"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(S.Af(1, 2), 0.0125);
    EXPECT_EQ(S.Af(1, 4), 0.045);
    EXPECT_EQ(d.livelli()->livello(), 2);

    // Level 2 typed, then Up from its number of bars shows the height of level 1.
    detta({"3", "20", "30"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "Livello(3)"));
    EXPECT_EQ(d.livelli()->livello(), 2);
    // A click on a line makes its level current; the delete button removes it.
    clicRiga(trova<QListWidget>(d, "ListLiv"), 0);
    EXPECT_EQ(d.livelli()->livello(), 1);
    trova<QPushButton>(d, "Command2")->click();
    EXPECT_EQ(S.Nl, 1);
    EXPECT_DOUBLE_EQ(S.Af(1, 2), 0.020);
    EXPECT_EQ(righe(d, "ListLiv").size(), 1);

    // Down from the height of level 20 stays on level 20.
    auto* quota = trova(d, "Livello(3)");
    for (int i = 0; i < 19 * 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(d.livelli()->livello(), 20);
    quota->setFocus();
    QTest::keyClick(quota, Qt::Key_Down);
    EXPECT_EQ(d.livelli()->livello(), 20);
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "Livello(0)"));
}

TEST(ArmaturaFrm, ThePrestressingTabShowsTheStrandTypeItHighlightsAndWritesNoStrandRow) {
    struct Caso {
        const char* nome;
        bool livello;     // level 1 holds 4 strands of the diameter and area below
        double tipo;      // its type column
        double d, a;      // m, m²
        int evidenziata;  // the row of the strand-type list highlighted, -1 none
        const char* diametro;
        const char* area;
        int corrente;      // the current type afterwards, which a new level takes
        double dCorrente;  // m, of one strand of it
    } casi[] = {
        {"a new project", false, 0, 0, 0, 0, "12.500", "0.930", 1, 0.0125},
        {"no type, the diameter and area of 3/8\"", true, 0, 0.0093, 0.52e-4, 2, "9.300", "0.520", 3, 0.0093},
        {"no type, its own diameter and area", true, 0, 0.011, 0.8e-4, -1, "11.000", "0.800", 1, 0.0125},
        {"a type outside the table", true, 9, 0.011, 0.8e-4, -1, "11.000", "0.800", 1, 0.0125},
        {"0.6\"", true, 2, 0.0152, 1.39e-4, 1, "15.200", "1.390", 2, 0.0152},
        // The type column disagrees with the strand the level holds: the strand wins.
        {"0.6\" named, the diameter and area of 1/2\"", true, 2, 0.0125, 0.93e-4, 0, "12.500", "0.930", 1, 0.0125},
        {"1/2\" named, its own diameter and area", true, 1, 0.011, 0.8e-4, -1, "11.000", "0.800", 1, 0.0125},
        {"the user's own", true, 6, 0.011, 0.8e-4, 5, "11.000", "0.800", 6, 0.011},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoDialoghi n;
        n.riapri = c.tipo <= 6;  // a type outside the table: the project file now refuses it
        SezCAP& S = n.P.Sezione();
        rettangolo(S, 0.30, 0.50);
        if (c.livello) {
            trefoli(S, 1, 4, 0.06, c.tipo);
            S.setAp(1, 3, c.d);
            S.setAp(1, 4, c.a);
            S.setAp(1, 5, 4 * c.a);
        }
        double prima[7];
        for (int k = 1; k <= 6; ++k) prima[k] = S.Ap(1, k);
        ArmaturaFrm d(n.P);
        attiva(d);
        scheda(d, 2);
        EXPECT_EQ(QApplication::focusWidget(), trova(d, "Trefolo(1)"));
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(S.Ap(1, k), prima[k]) << k;
        EXPECT_EQ(trova<QListWidget>(d, "ListTrf")->currentRow(), c.evidenziata);
        EXPECT_EQ(trova(d, "DTrfText")->text().trimmed(), c.diametro);
        EXPECT_EQ(trova(d, "TAtrfText")->text().trimmed(), c.area);
        EXPECT_EQ(trova(d, "DTrfText")->isEnabled(), c.evidenziata == Precompressione::Altro - 1);
        EXPECT_EQ(d.precompressione()->TipoTrf(), c.corrente);
        EXPECT_DOUBLE_EQ(d.precompressione()->DiamTrf(), c.dCorrente);
    }
    {   // Level 2, still empty, shows the type that level 1 made current, which it takes.
        ProgettoDialoghi n;
        SezCAP& S = n.P.Sezione();
        rettangolo(S, 0.30, 0.50);
        trefoli(S, 1, 4, 0.06, 2);
        S.setAp(1, 3, 0.0152);
        S.setAp(1, 4, 1.39e-4);
        ArmaturaFrm d(n.P);
        attiva(d);
        scheda(d, 2);
        QTest::keyClick(trova(d, "Trefolo(1)"), Qt::Key_Down);
        QTest::keyClick(trova(d, "Trefolo(2)"), Qt::Key_Down);
        EXPECT_EQ(d.precompressione()->livello(), 2);
        EXPECT_EQ(trova<QListWidget>(d, "ListTrf")->currentRow(), 1);
        EXPECT_EQ(trova(d, "DTrfText")->text().trimmed(), "15.200");
        detta({"2", "10"});
        EXPECT_DOUBLE_EQ(S.Ap(2, 3), 0.0152);
        EXPECT_DOUBLE_EQ(S.Ap(2, 4), 1.39e-4);
    }
}

TEST(ArmaturaFrm, ChoosingStrandModeAgainCountsTheStrandLevelsAndTheForce) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    rettangolo(S, 0.30, 0.50);
    for (int i = 1; i <= 3; ++i) trefoli(S, i, 2, 0.05 * i);
    n.P.SigTrf = 1.0e6;
    ArmaturaFrm d(n.P);
    attiva(d);
    scheda(d, 2);
    trova<QRadioButton>(d, "PrecOption(0)")->click();
    EXPECT_EQ(S.Np, 0);
    EXPECT_EQ(righe(d, "LisLivTrf").size(), 3);  // rebuilt before the count went to 0
    scrivi(trova(d, "PText"), "10");
    trova<QRadioButton>(d, "PrecOption(1)")->click();
    EXPECT_EQ(S.Np, 3);
    EXPECT_EQ(righe(d, "LisLivTrf").size(), 3);
    // P = 1.0e6 × 6 × 0.93e-4 = 558 kN at (0.05 + 0.10 + 0.15) / 3 = 10 cm.
    EXPECT_NEAR(n.P.Pfin, 558, 1e-9);
    EXPECT_EQ(trova(d, "PText")->text(), "  558.00");
    EXPECT_EQ(trova(d, "YiText")->text(), " 10.00");
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "SigText"));

    // Deleting level 1 moves levels 2 and 3 down; in force mode the button only beeps.
    trova(d, "Trefolo(1)")->setFocus();
    trova<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(S.Np, 2);
    EXPECT_DOUBLE_EQ(S.Ap(1, 2), 0.10);
    trova<QRadioButton>(d, "PrecOption(0)")->click();
    trova<QPushButton>(d, "Command3")->click();
    EXPECT_DOUBLE_EQ(S.Ap(1, 2), 0.10);
}

TEST(ArmaturaFrm, TheCloseBoxConfirmsAsOkAndAYesToTheStrandQuestionKeepsItOpen) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    rettangolo(S, 0.30, 0.50);
    trefoli(S, 1, 4, 0.06);
    n.P.SigTrf = 0;
    n.P.Pfin = 0;
    TAGLIO& T = n.P.VerTaglio();
    T.NoStaffe = false;
    T.NoFerriP = true;
    T.setSt(1, 1, 0.008);
    T.setSt(1, 2, 0.40);  // beyond 0.8 d = 0.8 × 0.30 (bars at 20 cm)
    T.setSt(1, 3, 2);
    ArmaturaFrm d(n.P);
    attiva(d);
    detta({"2", "16", "30"});
    detta({"2", "16", "20"});
    n.sink.risposta = true;
    EXPECT_FALSE(d.close());
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(n.sink.domande.size(), 1u);
    EXPECT_EQ(n.sink.domande[0], (Messaggio{TitoloTrefoli, DomandaTrefoli, MsgIcon::NoIcon}));
    EXPECT_DOUBLE_EQ(S.Af(1, 4), 0.20);  // already sorted

    n.sink.risposta = false;
    EXPECT_TRUE(d.close());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(n.P.Mprec, 0);
    // The spacing check ran: the stirrups no longer count.
    EXPECT_TRUE(T.NoStaffe);
    EXPECT_TRUE(T.PassoStaffeKO);
    EXPECT_NEAR(T.Hu, 0.44, 1e-12);  // the strands at 6 cm lie lowest
    ASSERT_EQ(n.sink.messaggi.size(), 1u);
    EXPECT_EQ(n.sink.messaggi[0].testo, PassoStaffeD);
}

TEST(ArmaturaFrm, ShearSetsTab) {
    ProgettoDialoghi n;
    rettangolo(n.P.Sezione(), 0.30, 0.50);
    ArmaturaFrm d(n.P);
    attiva(d);
    scheda(d, 1);
    // A new project: the steel declared absent, the fields empty and off, no kind chosen.
    EXPECT_TRUE(trova<QCheckBox>(d, "NoStaffeCheck")->isChecked());
    for (const char* f : {"Staffa(1)", "Staffa(2)", "Staffa(3)"}) {
        EXPECT_FALSE(trova(d, f)->isEnabled()) << f;
        EXPECT_EQ(trova(d, f)->text(), "") << f;
    }
    EXPECT_FALSE(trova<QRadioButton>(d, "Option1(0)")->isChecked());
    EXPECT_FALSE(trova<QRadioButton>(d, "Option1(1)")->isChecked());

    trova<QCheckBox>(d, "NoStaffeCheck")->click();
    TAGLIO& T = n.P.VerTaglio();
    EXPECT_FALSE(T.NoStaffe);
    EXPECT_TRUE(T.NoFerriP);
    EXPECT_EQ(testo(d, "Label29(0)"), "n. bracci");
    // Four sets typed; Down from the count of set 4 stays on set 4.
    for (const char* s : {"8", "10", "12", "14"}) detta({s, "20", "2"});
    EXPECT_EQ(d.taglio()->set(), 4);
    EXPECT_DOUBLE_EQ(T.St(4, 1), 0.014);
    EXPECT_EQ(righe(d, "StaffList").size(), 4);
    // The second line is set 2: a click makes it current, the delete button removes it.
    clicRiga(trova<QListWidget>(d, "StaffList"), 1);
    EXPECT_EQ(d.taglio()->set(), 2);
    trova<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(d.taglio()->set(), 1);
    EXPECT_DOUBLE_EQ(T.St(2, 1), 0.012);
    EXPECT_EQ(T.St(4, 1), 0);
    EXPECT_EQ(righe(d, "StaffList").size(), 3);

    // Bent bars: one set, the angle in degrees.
    trova<QRadioButton>(d, "Option1(1)")->click();
    EXPECT_EQ(testo(d, "Label29(0)"), "n. ferri");
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "alfapText"));
    QTest::keyClicks(trova(d, "alfapText"), "45");
    QTest::keyClick(trova(d, "alfapText"), Qt::Key_Return);  // no moves of its own, no OK
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "alfapText"));
    EXPECT_TRUE(d.isVisible());
    scrivi(trova(d, "Staffa(1)"), "16");
    EXPECT_NEAR(T.alfaP, 45 * Pi / 180, 1e-12);
    EXPECT_EQ(trova(d, "alfapText")->text(), " 45.0");
    detta({"40", "2"});
    EXPECT_EQ(d.taglio()->set(), 1);
    EXPECT_EQ(righe(d, "List1"), QStringList({"ferri 1:     2 ø  16 / 40.0"}));

    // Ticking the box keeps the sets stored.
    trova<QCheckBox>(d, "NoStaffeCheck")->click();
    EXPECT_TRUE(T.NoStaffe);
    EXPECT_DOUBLE_EQ(T.St(1, 1), 0.008);
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_TRUE(n.sink.messaggi.empty());
    EXPECT_TRUE(T.NoStaffe);
    EXPECT_TRUE(T.NoFerriP);
}

// Counts per metre or averaged over a length: a strip of slab 1 m wide with ø12/15 has
// 100 / 15 = 6.67 bars, a hollow-core slab 5.833 strands, stirrups 2.5 legs. The boxes take
// them as typed, show them so (passing through a box changes nothing), and the project saves
// and opens again with them (ProgettoDialoghi).
TEST(ArmaturaFrm, FractionalCountsAreTakenAsTyped) {
    ProgettoDialoghi n;
    rettangolo(n.P.Sezione(), 1.00, 0.25);
    n.P.setCalcEseguito(1, true);
    ArmaturaFrm d(n.P);
    attiva(d);
    const SezCAP& S = n.P.Sezione();
    detta({"6.67", "12", "3"});
    EXPECT_EQ(S.Af(1, 1), 6.67);
    // 6.67 × 3.14159265359 × 0.012² / 4 = 6.67 × 1.130973355e-4 = 7.54359228e-4 m².
    EXPECT_NEAR(S.Af(1, 5), 7.54359228e-4, 1e-12);
    EXPECT_EQ(righe(d, "ListLiv"), QStringList({"Livello 1:   6.67 ø  12  a   3 cm"}));
    clicRiga(trova<QListWidget>(d, "ListLiv"), 0);
    EXPECT_EQ(trova(d, "Livello(0)")->text(), "6.67");
    detta({"", "", ""});  // Enter through the three boxes of level 1
    EXPECT_EQ(S.Af(1, 1), 6.67);

    scheda(d, 1);
    trova<QCheckBox>(d, "NoStaffeCheck")->click();
    detta({"8", "20", "2.5"});
    const TAGLIO& T = n.P.VerTaglio();
    EXPECT_EQ(T.St(1, 3), 2.5);
    EXPECT_EQ(righe(d, "StaffList"), QStringList({"staffatura 1:    ø   8 / 20.0 a 2.50br."}));

    scheda(d, 2);
    clicRiga(trova<QListWidget>(d, "ListTrf"), 0);
    scrivi(trova(d, "Trefolo(1)"), "5.833");
    detta({"6"});
    EXPECT_EQ(S.Ap(1, 1), 5.833);
    // 5.833 × 0.93 cm² = 5.42469 cm².
    EXPECT_NEAR(S.Ap(1, 5), 5.42469e-4, 1e-12);
    scrivi(trova(d, "SigText"), "1000");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(S.Af(1, 1), 6.67);
}

// The user's own strand gives its level the area of its strands at once, so that the
// project never holds a level area that its strands contradict and saves as the dialog
// leaves it (ProgettoDialoghi).
TEST(ArmaturaFrm, TheUsersOwnStrandGivesItsLevelItsAreaAtOnce) {
    ProgettoDialoghi n;
    rettangolo(n.P.Sezione(), 0.30, 0.50);
    n.P.setCalcEseguito(1, true);
    ArmaturaFrm d(n.P);
    attiva(d);
    scheda(d, 2);
    clicRiga(trova<QListWidget>(d, "ListTrf"), 0);
    scrivi(trova(d, "Trefolo(1)"), "4");
    detta({"6"});
    scrivi(trova(d, "SigText"), "1000");
    clicRiga(trova<QListWidget>(d, "LisLivTrf"), 0);  // back to level 1
    clicRiga(trova<QListWidget>(d, "ListTrf"), Precompressione::Altro - 1);
    ASSERT_EQ(QApplication::focusWidget(), trova(d, "TAtrfText"));
    detta({"1.5"});  // cm²
    const SezCAP& S = n.P.Sezione();
    EXPECT_DOUBLE_EQ(S.Ap(1, 4), 1.5e-4);
    EXPECT_DOUBLE_EQ(S.Ap(1, 5), 4 * 1.5e-4);
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
}

// A bar or strand level whose centre is not inside the 0.50 m beam is not taken (the project
// file refuses it): the stored height comes back, and the box says why in the file's words and
// in its own cm.
TEST(ArmaturaFrm, ALevelOutsideTheSectionIsNotTaken) {
    struct Livello {
        const char* nome;
        int scheda;
        const char* primo;      // the first box of the level
        QStringList prima;      // typed there before the height
        const char* quota;
        double (*altezza)(const SezCAP&);
    } livelli[] = {
        {"bars", 0, "Livello(0)", {"4", "16"}, "Livello(3)", [](const SezCAP& S) { return S.Af(1, 4); }},
        {"strands", 2, "Trefolo(1)", {"4"}, "Trefolo(2)", [](const SezCAP& S) { return S.Ap(1, 2); }},
    };
    for (const Livello& l : livelli) {
        SCOPED_TRACE(l.nome);
        ProgettoDialoghi n;
        rettangolo(n.P.Sezione(), 0.30, 0.50);
        ArmaturaFrm d(n.P);
        attiva(d);
        scheda(d, l.scheda);
        if (l.scheda == 2) clicRiga(trova<QListWidget>(d, "ListTrf"), 0);
        trova(d, l.primo)->setFocus();
        detta(l.prima);
        auto* quota = trova(d, l.quota);
        ASSERT_EQ(QApplication::focusWidget(), quota);
        struct Caso {
            const char* scritto;
            double atteso;
            bool rifiutato;
        } casi[] = {{"250", 0.0, true}, {"50", 0.0, true}, {"49", 0.49, false}, {"60", 0.49, true}, {"0", 0.49, true}};
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.scritto);
            n.sink.messaggi.clear();
            quota->setFocus();
            quota->selectAll();
            QTest::keyClicks(quota, c.scritto);
            trova(d, l.primo)->setFocus();
            EXPECT_DOUBLE_EQ(l.altezza(n.P.Sezione()), c.atteso);
            if (!c.rifiutato) {
                EXPECT_TRUE(n.sink.messaggi.empty());
                continue;
            }
            ASSERT_EQ(n.sink.messaggi.size(), 1u);
            EXPECT_EQ(n.sink.messaggi[0].testo, std::string("Il valore ") + c.scritto +
                                                    " cm non è ammesso: livello non interno alla sezione, alta 50 cm."
                                                    "\rLa casella mostra di nuovo il valore memorizzato.");
        }
    }
}

// A strand level given its strands but no height, before or after a complete one: OK removes
// it and names it, the force follows the level left, and the project saves and opens again
// (ProgettoDialoghi).
TEST(ArmaturaFrm, OkRemovesAStrandLevelWithoutHeightNamingIt) {
    struct Caso {
        const char* nome;
        std::vector<QStringList> livelli;  // strands and height typed level by level
        int senzaQuota;
    } casi[] = {
        {"before", {{"4", ""}, {"2", "10"}}, 1},
        {"after", {{"2", "10"}, {"4", ""}}, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoDialoghi n;
        rettangolo(n.P.Sezione(), 0.30, 0.50);
        ArmaturaFrm d(n.P);
        attiva(d);
        scheda(d, 2);
        clicRiga(trova<QListWidget>(d, "ListTrf"), 0);  // 1/2"
        scrivi(trova(d, "SigText"), "1000");
        trova(d, "Trefolo(1)")->setFocus();
        for (const QStringList& l : c.livelli) detta(l);
        trova<QPushButton>(d, "Ok")->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(n.sink.messaggi,
                  (std::vector<Messaggio>{{"ATTENZIONE!",
                                           std::string(TestoPuliziaArmatura) + ":\r- livello di trefoli " +
                                               std::to_string(c.senzaQuota) +
                                               ": 4 ø 12.5 senza quota\rLa sezione è alta 50 cm.",
                                           MsgIcon::Warning}}));
        const SezCAP& S = n.P.Sezione();
        ASSERT_EQ(S.Np, 1);
        EXPECT_DOUBLE_EQ(S.Ap(1, 1), 2);
        EXPECT_DOUBLE_EQ(S.Ap(1, 2), 0.10);
        EXPECT_EQ(UltimoLivelloTrefoli(S), 1);
        // P = 1.0e6 kN/m² × 2 × 0.93e-4 m² = 186 kN, at 10 cm below the centroid at 25 cm.
        EXPECT_NEAR(n.P.Pfin, 186, 1e-9);
        EXPECT_NEAR(n.P.Mprec, 186 * (0.10 - 0.25), 1e-9);
    }
}

// A stirrup set given a diameter and a spacing but no leg is confirmed with a warning and
// kept: it counts for nothing, and the project saves and opens again (ProgettoDialoghi).
TEST(ArmaturaFrm, AStirrupSetWithoutLegsIsKeptWithAWarning) {
    ProgettoDialoghi n;
    rettangolo(n.P.Sezione(), 0.30, 0.50);
    livello(n.P.Sezione(), 1, 3, 0.016, 0.04);
    n.P.setCalcEseguito(1, true);
    ArmaturaFrm d(n.P);
    attiva(d);
    scheda(d, 1);
    trova<QCheckBox>(d, "NoStaffeCheck")->click();
    ASSERT_EQ(QApplication::focusWidget(), trova(d, "Staffa(1)"));
    detta({"8", "20", "0"});
    const TAGLIO& T = n.P.VerTaglio();
    EXPECT_EQ(T.St(1, 3), 0.0);
    EXPECT_DOUBLE_EQ(T.St(1, 1), 0.008);
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(n.sink.messaggi.front(),
              (Messaggio{"Attenzione!", "La staffatura 1 ha diametro e passo ma nessun braccio" + std::string(TestoSenzaBracci),
                         MsgIcon::Warning}));
    EXPECT_DOUBLE_EQ(T.St(1, 2), 0.20);
    EXPECT_EQ(T.AswSt, 0.0);
}


// Each bar and strand height shows the decimals it holds, in the boxes and in the lists, with
// the project's separator; a box entered and left untouched stores nothing. The beam of
// laterali_trefoli_1.tra holds bars at 0.043 and 0.879 m and strands at 0.126 m.
TEST(ArmaturaFrm, BarAndStrandHeightsShowTheDecimalsTheyHold) {
    for (const char sep : {',', '.'}) {
        SCOPED_TRACE(sep);
        ProgettoDialoghi n;
        ASSERT_TRUE(CaricaFile(n.P, QDir(MIRADUX_FIXTURES).filePath("laterali_trefoli_1.tra").toStdString()).ok);
        n.P.Separatore = sep;
        const SezCAP& S = n.P.Sezione();
        ASSERT_TRUE(n.P.PrecTrefoli);
        const auto cm = [sep](const char* t) { return QString(t).replace('.', sep); };
        ArmaturaFrm d(n.P);
        attiva(d);
        EXPECT_EQ(trova(d, "Livello(3)")->text(), cm("4.3"));
        EXPECT_EQ(righe(d, "ListLiv"),
                  QStringList({"Livello 1:   2 ø  12  a " + cm("4.3") + " cm", "Livello 2:   4 ø  10  a " + cm("87.9") + " cm"}));
        // Through the boxes of levels 1 and 2 by Enter: level 2 shows its height.
        for (int i = 0; i < 3 + 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.livelli()->livello(), 2);
        EXPECT_EQ(QApplication::focusWidget(), trova(d, "Livello(3)"));
        EXPECT_EQ(trova(d, "Livello(3)")->text(), cm("87.9"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(S.Af(1, 4), 0.043);
        EXPECT_EQ(S.Af(2, 4), 0.879);

        scheda(d, 2);
        auto* quota = trova(d, "Trefolo(2)");
        quota->setFocus();
        EXPECT_EQ(quota->text(), cm("12.6"));
        ASSERT_EQ(righe(d, "LisLivTrf").size(), 1);
        EXPECT_TRUE(righe(d, "LisLivTrf")[0].endsWith("  a " + cm("12.6") + " cm")) << righe(d, "LisLivTrf")[0].toStdString();
        trova(d, "Trefolo(1)")->setFocus();
        EXPECT_EQ(S.Ap(1, 2), 0.126);
        EXPECT_EQ(quota->text(), cm("12.6"));
    }
}

// Bars raised in this dialog change the effective depth, and the wraps' largest spacing follows
// it on OK with the strengthening dialog's warning. The beam of armata_inferiore.tra: 50 cm,
// bars at 4 and 46 cm, wraps of product 5 (10 cm, 0.225 mm, 2.25e-5 m² a strip, one ply) at
// 30 cm and 45°. Bottom bars at 20 cm: d = 50 − 20 = 30 cm; the largest spacing across the
// fibres min(max(0.5 × 30, 10), 3 × 10, 10 + 20) = 15 cm, along the axis 15 / sin 45° =
// 21.21 cm, and 30 cm is beyond it: 21 cm, the area 2.25e-5 / (0.21 / 100) = 0.0107143 m².
TEST(ArmaturaFrm, RaisingTheBottomBarsBringsTheWrapsWithinTheirLargestSpacing) {
    ProgettoDialoghi n;
    ASSERT_TRUE(CaricaFile(n.P, QDir(MIRADUX_FIXTURES).filePath("armata_inferiore.tra").toStdString()).ok);
    const TAGLIO& T = n.P.VerTaglio();
    ASSERT_NEAR(T.PasRinf, 0.30, 1e-12);
    ASSERT_NEAR(T.Hu, 0.46, 1e-12);
    n.sink.messaggi.clear();
    ArmaturaFrm d(n.P);
    attiva(d);
    scrivi(trova(d, "Livello(3)"), "20");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_NEAR(T.Hu, 0.30, 1e-12);
    EXPECT_EQ(n.sink.messaggi, (std::vector<Messaggio>{{"Attenzione!", AvvisoPassoMassimo(15 / std::sin(Radianti(45)), 21),
                                                        MsgIcon::Warning}}));
    EXPECT_NEAR(T.PasRinf, 0.21, 1e-12);
    EXPECT_NEAR(T.pasRinf1, 0.21 * std::sin(Radianti(45)), 1e-12);
    EXPECT_NEAR(T.Arinf, 2.25e-5 / (0.21 / 100), 1e-12);
}
