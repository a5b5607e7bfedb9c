/*
 * Drives two dialogs through their event loops: the warnings dialog sets the flag it is given only
 * when its "Command1" button is clicked, and the about dialog shows its title and scales its
 * button with the window's width.
 */
#include "app/Avvertenze.h"
#include "app/Informazioni.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace miradux;

TEST(Avvertenze, OnlyTheOkButtonAcknowledges) {
    bool viste = false;
    {
        Avvertenze dlg(viste);
        // A zero-delay timer fires once exec starts its loop, so the dialog closes without
        // blocking the test.
        QTimer::singleShot(0, &dlg, &QDialog::reject);  // closed some other way
        dlg.exec();
    }
    EXPECT_FALSE(viste);
    Avvertenze dlg(viste);
    ASSERT_EQ(dlg.findChildren<QLabel*>().size(), 5);
    QTimer::singleShot(0, &dlg, [&] { dlg.findChild<QPushButton*>("Command1")->click(); });
    dlg.exec();
    EXPECT_TRUE(viste);
}

TEST(Informazioni, ShowsTitleAndVersionAndKeepsProportionsOnResize) {
    Informazioni dlg("Quorin_P MIRADUX2.1");
    dlg.show();
    EXPECT_EQ(dlg.findChild<QLabel*>("nome")->text(), "Quorin_P MIRADUX2.1");
    EXPECT_EQ(dlg.findChild<QLabel*>("Label1")->text(), "PROGRAMMA  ");
    auto* ok = dlg.findChild<QPushButton*>("OKbutton");
    EXPECT_EQ(ok->text(), "Esci");
    const QRect prima = ok->geometry();
    dlg.resize(dlg.width() * 2, dlg.height());
    // Doubling the width doubles the button's left edge and width, within a pixel of rounding; its
    // top stays put.
    EXPECT_NEAR(ok->geometry().left(), prima.left() * 2, 1);
    EXPECT_NEAR(ok->geometry().width(), prima.width() * 2, 1);
    EXPECT_EQ(ok->geometry().top(), prima.top());
}
