/*
 * Builds the checks window: the ultimate tab (bending grid, shear grid and strut-angle controls),
 * the service tab (stress grid, stress limits, interface-stress grid), a prestress readout, a
 * reinforcement button and an exit button. The constructor creates the widgets and writes the grid
 * headings. The first run waits for the first paint: showEvent sets daEseguire_, paintEvent posts
 * eseguiVerifiche on a zero timer, and riempi clears the grids, calls Calcolo, keeps the result in
 * esito_ and fills from it. Clicking a diagram cell opens a diagram window that reads the project;
 * the angle box and "Calcola" rerun only the shear part. Closing the window by any route enables
 * printing.
 */
#include "app/Verifiche.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "widgets/CasellaNumerica.h"
#include "widgets/Controlli.h"
#include "widgets/CursoreAttesa.h"
#include "app/DiagrammiRottura.h"
#include "widgets/FormGeometry.h"
#include "widgets/GrigliaRisultati.h"
#include "app/InizFrm.h"
#include "checks/RotturaFlessione.h"
#include "widgets/Numeri.h"
#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Conferme.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

constexpr int Nero = 0, Rosso = 4, GrigioChiaro = 7, AzzurroChiaro = 11, Giallo = 14;
const char* const Clicca = "clicca per visualizzare";

// Rows 1 and 2 (positive moment) or 4 and 5 (negative) of the bending grid.
int rigaFlessione(bool positivo, int c) { return (positivo ? 1 : 4) + c - 1; }

}  // namespace

// costruisci must run first, because the Prep functions write into grids that it creates.
Verifiche::Verifiche(Progetto& P, QWidget* parent) : QDialog(parent), P_(P) {
    setObjectName("Verifiche");
    setWindowTitle("Verifiche  secondo NTC 2008 e circolare 2/2/2009 ");
    costruisci();
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    AdattaAlloSchermo(this, QSize(1100, 760));
    PrepTabSluF();
    PrepTabSle();
    PrepTabSle_T();
}

void Verifiche::costruisci() {
    auto* tutto = new QVBoxLayout(this);
    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName("SSTab1");
    SSTab1_->addTab(paginaSLU(), "Verifica SLU");
    SSTab1_->addTab(paginaSLE(), "Verifica SLE");
    tutto->addWidget(SSTab1_, 1);

    auto* sotto = new QHBoxLayout;
    auto* Frame5 = new QGroupBox("Precompressione", this);
    Frame5->setObjectName("Frame5");
    auto* fp = new QHBoxLayout(Frame5);
    fp->addWidget(Etichetta("P", Frame5));
    NPview_ = Etichetta("", Frame5, "NPview");
    NPview_->setMinimumWidth(80);
    fp->addWidget(NPview_);
    fp->addWidget(Etichetta("kN", Frame5));
    sotto->addWidget(Frame5);
    sotto->addStretch(1);
    Command1_ = Pulsante("Rinforzo", this, "Command1");
    Command1_->setEnabled(false);
    // The button is disabled until setApriRinforzo provides a callable. After the callback, the
    // whole run repeats so that the grids show results computed afterwards.
    connect(Command1_, &QPushButton::clicked, this, [this] {
        if (!apriRinforzo_) return;
        apriRinforzo_();
        eseguiVerifiche();
    });
    sotto->addWidget(Command1_);
    Ok_ = Pulsante("&Esci", this, "Ok");
    // The button goes through the done override, which enables printing.
    connect(Ok_, &QPushButton::clicked, this, &Verifiche::accept);
    sotto->addWidget(Ok_);
    tutto->addLayout(sotto);
}

