#include "app/Verifiche.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "widgets/CasellaNumerica.h"
#include "app/DiagrammiRottura.h"
#include "canvas/PictureBox.h"
#include "app/FormMain.h"
#include "widgets/GrigliaRisultati.h"
#include "app/InizFrm.h"
#include "widgets/Tasti.h"
#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "checks/TAGLIORelazione.h"
#include "model/Archivio.h"
#include "model/Canvas.h"
#include "model/PiGreco.h"
#include "model/Relazione.h"
#include "model/Tools.h"
#include "project/Calcolo.h"
#include "project/ProgettoDiProva.h"
#include "project/ProjectFile.h"
#include "report/CapitoliRelazione.h"
#include "report/NuoveStampe.h"
#include "report/RelazioneDiProva.h"

using namespace miradux;

namespace {

void attendi(const std::function<bool()>& fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QColor basico(int i) {
    const Colore c = QBColor(i);
    return QColor(c.r, c.g, c.b);
}

// Records the messages, and looks at the window through alMessaggio as each one shows.
struct SinkCheGuarda : RecordingSink {
    std::function<void()> alMessaggio;

protected:
    void show(const Messaggio& m) override {
        if (alMessaggio) alMessaggio();
        RecordingSink::show(m);
    }
};

// The results window on the test beam, shown and run once.
struct Finestra {
    explicit Finestra(const std::function<void(Progetto&)>& modifica = {}) {
        P.Separatore = '.';
        P.Messaggi = &sink;
        prova::progettoDiProva(P);
        if (modifica) modifica(P);
        w = std::make_unique<Verifiche>(P);
        w->show();
        attendi([this] { return w->esecuzioni() > 0; });
    }
    GrigliaRisultati& g(const char* nome) { return *w->findChild<GrigliaRisultati*>(nome); }
    QString testo(const char* griglia, int r, int c) { return g(griglia).testo(r, c); }
    bool rossoGrassetto(const char* griglia, int r, int c) {
        const QTableWidgetItem* it = g(griglia).item(r, c);
        return it->foreground().color() == basico(4) && it->font().bold();
    }
    bool neroNormale(const char* griglia, int r, int c) {
        const QTableWidgetItem* it = g(griglia).item(r, c);
        return it->foreground().color() == basico(0) && !it->font().bold();
    }
    template <typename T>
    T* figlio(const char* nome) { return w->findChild<T*>(nome); }

    Progetto P;
    SinkCheGuarda sink;
    std::unique_ptr<Verifiche> w;
};

// Numbers as the windows show them with the tests' point separator.
QString F(const char* formato, double v) { return QString::fromStdString(Formatta(formato, v, '.')); }

// What a click on a grid cell opened, read before the window's close button closed it.
struct Aperta {
    QString nome, titolo;
    bool disegnati = false;
};

Aperta clicca(GrigliaRisultati& g, int r, int c) {
    Aperta a;
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !a.nome.isEmpty()) return;
        a.nome = m->objectName();
        a.titolo = m->windowTitle();
        if (auto* d = qobject_cast<DiagrammiRottura*>(m)) a.disegnati = d->diagrammiDisegnati();
        if (auto* d = qobject_cast<InizFrm*>(m)) a.disegnati = d->disegnato();
        m->findChild<QPushButton*>(a.nome == "DeformNRFrm" ? "Command1" : "ExitButton")->click();
    });
    t.start();
    const QRect cella = g.visualRect(g.model()->index(r, c));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cella.center());
    return a;
}

}  // namespace

// Unstrengthened resisting moment of the test beam (fcd = 0.85·20000/1.5 = 11333.33 kN/m²,
// fyd = 450000/1.15 = 391304.35 kN/m²): bottom bars yield, T = 0.0009·391304.35 = 352.174 kN;
// concrete at εcu = 0.0035 with the parabola-rectangle block C = 17/21·11333.33·0.30·x and the
// top bars elastic give 2752.381·x² + 277.826·x − 31.5 = 0, x = 0.067817 m, M = 144.937 kNm,
// and Mrd = 144.937 / γRd 1.2 = 120.78 kNm. Bottom bars: −0.0035·(0.45 − 0.067817)/0.067817 =
// −0.019724. By symmetry the negative moment gives −120.78 kNm with the axis at
// 0.50 − 0.067817 = 0.432183 m from the top and the top bars at −0.019724.
TEST(Verifiche, BendingGridShowsTheRunsResultsWithTheirFormats) {
    Finestra f;
    const char* G = "GridSluF";
    struct Cella {
        int r, c;
        const char* testo;
    } celle[] = {
        {1, 2, "  100.00"}, {1, 3, "  120.78"}, {1, 4, "    0.07"}, {1, 5, "  0.350"},
        {1, 6, " -1.972"},  {1, 7, "  0.000"},  {1, 10, "calcestruzzo"},
        {4, 2, "  100.00"}, {4, 3, " -120.78"}, {4, 4, "    0.43"}, {4, 5, "  0.350"},
        {4, 6, " -1.972"},  {4, 10, "calcestruzzo"},
        {0, 2, " Msd\n(kNm) "}, {0, 11, " diagrammi"}, {1, 0, " M+"}, {5, 0, "M-"},
        {2, 1, "sezione finale\n(rinforzata)"}, {1, 11, " clicca per \nvisualizzare"},
    };
    for (const Cella& c : celle) EXPECT_EQ(f.testo(G, c.r, c.c), c.testo) << c.r << "," << c.c;

    // Msd = 100 > 0: the positive row passes (120.78/100 ≥ 1), the negative one fails by sign.
    EXPECT_TRUE(f.neroNormale(G, 1, 3));
    EXPECT_TRUE(f.rossoGrassetto(G, 4, 3));
    // The concrete reached εcu: its strain is bold.
    EXPECT_TRUE(f.g(G).item(1, 5)->font().bold());
    EXPECT_FALSE(f.g(G).item(1, 6)->font().bold());

    // The strengthened row: its gain lies between 0 and (186.57 − 144.94)/144.94 = 28.7 %,
    // 186.57 kNm being every tension force times the whole height.
    const double guadagno = f.testo(G, 2, 9).toDouble();
    EXPECT_GT(guadagno, 0);
    EXPECT_LT(guadagno, 28.73);
    EXPECT_FALSE(f.testo(G, 2, 8).isEmpty());  // the bottom strip's strain
    EXPECT_TRUE(f.testo(G, 1, 8).isEmpty());   // no fibre quantities on unstrengthened rows
    EXPECT_TRUE(f.testo(G, 1, 9).isEmpty());

    EXPECT_EQ(f.g(G).item(1, 11)->background().color(), basico(11));
    EXPECT_EQ(f.g(G).item(2, 11)->background().color(), basico(14));
    EXPECT_EQ(f.g(G).item(3, 4)->background().color(), basico(7));
    EXPECT_TRUE(f.sink.messaggi.empty());
}

