// The concrete and steel dialog driven through its own widgets, on a new project with the
// Italian decimal comma. Values in kN/m² in the model, N/mm² on screen.
#include "materialdialogs/ClsStd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "checks/RinforzoDiProva.h"
#include "materialdialogs/Diagramma.h"
#include "materials/MATERIALI.h"
#include "materials/MaterialiDraw.h"
#include "model/CanvasRecorder.h"
#include "model/SezCAP.h"
#include "project/Progetto.h"
#include "widgets/Tasti.h"
#include "ProvaMateriali.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

struct Banco : BancoDialogo<ClsStd> {
    // The user picks entry `voce` of the list.
    void scegli(const char* lista, int voce) {
        auto* c = Figlio<QComboBox>(*dlg, lista);
        c->setCurrentIndex(voce);
        emit c->activated(voce);
    }
    int voce(const char* lista) { return Figlio<QComboBox>(*dlg, lista)->currentIndex(); }
    void scheda(int i) { Figlio<QTabWidget>(*dlg, "SSTab1")->setCurrentIndex(i); }
};

}  // namespace

TEST(ClsStd, OpeningANewProjectShowsWhatItHoldsAndChangesNothing) {
    Banco d;
    const MATERIALI prima = d.M();
    d.apri();
    const MATERIALI& m = d.M();
    // The rows that match the stored values: "FeB 32k" for fyk 315, "C 20 / 25" for Rck 25.
    EXPECT_TRUE(m == prima);
    EXPECT_EQ(d.voce("Combo_Acciaio"), 3);
    EXPECT_EQ(d.voce("Combo_classe"), 2);
    EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "Option1_0")->isChecked());
    EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "Option2_0")->isChecked());
    EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "Option3_0")->isChecked());
    EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "option4_0")->isChecked());
    EXPECT_EQ(d.voce("LCCombo"), 2);
    EXPECT_EQ(d.voce("LsCombo"), 2);

    EXPECT_EQ(d.casella("RckText"), "25,00");
    EXPECT_EQ(d.testo("fckView"), "20,75");
    EXPECT_EQ(d.testo("fcdView"), "11,76");  // 20750 × 0.85 / 1.5 = 11758.33
    EXPECT_EQ(d.casella("epckText"), "2,00");
    EXPECT_EQ(d.casella("epcuText"), "3,50");
    EXPECT_EQ(d.testo("FCView"), "1");
    EXPECT_EQ(d.casella("fykText"), "315,00");
    EXPECT_EQ(d.testo("fydView"), "273,91");   // 315000 / 1.15 = 273913.04
    EXPECT_EQ(d.testo("fudView"), "273,91");   // k 1: the plastic law's plateau
    EXPECT_EQ(d.casella("ktext"), "1,00");
    EXPECT_EQ(d.testo("fpdView"), "1617,39");  // 1860000 / 1.15
    EXPECT_EQ(d.testo("fpd1View"), "1452,17");  // 1670000 / 1.15
    EXPECT_EQ(d.casella("esuText"), "");
    EXPECT_EQ(d.casella("fpkText"), "");
    EXPECT_EQ(d.casella("esuPText"), "");

    // Enabled as the choices say: only the always-enabled boxes can be entered.
    for (const char* nome : {"GamcpText", "EsText", "GamsText", "EpText", "fp1kText", "GampText", "Command1", "Ok"})
        EXPECT_TRUE(d.abilitato(nome)) << nome;
    for (const char* nome : {"RckText", "epckText", "epcuText", "fykText", "ktext", "esuText", "fpkText",
                             "esuPText", "Check1", "LCCombo", "LsCombo", "Opzi"})
        EXPECT_FALSE(d.abilitato(nome)) << nome;

    d.dlg->close();
    EXPECT_TRUE(m == prima);
}