QWidget* Verifiche::paginaSLU() {
    auto* pag = new QWidget;
    auto* v = new QVBoxLayout(pag);
    v->addWidget(Etichetta("VERIFICA A FLESSIONE", pag, "Label1"));
    auto* Frame4 = new QGroupBox(" S.L.U.", pag);
    Frame4->setObjectName("Frame4");
    auto* f4 = new QVBoxLayout(Frame4);
    // Six rows: headings, M+ initial, M+ final, a thin separator, M- initial, M- final.
    GridSluF_ = new GrigliaRisultati("GridSluF", 6, 12, Frame4);
    GridSluF_->setMinimumHeight(150);
    connect(GridSluF_, &QTableWidget::cellClicked, this, &Verifiche::GridSluF_Click);
    f4->addWidget(GridSluF_);
    v->addWidget(Frame4, 3);

    v->addWidget(Etichetta("VERIFICA A TAGLIO", pag, "Label1"));
    Frame1_ = new QGroupBox(pag);
    Frame1_->setObjectName("Frame1");
    auto* f1 = new QHBoxLayout(Frame1_);
    // Four rows: headings, the V row, a thin separator and the Vinv row.
    TGrid_ = new GrigliaRisultati("TGrid", 4, 9, Frame1_);
    TGrid_->setMinimumHeight(110);
    f1->addWidget(TGrid_, 3);
    auto* teta = new QGridLayout;
    teta->addWidget(Etichetta("inclinazione delle  bielle compresse", Frame1_), 0, 0, 1, 2);
    teta->addWidget(Etichetta("θ", Frame1_), 1, 0);
    TetaText_ = new CasellaNumerica(0, Frame1_);
    TetaText_->setObjectName("TetaText");
    teta->addWidget(TetaText_, 1, 1);
    teta->addWidget(Etichetta("cot θ", Frame1_), 2, 0);
    cotTetaView_ = Etichetta("", Frame1_, "cotTetaView");
    teta->addWidget(cotTetaView_, 2, 1);
    TetaCheck_ = new QCheckBox("inclinazione per VRcd = VRsd", Frame1_);
    TetaCheck_->setObjectName("TetaCheck");
    connect(TetaCheck_, &QCheckBox::clicked, this, &Verifiche::TetaCheck_Click);
    teta->addWidget(TetaCheck_, 3, 0, 1, 2);
    Command2_ = Pulsante("Calcola", Frame1_, "Command2");
    connect(Command2_, &QPushButton::clicked, this, &Verifiche::Command2_Click);
    // The angle in degrees; Enter takes the focus to "Calcola", and every edit makes the
    // shear results stale.
    auto angolo = [this] { return Fmt("2.2", Gradi(P_.VerTaglio().teta), P_.Separatore); };
    // Both on entry and on exit the box shows the stored angle in degrees, so it always shows the
    // project's value rather than the typed text.
    TetaText_->testoEntrata = angolo;
    TetaText_->testoUscita = angolo;
    // A value that passes the Angolo90 rule, in degrees, is stored through ImpostaAngoloTaglio.
    TetaText_->conRegola(regola::Angolo90, in::Gradi, [this](double t) { ImpostaAngoloTaglio(P_, t); });
    TetaText_->setVicini(nullptr, Command2_);
    // Every keystroke clears the shear grid and marks the shear results as stale.
    connect(TetaText_, &QLineEdit::textEdited, this, [this] { AngoloCambiato(); });
    // When the box is left, the cotangent is cleared and rewritten. If tan θ is zero,
    // mostraCotTeta writes nothing and the view stays empty.
    connect(TetaText_, &CasellaNumerica::lasciata, this, [this] {
        cotTetaView_->clear();
        mostraCotTeta();
    });
    teta->addWidget(Command2_, 4, 0, 1, 2);
    // Hidden until a run finds that the stirrups are missing or ineffective.
    Label2_ = Etichetta("staffe non presenti o non efficaci", Frame1_, "Label2");
    Label2_->setVisible(false);
    teta->addWidget(Label2_, 5, 0, 1, 2);
    f1->addLayout(teta, 1);
    v->addWidget(Frame1_, 2);
    return pag;
}

