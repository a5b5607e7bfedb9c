// The main window's materials entries: each opens its dialog, and the dialogs' buttons
// "Rinforzo" and "Cemento armato" hand over to each other through the main window, one
// modal dialog at a time.
#include <QAction>
#include <QAbstractButton>

#include "app/FormMain.h"
#include "materialdialogs/Carbonio1.h"
#include "materialdialogs/ClsStd.h"
#include "materialdialogs/ProvaMateriali.h"

using namespace miradux;
using namespace miradux::prova;

TEST(MenuMateriali, TheTwoDialogsOpenEachOtherOneAtATime) {
    RecordingSink sink;
    FormMain w("D", &sink);
    w.progetto().AvvertenzeViste = true;
    auto* cls = w.findChild<QAction*>("MCls");
    auto* fibre = w.findChild<QAction*>("Mfibre");
    ASSERT_TRUE(cls && fibre);
    EXPECT_TRUE(cls->isEnabled());
    EXPECT_TRUE(fibre->isEnabled());

    // ClsStd "Rinforzo" -> Carbonio1 "Cemento armato" -> ClsStd "&OK".
    const char* pulsanti[] = {"Command1", "Command3", "Ok"};
    QStringList aperte;
    int passo = 0;
    std::function<void(QWidget*)> premi = [&](QWidget* d) {
        aperte << d->objectName();
        // Only the dialog on show exists: the one before it has closed.
        EXPECT_EQ(w.findChildren<ClsStd*>().size() + w.findChildren<Carbonio1*>().size(), 1);
        const char* p = pulsanti[passo++];
        if (passo < 3) QuandoAperta(premi);
        Figlio<QAbstractButton>(*d, p)->click();
    };
    QuandoAperta(premi);
    cls->trigger();
    EXPECT_EQ(aperte, QStringList({"ClsStd", "Carbonio1", "ClsStd"}));
    EXPECT_TRUE(w.progetto().DatiSalvati);  // untouched: none of them confirmed anything

    // "Rinforzo" of "Materiali" opens the fibre dialog.
    QuandoAperta([&](QWidget* d) {
        aperte << d->objectName();
        Figlio<QAbstractButton>(*d, "Ok")->click();
    });
    fibre->trigger();
    EXPECT_EQ(aperte.last(), "Carbonio1");
}
