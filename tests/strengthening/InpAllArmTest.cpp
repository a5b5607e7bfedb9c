#include "strengthening/InpAllArm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "widgets/CasellaNumerica.h"
#include "widgets/GrigliaRisultati.h"
#include "checks/RinforzoDiProva.h"
#include "checks/TAGLIO.h"
#include "model/LivelliDiProva.h"
#include "materials/MATERIALI.h"
#include "model/Regole.h"
#include "model/TraFile.h"
#include "model/TraProva.h"
#include "project/Conferme.h"
#include "project/Riapertura.h"
#include "strengthening/Rinforzo.h"
#include "strengthening/TipoRinfTaglio.h"

using namespace miradux;
using prova::Grado;

namespace {

// The strengthening dialog, shown and active, on a new project of the edition over a
// rectangular beam 0.30 × 0.55 m (HuI 0.50 m).
struct Finestra {
    explicit Finestra(const std::string& ed = "D", const std::function<void(Progetto&)>& prima = {},
                      bool geometria = false) {
        prova::nuovoProgetto(P, ed, sink);
        prova::trave(P, 0.30, 0.55);
        if (prima) prima(P);
        d = std::make_unique<InpAllArm>(P, nullptr, geometria);
        d->show();
        QApplication::setActiveWindow(d.get());
    }
    // Whatever state the test left, it saves and opens again with the same report; a test
    // that stores directly what no dialog or file makes says so.
    ~Finestra() {
        if (riapri) prova::VerificaRiapertura(P);
    }
    template <class T>
    T* f(const QString& nome) {
        T* w = d->findChild<T*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    template <class T>
    T* f(const char* nome, int k) {
        return f<T>(QString("%1(%2)").arg(nome).arg(k));
    }
    CasellaNumerica* casella(const char* nome) { return f<CasellaNumerica>(nome); }
    QString testo(const char* nome) { return casella(nome)->text().trimmed(); }
    std::vector<std::string> testi() const {
        std::vector<std::string> t;
        for (const Messaggio& m : sink.messaggi) t.push_back(m.testo);
        return t;
    }
    SezCAP& S() { return P.Sezione(); }
    TAGLIO& T() { return P.VerTaglio(); }
    // Edition "C": the own-geometry box of the shear strips cleared, then ticked again, which
    // opens the width, thickness and angle boxes.
    void geometriaTaglioPropria() {
        auto* proprio = f<QCheckBox>("InputCheckT(0)");
        proprio->click();
        proprio->click();
    }
    // Own shear strips typed: width (cm), thickness (mm) and spacing along the axis (cm), each
    // box left for the adhesive's.
    void fasceProprie(const char* larghezza, const char* spessore, const char* passo) {
        auto* poi = casella("taText");
        prova::scrivi(casella("LText"), larghezza, poi);
        prova::scrivi(casella("SpText"), spessore, poi);
        prova::scrivi(casella("paText"), passo, poi);
    }

    Progetto P;
    RecordingSink sink;
    std::unique_ptr<InpAllArm> d;
    bool riapri = true;
};

// Product 5 (VXM 400/10) of the table: area of one strip of one ply, width, ply thickness.
constexpr double A5 = 0.0000225, B5 = 0.10, T5 = 0.000225;
// Product 6 (VXM 400/15).
constexpr double A6 = 0.00003375, B6 = 0.15, T6 = 0.000225;

// Two side pairs at heights h1 and h2 (m), no size yet: what a project holds before the dialog.
std::function<void(Progetto&)> DuePaia(double h1, double h2) {
    return [=](Progetto& P) {
        SezCAP& S = P.Sezione();
        S.setNstrisce(2, 2);
        S.setPosStrati(1, h1);
        S.setPosStrati(2, h2);
    };
}

}  // namespace

TEST(InpAllArm, ANewProjectOpensAsItsEditionGivesIt) {
    for (const char* ed : {"D", "C"}) {
        SCOPED_TRACE(ed);
        Finestra w(ed);
        const bool C = std::string(ed) == "C";
        for (int k = 0; k < 3; ++k) {
            auto* prodotti = w.f<QComboBox>("RinfComb", k);
            EXPECT_EQ(prodotti->currentIndex(), -1);
            EXPECT_EQ(prodotti->placeholderText(), "Archivio prodotti");
            EXPECT_EQ(w.f<QComboBox>("NumStrCombo", k)->placeholderText(), "N. strati");
            EXPECT_EQ(w.f<QComboBox>("NStrisceComb", k)->placeholderText(), "N. nastri");
            EXPECT_EQ(w.f<QComboBox>("NStrisceComb", k)->currentIndex(), -1);
            auto* larghezza = w.f<CasellaNumerica>("Text3", k);
            EXPECT_EQ(larghezza->text(), "  0.00");
            EXPECT_EQ(w.f<CasellaNumerica>("SpesText", k)->text(), "  0.000");
            // Edition "C": a position without product takes its own width and thickness.
            EXPECT_EQ(w.f<QCheckBox>("InputCheck", k)->isVisible(), C);
            EXPECT_EQ(w.f<QCheckBox>("InputCheck", k)->isChecked(), C);
            EXPECT_EQ(prodotti->isEnabled(), !C);
            EXPECT_EQ(larghezza->isEnabled(), C);
        }
        EXPECT_EQ(w.f<QComboBox>("RinfCombT(0)")->currentIndex(), -1);
        EXPECT_EQ(w.f<QCheckBox>("InputCheckT(0)")->isVisible(), C);
        EXPECT_EQ(w.casella("LText")->isEnabled(), C);
        EXPECT_EQ(w.f<QLabel>("Label6(2)")->text(), "Configurazione U-JACKETING-45°");
        EXPECT_EQ(w.testo("BText"), "45.0");
        EXPECT_EQ(w.testo("rcText"), "20.0");
        EXPECT_EQ(w.f<QGroupBox>("Frame4")->title(), C ? "geometria delle strisce di rinforzo o dei fogli"
                                                       : "geometria delle strisce di rinforzo");
        // The lists: four products of one family in edition "D", the whole table in "C".
        EXPECT_EQ(w.f<QComboBox>("RinfComb", 0)->count(), C ? 8 : 4);
        EXPECT_EQ(w.f<QComboBox>("NumStrCombo", 0)->itemText(7), " 8 strati");
        EXPECT_EQ(w.f<QComboBox>("NumStrCombo", 2)->count(), 2);
        EXPECT_EQ(w.f<QComboBox>("NStrisceComb", 2)->itemText(2), " 3+ 3 nastri");
        EXPECT_TRUE(w.sink.messaggi.empty());
        EXPECT_TRUE(prova::fotografa(w.d.get(), C ? "_C" : ""));
    }
}

TEST(InpAllArm, ProductPliesAndStripsGiveAreaWidthAndThickness) {
    // Edition "D", high-modulus family: the list holds products 5 to 8, row 1 is product 6.
    Finestra w;
    const int k = SezCAP::RinfInf;  // a new project has 1 ply and 1 strip there
    prova::scegli(w.f<QComboBox>("RinfComb", k), 1);
    EXPECT_EQ(w.S().KRinf(k), 6);
    EXPECT_NEAR(w.S().Arinf(k), A6 * 1 * 1, 1e-12);
    EXPECT_NEAR(w.S().BfRinf(k), B6, 1e-12);
    EXPECT_NEAR(w.S().spRinf(k), T6, 1e-12);
    EXPECT_EQ(w.f<CasellaNumerica>("Text3", k)->text(), " 15.00");
    EXPECT_EQ(w.f<CasellaNumerica>("SpesText", k)->text(), " 0.225");

    prova::scegli(w.f<QComboBox>("NumStrCombo", k), 1);  // 2 plies: 2 × 0.225 mm
    EXPECT_NEAR(w.S().spRinf(k), 2 * T6, 1e-12);
    EXPECT_NEAR(w.S().Arinf(k), A6 * 2 * 1, 1e-12);
    // 2 strips of 0.15 m on the 0.30 m face: gap (0.30 − 2 × 0.15) / 2 = 0, accepted.
    prova::scegli(w.f<QComboBox>("NStrisceComb", k), 1);
    EXPECT_EQ(w.S().Nstrisce(k), 2);
    EXPECT_NEAR(w.S().Arinf(k), A6 * 2 * 2, 1e-12);
    EXPECT_TRUE(w.sink.messaggi.empty());
}

TEST(InpAllArm, TheWidthCheckRefusesStripsWiderThanTheFace) {
    const Messaggio rifiuto{"Impossibile accettare il dato!",
                            "Larghezza rinforzo non compatibile con la larghezza della sezione", MsgIcon::Critical};
    {   // Top face 0.30 m, product 5 of 0.10 m: 3 strips leave no gap, 4 do not fit.
        Finestra w;
        const int k = SezCAP::RinfSup;
        auto* strisce = w.f<QComboBox>("NStrisceComb", k);
        prova::scegli(w.f<QComboBox>("RinfComb", k), 0);
        prova::scegli(strisce, 2);
        EXPECT_EQ(w.S().Nstrisce(k), 3);
        EXPECT_NEAR(w.S().Arinf(k), A5 * 3, 1e-12);
        EXPECT_TRUE(w.sink.messaggi.empty());
        prova::scegli(strisce, 3);
        ASSERT_EQ(w.sink.messaggi.size(), 1u);
        EXPECT_EQ(w.sink.messaggi[0], rifiuto);
        EXPECT_EQ(w.S().Nstrisce(k), 3);
        EXPECT_NEAR(w.S().Arinf(k), A5 * 3, 1e-12);
        EXPECT_EQ(strisce->currentIndex(), 2);  // the stored count again
        // Product 8 (0.25 m) three times over the same face: refused, product 5 shown again.
        auto* prodotti = w.f<QComboBox>("RinfComb", k);
        prova::scegli(prodotti, 3);
        EXPECT_EQ(w.sink.messaggi.size(), 2u);
        EXPECT_EQ(w.S().KRinf(k), 5);
        EXPECT_EQ(prodotti->currentIndex(), 0);
    }
    {   // The bottom strips bear on the width of the bottom edge: 0.40 m, not the 0.25 m of
        // the lowest layer's top.
        Finestra w("D", [](Progetto& P) {
            P.Sezione().setTr(1, 1, 0.25);
            P.Sezione().setTr(1, 2, 0.40);
        });
        prova::scegli(w.f<QComboBox>("RinfComb", 0), 1);      // strips of 0.15 m
        prova::scegli(w.f<QComboBox>("NStrisceComb", 0), 1);  // two fit: (0.40 − 0.30) / 2 > 0
        EXPECT_EQ(w.S().Nstrisce(0), 2);
        EXPECT_TRUE(w.sink.messaggi.empty());
        prova::scegli(w.f<QComboBox>("NStrisceComb", 0), 2);  // three do not: (0.40 − 0.45) / 3 < 0
        EXPECT_EQ(w.S().Nstrisce(0), 2);
        EXPECT_EQ(w.sink.messaggi.size(), 1u);
    }
    {   // No layer at all, as a generic outline whose layers were all emptied: no width, so no
        // strip fits.
        Finestra w("D", [](Progetto& P) {
            P.Sezione().Forma = FormaGenerica;
            P.Sezione().Nt = 0;
            for (int c = 1; c <= 3; ++c) P.Sezione().setTr(1, c, 0);
        });
        prova::scegli(w.f<QComboBox>("RinfComb", 0), 0);
        ASSERT_EQ(w.sink.messaggi.size(), 1u);
        EXPECT_EQ(w.sink.messaggi[0], rifiuto);
        EXPECT_EQ(w.S().KRinf(0), 0);
        EXPECT_EQ(w.f<QComboBox>("RinfComb", 0)->currentIndex(), -1);
    }
}

TEST(InpAllArm, SidePairsCountBothStripsOfEveryPair) {
    // Product 5 (area A5), 2 plies, 3 pairs: 2 × A5 × 2 × 3 = 12 A5, in whatever order.
    Finestra w;
    const int k = SezCAP::RinfLat;
    auto* elimina = w.f<QPushButton>("eliminaRinf", k);
    const std::vector<std::vector<const char*>> ordini = {{"RinfComb", "NumStrCombo", "NStrisceComb"},
                                                          {"NStrisceComb", "NumStrCombo", "RinfComb"},
                                                          {"NumStrCombo", "RinfComb", "NStrisceComb"}};
    const std::map<std::string, int> righe = {{"RinfComb", 0}, {"NumStrCombo", 1}, {"NStrisceComb", 2}};
    for (const auto& ordine : ordini) {
        elimina->click();
        for (const char* lista : ordine) prova::scegli(w.f<QComboBox>(lista, k), righe.at(lista));
        EXPECT_NEAR(w.S().Arinf(k), 12 * A5, 1e-12) << ordine[0];
        EXPECT_NEAR(w.S().spRinf(k), 2 * T5, 1e-12);
        EXPECT_EQ(w.S().Nstrisce(k), 3);
        EXPECT_EQ(w.f<GrigliaRisultati>("TabPos")->rowCount(), 4);
    }
    EXPECT_TRUE(w.sink.messaggi.empty());  // no width check on the sides
}

TEST(InpAllArm, PairHeightsAreStoredByEnterOrDownAndOnLeaving) {
    Finestra w("D", [](Progetto& P) {
        SezCAP& S = P.Sezione();
        S.setKRinf(2, 5);
        S.setNStrati(2, 1);
        S.setNstrisce(2, 3);
        for (int i = 1; i <= 3; ++i) S.setPosStrati(i, 0.10 * i);
    });
    auto* griglia = w.f<GrigliaRisultati>("TabPos");
    auto* quota = w.casella("posText");
    auto* altra = w.casella("taText");
    ASSERT_EQ(griglia->rowCount(), 4);
    EXPECT_EQ(griglia->testo(0, 1), "posizione Yi(cm)");
    EXPECT_EQ(griglia->testo(3, 1), "30");
    EXPECT_EQ(quota->text(), "10");

    const QModelIndex riga3 = griglia->model()->index(3, 1);
    griglia->scrollTo(riga3);
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(riga3).center());
    EXPECT_EQ(w.d->NastroCor(), 3);
    EXPECT_EQ(w.f<QLabel>("nastroView")->text(), "3");
    QTest::keyClicks(quota, "25");
    QTest::keyClick(quota, Qt::Key_Return);  // stored; after the last pair, pair 1
    EXPECT_NEAR(w.S().PosStrati(3), 0.25, 1e-12);
    EXPECT_EQ(griglia->testo(3, 1), "25");
    EXPECT_EQ(w.d->NastroCor(), 1);
    EXPECT_EQ(quota->text(), "10");
    QTest::keyClicks(quota, "40");
    QTest::keyClick(quota, Qt::Key_Down);
    EXPECT_NEAR(w.S().PosStrati(1), 0.40, 1e-12);
    EXPECT_EQ(w.d->NastroCor(), 2);
    // Typed and left by the mouse or Tab: stored for the current pair, which stays current.
    QTest::keyClicks(quota, "7,5");
    altra->setFocus();
    EXPECT_NEAR(w.S().PosStrati(2), 0.075, 1e-12);
    EXPECT_EQ(griglia->testo(2, 1), "7.5");
    EXPECT_EQ(w.d->NastroCor(), 2);
    // A pair the 0.55 m beam does not hold (0.50 + 0.10 m of product 5 above the bottom edge):
    // the stored height comes back, and the box says why in the project file's words and in cm.
    w.S().setBfRinf(2, 0.10);
    quota->setFocus();
    QTest::keyClicks(quota, "50");
    altra->setFocus();
    EXPECT_NEAR(w.S().PosStrati(2), 0.075, 1e-12);
    EXPECT_EQ(w.testi(), std::vector<std::string>{
                             "Il valore 50 cm non è ammesso: coppia di nastri laterali fuori dal fianco della "
                             "sezione, alta 55 cm.\rLa casella mostra di nuovo il valore memorizzato."});
    quota->setFocus();
    QTest::keyClicks(quota, "45");
    altra->setFocus();
    EXPECT_NEAR(w.S().PosStrati(2), 0.45, 1e-12);  // up to the top edge
    quota->setFocus();
    QTest::keyClicks(quota, "7,5");
    altra->setFocus();
    // Not one number: the stored height comes back, with a message, and the pair stays current.
    quota->setFocus();
    QTest::keyClicks(quota, "7,5,1");
    QTest::keyClick(quota, Qt::Key_Return);
    EXPECT_NEAR(w.S().PosStrati(2), 0.075, 1e-12);
    EXPECT_EQ(quota->text(), "7.5");
    EXPECT_EQ(w.d->NastroCor(), 2);
    ASSERT_EQ(w.sink.messaggi.size(), 2u);
    EXPECT_EQ(w.sink.messaggi[1].testo, "Il valore \"7,5,1\" non è ammesso: valore non leggibile."
                                        "\rLa casella mostra di nuovo il valore memorizzato.");
    w.sink.messaggi.clear();