QWidget* Verifiche::paginaSLE() {
    auto* pag = new QWidget;
    auto* v = new QVBoxLayout(pag);
    auto* Frame2 = new QGroupBox(" S.L.E.-controllo delle tensioni", pag);
    Frame2->setObjectName("Frame2");
    auto* f2 = new QVBoxLayout(Frame2);
    // Five rows (headings, then the initial, quasi-permanent, frequent and rare states) and eight
    // columns, the last being the diagram links.
    TensGrid_ = new GrigliaRisultati("TensGrid", 5, 8, Frame2);
    TensGrid_->setMinimumHeight(150);
    connect(TensGrid_, &QTableWidget::cellClicked, this, &Verifiche::TensGrid_Click);
    f2->addWidget(TensGrid_);
    f2->addWidget(Etichetta("tensioni normali positive se di compressione", Frame2, "Label6"));
    f2->addWidget(Etichetta("deformazioni positive se producono accorciamento della fibra", Frame2, "Label7"));
    auto* limiti = new QGridLayout;
    const char* didascalie[3] = {"tensione limite nel cls per combinazione quasi permanente",
                                 "tensione limite nel cls per combinazione rara",
                                 "tensione limite nell'acciaio per combinazione rara"};
    // SigView_[i] matches didascalie[i] and limiti[i] in riempi.
    for (int i = 0; i < 3; ++i) {
        limiti->addWidget(Etichetta(didascalie[i], Frame2, QString("Label8_%1").arg(i)), i, 0);
        SigView_[i] = Etichetta("", Frame2, QString("SigView%1").arg(i));
        SigView_[i]->setMinimumWidth(80);
        limiti->addWidget(SigView_[i], i, 1);
        limiti->addWidget(Etichetta("N/mm ²", Frame2, QString("UM%1").arg(i)), i, 2);
    }
    // The empty fourth column takes the spare width, so the caption, value and unit stay packed on
    // the left.
    limiti->setColumnStretch(3, 1);
    f2->addLayout(limiti);
    v->addWidget(Frame2, 3);

    auto* Frame3 = new QGroupBox("Tensioni di interfaccia", pag);
    Frame3->setObjectName("Frame3");
    auto* f3 = new QVBoxLayout(Frame3);
    // Three rows: headings, the frequent combination and the rare combination.
    TauGrid_ = new GrigliaRisultati("TauGrid", 3, 4, Frame3);
    TauGrid_->setMinimumHeight(100);
    f3->addWidget(TauGrid_);
    v->addWidget(Frame3, 2);
    return pag;
}

void Verifiche::setApriRinforzo(std::function<void()> f) {
    apriRinforzo_ = std::move(f);
    // Passing an empty function disables the button again.
    Command1_->setEnabled(static_cast<bool>(apriRinforzo_));
}

void Verifiche::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    TieniNelloSchermo(this);
    // The checks run once, after the window has appeared: their messages and the message
    // boxes' closing activate the window again, and that must not run them twice.
    if (mostrata_) return;
    mostrata_ = true;
    // Only the first show arms the run. The paint that follows starts it.
    daEseguire_ = true;
}

void Verifiche::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    // On screen at last: the first run can paint what it fills before its messages show.
    if (!daEseguire_) return;
    daEseguire_ = false;
    // The zero timer runs the checks from the event loop after this paint has returned, not inside
    // paintEvent.
    QTimer::singleShot(0, this, [this] { eseguiVerifiche(); });
}

void Verifiche::done(int r) {
    // However the window is left ("&Esci", Esc, the close box), what it showed can be printed.
    P_.MStampaAbilitato = true;
    QDialog::done(r);
}

void Verifiche::avvisa(const std::string& testo) {
    // Without a message sink the warning is dropped.
    if (P_.Messaggi) P_.Messaggi->mostra("Attenzione!", testo, MsgIcon::NoIcon);
}

void Verifiche::eseguiVerifiche() {
    CursoreAttesa attesa;
    // The window is filled and painted whole before the messages of the run show over it.
    MessaggiTrattenuti dopo(P_.Messaggi);
    riempi();
    // repaint paints at once, so the filled grids are on screen before the held messages are
    // released.
    repaint();
    dopo.rilascia();
}

void Verifiche::riempi() {
    // The run and the warnings of its grids are one operation: each message once.
    MessageOnce run(P_.Messaggi);
    ++esecuzioni_;
    // All four grids are cleared first, so a part that is not filled this run shows no stale
    // values.
    for (int k = 0; k <= 3; ++k) AzzeraTab(k);

    // The outcome is kept so that GridSluF_Click can later check whether a row has results.
    esito_ = Calcolo(P_);
    const EsitoCalcolo& e = esito_;

    if (e.verifiche) {
        const MATERIALI& Mat = P_.Materiali();
        // The steel limit is shown with its sign flipped, next to the two concrete limits, each
        // divided by 1000 for N/mm².
        const double limiti[3] = {Mat.SigLimC(1), Mat.SigLimC(2), -Mat.SigLimS};
        for (int i = 0; i < 3; ++i) SigView_[i]->setText(Fmt("2.2", limiti[i] / 1000, P_.Separatore));
        FillTabSluF(e, true);
        FillTabSluF(e, false);
        NPview_->setText(Fmt("3.2", P_.Pfin, P_.Separatore));
    }
    if (e.tensioni) FillTabSle();

    // The angle, the no-stirrups label and the shear headings are refreshed on every run. The
    // headings depend on the section's TraveSpessore. The values are filled only when the shear
    // check ran.
    mostraTeta();
    Label2_->setVisible(P_.VerTaglio().NoStaffe);
    Frame1_->setTitle("S.L.U.");
    PrepTabSLUT();
    if (e.taglio) FillTabSLUT();

    // Both interface rows are offered; FillTabSle_T skips any row that cannot be computed.
    for (int k = 0; k < 2; ++k) FillTabSle_T(k, e.tau[k]);
    // The angle box is locked after each run; unticking TetaCheck unlocks it.
    TetaText_->setEnabled(false);
}