// The strengthened row says what failed in the words of the report chapter: the strip of the
// test beam, an intermediate section, stops at its debonding strain kcr·ffdd/Er = 3.56‰,
// below εfd = 6.9‰; with εfd lowered to 3‰ it breaks by rupture first, and the row no longer
// speaks of debonding. Either way its strain is marked.
TEST(Verifiche, TheStrengthenedRowNamesTheFibreFailureAsTheReportDoes) {
    struct Caso {
        double eruF;
        const char* testo;
    } casi[] = {{0.0069, "rinforzo inf.\nper delaminazione\nsez.intermedia"}, {0.003, "rinforzo inf.\nper flessione"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.eruF);
        Finestra f([&](Progetto& P) { P.Materiali().eruF = c.eruF; });
        EXPECT_EQ(f.testo("GridSluF", 2, 10), c.testo);
        EXPECT_NEAR(f.testo("GridSluF", 2, 8).toDouble(), -100 * std::min(c.eruF, 0.00355656), 1e-3);
        EXPECT_TRUE(f.g("GridSluF").item(2, 8)->font().bold());
    }
}

// The grid follows the report. precompressa.tra, negative moment, unstrengthened: the
// strands carry 1.345 ‰ of the failure diagram less their 5 ‰ prestrain, −0.3655 % (the
// arithmetic is in CalcoloFlessione.StrandRowsShowTheStrainAndStressOfTheEquilibrium), no
// limit reached. nastri_laterali_al_limite.tra, negative moment, strengthened: the side
// strips stop at their own limit εfd/1.5 = 6.915 ‰/1.5 = 4.61 ‰, which names them.
TEST(Verifiche, TheGridShowsTheStrandsOfTheEquilibriumAndNamesASideStripAtItsLimit) {
    auto carica = [](const char* file) {
        return [file](Progetto& P) {
            InizArchivio(P.Archivio);
            ASSERT_TRUE(CaricaFile(P, std::string(MIRADUX_FIXTURES) + "/" + file).ok);
        };
    };
    {
        Finestra f(carica("precompressa.tra"));
        EXPECT_NEAR(f.testo("GridSluF", 4, 7).toDouble(), -0.3655, 0.0011);
        EXPECT_FALSE(f.g("GridSluF").item(4, 7)->font().bold());
    }
    {
        Finestra f(carica("nastri_laterali_al_limite.tra"));
        EXPECT_EQ(f.testo("GridSluF", 5, 10), "rinforzo lat.\nper flessione");
        EXPECT_NEAR(f.testo("GridSluF", 5, 8).toDouble(), -100 * f.P.Materiali().eruF / 1.5, 1e-3);
        EXPECT_NEAR(f.testo("GridSluF", 5, 8).toDouble(), -0.461, 1e-3);
        EXPECT_TRUE(f.g("GridSluF").item(5, 8)->font().bold());
    }
}

TEST(Verifiche, GridRowsShareTheRoomOfTheGrid) {
    // Each row takes its fraction of the room inside the grid's frame, more when its texts
    // need it, taken from rows with room to spare: the rows never need a scroll bar, the
    // empty separator rows (bending row 3 0.022, shear row 2 0.02) stay within their share.
    Finestra f;
    struct Caso {
        const char* griglia;
        std::vector<double> frazioni;
    };
    const Caso casi[] = {{"GridSluF", {0.18, 0.18, 0.2, 0.022, 0.18, 0.22}},
                         {"TGrid", {0.25, 0.35, 0.02, 0.35}},
                         {"TensGrid", {0.25, 0.18, 0.18, 0.18, 0.18}},
                         {"TauGrid", {0.4, 0.28, 0.28}}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.griglia);
        GrigliaRisultati& g = f.g(k.griglia);
        const int spazio = g.maximumViewportSize().height();
        int totale = 0;
        for (int r = 0; r < static_cast<int>(k.frazioni.size()); ++r) {
            totale += g.rowHeight(r);
            int righe = 0;
            for (int c = 0; c < g.columnCount(); ++c)
                if (!g.testo(r, c).isEmpty()) righe = std::max(righe, static_cast<int>(g.testo(r, c).count('\n')) + 1);
            if (righe == 0) {
                EXPECT_LE(g.rowHeight(r), k.frazioni[r] * spazio + 0.5) << "row " << r;
                EXPECT_GT(g.rowHeight(r), 0) << "row " << r;
            } else {
                EXPECT_GE(g.rowHeight(r), righe * g.fontMetrics().height()) << "row " << r;
            }
        }
        EXPECT_LE(totale, spazio);
    }
}

