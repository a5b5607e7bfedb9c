#include "strengthening/DelFrm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "widgets/CasellaNumerica.h"
#include "checks/RinforzoDiProva.h"
#include "materials/MATERIALI.h"
#include "materials/SezCAPRelazione.h"
#include "materialdialogs/ClsStd.h"
#include "model/TraFile.h"
#include "project/Conferme.h"
#include "project/ProjectFile.h"
#include "project/Riapertura.h"
#include "strengthening/Rinforzo.h"

using namespace miradux;

namespace {

// A new project (Rck 25 N/mm², Er = 0.9 × 390000 N/mm², γc 1.5, γf,d 1.2, kcr 3) on a beam
// 0.30 m wide with one bottom strip 100 mm × 0.45 mm.
struct Finestra {
    Finestra() {
        prova::nuovoProgetto(P, "D", sink);
        prova::trave(P, 0.30, 0.55);
        prova::strisciaProdotto(P.Sezione(), SezCAP::RinfInf);
        d = std::make_unique<DelFrm>(P);
        d->show();
        QApplication::setActiveWindow(d.get());
    }
    // Whatever state the test left, it saves and opens again with the same report.
    ~Finestra() { prova::VerificaRiapertura(P); }
    double valore(const char* nome, int i) {
        return prova::numero(d->findChild<QLabel*>(QString("%1(%2)").arg(nome).arg(i))->text(), P.Separatore);
    }
    CasellaNumerica* casella(const QString& nome) { return d->findChild<CasellaNumerica*>(nome); }
    Progetto P;
    RecordingSink sink;
    std::unique_ptr<DelFrm> d;
};

// Cover concrete = beam concrete: fck = 0.83 × 25 = 20.75, fctm = 0.27 × 25^(2/3) = 2.3085 N/mm².
// Width factor: bf/b = 100/300 ≥ 0.33, kb = √((2 − 1/3) / (1 + 100/400)) = 1.1547.
// le = √(351000 × 0.45 / (2 × 2.3085)) = 184.96 mm.
// ΓFk = 0.03 × 1.1547 × √(20.75 × 2.3085) = 0.23975 N/mm;
// ffdd = √(2 × 351000 × 0.23975 / (1.5 × 0.45)) / 1.2 = 416.12 N/mm².
constexpr double Le = 184.962, Ffdd = 416.118, Er = 351000;

}  // namespace

TEST(DelFrm, ShowsOptimalLengthStressAndStrainAtOnce) {
    Finestra w;
    // A new project: intermediate section, kcr 3, the cover Rck taken from the beam.
    EXPECT_TRUE(w.d->findChild<QRadioButton*>("Option1(0)")->isChecked());
    EXPECT_FALSE(w.casella("La(0)")->isEnabled());
    EXPECT_TRUE(w.casella("La(0)")->text().isEmpty());
    EXPECT_EQ(w.casella("Kcr")->text(), "  3.00");
    EXPECT_EQ(w.casella("RckText")->text(), " 25.00");
    EXPECT_NEAR(w.valore("LeView", 0), Le, 0.01);
    EXPECT_NEAR(w.valore("FdView", 0), 3 * Ffdd, 0.01);
    EXPECT_NEAR(w.valore("EdView", 0), 3 * Ffdd / Er * 1000, 0.01);  // 3.56 ‰
    EXPECT_EQ(w.d->findChild<QLabel*>("PerM")->text(), "( ‰)");
    // No top strips: no stress, no strain.
    EXPECT_EQ(w.valore("FdView", 1), 0);
    EXPECT_EQ(w.valore("EdView", 1), 0);

    // kcr halved: stress and strain halve at once.
    prova::scrivi(w.casella("Kcr"), "1.5", w.casella("RckText"));
    EXPECT_EQ(w.P.Materiali().Kcr, 1.5);
    EXPECT_NEAR(w.valore("FdView", 0), 1.5 * Ffdd, 0.01);
    EXPECT_NEAR(w.valore("EdView", 0), 1.5 * Ffdd / Er * 1000, 0.01);
    EXPECT_TRUE(prova::fotografa(w.d.get()));
}