    // From 3 pairs to 2: the third height stays, the grid shows two pairs, pair 1 current.
    prova::scegli(w.f<QComboBox>("NStrisceComb", 2), 1);
    EXPECT_EQ(griglia->rowCount(), 3);
    EXPECT_EQ(w.d->NastroCor(), 1);
    EXPECT_NEAR(w.S().PosStrati(3), 0.25, 1e-12);
    // Deleting the position: every height 0, no pair, the grid with its heading only.
    w.f<QPushButton>("eliminaRinf", 2)->click();
    for (int i = 1; i <= SezCAP::MaxStrisceLaterali; ++i) EXPECT_EQ(w.S().PosStrati(i), 0);
    EXPECT_EQ(w.S().Nstrisce(2), 0);
    EXPECT_EQ(griglia->rowCount(), 1);
}

// Side strips as tall as their product, or their own width, is wide: strips that take a pair
// off the side face of the 0.55 m beam are refused (the project file refuses such pairs), a
// product by its list, an own width (edition "C") by its box, which names the value.
TEST(InpAllArm, SideStripsKeepEveryPairOnTheSideFace) {
    const auto duePaia = DuePaia(0.05, 0.40);
    {
        Finestra w("D", duePaia);
        auto* prodotti = w.f<QComboBox>("RinfComb", 2);
        prova::scegli(prodotti, 3);  // product 8, 0.25 m: 0.40 + 0.25 = 0.65 m
        ASSERT_EQ(w.sink.messaggi.size(), 1u);
        EXPECT_EQ(w.sink.messaggi[0],
                  (Messaggio{"Impossibile accettare il dato!",
                             std::string(kTestoAltezzaNastriLaterali) +
                                 ":\rla coppia di nastri laterali 2, a 40 cm, arriverebbe a 65 cm, oltre il fianco "
                                 "della sezione, alto 55 cm.",
                             MsgIcon::Critical}));
        EXPECT_EQ(w.S().KRinf(2), 0);
        prova::scegli(prodotti, 1);  // product 6, 0.15 m: 0.40 + 0.15 = 0.55 m, up to the top edge
        EXPECT_EQ(w.sink.messaggi.size(), 1u);
        EXPECT_EQ(w.S().KRinf(2), 6);
        EXPECT_DOUBLE_EQ(w.S().BfRinf(2), 0.15);
    }
    {
        Finestra w("C", duePaia);
        auto* larghezza = w.f<CasellaNumerica>("Text3", 2);
        auto* poi = w.casella("taText");
        ASSERT_TRUE(larghezza->isEnabled());
        prova::scrivi(larghezza, "16", poi);  // 0.40 + 0.16 = 0.56 m
        EXPECT_EQ(w.S().BfRinf(2), 0);
        EXPECT_EQ(w.testi(), std::vector<std::string>{
                                 "Il valore 16 cm non è ammesso: coppia di nastri laterali fuori dal fianco della "
                                 "sezione, alta 55 cm.\rLa casella mostra di nuovo il valore memorizzato."});
        prova::scrivi(larghezza, "15", poi);  // 0.40 + 0.15 = 0.55 m, up to the top edge
        EXPECT_NEAR(w.S().BfRinf(2), 0.15, 1e-12);
        EXPECT_EQ(w.sink.messaggi.size(), 1u);
        // Strips need a thickness too, or the OK refuses them.
        prova::scrivi(w.f<CasellaNumerica>("SpesText", 2), "1.2", poi);
        EXPECT_NEAR(w.S().spRinf(2), 0.0012, 1e-12);
    }
}

