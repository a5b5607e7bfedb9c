// The main window opens the dialog that a closing dialog asked for, one at a time.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/FormMain.h"
#include "input/ProvaInput.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

int dialoghiAperti() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible()) ++n;
    return n;
}

}  // namespace

TEST(Dialoghi, OutlineAndStrengtheningOpenEachOtherOneAtATime) {
    RecordingSink sink;
    FormMain w("D", &sink);
    w.progetto().Separatore = '.';
    w.progetto().AvvertenzeViste = true;
    w.show();
    std::vector<int> aperti;
    Copione c({
        {"InpGeom",
         [&](QWidget& d) {
             aperti.push_back(dialoghiAperti());
             detta({"30", "50"});
             trova<QPushButton>(d, "Command1")->click();  // "Rinforzo"
         }},
        {"InpAllArm",
         [&](QWidget& d) {
             aperti.push_back(dialoghiAperti());
             trova<QPushButton>(d, "Command4")->click();  // "Geometria"
         }},
        {"InpGeom",
         [&](QWidget& d) {
             aperti.push_back(dialoghiAperti());
             trova<QPushButton>(d, "Ok")->click();
         }},
    });
    w.findChild<QAction*>("MSezione")->trigger();
    EXPECT_TRUE(c.finito());
    EXPECT_EQ(aperti, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(dialoghiAperti(), 0);
    // The outline confirmed by both dialogs: "Calcolo" is open.
    EXPECT_NEAR(w.progetto().Sezione().Tr(1, 1), 0.30, 1e-12);
    EXPECT_NEAR(w.progetto().Sezione().Tr(1, 3), 0.50, 1e-12);
    EXPECT_TRUE(w.findChild<QAction*>("MCalc")->isEnabled());
}