TEST(DelFrm, AnEndSectionStartsFromTheOptimalLength) {
    Finestra w;
    w.d->findChild<QRadioButton*>("Option1(1)")->click();
    EXPECT_FALSE(w.P.SezInterm);
    EXPECT_FALSE(w.casella("Kcr")->isEnabled());
    // The available length starts at le of the beam concrete, which is the cover's here:
    // r = 1, the factor r (2 − r) is 1 and the stress is ffdd itself.
    EXPECT_NEAR(w.P.Sezione().LaInf, Le, 0.01);
    EXPECT_EQ(w.P.Sezione().LaSup, 0);  // no top strips
    EXPECT_NEAR(w.valore("FdView", 0), Ffdd, 0.01);
    // Half the optimal length: r = 0.5, factor 0.75.
    auto* La0 = w.casella("La(0)");
    prova::scrivi(La0, QByteArray::number(Le / 2, 'f', 3).constData(), w.casella("La(1)"));
    EXPECT_NEAR(w.valore("FdView", 0), 0.75 * Ffdd, 0.01);
    // 0 is no length: the stored one stays and shows again.
    prova::scrivi(La0, "0", w.casella("La(1)"));
    EXPECT_NEAR(w.P.Sezione().LaInf, Le / 2, 0.001);
    EXPECT_EQ(La0->text().toStdString(), Formatta("2.2", Le / 2, w.P.Separatore));
    // "Esci" leaves the values of the data on screen.
    w.d->findChild<QPushButton*>("Esci")->click();
    EXPECT_NEAR(w.P.Delam.inf.Ffd, 0.75 * Ffdd, 0.01);
    EXPECT_EQ(w.d->result(), QDialog::Accepted);

    // Opened again, the dialog shows the lengths the project holds and writes none, a
    // length not given yet included (strips added after the choice of the end section).
    w.P.Sezione().LaInf = 0;
    DelFrm di(w.P);
    di.show();
    QApplication::setActiveWindow(&di);
    EXPECT_TRUE(di.findChild<QRadioButton*>("Option1(1)")->isChecked());
    EXPECT_EQ(w.P.Sezione().LaInf, 0);
    EXPECT_EQ(di.findChild<CasellaNumerica*>("La(0)")->text().toStdString(), Formatta("2.2", 0, w.P.Separatore));
}

TEST(DelFrm, TheCoverConcreteFollowsTheBeamUntilTheUserGivesIt) {
    // The outline first (its confirmation computes the debonding values), the class after.
    RecordingSink sink;
    Progetto P;
    prova::nuovoProgetto(P, "D", sink);
    prova::trave(P, 0.30, 0.55);
    prova::strisciaProdotto(P.Sezione(), SezCAP::RinfInf);
    ConfermaGeometria(P, false, sink);
    auto classe = [&](int riga) {
        ClsStd c(P);
        c.show();
        prova::scegli(c.findChild<QComboBox*>("Combo_classe"), riga);
        c.findChild<QPushButton*>("Ok")->click();
    };
    // The cover Rck the debonding dialog shows and the one the report prints.
    auto copriferro = [&] {
        DelFrm d(P);
        d.show();
        const QString box = d.findChild<CasellaNumerica*>("RckText")->text();
        d.findChild<QPushButton*>("Esci")->click();
        return box;
    };
    auto relazione = [&](const char* Rck) {
        const std::string riga = std::string("Rck del calcestruzzo copriferro  = ") + Rck + " N/mm²";
        return Relazione(P, "", "", "").find(riga) != std::string::npos;
    };

    classe(3);  // "C 25 / 30"
    ASSERT_EQ(P.Materiali().Rck, 30000);
    EXPECT_EQ(copriferro(), " 30.00");
    EXPECT_TRUE(relazione("30.00"));
    // Debonding with the beam's Rck 30: fctm = 0.27 · 30^(2/3) = 2.6068 N/mm²,
    // le = √(351000 · 0.45 / (2 · 2.6068)) = 174.06 mm.
    EXPECT_NEAR(P.Delam.inf.Le, 174.056, 0.01);
    EXPECT_EQ(P.Materiali().RckS, 0);  // still "as the beam" in the project file

    {   // The user gives the cover its own Rck 20.
        DelFrm d(P);
        d.show();
        QApplication::setActiveWindow(&d);
        prova::scrivi(d.findChild<CasellaNumerica*>("RckText"), "20", d.findChild<CasellaNumerica*>("Kcr"));
        d.findChild<QPushButton*>("Esci")->click();
    }
    EXPECT_EQ(P.Materiali().RckS, 20000);
    classe(4);  // "C 28 / 35"
    ASSERT_EQ(P.Materiali().Rck, 35000);
    EXPECT_EQ(copriferro(), " 20.00");
    EXPECT_TRUE(relazione("20.00"));
    // fctm = 0.27 · 20^(2/3) = 1.98938 N/mm², le = √(157950 / 3.97875) = 199.24 mm.
    EXPECT_NEAR(P.Delam.inf.Le, 199.244, 0.01);
}

