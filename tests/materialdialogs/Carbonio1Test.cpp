// The fibre dialog driven through its own widgets, on a new project with the Italian
// decimal comma. Moduli in kN/m² in the model, N/mm² on screen.
#include "materialdialogs/Carbonio1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "materialdialogs/Diagramma.h"
#include "model/SezCAP.h"
#include "ProvaMateriali.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

// Compared character for character with the text of the message the dialog sends, so the carriage
// return and the trailing space are part of what the tests expect.
const char* const AvvisoTipo = "E' stato variato il tipo di rinforzo \rRidefinirne la geometria ";

// Adds to the shared bench of the fibre dialog a way to lay bending strips on a face of the
// section before the dialog opens.
struct Banco : BancoDialogo<Carbonio1> {
    // A bending strip of product 1 (150 × 0.165 mm, two strips) on face R.
    void striscia(int R) {
        SezCAP& S = P.Sezione();
        S.setBfRinf(R, 0.15);
        S.setspRinf(R, 0.000165);
        S.setNstrisce(R, 2);
        // The area is derived from one strip's section, 0.15 × 0.000165 = 2.475e-5 m², rather than
        // typed as a number.
        S.setArinf(R, AreaRinforzo(R, 0.15 * 0.000165, 1, 2));
        // Width, thickness, area and this coefficient are all set non-zero, so that a test that
        // expects them cleared can see each one go back to 0.
        S.setKRinf(R, 1);
    }
};

}  // namespace

// On a new project the dialog must show the stored values and must leave the materials as they
// were, both on opening and on closing.
TEST(Carbonio1, OpeningShowsTheStoredKindTypeAndValuesAndChangesNothing) {
    Banco d;
    d.apri();
    // A new project: high modulus, type A, the coefficient nf 18 it holds.
    EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "HROpt_0")->isChecked());
    EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "Option1_0")->isChecked());
    EXPECT_EQ(d.casella("ErText"), "390000");
    EXPECT_EQ(d.casella("eruText"), "8,00");
    const char* fattori[5] = {"1,10", "1,20", "1,00", "1,20", "1,10"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.testo(QString("GamRView_%1").arg(i).toLatin1().constData()), fattori[i]) << i;
    EXPECT_DOUBLE_EQ(d.M().mr, 18);
    EXPECT_EQ(d.casella("mrText"), "18,00");
    // αfE × Ef on screen: 0.9 × 390000 = 351000 N/mm², shown with no decimals.
    EXPECT_EQ(d.testo("alfaEView"), "351000");  // 0.9 × 390000
    EXPECT_EQ(d.testo("eruUnita"), "‰");
    // Ef and εfu are set by the kind chosen (see the high-strength test), so their boxes cannot be
    // typed into.
    EXPECT_FALSE(Figlio<QWidget>(*d.dlg, "ErText")->isEnabled());
    EXPECT_FALSE(Figlio<QWidget>(*d.dlg, "eruText")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Figlio<QWidget>(*d.dlg, "alfaText"));
    Fotografa(*d.dlg);

    // High strength, type B and a typed nf 20 stay through the next openings.
    d.clic("HROpt_1");
    d.clic("Option1_1");
    Scrivi(*d.dlg, "mrText", "20");
    d.clic("Ok");
    // A snapshot after OK: each later opening closed by the frame changes nothing, so the
    // materials must stay equal to it.
    const MATERIALI confermati = d.M();
    // Two rounds, so that the second opening reads what the first one left behind.
    for (int volta = 0; volta < 2; ++volta) {
        d.apri();
        EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "HROpt_1")->isChecked());
        EXPECT_TRUE(Figlio<QRadioButton>(*d.dlg, "Option1_1")->isChecked());
        // 1,25 is γf of type B, the factor the type-B test checks.
        EXPECT_EQ(d.testo("GamRView_0"), "1,25");
        EXPECT_EQ(d.casella("mrText"), "20,00");
        d.dlg->close();
        EXPECT_TRUE(d.M() == confermati);
        EXPECT_EQ(d.P.TipoSistema, "B");
    }
}

