#include "input/InpGeom.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <gtest/gtest.h>

#include "canvas/PictureBox.h"
#include "checks/RinforzoDiProva.h"
#include "checks/TAGLIO.h"
#include "input/ProvaInput.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/SezCAPDraw.h"
#include "project/Conferme.h"
#include "project/ProjectFile.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

// The picture shows nothing but its background.
bool vuota(const PictureBox* f) {
    const QImage img = f->image();
    const QRgb fondo = f->backColor().rgb();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != fondo) return false;
    return true;
}

void sezioneT(SezCAP& S) { sezioneAT(S, 0.80, 0.10, 0.30, 0.40); }

// Side pairs of product 5 (0.10 m tall, one ply) at the heights given (m): area 2 × 0.0000225 m²
// a pair.
void coppieProdotto5(SezCAP& S, std::initializer_list<double> quote) {
    const int n = static_cast<int>(quote.size());
    S.setKRinf(SezCAP::RinfLat, 5);
    S.setNStrati(SezCAP::RinfLat, 1);
    S.setNstrisce(SezCAP::RinfLat, n);
    S.setBfRinf(SezCAP::RinfLat, 0.10);
    S.setspRinf(SezCAP::RinfLat, 0.000225);
    S.setArinf(SezCAP::RinfLat, 2 * n * 0.0000225);
    int i = 0;
    for (double y : quote) S.setPosStrati(++i, y);
}

QStringList righe(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

}  // namespace

TEST(InpGeom, ATSectionTypedInTheBoxesShowsItsHeightAndProperties) {
    ProgettoDialoghi n;
    InpGeom d(n.P);
    attiva(d);
    EXPECT_EQ(d.windowTitle(), "Dati geometrici della sezione");
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "BText(0)"));
    trova<QRadioButton>(d, "FormaOpt(1)")->click();
    EXPECT_FALSE(trova(d, "BText(0)")->isEnabled());
    EXPECT_EQ(n.P.Sezione().Nt, 2);

    // b1, h1, b2, h2 in turn: Enter goes on along the ring and never presses OK.
    scrivi(trova(d, "BText(1)"), "80");
    detta({"10", "30", "40"});
    EXPECT_EQ(QApplication::focusWidget(), trova(d, "BText(1)"));
    EXPECT_TRUE(d.isVisible());
    const SezCAP& S = n.P.Sezione();
    EXPECT_DOUBLE_EQ(S.Tr(1, 1), 0.80);
    EXPECT_DOUBLE_EQ(S.Tr(1, 2), 0.80);
    EXPECT_DOUBLE_EQ(S.Tr(1, 3), 0.10);
    EXPECT_DOUBLE_EQ(S.Tr(2, 2), 0.30);
    EXPECT_DOUBLE_EQ(S.Tr(2, 3), 0.40);
    EXPECT_EQ(trova(d, "hText(2)")->text(), " 40.0");
    EXPECT_EQ(testo(d, "HView"), " 50.0");
    // Flange 80 × 10 and web 30 × 40 cm: A = 800 + 1200 = 2000 cm²; centroid
    // (800 × 45 + 1200 × 20) / 2000 = 30 cm above the bottom, 20 cm below the top;
    // J = 80 × 10³/12 + 800 × 15² + 30 × 40³/12 + 1200 × 10² = 466666.67 cm⁴.
    EXPECT_EQ(testo(d, "geoView(1)"), "2000.00");
    EXPECT_EQ(testo(d, "geoView(2)"), " 20.0");
    EXPECT_EQ(testo(d, "geoView(3)"), " 30.0");
    EXPECT_EQ(testo(d, "geoView(4)"), "466666.67");
    EXPECT_FALSE(vuota(trova<PictureBox>(d, "SezGraph")));
    fotografa(d);

    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.successivo(), Dialogo::Nessuno);
    EXPECT_TRUE(n.P.CalcEseguito(1));
    EXPECT_TRUE(n.P.MCalcAbilitato);
    EXPECT_NEAR(S.Cg(3, 1), 0.30, 1e-12);
    EXPECT_DOUBLE_EQ(n.P.VerTaglio().Bw, 0.30);
}

