// The strengthening dialogs reached from the main window and from the results window.
#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/FormMain.h"
#include "app/Verifiche.h"
#include "model/ArchivioFile.h"
#include "strengthening/ArchivioFrm.h"
#include "strengthening/InpAllArm.h"
#include "strengthening/Rinforzo.h"

using namespace miradux;

namespace {
// Main window for one edition, reporting to its own recording sink.
struct Finestra {
    explicit Finestra(const std::string& ed) : w(ed, &sink) { w.progetto().AvvertenzeViste = true; }
    QAction* voce(const char* nome) { return w.findChild<QAction*>(nome); }
    // Must stay declared before w: members are built in declaration order, and w's constructor
    // receives &sink.
    RecordingSink sink;
    FormMain w;
};
}  // namespace

TEST(Registrazione, RinforzoOpensTheStrengtheningDialogWithoutGeometryWhileThatIsMissing) {
    // Both editions run the same steps, and the edition name is attached to each failed check.
    for (const char* ed : {"D", "C"}) {
        Finestra f(ed);
        QAction* rinforzo = f.voce("Marm");
        ASSERT_TRUE(rinforzo->isEnabled()) << ed;
        bool aperto = false, geometria = true;
        // Registered before the trigger below, which opens the dialog; the callback reads
        // Command4's state and then closes the dialog with Ok.
        prova::quandoAperto<InpAllArm>([&](InpAllArm& d) {
            aperto = true;
            geometria = d.findChild<QPushButton*>("Command4")->isEnabled();
            d.findChild<QPushButton*>("Ok")->click();
        });
        rinforzo->trigger();
        EXPECT_TRUE(aperto) << ed;
        // The outline dialog is not there to open: its button stays disabled.
        EXPECT_EQ(geometria, f.w.haDialogo(Dialogo::Geometria)) << ed;
        EXPECT_TRUE(f.w.progetto().DatiSalvati);  // untouched: OK confirmed nothing
    }
}

TEST(Registrazione, TheResultsWindowOpensTheStrengtheningDialog) {
    Finestra f("D");
    bool abilitato = false, aperto = false;
    prova::quandoAperto<Verifiche>([&](Verifiche& v) {
        auto* rinforzo = v.findChild<QPushButton*>("Command1");
        abilitato = rinforzo->isEnabled();
        // Registered inside the results callback, so it watches for the dialog that Command1 opens
        // from the results window; the results window is then closed with its own Ok.
        prova::quandoAperto<InpAllArm>([&](InpAllArm& d) {
            aperto = true;
            d.findChild<QPushButton*>("Ok")->click();
        });
        rinforzo->click();
        v.findChild<QPushButton*>("Ok")->click();
    });
    f.w.apriVerifiche();
    EXPECT_TRUE(abilitato);
    EXPECT_TRUE(aperto);
}

TEST(Registrazione, EditionCOpensTheArchiveEditor) {
    const prova::CartellaArchivio dati;
    // The archive file's path comes from the main window's archive folder and is fixed before the
    // editor opens; after Ok the file must exist and the project's archive must report NProd of 8.
    const std::filesystem::path file = FileArchivio(FormMain::cartellaArchivio().toStdString());
    Finestra f("C");
    QAction* archivio = f.voce("MArch");
    ASSERT_TRUE(archivio->isVisible());
    ASSERT_TRUE(archivio->isEnabled());
    bool aperto = false;
    prova::quandoAperto<ArchivioFrm>([&](ArchivioFrm& d) {
        aperto = true;
        d.findChild<QPushButton*>("Ok")->click();
    });
    archivio->trigger();
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(f.w.progetto().Archivio.NProd, 8);
}