// The pairs keep their heights when fewer are chosen: a count that brings back a pair that a
// taller product has since taken off the side face is refused, naming the pair, and the
// project keeps one pair, saves and opens again (Finestra).
TEST(InpAllArm, ACountThatBringsBackAPairOffTheSideFaceIsRefused) {
    Finestra w;  // beam 0.55 m high
    const int k = SezCAP::RinfLat;
    auto* prodotti = w.f<QComboBox>("RinfComb", k);
    auto* coppie = w.f<QComboBox>("NStrisceComb", k);
    prova::scegli(prodotti, 0);  // product 5, 0.10 m
    prova::scegli(w.f<QComboBox>("NumStrCombo", k), 0);
    prova::scegli(coppie, 2);    // 3 pairs
    auto* quota = w.casella("posText");
    quota->setFocus();
    for (const char* y : {"5", "20", "40"}) {
        QTest::keyClicks(quota, y);
        QTest::keyClick(quota, Qt::Key_Return);
    }
    EXPECT_NEAR(w.S().PosStrati(3), 0.40, 1e-12);  // 0.40 + 0.10 = 0.50 m ≤ 0.55 m
    prova::scegli(coppie, 0);    // 1 pair: the other heights stay
    prova::scegli(prodotti, 3);  // product 8, 0.25 m: pair 1 reaches 0.05 + 0.25 = 0.30 m
    ASSERT_TRUE(w.sink.messaggi.empty());
    EXPECT_EQ(w.S().KRinf(k), 8);

    prova::scegli(coppie, 2);  // pair 3 again, at 0.40 m: 0.40 + 0.25 = 0.65 m > 0.55 m
    EXPECT_EQ(w.sink.messaggi,
              (std::vector<Messaggio>{{"Impossibile accettare il dato!",
                                       std::string(kTestoAltezzaNastriLaterali) +
                                           ":\rla coppia di nastri laterali 3, a 40 cm, arriverebbe a 65 cm, oltre "
                                           "il fianco della sezione, alto 55 cm.",
                                       MsgIcon::Critical}}));
    EXPECT_EQ(w.S().Nstrisce(k), 1);
    EXPECT_EQ(coppie->currentIndex(), 0);
    EXPECT_EQ(w.f<GrigliaRisultati>("TabPos")->rowCount(), 2);
    // Area of one pair of one ply of product 8: 2 × 0.00005625 m².
    EXPECT_NEAR(w.S().Arinf(k), 2 * 0.00005625, 1e-15);
    prova::scegli(coppie, 1);  // 2 pairs: pair 2 at 0.20 m reaches 0.45 m
    EXPECT_EQ(w.S().Nstrisce(k), 2);
    EXPECT_EQ(w.sink.messaggi.size(), 1u);
    w.d->Ok_Click();
}

// The side pairs lie on the flat side face, which on a T of 100 × 20 over a web 30 × 40 is the
// web's up to 40 cm: a pair from 35 to 45 cm, within the 60 cm of the section, crosses onto the
// flange's soffit and is refused by its box, and wider strips that would take a pair there by
// the list, each naming where the face ends (Finestra).
TEST(InpAllArm, APairCrossingTheStepOfATIsRefused) {
    Finestra w("D", [](Progetto& P) { prova::sezioneAT(P.Sezione(), 1.00, 0.20, 0.30, 0.40); });
    const int k = SezCAP::RinfLat;
    prova::scegli(w.f<QComboBox>("RinfComb", k), 0);  // product 5, 0.10 m
    prova::scegli(w.f<QComboBox>("NumStrCombo", k), 0);
    prova::scegli(w.f<QComboBox>("NStrisceComb", k), 0);
    auto* quota = w.casella("posText");
    quota->setFocus();
    QTest::keyClicks(quota, "35");
    QTest::keyClick(quota, Qt::Key_Return);
    EXPECT_EQ(w.S().PosStrati(1), 0);
    EXPECT_EQ(w.testi(), std::vector<std::string>{
                             "Il valore 35 cm non è ammesso: coppia di nastri laterali fuori dal fianco piano della "
                             "sezione, che arriva a 40 cm, dove la sezione cambia larghezza.\rLa casella mostra di "
                             "nuovo il valore memorizzato."});
    quota->setFocus();
    QTest::keyClicks(quota, "30");  // 30 to 40 cm: up to the flange
    QTest::keyClick(quota, Qt::Key_Return);
    EXPECT_NEAR(w.S().PosStrati(1), 0.30, 1e-12);
    EXPECT_EQ(w.sink.messaggi.size(), 1u);

    prova::scegli(w.f<QComboBox>("RinfComb", k), 1);  // product 6, 0.15 m: 30 to 45 cm
    EXPECT_EQ(w.S().KRinf(k), 5);
    ASSERT_EQ(w.sink.messaggi.size(), 2u);
    EXPECT_EQ(w.sink.messaggi[1],
              (Messaggio{"Impossibile accettare il dato!",
                         std::string(kTestoAltezzaNastriLaterali) +
                             ":\rla coppia di nastri laterali 1, a 30 cm, arriverebbe a 45 cm, oltre il fianco piano "
                             "della sezione, che arriva a 40 cm, dove la sezione cambia larghezza.",
                         MsgIcon::Critical}));
    w.d->Ok_Click();
}

// Edition "C": own side strips 70 cm tall, with no pair, on the 0.55 m beam; going back to a
// product makes one pair, which has no size until a product is chosen, so it stays on the
// face and the project saves and opens again (Finestra).
TEST(InpAllArm, BackToAProductTheOwnSideStripsLeaveNoPairOffTheFace) {
    Finestra w("C");
    auto* poi = w.casella("taText");
    prova::scrivi(w.f<CasellaNumerica>("Text3", SezCAP::RinfLat), "70", poi);
    EXPECT_DOUBLE_EQ(w.S().BfRinf(SezCAP::RinfLat), 0.70);
    w.f<QCheckBox>("InputCheck", SezCAP::RinfLat)->click();
    EXPECT_EQ(w.S().Nstrisce(SezCAP::RinfLat), 1);
    EXPECT_EQ(w.S().BfRinf(SezCAP::RinfLat), 0);
    EXPECT_EQ(w.f<CasellaNumerica>("Text3", SezCAP::RinfLat)->text(), "");
    w.d->Ok_Click();
}

TEST(InpAllArm, PairBoxAndGridAddressNoPairThatIsNotThere) {
    {   // No pairs: Enter in the box and a click on the heading store nothing.
        Finestra w;
        auto* quota = w.casella("posText");
        auto* griglia = w.f<GrigliaRisultati>("TabPos");
        ASSERT_EQ(griglia->rowCount(), 1);
        quota->setFocus();
        QTest::keyClicks(quota, "30");
        QTest::keyClick(quota, Qt::Key_Return);
        const QModelIndex intestazione = griglia->model()->index(0, 1);
        griglia->scrollTo(intestazione);
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(intestazione).center());
        for (int i = 1; i <= SezCAP::MaxStrisceLaterali; ++i) EXPECT_EQ(w.S().PosStrati(i), 0);
        EXPECT_EQ(w.d->NastroCor(), 1);
    }
    {   // A beam made flat by the outline's confirmation loses its side strips; the
        // strengthening dialog then shows the side position out of reach, no pair row.
        Finestra w("D", [](Progetto& P) {
            SezCAP& S = P.Sezione();
            S.setKRinf(2, 5);
            S.setNStrati(2, 2);
            S.setNstrisce(2, 3);
            S.setArinf(2, 12 * A5);
            S.setBfRinf(2, B5);
            S.setspRinf(2, 2 * T5);
            S.setPosStrati(2, 0.2);
            P.VerTaglio().pasBR = 0.25;
            ConfermaGeometria(P, true, MessaggiDi(P));
        });
        EXPECT_TRUE(w.S().TraveSpessore);
        EXPECT_EQ(w.S().Arinf(2), 0);
        EXPECT_EQ(w.S().BfRinf(2), 0);
        EXPECT_EQ(w.S().Nstrisce(2), 0);
        EXPECT_EQ(w.S().NStrati(2), 0);
        EXPECT_EQ(w.S().KRinf(2), 5);  // product, thickness and heights stay
        EXPECT_NEAR(w.S().spRinf(2), 2 * T5, 1e-12);
        EXPECT_EQ(w.f<GrigliaRisultati>("TabPos")->rowCount(), 1);
        EXPECT_FALSE(w.casella("posText")->isEnabled());
        EXPECT_FALSE(w.f<QComboBox>("RinfComb", 2)->isEnabled());
        EXPECT_FALSE(w.f<QGroupBox>("Frame1")->isEnabled());
        EXPECT_TRUE(w.f<QGroupBox>("Frame2")->isEnabled());
        EXPECT_EQ(w.testo("PassoBR"), "25.00");
        w.d->Ok_Click();
        EXPECT_EQ(w.S().Arinf(2), 0);
        EXPECT_EQ(w.S().Nstrisce(2), 0);
    }
}

// An outline narrowed after the strips were chosen: the dialog keeps them and says, once per
// opening, that they no longer fit their face.
TEST(InpAllArm, StripsThatNoLongerFitTheirFaceStayWithAWarning) {
    Finestra w("D", [](Progetto& P) {
        SezCAP& S = P.Sezione();
        prova::nastriDelProdotto(S, P.Archivio, SezCAP::RinfInf, 6, 2);  // 2 × 15 cm
        S.setTr(1, 1, 0.27);
        S.setTr(1, 2, 0.27);
    });
    EXPECT_EQ(w.sink.messaggi,
              (std::vector<Messaggio>{{"Attenzione!",
                                       "Il rinforzo inferiore (2 nastri da 15 cm) non entra nella faccia inferiore "
                                       "della sezione, larga 27 cm" + std::string(TestoStrisceFuori),
                                       MsgIcon::Warning}}));
    EXPECT_EQ(w.f<QComboBox>("NStrisceComb", 0)->currentIndex(), 1);
    w.d->attiva();
    EXPECT_EQ(w.sink.messaggi.size(), 1u);
    // One strip fits: chosen, and the warning is not given again.
    prova::scegli(w.f<QComboBox>("NStrisceComb", 0), 0);
    EXPECT_EQ(w.S().Nstrisce(0), 1);
    w.d->Ok_Click();
    EXPECT_EQ(w.sink.messaggi.size(), 1u);
}