// The class list shows the class whose Rck the concrete holds, whatever class the project
// names, or "altro" beside an Rck of no class, open to be typed; opening changes nothing.
TEST(ClsStd, TheClassShownIsTheOneOfTheRckHeld) {
    struct Caso {
        const char* nome;
        int classe;   // classeC as held
        double Rck;   // kN/m²
        int riga;     // the row shown
        const char* testo;
    } casi[] = {
        {"C 20 / 25 with its own Rck", 2, 25000, 2, "C 20 / 25"},
        {"C 20 / 25 with the Rck of C 25 / 30", 2, 30000, 3, "C 25 / 30"},
        {"C 20 / 25 with an Rck of no class", 2, 33000, 10, "altro"},
        {"altro with the Rck of C 25 / 30", 10, 30000, 10, "altro"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco d;
        d.M().classeC = c.classe;
        d.M().Rck = c.Rck;
        d.M().Deriva();
        const MATERIALI prima = d.M();
        d.apri();
        EXPECT_EQ(d.voce("Combo_classe"), c.riga);
        EXPECT_EQ(Figlio<QComboBox>(*d.dlg, "Combo_classe")->currentText(), c.testo);
        EXPECT_EQ(d.casella("RckText"), QString::number(c.Rck / 1000) + ",00");
        EXPECT_EQ(d.abilitato("RckText"), c.riga == 10);
        d.dlg->close();
        EXPECT_TRUE(d.M() == prima);
    }
    {   // Mean values name "altro", also where the list showed it already.
        Banco d;
        d.M().Rck = 33000;
        d.M().Deriva();
        ASSERT_EQ(d.M().classeC, 2);
        d.apri();
        d.clic("Option3_1");
        EXPECT_EQ(d.M().classeC, 10);
        EXPECT_DOUBLE_EQ(d.M().Rck, 33000);
        EXPECT_EQ(d.voce("Combo_classe"), 10);
    }
}

TEST(ClsStd, AConcreteClassSetsTheCubeAndCylinderStrengths) {
    Banco d;
    d.apri();
    d.scegli("Combo_classe", 4);  // "C 28 / 35"
    EXPECT_DOUBLE_EQ(d.M().Rck, 35000);
    EXPECT_DOUBLE_EQ(d.M().fck, 29050);  // 0.83 × 35000
    EXPECT_EQ(d.M().classeC, 4);
    EXPECT_EQ(d.casella("RckText"), "35,00");
    EXPECT_EQ(d.testo("fckView"), "29,05");
    EXPECT_EQ(d.testo("fcdView"), "16,46");  // 29050 × 0.85 / 1.5 = 16461.67
    EXPECT_FALSE(d.abilitato("RckText"));

    // "altro" keeps Rck, lets the user type it and still sets fck.
    d.M().Rck = 33000;
    d.scegli("Combo_classe", 10);
    EXPECT_DOUBLE_EQ(d.M().Rck, 33000);
    EXPECT_DOUBLE_EQ(d.M().fck, 27390);  // 0.83 × 33000
    EXPECT_TRUE(d.abilitato("RckText"));
}

TEST(ClsStd, SteelTypesWithCodeValuesAndTheirLaws) {
    Banco d;
    d.apri();
    MATERIALI& m = d.M();
    // Bilinear law with code values (a new project holds them), then "B 450 A".
    d.clic("Option1_1");
    EXPECT_TRUE(Figlio<QCheckBox>(*d.dlg, "Check1")->isChecked());
    d.scegli("Combo_Acciaio", 1);
    EXPECT_DOUBLE_EQ(m.fyk, 450000);
    EXPECT_EQ(m.TipoAcciaio, "A");
    EXPECT_DOUBLE_EQ(m.k, 1.05);
    EXPECT_DOUBLE_EQ(m.epsu, 0.0225);
    EXPECT_DOUBLE_EQ(m.epsuR, 0.0225);
    EXPECT_EQ(d.casella("esuText"), "2,25");
    EXPECT_EQ(d.casella("ktext"), "1,05");
    EXPECT_EQ(d.testo("fydView"), "391,30");  // 450000 / 1.15 = 391304.35
    EXPECT_EQ(d.testo("esdView"), "0,186");   // 391304.35 / 2.1e8 × 100 = 0.18634 %
    EXPECT_EQ(d.testo("fudView"), "410,87");  // 1.05 × 450000 / 1.15 = 410869.57
    EXPECT_FALSE(d.abilitato("ktext"));
    EXPECT_FALSE(d.abilitato("esuText"));

    // "FeB 32k" changes only fyk: the class and its k and strain stay.
    d.scegli("Combo_Acciaio", 3);
    EXPECT_DOUBLE_EQ(m.fyk, 315000);
    EXPECT_EQ(m.TipoAcciaio, "A");
    EXPECT_DOUBLE_EQ(m.k, 1.05);
    EXPECT_DOUBLE_EQ(m.epsu, 0.0225);

    // "altro" empties the class: code values then give k 1.15 and 6.75 %.
    d.clic("Check1");
    d.scegli("Combo_Acciaio", 6);
    EXPECT_EQ(m.TipoAcciaio, "");
    EXPECT_TRUE(d.abilitato("fykText"));
    d.clic("Check1");
    EXPECT_DOUBLE_EQ(m.k, 1.15);
    EXPECT_DOUBLE_EQ(m.epsu, 0.0675);
    EXPECT_DOUBLE_EQ(m.epsuR, 0.0675);

    // The elastic-perfectly plastic law: "B 450 A" gives k 1, no strain limit, fud = fyd.
    d.clic("Option1_0");
    d.scegli("Combo_Acciaio", 1);
    EXPECT_DOUBLE_EQ(m.k, 1);
    EXPECT_DOUBLE_EQ(m.epsu, 500);
    EXPECT_DOUBLE_EQ(m.epsuR, 500);
    EXPECT_EQ(d.casella("esuText"), "");
    EXPECT_EQ(d.testo("fudView"), "391,30");
    EXPECT_FALSE(d.abilitato("Check1"));
    EXPECT_EQ(d.M().TipoLegAcciaio, 0);
}

TEST(ClsStd, PrestressingLawSetsTheStrengthAndTheStrainLimit) {
    Banco d;
    d.apri();
    // Opening shows the plastic law and keeps what the project holds.
    EXPECT_DOUBLE_EQ(d.M().fpk, 1860000);
    EXPECT_DOUBLE_EQ(d.M().epsuP, 500);
    d.scheda(2);
    d.clic("Option2_1");  // the user's choice of the bilinear law brings 3.15 %
    EXPECT_DOUBLE_EQ(d.M().epsuP, 0.0315);
    EXPECT_EQ(d.casella("esuPText"), "3,15");
    EXPECT_EQ(d.casella("fpkText"), "1860,00");
    EXPECT_TRUE(d.abilitato("fpkText"));
    EXPECT_TRUE(d.abilitato("esuPText"));
    EXPECT_EQ(d.M().TipoLegAcciaioP, 1);
    EXPECT_DOUBLE_EQ(Figlio<Diagramma>(*d.dlg, "PictPrec")->valori().epsuP, 0.0315);

    // A typed 5 % stays through the next openings, by OK or by the close box.
    EXPECT_EQ(Scrivi(*d.dlg, "esuPText", "5").trimmed(), "5,00");
    d.clic("Ok");
    for (int volta = 0; volta < 2; ++volta) {
        d.apri();
        EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "Option2_1")->isChecked());
        EXPECT_EQ(d.casella("esuPText"), "5,00");
        d.dlg->close();
        EXPECT_DOUBLE_EQ(d.M().epsuP, 0.05);
    }

    // The plastic law chosen: fptk becomes the proof stress, the strain unlimited.
    d.apri();
    d.clic("Option2_0");
    EXPECT_DOUBLE_EQ(d.M().fpk, 1670000);
    EXPECT_DOUBLE_EQ(d.M().epsuP, 500);
    EXPECT_EQ(d.casella("fpkText"), "");
    EXPECT_EQ(d.testo("fpdView"), "1452,17");  // 1670000 / 1.15
}