TEST(InpGeom, AnotherKindAsksBeforeItClearsTheLayers) {
    // The T outline is there: another kind asks first; No keeps kind, outline and boxes.
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si);
        ProgettoDialoghi n;
        n.sink.risposta = si;
        sezioneT(n.P.Sezione());
        InpGeom d(n.P);
        attiva(d);
        EXPECT_EQ(trova(d, "BText(2)")->text(), " 30.0");
        EXPECT_FALSE(vuota(trova<PictureBox>(d, "SezGraph")));
        trova<QRadioButton>(d, "FormaOpt(0)")->click();
        ASSERT_EQ(n.sink.domande.size(), 1u);
        EXPECT_EQ(n.sink.domande[0], (Messaggio{"Attenzione!", DomandaForma, MsgIcon::Question}));
        const SezCAP& S = n.P.Sezione();
        if (!si) {
            EXPECT_EQ(S.Forma, 1);
            EXPECT_EQ(S.Nt, 2);
            EXPECT_DOUBLE_EQ(S.Tr(1, 1), 0.80);
            EXPECT_DOUBLE_EQ(S.Tr(2, 3), 0.40);
            EXPECT_TRUE(trova<QRadioButton>(d, "FormaOpt(1)")->isChecked());
            EXPECT_FALSE(trova<QRadioButton>(d, "FormaOpt(0)")->isChecked());
            EXPECT_TRUE(trova(d, "BText(2)")->isEnabled());
            EXPECT_FALSE(trova(d, "BText(0)")->isEnabled());
            EXPECT_EQ(trova(d, "BText(2)")->text(), " 30.0");
            EXPECT_EQ(testo(d, "HView"), " 50.0");
            EXPECT_EQ(testo(d, "geoView(1)"), "2000.00");
            EXPECT_FALSE(vuota(trova<PictureBox>(d, "SezGraph")));
            continue;
        }
        EXPECT_EQ(S.Nt, 1);
        EXPECT_EQ(S.Forma, 0);
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c) EXPECT_EQ(S.Tr(r, c), 0);
        for (const char* b : {"BText(0)", "hText(0)", "BText(1)", "hText(2)"}) EXPECT_EQ(trova(d, b)->text(), "") << b;
        EXPECT_EQ(testo(d, "HView"), "");
        EXPECT_EQ(testo(d, "geoView(1)"), "");
        EXPECT_TRUE(vuota(trova<PictureBox>(d, "SezGraph")));

        // The same kind again changes nothing and asks nothing.
        scrivi(trova(d, "BText(0)"), "25");
        trova<QRadioButton>(d, "FormaOpt(0)")->click();
        EXPECT_DOUBLE_EQ(S.Tr(1, 1), 0.25);
        EXPECT_EQ(trova(d, "BText(0)")->text(), " 25.0");
        EXPECT_EQ(n.sink.domande.size(), 1u);
        // A width without height draws nothing yet.
        EXPECT_TRUE(vuota(trova<PictureBox>(d, "SezGraph")));
    }

    // An outline holding no layer changes its kind without a question.
    ProgettoDialoghi n;
    InpGeom d(n.P);
    attiva(d);
    trova<QRadioButton>(d, "FormaOpt(2)")->click();
    EXPECT_EQ(n.P.Sezione().Forma, 2);
    EXPECT_TRUE(n.sink.domande.empty());
}

