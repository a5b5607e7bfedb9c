// A new user describes a beam through the menus and their dialogs alone, saves it and
// runs "Calcolo": the report he gets is the one the command-line tool prints for the file.

#include <QAction>
#include <QCheckBox>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/FormMain.h"
#include "app/Verifiche.h"
#include "input/ProvaInput.h"
#include "report/CapitoliRelazione.h"

using namespace miradux;
using namespace miradux::prova;

namespace {

QAction* voce(FormMain& w, const char* nome) { return w.findChild<QAction*>(nome); }

// Line ends of messages (CR) and chapters (CR LF) as the command-line tool prints them.
std::string Righe(const std::string& t) {
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\r') {
            out += t[i];
            continue;
        }
        out += '\n';
        if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
    }
    return out;
}

}  // namespace

TEST(DaiMenu, ABeamBuiltFromTheMenusGivesTheReportOfItsFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("trave.tra");
    RecordingSink sink;
    FormMain w("D", &sink);
    w.progetto().Separatore = '.';
    w.progetto().AvvertenzeViste = true;
    w.sceltaFile = [&](int, const QString&) { return file; };
    w.show();
    // Every data entry is open, "Sollecitazioni " from the start; "Calcolo" waits for data.
    for (const char* v : {"MSezione", "MarmOnly", "Marm", "MSollCar", "MCls", "Mfibre"})
        EXPECT_TRUE(voce(w, v)->isEnabled()) << v;
    EXPECT_FALSE(voce(w, "MCalc")->isEnabled());

    {   // "Geometria ": a 25 × 45 rectangle, then "Armatura ": 2 ø 14 at 4 cm, 2 ø 10 at
        // 41 cm, stirrups ø 8 / 25 with two legs.
        Copione c({
            {"InpGeom",
             [](QWidget& d) {
                 EXPECT_EQ(QApplication::focusWidget(), trova(d, "BText(0)"));
                 EXPECT_TRUE(trova<QPushButton>(d, "Command1")->isEnabled());  // "Rinforzo"
                 detta({"25", "45"});
                 trova<QPushButton>(d, "Command2")->click();
             }},
            {"ArmaturaFrm",
             [](QWidget& d) {
                 detta({"2", "14", "4", "2", "10", "41"});
                 QTabBar* schede = trova<QTabWidget>(d, "SSTab1")->tabBar();
                 QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
                 trova<QCheckBox>(d, "NoStaffeCheck")->click();
                 detta({"8", "25", "2"});
                 trova<QPushButton>(d, "Ok")->click();
             }},
        });
        voce(w, "MSezione")->trigger();
        EXPECT_TRUE(c.finito());
    }
    EXPECT_TRUE(voce(w, "MCalc")->isEnabled());

    {   // "Sollecitazioni ": from Mi, Up twice reaches Msd; then Vsd.
        Copione c({{"SollFrm", [](QWidget& d) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                        EXPECT_EQ(QApplication::focusWidget(), trova(d, "MuText"));
                        detta({"60", "80"});
                        trova<QPushButton>(d, "Ok")->click();
                    }}});
        voce(w, "MSollCar")->trigger();
        EXPECT_TRUE(c.finito());
    }
    voce(w, "MSalva")->trigger();
    ASSERT_TRUE(QFile::exists(file));

    sink.messaggi.clear();
    {
        Copione c({{"Verifiche", [](QWidget& d) { trova<QPushButton>(d, "Ok")->click(); },
                    [](QWidget& d) { return static_cast<Verifiche&>(d).esecuzioni() > 0; }}});
        voce(w, "MCalc")->trigger();
        EXPECT_TRUE(c.finito());
    }
    EXPECT_TRUE(voce(w, "MStampa")->isEnabled());

    Progetto& P = w.progetto();
    const SezCAP& S = P.Sezione();
    ASSERT_EQ(S.Nl, 2);
    EXPECT_DOUBLE_EQ(S.Af(1, 2), 0.014);
    EXPECT_DOUBLE_EQ(S.Af(2, 4), 0.41);
    EXPECT_DOUBLE_EQ(P.VerTaglio().St(1, 2), 0.25);
    EXPECT_DOUBLE_EQ(P.Msd, 60);
    // Without strengthening the bending part is skipped: input data and shear.
    EXPECT_TRUE(P.CalcEseguito(CapDati));
    EXPECT_TRUE(P.CalcEseguito(CapTaglio));

    std::string attesa;
    for (const Messaggio& m : sink.messaggi) attesa += "*** " + m.titolo + "\n" + Righe(m.testo) + "\n\n";
    for (int c : OrdineCapitoli)
        if (P.CalcEseguito(c))
            for (const std::string& t : TestiCapitolo(P, c, "")) attesa += Righe(t);
    QProcess relazione;
    relazione.start(MIRADUX_RELAZIONE, {file});
    ASSERT_TRUE(relazione.waitForFinished(30000));
    EXPECT_EQ(relazione.exitCode(), 0);
    const std::string stampata = relazione.readAllStandardOutput().toStdString();
    EXPECT_NE(stampata.find("Verifica allo S.L.U per taglio"), std::string::npos);
    EXPECT_EQ(stampata, attesa);
}