TEST(ClsStd, MeanValuesAndKnowledgeLevels) {
    Banco d;
    d.apri();
    d.clic("Option3_1");
    EXPECT_TRUE(d.M().ValoriMediCls);
    EXPECT_EQ(d.voce("Combo_classe"), 10);
    EXPECT_EQ(d.M().classeC, 10);
    EXPECT_FALSE(d.abilitato("Combo_classe"));
    EXPECT_TRUE(d.abilitato("LCCombo"));
    EXPECT_TRUE(d.abilitato("Opzi"));
    EXPECT_TRUE(d.abilitato("RckText"));
    EXPECT_EQ(d.testo("RckLabel"), "Rcm");
    EXPECT_EQ(d.testo("fckLabel"), "fcm");
    // The concrete's picture shows the law of the values on show at once: LC3 (FC 1), so
    // fcd = fck = 20750 and the design curve ends on the mean one.
    const Diagramma* legge = Figlio<Diagramma>(*d.dlg, "PictClsSez");
    EXPECT_TRUE(legge->valori().ValoriMediCls);
    EXPECT_NEAR(legge->valori().LegClsD(32, 3), 20750, 1e-6);

    // LC2: confidence factor 1.2; with mean values fcd = fck / FC = 20750 / 1.2 = 17291.67.
    d.scegli("LCCombo", 1);
    EXPECT_DOUBLE_EQ(d.M().LCc, 2);
    EXPECT_EQ(d.testo("FCView"), "1,2");
    EXPECT_EQ(d.testo("fcdView"), "17,29");
    EXPECT_NEAR(legge->valori().LegClsD(32, 3), 17291.667, 1e-3);

    d.clic("Option3_0");
    EXPECT_DOUBLE_EQ(d.M().LCc, 3);
    EXPECT_EQ(d.voce("LCCombo"), 2);
    EXPECT_EQ(d.testo("RckLabel"), "Rck");
    EXPECT_EQ(d.testo("fckLabel"), "fck");
    EXPECT_TRUE(d.abilitato("RckText"));  // the list still shows "altro"
    EXPECT_FALSE(d.abilitato("LCCombo"));
    EXPECT_FALSE(d.abilitato("Opzi"));

    // Mean steel values keep the options button enabled through the concrete's choices.
    d.scheda(1);
    d.clic("option4_1");
    EXPECT_EQ(d.testo("fykLabel"), "fym");
    EXPECT_EQ(d.M().classeA, 6);
    d.scheda(0);
    d.clic("Option3_1");
    d.clic("Option3_0");
    EXPECT_TRUE(d.abilitato("Opzi"));
}