TEST(InpAllArm, StoredValuesOutsideTheListsShowThePlaceholderAndSayWhere) {
    Finestra w("D", [](Progetto& P) {
        SezCAP& S = P.Sezione();
        S.setKRinf(0, 2);  // a high-strength product, while the lists offer high modulus
        S.setKRinf(1, 6);
        S.setNStrati(1, 12);
        S.setKRinf(2, 5);
        S.setNstrisce(2, 14);
        P.VerTaglio().KRinf = 3;
        P.VerTaglio().TipoConf = 0;  // no layout: no fibre contribution, and nothing to say
    });
    w.riapri = false;  // fourteen side pairs: more than the section holds heights for
    EXPECT_EQ(w.f<QComboBox>("RinfComb", 0)->currentIndex(), -1);
    EXPECT_EQ(w.f<QComboBox>("NumStrCombo", 1)->currentIndex(), -1);
    EXPECT_EQ(w.f<QComboBox>("RinfComb", 1)->currentIndex(), 1);
    EXPECT_EQ(w.f<QComboBox>("NStrisceComb", 2)->currentIndex(), -1);
    EXPECT_EQ(w.f<QComboBox>("RinfCombT(0)")->currentIndex(), -1);
    EXPECT_EQ(w.f<GrigliaRisultati>("TabPos")->rowCount(), 11);  // ten heights at most
    const std::vector<std::string> attesi = {
        "Rinforzo inferiore: il prodotto n. 2 non è nell'elenco dei prodotti.",
        "Rinforzo superiore: il numero di strati memorizzato (12) non è nell'elenco.",
        "Rinforzo laterale: il numero di nastri memorizzato (14) non è nell'elenco.",
        "Rinforzo a taglio: il prodotto n. 3 non è nell'elenco dei prodotti."};
    const std::vector<std::string> t = w.testi();
    ASSERT_EQ(t.size(), attesi.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].substr(0, attesi[i].size()), attesi[i]);
        EXPECT_EQ(w.sink.messaggi[i].titolo, "Attenzione!");
    }
    // Coming back from a dialog opened here does not say it again; nothing stored changed.
    w.d->attiva();
    EXPECT_EQ(w.sink.messaggi.size(), attesi.size());
    EXPECT_EQ(w.S().KRinf(0), 2);
    EXPECT_EQ(w.S().NStrati(1), 12);
    EXPECT_EQ(w.S().Nstrisce(2), 14);
    EXPECT_EQ(w.T().KRinf, 3);
    EXPECT_EQ(w.T().TipoConf, 0);
    EXPECT_EQ(w.f<QLabel>("Label6(2)")->text(), "Configurazione ");
}

// Strips and wraps of a product the table lacks keep the project's own sizes: closing the
// dialog in any way leaves the wraps' area as stored ("Il dato memorizzato resta invariato"),
// and other plies keep the thickness of one ply.
TEST(InpAllArm, AProductTheTableLacksKeepsTheProjectsOwnSizes) {
    const std::function<void(InpAllArm&)> chiusure[] = {
        [](InpAllArm& d) { d.findChild<QPushButton*>("Ok")->click(); },
        [](InpAllArm& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](InpAllArm& d) { d.close(); },
    };
    for (const auto& chiudi : chiusure) {
        // Product 9: the table holds 8.
        Finestra w("D", [](Progetto& P) { prova::nastriPropri(P, 9, 9); });
        // Three plies of 0.6 / 2 = 0.3 mm: 0.9 mm, and 0.12 × 0.0003 × 3 × 1 = 1.08e-4 m².
        prova::scegli(w.f<QComboBox>("NumStrCombo", 0), 2);
        EXPECT_NEAR(w.S().spRinf(0), 0.0009, 1e-12);
        EXPECT_NEAR(w.S().Arinf(0), 1.08e-4, 1e-12);
        chiudi(*w.d);
        EXPECT_FALSE(w.d->isVisible());
        EXPECT_EQ(w.d->result(), QDialog::Accepted);
        // 0.08 m × 0.0002 m over 0.20 m / 100: 0.008, as stored.
        EXPECT_NEAR(w.T().Arinf, 0.008, 1e-12);
        EXPECT_NEAR(w.T().PasRinf, 0.20, 1e-12);
        EXPECT_NEAR(w.S().BfRinf(0), 0.12, 1e-12);
    }
}

// A count of strips or side pairs chosen again gives the area that the strips' own sizes give,
// whatever their product: the table's 5 (10 cm × 0.225 mm) or 9, which the table lacks, 10 cm
// × 1.4 mm (1.4 cm² a strip, though its archive gave it 1.2). One bottom strip becomes two,
// 2 × 0.10 × thickness, and three side pairs (at 5, 20 and 35 cm) two, 2 × 2 × 0.10 × thickness.
TEST(InpAllArm, ACountChosenAgainGivesTheAreaOfTheStripsOwnSizes) {
    struct Caso {
        int K;
        double striscia, spessore;  // m² (as the project held it), m
    } casi[] = {{9, 0.00012, 0.0014}, {5, A5, T5}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.K);
        Finestra w("D", [&c](Progetto& P) {
            SezCAP& S = P.Sezione();
            for (int k : {SezCAP::RinfInf, SezCAP::RinfLat}) {
                const int n = k == SezCAP::RinfLat ? 3 : 1;
                S.setKRinf(k, c.K);
                S.setNStrati(k, 1);
                S.setNstrisce(k, n);
                S.setBfRinf(k, 0.10);
                S.setspRinf(k, c.spessore);
                S.setArinf(k, AreaRinforzo(k, c.striscia, 1, n));
            }
            for (int i = 1; i <= 3; ++i) S.setPosStrati(i, 0.05 + 0.15 * (i - 1));
        });
        prova::scegli(w.f<QComboBox>("NStrisceComb", SezCAP::RinfInf), 1);
        prova::scegli(w.f<QComboBox>("NStrisceComb", SezCAP::RinfLat), 1);
        EXPECT_NEAR(w.S().Arinf(SezCAP::RinfInf), 2 * 0.10 * c.spessore, 1e-15);      // 2.8 cm² for product 9
        EXPECT_NEAR(w.S().Arinf(SezCAP::RinfLat), 2 * 2 * 0.10 * c.spessore, 1e-15);  // 5.6 cm²
    }
}

// A project of edition "C" whose bottom strips and wraps have its own geometry (no product)
// opens in edition "D", which offers no own geometry, and computes; the OK of "Rinforzo",
// with nothing touched, keeps them: the same model and results, and the project saves and
// opens again with them (Finestra).
TEST(InpAllArm, EditionDKeepsTheOwnGeometryThatEditionCSaved) {
    QTemporaryDir cartella;
    const std::string file = cartella.filePath("propria.tra").toStdString();
    {
        Progetto C;
        RecordingSink sink;
        prova::nuovoProgetto(C, "C", sink);
        prova::trave(C, 0.30, 0.55);
        prova::nastriPropri(C, 0, 0);
        C.Msd = 100;
        C.Vsd = 150;
        ASSERT_TRUE(SalvaFile(C, file).ok);
    }
    Finestra w("D", [&file](Progetto& P) { ASSERT_TRUE(CaricaFile(P, file).ok); });
    const std::string prima = prova::Resoconto(w.P);
    const double Vrd = w.T().Vrd;
    EXPECT_GT(w.T().Vrinf, 0);
    w.f<QPushButton>("Ok")->click();
    // 12 cm × 0.6 mm at the bottom; wraps 8 cm × 0.2 mm at 20 cm, 0.08 × 0.0002 / (0.20 / 100).
    const SezCAP& S = w.S();
    EXPECT_EQ(S.KRinf(SezCAP::RinfInf), 0);
    EXPECT_NEAR(S.Arinf(SezCAP::RinfInf), 0.12 * 0.0006, 1e-15);
    EXPECT_NEAR(S.BfRinf(SezCAP::RinfInf), 0.12, 1e-15);
    EXPECT_NEAR(S.spRinf(SezCAP::RinfInf), 0.0006, 1e-15);
    const TAGLIO& T = w.T();
    EXPECT_EQ(T.KRinf, 0);
    EXPECT_NEAR(T.Arinf, 0.008, 1e-12);
    EXPECT_NEAR(T.BfRinf, 0.08, 1e-15);
    EXPECT_NEAR(T.spRinf, 0.0002, 1e-15);
    EXPECT_NEAR(T.PasRinf, 0.20, 1e-15);
    EXPECT_EQ(prova::RigheDiverse(prova::Resoconto(w.P), prima), "");
    EXPECT_NEAR(w.T().Vrd, Vrd, 1e-9);
}

TEST(InpAllArm, ConfirmingClearsPositionsWithoutProductBeforeTheProperties) {
    // A bottom strip left with an area and a width but without product or thickness, which
    // is no own geometry: OK clears it, and the section properties with the strengthening are
    // those of the section without it.
    Finestra w("D", [](Progetto& P) {
        SezCAP& S = P.Sezione();
        S.setArinf(0, 0.0001);
        S.setBfRinf(0, 0.10);
    });
    prova::scrivi(w.casella("taText"), "2", w.casella("tcText"));  // a change: OK confirms
    w.f<QPushButton>("Ok")->click();
    EXPECT_EQ(w.S().Arinf(0), 0);
    EXPECT_EQ(w.S().BfRinf(0), 0);
    EXPECT_EQ(w.S().spRinf(0), 0);
    EXPECT_NEAR(w.S().Cg(1, 3), w.S().Cg(1, 2), 1e-12);
    EXPECT_NEAR(w.S().Cg(5, 3), w.S().Cg(5, 2), 1e-12);
    EXPECT_TRUE(w.P.MCalcAbilitato);
    EXPECT_TRUE(w.P.CalcEseguito(1));
    EXPECT_FALSE(w.P.DatiSalvati);
    EXPECT_EQ(w.d->result(), QDialog::Accepted);
}