void Verifiche::AzzeraTab(int k) {
    GrigliaRisultati* g[4] = {GridSluF_, TensGrid_, TGrid_, TauGrid_};
    // Any k outside 0..3 is ignored.
    if (k < 0 || k > 3) return;
    const int ultima = g[k]->columnCount() - 1;
    // The bending and stress grids keep their label and diagram columns.
    const int c0 = k == 0 ? 2 : 1;
    // The bending grid clears columns 2..10 of 12 and the stress grid columns 1..6 of 8, which
    // keeps the label and diagram columns. The shear and interface grids clear from column 1 to
    // the last. Row 0 always keeps its headings.
    const int c1 = k <= 1 ? ultima - 1 : ultima;
    g[k]->svuota(1, g[k]->rowCount() - 1, c0, c1);
}

// --- Bending grid ---

void Verifiche::PrepTabSluF() {
    GrigliaRisultati& g = *GridSluF_;
    // Row 3 is the thin separator, only 0.022 high, and gets a grey background below.
    const double altezze[6] = {0.18, 0.18, 0.2, 0.022, 0.18, 0.22};
    const double larghezze[12] = {0.05, 0.11, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.07, 0.11, 0.11};
    for (int r = 0; r < 6; ++r) {
        g.setGrassetto(r, 0, true);
        g.setAltezzaRiga(r, altezze[r]);
        for (int c = 0; c < 12; ++c) {
            g.centra(r, c);
            if (r == 3) g.setSfondo(r, c, GrigioChiaro);
        }
    }
    for (int c = 0; c < 12; ++c) g.setLarghezzaColonna(c, larghezze[c]);
    const char* titoli[12] = {"", "", " Msd\r(kNm) ", " Mrd\r(kNm)", " Xn\r(m)", " ec,max\r(%)", " es,min\r(%)",
                              " ep,min\r(%)", " er,min\r(%)", " delta M \r(%)", " materiale  \rgiunto a rottura",
                              " diagrammi"};
    for (int c = 2; c < 12; ++c) g.setTesto(0, c, titoli[c]);
    struct Etichetta {
        int riga;
        const char* col0;
        const char* col1;
        int sfondo;
    };
    const Etichetta righe[4] = {{1, " M+", " sezione iniziale\r(non rinforzata)", AzzurroChiaro},
                                {2, "M+", "sezione finale\r(rinforzata)", Giallo},
                                {4, " M-", " sezione iniziale\r(non rinforzata)", AzzurroChiaro},
                                {5, "M-", "sezione finale\r(rinforzata)", Giallo}};
    for (const Etichetta& e : righe) {
        g.setGrassetto(e.riga, 11, false);
        g.setSfondo(e.riga, 11, e.sfondo);
        g.setTesto(e.riga, 11, " clicca per \rvisualizzare");
        g.setTesto(e.riga, 1, e.col1);
        g.setTesto(e.riga, 0, e.col0);
    }
}

