/*
 * Shows one service-load state, chosen by the project's CombDiag when the window opens: three
 * picture boxes (section, strain line, stresses), a checkbox that redraws the stresses with
 * another scale code, and two result grids. The constructor lays out every widget at fixed pixel
 * positions and clears the pictures. It draws only when disegnabile holds, then fills both grids
 * once. Cond_ 1 is the initial state and 2 to 4 are the combinations; any other value gives a zero
 * moment, so nothing is drawn and the fibre grid keeps only its headings. The MessageOnce scopes
 * group the messages of each step.
 */
#include "app/InizFrm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/DiagrammiRottura.h"
#include "widgets/Controlli.h"
#include "widgets/GrigliaRisultati.h"
#include "canvas/PictureBox.h"
#include "checks/Deformata.h"
#include "checks/SLE.h"
#include "checks/SLEDraw.h"
#include "materials/MATERIALI.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

// Indexed by Cond_. Entry 0 is the generic title, which stays in place when Cond_ is outside 1..4.
const char* const Titoli[5] = {"Deformazioni e tensioni in esercizio",
                               "Deformazioni e tensioni iniziali",
                               "Deformazioni e tensioni in esercizio- combin. quasi perm.",
                               "Deformazioni e tensioni in esercizio- combin. freq.",
                               "Deformazioni e tensioni in esercizio- combin. rara"};

// Sizes in pixels of the two bands.
constexpr int Larghezza = 780, Altezza = 620;
constexpr int LatoFigura = 240, AltezzaFigura = 260, TopFigure = 36;
constexpr int LarghezzaGriglia = 360, AltezzaGriglia = 190, TopGriglie = 390;

double momento(const Progetto& P, int Cond) {
    // Slot 0 is unused so that m[Cond] lines up with Cond. Any other Cond gives 0, which the
    // callers read as "no load".
    const double m[5] = {0, P.Mi, P.Mqp, P.Mfre, P.Mra};
    return Cond >= 1 && Cond <= 4 ? m[Cond] : 0;
}

// The state's own solution flag.
bool calcolato(const SLE& V, int Cond) {
    const bool ok[5] = {false, V.OkcalcoloI, V.OkcalcoloF, V.OkcalcoloFre, V.OkcalcoloRa};
    return Cond >= 1 && Cond <= 4 && ok[Cond];
}

// A state is drawn only from a solution that stands (the state's own flag) and that
// carries a load.
bool disegnabile(Progetto& P, int Cond) {
    // The initial state counts as loaded when either its moment Mi or the prestress Pfin is
    // non-zero, so prestress alone is enough. The combination states need their own moment to be
    // non-zero.
    const bool carico = Cond == 1 ? P.Mi != 0 || P.Pfin != 0 : momento(P, Cond) != 0;
    return calcolato(P.VerSLE(), Cond) && carico;
}

// Centres the caption over the band from x to x + w, at height y.
void colloca(QLabel* l, int x, int y, int w) {
    l->setGeometry(x, y, w, 18);
    l->setAlignment(Qt::AlignCenter);
}

}  // namespace

