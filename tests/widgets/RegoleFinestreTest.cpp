// The rules the tests' application installs as the program does (see QtTestMain.cpp).
#include "widgets/RegoleFinestre.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(RegoleFinestre, EnterOnAFocusedButtonClicksIt) {
    // A button that is no dialog's default, in a plain window and in a dialog.
    QWidget finestra;
    auto* calcola = new QPushButton("Calcola", &finestra);
    QDialog dialogo;
    auto* primo = new QPushButton("Rinforzo", &dialogo);
    auto* secondo = new QPushButton("Calcola", &dialogo);
    int clic[3] = {};
    int i = 0;
    for (QPushButton* b : {calcola, primo, secondo}) {
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, [&clic, i] { ++clic[i]; });
        ++i;
    }
    QTest::keyClick(calcola, Qt::Key_Return);
    QTest::keyClick(calcola, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(secondo, Qt::Key_Return);
    EXPECT_EQ(clic[0], 2);
    EXPECT_EQ(clic[1], 0);  // only the button that has the key
    EXPECT_EQ(clic[2], 1);

    calcola->setEnabled(false);
    QTest::keyClick(calcola, Qt::Key_Return);
    QTest::keyClick(secondo, Qt::Key_Return, Qt::ControlModifier);  // not a plain Enter
    EXPECT_EQ(clic[0], 2);
    EXPECT_EQ(clic[2], 1);
}