void Verifiche::FillTabSluF(const EsitoCalcolo& e, bool positivo) {
    GrigliaRisultati& g = *GridSluF_;
    const SLUF& V = P_.VerSLU();
    const SezCAP& S = P_.Sezione();
    const MATERIALI& Mat = P_.Materiali();
    // Picks the resisting moment for the sign of this call.
    auto Mr = [&](int c) { return positivo ? V.Mrd(c) : V.MrdN(c); };
    const std::string S_word = P_.SezInterm ? "sez.intermedia" : " sez. di estremità";

    for (int c = 1; c <= 2; ++c) {
        const int r = rigaFlessione(positivo, c);
        // A search that found no equilibrium leaves its row empty and unmarked: the run has
        // said so.
        if (!e.rigaFlessione(c, positivo)) {
            // Clearing the marks keeps a failure flagged by an earlier run from staying on the
            // row.
            for (int k = 2; k < g.columnCount(); ++k) g.marca(r, k, false);
            continue;
        }
        auto D = [&](int R) { return positivo ? V.Def(R, c) : V.Defn(R, c); };
        const double M = Mr(c);

        g.setTesto(r, 2, Formatta("4.2", P_.Msd, P_.Separatore));
        g.setTesto(r, 3, Formatta("4.2", M, P_.Separatore));
        g.setTesto(r, 4, Formatta("4.2", positivo ? V.Xs(c) : V.XsN(c), P_.Separatore));
        const double ecmax = Max(D(2), D(5));
        const double esmin = Min(D(3), D(4));
        auto DAp = [&](int R) { return positivo ? V.DefAp(R, c) : V.DefnAp(R, c); };
        const double epmin = Min(DAp(9), DAp(10));
        // The strains are multiplied by 100 to match the % headings.
        g.setTesto(r, 5, Formatta("2.3", 100 * ecmax, P_.Separatore));
        g.setTesto(r, 6, Formatta("2.3", 100 * esmin, P_.Separatore));
        g.setTesto(r, 7, Formatta("2.3", 100 * epmin, P_.Separatore));

        // What failed, as the report chapter says it: the fibre first, then the
        // materials, whose words take the cell over.
        const RotturaFlessione rotto = Rottura(V, S, Mat, P_.Delam, c, positivo);
        // Only the reinforced section (c == 2) fills the fibre strain, the ΔM and the
        // fibre-failure cells.
        if (c == 2) {
            // A positive moment looks at the fibre face Arinf(0), a negative moment at Arinf(1).
            const bool faccia = S.Arinf(positivo ? 0 : 1) > 0;
            const double erinf = faccia ? Min(D(1), D(6)) : 0;
            const double erlat = S.Arinf(2) != 0 ? Min(D(7), D(8)) : 0;
            const double M1 = Mr(1);
            // ΔM is shown only when the initial row has results and a non-zero moment. For
            // example, M1 = 200 and M = 250 give (250 - 200) * 100 / 200 = 25.
            if (M1 != 0 && e.rigaFlessione(1, positivo))
                g.setTesto(r, 9, Formatta("2.2", (M - M1) * 100 / M1, P_.Separatore));
            if (faccia)
                g.setTesto(r, 8, Formatta("2.3", 100 * erinf, P_.Separatore));
            else if (S.Arinf(2) > 0)
                g.setTesto(r, 8, Formatta("2.3", 100 * erlat, P_.Separatore));
            g.setGrassetto(r, 8, faccia ? rotto.rotturaFaccia || rotto.delaminazioneFaccia : rotto.rotturaLaterale);

            g.setGrassetto(r, 10, false);
            const std::string lato = rotto.facciaSup ? "rinforzo sup." : "rinforzo inf.";
            // Delamination wins over face bending. A lateral failure then overwrites either one.
            if (rotto.delaminazioneFaccia)
                g.setTesto(r, 10, lato + "\rper delaminazione\r" + S_word);
            else if (rotto.rotturaFaccia)
                g.setTesto(r, 10, lato + "\rper flessione");
            if (rotto.rotturaLaterale) g.setTesto(r, 10, "rinforzo lat.\rper flessione");
        }

        // The cell is marked when the resistance falls short, for example Mrd 180 against Msd 200
        // gives 0.9. A zero Msd is skipped to avoid dividing by zero.
        if (P_.Msd != 0) g.marca(r, 3, M / P_.Msd < 1);

        struct ProvaMateriale {
            int colonna;
            bool vale;
            const char* testo;
        };
        const ProvaMateriale materiali[3] = {
            {5, rotto.calcestruzzo, "calcestruzzo"},
            {6, rotto.barre(), " acciaio ordin."},
            {7, rotto.trefoli(), " acciaio di prec."},
        };
        // Each failed material overwrites column 10 in the order concrete, bars, strands, so the
        // last failed material in that order is the one shown.
        for (const ProvaMateriale& p : materiali) {
            g.setGrassetto(r, p.colonna, p.vale);
            if (p.vale) g.setTesto(r, 10, p.testo);
        }
    }
}