TEST(InpGeom, GenericOutlineRowEditor) {
    ProgettoDialoghi n;
    InpGeom d(n.P);
    attiva(d);
    trova<QRadioButton>(d, "FormaOpt(2)")->click();
    CasellaNumerica* bs = trova(d, "Geo(1)");
    CasellaNumerica* h = trova(d, "Geo(3)");
    auto* lista = trova<QListWidget>(d, "List1");
    bs->setFocus();
    EXPECT_EQ(testo(d, "LivCor"), "  1");
    QTest::keyClick(bs, Qt::Key_Up);  // layer 1: Up does nothing
    EXPECT_EQ(QApplication::focusWidget(), bs);

    // Down through layers 1 and 2 without typing, then layer 3 only.
    for (int i = 0; i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(testo(d, "LivCor"), "  3");
    detta({"30", "30", "100"});
    EXPECT_EQ(d.strato(), 4);
    const SezCAP& S = n.P.Sezione();
    EXPECT_EQ(S.Nt, 3);
    EXPECT_EQ(righe(lista), QStringList({"trap. 1:   0.0    0.0    0.0", "trap. 2:   0.0    0.0    0.0",
                                         "trap. 3:  30.0   30.0  100.0"}));
    EXPECT_EQ(testo(d, "HView"), "100.0");
    EXPECT_EQ(testo(d, "geoView(1)"), "");  // the top layer has no width yet

    // Up from the top width goes back to the height of the layer above.
    QTest::keyClick(bs, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), h);
    EXPECT_EQ(d.strato(), 3);
    EXPECT_EQ(h->text(), "100.0");
    EXPECT_EQ(lista->currentRow(), 2);

    // A click on a line makes its layer current; one below the lines makes layer 1 current.
    clicRiga(lista, 1);
    EXPECT_EQ(d.strato(), 2);
    EXPECT_EQ(QApplication::focusWidget(), bs);
    clicRiga(lista, -1);
    EXPECT_EQ(d.strato(), 1);

    // The keys never go past layer 50.
    for (int i = 0; i < 49 * 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(d.strato(), 50);
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(d.strato(), 50);
    EXPECT_EQ(QApplication::focusWidget(), bs);
    EXPECT_EQ(S.Nt, 3);  // passing through stores nothing

    // Layers 1 and 2 have no size: OK names the first and the dialog stays open.
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(n.sink.messaggi.size(), 1u);
    EXPECT_EQ(n.sink.messaggi[0].testo,
              "Lo strato 1 della sezione ha larghezza superiore, larghezza inferiore e altezza nulle" +
                  std::string(TestoStratoSenzaAltezza));
    EXPECT_FALSE(n.P.CalcEseguito(1));
}

// Enter on a refused height moves on to the next layer and leaves the layer at height 0: OK
// refuses the outline, naming the layer, and the dialog stays open until it has a height.
TEST(InpGeom, OkRefusesALayerLeftAtHeightZero) {
    ProgettoDialoghi n;
    InpGeom d(n.P);
    attiva(d);
    trova<QRadioButton>(d, "FormaOpt(2)")->click();
    trova(d, "Geo(1)")->setFocus();
    detta({"100", "100", "20", "30", "30", "1200"});  // 12 m: refused, and on to layer 3
    EXPECT_EQ(d.strato(), 3);
    const SezCAP& S = n.P.Sezione();
    EXPECT_EQ(S.Nt, 2);
    EXPECT_EQ(S.Tr(2, 3), 0);
    n.sink.messaggi.clear();
    for (const char* pulsante : {"Ok", "Command2"}) {
        trova<QPushButton>(d, pulsante)->click();
        EXPECT_TRUE(d.isVisible()) << pulsante;
    }
    EXPECT_FALSE(d.close());  // the close box confirms as OK: the outline changed
    EXPECT_TRUE(d.isVisible());
    const Messaggio rifiuto{"Impossibile accettare il dato!",
                            "Lo strato 2 della sezione ha altezza nulla.\rIndicare l'altezza dello strato.",
                            MsgIcon::Critical};
    EXPECT_EQ(n.sink.messaggi, (std::vector<Messaggio>{rifiuto, rifiuto, rifiuto}));
    EXPECT_FALSE(n.P.CalcEseguito(1));

    clicRiga(trova<QListWidget>(d, "List1"), 1);
    detta({"30", "30", "40"});
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(n.sink.messaggi.size(), 3u);
    EXPECT_TRUE(n.P.MCalcAbilitato);
}

// sezione_T with its web raised to 9.95 m under the flange of 12 cm: each height keeps to 10 m,
// but the section, 10.07 m, is taller than any beam. OK refuses it, names the total and stays
// open; 9.88 m makes the 10 m that a section may have.
TEST(InpGeom, OkRefusesLayersTallerThanAnySectionTogether) {
    ProgettoDialoghi n;
    ASSERT_TRUE(CaricaFile(n.P, QDir(MIRADUX_FIXTURES).filePath("sezione_T.tra").toStdString()).ok);
    n.sink.messaggi.clear();
    InpGeom d(n.P);
    attiva(d);
    scrivi(trova(d, "hText(2)"), "995");
    EXPECT_DOUBLE_EQ(n.P.Sezione().Tr(2, 3), 9.95);
    EXPECT_EQ(testo(d, "HView"), "1007.0");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(n.sink.messaggi,
              (std::vector<Messaggio>{{kTitoloDatoRifiutato,
                                       "Le altezze degli strati non sono ammesse: sezione alta in totale 1007 cm, "
                                       "oltre il massimo di 1000 cm.\rIndicare strati di altezza minore.",
                                       MsgIcon::Critical}}));
    scrivi(trova(d, "hText(2)"), "988");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_NEAR(n.P.Sezione().Htot(), 10, 1e-12);
}

TEST(InpGeom, OpensAGenericOutlineOnItsFirstLayer) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    S.Forma = 2;
    S.Nt = 2;
    for (auto [r, bs, bi, h] : {std::tuple{1, 0.60, 0.60, 0.12}, std::tuple{2, 0.30, 0.20, 0.48}}) {
        S.setTr(r, 1, bs);
        S.setTr(r, 2, bi);
        S.setTr(r, 3, h);
    }
    InpGeom d(n.P);
    attiva(d);
    EXPECT_TRUE(trova<QRadioButton>(d, "FormaOpt(2)")->isChecked());
    EXPECT_EQ(trova(d, "Geo(1)")->text(), " 60.0");
    EXPECT_EQ(trova(d, "Geo(3)")->text(), " 12.0");
    EXPECT_EQ(trova<QListWidget>(d, "List1")->count(), 2);
    EXPECT_EQ(testo(d, "HView"), " 60.0");
    // 60 × 12 + (30 + 20) / 2 × 48 = 720 + 1200 = 1920 cm².
    EXPECT_EQ(testo(d, "geoView(1)"), "1920.00");
    EXPECT_EQ(S.Nt, 2);
}