// Cond_ is read once here, so a later change to P.CombDiag does not affect a window that is
// already open.
InizFrm::InizFrm(Progetto& P, QWidget* parent) : QDialog(parent), P_(P), Cond_(P.CombDiag) {
    setObjectName("InizFrm");
    setWindowTitle(Titoli[0]);
    setFixedSize(Larghezza, Altezza);

    const char* nomi[3] = {"SezPict", "DefPict", "TensPict"};
    // Kept parallel to nomi, so box i gets name i and is stored in the member it points to.
    PictureBox** figure[3] = {&SezPict_, &DefPict_, &TensPict_};
    // The gap is (780 - 3*240) / 4 = 15, so the boxes start at x 15, 270 and 525. The last one
    // ends at 765, which leaves the same 15-pixel gap on the right.
    const int passo = (Larghezza - 3 * LatoFigura) / 4;
    for (int i = 0; i < 3; ++i) {
        auto* p = new PictureBox(this);
        p->setObjectName(nomi[i]);
        p->setBackColor(QColor(192, 192, 192));
        p->setGeometry(passo + i * (LatoFigura + passo), TopFigure, LatoFigura, AltezzaFigura);
        *figure[i] = p;
    }
    // The captions sit 20 pixels above the boxes and are as wide as the box they label.
    colloca(Etichetta("retta di deformazione", this), DefPict_->x(), TopFigure - 20, LatoFigura);
    colloca(Etichetta("tensioni", this), TensPict_->x(), TopFigure - 20, LatoFigura);
    ScaleCheck_ = new QCheckBox("solo tensioni calcestruzzo", this);
    ScaleCheck_->setObjectName("ScaleCheck");
    // The checkbox goes 6 pixels below the stress box, under the picture it changes.
    ScaleCheck_->setGeometry(TensPict_->x(), TopFigure + AltezzaFigura + 6, LatoFigura, 22);
    connect(ScaleCheck_, &QCheckBox::clicked, this, &InizFrm::ScaleCheck_Click);

    // The gap is (780 - 2*360) / 3 = 20, so the grids start at x 20 and 400, and the second one
    // ends at 760.
    const int passoG = (Larghezza - 2 * LarghezzaGriglia) / 3;
    TensTab_ = new GrigliaRisultati("TensTab", 5, 3, this);
    TensTab_->setGeometry(passoG, TopGriglie, LarghezzaGriglia, AltezzaGriglia);
    RinfLTab_ = new GrigliaRisultati("RinfLTab", 3, 3, this);
    RinfLTab_->setGeometry(2 * passoG + LarghezzaGriglia, TopGriglie, LarghezzaGriglia, AltezzaGriglia);
    colloca(Etichetta("deformazioni e tensioni massime", this), TensTab_->x(), TopGriglie - 40, LarghezzaGriglia);
    colloca(Etichetta("nei materiali", this), TensTab_->x(), TopGriglie - 22, LarghezzaGriglia);
    colloca(Etichetta("deformazioni e tensioni", this), RinfLTab_->x(), TopGriglie - 40, LarghezzaGriglia);
    colloca(Etichetta("nel rinforzo", this), RinfLTab_->x(), TopGriglie - 22, LarghezzaGriglia);

    auto* esci = new QPushButton("Chiudi", this);
    esci->setObjectName("ExitButton");
    // The button is centred: (780 - 110) / 2 = 335, with 10 pixels below it.
    esci->setGeometry((Larghezza - 110) / 2, Altezza - 40, 110, 30);
    // Closing reads no result and makes no report chapter available: only a run does.
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);

    // Without a parent the window is positioned as if the parent's y were 0.
    PosizionaDiagramma(this, parent ? parent->y() : 0);
    InitPict();
    // The state's own title replaces the generic one only for a valid Cond_.
    if (Cond_ >= 1 && Cond_ <= 4) setWindowTitle(Titoli[Cond_]);

    const SLE& V = P_.VerSLE();
    // The window's opening is one operation: a law's message comes once.
    MessageOnce letture(P_.Messaggi);
    const double M = momento(P_, Cond_);
    if (disegnabile(P_, Cond_)) {
        // The flag is true for the three combination states and false for the initial state.
        Disegna(P_, SezPict_, Cond_ > 1);
        // The last argument is 2 only for a positive moment. A zero or negative moment passes 1.
        DrawXn(V, SezPict_->canvas(), V.Stato(Cond_).Xn, P_.Sezione(), M > 0 ? 2 : 1);
        // Scale code 0 matches the checkbox, which starts unchecked.
        disegnaDiagrammi(0);
        disegnato_ = true;
    }
    // Filled once: the values cannot change while the window is open, and a material's
    // message must not come back each time its box hands the focus back.
    FillTensTab();
    FillRinfLTab();
}

void InizFrm::InitPict() {
    TensPict_->canvas().clear();
    DefPict_->canvas().clear();
}

void InizFrm::disegnaDiagrammi(int ScaleCode) {
    // Each drawing reads the state's current strains (esup, einf) and neutral axis Xn from the
    // results.
    const StatoSLE s = P_.VerSLE().Stato(Cond_);
    DrawTensNL(P_.VerSLE(), TensPict_->canvas(), DefPict_->canvas(), P_.Sezione(), P_.Materiali(), ScaleCode,
               s.esup, s.einf, s.Xn, Cond_, P_.Messaggi);
}

void InizFrm::ScaleCheck_Click() {
    // The same drawing condition as the constructor, so clicking on a state that was never drawn
    // leaves the pictures blank. A checked box passes code 1, an unchecked box code 0.
    if (disegnabile(P_, Cond_)) disegnaDiagrammi(ScaleCheck_->isChecked() ? 1 : 0);
}

void InizFrm::FillTensTab() {
    GrigliaRisultati& g = *TensTab_;
    const StatoSLE s = P_.VerSLE().Stato(Cond_);
    const MATERIALI& Mat = P_.Materiali();
    MessageSink* avvisi = P_.Messaggi;
    MessageOnce letture(avvisi);

    g.setTesto(0, 1, "deformaz.\r%");
    g.setTesto(0, 2, "tensioni\r(Nmm2)");
    g.setLarghezzaColonna(0, 0.32);
    for (int c = 1; c <= 2; ++c) g.setLarghezzaColonna(c, 0.3);
    for (int r = 0; r < 5; ++r) {
        // The heading row is a little taller than the four value rows.
        g.setAltezzaRiga(r, r == 0 ? 0.2 : 0.19);
        for (int c = 1; c <= 2; ++c) g.centra(r, c);
    }
    struct Riga {
        const char* etichetta;
        double deformazione;
        double tensione;
    };
    // The grid's sign rule is shortening positive. With it, the maximum of the two edge strains is
    // the most compressed concrete, and the minimum of each pair is the most stretched steel,
    // tendon or fibre.
    const double ec = Max(s.esup, s.einf), es = Min(s.efS, s.efI), ep = Min(s.ePfS, s.ePfI);
    const double er = Min(s.epRinf, s.epRsup);
    // Every stress is computed before the rows are written, even for a state that was not solved.
    // The concrete and fibre laws may send messages, and the MessageOnce above keeps each one to a
    // single showing.
    const Riga righe[4] = {{"calcestruzzo", ec, Mat.SigCls(ec, avvisi).sig},
                           {"acciaio\rordinario", es, Mat.SigAor(es).sig},
                           {"acciaio \rdi precompr.", ep, Mat.SigApr(ep).sig},
                           {"rinforzo", er, Cond_ > 1 ? Mat.SigFib(er, Mat.eruF, avvisi).sig : 0}};
    // The initial state has no fibre.
    const int ultima = Cond_ > 1 ? 4 : 3;
    // Row 0 holds the headings, so row r takes righe[r - 1]. The initial state stops at row 3,
    // which leaves the fibre row blank.
    for (int r = 1; r <= ultima; ++r) {
        const Riga& x = righe[r - 1];
        g.setTesto(r, 0, x.etichetta);
        // A state that was not solved has no values to show.
        if (!s.okCalcolo) continue;
        // The strain is times 100 for the % heading. The stress is divided by 1000 for the N/mm2
        // heading, for example 12500 becomes 12.5.
        g.setTesto(r, 1, Formatta("2.4", x.deformazione * 100, P_.Separatore));
        g.setTesto(r, 2, Formatta("3.2", x.tensione / 1000, P_.Separatore));
    }
}