void Verifiche::GridSluF_Click(int r, int c) {
    // Only the diagram column of rows 1, 2, 4 and 5 responds; row 3 is the separator.
    if (c != 11 || r < 1 || r > 5 || r == 3) return;
    // Rows 1 and 2 mean a positive moment. The choice is stored in the project before the diagram
    // window is built.
    P_.DiagMpos = r < 3;
    // Rows 2 and 5 are the reinforced section (DeformFrm); rows 1 and 4 are the unreinforced one
    // (DeformNRFrm).
    const int colonna = r == 2 || r == 5 ? 2 : 1;
    // An empty row (no equilibrium found, or no run of the bending check) draws no diagram.
    const bool conRisultati = esito_.rigaFlessione(colonna, P_.DiagMpos);
    std::unique_ptr<QDialog> d;
    {
        // The wait cursor covers only the construction, which may compute. It ends before exec, so
        // the modal window uses the normal cursor.
        CursoreAttesa attesa;
        if (colonna == 2)
            d = std::make_unique<DeformFrm>(P_, conRisultati, this);
        else
            d = std::make_unique<DeformNRFrm>(P_, conRisultati, this);
    }
    d->exec();
}

// --- Service-stress grid ---

void Verifiche::PrepTabSle() {
    GrigliaRisultati& g = *TensGrid_;
    const char* etichette[5] = {" combinazione", "Mom. iniziale", "quasi perm.", "freq.", "rara"};
    const char* titoli[8] = {" combinazione",        " M\r(kNm) ",         " Xn\r(m)",
                             " SigC,max\r(N/mm2) ", " SigS,min\r(N/mm2)", " SigP,min\r(N/mm2)",
                             " SigR,min\r(N/mm2)",  "diagrammi"};
    for (int r = 0; r < 5; ++r) {
        g.setAltezzaRiga(r, r == 0 ? 0.25 : 0.18);
        if (r > 0) g.setTesto(r, 0, etichette[r]);
        for (int c = 0; c < 8; ++c) g.centra(r, c);
    }
    g.setLarghezzaColonna(0, 0.153);
    for (int c = 1; c <= 6; ++c) g.setLarghezzaColonna(c, 0.113);
    g.setLarghezzaColonna(7, 0.16);
    for (int c = 0; c < 8; ++c) g.setTesto(0, c, titoli[c]);
    for (int r = 1; r <= 4; ++r) {
        g.setGrassetto(r, 7, false);
        // The colours alternate: rows 1 and 3 are light blue, rows 2 and 4 yellow.
        g.setSfondo(r, 7, r % 2 == 1 ? AzzurroChiaro : Giallo);
        g.setTesto(r, 7, Clicca);
    }
}

void Verifiche::FillTabSle() {
    GrigliaRisultati& g = *TensGrid_;
    const SLE& V = P_.VerSLE();
    const MATERIALI& Mat = P_.Materiali();
    // Slot 0 is unused so that momenti[r] matches row r.
    const double momenti[5] = {0, P_.Mi, P_.Mqp, P_.Mfre, P_.Mra};
    for (int r = 1; r <= 4; ++r) {
        const StatoSLE s = V.Stato(r);
        // The rare-combination moment is shown only when V.okMra is set.
        if (r <= 3 || V.okMra) g.setTesto(r, 1, Formatta("3.2", momenti[r], P_.Separatore));
        // A state without a solution keeps only its moment.
        if (!s.ok) continue;
        g.setTesto(r, 2, Formatta("2.3", s.Xn, P_.Separatore));
        const double sig[7] = {0, 0, 0, Max(s.sigsup, s.siginf), Min(s.sigSsup, s.sigSinf),
                               Min(s.sigPsup, s.sigPinf), Min(s.sigRinf, s.sigRsup)};
        for (int c = 3; c <= 6; ++c) {
            // The initial state has no fibre stress.
            if (c == 6 && r == 1) continue;
            // Only the rare row shows the two steel stresses with two decimals.
            const bool dueDecimali = r == 4 && (c == 4 || c == 5);
            g.setTesto(r, c, Formatta(dueDecimali ? "2.2" : "2.3", sig[c] / 1000, P_.Separatore));
        }
        struct Limite {
            int riga, colonna;
            double limite;
        };
        const Limite limiti[5] = {{2, 3, Mat.SigLimC(1)}, {2, 6, Mat.sigRMax}, {4, 3, Mat.SigLimC(2)},
                                  {4, 4, Mat.SigLimS},    {4, 5, Mat.SigLimP}};
        // Only the quasi-permanent row (concrete and fibre) and the rare row (concrete and both
        // steels) are checked. Values are compared in absolute value, so the sign does not matter;
        // for example, 15200 against a limit of 13500 is marked.
        for (const Limite& l : limiti)
            if (l.riga == r) g.marca(r, l.colonna, std::abs(sig[l.colonna]) > std::abs(l.limite));
    }
}

