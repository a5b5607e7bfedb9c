// Runs the widget tests inside one QApplication, headless on a laptop-sized screen of
// 1366 × 768, with the keys and window rules set up as the program sets them.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "widgets/RegoleFinestre.h"

int main(int argc, char** argv) {
    QTemporaryDir cartella;
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.isEmpty() || piattaforma == "offscreen") {
        const QString schermo = cartella.filePath("schermo.json");
        QFile f(schermo);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "Portatile", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schermo.toLocal8Bit());
    }
    QApplication app(argc, argv);
    miradux::InstallaTastoInvio(app);
    miradux::InstallaRegoleFinestre(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