TEST(InpAllArm, TheSpacingIsCorrectedToTheGuidelineLimits) {
    struct Caso {
        double gradi, Hu, passo;
        const char* testo;
        double corretto;
    } casi[] = {
        // 45°, wf 0.10 m: across the fibres 0.10 × sin 45° = 0.0707 < wf, so the spacing
        // along the axis must exceed wf / sin 45° = 0.1414 m: the next centimetre, 15 cm.
        {45, 0.50, 10,
         "Il passo delle strisce  non è compatibile con la larghezza delle strisce\r"
         "dovrà essere p >  14.14\r Il programma assumerà p  =  15.00 cm",
         0.15},
        // 90°, Hu 0.60 m: p_max = min(max(0.30, 0.10), 3 × 0.10, 0.10 + 0.20) = 0.30 m < 0.40 m.
        {90, 0.60, 40,
         "Il passo fra le strisce non rispetta le limitazioni previste\r"
         "dovrà essere p <=  30.00\ril programma assumerà p =  30.00 cm",
         0.30},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.gradi);
        Finestra w("D", [&c](Progetto& P) {
            prova::trave(P, 0.30, c.Hu + 0.05);
            P.VerTaglio().beta = c.gradi * Grado;
        });
        prova::scegli(w.f<QComboBox>("RinfCombT(0)"), 0);  // product 5, 0.10 m wide
        EXPECT_NEAR(w.T().BfRinf, B5, 1e-12);
        prova::scrivi(w.casella("paText"), QByteArray::number(c.passo).constData(), w.casella("taText"));
        EXPECT_NEAR(w.T().PasRinf, c.passo / 100, 1e-12);
        w.d->Ok_Click();
        ASSERT_EQ(w.sink.messaggi.size(), 1u);
        EXPECT_EQ(w.sink.messaggi[0], (Messaggio{"Attenzione!", c.testo, MsgIcon::Warning}));
        EXPECT_NEAR(w.T().Hu, c.Hu, 1e-12);
        EXPECT_NEAR(w.T().PasRinf, c.corretto, 1e-12);
        EXPECT_NEAR(w.T().pasRinf1, c.corretto * std::sin(c.gradi * Grado), 1e-12);
        // The fibre area follows the corrected spacing: A5 × 1 ply / (spacing / 100).
        EXPECT_NEAR(w.T().Arinf, A5 / (c.corretto / 100), 1e-12);
    }
}

TEST(InpAllArm, TheShearStripThicknessShowsThreeDecimalsWhateverSetsIt) {
    // Product 5: plies of 0.225 mm, shown as the dialog shows it on opening.
    Finestra w;
    prova::scegli(w.f<QComboBox>("RinfCombT(0)"), 0);
    EXPECT_EQ(w.testo("SpText"), "0.225");
    prova::scegli(w.f<QComboBox>("NumStrComboT(0)"), 1);  // 2 plies: 0.450 mm
    EXPECT_EQ(w.testo("SpText"), "0.450");
    w.d->hide();
    w.d->show();
    EXPECT_EQ(w.testo("SpText"), "0.450");
    w.f<QPushButton>("eliminaTRinf")->click();
    EXPECT_EQ(w.testo("SpText"), "0.000");
}

TEST(InpAllArm, ClosingByTheFrameConfirmsAsOk) {
    Finestra w("D", [](Progetto& P) {
        prova::trave(P, 0.30, 0.65);
        P.VerTaglio().beta = 90 * Grado;
        P.VerTaglio().KRinf = 5;
        P.VerTaglio().NStrati = 1;
        P.VerTaglio().BfRinf = B5;
        P.VerTaglio().spRinf = T5;
        P.VerTaglio().PasRinf = 0.40;
        P.DatiSalvati = true;
    });
    prova::scrivi(w.casella("taText"), "2", w.casella("tcText"));  // a change: the close confirms
    w.d->close();
    EXPECT_FALSE(w.d->isVisible());
    EXPECT_EQ(w.d->result(), QDialog::Accepted);
    EXPECT_NEAR(w.T().PasRinf, 0.30, 1e-12);
    EXPECT_NEAR(w.T().pasRinf1, 0.30, 1e-12);
    EXPECT_EQ(w.sink.messaggi.size(), 1u);
    EXPECT_FALSE(w.P.DatiSalvati);
}

TEST(InpAllArm, GeometryConfirmsFirstThenAsksForTheOutline) {
    for (bool registrato : {false, true}) {
        Finestra w("D", [](Progetto& P) {
            P.VerTaglio().KRinf = 5;
            P.VerTaglio().BfRinf = B5;
            P.VerTaglio().spRinf = T5;
            P.VerTaglio().PasRinf = 0.10;
            P.VerTaglio().pasRinf1 = TAGLIO::PassoTrasversale(0.10, P.VerTaglio().beta);
        }, registrato);
        auto* geometria = w.f<QPushButton>("Command4");
        EXPECT_EQ(geometria->isEnabled(), registrato);
        // Wraps 10 cm wide at 10 cm along the axis, 7.07 cm across the fibres, overlap: stored
        // directly, unconfirmed, they are what no dialog leaves (a file that holds them opens
        // with them spaced, and another report).
        w.riapri = registrato;
        if (!registrato) continue;
        prova::scrivi(w.casella("taText"), "2", w.casella("tcText"));  // a change, which "Geometria" confirms
        geometria->click();
        EXPECT_EQ(w.d->successivo(), Dialogo::Geometria);
        EXPECT_EQ(w.sink.messaggi.size(), 1u);  // the spacing warning came first
        EXPECT_NEAR(w.T().PasRinf, 0.15, 1e-12);
        EXPECT_FALSE(w.d->isVisible());
    }
}

TEST(InpAllArm, OwnShearGeometryCountsExactlyWhenComplete) {
    struct Caso {
        const char *larghezza, *spessore, *passo;
        double area;
    } casi[] = {
        {"10", "0.225", "30", 0.10 * 0.000225 / (0.30 / 100)},
        {"0", "0.225", "30", 0},
        {"10", "0", "30", 0},
        {"10", "0.225", "0", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.larghezza) + " " + c.spessore + " " + c.passo);
        Finestra w("C");
        ASSERT_TRUE(w.f<QCheckBox>("InputCheckT(0)")->isChecked());
        w.fasceProprie(c.larghezza, c.spessore, c.passo);
        w.d->Ok_Click();
        EXPECT_NEAR(w.T().Arinf, c.area, 1e-12);
        EXPECT_EQ(w.T().KRinf, 0);
    }
}

// A null angle, or fibres at less than 45° to the axis, warn and are taken; the shear check
// then counts no fibre. 45° and above count, without a warning.
TEST(InpAllArm, ANullOrShallowAngleWarnsAndTheShearCheckTakesNoFibre) {
    const std::string nulla = "E' stato definita l'inclinazione delle fibre nulla\r"
                              "Il contributo del rinforzo al taglio resistente sarà nullo ";
    const std::string sotto45 = "Le fibre sono inclinate di meno di 45° sull'asse della trave\r"
                                "Il contributo del rinforzo al taglio resistente sarà nullo ";
    struct Caso {
        const char* gradi;
        const std::string* avviso;  // nullptr: none, and the fibre counts
    } casi[] = {{"0", &nulla}, {"180", &nulla}, {"30", &sotto45}, {"44.9", &sotto45}, {"45", nullptr}, {"90", nullptr}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.gradi);
        Finestra w("C");
        w.geometriaTaglioPropria();
        w.fasceProprie("10", "0.225", "30");
        prova::scrivi(w.casella("BText"), c.gradi, w.casella("taText"));
        w.d->Ok_Click();
        EXPECT_EQ(w.d->result(), QDialog::Accepted);
        const std::vector<std::string> t = w.testi();
        for (const std::string* a : {&nulla, &sotto45})
            EXPECT_EQ(std::count(t.begin(), t.end(), *a), a == c.avviso ? 1 : 0);
        TAGLIO& T = w.T();
        T.Calcolo(w.S(), w.P.Materiali(), w.P.Msd, w.P.Pfin);
        if (c.avviso)
            EXPECT_EQ(T.Vrinf, 0);
        else
            EXPECT_GT(T.Vrinf, 0);
    }
}

// A box takes no value that the project file would refuse: fibres beyond 180°, an adhesive
// thicker than 10 mm, an effective concrete layer above 100 mm.
TEST(InpAllArm, TheBoxesRefuseWhatTheProjectFileRefuses) {
    Finestra w("C");
    w.geometriaTaglioPropria();
    auto* poi = w.casella("taText");
    prova::scrivi(w.casella("BText"), "200", poi);
    EXPECT_NEAR(w.T().beta, 45 * prova::Grado, 1e-12);
    prova::scrivi(w.casella("BText"), "180", poi);
    EXPECT_NEAR(w.T().beta, 180 * prova::Grado, 1e-12);
    prova::scrivi(w.casella("taText"), "12", w.casella("tcText"));
    EXPECT_EQ(w.S().ta, 0.001);
    prova::scrivi(w.casella("tcText"), "150", poi);
    EXPECT_EQ(w.S().tc, 0.02);
    EXPECT_EQ(w.testo("tcText"), "20.00");
    // Own wraps thinner than a thousandth of a millimetre, which no ply is.
    prova::scrivi(w.casella("SpText"), "0.0001", poi);
    EXPECT_EQ(w.T().spRinf, 0.0);
    EXPECT_EQ(w.sink.messaggi.back().testo, "Il valore 0.0001 mm non è ammesso: valore sotto il minimo di 0.001 mm.\r"
                                            "La casella mostra di nuovo il valore memorizzato.");
    prova::scrivi(w.casella("SpText"), "0.001", poi);
    EXPECT_NEAR(w.T().spRinf, 1e-6, 1e-18);
}

// A slab no thinner than the 55 cm beam is refused with its reason; a thinner one is taken.
TEST(InpAllArm, TheSlabBoxRefusesASlabNoThinnerThanTheBeam) {
    Finestra w;
    w.f<QCheckBox>("SolCheck")->click();
    auto* poi = w.casella("taText");
    prova::scrivi(w.casella("SolText"), "55", poi);
    EXPECT_EQ(w.T().Hsol, 0);
    // In the words of the project file's refusal, in the box's cm, and the stored value shown again.
    EXPECT_EQ(w.sink.messaggi,
              (std::vector<Messaggio>{{"Impossibile accettare il dato!",
                                       "Il valore 55 cm non è ammesso: solaio non più sottile della trave, alta 55 "
                                       "cm.\rLa casella mostra di nuovo il valore memorizzato.",
                                       MsgIcon::Critical}}));
    EXPECT_EQ(w.testo("SolText"), "0.0");
    prova::scrivi(w.casella("SolText"), "20", poi);
    EXPECT_NEAR(w.T().Hsol, 0.20, 1e-12);
    EXPECT_EQ(w.sink.messaggi.size(), 1u);
}