// The steel's design values as its law uses them, on show and in the picture, through each
// choice that moves them. B 450 C: fyk 450000, Es 2.1e8; a new project divides mean values
// by the confidence factor (MediFlex 1).
TEST(ClsStd, SteelViewsAndPictureShowTheValuesTheLawUses) {
    Banco d;
    d.apri();
    d.scheda(1);
    const Diagramma* legge = Figlio<Diagramma>(*d.dlg, "PictLento");
    // The design line of the picture on show: its yield point and its end, in tension.
    const auto lineaDiProgetto = [&] {
        CanvasRecorder c(300, 300);
        DrawAor(legge->valori(), c);
        const auto l = c.lines(QBColor(12));
        return l.size() < 2 ? std::vector<double>{} : std::vector<double>{l[0].x2, l[0].y2, l[1].x2, l[1].y2};
    };
    const auto mediFlex = [&](int i) {
        QuandoAperta([i](QWidget* w) {
            Figlio<QAbstractButton>(*w, i == 0 ? "OpFlex_0" : "OpFlex_1")->click();
            Figlio<QAbstractButton>(*w, "Command1")->click();
        });
        d.clic("Opzi");
    };
    struct Passo {
        const char* nome;
        std::function<void()> scelta;
        const char* fyd;
        const char* esd;
        const char* fud;
        double ey, fy, a, fu;  // the design line: (ey, fy) then (a, fu)
    };
    const Passo passi[] = {
        // 450000 / 1.15 = 391304.35, εyd 0.18634 %; plastic: fud = fyd, the axis ends at 0.01.
        {"B 450 C", [&] { d.scegli("Combo_Acciaio", 0); }, "391,30", "0,186", "391,30",
         450000 / 1.15 / 2.1e8, 450000 / 1.15, 0.01, 450000 / 1.15},
        // Hardening with code values: k 1.15, εud 6.75 %; fud = 1.15 × 391304.35 = 450000.
        {"incrudente", [&] { d.clic("Option1_1"); }, "391,30", "0,186", "450,00",
         450000 / 1.15 / 2.1e8, 450000 / 1.15, 0.0675, 450000},
        // γs 1.5: fyd = 300000, εyd 0.14286 %, fud = 1.15 × 300000 = 345000.
        {"gamma s 1.5", [&] { Scrivi(*d.dlg, "GamsText", "1.5"); }, "300,00", "0,14", "345,00",
         300000 / 2.1e8, 300000, 0.0675, 345000},
        // Mean values, LC3 (FC 1): fyd = fym = 450000 (γs no longer enters), εyd 0.21429 %,
        // fud = 1.15 × 450000 = 517500.
        {"valori medi", [&] { d.clic("option4_1"); }, "450,00", "0,21", "517,50",
         450000 / 2.1e8, 450000, 0.0675, 517500},
        // LC1: fyd = 450000 / 1.35 = 333333.33, εyd 0.15873 %, fud = 383333.33.
        {"LC1", [&] { d.scegli("LsCombo", 0); }, "333,33", "0,16", "383,33",
         333333.33 / 2.1e8, 333333.33, 0.0675, 383333.33},
        // k typed without code values: fud = 1.3 × 333333.33 = 433333.33; the code values
        // then bring back k 1.15.
        {"k 1.3",
         [&] {
             d.clic("Check1");
             Scrivi(*d.dlg, "ktext", "1.3");
         },
         "333,33", "0,159", "433,33", 333333.33 / 2.1e8, 333333.33, 0.0675, 433333.33},
        {"valori da normativa", [&] { d.clic("Check1"); }, "333,33", "0,159", "383,33",
         333333.33 / 2.1e8, 333333.33, 0.0675, 383333.33},
        // Design values equal to the mean ones (MediFlex 0), chosen in the options window.
        {"MediFlex 0", [&] { mediFlex(0); }, "450,00", "0,21", "517,50", 450000 / 2.1e8, 450000, 0.0675, 517500},
        // Back to dividing by FC 1.35, then the plastic law: k 1, fud = fyd = 333333.33.
        {"plastico, LC1",
         [&] {
             mediFlex(1);
             d.clic("Option1_0");
         },
         "333,33", "0,16", "333,33", 333333.33 / 2.1e8, 333333.33, 0.01, 333333.33},
        // LC3: fyd = fud = 450000.
        {"plastico, LC3", [&] { d.scegli("LsCombo", 2); }, "450,00", "0,21", "450,00",
         450000 / 2.1e8, 450000, 0.01, 450000},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        p.scelta();
        EXPECT_EQ(d.testo("fydView"), p.fyd);
        EXPECT_EQ(d.testo("esdView"), p.esd);
        EXPECT_EQ(d.testo("fudView"), p.fud);
        const std::vector<double> linea = lineaDiProgetto();
        ASSERT_EQ(linea.size(), 4u);
        EXPECT_NEAR(linea[0], p.ey, 1e-9);
        EXPECT_NEAR(linea[1], p.fy, 0.01);
        EXPECT_NEAR(linea[2], p.a, 1e-12);
        EXPECT_NEAR(linea[3], p.fu, 0.01);
    }
}