TEST(InpGeom, ABoxPassedThroughKeepsTheValueItShowsRounded) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    S.setTr(1, 1, 0.12345);
    S.setTr(1, 2, 0.12345);
    S.setTr(1, 3, 0.4567);
    InpGeom d(n.P);
    attiva(d);
    EXPECT_EQ(trova(d, "BText(0)")->text(), " 12.3");
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(S.Tr(1, 1), 0.12345);
    EXPECT_EQ(S.Tr(1, 2), 0.12345);
    EXPECT_EQ(S.Tr(1, 3), 0.4567);
    EXPECT_EQ(testo(d, "HView"), " 45.7");  // the other leaving steps still run
}

TEST(InpGeom, TheCloseBoxConfirmsAsOk) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    livello(S, 1, 2, 0.016, 0.60);
    InpGeom d(n.P);
    attiva(d);
    scrivi(trova(d, "BText(0)"), "30");
    QTest::keyClicks(trova(d, "hText(0)"), "50");  // typed, not yet left
    trova<QCheckBox>(d, "TravSpessore")->setChecked(true);
    trova(d, "hText(0)")->setFocus();
    EXPECT_TRUE(d.close());
    EXPECT_DOUBLE_EQ(S.Tr(1, 3), 0.50);
    EXPECT_EQ(S.Nl, 0);
    // The level removed is named, as when strand levels or side pairs go with it.
    ASSERT_EQ(n.sink.messaggi.size(), 1u);
    EXPECT_EQ(n.sink.messaggi[0].testo, std::string(TestoPuliziaGeometria) +
                                            ":\r- livello di armatura 1: 2 ø 16 a 60 cm\rLa sezione è alta 50 cm.");
    EXPECT_TRUE(S.TraveSpessore);
    EXPECT_TRUE(n.P.MCalcAbilitato);
    EXPECT_FALSE(n.P.DatiSalvati);
    EXPECT_NEAR(n.P.VerTaglio().Ac, 0.15, 1e-12);
    EXPECT_EQ(d.successivo(), Dialogo::Nessuno);
}