TEST(Verifiche, BendingSearchWithoutEquilibriumLeavesItsRowEmpty) {
    // An end section without anchorage data: the bottom strip may not stretch and the
    // strengthened positive search finds no equilibrium. Its row shows nothing (not 0, not
    // an older moment) and the run says why.
    Finestra f([](Progetto& P) { P.SezInterm = false; });
    for (int c = 2; c <= 10; ++c) EXPECT_TRUE(f.testo("GridSluF", 2, c).isEmpty()) << c;
    EXPECT_EQ(f.testo("GridSluF", 1, 3), "  120.78");
    EXPECT_FALSE(f.testo("GridSluF", 5, 3).isEmpty());
    ASSERT_EQ(f.sink.messaggi.size(), 1u);
    EXPECT_EQ(f.sink.messaggi[0].testo,
              "Momento resistente non calcolato: sezione di estremit\u00E0 senza lunghezza di "
              "ancoraggio del rinforzo teso\r- momento positivo, sezione rinforzata");

    // Its diagram window shows the section alone; the converged row draws its diagrams.
    EXPECT_FALSE(clicca(f.g("GridSluF"), 2, 11).disegnati);
    EXPECT_TRUE(clicca(f.g("GridSluF"), 1, 11).disegnati);
}

TEST(Verifiche, ServiceGridShowsTheStatesAndTheLimits) {
    Finestra f;
    const char* G = "TensGrid";
    // Limits: 0.45·20 = 9.00, 0.6·20 = 12.00 N/mm² of concrete, 0.8·450 = 360.00 N/mm² of steel.
    EXPECT_EQ(f.figlio<QLabel>("SigView0")->text(), "  9.00");
    EXPECT_EQ(f.figlio<QLabel>("SigView1")->text(), " 12.00");
    EXPECT_EQ(f.figlio<QLabel>("SigView2")->text(), "360.00");
    EXPECT_EQ(f.figlio<QLabel>("NPview")->text(), "   0.00");

    const double momenti[5] = {0, 20, 40, 50, 60};
    const SLE& V = f.P.VerSLE();
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        const StatoSLE s = V.Stato(r);
        EXPECT_EQ(f.testo(G, r, 1), F("3.2", momenti[r]));
        EXPECT_EQ(f.testo(G, r, 2), F("2.3", s.Xn));
        EXPECT_EQ(f.testo(G, r, 3), F("2.3", std::max(s.sigsup, s.siginf) / 1000));
        // The rare combination shows its steel and tendon stresses with two decimals.
        EXPECT_EQ(f.testo(G, r, 4), F(r == 4 ? "2.2" : "2.3", std::min(s.sigSsup, s.sigSinf) / 1000));
        EXPECT_EQ(f.testo(G, r, 7), "clicca per visualizzare");
    }
    EXPECT_TRUE(f.testo(G, 1, 6).isEmpty());  // no fibre before it is bonded
    EXPECT_EQ(f.testo(G, 2, 6), F("2.3", std::min(V.sigRinf, V.sigRsup) / 1000));
    EXPECT_EQ(f.testo(G, 3, 0), "freq.");
    EXPECT_EQ(f.testo(G, 0, 3), " SigC,max\n(N/mm2) ");
}