void InizFrm::FillRinfLTab() {
    GrigliaRisultati& g = *RinfLTab_;
    const SezCAP& S = P_.Sezione();
    const SLE& V = P_.VerSLE();
    const MATERIALI& Mat = P_.Materiali();
    // The count is clamped to 0..MaxStrisceLaterali, so a negative or oversized count cannot break
    // the row count or the loop below.
    const int laterali = std::clamp(S.Nstrisce(2), 0, SezCAP::MaxStrisceLaterali);

    // The rows are the heading, the two faces and one row per lateral strip, so 2 strips give 5
    // rows. A face row is written only when that face has area, so the unused rows stay blank.
    g.setRighe(laterali + 3);
    g.setTesto(0, 0, "Yi-nastro\r(cm)");
    g.setTesto(0, 1, "deformaz.\r%");
    g.setTesto(0, 2, "tensioni\rNmm2");
    g.setLarghezzaColonna(0, 0.22);
    g.setLarghezzaColonna(1, 0.3);
    g.setLarghezzaColonna(2, 0.3);
    g.setAltezzaRiga(0, 0.2);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < 3; ++c) g.centra(r, c);

    const StatoSLE s = V.Stato(Cond_);
    // Only a combination state with a moment and a solution fills the values; any other case
    // leaves just the headings and the row layout.
    if (Cond_ < 2 || Cond_ > 4 || momento(P_, Cond_) == 0 || !s.okCalcolo) return;
    // The fibre takes the strain added since it was bonded.
    const double Htot = S.Htot();
    // dTop and dBot are the strains at the top and bottom edges minus the strains stored as esup1
    // and einf1.
    const double dTop = s.esup - V.esup1, dBot = s.einf - V.einf1;
    // x0 is the depth where the added strain is zero, found by similar triangles. For example,
    // Htot 0.6, dTop 0.0006 and dBot -0.0012 give x0 = 0.6 * 0.0006 / 0.0018 = 0.2. Equal
    // increments, zero included, give 0 so that nothing is divided by zero.
    const double x0 = dTop != dBot ? Htot * dTop / (dTop - dBot) : 0;
    auto deformazione = [&](double y) { return DefY(y, x0, dTop, 0, Htot); };

    MessageOnce letture(P_.Messaggi);
    int r = 1;
    // Height above the bottom edge (text), depth below the top edge (m), stress always shown.
    auto riga = [&](const std::string& quota, double y, bool sempre) {
        // The strain at depth y comes from the added-strain line.
        const double e = deformazione(y);
        g.setTesto(r, 0, quota);
        g.setTesto(r, 1, Formatta("2.4", e * 100, P_.Separatore));
        // The row for the Arinf(0) face always shows a stress. The other rows show one only when
        // the strain is negative.
        if (sempre || e < 0)
            g.setTesto(r, 2, Formatta("3.2", Mat.SigFib(e, Mat.eruF, P_.Messaggi).sig / 1000, P_.Separatore));
        g.setAltezzaRiga(r, 0.19);
        ++r;
    };
    // The Arinf(0) face is at the bottom edge: height label 0, depth Htot.
    if (S.Arinf(0) > 0) riga(Formatta("2.2", 0, P_.Separatore), Htot, true);
    for (int i = 1; i <= laterali; ++i) {
        // Strip i is centred half a strip width above PosStrati(i). For example, 0.10 + 0.05 / 2 =
        // 0.125 m, shown as 12.5 cm at depth Htot - 0.125.
        const double centro = S.PosStrati(i) + S.BfRinf(2) / 2;
        riga(Formatta("2.1", centro * 100, P_.Separatore), Htot - centro, false);
    }
    // The Arinf(1) face is at the top edge: height Htot in cm, depth 0.
    if (S.Arinf(1) > 0) riga(Formatta("2.2", Htot * 100, P_.Separatore), 0, false);
}

}  // namespace miradux