// "Rinforzo" and "Armatura " confirm a changed outline and ask for their dialog; left
// untouched, they ask for it and confirm nothing, as OK then does.
TEST(InpGeom, RinforzoAndArmaturaConfirmAndAskForTheirDialog) {
    struct Caso {
        bool rinforzo;
        const char* pulsante;
        Dialogo atteso;
        bool cambia;
    } casi[] = {{true, "Command1", Dialogo::Rinforzo, true},
                {false, "Command2", Dialogo::Armatura, true},
                {true, "Command1", Dialogo::Rinforzo, false},
                {false, "Command2", Dialogo::Armatura, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.pulsante) + (c.cambia ? " changed" : " untouched"));
        ProgettoDialoghi n;
        n.P.DatiSalvati = true;
        InpGeom d(n.P, nullptr, c.rinforzo);
        attiva(d);
        EXPECT_EQ(trova<QPushButton>(d, "Command1")->isEnabled(), c.rinforzo);
        EXPECT_EQ(trova<QPushButton>(d, "Command1")->text(), "Rinforzo");
        EXPECT_EQ(trova<QPushButton>(d, "Command2")->text(), "Armatura ");
        if (c.cambia) detta({"30", "50"});
        trova<QPushButton>(d, c.pulsante)->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.successivo(), c.atteso);
        EXPECT_EQ(n.P.CalcEseguito(1), c.cambia);
        EXPECT_EQ(n.P.DatiSalvati, !c.cambia);
    }
}

TEST(InpGeom, AnOutlineWithoutLayersIsConfirmedAsItStands) {
    // A generic outline chosen and left empty: no layer in use, bar levels outside it.
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    livello(S, 1, 2, 0.016, 0.05);
    n.P.setCalcEseguito(1, true);
    InpGeom d(n.P);
    attiva(d);
    trova<QRadioButton>(d, "FormaOpt(2)")->click();
    trova(d, "Geo(2)")->setFocus();
    trova(d, "Geo(1)")->setFocus();
    EXPECT_EQ(S.Nt, 0);
    EXPECT_EQ(trova<QListWidget>(d, "List1")->count(), 0);
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_EQ(S.Nl, 0);  // every height is at or above a total height of 0
    EXPECT_FALSE(n.P.MCalcAbilitato);
    EXPECT_EQ(n.P.VerTaglio().Bw, 0);
    EXPECT_EQ(S.Cg(1, 3), 0);
}

// An outline narrowed after the strips were chosen: OK says that they no longer fit their
// face, and the project keeps them, saves and opens again (ProgettoDialoghi).
TEST(InpGeom, NarrowingBelowTheStripsSaysTheyNoLongerFit) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    rettangolo(S, 0.30, 0.50);
    livello(S, 1, 3, 0.016, 0.04);
    nastriDelProdotto(S, n.P.Archivio, SezCAP::RinfInf, 6, 2);  // two strips of 15 cm
    n.P.setCalcEseguito(1, true);
    InpGeom d(n.P);
    attiva(d);
    scrivi(trova(d, "BText(0)"), "27");
    trova<QPushButton>(d, "Ok")->click();
    ASSERT_FALSE(n.sink.messaggi.empty());
    EXPECT_EQ(n.sink.messaggi.back(),
              (Messaggio{"Attenzione!",
                         "Il rinforzo inferiore (2 nastri da 15 cm) non entra nella faccia inferiore della sezione, "
                         "larga 27 cm" + std::string(TestoStrisceFuori),
                         MsgIcon::Warning}));
    EXPECT_DOUBLE_EQ(S.Tr(1, 1), 0.27);
    EXPECT_EQ(S.Nstrisce(SezCAP::RinfInf), 2);
    EXPECT_TRUE(n.P.MCalcAbilitato);
}