// Own geometry ticked over strips of a user's product whose strip area is not its width times
// its thickness: the position becomes one strip of the width and thickness it keeps, which
// saves and opens again (the window's end checks it).
TEST(InpAllArm, OwnGeometryTickedOverAProductIsOneStripOfItsSizes) {
    Finestra w("C", [](Progetto& P) {
        P.Archivio.set(6, 2, 0.00004);  // 0.40 cm² a strip of one ply, 15 cm × 0.225 mm
        prova::nastriDelProdotto(P.Sezione(), P.Archivio, SezCAP::RinfInf, 6, 2);
    });
    w.f<QCheckBox>("InputCheck(0)")->click();
    EXPECT_EQ(w.S().KRinf(SezCAP::RinfInf), 0);
    EXPECT_NEAR(w.S().Arinf(SezCAP::RinfInf), 0.15 * 0.000225, 1e-15);
    w.d->Ok_Click();
}

TEST(InpAllArm, TheChosenLayoutShowsOnReturn) {
    Finestra w;
    prova::quandoAperto<TipoRinfTaglio>([](TipoRinfTaglio& t) {
        t.findChild<QRadioButton*>("RinfOpt(4)")->click();
        t.findChild<QPushButton*>("Command1")->click();
    });
    w.f<QPushButton>("Command5")->click();
    EXPECT_EQ(w.T().TipoConf, 4);
    EXPECT_NEAR(w.T().beta, 90 * Grado, 1e-12);
    EXPECT_EQ(w.f<QLabel>("Label6(2)")->text(), "Configurazione U-JACKETING-90° An");
    EXPECT_EQ(w.testo("BText"), "90.0");
}

TEST(InpAllArm, OwnWidthAndThicknessGiveOneStripOfThatSection) {
    Finestra w("C");
    auto* poi = w.casella("taText");
    prova::scrivi(w.f<CasellaNumerica>("Text3", 0), "10", poi);
    prova::scrivi(w.f<CasellaNumerica>("SpesText", 0), "1.2", poi);
    EXPECT_NEAR(w.S().BfRinf(0), 0.10, 1e-12);
    EXPECT_NEAR(w.S().spRinf(0), 0.0012, 1e-12);
    EXPECT_NEAR(w.S().Arinf(0), 0.10 * 0.0012, 1e-12);
    EXPECT_EQ(w.f<CasellaNumerica>("Text3", 0)->text(), " 10.00");
    // Back to a product: the position is empty until one is chosen.
    w.f<QCheckBox>("InputCheck", 0)->click();
    EXPECT_EQ(w.S().Arinf(0), 0);
    EXPECT_EQ(w.S().spRinf(0), 0);
    EXPECT_EQ(w.S().NStrati(0), 1);
    EXPECT_EQ(w.S().Nstrisce(0), 1);
    EXPECT_TRUE(w.f<QComboBox>("RinfComb", 0)->isEnabled());
    EXPECT_FALSE(w.f<CasellaNumerica>("Text3", 0)->isEnabled());
    // The top position keeps its own strip through OK.
    prova::scrivi(w.f<CasellaNumerica>("Text3", 1), "20", poi);
    prova::scrivi(w.f<CasellaNumerica>("SpesText", 1), "0.5", poi);
    w.d->Ok_Click();
    EXPECT_NEAR(w.S().Arinf(1), 0.20 * 0.0005, 1e-12);
    EXPECT_NEAR(w.S().BfRinf(1), 0.20, 1e-12);
}

TEST(InpAllArm, ASlabTakesItsHeightOffTheWraps) {
    {   // Rectangle 0.30 × 0.60 m, slab 35 cm: hw = 0.25 m < 0.5 × 0.60 m.
        Finestra w("D", [](Progetto& P) { prova::trave(P, 0.30, 0.60); });
        auto* solaio = w.f<QCheckBox>("SolCheck");
        ASSERT_TRUE(solaio->isEnabled());
        solaio->click();
        EXPECT_TRUE(w.T().OkSol);
        prova::scrivi(w.casella("SolText"), "35", w.casella("taText"));
        EXPECT_NEAR(w.T().Hsol, 0.35, 1e-12);
        EXPECT_EQ(w.f<QLabel>("hwView")->text(), " 25.0");
        // Strips of product 5 every 25 cm at 45°: within every spacing limit (Hu 0.55 m).
        prova::scegli(w.f<QComboBox>("RinfCombT(0)"), 0);
        prova::scrivi(w.casella("paText"), "25", w.casella("taText"));
        w.d->Ok_Click();
        ASSERT_EQ(w.sink.messaggi.size(), 1u);
        EXPECT_EQ(w.sink.messaggi[0], (Messaggio{"Attenzione",
                                                 "Altezza delle fasciature < 0,5 Htot\r Il rinforzo a taglio non "
                                                 "sarà tenuto in conto",
                                                 MsgIcon::Warning}));
    }
    {   // A T outline: the box is off and unticked, the stored slab stays.
        Finestra w("D", [](Progetto& P) {
            P.Sezione().Forma = 1;
            P.VerTaglio().OkSol = true;
            P.VerTaglio().Hsol = 0.10;
        });
        w.riapri = false;  // no dialog leaves a slab on a T, and opening clears it (ProjectFileTest)
        EXPECT_FALSE(w.f<QCheckBox>("SolCheck")->isEnabled());
        EXPECT_FALSE(w.f<QCheckBox>("SolCheck")->isChecked());
        EXPECT_TRUE(w.T().OkSol);
        EXPECT_EQ(w.T().Hsol, 0.10);
    }
}

TEST(InpAllArm, TheGluedInBarsFrameStatesWhatTheShearCheckUses) {
    // Bars ø 10 with two legs, fyd = 720 / 1.25 = 576 N/mm², as the shear chapter says.
    Finestra w;
    QStringList testi;
    for (const QLabel* l : w.f<QGroupBox>("Frame2")->findChildren<QLabel*>()) testi << l->text();
    EXPECT_TRUE(testi.contains("fyd= 576")) << testi.join(" | ").toStdString();
    EXPECT_TRUE(testi.contains("barre ø10 a 2 braccia")) << testi.join(" | ").toStdString();
}

// Side pairs glued over each other are refused by OK (and by Esc or the close box, which confirm
// as OK does), naming each pair and its height; the dialog stays open and nothing is confirmed.
// Pairs that touch are taken. "10+10 nastri" with no height typed leaves ten pairs at 0 cm.
TEST(InpAllArm, TheOkRefusesSidePairsOverEachOther) {
    Finestra w;
    w.P.DatiSalvati = true;
    const int k = SezCAP::RinfLat;
    prova::scegli(w.f<QComboBox>("RinfComb", k), 0);  // product 5, 10 cm
    prova::scegli(w.f<QComboBox>("NumStrCombo", k), 0);
    prova::scegli(w.f<QComboBox>("NStrisceComb", k), 9);
    std::string coppie = "Coppie di nastri laterali sovrapposte (nastri alti 10 cm): ";
    for (int j = 2; j <= 10; ++j)
        coppie += (j > 2 ? "; la coppia " : "la coppia ") + std::to_string(j) + ", a 0 cm, e la coppia 1, a 0 cm";
    const Messaggio rifiuto{"Impossibile accettare il dato!",
                            coppie + ".\rIndicare quote delle coppie distanti fra loro almeno quanto sono alti i nastri.",
                            MsgIcon::Critical};
    w.f<QPushButton>("Ok")->click();
    EXPECT_TRUE(w.d->isVisible());
    EXPECT_EQ(w.sink.messaggi, std::vector<Messaggio>{rifiuto});
    EXPECT_TRUE(w.P.DatiSalvati);  // nothing confirmed
    QTest::keyClick(w.d.get(), Qt::Key_Escape);
    EXPECT_TRUE(w.d->isVisible());
    EXPECT_EQ(w.sink.messaggi.size(), 2u);

    // Two pairs, at 5 and 15 cm: they touch, and OK takes them.
    w.sink.messaggi.clear();
    prova::scegli(w.f<QComboBox>("NStrisceComb", k), 1);
    auto* quota = w.casella("posText");
    for (const char* h : {"5", "15"}) {
        quota->setFocus();
        quota->selectAll();
        QTest::keyClicks(quota, h);
        QTest::keyClick(quota, Qt::Key_Return);
    }
    EXPECT_NEAR(w.S().PosStrati(1), 0.05, 1e-12);
    EXPECT_NEAR(w.S().PosStrati(2), 0.15, 1e-12);
    w.f<QPushButton>("Ok")->click();
    EXPECT_FALSE(w.d->isVisible());
    EXPECT_EQ(w.d->result(), QDialog::Accepted);
    EXPECT_TRUE(w.sink.messaggi.empty());
    EXPECT_FALSE(w.P.DatiSalvati);
    EXPECT_TRUE(w.P.MCalcAbilitato);
}

// A product chosen for a position left without plies (deleted) takes one ply, the first its
// list offers: 3 pairs of product 5 are 2 × A5 × 1 × 3 = 6 A5, T5 thick, and OK takes them.
TEST(InpAllArm, AProductChosenWithoutPliesTakesOne) {
    Finestra w;
    const int k = SezCAP::RinfLat;
    w.f<QPushButton>("eliminaRinf", k)->click();
    ASSERT_EQ(w.S().NStrati(k), 0);
    prova::scegli(w.f<QComboBox>("RinfComb", k), 0);
    prova::scegli(w.f<QComboBox>("NStrisceComb", k), 2);
    EXPECT_EQ(w.S().NStrati(k), 1);
    EXPECT_EQ(w.f<QComboBox>("NumStrCombo", k)->currentIndex(), 0);
    EXPECT_NEAR(w.S().spRinf(k), T5, 1e-12);
    EXPECT_NEAR(w.S().Arinf(k), 6 * A5, 1e-12);
    auto* quota = w.casella("posText");
    for (const char* h : {"5", "20", "35"}) {
        quota->setFocus();
        quota->selectAll();
        QTest::keyClicks(quota, h);
        QTest::keyClick(quota, Qt::Key_Return);
    }
    w.f<QPushButton>("Ok")->click();
    EXPECT_EQ(w.d->result(), QDialog::Accepted);
    EXPECT_TRUE(w.sink.messaggi.empty());
}