// A number the project file would refuse is refused by the box as it is typed, in the unit
// the model holds it (Rck in N/mm², stored in kN/m²): the project saves as it was.
TEST(DelFrm, ValuesTheProjectFileRefusesAreNeverSaved) {
    QTemporaryDir dir;
    Finestra w;
    const std::string file = dir.filePath("trave.tra").toStdString();
    ASSERT_TRUE(SalvaFile(w.P, file).ok);
    const std::optional<std::string> prima = LeggiFile(file);

    prova::scrivi(w.casella("Kcr"), "20000000000", w.casella("RckText"));  // 2e10
    EXPECT_EQ(w.P.Materiali().Kcr, 3.0);
    EXPECT_EQ(w.casella("Kcr")->text(), " 3.00");  // the stored value, as an entry shows it
    prova::scrivi(w.casella("Kcr"), "0", w.casella("RckText"));  // Kcr scales the debonding strength
    EXPECT_EQ(w.P.Materiali().Kcr, 3.0);
    prova::scrivi(w.casella("Kcr"), "12", w.casella("RckText"));  // beyond any Kcr, 10
    EXPECT_EQ(w.P.Materiali().Kcr, 3.0);
    prova::scrivi(w.casella("RckText"), "300", w.casella("Kcr"));  // no concrete has 300 N/mm²
    EXPECT_EQ(w.P.Materiali().RckS, 0);

    prova::scrivi(w.casella("RckText"), "20000000", w.casella("Kcr"));  // 2e7 N/mm² = 2e10 kN/m²
    EXPECT_EQ(w.P.Materiali().RckS, 0);
    const EsitoFile e = SalvaFile(w.P, file);
    EXPECT_TRUE(e.ok) << e.messaggio.testo;
    EXPECT_EQ(LeggiFile(file), prima);
}

// The cover concrete keeps to the bound of a typed strength, 1 N/mm², and its fckS and fctmS
// follow it: an RckS of 1.1 N/mm² (fckS = 0.83 × 1.1 = 0.913 N/mm², below the 1 N/mm² of any
// typed strength) saves and opens again, as the file once refused naming fckS.
TEST(DelFrm, ACoverStrengthTheBoxTakesSavesAndOpensAgain) {
    Finestra w;
    prova::scrivi(w.casella("RckText"), "0.99", w.casella("Kcr"));
    EXPECT_EQ(w.P.Materiali().RckS, 0);
    prova::scrivi(w.casella("RckText"), "1.1", w.casella("Kcr"));
    w.d->findChild<QPushButton*>("Esci")->click();
    const MATERIALI& m = w.P.Materiali();
    EXPECT_DOUBLE_EQ(m.RckS, 1100);
    EXPECT_NEAR(m.fckS, 913, 1e-9);
    EXPECT_NEAR(m.fctmS, 0.27 * std::pow(1.1, 2.0 / 3.0) * 1000, 1e-9);  // 287.99 kN/m²
    QTemporaryDir dir;
    RecordingSink sink;
    DerivaDopoLettura(w.P);  // the shear values of the beam, as the reinforcement dialog gives them
    const auto Q = prova::SalvaERiapri(w.P, dir.filePath("rcks.tra").toStdString(), sink);
    EXPECT_NEAR(Q->Materiali().Copriferro().fck, 913, 1e-9);
}