// The debonding values stand on the cover concrete, which follows the beam's class: the OK
// brings them into line at once, so that no save writes those of the old class. One strip
// 100 × 0.45 mm of a new project's fibre (Er = 0.9 · 3.9e8 = 3.51e8) on the 0.30 m face:
// C 25/30 gives fctm = 270 · 30^(2/3) = 2606.82 and le = √(3.51e8 · 0.45 / 5213.64) = 174.056 mm,
// where Rck 25 gave fctm 2308.47 and le = √(1.5795e8 / 4616.94) = 184.962 mm.
TEST(ClsStd, AClassConfirmedMovesTheDebondingValues) {
    Banco d;
    d.strato();
    strisciaProdotto(d.P.Sezione(), SezCAP::RinfInf);
    d.P.SezInterm = true;
    d.P.Deriva();
    ASSERT_NEAR(d.P.Delam.inf.Le, 184.962, 0.001);
    d.apri();
    d.scegli("Combo_classe", 3);
    ASSERT_DOUBLE_EQ(d.M().Rck, 30000);
    d.clic("Ok");
    EXPECT_NEAR(d.P.Delam.inf.Le, 174.056, 0.001);
}

TEST(ClsStd, RckTypedThenOkRebuildsTablesAndLimitsAndDiscardsResults) {
    Banco d;
    d.strato();
    d.risultati();
    d.apri();
    d.scegli("Combo_classe", 10);
    EXPECT_EQ(Scrivi(*d.dlg, "RckText", "32.5").trimmed(), "32,50");
    MATERIALI& m = d.M();
    EXPECT_DOUBLE_EQ(m.Rck, 32500);
    EXPECT_DOUBLE_EQ(m.fck, 26975);  // 0.83 × 32500
    EXPECT_EQ(d.testo("fckView"), "26,98");
    EXPECT_EQ(d.testo("fcdView"), "15,29");  // 26975 × 0.85 / 1.5 = 15285.83
    EXPECT_DOUBLE_EQ(Figlio<Diagramma>(*d.dlg, "PictClsSez")->valori().fck, 26975);

    d.clic("Ok");
    EXPECT_EQ(d.dlg->result(), QDialog::Accepted);
    EXPECT_EQ(d.dlg->successivo(), Dialogo::Nessuno);
    MATERIALI fresco = m;
    fresco.TensLimiti();
    fresco.FillMatCls();
    fresco.FillMatAor();
    fresco.FillMatApr();
    EXPECT_TRUE(fresco == m);
    EXPECT_NEAR(m.SigLimC(1), 12138.75, 1e-6);   // 0.45 × 26975
    EXPECT_NEAR(m.SigLimC(2), 16185, 1e-6);      // 0.6 × 26975
    EXPECT_NEAR(m.fctm, 2749.70, 0.01);          // 0.27 × 32.5^(2/3) × 1000
    EXPECT_NEAR(m.SigLimS, -252000, 1e-6);       // −0.8 × 315000
    EXPECT_NEAR(m.LegClsD(32, 1), 0.0035, 1e-12);
    EXPECT_NEAR(m.LegClsD(32, 2), 26975, 1e-6);
    EXPECT_NEAR(m.LegClsD(32, 3), 15285.83, 0.01);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(d.P.CalcEseguito(i)) << i;
    EXPECT_TRUE(d.P.CalcEseguito(1));
    EXPECT_TRUE(d.P.MCalcAbilitato);
    EXPECT_FALSE(d.P.MStampaAbilitato);
}

