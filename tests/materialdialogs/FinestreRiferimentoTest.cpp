// The small windows beside the materials dialogs: the design-value options, the two
// tables of CNR-DT 200 values and the historical steel types.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include "materials/MATERIALI.h"
#include "materialdialogs/CNR1frm.h"
#include "materialdialogs/CNRfrm.h"
#include "materialdialogs/OptionFrm.h"
#include "materialdialogs/tipologie.h"
#include "ProvaMateriali.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

// The texts of every label of the window.
QStringList Testi(QWidget& w) {
    QStringList t;
    // findChildren searches the whole widget tree, so labels nested inside frames or group boxes
    // are collected too.
    for (auto* l : w.findChildren<QLabel*>()) t << l->text();
    return t;
}

// Delivers a button-less mouse move at local point (2, 2) straight to the widget, synchronously,
// so the effect can be checked on the next line.
void MuoviSu(QWidget* w) {
    // The global position is mapped from the same local point so that both coordinates of the
    // event agree.
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(OptionFrm, ShowsAndStoresTheChoicesOfTheMaterials) {
    ProgettoNuovo n;
    MATERIALI& m = n.P.Materiali();
    OptionFrm dlg(m);
    Apri(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Proprietà dei materiali - valori di calcolo");
    // On a new project the defaults are the second flexure option and the third shear option.
    EXPECT_TRUE(Figlio<QRadioButton>(dlg, "OpFlex_1")->isChecked());
    EXPECT_TRUE(Figlio<QRadioButton>(dlg, "OpTaglio_2")->isChecked());
    EXPECT_EQ(Figlio<QRadioButton>(dlg, "OpTaglio_2")->text(), "i valori medi divisi per FC e per i coeff. parziali");
    EXPECT_TRUE(Testi(dlg).contains("per le proprietà dei materiali usare:"));
    Fotografa(dlg);
    Figlio<QAbstractButton>(dlg, "OpFlex_0")->click();
    Figlio<QAbstractButton>(dlg, "OpTaglio_1")->click();
    Figlio<QAbstractButton>(dlg, "Command1")->click();
    // The clicked button's suffix is what gets stored: OpFlex_0 gives 0 and OpTaglio_1 gives 1,
    // once Command1 accepts.
    EXPECT_EQ(m.MediFlex, 0);
    EXPECT_EQ(m.MediTag, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // A stored choice outside the options selects none and stays (no file holds it now).
    n.riapri = false;
    // These values are set directly, so reopening is switched off above to keep the destructor
    // from checking a save that no dialog or file produces.
    m.MediFlex = 5;
    m.MediTag = -2;
    OptionFrm altro(m);
    Apri(altro);
    // A checkedId of -1 means no button in the group is checked.
    EXPECT_EQ(Figlio<QButtonGroup>(altro, "OpFlex")->checkedId(), -1);
    EXPECT_EQ(Figlio<QButtonGroup>(altro, "OpTaglio")->checkedId(), -1);
    // Only opening the dialog leaves the stored values untouched.
    EXPECT_EQ(m.MediFlex, 5);
    EXPECT_EQ(m.MediTag, -2);
}

TEST(CNRfrm, ShowsTheConversionFactors) {
    CNRfrm dlg;
    Apri(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Valori proposti dalle istruzioni CNR-DT 200/2004");
    const QStringList t = Testi(dlg);
    for (const char* atteso : {"FATTORE DI CONVERSIONE AMBIENTALE", "FATTORE DI CONVERSIONE PER EFFETTI DI LUNGA DURATA",
                               "Esposizione esterna\n(ponti, colonne e parcheggi)", " Vetro / Epossidica", "0.65",
                               "Ciclico (fatica)", "Tutte", "Modalità di carico"})
        EXPECT_TRUE(t.contains(atteso)) << atteso;
    EXPECT_EQ(t.count("0.85"), 3);  // carbon outside and aggressive, aramid inside
    Fotografa(dlg);
    Figlio<QAbstractButton>(dlg, "Command1")->click();
    // Command1 closes the window rather than leaving it open.
    EXPECT_FALSE(dlg.isVisible());
}

TEST(CNR1frm, PanelsShowUnderTheSystemHeadingsAndHideOverTheBackground) {
    CNR1frm dlg;
    Apri(dlg);
    auto* p0 = Figlio<QLabel>(dlg, "ToolTipView_0");
    auto* p1 = Figlio<QLabel>(dlg, "ToolTipView_1");
    // Both hint panels start out visible as soon as the window opens.
    EXPECT_TRUE(p0->isVisible());
    EXPECT_TRUE(p1->isVisible());
    EXPECT_TRUE(p1->text().startsWith("Sistemi FRP di cui si disponga delle sole prove\n di caratterizzazione"));
    EXPECT_EQ(Figlio<QLabel>(dlg, "Label1_0")->text(), "Sistema tipo  A");
    // Each panel's rectangle must lie wholly inside the window, so no hint is cut off at an edge.
    for (QLabel* p : {p0, p1}) EXPECT_TRUE(dlg.rect().contains(p->geometry())) << p->objectName().toStdString();
    // The suffix keeps this picture with the hints from being overwritten by the plain one taken
    // below.
    Fotografa(dlg, "_suggerimenti");

    // A move over the window's background hides both panels.
    MuoviSu(&dlg);
    EXPECT_FALSE(p0->isVisible());
    EXPECT_FALSE(p1->isVisible());
    Fotografa(dlg);
    // Hovering heading 1 brings back only panel 1, so heading and panel are paired by index.
    MuoviSu(Figlio<QLabel>(dlg, "Label1_1"));
    EXPECT_FALSE(p0->isVisible());
    EXPECT_TRUE(p1->isVisible());

    const QStringList t = Testi(dlg);
    for (const char* atteso : {"COEFFICIENTI PARZIALI DEL MATERIALE", "COEFFICIENTI PARZIALI PER I MODELLI DI RESISTENZA",
                               "rottura", "delaminazione", "1.25", "1.50", "flessione/pressoflessione",
                               "taglio/torsione", "confinamento"})
        EXPECT_TRUE(t.contains(atteso)) << atteso;
    Figlio<QAbstractButton>(dlg, "Command1")->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(tipologie, ShowsTheTableOfSteelTypes) {
    tipologie dlg;
    Apri(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Tipologie acciaio");
    const QPixmap tabella = Figlio<QLabel>(dlg, "Tabella")->pixmap();
    EXPECT_FALSE(tabella.isNull());
    // The table image must be wider than 800 pixels, yet the window with its frame must still fit
    // a 1366-pixel-wide screen.
    EXPECT_GT(tabella.width(), 800);
    EXPECT_LE(dlg.frameGeometry().width(), 1366);
    Fotografa(dlg);
    Figlio<QAbstractButton>(dlg, "Command1")->click();
    EXPECT_FALSE(dlg.isVisible());
}