void Verifiche::TensGrid_Click(int r, int c) {
    if (c != 7 || r < 1 || r > 4) return;
    // CombDiag is set before InizFrm is built, because its constructor reads the state from it.
    P_.CombDiag = r;
    std::unique_ptr<InizFrm> d;
    {
        CursoreAttesa attesa;
        d = std::make_unique<InizFrm>(P_, this);
    }
    d->exec();
}

// --- Interface-stress grid ---

void Verifiche::PrepTabSle_T() {
    GrigliaRisultati& g = *TauGrid_;
    g.setAltezzaRiga(0, 0.4);
    g.setAltezzaRiga(1, 0.28);
    g.setAltezzaRiga(2, 0.28);
    for (int c = 0; c < 4; ++c) {
        g.setLarghezzaColonna(c, c == 0 ? 0.3 : 0.23);
        for (int r = 0; r < 3; ++r) g.centra(r, c);
    }
    const char* titoli[4] = {" combinazione\rdi carico ", " V\r(kN) ", " tau\r(N/mm ²)", " fdb\r(N/mm ²) "};
    for (int c = 0; c < 4; ++c) g.setTesto(0, c, titoli[c]);
    g.setTesto(1, 0, " frequente");
    g.setTesto(2, 0, " rara");
    // The value cells start blank until a run fills them.
    g.svuota(1, 2, 1, 3);
}

void Verifiche::FillTabSle_T(int k, const RigaTau& riga) {
    // A row the formulas cannot give (no shear, no strip, a zero width) stays empty.
    if (!riga.ok()) return;
    GrigliaRisultati& g = *TauGrid_;
    const int r = k + 1;
    g.setTesto(r, 1, Formatta("3.2", riga.V, P_.Separatore));
    g.marca(r, 2, false);
    g.setTesto(r, 2, Formatta("3.3", riga.tau / 1000, P_.Separatore));
    // The tau cell is marked when the row's check is exceeded.
    g.marca(r, 2, riga.superata());
    g.setTesto(r, 3, Formatta("3.3", riga.fbd / 1000, P_.Separatore));
}

// --- Shear grid and strut angle ---

void Verifiche::PrepTabSLUT() {
    GrigliaRisultati& g = *TGrid_;
    const double altezze[4] = {0.25, 0.35, 0.02, 0.35};
    for (int r = 0; r < 4; ++r) g.setAltezzaRiga(r, altezze[r]);
    for (int c = 0; c < 9; ++c) {
        g.setLarghezzaColonna(c, c == 0 ? 0.06 : 0.116);
        for (int r = 0; r < 4; ++r) g.centra(r, c);
    }
    // Column 6 is headed VRsd,b for a section flagged TraveSpessore and VRsd,f otherwise.
    const bool piatta = P_.Sezione().TraveSpessore;
    const char* titoli[9] = {"",
                             " Vsd\r(kN) ",
                             " VRcd\r(kN) ",
                             " Vrd,ct\r(kN)",
                             " VRsd,s\r(kN) ",
                             " VRsd,fp\r(kN) ",
                             piatta ? " VRsd,b\r(kN)" : " VRsd,f\r(kN)",
                             " VRsd\r(kN)",
                             " VRd\r(kN)"};
    for (int c = 1; c < 9; ++c) g.setTesto(0, c, titoli[c]);
    // Rows 1 to 3 are cleared, labels included, and the two labels are then rewritten.
    g.svuota(1, 3, 0, 8);
    g.setTesto(1, 0, " V");
    g.setGrassetto(1, 0, true);
    g.setTesto(3, 0, " Vinv");
    g.setGrassetto(3, 0, true);
}