TEST(Carbonio1, HighStrengthKindAndTypeA) {
    Banco d;
    d.apri();
    d.clic("HROpt_1");
    MATERIALI& m = d.M();
    EXPECT_TRUE(m.Hres);
    EXPECT_FALSE(m.Hmod);
    // 235000 N/mm² and 1.75 % in model units, the values of the high-strength kind.
    EXPECT_DOUBLE_EQ(m.Err, 235000000);
    EXPECT_DOUBLE_EQ(m.eruL, 0.0175);
    EXPECT_DOUBLE_EQ(m.mr, 18);
    EXPECT_NEAR(m.Er, 211500000, 1e-6);                   // 0.9 × 235000000
    EXPECT_NEAR(m.eruF, 0.0175 * 0.95 / 1.1, 1e-15);      // 0.015114
    EXPECT_EQ(d.casella("eruText"), "17,5");
    EXPECT_EQ(d.casella("ErText"), "235000");
    EXPECT_EQ(d.testo("alfaEView"), "211500");
    d.clic("Ok");
    // εfd is divided again by 1.5 only on OK: before OK this value is not expected to be set.
    EXPECT_NEAR(m.eruFl, 0.0175 * 0.95 / 1.1 / 1.5, 1e-15);
    // ErM and ErrM stay at the high-modulus values whichever kind is chosen.
    EXPECT_DOUBLE_EQ(m.ErrM, 390000000);
    EXPECT_NEAR(m.ErM, 351000000, 1e-6);                  // 0.9 × 390000000, whatever the kind
    EXPECT_NEAR(m.sigRMax, 2812950, 1e-6);                // 0.95 × 0.8 × 211500000 × 0.0175
    // Plain OK asks the main window for no further dialog.
    EXPECT_EQ(d.dlg->successivo(), Dialogo::Nessuno);
}

TEST(Carbonio1, HighModulusOkGivesTheServiceLimitAndDiscardsResults) {
    Banco d;
    // Marks the results as made, so the test can see OK discard them.
    d.risultati();
    d.apri();
    // mr enters neither εfd nor the service limit, so both values below come from the stored ηa,
    // Nl and εfu alone.
    Scrivi(*d.dlg, "mrText", "20");  // a change, which the service limit does not follow
    d.clic("Ok");
    // 0.95 × 0.8 × 351000000 × 0.008
    EXPECT_NEAR(d.M().sigRMax, 2134080, 1e-6);
    EXPECT_NEAR(d.M().eruFl, 0.008 * 0.95 / 1.1 / 1.5, 1e-15);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(d.P.CalcEseguito(i)) << i;
    // No strips or wraps are present, so a change to the kind or values sends no warning.
    EXPECT_TRUE(d.sink.messaggi.empty());
}

TEST(Carbonio1, SystemTypeBSetsItsFactors) {
    Banco d;
    d.apri();
    d.clic("Option1_1");
    EXPECT_EQ(d.P.TipoSistema, "B");
    EXPECT_DOUBLE_EQ(d.M().Yr, 1.25);
    EXPECT_DOUBLE_EQ(d.M().YrdA, 1.5);
    // 0.008 × 0.95 / 1.25 = 0.00608: γf of type B replaces the 1.1 of type A.
    EXPECT_NEAR(d.M().eruF, 0.008 * 0.95 / 1.25, 1e-15);
    EXPECT_EQ(d.testo("GamRView_0"), "1,25");
    EXPECT_EQ(d.testo("GamRView_1"), "1,50");
}