TEST(ClsStd, AValueOutOfRangeBringsBackTheStoredOne) {
    Banco d;
    d.apri();
    // Every box enabled: class "altro", bilinear laws without code values.
    d.scegli("Combo_classe", 10);
    d.clic("Option1_1");
    d.clic("Check1");
    d.scegli("Combo_Acciaio", 6);
    d.clic("Option2_1");
    MATERIALI& m = d.M();
    ASSERT_DOUBLE_EQ(m.k, 1.15);
    ASSERT_DOUBLE_EQ(m.epsu, 0.0675);
    struct Caso {
        int scheda;
        const char* casella;
        const char* scritto;
        double MATERIALI::*membro;
        double atteso;    // model units
        const char* testo;
    } casi[] = {
        {0, "RckText", "0", &MATERIALI::Rck, 25000, "25,00"},
        {0, "RckText", "", &MATERIALI::Rck, 25000, "25,00"},
        {0, "RckText", "32.5", &MATERIALI::Rck, 32500, "32,50"},
        // Beyond what any material has, though the dialog's own range would take it: a
        // concrete of 300 N/mm², γc 12, Es of 2,000,000 N/mm², fyk 3000 N/mm².
        {0, "RckText", "300", &MATERIALI::Rck, 32500, "32,50"},
        {0, "GamcpText", "0.99", &MATERIALI::Gamcp, 1.5, "1,50"},
        {0, "GamcpText", "1", &MATERIALI::Gamcp, 1, "1,00"},
        {0, "GamcpText", "12", &MATERIALI::Gamcp, 1, "1,00"},
        {1, "GamsText", "0.99", &MATERIALI::Gams, 1.15, "1,15"},
        {1, "GamsText", "1", &MATERIALI::Gams, 1, "1,00"},
        {1, "ktext", "1.35", &MATERIALI::k, 1.15, "1,15"},  // upper bound excluded
        {1, "ktext", "0.99", &MATERIALI::k, 1.15, "1,15"},
        {1, "ktext", "1.349", &MATERIALI::k, 1.349, "1,35"},
        {1, "ktext", "1", &MATERIALI::k, 1, "1,00"},
        // Yield strain 315000 / 2.1e8 = 0.0015: 0.14 % is below it.
        {1, "esuText", "0.14", &MATERIALI::epsu, 0.0675, "6,75"},
        {1, "esuText", "0.16", &MATERIALI::epsu, 0.0016, "0,16"},
        {1, "esuText", "6.75", &MATERIALI::epsu, 0.0675, "6,75"},
        {1, "EsText", "0", &MATERIALI::Es, 2.1e8, "210000"},
        {1, "EsText", "2000000", &MATERIALI::Es, 2.1e8, "210000"},
        {1, "fykText", "0", &MATERIALI::fyk, 315000, "315,00"},
        {1, "fykText", "3000", &MATERIALI::fyk, 315000, "315,00"},
        // Design yield strain 1670000 / 1.15 / 2e8 = 0.00726: 0.72 % is below it.
        {2, "esuPText", "0.72", &MATERIALI::epsuP, 0.0315, "3,15"},
        {2, "esuPText", "0.73", &MATERIALI::epsuP, 0.0073, "0,73"},
        {2, "EpText", "", &MATERIALI::Ep, 2e8, "200000,00"},
        {2, "EpText", "0", &MATERIALI::Ep, 2e8, "200000,00"},
        {2, "EpText", "195000", &MATERIALI::Ep, 1.95e8, "195000,00"},
        {2, "fpkText", "999.99", &MATERIALI::fpk, 1860000, "1860,00"},
        {2, "fpkText", "10000.5", &MATERIALI::fpk, 1860000, "1860,00"},
        {2, "fpkText", "10000", &MATERIALI::fpk, 1e7, "10000,00"},
        {2, "fpkText", "1000", &MATERIALI::fpk, 1e6, "1000,00"},
        {2, "fp1kText", "999.99", &MATERIALI::fp1k, 1670000, "1670,00"},
        {2, "fp1kText", "10000", &MATERIALI::fp1k, 1e7, "10000,00"},
        {2, "GampText", "10.01", &MATERIALI::GamP, 1.15, "1,150"},
        {2, "GampText", "10", &MATERIALI::GamP, 10, "10,000"},
        {2, "GampText", "1", &MATERIALI::GamP, 1, "1,000"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " " + c.scritto);
        d.scheda(c.scheda);
        EXPECT_EQ(Scrivi(*d.dlg, c.casella, c.scritto).trimmed(), c.testo);
        EXPECT_NEAR(m.*c.membro, c.atteso, 1e-9 * std::abs(c.atteso));
    }
    // A stored bar-steel end strain is also the bending check's rupture strain.
    EXPECT_DOUBLE_EQ(m.epsuR, m.epsu);
}