// Lowering the outline from 60 to 50 cm takes off the bar level at 56 cm, the strand level at
// 55 cm and the side pair from 45 to 55 cm: OK removes them and names them in one message,
// the force and the side area follow what is left, and the project saves and opens again
// (ProgettoDialoghi).
TEST(InpGeom, LoweringTheOutlineRemovesStrandLevelsAndSidePairsItNoLongerHolds) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    rettangolo(S, 0.30, 0.60);
    livello(S, 1, 3, 0.016, 0.04);
    livello(S, 2, 2, 0.016, 0.56);
    trefoli(S, 1, 4, 0.06);
    trefoli(S, 2, 2, 0.55);
    n.P.SigTrf = 1.0e6;
    coppieProdotto5(S, {0.05, 0.20, 0.45});
    n.P.setCalcEseguito(1, true);
    InpGeom d(n.P);
    attiva(d);
    scrivi(trova(d, "hText(0)"), "50");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_EQ(n.sink.messaggi, (std::vector<Messaggio>{{"ATTENZIONE!",
                                                        std::string(TestoPuliziaGeometria) +
                                                            ":\r- livello di armatura 2: 2 ø 16 a 56 cm"
                                                            "\r- livello di trefoli 2: 2 ø 12.5 a 55 cm"
                                                            "\r- coppia di nastri laterali 3: da 45 a 55 cm"
                                                            "\rLa sezione è alta 50 cm.",
                                                        MsgIcon::Warning}}));
    EXPECT_EQ(S.Nl, 1);
    ASSERT_EQ(S.Np, 1);
    EXPECT_DOUBLE_EQ(S.Ap(1, 2), 0.06);
    // P = 1.0e6 kN/m² × 4 × 0.93e-4 m² = 372 kN, 6 cm above the bottom, 19 cm below the
    // centroid of the 50 cm section.
    EXPECT_NEAR(n.P.Pfin, 372, 1e-9);
    EXPECT_NEAR(n.P.Mprec, 372 * (0.06 - 0.25), 1e-9);
    EXPECT_EQ(S.Nstrisce(SezCAP::RinfLat), 2);
    EXPECT_DOUBLE_EQ(S.PosStrati(2), 0.20);
    EXPECT_NEAR(S.Arinf(SezCAP::RinfLat), 2 * 2 * 0.0000225, 1e-15);
}

// A box takes no value that the project file would refuse: a width of 51 m or a height of
// 12 m stays out, while the deck of a road bridge, 12 m wide, is taken.
TEST(InpGeom, ASizeBeyondAnyBeamIsNotStored) {
    ProgettoDialoghi n;
    InpGeom d(n.P);
    attiva(d);
    scrivi(trova(d, "BText(0)"), "1200");
    EXPECT_DOUBLE_EQ(n.P.Sezione().Tr(1, 1), 12);
    scrivi(trova(d, "BText(0)"), "5100");
    EXPECT_DOUBLE_EQ(n.P.Sezione().Tr(1, 1), 12);
    EXPECT_EQ(trova(d, "BText(0)")->text(), "1200.0");
    scrivi(trova(d, "hText(0)"), "50");
    scrivi(trova(d, "hText(0)"), "1200");
    EXPECT_DOUBLE_EQ(n.P.Sezione().Tr(1, 3), 0.50);
}


namespace {
// The T of 100 × 20 over a web 30 × 50, with two pairs of product 5 on the web's face at 5 and
// 40 cm.
void TConCoppie(SezCAP& S) {
    sezioneAT(S, 1.00, 0.20, 0.30, 0.50);
    livello(S, 1, 3, 0.016, 0.04);
    coppieProdotto5(S, {0.05, 0.40});
}
}  // namespace