TEST(Verifiche, ServiceStressAboveItsLimitIsRedAndBold) {
    // The rare concrete stress of the beam, learnt from the same run, against limits at it,
    // 1 kN/m² below it, and a steel limit of 1 N/mm² that any tension in the bars exceeds.
    Progetto Q;
    prova::progettoDiProva(Q);
    Calcolo(Q);
    const double sigC = std::max(Q.VerSLE().sigsupRa, Q.VerSLE().siginfRa);
    ASSERT_GT(sigC, 0);
    struct Caso {
        const char* nome;
        double limC, limS;
        bool rossoC, rossoS;
    } casi[] = {
        {"al limite", sigC, -1e9, false, false},
        {"sopra il limite", sigC - 1, -1e9, true, false},
        {"acciaio in trazione oltre il limite", 1e9, -1000, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f([&](Progetto& P) {
            P.Materiali().setSigLimC(2, c.limC);
            P.Materiali().SigLimS = c.limS;
        });
        EXPECT_EQ(f.rossoGrassetto("TensGrid", 4, 3), c.rossoC);
        EXPECT_EQ(f.neroNormale("TensGrid", 4, 3), !c.rossoC);
        EXPECT_EQ(f.rossoGrassetto("TensGrid", 4, 4), c.rossoS);
        EXPECT_TRUE(f.neroNormale("TensGrid", 3, 3));  // the frequent row is never marked
    }
}

TEST(Verifiche, InterfaceGridRowsFollowTheShear) {
    // Frequent shear 0: no row. 1 kN: a tau far under its limit. 5000 kN: the mean stress,
    // proportional to V, grows 5000 times and exceeds the limit, which does not depend on V.
    struct Caso {
        double Vfre;
        bool riga, rosso;
    } casi[] = {{0, false, false}, {1, true, false}, {5000, true, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Vfre);
        Finestra f([&](Progetto& P) { P.Vfre = c.Vfre; });
        EXPECT_EQ(f.testo("TauGrid", 1, 1).isEmpty(), !c.riga);
        if (c.riga) {
            EXPECT_EQ(f.testo("TauGrid", 1, 1), F("3.2", c.Vfre));
            EXPECT_EQ(f.testo("TauGrid", 1, 2), F("3.3", f.P.VerSLE().TaubFre / 1000));
            EXPECT_EQ(f.testo("TauGrid", 1, 3), F("3.3", f.P.VerSLE().fbdFre / 1000));
            EXPECT_EQ(f.rossoGrassetto("TauGrid", 1, 2), c.rosso);
        }
        EXPECT_EQ(f.testo("TauGrid", 2, 1), "  60.00");  // the rare row is unaffected
        EXPECT_EQ(f.testo("TauGrid", 0, 3), " fdb\n(N/mm ²) ");
    }
}

TEST(Verifiche, ShearGridMarksAndWarnsAgainstTheDesignShear) {
    const std::string staffe = "contributo staffe Vrd,s < Vsd/2";
    const std::string staffeFibra = "Vrd,s+Vrd,f < Vsd/2:\rincrementare il rinforzo a taglio";
    struct Caso {
        double Vsd;
        std::vector<std::pair<int, int>> rosse;
        std::vector<std::string> avvisi;
    } casi[] = {
        {0, {}, {}},
        // No resistance of the beam reaches 1000 kN (its strut gives at most
        // 0.9·0.45·0.30·0.5·11333·0.5 = 344 kN): every resistance is red; the stirrups fail
        // in both rows, yet the run gives each warning once.
        {1000, {{1, 2}, {1, 4}, {1, 6}, {1, 7}, {1, 8}, {3, 2}, {3, 4}, {3, 7}, {3, 8}},
         {staffe, staffeFibra}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Vsd);
        Finestra f([&](Progetto& P) { P.Vsd = c.Vsd; });
        std::vector<std::string> avvisi;
        for (const Messaggio& m : f.sink.messaggi) {
            EXPECT_EQ(m.titolo, "Attenzione!");
            avvisi.push_back(m.testo);
        }
        EXPECT_EQ(avvisi, c.avvisi);
        for (int r : {1, 3})
            for (int col = 1; col <= 8; ++col) {
                if (r == 3 && (col == 5 || col == 6)) continue;
                const bool rossa = std::find(c.rosse.begin(), c.rosse.end(), std::pair{r, col}) != c.rosse.end();
                EXPECT_EQ(f.g("TGrid").item(r, col)->foreground().color() == basico(4), rossa) << r << "," << col;
                EXPECT_EQ(f.g("TGrid").item(r, col)->font().bold(), col <= 2 || col >= 7) << r << "," << col;
            }
        const TAGLIO& T = f.P.VerTaglio();
        const struct {
            int r, c;
            double v;
        } valori[] = {{1, 1, c.Vsd}, {1, 2, T.Vrd2i}, {1, 3, T.Vcd}, {1, 4, T.Vwdi}, {1, 6, T.Vrinf},
                      {1, 8, T.Vrd},  {3, 2, T.Vrd2iN}, {3, 8, T.VrdN}};
        for (const auto& v : valori) EXPECT_EQ(f.testo("TGrid", v.r, v.c), F("3.2", v.v));
        EXPECT_TRUE(f.testo("TGrid", 3, 6).isEmpty());
        EXPECT_EQ(f.testo("TGrid", 0, 6), " VRsd,f\n(kN)");
        EXPECT_EQ(f.figlio<QGroupBox>("Frame1")->title(), "S.L.U.");
        EXPECT_FALSE(f.figlio<QLabel>("Label2")->isVisible());
    }
}

TEST(Verifiche, ChecksRunOnceUnderTheHourglass) {
    // A moment outside the limits gives one message during the run; a window that opens over
    // the results window and closes (as a message box does) activates it again: no new run.
    struct Sink : RecordingSink {
        std::vector<bool> clessidra;
    protected:
        void show(const Messaggio& m) override {
            clessidra.push_back(QApplication::overrideCursor() &&
                                QApplication::overrideCursor()->shape() == Qt::WaitCursor);
            RecordingSink::show(m);
        }
    };
    Sink sink;
    Progetto P;
    P.Separatore = '.';
    prova::progettoDiProva(P);
    P.Messaggi = &sink;
    P.Mi = 150;
    Verifiche w(P);
    w.show();
    attendi([&] { return w.esecuzioni() > 0; });
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.clessidra, std::vector<bool>{true});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QDialog sopra(&w);
    QTimer::singleShot(20, &sopra, &QDialog::accept);
    sopra.exec();
    w.activateWindow();
    QTest::qWait(50);
    EXPECT_EQ(w.esecuzioni(), 1);
    EXPECT_EQ(sink.messaggi.size(), 1u);
    // The moment test stopped the bending part: its grid is empty, the shear grid filled.
    EXPECT_TRUE(w.findChild<GrigliaRisultati*>("GridSluF")->testo(1, 3).isEmpty());
    EXPECT_FALSE(w.findChild<GrigliaRisultati*>("TGrid")->testo(1, 8).isEmpty());
}