// One bound for the concrete's strength, the same in the box and in the project file: Rck from
// 1 N/mm². An Rck of 1.1 N/mm² gives fck = 0.83 × 1.1 = 0.913 N/mm², below the 1 N/mm² of any
// typed strength, which the file once refused on saving, naming fck; it saves and opens again.
TEST(ClsStd, TheCubeStrengthTheBoxTakesSavesAndOpensAgain) {
    Banco d;
    d.apri();
    d.scegli("Combo_classe", 10);
    const struct {
        const char* scritto;
        double Rck;  // kN/m²
        const char* fck;
    } casi[] = {
        {"0.99", 25000, "20,75"},  // below the file's 1 N/mm²: refused as the file refuses it
        {"1", 1000, "0,83"},
        {"1.1", 1100, "0,91"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scritto);
        Scrivi(*d.dlg, "RckText", c.scritto);
        EXPECT_DOUBLE_EQ(d.M().Rck, c.Rck);
        EXPECT_EQ(d.testo("fckView"), c.fck);
    }
    d.clic("Ok");
    QTemporaryDir dir;
    RecordingSink sink;
    const auto Q = SalvaERiapri(d.P, dir.filePath("rck.tra").toStdString(), sink);
    EXPECT_DOUBLE_EQ(Q->Materiali().Rck, 1100);
    EXPECT_NEAR(Q->Materiali().fck, 913, 1e-9);
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST(ClsStd, ABoxLeftUnchangedStoresNothing) {
    // γp 1.125 is shown rounded as 1,13: passing through must not store 1.13.
    Banco d;
    d.M().GamP = 1.125;
    d.apri();
    d.scheda(2);
    EXPECT_EQ(d.casella("GampText"), "1,13");
    auto* gamp = Figlio<CasellaNumerica>(*d.dlg, "GampText");
    gamp->setFocus();
    Figlio<QWidget>(*d.dlg, "Ok")->setFocus();
    EXPECT_DOUBLE_EQ(d.M().GamP, 1.125);
    EXPECT_EQ(d.casella("GampText"), "1,125");  // its leaving steps still ran
    EXPECT_EQ(d.testo("fpdView"), "1653,33");   // 1860000 / 1.125 = 1653333
}

TEST(ClsStd, APasteWithARefusedCharacterIsRefusedWhole) {
    Banco d;
    d.apri();
    d.scheda(1);
    auto* es = Figlio<CasellaNumerica>(*d.dlg, "EsText");
    es->setFocus();
    es->end(false);
    QGuiApplication::clipboard()->setText("-5");
    prova::tasto(es, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(es->text().trimmed(), "210000");
    Figlio<QWidget>(*d.dlg, "Ok")->setFocus();
    EXPECT_DOUBLE_EQ(d.M().Es, 2.1e8);
}

TEST(ClsStd, UpAndDownMoveThroughTheBoxesOfATab) {
    Banco d;
    d.apri();
    auto* w = d.dlg.get();
    auto casella = [&](const char* n) { return Figlio<CasellaNumerica>(*w, n); };
    struct Passo {
        int scheda;
        const char* da;
        Qt::Key tasto;
        const char* a;
    };
    auto percorri = [&](std::initializer_list<Passo> passi) {
        for (const Passo& p : passi) {
            d.scheda(p.scheda);
            casella(p.da)->setFocus();
            QTest::keyClick(casella(p.da), p.tasto);
            EXPECT_EQ(QApplication::focusWidget(), casella(p.a)) << p.da << " " << p.tasto;
        }
    };
    // Class from the list: the Rck box is disabled; plastic laws: only the fixed boxes.
    percorri({{0, "GamcpText", Qt::Key_Up, "GamcpText"},
              {0, "GamcpText", Qt::Key_Down, "GamcpText"},
              {1, "GamsText", Qt::Key_Down, "EsText"},
              {1, "EsText", Qt::Key_Up, "GamsText"},
              {1, "EsText", Qt::Key_Return, "GamsText"},
              {2, "EpText", Qt::Key_Down, "fp1kText"},
              {2, "GampText", Qt::Key_Up, "fp1kText"},
              {2, "GampText", Qt::Key_Down, "EpText"}});
    // Class and type "altro", bilinear laws without code values: every box in the cycle.
    d.scegli("Combo_classe", 10);
    d.scheda(1);
    d.clic("Option1_1");
    d.clic("Check1");
    d.scegli("Combo_Acciaio", 6);
    d.clic("Option2_1");
    percorri({{0, "GamcpText", Qt::Key_Up, "RckText"},
              {0, "RckText", Qt::Key_Up, "GamcpText"},
              {0, "RckText", Qt::Key_Down, "GamcpText"},
              {1, "GamsText", Qt::Key_Down, "fykText"},
              {1, "fykText", Qt::Key_Down, "ktext"},
              {1, "ktext", Qt::Key_Down, "esuText"},
              {1, "esuText", Qt::Key_Down, "EsText"},
              {1, "EsText", Qt::Key_Up, "esuText"},
              {2, "EpText", Qt::Key_Down, "fpkText"},
              {2, "GampText", Qt::Key_Up, "esuPText"}});
    // With code values k and εud are skipped.
    d.scheda(1);
    d.clic("Check1");
    percorri({{1, "fykText", Qt::Key_Down, "EsText"}, {1, "EsText", Qt::Key_Up, "fykText"}});
}

TEST(ClsStd, StoredChoicesOutsideTheirListsSelectNothingButTheClassOfTheRck) {
    {   // a damaged file: class, type and laws out of their lists
        Banco d;
        d.riapri = false;  // values the project file now refuses
        d.M().classeC = 12;
        d.M().classeA = 9;
        d.M().TipoLegAcciaio = 3;
        d.M().TipoLegAcciaioP = -1;
        d.apri();
        // The class list shows the class of the Rck held, 25 N/mm²: "C 20 / 25".
        EXPECT_EQ(d.voce("Combo_classe"), 2);
        EXPECT_EQ(d.voce("Combo_Acciaio"), -1);
        EXPECT_EQ(Figlio<QButtonGroup>(*d.dlg, "Option1")->checkedId(), -1);
        EXPECT_EQ(Figlio<QButtonGroup>(*d.dlg, "Option2")->checkedId(), -1);
        EXPECT_EQ(d.M().classeC, 12);
        EXPECT_EQ(d.M().classeA, 9);
        EXPECT_DOUBLE_EQ(d.M().Rck, 25000);
        EXPECT_DOUBLE_EQ(d.M().fyk, 315000);
        d.clic("Ok");
    }
    {   // knowledge levels out of their list, with mean values (which keep the level)
        Banco d;
        d.M().ValoriMediCls = d.M().ValoriMediAs = true;
        d.M().LCc = 7;
        d.M().LCs = 0.5;
        d.apri();
        EXPECT_EQ(d.voce("LCCombo"), -1);
        EXPECT_EQ(d.voce("LsCombo"), -1);
        EXPECT_DOUBLE_EQ(d.M().LCc, 7);
        EXPECT_DOUBLE_EQ(d.M().LCs, 0.5);
        EXPECT_EQ(d.testo("FCView"), "");
    }
}

TEST(ClsStd, TheCloseBoxConfirmsOnlyAChange) {
    Banco d;
    d.strato();
    const MATERIALI prima = d.M();
    d.risultati();
    d.apri();
    d.dlg->close();  // nothing changed: nothing runs
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(d.P.CalcEseguito(i)) << i;
    EXPECT_TRUE(d.M() == prima);

    d.apri();
    d.scegli("Combo_classe", 4);  // C 28 / 35
    d.dlg->close();
    EXPECT_EQ(d.dlg->result(), QDialog::Rejected);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(d.P.CalcEseguito(i)) << i;
    EXPECT_NEAR(d.M().SigLimC(1), 13072.5, 1e-6);  // 0.45 × 29050, limits rebuilt
    EXPECT_NEAR(d.M().LegClsD(32, 2), 29050, 1e-6);
    EXPECT_EQ(d.dlg->successivo(), Dialogo::Nessuno);
}

TEST(ClsStd, TheOptionsWindowIsAChangeAndRefreshesTheDesignStrength) {
    Banco d;
    d.M().ValoriMediCls = true;
    d.M().LCc = 1;
    {
        d.apri();
        d.clic("Ok");
    }
    d.risultati();
    d.apri();
    // Mean values divided by FC: fcd = 20750 / 1.35 = 15370.37.
    ASSERT_EQ(d.testo("fcdView"), "15,37");
    ASSERT_TRUE(d.abilitato("Opzi"));
    QuandoAperta([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "OptionFrm");
        Figlio<QAbstractButton>(*w, "OpFlex_0")->click();
        Figlio<QAbstractButton>(*w, "Command1")->click();
    });
    d.clic("Opzi");
    EXPECT_EQ(d.M().MediFlex, 0);
    EXPECT_EQ(d.testo("fcdView"), "20,75");  // mean values: fcd = fck
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(d.P.CalcEseguito(i));
    d.dlg->close();
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(d.P.CalcEseguito(i)) << i;
}

// Untouched, it asks for the fibre dialog and keeps the results; after a change it confirms
// first.
TEST(ClsStd, RinforzoConfirmsAndAsksForTheFibreDialog) {
    for (bool cambia : {false, true}) {
        SCOPED_TRACE(cambia);
        Banco d;
        d.risultati();
        d.riapri = cambia;  // untouched, the results stand that no calculation made
        d.apri();
        if (cambia) d.scegli("Combo_classe", 4);  // C 28 / 35
        d.clic("Command1");
        EXPECT_EQ(d.dlg->result(), QDialog::Accepted);
        EXPECT_EQ(d.dlg->successivo(), Dialogo::Fibra);
        EXPECT_EQ(d.P.CalcEseguito(2), !cambia);
        EXPECT_TRUE(d.P.CalcEseguito(1));
    }
}

TEST(ClsStd, SteelTypesWindowOpensAndTheDialogIsPictured) {
    Banco d;
    d.apri();
    QuandoAperta([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "tipologie");
        Figlio<QAbstractButton>(*w, "Command1")->click();
    });
    d.scheda(1);
    d.clic("Command2");
    EXPECT_TRUE(d.dlg->isVisible());
    EXPECT_LE(d.dlg->frameGeometry().width(), 1366);
    EXPECT_LE(d.dlg->frameGeometry().height(), 768);
    d.clic("Option1_1");
    d.clic("Option2_1");
    const char* nomi[3] = {"", "_acciaio", "_precompressione"};
    for (int i = 2; i >= 0; --i) {
        d.scheda(i);
        Fotografa(*d.dlg, nomi[i]);
    }
}