TEST(Carbonio1, AValueOutOfRangeBringsBackTheStoredOne) {
    Banco d;
    d.apri();
    struct Caso {
        const char* casella;
        const char* scritto;
        double MATERIALI::*membro;
        double atteso;
        const char* testo;
    } casi[] = {
        {"alfaText", "1.5", &MATERIALI::alfaFe, 0.9, "0,90"},
        {"alfaText", "0", &MATERIALI::alfaFe, 0.9, "0,90"},
        {"alfaText", "1", &MATERIALI::alfaFe, 1, "1,00"},
        {"naText", "1.5", &MATERIALI::na, 0.95, "0,95"},
        {"naText", "0", &MATERIALI::na, 0.95, "0,95"},
        {"naText", "0.85", &MATERIALI::na, 0.85, "0,85"},
        {"nlText", "1.5", &MATERIALI::Nl, 0.8, "0,80"},
        {"nlText", "", &MATERIALI::Nl, 0.8, "0,80"},
        {"nlText", "1", &MATERIALI::Nl, 1, "1,00"},
        // A zero adhesive modulus or coefficient would make the interface stress 0.
        {"GaText", "0", &MATERIALI::Ga, 1730000, "1730,0"},
        {"GaText", "", &MATERIALI::Ga, 1730000, "1730,0"},
        {"GaText", "1500", &MATERIALI::Ga, 1500000, "1500,0"},
        {"mrText", "0", &MATERIALI::mr, 18, "18,00"},
        {"mrText", "", &MATERIALI::mr, 18, "18,00"},
        {"mrText", "20", &MATERIALI::mr, 20, "20,00"},
    };
    // The cases run in order on one dialog: an accepted value such as αfE 1 becomes the stored
    // value that later refused entries bring back.
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + " " + c.scritto);
        // The text Scrivi returns is trimmed because the box pads numbers to a fixed width.
        EXPECT_EQ(Scrivi(*d.dlg, c.casella, c.scritto).trimmed(), c.testo);
        EXPECT_NEAR(d.M().*c.membro, c.atteso, 1e-9);
    }
    // The steps after αfE and ηa: Efd = 1 × 390000, εfd = 0.85 × 0.008 / 1.1.
    EXPECT_NEAR(d.M().Er, 390000000, 1e-6);
    EXPECT_EQ(d.testo("alfaEView"), "390000");
    EXPECT_NEAR(d.M().eruF, 0.85 * 0.008 / 1.1, 1e-15);
    // The picture keeps its own copy of the values, and that copy follows the change too.
    EXPECT_NEAR(Figlio<Diagramma>(*d.dlg, "CarbGraph")->valori().Er, 390000000, 1e-6);
}

// The design modulus follows αfE and Ef and keeps to no bound of its own: an αfE of 0.002,
// which the box takes, gives Efd = 0.002 × 390000 = 780 N/mm², below the 1000 N/mm² of any
// typed modulus, which the file once refused on saving, naming Er; it saves and opens again.
TEST(Carbonio1, ADesignModulusBelowAnyTypedOneSavesAndOpensAgain) {
    Banco d;
    d.apri();
    // 0.002 is accepted but shown at two decimals as 0,00; the full value stays in the model.
    EXPECT_EQ(Scrivi(*d.dlg, "alfaText", "0.002").trimmed(), "0,00");
    EXPECT_EQ(d.testo("alfaEView"), "780");
    d.clic("Ok");
    QTemporaryDir dir;
    RecordingSink sink;
    const auto Q = SalvaERiapri(d.P, dir.filePath("er.tra").toStdString(), sink);
    // 780 N/mm² is 780000 kN/m² in the model after the file is read back.
    EXPECT_NEAR(Q->Materiali().Er, 780000, 1e-6);
}

TEST(Carbonio1, ABoxShowsItsStoredValueInFullWhenEntered) {
    Banco d;
    // 1234567 kN/m² is shown as 1234,6 N/mm²; entering the box must show 1234,567, and leaving it
    // unchanged must not store the rounded 1234600.
    d.M().Ga = 1234567;
    d.apri();
    EXPECT_EQ(d.casella("GaText"), "1234,6");
    auto* ga = Figlio<CasellaNumerica>(*d.dlg, "GaText");
    ga->setFocus();
    EXPECT_EQ(ga->text(), "1234,567");
    Figlio<QWidget>(*d.dlg, "Ok")->setFocus();
    EXPECT_DOUBLE_EQ(d.M().Ga, 1234567);
}