TEST(Verifiche, StrutAngleBoxAndCalcola) {
    Finestra f;
    auto* teta = f.figlio<QLineEdit>("TetaText");
    auto* cot = f.figlio<QLabel>("cotTetaView");
    auto* calcola = f.figlio<QPushButton>("Command2");
    auto* automatico = f.figlio<QCheckBox>("TetaCheck");
    TAGLIO& T = f.P.VerTaglio();
    // 45° with the program's π: cot = 0.9999999999999, shown 1.00.
    EXPECT_EQ(teta->text(), " 45.00");
    EXPECT_EQ(cot->text(), "  1.00");
    EXPECT_FALSE(teta->isEnabled());

    // The automatic angle: the box shows it, stays disabled, and the grid waits for Calcola;
    // the shear chapter, whose results belonged to the old angle, says that the check was
    // not made with the new one and prints no resistance until Calcola. The equality
    // VRcd = VRsd,s lies beyond the code's range: with fcd = 0.85 · 20000 / 1.5 = 11333.33,
    // fyd = 450000 / 1.15 = 391304.35 and ø8/20 with two legs, Asw = 5.02655e-4 m²/m,
    // D = 0.5 · 0.30 · 11333.33 − 391304.35 · 5.02655e-4 = 1700 − 196.69 = 1503.31 and
    // cot θ = √(1503.31 / 196.69) = 2.765, so the angle is taken at cot θ = 2.5: θ = 21.80°.
    ASSERT_TRUE(f.P.CalcEseguito(3));
    automatico->click();
    EXPECT_NEAR(1 / std::tan(T.teta), 2.5, 1e-9);
    EXPECT_EQ(teta->text(), " 21.80");
    EXPECT_EQ(cot->text(), "  2.50");
    EXPECT_FALSE(teta->isEnabled());
    EXPECT_TRUE(f.testo("TGrid", 1, 8).isEmpty());
    // The chapter as the report prints it, for the angle the project holds now.
    auto capitolo = [&] { return Relazione(T, f.P, "", "", ""); };
    const auto nonEseguita = [&](const std::string& gradi) {
        return "Verifica a taglio non eseguita: inclinazione delle bielle compresse\r\n" + Spazi(9) + "teta = " +
               gradi + "\u00B0 modificato dopo il calcolo: verifica da ripetere\r\n";
    };
    EXPECT_TRUE(f.P.CalcEseguito(3));
    EXPECT_NE(capitolo().find(nonEseguita("21.8")), std::string::npos) << capitolo();
    EXPECT_EQ(capitolo().find("Vrd ="), std::string::npos);
    f.sink.messaggi.clear();
    calcola->click();
    EXPECT_EQ(f.testo("TGrid", 1, 8), F("3.2", T.Vrd));
    EXPECT_TRUE(f.P.CalcEseguito(3));
    EXPECT_EQ(capitolo().find("non eseguita"), std::string::npos);
    EXPECT_NE(capitolo().find("Vrd ="), std::string::npos);

    // Typed angle: untick, type 30, leave the box. cot 30° = 1.7320508 -> 1.73.
    automatico->click();
    ASSERT_TRUE(teta->isEnabled());
    EXPECT_TRUE(f.testo("TGrid", 1, 8).isEmpty());  // either way the check box clears the grid
    calcola->click();
    QApplication::setActiveWindow(f.w.get());
    teta->setFocus();
    QTest::keyClick(teta, Qt::Key_Return);  // Enter alone keeps the grid
    EXPECT_FALSE(f.testo("TGrid", 1, 8).isEmpty());
    teta->setFocus();
    teta->selectAll();
    QTest::keyClicks(teta, "30");
    EXPECT_TRUE(f.testo("TGrid", 1, 8).isEmpty());  // a typed digit clears it
    EXPECT_TRUE(f.P.CalcEseguito(3));
    calcola->setFocus();
    EXPECT_NE(capitolo().find(nonEseguita("30")), std::string::npos) << capitolo();
    EXPECT_NEAR(T.teta, 30 * 3.14159265359 / 180, 1e-12);
    EXPECT_EQ(teta->text(), " 30.00");
    EXPECT_EQ(cot->text(), "  1.73");

    // Calcola against the limits 1 <= cot θ <= 2.5: cot 21.81° = 2.4989 and cot 45° =
    // 0.9999999999999 pass; an angle outside them warns and calculates nothing, not even over
    // the results of a valid angle before it: cot 21.80° = 2.5002, cot 17° = 3.27,
    // cot 50° = 0.839, 0° (tan 0). Either way the shear chapter is there.
    const std::string limiti = "Il valore dell'angolo non rispetta i limiti previsti dalla norma:\r 1<=cot(teta)<=2.5";
    struct Caso {
        double gradi;
        bool calcola;
    } casi[] = {{30, true}, {21.81, true}, {45, true}, {21.80, false}, {17, false}, {50, false}, {0, false}};
    GrigliaRisultati& g = f.g("TGrid");
    // The refusal shows over a grid already emptied of the results of the angle before.
    std::vector<QString> vrdAlMessaggio;
    f.sink.alMessaggio = [&] { vrdAlMessaggio.push_back(g.testo(1, 8)); };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.gradi);
        T.teta = 30 * prova::GradoProgramma;
        calcola->click();  // results of a valid angle in the grid ...
        ASSERT_FALSE(f.testo("TGrid", 1, 8).isEmpty());
        f.sink.messaggi.clear();
        vrdAlMessaggio.clear();
        T.teta = c.gradi * prova::GradoProgramma;  // ... then the angle under test
        calcola->click();
        ASSERT_EQ(f.sink.messaggi.size(), c.calcola ? 0u : 1u);
        if (!c.calcola) {
            EXPECT_EQ(f.sink.messaggi[0], (Messaggio{"Attenzione!", limiti, MsgIcon::NoIcon}));
            EXPECT_EQ(vrdAlMessaggio, std::vector<QString>{QString()});
        }
        EXPECT_EQ(g.testo(1, 8), c.calcola ? F("3.2", T.Vrd) : QString());
        // Without a calculation the grid shows its headings and row labels only.
        if (!c.calcola) {
            for (int r = 1; r < g.rowCount(); ++r)
                for (int k = 1; k < g.columnCount(); ++k) {
                    EXPECT_TRUE(g.testo(r, k).isEmpty()) << r << "," << k;
                }
        }
        EXPECT_EQ(g.testo(0, 8), " VRd\n(kN)");
        EXPECT_EQ(g.testo(3, 0), " Vinv");
        EXPECT_TRUE(f.P.CalcEseguito(3));
    }

    // 17° typed by the user: the message, and nothing calculated.
    ASSERT_TRUE(teta->isEnabled());
    teta->setFocus();
    teta->selectAll();
    QTest::keyClicks(teta, "17");
    calcola->setFocus();
    ASSERT_NEAR(T.teta, 17 * prova::GradoProgramma, 1e-12);
    f.sink.messaggi.clear();
    calcola->click();
    ASSERT_EQ(f.sink.messaggi.size(), 1u);
    EXPECT_EQ(f.sink.messaggi[0].testo, limiti);
    EXPECT_TRUE(f.testo("TGrid", 1, 8).isEmpty());
    EXPECT_TRUE(f.P.CalcEseguito(3));
}