// Once a product is chosen, the ply and strip lists show the counts that the strips are
// computed with, never their placeholder; a count of 0 (an edition-C project without wraps
// stores 0 plies, "elimina" leaves a bending position none) becomes one, as the lists offer.
// Edition "D": in a new project, bottom strips of product 5 are 1 strip of 1 ply, A5; wraps of
// product 5 every 30 cm are A5 × 1 / (0.30 / 100) = 0.0075 and T5 thick. Edition "C": the own
// geometry cleared, the same.
TEST(InpAllArm, AProductChosenShowsThePliesAndStripsItIsComputedWith) {
    const auto senzaStrati = [](Progetto& P) {
        P.VerTaglio().NStrati = 0;
        P.VerTaglio().NumStrisce = 0;
    };
    struct Caso {
        const char* nome;
        const char* edizione;
        std::function<void(Progetto&)> prima;
    };
    const Caso casi[] = {{"D nuovo", "D", {}}, {"D senza strati a taglio", "D", senzaStrati},
                         {"C senza strati a taglio", "C", senzaStrati}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra w(c.edizione, c.prima);
        const bool C = std::string(c.edizione) == "C";
        if (C) {
            w.f<QCheckBox>("InputCheck", 0)->click();
            w.f<QCheckBox>("InputCheckT(0)")->click();
        }
        auto* strati = w.f<QComboBox>("NumStrCombo", 0);
        auto* strisce = w.f<QComboBox>("NStrisceComb", 0);
        prova::scegli(w.f<QComboBox>("RinfComb", 0), C ? 4 : 0);
        EXPECT_EQ(w.S().KRinf(0), 5);
        EXPECT_EQ(strati->currentText().trimmed(), "1 strato");
        EXPECT_EQ(strisce->currentText().trimmed(), "1 nastro");
        EXPECT_EQ(w.S().NStrati(0), 1);
        EXPECT_EQ(w.S().Nstrisce(0), 1);
        EXPECT_NEAR(w.S().Arinf(0), A5, 1e-15);

        auto* stratiT = w.f<QComboBox>("NumStrComboT(0)");
        prova::scegli(w.f<QComboBox>("RinfCombT(0)"), C ? 4 : 0);
        prova::scrivi(w.casella("paText"), "30", w.casella("taText"));
        EXPECT_EQ(w.T().KRinf, 5);
        EXPECT_EQ(stratiT->currentText().trimmed(), "1 strato");
        EXPECT_EQ(w.T().NStrati, 1);
        EXPECT_NEAR(w.T().spRinf, T5, 1e-15);
        EXPECT_EQ(w.testo("SpText"), "0.225");
        w.f<QPushButton>("Ok")->click();
        EXPECT_EQ(w.d->result(), QDialog::Accepted);
        EXPECT_TRUE(w.sink.messaggi.empty()) << ::testing::PrintToString(w.testi());
        EXPECT_NEAR(w.T().Arinf, A5 * 1 / (0.30 / 100), 1e-15);
    }
    // A bending position that "elimina" emptied: the product's strips are one of one ply, and
    // the side pairs one pair, at the height the table keeps.
    Finestra w;
    for (int k : {SezCAP::RinfInf, SezCAP::RinfLat}) {
        SCOPED_TRACE(k);
        w.f<QPushButton>("eliminaRinf", k)->click();
        ASSERT_EQ(w.S().Nstrisce(k), 0);
        prova::scegli(w.f<QComboBox>("RinfComb", k), 0);
        EXPECT_EQ(w.f<QComboBox>("NumStrCombo", k)->currentText().trimmed(), "1 strato");
        EXPECT_EQ(w.f<QComboBox>("NStrisceComb", k)->currentText().trimmed(),
                  k == SezCAP::RinfLat ? "1+ 1 nastro" : "1 nastro");
        EXPECT_EQ(w.S().Nstrisce(k), 1);
        EXPECT_NEAR(w.S().Arinf(k), (k == SezCAP::RinfLat ? 2 : 1) * A5, 1e-15);
    }
    EXPECT_EQ(w.f<GrigliaRisultati>("TabPos")->rowCount(), 2);  // the heading and the one pair
}

// A file may hold more plies than a list offers (2 on the sides and for the wraps): the list
// shows the count in use in its box, never the placeholder, at opening (with one warning) and
// after the product is chosen again, which keeps the 3 plies; "elimina" brings the placeholder
// back. nastri_laterali_T: side pairs of product 5 with 3 plies, 3 × 0.225 = 0.675 mm;
// armata_inferiore with wraps of product 5 of 3 plies, lines 124 NStrati and 130 spRinf.
TEST(InpAllArm, APlyCountBeyondTheListShowsInItsBox) {
    QTemporaryDir cartella;
    const std::string fixtures = MIRADUX_FIXTURES;
    auto righe = prova::Righe(LeggiFile(fixtures + "/armata_inferiore.tra").value_or(""));
    righe.at(123) = "3";
    righe.at(129) = "0.000675";
    const std::string treStrati = cartella.filePath("fasce_3_strati.tra").toStdString();
    prova::Scrivi(treStrati, prova::Unisci(righe));
    struct Caso {
        const char* file;
        const char* strati;     // the ply list
        const char* prodotti;   // the product list
        const char* elimina;    // its "elimina"
        const char* spessore;   // the thickness box, mm
        const char* rinforzo;   // in the warning
    };
    const Caso casi[] = {
        {"nastri_laterali_T.tra", "NumStrCombo(2)", "RinfComb(2)", "eliminaRinf(2)", "SpesText(2)", "laterale"},
        {"fasce_3_strati.tra", "NumStrComboT(0)", "RinfCombT(0)", "eliminaTRinf", "SpText", "a taglio"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        const std::string percorso = std::string(c.file) == "fasce_3_strati.tra" ? treStrati : fixtures + "/" + c.file;
        Finestra w("D", [&](Progetto& P) { ASSERT_TRUE(CaricaFile(P, percorso).ok); });
        auto* strati = w.f<QComboBox>(c.strati);
        const auto mostra = [strati](const char* testo) {
            EXPECT_EQ(strati->currentIndex(), -1);
            EXPECT_EQ(strati->placeholderText().trimmed(), testo);
        };
        mostra("3 strati");
        const std::string avviso = std::string("Rinforzo ") + c.rinforzo +
                                   ": il numero di strati memorizzato (3) non è nell'elenco.\rIl dato memorizzato "
                                   "resta invariato.";
        const std::vector<std::string> avvisi = w.testi();
        EXPECT_EQ(std::count(avvisi.begin(), avvisi.end(), avviso), 1);
        prova::scegli(w.f<QComboBox>(c.prodotti), 0);  // product 5 again
        mostra("3 strati");
        EXPECT_EQ(w.casella(c.spessore)->text().trimmed(), "0.675");
        const bool taglio = std::string(c.rinforzo) == "a taglio";
        EXPECT_EQ(taglio ? w.T().KRinf : static_cast<int>(w.S().KRinf(2)), 5);
        EXPECT_EQ(taglio ? w.T().NStrati : w.S().NStrati(2), 3);
        EXPECT_EQ(w.testi(), avvisi);  // the warning is not given again
        w.f<QPushButton>(c.elimina)->click();
        mostra("N. strati");
    }
}

// A position whose product a file left without plies or strips opens as it is; a strip count
// chosen for it makes strips without fibre, which the OK refuses, saying what to do: the
// product chosen again gives them one ply, and the OK takes them. armata_inferiore with the
// bottom plies and strips at 0 (lines 24, 25); nastri_laterali_T with the side plies and pairs
// at 0 (lines 39, 40) and no pair heights (41, 42), as a beam within the slab thickness leaves
// them.
TEST(InpAllArm, TheOkRefusesAStripCountChosenForAProductWithoutPlies) {
    QTemporaryDir cartella;
    struct Caso {
        const char* fixture;
        std::vector<std::size_t> azzerate, tolte;  // lines set to 0, lines left out
        int k;
        int strisce, prodotto;  // the rows chosen
        const char* testo;
    };
    const Caso casi[] = {
        {"armata_inferiore", {24, 25}, {}, SezCAP::RinfInf, 1, 1,
         "Rinforzo inferiore: nessuno strato per i nastri del prodotto n. 6.\rScegliere di nuovo il prodotto, o "
         "eliminare il rinforzo."},
        {"nastri_laterali_T", {39, 40}, {41, 42}, SezCAP::RinfLat, 0, 0,
         "Rinforzo laterale: nessuno strato per i nastri del prodotto n. 5.\rScegliere di nuovo il prodotto, o "
         "eliminare il rinforzo."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fixture);
        auto righe = prova::Righe(LeggiFile(std::string(MIRADUX_FIXTURES) + "/" + c.fixture + ".tra").value_or(""));
        for (std::size_t r : c.azzerate) righe.at(r - 1) = "0";
        for (auto r = c.tolte.rbegin(); r != c.tolte.rend(); ++r) righe.erase(righe.begin() + static_cast<long>(*r - 1));
        const std::string file = cartella.filePath("senza_strati.tra").toStdString();
        prova::Scrivi(file, prova::Unisci(righe));
        Finestra w("D", [&](Progetto& P) { ASSERT_TRUE(CaricaFile(P, file).ok); });
        w.sink.messaggi.clear();
        prova::scegli(w.f<QComboBox>("NStrisceComb", c.k), c.strisce);
        ASSERT_EQ(w.S().Nstrisce(c.k), c.strisce + 1);
        ASSERT_EQ(w.S().NStrati(c.k), 0);
        w.f<QPushButton>("Ok")->click();
        EXPECT_TRUE(w.d->isVisible());
        const Messaggio rifiuto{"Impossibile accettare il dato!", c.testo, MsgIcon::Critical};
        EXPECT_EQ(w.sink.messaggi, std::vector<Messaggio>{rifiuto});
        prova::scegli(w.f<QComboBox>("RinfComb", c.k), c.prodotto);
        EXPECT_EQ(w.S().NStrati(c.k), 1);
        w.sink.messaggi.clear();
        w.f<QPushButton>("Ok")->click();
        EXPECT_EQ(w.d->result(), QDialog::Accepted);
        EXPECT_EQ(w.testi(), std::vector<std::string>{});
    }
}

// Side pairs of own geometry (edition "C") with a width but no thickness, or the reverse, are
// no strips: OK refuses them, saying what they lack, and the dialog stays open; with both sizes
// OK takes them.
TEST(InpAllArm, TheOkRefusesSidePairsWithoutASize) {
    const auto duePaia = DuePaia(0.05, 0.25);
    struct Caso {
        const char* larghezza;
        const char* spessore;
        const char* manca;  // nullptr: taken
    } casi[] = {{"10", "0", "spessore"}, {"0", "1.2", "larghezza"}, {"10", "1.2", nullptr}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.larghezza) + " " + c.spessore);
        Finestra w("C", duePaia);
        auto* poi = w.casella("taText");
        prova::scrivi(w.f<CasellaNumerica>("Text3", 2), c.larghezza, poi);
        prova::scrivi(w.f<CasellaNumerica>("SpesText", 2), c.spessore, poi);
        w.sink.messaggi.clear();
        w.f<QPushButton>("Ok")->click();
        if (!c.manca) {
            EXPECT_EQ(w.d->result(), QDialog::Accepted);
            EXPECT_TRUE(w.sink.messaggi.empty());
            continue;
        }
        EXPECT_TRUE(w.d->isVisible());
        const Messaggio rifiuto{"Impossibile accettare il dato!",
                                std::string("Nastri laterali senza ") + c.manca +
                                    ".\rIndicare larghezza e spessore dei nastri laterali, o toglierli.",
                                MsgIcon::Critical};
        EXPECT_EQ(w.sink.messaggi, std::vector<Messaggio>{rifiuto});
        // Given what they lack, they stay: the state saves and opens again as it stands.
        prova::scrivi(w.f<CasellaNumerica>("Text3", 2), "10", poi);
        prova::scrivi(w.f<CasellaNumerica>("SpesText", 2), "1.2", poi);
    }
}