TEST(Carbonio1, UpAndDownGoRoundTheBoxes) {
    Banco d;
    d.apri();
    const char* anello[5] = {"alfaText", "GaText", "naText", "nlText", "mrText"};
    for (int i = 0; i < 5; ++i) {
        auto* c = Figlio<CasellaNumerica>(*d.dlg, anello[i]);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        // Enter moves to the next box, and (i + 1) % 5 wraps from mrText back to alfaText; Up then
        // returns to the box it left.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), anello[(i + 1) % 5]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), anello[i]);
    }
}

TEST(Carbonio1, AKindChangeUnderStripsClearsThemWithAWarning) {
    struct Caso {
        const char* nome;
        std::vector<int> facce;  // faces with a strip
        bool taglio;             // shear wraps present
        bool avviso;
    } casi[] = {
        {"bottom strip", {SezCAP::RinfInf}, false, true},
        {"side strips only", {SezCAP::RinfLat}, false, true},
        {"shear wraps only", {}, true, true},
        {"no strengthening", {}, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco d;
        d.strato();
        for (int R : c.facce) d.striscia(R);
        // Shear wraps of 100 × 0.225 mm, or none.
        d.P.VerTaglio().BfRinf = c.taglio ? 0.1 : 0;
        d.P.VerTaglio().spRinf = c.taglio ? 0.000225 : 0;
        // Set in every case, including no strengthening, to show that a kind change never resets
        // the counts.
        d.P.Sezione().setNstrisce(SezCAP::RinfLat, 2);
        d.apri();
        d.clic("HROpt_1");
        d.clic("Ok");
        // The warning comes only when a strip or a wrap is present, including wraps alone.
        if (c.avviso) {
            ASSERT_EQ(d.sink.messaggi.size(), 1u);
            EXPECT_EQ(d.sink.messaggi[0].titolo, "Attenzione!");
            EXPECT_EQ(d.sink.messaggi[0].testo, AvvisoTipo);
            EXPECT_EQ(d.sink.messaggi[0].icona, MsgIcon::NoIcon);
            EXPECT_TRUE(d.P.MCalcAbilitato);
        } else {
            EXPECT_TRUE(d.sink.messaggi.empty());
        }
        const SezCAP& S = d.P.Sezione();
        // Walks every face from RinfInf to RinfLat. All are cleared, though only some had strips.
        for (int R = SezCAP::RinfInf; R <= SezCAP::RinfLat; ++R) {
            EXPECT_EQ(S.BfRinf(R), 0) << R;
            EXPECT_EQ(S.spRinf(R), 0) << R;
            EXPECT_EQ(S.Arinf(R), 0) << R;
            EXPECT_EQ(S.KRinf(R), 0) << R;
        }
        // Counts and shear wraps stay as they were.
        EXPECT_EQ(S.Nstrisce(SezCAP::RinfLat), 2);
        // The wraps are left in place, even in the case where they alone raised the warning.
        EXPECT_EQ(d.P.VerTaglio().BfRinf, c.taglio ? 0.1 : 0);
    }
}

TEST(Carbonio1, SwitchingTheKindBackBeforeOkClearsNothing) {
    Banco d;
    d.striscia(SezCAP::RinfInf);
    d.apri();
    d.clic("HROpt_1");
    // Going back to the stored kind before OK is no change, so the strip stays and no warning
    // comes.
    d.clic("HROpt_0");
    d.clic("Ok");
    EXPECT_TRUE(d.sink.messaggi.empty());
    EXPECT_DOUBLE_EQ(d.P.Sezione().BfRinf(SezCAP::RinfInf), 0.15);
}

TEST(Carbonio1, TheCloseBoxConfirmsOnlyAChange) {
    Banco d;
    const MATERIALI prima = d.M();
    d.risultati();
    d.apri();
    // Closed with nothing changed: the results made earlier still stand.
    d.dlg->close();
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(d.P.CalcEseguito(i)) << i;
    EXPECT_TRUE(d.M() == prima);

    d.apri();
    Scrivi(*d.dlg, "naText", "0.85");
    d.dlg->close();
    // The frame's close reports Rejected, yet the change is still applied and the results are
    // discarded.
    EXPECT_EQ(d.dlg->result(), QDialog::Rejected);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(d.P.CalcEseguito(i)) << i;
    EXPECT_NEAR(d.M().eruFl, 0.85 * 0.008 / 1.1 / 1.5, 1e-15);
    // ηa 0.85 × Nl 0.8 × Er 351000000 × εfu 0.008.
    EXPECT_NEAR(d.M().sigRMax, 0.85 * 0.8 * 351000000 * 0.008, 1e-6);  // 1909440

    // A kind change closed by the frame clears the strips too.
    d.striscia(SezCAP::RinfSup);
    d.apri();
    d.clic("HROpt_1");
    d.dlg->close();
    ASSERT_EQ(d.sink.messaggi.size(), 1u);
    EXPECT_EQ(d.sink.messaggi[0].testo, AvvisoTipo);
    EXPECT_EQ(d.P.Sezione().BfRinf(SezCAP::RinfSup), 0);
}

TEST(Carbonio1, ReferenceWindowsReturnWithoutReapplyingTheChoices) {
    Banco d;
    d.apri();
    Scrivi(*d.dlg, "mrText", "30");
    for (const char* pulsante : {"Command1", "Command2"}) {
        // Armed before each click: once the reference window opens, its Command1 is pressed so
        // that control returns to the dialog.
        QuandoAperta([](QWidget* w) { Figlio<QAbstractButton>(*w, "Command1")->click(); });
        d.clic(pulsante);
        // Opening and closing a reference window must not apply the typed mr again or reset it.
        EXPECT_DOUBLE_EQ(d.M().mr, 30) << pulsante;
        EXPECT_EQ(d.dlg->focusWidget(), Figlio<QWidget>(*d.dlg, "alfaText")) << pulsante;
    }
}

// Untouched, it asks for the concrete dialog and keeps the results; after a change it
// confirms first.
TEST(Carbonio1, CementoArmatoConfirmsAndAsksForTheConcreteDialog) {
    for (bool cambia : {false, true}) {
        SCOPED_TRACE(cambia);
        Banco d;
        d.risultati();
        d.riapri = cambia;  // untouched, the results stand that no calculation made
        d.apri();
        // Typed with the decimal comma the project uses.
        if (cambia) Scrivi(*d.dlg, "naText", "0,85");
        d.clic("Command3");
        EXPECT_EQ(d.dlg->result(), QDialog::Accepted);
        EXPECT_EQ(d.dlg->successivo(), Dialogo::CementoArmato);
        // Results are discarded only when something changed.
        EXPECT_EQ(d.P.CalcEseguito(2), !cambia);
        // na x 0.8 x 351000000 x 0.008: 0.95 as stored, or 0.85.
        EXPECT_NEAR(d.M().sigRMax, (cambia ? 0.85 : 0.95) * 0.8 * 351000000 * 0.008, 1e-6);
    }
}

TEST(Carbonio1, TheStrainAxisLabelStaysInsideThePicture) {
    Banco d;
    d.apri();
    auto* grafico = Figlio<QWidget>(*d.dlg, "CarbGraph");
    auto* epsilon = Figlio<QLabel>(*d.dlg, "AsseEpsilon");
    EXPECT_EQ(epsilon->text(), "ε");
    for (const QSize dimensione : {d.dlg->size(), QSize(620, 520), QSize(1100, 760)}) {
        d.dlg->resize(dimensione);
        // Lets the layout apply the new size before the positions are read.
        QApplication::processEvents();
        // Both rectangles are mapped into the dialog's coordinates so they can be compared in one
        // frame.
        const QRect picture(grafico->mapTo(d.dlg.get(), QPoint(0, 0)), grafico->size());
        const QRect etichetta(epsilon->mapTo(d.dlg.get(), QPoint(0, 0)), epsilon->size());
        EXPECT_TRUE(epsilon->isVisible());
        EXPECT_TRUE(picture.contains(etichetta)) << dimensione.width() << " x " << dimensione.height();
        // At the bottom right, where the strain axis runs out.
        EXPECT_GT(etichetta.left(), picture.center().x());
        EXPECT_GT(etichetta.top(), picture.center().y());
    }
}