// "Calcola" refusing the strut angle leaves the shear chapter in the report, saying that the
// check was not made and why: a stored angle of 10° (cot θ = 5.67), which the run refuses too,
// and 10° typed on a beam whose run made the check, whose results belong to 45° and must not
// be printed for 10°. The report of the five texts (input data, service stresses, bending
// positive and negative, shear; each under 82 lines) keeps its five A4 pages.
TEST(Verifiche, ARefusedAngleKeepsTheShearChapterInTheReportWithWhy) {
    struct Caso {
        const char* file;
        bool digita;
    } casi[] = {{"angolo_bielle_fuori_limiti.tra", false}, {"armata_inferiore.tra", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        Finestra f([&](Progetto& P) {
            P.NomePrg = "Quorin_P MIRADUX";
            P.Versione = "2.1";
            InizArchivio(P.Archivio);
            ASSERT_TRUE(CaricaFile(P, prova::Fixture(c.file)).ok);
        });
        ASSERT_TRUE(f.P.CalcEseguito(3));
        if (c.digita) {
            ASSERT_FALSE(f.testo("TGrid", 1, 8).isEmpty());
            auto* teta = f.figlio<QLineEdit>("TetaText");
            f.figlio<QCheckBox>("TetaCheck")->click();  // the automatic angle, and back to the box
            f.figlio<QCheckBox>("TetaCheck")->click();
            QApplication::setActiveWindow(f.w.get());
            teta->setFocus();
            teta->selectAll();
            QTest::keyClicks(teta, "10");
        }
        f.figlio<QPushButton>("Command2")->setFocus();
        ASSERT_NEAR(f.P.VerTaglio().teta, 10 * prova::GradoProgramma, 1e-12);
        f.sink.messaggi.clear();
        f.figlio<QPushButton>("Command2")->click();
        ASSERT_EQ(f.sink.messaggi.size(), 1u);
        EXPECT_TRUE(f.testo("TGrid", 1, 8).isEmpty());
        f.figlio<QPushButton>("Ok")->click();
        ASSERT_TRUE(f.P.MStampaAbilitato);

        StatoStampe stato;
        const auto e = NuoveStampe(f.P, stato, prova::PaginaA4(), f.sink);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Pages(), 5);
        ASSERT_TRUE(stato.StampaSel(CapTaglio));
        const std::vector<std::string> taglio = TestiCapitolo(f.P, CapTaglio, stato.ComPg);
        ASSERT_EQ(taglio.size(), 1u);
        const std::string perche = Spazi(9) + "Verifica a taglio non eseguita: inclinazione delle bielle compresse\r\n" +
                                   Spazi(9) + "teta = 10\u00B0 fuori dai limiti 1 <= cot(teta) <= 2.5\r\n";
        EXPECT_NE(taglio[0].find(perche), std::string::npos) << taglio[0];
        EXPECT_EQ(taglio[0].find("Verifica allo S.L.U per taglio"), std::string::npos);
        EXPECT_EQ(taglio[0].find("Vrd ="), std::string::npos);
    }
}

// A stored strut angle of 10° is refused by the run, which says so. The message shows over
// the window as the run leaves it: every grid filled (bending, service stresses, interface),
// and the page in view painted so.
TEST(Verifiche, TheWindowIsPaintedWholeBeforeTheRefusedAngleMessageShows) {
    struct Dipinti : QObject {
        std::map<QObject*, QString> cella;  // a grid's viewport: its cell (1, 3) when last painted
        std::map<QObject*, GrigliaRisultati*> griglie;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && griglie.count(o)) cella[o] = griglie[o]->testo(1, 3);
            return false;
        }
    } dipinti;
    const char* nomi[] = {"GridSluF", "TensGrid", "TauGrid"};
    SinkCheGuarda sink;
    Progetto P;
    P.Separatore = '.';
    P.Messaggi = &sink;
    InizArchivio(P.Archivio);
    ASSERT_TRUE(CaricaFile(P, prova::Fixture("angolo_bielle_fuori_limiti.tra")).ok);
    Verifiche w(P);
    for (const char* n : nomi) {
        GrigliaRisultati* g = w.findChild<GrigliaRisultati*>(n);
        dipinti.griglie[g->viewport()] = g;
        g->viewport()->installEventFilter(&dipinti);
    }
    std::vector<std::map<QObject*, QString>> alMessaggio;
    std::vector<std::vector<QString>> righeAlMessaggio;
    sink.alMessaggio = [&] {
        alMessaggio.push_back(dipinti.cella);
        std::vector<QString> r;
        for (const char* n : nomi) r.push_back(w.findChild<GrigliaRisultati*>(n)->testo(1, 3));
        righeAlMessaggio.push_back(r);
    };
    w.show();
    attendi([&] { return w.esecuzioni() > 0; });
    ASSERT_EQ(sink.messaggi.size(), 1u);
    EXPECT_EQ(sink.messaggi[0].testo, std::string(TestoTaglioNonEseguito) + "\r" +
                                          TAGLIO::MotivoTetaFuoriLimiti(P.VerTaglio().teta, '.'));
    ASSERT_EQ(alMessaggio.size(), 1u);
    for (std::size_t i = 0; i < std::size(nomi); ++i) {
        SCOPED_TRACE(nomi[i]);
        GrigliaRisultati* g = w.findChild<GrigliaRisultati*>(nomi[i]);
        const QString finale = g->testo(1, 3);
        EXPECT_FALSE(finale.isEmpty());
        EXPECT_EQ(righeAlMessaggio[0][i], finale);
        // The grids of the page in view were painted with it.
        if (!g->isVisible()) continue;
        ASSERT_TRUE(alMessaggio[0].count(g->viewport()));
        EXPECT_EQ(alMessaggio[0].at(g->viewport()), finale);
    }
    EXPECT_TRUE(w.findChild<GrigliaRisultati*>("GridSluF")->isVisible());
}

TEST(Verifiche, EnterInTheAngleBoxGoesToCalcolaAndASecondEnterRunsIt) {
    Finestra f;
    auto* teta = f.figlio<CasellaNumerica>("TetaText");
    auto* calcola = f.figlio<QPushButton>("Command2");
    auto* automatico = f.figlio<QCheckBox>("TetaCheck");
    const TAGLIO& T = f.P.VerTaglio();
    QApplication::setActiveWindow(f.w.get());
    automatico->click();  // the automatic angle, and back: the box takes the focus
    automatico->click();
    ASSERT_EQ(QApplication::focusWidget(), teta);
    ASSERT_TRUE(f.testo("TGrid", 1, 8).isEmpty());
    auto invio = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    auto gradi = [&] { return T.teta * 180 / PiGreco12; };

    QTest::keyClicks(teta, "30");
    invio();
    EXPECT_EQ(QApplication::focusWidget(), calcola);
    EXPECT_NEAR(gradi(), 30, 1e-9);
    invio();
    EXPECT_EQ(f.testo("TGrid", 1, 8), F("3.2", T.Vrd));

    // The box shows " 14.78"; a 9 typed before its blank gives "9 14.78", which is refused.
    teta->setFocus();
    QTest::keyClicks(teta, "14.78");
    invio();
    teta->setFocus();
    QTest::keyClick(teta, Qt::Key_Home);
    QTest::keyClicks(teta, "9");
    ASSERT_EQ(teta->text(), "9 14.78");
    invio();
    EXPECT_NEAR(gradi(), 14.78, 1e-9);
    EXPECT_EQ(teta->text(), " 14.78");
    // Delete takes the blank away, Backspace the decimals: 14°.
    teta->setFocus();
    QTest::keyClick(teta, Qt::Key_Home);
    prova::tasto(teta, Qt::Key_Delete);
    QTest::keyClick(teta, Qt::Key_End);
    for (int i = 0; i < 3; ++i) prova::tasto(teta, Qt::Key_Backspace);
    EXPECT_EQ(teta->text(), "14");
    invio();
    EXPECT_NEAR(gradi(), 14, 1e-9);
    EXPECT_EQ(f.figlio<QLabel>("cotTetaView")->text(), F("2.2", 1 / std::tan(T.teta)));
}

