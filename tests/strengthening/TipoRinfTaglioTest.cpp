/*
 * Tests the shear-strengthening layout dialog on a new edition "D" project: opening it checks the
 * option matching TipoConf and keeps beta, clicking an option stores its number in TipoConf and
 * sets beta, and a TipoConf with no option is kept with one warning.
 */
#include "strengthening/TipoRinfTaglio.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "checks/TAGLIO.h"
#include "model/Canvas.h"
#include "strengthening/Rinforzo.h"

using namespace miradux;
using prova::Grado;

namespace {
// Finds option i by its object name, RinfOpt(i), or null if there is none.
QRadioButton* opzione(TipoRinfTaglio& d, int i) { return d.findChild<QRadioButton*>(QString("RinfOpt(%1)").arg(i)); }
QColor colore(QWidget* w) { return w->palette().color(QPalette::WindowText); }
// The basic colour of index i from QBColor, as a QColor to compare with a palette.
QColor basico(int i) {
    const Colore c = QBColor(i);
    return QColor(c.r, c.g, c.b);
}
}  // namespace

TEST(TipoRinfTaglio, TheChoiceSetsLayoutAndAngle) {
    Progetto P;
    RecordingSink sink;
    prova::nuovoProgetto(P, "D", sink);
    TAGLIO& T = P.VerTaglio();
    T.beta = 30 * Grado;  // typed in the strengthening dialog: opening keeps it
    TipoRinfTaglio d(P);
    d.show();
    ASSERT_FALSE(d.findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_TRUE(opzione(d, 1)->isChecked());
    EXPECT_NEAR(T.beta, 30 * Grado, 1e-12);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(opzione(d, i)->text(), i == 1 ? "OK" : "scegli") << i;
        // Only the checked option reads OK and shows colour 4; the others read scegli in colour 0.
        EXPECT_EQ(colore(opzione(d, i)), basico(i == 1 ? 4 : 0)) << i;
    }
    EXPECT_TRUE(prova::fotografa(&d));

    opzione(d, 4)->click();
    EXPECT_EQ(T.TipoConf, 4);
    EXPECT_NEAR(T.beta, 90 * Grado, 1e-12);
    EXPECT_EQ(opzione(d, 4)->text(), "OK");
    EXPECT_EQ(opzione(d, 1)->text(), "scegli");
    opzione(d, 4)->click();  // the same again changes nothing
    EXPECT_EQ(T.TipoConf, 4);
    opzione(d, 5)->click();
    EXPECT_EQ(T.TipoConf, 5);
    EXPECT_NEAR(T.beta, 45 * Grado, 1e-12);
    // Command1 leaves the last choice in place.
    d.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(T.TipoConf, 5);
    EXPECT_TRUE(sink.messaggi.empty());
}

TEST(TipoRinfTaglio, ALayoutNoOptionStandsForIsKeptAndSaidSo) {
    Progetto P;
    RecordingSink sink;
    prova::nuovoProgetto(P, "D", sink);
    P.VerTaglio().TipoConf = 9;
    P.VerTaglio().beta = 30 * Grado;
    TipoRinfTaglio d(P);
    d.show();
    // Layout 9 matches none of the six options, so none is checked.
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(opzione(d, i)->isChecked()) << i;
    EXPECT_EQ(P.VerTaglio().TipoConf, 9);
    EXPECT_NEAR(P.VerTaglio().beta, 30 * Grado, 1e-12);
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].titolo, "Attenzione!");
}
