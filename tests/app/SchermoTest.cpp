// Every window of the program on a laptop screen: within the screen with its frame, and
// no value of a result grid cut.
#include "widgets/FormGeometry.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/Avvertenze.h"
#include "app/DiagrammiRottura.h"
#include "app/FormMain.h"
#include "widgets/GrigliaRisultati.h"
#include "app/Informazioni.h"
#include "app/InizFrm.h"
#include "app/Verifiche.h"
#include "project/ProgettoDiProva.h"
#include "input/ArmaturaFrm.h"
#include "input/InpGeom.h"
#include "input/SollFrm.h"
#include "materialdialogs/CNR1frm.h"
#include "materialdialogs/CNRfrm.h"
#include "materialdialogs/Carbonio1.h"
#include "materialdialogs/ClsStd.h"
#include "materialdialogs/OptionFrm.h"
#include "materialdialogs/tipologie.h"
#include "model/Tools.h"
#include "report/NuoveStampe.h"
#include "report/PrintFrm.h"
#include "report/PrintFrm_D.h"
#include "report/Stampe.h"
#include "strengthening/ArchivioFrm.h"
#include "strengthening/DelFrm.h"
#include "strengthening/InpAllArm.h"
#include "strengthening/TipoRinfTaglio.h"

#include <QTemporaryDir>

using namespace miradux;

namespace {

// The program's windows on the test screen: a laptop of 1366 × 768. Empty when the window
// with its frame lies within the screen, else where it lies.
std::string fuoriSchermo(const QWidget& w) {
    const QRect f = w.frameGeometry();
    if (AreaSchermo(&w).contains(f)) return {};
    return QString("%1 at (%2, %3) %4 × %5").arg(w.objectName()).arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()).toStdString();
}

// Cells whose text does not fit: every line must fit the column's width less the text
// margins, and all lines the row's height (less the grid line in both).
std::string celleTagliate(const GrigliaRisultati& g) {
    QStringList tagliate;
    const int margine = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c) {
            const QString t = g.testo(r, c);
            if (t.isEmpty()) continue;
            const QFontMetrics fm(g.item(r, c)->font());
            const QStringList righe = t.split('\n');
            int larghezza = 0;
            // Blanks at the end of a line take no room in the cell.
            for (QString riga : righe) {
                while (riga.endsWith(' ')) riga.chop(1);
                larghezza = std::max(larghezza, fm.horizontalAdvance(riga));
            }
            if (larghezza + 2 * margine > g.columnWidth(c) - 1 ||
                static_cast<int>(righe.size()) * fm.height() > g.rowHeight(r) - 1)
                tagliate << QString("%1 (%2,%3) \"%4\"").arg(g.objectName()).arg(r).arg(c).arg(t);
        }
    return tagliate.join("; ").toStdString();
}

void attendi(const std::function<bool()>& fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

TEST(FormGeometry, EveryWindowFitsALaptopScreenAndNoGridValueIsCut) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    RecordingSink sink;
    FormMain main("D", &sink);
    main.progetto().Separatore = '.';
    main.progetto().AvvertenzeViste = true;
    main.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fuoriSchermo(main), "");

    Progetto& P = main.progetto();
    prova::progettoDiProva(P);
    Verifiche v(P, &main);
    v.show();
    attendi([&] { return v.esecuzioni() > 0; });
    EXPECT_EQ(fuoriSchermo(v), "");
    // As it opens, on a laptop whose panel and title bar leave 1358 × 690, and made smaller
    // still: the grids scroll rather than cut a value.
    auto* schede = v.findChild<QTabWidget*>("SSTab1");
    for (const QSize misura : {v.size(), QSize(1358, 690), QSize(600, 580)}) {
        SCOPED_TRACE(QString("%1 × %2").arg(misura.width()).arg(misura.height()).toStdString());
        v.resize(misura);
        EXPECT_EQ(v.size(), misura);
        for (int i = 0; i < schede->count(); ++i) {
            schede->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const auto* g : schede->widget(i)->findChildren<GrigliaRisultati*>()) {
                EXPECT_EQ(celleTagliate(*g), "");
                EXPECT_GT(g->viewport()->height(), 0) << g->objectName().toStdString();
            }
        }
    }

    std::vector<std::unique_ptr<QDialog>> finestre;
    finestre.push_back(std::make_unique<DeformFrm>(P, true, &v));
    finestre.push_back(std::make_unique<DeformNRFrm>(P, true, &v));
    for (int stato = 1; stato <= 4; ++stato) {
        P.CombDiag = stato;
        finestre.push_back(std::make_unique<InizFrm>(P, &v));
    }
    bool viste = false;
    finestre.push_back(std::make_unique<Avvertenze>(viste, &main));
    finestre.push_back(std::make_unique<Informazioni>("Quorin_P MIRADUX2.1", &main));
    // The data dialogs, their reference windows and the print windows.
    finestre.push_back(std::make_unique<ClsStd>(P, &main));
    finestre.push_back(std::make_unique<Carbonio1>(P, &main));
    finestre.push_back(std::make_unique<OptionFrm>(P.Materiali(), &main));
    finestre.push_back(std::make_unique<CNRfrm>(&main));
    finestre.push_back(std::make_unique<CNR1frm>(&main));
    finestre.push_back(std::make_unique<tipologie>(&main));
    finestre.push_back(std::make_unique<InpGeom>(P, &main, true));
    finestre.push_back(std::make_unique<ArmaturaFrm>(P, &main));
    finestre.push_back(std::make_unique<SollFrm>(P, &main));
    finestre.push_back(std::make_unique<InpAllArm>(P, &main, true));
    finestre.push_back(std::make_unique<DelFrm>(P, &main));
    finestre.push_back(std::make_unique<TipoRinfTaglio>(P, &main));
    QTemporaryDir cartella;
    finestre.push_back(std::make_unique<ArchivioFrm>(P, &main, cartella.path().toStdString()));
    Stampe& st = main.stampe();
    finestre.push_back(std::make_unique<PrintFrm_D>(P, st.stato(), st.stampante(), sink, &main));
    finestre.push_back(std::make_unique<PrintFrm>(P, st.stato(), st.stampante(), sink, cartella.path(), &main));
    finestre.push_back(std::make_unique<frmAttesa>(&main));
    for (const auto& d : finestre) {
        SCOPED_TRACE(d->objectName().toStdString() + " " + d->windowTitle().toStdString());
        d->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(fuoriSchermo(*d), "");
        for (const auto* g : d->findChildren<GrigliaRisultati*>()) EXPECT_EQ(celleTagliate(*g), "");
        d->hide();
    }

    // The report preview, on the chapters of the run.
    v.close();
    st.Stampa();
    ASSERT_TRUE(st.anteprima());
    QCoreApplication::processEvents();
    EXPECT_EQ(fuoriSchermo(*st.anteprima()), "");
    st.ChiudiAnteprima();
}