void Verifiche::FillTabSLUT() {
    GrigliaRisultati& g = *TGrid_;
    const TAGLIO& T = P_.VerTaglio();
    const double Vsd = P_.Vsd;
    const bool piatta = P_.Sezione().TraveSpessore;
    // A value with its weight and, when it fails, red; a failing cell may also warn.
    auto scrivi = [&](int r, int c, double v, bool grassetto, bool rosso, const std::string& avviso = {}) {
        g.setTesto(r, c, Formatta("3.2", v, P_.Separatore));
        g.setGrassetto(r, c, grassetto);
        g.setColore(r, c, rosso ? Rosso : Nero);
        // A warning goes out only for a failing cell that has warning text.
        if (rosso && !avviso.empty()) avvisa(avviso);
    };
    const std::string staffe = "contributo staffe Vrd,s < Vsd/2";
    const std::string staffeFibra = "Vrd,s+Vrd,f < Vsd/2:\rincrementare il rinforzo a taglio";
    // The two stirrup checks compare against half of Vsd. For example, Vsd 300 needs Vwdi of at
    // least 150.
    const bool staffeDeboli = T.Vwdi < Vsd / 2;
    const bool staffeFibraDeboli = T.Vwdi + T.Vrinf < Vsd / 2;

    scrivi(1, 1, Vsd, true, false);
    // The resistance cells turn red when they are below Vsd.
    scrivi(1, 2, T.Vrd2i, true, T.Vrd2i < Vsd);
    scrivi(1, 4, T.Vwdi, false, staffeDeboli, staffe);
    scrivi(1, 5, T.Vwfpi, false, false);
    // For a TraveSpessore section, VwBR is never red. Otherwise Vrinf is red when stirrups plus
    // fibre are below Vsd/2.
    scrivi(1, 6, piatta ? T.VwBR : T.Vrinf, false, staffeFibraDeboli, staffeFibra);
    scrivi(1, 3, T.Vcd, false, false);
    scrivi(1, 7, T.VrdTr, true, T.VrdTr < Vsd);
    scrivi(1, 8, T.Vrd, true, T.Vrd < Vsd);

    scrivi(3, 1, Vsd, true, false);
    scrivi(3, 2, T.Vrd2iN, true, T.Vrd2iN < Vsd);
    scrivi(3, 4, T.Vwdi, false, staffeDeboli, staffe);
    // The Vinv row shows column 6 for a TraveSpessore section, or else only when TipoConf is 6;
    // column 5 is always left blank.
    if (piatta)
        scrivi(3, 6, T.VwBR, false, false);
    else if (T.TipoConf == 6)
        scrivi(3, 6, T.Vrinf, false, staffeFibraDeboli, staffeFibra);
    scrivi(3, 3, T.Vcd, false, false);
    scrivi(3, 7, T.VrdTrN, true, T.VrdTrN < Vsd);
    scrivi(3, 8, T.VrdN, true, T.VrdN < Vsd);
}

void Verifiche::mostraTeta() {
    TetaText_->setText(Fmt("2.2", Gradi(P_.VerTaglio().teta), P_.Separatore));
    mostraCotTeta();
}

void Verifiche::mostraCotTeta() {
    const double teta = P_.VerTaglio().teta;
    // When tan θ is zero, the previous text is left in place. For example, θ = 45° gives 1.00.
    if (std::tan(teta) != 0) cotTetaView_->setText(Fmt("2.2", 1 / std::tan(teta), P_.Separatore));
}

void Verifiche::Command2_Click() {
    const std::string limiti = "Il valore dell'angolo non rispetta i limiti previsti dalla norma:\r 1<=cot(teta)<=2.5";
    MessageOnce calcola(P_.Messaggi);
    // An angle outside the code's range gives no result: the grid keeps its headings only,
    // and the shear chapter says why the check was not made.
    if (!CalcolaTaglio(P_)) {
        AzzeraTab(2);
        avvisa(limiti);
        return;
    }
    FillTabSLUT();
}

void Verifiche::TetaCheck_Click() {
    TAGLIO& T = P_.VerTaglio();
    if (TetaCheck_->isChecked()) {
        // Ticked: the angle computed by TetaEc2 is stored, shown and locked, and the focus moves
        // to "Calcola". Unticked: the box unlocks for typing.
        ImpostaAngoloTaglio(P_, T.TetaEc2(P_.Sezione(), P_.Materiali(), P_.Msd, P_.Pfin));
        TetaText_->setText(Fmt("2.2", Gradi(T.teta), P_.Separatore));
        TetaText_->setEnabled(false);
        Command2_->setFocus();
    } else {
        TetaText_->setEnabled(true);
        TetaText_->setFocus();
    }
    // Either way the shear results are stale until "Calcola" is pressed.
    AngoloCambiato();
    mostraCotTeta();
}

void Verifiche::AngoloCambiato() {
    AzzeraTab(2);
    // The shear results no longer belong to the angle: the chapter says so until "Calcola".
    AngoloTaglioCambiato(P_);
}

}  // namespace miradux