TEST(Verifiche, DiagramCellsOpenTheirWindowsWithoutANewRun) {
    Finestra f;
    f.P.setCalcEseguito(4, false);
    struct Caso {
        const char* griglia;
        int r, c;
        const char* finestra;
        bool positivo;
        const char* titolo;
    } casi[] = {
        {"GridSluF", 1, 11, "DeformNRFrm", true, "Deformazioni e tensioni a rottura della sezione non rinforzata"},
        {"GridSluF", 2, 11, "DeformFrm", true, "Deformazioni e tensioni a rottura della sezione rinforzata"},
        {"GridSluF", 4, 11, "DeformNRFrm", false, "Deformazioni e tensioni a rottura della sezione non rinforzata"},
        {"GridSluF", 5, 11, "DeformFrm", false, "Deformazioni e tensioni a rottura della sezione rinforzata"},
        {"GridSluF", 3, 11, "", false, ""},
        {"GridSluF", 1, 5, "", false, ""},
        {"TensGrid", 1, 7, "InizFrm", false, "Deformazioni e tensioni iniziali"},
        {"TensGrid", 2, 7, "InizFrm", false, "Deformazioni e tensioni in esercizio- combin. quasi perm."},
        {"TensGrid", 4, 7, "InizFrm", false, "Deformazioni e tensioni in esercizio- combin. rara"},
        {"TensGrid", 4, 6, "", false, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.griglia) + " " + std::to_string(c.r) + "," + std::to_string(c.c));
        if (std::string(c.griglia) == "TensGrid") f.figlio<QTabWidget>("SSTab1")->setCurrentIndex(1);
        const Aperta a = clicca(f.g(c.griglia), c.r, c.c);
        EXPECT_EQ(a.nome, c.finestra);
        EXPECT_EQ(a.titolo, c.titolo);
        if (a.nome.startsWith("Deform")) {
            EXPECT_EQ(f.P.DiagMpos, c.positivo);
            EXPECT_TRUE(a.disegnati);
        }
        if (a.nome == "InizFrm") {
            EXPECT_EQ(f.P.CombDiag, c.r);
            EXPECT_TRUE(a.disegnati);
        }
    }
    EXPECT_EQ(f.w->esecuzioni(), 1);
    // Closing the service diagrams makes no chapter available: only a run does.
    EXPECT_FALSE(f.P.CalcEseguito(4));
}

// The failure-diagram windows keep their size whatever the title bar needs: at 430 px the
// title of the strengthened one was cut. Each is now wider than its title in the bold
// font of a title bar, with its pictures and button centred across the width.
TEST(Verifiche, FailureDiagramWindowsShowTheirWholeTitle) {
    Progetto P;
    prova::progettoDiProva(P);
    Calcolo(P);
    std::vector<std::unique_ptr<DiagrammiRottura>> finestre;
    finestre.push_back(std::make_unique<DeformFrm>(P, true));
    finestre.push_back(std::make_unique<DeformNRFrm>(P, true));
    for (const auto& d : finestre) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        QFont grassetto = d->font();
        grassetto.setBold(true);
        // Room beyond the title for an icon and three buttons.
        EXPECT_GT(d->width(), QFontMetrics(grassetto).horizontalAdvance(d->windowTitle()) + 100);
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        const int sinistra = d->SezPict()->geometry().left();
        const int destra = d->width() - 1 - d->TensPict()->geometry().right();
        EXPECT_LE(std::abs(sinistra - destra), 8);
        const QRect chiudi = d->findChild<QPushButton*>(d->objectName() == "DeformFrm" ? "ExitButton" : "Command1")->geometry();
        EXPECT_LE(std::abs(chiudi.center().x() - d->DefPict()->geometry().center().x()), 3);
    }
}

TEST(Verifiche, EsciTheCloseBoxAndEscAllEnablePrinting) {
    enum Via { Esci, Chiusura, Esc };
    for (const Via via : {Esci, Chiusura, Esc}) {
        SCOPED_TRACE(via);
        RecordingSink sink;
        FormMain main("D", &sink);
        Progetto& P = main.progetto();
        P.AvvertenzeViste = true;
        prova::progettoDiProva(P);
        P.ControllaDati();
        main.AggiornaMenu();
        QAction* calcolo = main.findChild<QAction*>("MCalc");
        ASSERT_TRUE(calcolo->isEnabled());
        bool corsa = false;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* v = qobject_cast<Verifiche*>(QApplication::activeModalWidget());
            if (!v || v->esecuzioni() == 0) return;
            corsa = true;
            if (via == Esci)
                v->findChild<QPushButton*>("Ok")->click();
            else if (via == Chiusura)
                v->close();
            else
                QTest::keyClick(v, Qt::Key_Escape);
        });
        t.start();
        calcolo->trigger();
        t.stop();
        EXPECT_TRUE(corsa);
        EXPECT_TRUE(P.MStampaAbilitato);
        EXPECT_TRUE(main.findChild<QAction*>("MStampa")->isEnabled());
        EXPECT_TRUE(P.CalcEseguito(3));
    }
}