// Fibres so close to the beam axis that the strips overlap at every spacing up to 10 m are
// refused by the angle box (edition "C", own geometry), with its reason (10 cm strips: 1000 ×
// sin 0.5° = 8.73 cm across the fibres), and by OK where the strips got their width after the
// angle.
TEST(InpAllArm, AnAngleAtWhichNoSpacingKeepsTheWrapsApartIsRefused) {
    const std::string motivo =
        "fibre inclinate di 0.5° sull'asse: nastri larghi 10 cm si sovrappongono a ogni passo fino al massimo di "
        "1000 cm";
    {
        Finestra w("C");
        w.geometriaTaglioPropria();
        w.fasceProprie("10", "0.225", "30");
        auto* poi = w.casella("taText");
        prova::scrivi(w.casella("BText"), "0.5", poi);
        EXPECT_NEAR(w.T().beta, 45 * Grado, 1e-12);
        EXPECT_EQ(w.testi(), std::vector<std::string>{"Il valore 0.5° non è ammesso: " + motivo +
                                                       ".\rLa casella mostra di nuovo il valore memorizzato."});
        prova::scrivi(w.casella("BText"), "1", poi);  // 1000 × sin 1° = 17.45 cm
        EXPECT_NEAR(w.T().beta, 1 * Grado, 1e-12);
        EXPECT_EQ(w.sink.messaggi.size(), 1u);
        // OK spaces them at the next centimetre above 10 / sin 1° = 572.96 cm.
        w.d->Ok_Click();
        EXPECT_FALSE(w.d->isVisible());
        EXPECT_NEAR(w.T().PasRinf, 5.73, 1e-12);
    }
    Finestra w("C");
    w.geometriaTaglioPropria();
    auto* poi = w.casella("taText");
    prova::scrivi(w.casella("BText"), "0.5", poi);  // no width yet: taken
    EXPECT_NEAR(w.T().beta, 0.5 * Grado, 1e-12);
    w.fasceProprie("10", "0.225", "30");
    w.f<QPushButton>("Ok")->click();
    EXPECT_TRUE(w.d->isVisible());
    EXPECT_EQ(w.sink.messaggi,
              (std::vector<Messaggio>{{"Impossibile accettare il dato!",
                                       "Rinforzo a taglio: " + motivo +
                                           ".\rIndicare un'inclinazione delle fibre più lontana dall'asse della "
                                           "trave, o nastri più stretti.",
                                       MsgIcon::Critical}}));
    // At 90° they go: within the largest spacing at d = 50 cm, min(max(25, 10), 30, 30) = 25 cm.
    prova::scrivi(w.casella("BText"), "90", poi);
    w.f<QPushButton>("Ok")->click();
    EXPECT_FALSE(w.d->isVisible());
    EXPECT_NEAR(w.T().PasRinf, 0.25, 1e-12);
}

// Wraps of a product without plies, as a file may hold them without a spacing, given a spacing
// in the dialog: OK refuses them, since the product gives them no fibre, until a ply count is
// chosen (the file would refuse them on its NStrati line).
TEST(InpAllArm, TheOkRefusesAProductsWrapsWithoutPlies) {
    Finestra w("D", [](Progetto& P) {
        TAGLIO& T = P.VerTaglio();
        T.KRinf = 5;
        T.NStrati = 0;
        T.BfRinf = B5;
        T.spRinf = T5;
        T.beta = 90 * Grado;
    });
    prova::scrivi(w.casella("paText"), "20", w.casella("taText"));
    w.f<QPushButton>("Ok")->click();
    EXPECT_TRUE(w.d->isVisible());
    EXPECT_EQ(w.sink.messaggi,
              (std::vector<Messaggio>{{"Impossibile accettare il dato!",
                                       "Rinforzo a taglio: nessuno strato per nastri a taglio di un prodotto con "
                                       "larghezza, spessore e passo.\rScegliere il numero di strati del rinforzo a "
                                       "taglio.",
                                       MsgIcon::Critical}}));
    // One ply: 0.225 mm, and the area of product 5 over the spacing, 2.25e-5 / (0.20 / 100).
    prova::scegli(w.f<QComboBox>("NumStrComboT(0)"), 0);
    w.f<QPushButton>("Ok")->click();
    EXPECT_FALSE(w.d->isVisible());
    EXPECT_NEAR(w.T().spRinf, T5, 1e-15);
    EXPECT_NEAR(w.T().Arinf, A5 / (0.20 / 100), 1e-12);
}

// The plies that a list gives the strips keep them within the thickness a strip may have,
// 100 mm, as the thickness boxes and the project file do: a count or a product that would go
// beyond is refused with the thickness it would give, and the stored one stays. Strips of
// product 9, which the table lacks, keep their thickness per ply (the bottom one of 20 mm:
// 6 plies make 120 mm, 5 the 100 mm at the limit; the wraps' of 60 mm: 2 plies make 120 mm);
// strips of 500 plies, which a file may hold, given product 5 of 0.225 mm: 112.5 mm.
TEST(InpAllArm, PliesThatMakeAStripThickerThanAnyAreRefused) {
    const auto rifiuto = [](const char* dove, const char* strati, const char* spessore) {
        return Messaggio{kTitoloDatoRifiutato,
                         std::string("Rinforzo ") + dove + ": lo spessore di " + strati + " strati, " + spessore +
                             " mm, non è ammesso: valore oltre il massimo di 100 mm.\rIl dato memorizzato resta "
                             "invariato.",
                         MsgIcon::Critical};
    };
    {
        Finestra w("D", [](Progetto& P) {
            prova::nastriPropri(P, 9, 9);
            P.Sezione().setNStrati(SezCAP::RinfInf, 1);
            P.Sezione().setspRinf(SezCAP::RinfInf, 0.02);
            P.VerTaglio().spRinf = 0.06;
        });
        w.sink.messaggi.clear();
        auto* strati = w.f<QComboBox>("NumStrCombo", SezCAP::RinfInf);
        prova::scegli(strati, 5);
        EXPECT_EQ(w.S().NStrati(SezCAP::RinfInf), 1);
        EXPECT_NEAR(w.S().spRinf(SezCAP::RinfInf), 0.02, 1e-15);
        EXPECT_EQ(strati->currentIndex(), 0);
        prova::scegli(w.f<QComboBox>("NumStrComboT(0)"), 1);
        EXPECT_EQ(w.T().NStrati, 1);
        EXPECT_NEAR(w.T().spRinf, 0.06, 1e-15);
        EXPECT_EQ(w.f<QComboBox>("NumStrComboT(0)")->currentIndex(), 0);
        EXPECT_EQ(w.sink.messaggi, (std::vector<Messaggio>{rifiuto("inferiore", "6", "120"),
                                                           rifiuto("a taglio", "2", "120")}));
        prova::scegli(strati, 4);
        EXPECT_NEAR(w.S().spRinf(SezCAP::RinfInf), 0.1, 1e-15);
        EXPECT_EQ(w.sink.messaggi.size(), 2u);
    }
    {
        Finestra w("D", [](Progetto& P) {
            SezCAP& S = P.Sezione();
            S.setKRinf(SezCAP::RinfSup, 9);
            S.setNStrati(SezCAP::RinfSup, 500);
            S.setNstrisce(SezCAP::RinfSup, 1);
            S.setBfRinf(SezCAP::RinfSup, 0.10);
            S.setspRinf(SezCAP::RinfSup, 0.05);
            S.setArinf(SezCAP::RinfSup, 0.10 * 0.05);
            prova::nastriPropri(P, 0, 9);
            P.VerTaglio().NStrati = 500;
        });
        w.sink.messaggi.clear();
        prova::scegli(w.f<QComboBox>("RinfComb", SezCAP::RinfSup), 0);
        EXPECT_EQ(w.S().KRinf(SezCAP::RinfSup), 9);
        EXPECT_NEAR(w.S().spRinf(SezCAP::RinfSup), 0.05, 1e-15);
        prova::scegli(w.f<QComboBox>("RinfCombT(0)"), 0);
        EXPECT_EQ(w.T().KRinf, 9);
        EXPECT_EQ(w.f<QComboBox>("RinfCombT(0)")->currentIndex(), -1);
        EXPECT_EQ(w.sink.messaggi, (std::vector<Messaggio>{rifiuto("superiore", "500", "112.5"),
                                                           rifiuto("a taglio", "500", "112.5")}));
    }
}