// The web lowered to 40 cm leaves the pair from 40 to 50 cm on the flange's side, off the flat
// face the strips are glued to, although within the 60 cm of the section: the picture leaves it
// out (it shows what the section with the lower pair alone shows), and OK removes it, saying
// where the face ends; the side area follows the one pair left (ProgettoDialoghi).
TEST(InpGeom, LoweringTheWebUnderASidePairLeavesItOutOfThePictureAndOkRemovesIt) {
    ProgettoDialoghi n;
    SezCAP& S = n.P.Sezione();
    TConCoppie(S);
    n.P.setCalcEseguito(1, true);
    InpGeom d(n.P);
    attiva(d);
    scrivi(trova(d, "hText(2)"), "40");
    ASSERT_DOUBLE_EQ(S.Tr(2, 3), 0.40);

    const auto* figura = trova<PictureBox>(d, "SezGraph");
    PictureBox attesa;
    attesa.setFixedSize(figura->size());
    attesa.setBackColor(figura->backColor());
    SezCAP unaCoppia = S;
    unaCoppia.setNstrisce(SezCAP::RinfLat, 1);
    Draw(unaCoppia, attesa.canvas(), true, n.P.Archivio, n.P.VerTaglio().OkSol, n.P.VerTaglio().Hsol);
    EXPECT_TRUE(figura->image() == attesa.image());

    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(n.sink.messaggi, (std::vector<Messaggio>{{"ATTENZIONE!",
                                                        std::string(TestoPuliziaGeometria) +
                                                            ":\r- coppia di nastri laterali 2: da 40 a 50 cm"
                                                            "\rLa sezione è alta 60 cm; il fianco piano arriva a "
                                                            "40 cm, dove la sezione cambia larghezza.",
                                                        MsgIcon::Warning}}));
    EXPECT_EQ(S.Nstrisce(SezCAP::RinfLat), 1);
    EXPECT_NEAR(S.Arinf(SezCAP::RinfLat), 2 * 1 * 0.0000225, 1e-15);
}

// A beam 92 cm high lowered to 40 cm: its wraps' spacing of 36 cm at 45°, 25 cm wide, was within
// the largest, 0.5 d = 0.4385 m across the fibres, and is no more: with d = 0.357 m the largest
// is the strip width, 0.25 m, 0.25 / sin 45° = 35.36 cm along the axis. OK brings the spacing
// to 35 cm at once with the strengthening dialog's warning, and the area follows: one ply of
// VXM 400/25, 0.25 × 0.000225 = 5.625e-5 m² a strip, over 0.35 / 100 (ProgettoDialoghi).
TEST(InpGeom, LoweringTheBeamBringsTheWrapsWithinTheirLargestSpacing) {
    ProgettoDialoghi n;
    ASSERT_TRUE(CaricaFile(n.P, QDir(MIRADUX_FIXTURES).filePath("laterali_trefoli_1.tra").toStdString()).ok);
    const TAGLIO& T = n.P.VerTaglio();
    ASSERT_NEAR(T.PasRinf, 0.36, 1e-12);
    n.sink.messaggi.clear();
    InpGeom d(n.P);
    attiva(d);
    scrivi(trova(d, "hText(0)"), "40");
    trova<QPushButton>(d, "Ok")->click();
    EXPECT_FALSE(d.isVisible());
    // At d = 40 − 4.3 cm the largest spacing across the fibres is the strips' own width,
    // min(max(0.5 d, 25), 75, 45) = 25 cm: 35 cm along the axis would leave them 24.75 cm apart,
    // over each other, so they touch at 25 / sin 45° = 35.36 cm.
    const double touching = 0.25 / std::sin(Radianti(45));
    const Messaggio passo{"Attenzione!",
                          "Il passo fra le strisce non rispetta le limitazioni previste\rdovrà essere p <=  35.36"
                          "\ril programma assumerà p =  35.36 cm",
                          MsgIcon::Warning};
    EXPECT_EQ(std::count(n.sink.messaggi.begin(), n.sink.messaggi.end(), passo), 1);
    EXPECT_NEAR(T.PasRinf, touching, 1e-12);
    EXPECT_NEAR(T.pasRinf1, 0.25, 1e-12);
    EXPECT_FALSE(NastriSovrapposti(T.PasRinf, T.beta, T.BfRinf));
    EXPECT_NEAR(T.Arinf, 0.25 * 0.000225 / (touching / 100), 1e-12);
}