TEST(Verifiche, ResultGridsFitAMaximisedWindowWithTheDesktopFonts) {
    // A desktop's interface font (the offscreen platform has a smaller one of its own), put
    // back whatever happens.
    struct Carattere {
        QFont prima = QApplication::font();
        ~Carattere() { QApplication::setFont(prima); }
    } ripristino;
    // The room of a window maximised on a 1366 × 768 screen, with a panel of 30 pixels and
    // the title bar and borders of a window manager (40 and 6 pixels).
    const QSize massimizzata(1366 - 2 * 6, 768 - 30 - 40 - 6);
    const char* progetti[] = {"armata_inferiore.tra", "sezione_T_laterale.tra", "sezione_T_estremita.tra",
                              "precompressa.tra", "armata_superiore.tra"};
    for (const char* famiglia : {"DejaVu Sans", "Liberation Sans"}) {
        QFont f(famiglia, 10);
        ASSERT_EQ(QFontInfo(f).family(), famiglia) << "font not installed (scripts/deps.sh)";
        QApplication::setFont(f);
        for (const char* file : progetti) {
            SCOPED_TRACE(std::string(famiglia) + " " + file);
            Progetto P;
            RecordingSink sink;
            P.Messaggi = &sink;
            P.Separatore = ',';
            P.Versione = "2.1";
            InizArchivio(P.Archivio);
            ASSERT_TRUE(CaricaFile(P, std::string(MIRADUX_FIXTURES) + "/" + file).ok);
            Verifiche w(P);
            w.resize(massimizzata);
            w.show();
            attendi([&] { return w.esecuzioni() > 0; });
            ASSERT_EQ(w.size(), massimizzata);
            auto* schede = w.findChild<QTabWidget*>("SSTab1");
            for (const char* nome : {"GridSluF", "TGrid", "TensGrid", "TauGrid"}) {
                SCOPED_TRACE(nome);
                auto* g = w.findChild<GrigliaRisultati*>(nome);
                for (int i = 0; i < schede->count(); ++i)
                    if (schede->widget(i)->isAncestorOf(g)) schede->setCurrentIndex(i);
                QCoreApplication::processEvents();
                ASSERT_TRUE(g->isVisible());
                EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
                EXPECT_FALSE(g->verticalScrollBar()->isVisible());
                // Every text whole within the grid: the last column's too.
                for (int r = 0; r < g->rowCount(); ++r)
                    for (int c = 0; c < g->columnCount(); ++c) {
                        const QRect cella = g->visualRect(g->model()->index(r, c));
                        EXPECT_TRUE(g->viewport()->rect().contains(cella)) << r << "," << c;
                        const QFontMetrics fm(g->item(r, c)->font());
                        for (const QString& riga : g->testo(r, c).split('\n')) {
                            EXPECT_LE(fm.horizontalAdvance(riga), cella.width()) << r << "," << c;
                        }
                    }
            }
            // The diagram cells read their whole words.
            EXPECT_EQ(w.findChild<GrigliaRisultati*>("GridSluF")->testo(1, 11), " clicca per \nvisualizzare");
        }
    }
}

// The strut angle is stored in the project file: an angle typed in the results window, or the
// automatic one ticked, is a change of the project, so that "Nuovo", "Apri" and "Esci" then ask
// about saving. The window opened and left without touching the angle changes nothing.
TEST(Verifiche, AnAngleChangedInTheResultsWindowIsAChangeOfTheProject) {
    struct Caso {
        const char* nome;
        std::function<void(Verifiche&)> azione;  // before "Esci"
        bool cambia;
    } casi[] = {
        {"untouched", [](Verifiche&) {}, false},
        {"typed",
         [](Verifiche& v) {
             v.findChild<QCheckBox*>("TetaCheck")->click();
             v.findChild<QCheckBox*>("TetaCheck")->click();
             auto* teta = v.findChild<CasellaNumerica*>("TetaText");
             teta->setFocus();
             teta->selectAll();
             QTest::keyClicks(teta, "30");
             QTest::keyClick(teta, Qt::Key_Return);
         },
         true},
        {"automatic", [](Verifiche& v) { v.findChild<QCheckBox*>("TetaCheck")->click(); }, true},
    };
    for (const Caso& c : casi)
        for (const char* menu : {"MNuovo", "MLoad", "Mexit"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + menu);
            RecordingSink sink;
            FormMain main("D", &sink);
            Progetto& P = main.progetto();
            P.Separatore = '.';
            P.AvvertenzeViste = true;
            const QString file = QDir(MIRADUX_FIXTURES).filePath("armata_inferiore.tra");
            main.sceltaFile = [&file](int azione, const QString&) { return azione == 1 ? file : QString(); };
            main.findChild<QAction*>("MLoad")->trigger();
            ASSERT_TRUE(P.DatiSalvati);
            const double salvato = P.VerTaglio().teta;
            bool fatto = false;
            QTimer t;
            t.setInterval(10);
            QObject::connect(&t, &QTimer::timeout, [&] {
                auto* v = qobject_cast<Verifiche*>(QApplication::activeModalWidget());
                if (!v || v->esecuzioni() == 0 || fatto) return;
                fatto = true;
                QApplication::setActiveWindow(v);
                c.azione(*v);
                v->findChild<QPushButton*>("Ok")->click();
            });
            t.start();
            main.findChild<QAction*>("MCalc")->trigger();
            t.stop();
            ASSERT_TRUE(fatto);
            EXPECT_EQ(P.VerTaglio().teta != salvato, c.cambia);
            EXPECT_EQ(P.DatiSalvati, !c.cambia);
            // The question answered No: the project stays as it is.
            sink.risposta = false;
            main.findChild<QAction*>(menu)->trigger();
            const bool uscita = std::string(menu) == "Mexit";
            // "Esci" asks whether to leave even with the data saved.
            ASSERT_EQ(sink.domande.size(), c.cambia || uscita ? 1u : 0u);
            if (c.cambia) {
                EXPECT_EQ(sink.domande[0].testo, "Dati non salvati.\r\nVuoi continuare ?");
            }
            EXPECT_EQ(P.DatiSalvati, !c.cambia);
        }
}
