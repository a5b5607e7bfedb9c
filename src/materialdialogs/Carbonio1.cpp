/*
 * Dialog for the fibre reinforcement. costruisci lays out and wires the widgets, and Form_Load
 * fills the boxes and views from the materials once. On each activation, Form_Activate checks the
 * options that match the stored system type and fibre kind and shows the partial factors. The
 * option handlers copy table values straight into the materials and call Deriva; leaving the alfa
 * or na box derives again and redraws the stress-strain diagram. passiOk derives, clears the
 * bending strips when the fibre kind changed under existing ones, and resets the project's
 * results.
 */
#include "materialdialogs/Carbonio1.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/CasellaNumerica.h"
#include "widgets/FormGeometry.h"
#include "widgets/Numeri.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "materials/MaterialiDraw.h"
#include "materialdialogs/CNR1frm.h"
#include "materialdialogs/CNRfrm.h"
#include "materialdialogs/CasellaMateriale.h"
#include "materialdialogs/Diagramma.h"
#include "widgets/Controlli.h"
#include "model/MessageSink.h"
#include "model/SezCAP.h"
#include "project/Conferme.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

// One row of the fibre table: its label, the modulus in kN/m² (shown divided by 1000 as N/mm²),
// the characteristic rupture strain as a fraction, and the coefficient copied into MATERIALI::mr.
struct TipoFibra {
    const char* testo;
    double Err;   // kN/m²
    double eruL;  // characteristic rupture strain
    double mr;
};
// Index 0 is the kind that sets Hmod and index 1 the kind that sets Hres, matching the radio ids
// used by HROpt_Click and Form_Activate. Example: 390000000 kN/m² shows as 390000 N/mm², and a
// strain of 1.75 / 100 shows as 17.5 ‰.
const TipoFibra Fibre[2] = {{"MIRADUX® HM", 390000000, 0.8 / 100, 25}, {"MIRADUX® HR", 235000000, 1.75 / 100, 18}};

// A system type: its radio label, the letter stored in Progetto::TipoSistema, and five partial
// factors in the order of the Fattori member pointers.
struct TipoSistema {
    const char* testo;
    const char* lettera;
    double fattori[5];  // Yr, YrdA, YrdF, YrdT, YrdC
};
// Option1_Click indexes this table with the clicked id, and Form_Activate picks button 0 only for
// letter "A", so the order here must match the option labels.
const TipoSistema Sistemi[2] = {{"Sistemi di tipo A-CNR DT200", "A", {1.1, 1.2, 1.0, 1.2, 1.1}},
                                {"Sistemi di tipo B-CNR DT200", "B", {1.25, 1.5, 1.0, 1.2, 1.1}}};
// Member pointers that let one loop copy or show the five factors by index. Their order must match
// TipoSistema::fattori and the five GamRView_ rows built in costruisci.
double MATERIALI::*const Fattori[5] = {&MATERIALI::Yr, &MATERIALI::YrdA, &MATERIALI::YrdF, &MATERIALI::YrdT,
                                       &MATERIALI::YrdC};

const char* const UnitaTensioni = "N/mm ²";


// A symbol label: the HTML subscripts need rich text, and a tooltip is set only when one is given.
QLabel* simbolo(const QString& testo, QWidget* parent, const QString& suggerimento = {}) {
    auto* l = Etichetta(testo, parent);
    l->setTextFormat(Qt::RichText);
    if (!suggerimento.isEmpty()) l->setToolTip(suggerimento);
    return l;
}

}  // namespace

// The widgets must exist before CasellaNumerica::Avvisi is called on the dialog and before
// Form_Load writes into them.
Carbonio1::Carbonio1(Progetto& P, QWidget* parent) : DialogoMateriali(P, parent) {
    setObjectName("Carbonio1");
    setWindowTitle("Caratteristiche del rinforzo");
    costruisci();
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    AdattaAlloSchermo(this, QSize(760, 640));
    Form_Load();
}

void Carbonio1::costruisci() {
    // The bound boxes reach the materials through this lambda, which calls M() at each use rather
    // than holding a reference taken at build time.
    auto materiali = [this]() -> MATERIALI& { return M(); };
    auto casella = [&](const DefCasella& d, QWidget* parent) {
        // true: the bound boxes show the full stored value when they get the focus.
        return CasellaMateriale(d, materiali, true, P_.Separatore, parent);
    };
    auto* tutto = new QVBoxLayout(this);
    auto* titolo = Etichetta("MIRADUX®", this, "Titolo");
    QFont ft = titolo->font();
    ft.setPointSize(ft.pointSize() + 8);
    ft.setBold(true);
    titolo->setFont(ft);
    titolo->setAlignment(Qt::AlignCenter);
    tutto->addWidget(titolo);

    auto* corpo = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;

    auto* sistema = new QGroupBox(this);
    sistema->setObjectName("FrameSistema");
    auto* vs = new QVBoxLayout(sistema);
    // The order of these labels sets the button ids that index Sistemi.
    Option1_ = Opzioni({Sistemi[0].testo, Sistemi[1].testo}, sistema, "Option1", vs);
    sinistra->addWidget(sistema);

    auto* fibra = new QGroupBox(this);
    fibra->setObjectName("FrameFibra");
    auto* vf = new QVBoxLayout(fibra);
    auto* hf = new QHBoxLayout;
    HROpt_ = Opzioni({Fibre[0].testo, Fibre[1].testo}, fibra, "HROpt", hf);
    vf->addLayout(hf);
    auto* gf = new QGridLayout;
    gf->addWidget(simbolo("E<sub>f</sub>", fibra), 0, 0);
    // The modulus and strain boxes are not bound to a member: only Form_Load and HROpt_Click write
    // them, and SoloVisione keeps them for display.
    ErText_ = new CasellaNumerica(0, fibra);
    ErText_->setObjectName("ErText");
    gf->addWidget(ErText_, 0, 1);
    gf->addWidget(Etichetta(UnitaTensioni, fibra), 0, 2);
    gf->addWidget(simbolo("ε<sub>fk</sub>", fibra), 1, 0);
    eruText_ = new CasellaNumerica(0, fibra);
    eruText_->setObjectName("eruText");
    gf->addWidget(eruText_, 1, 1);
    eruUnita_ = Etichetta("", fibra, "eruUnita");
    gf->addWidget(eruUnita_, 1, 2);
    for (CasellaNumerica* c : {ErText_, eruText_}) {
        c->setAlignment(Qt::AlignRight);
        c->setMaximumWidth(110);
        SoloVisione(c);
    }
    vf->addLayout(gf);
    sinistra->addWidget(fibra);

    auto* ga = new QGridLayout;
    ga->addWidget(simbolo("α<sub>fE</sub>", this, "=0.9 per applicazioni in situ"), 0, 0);
    // alfaFe is typed as is (molt and div 1) and shown with format 1.2. Leaving the box runs
    // dopoalfa.
    alfaText_ = casella({"alfaText", &MATERIALI::alfaFe, 1, 1, "1.2", ""}, this);
    ga->addWidget(alfaText_, 0, 1);
    ga->addWidget(simbolo("E<sub>fd</sub>", this), 1, 0);
    // Shows Er in N/mm², refreshed after each Deriva that alfaFe or the fibre kind can change.
    alfaEView_ = Vista(this, "alfaEView");
    ga->addWidget(alfaEView_, 1, 1);
    ga->addWidget(Etichetta(UnitaTensioni, this), 1, 2);
    sinistra->addLayout(ga);

    auto* omog = new QGridLayout;
    auto* nfTesto = Etichetta("Coefficiente di omogeneizzazione rinforzo-calcestruzzo", this);
    nfTesto->setWordWrap(true);
    omog->addWidget(nfTesto, 0, 0, 1, 3);
    omog->addWidget(simbolo("n<sub>f</sub>", this), 1, 0);
    // nf is typed into MATERIALI::mr. A later fibre-kind click overwrites it with the table value.
    mrText_ = casella({"mrText", &MATERIALI::mr, 1, 1, "2.2", ""}, this);
    omog->addWidget(mrText_, 1, 1);
    auto* gaTesto = Etichetta("modulo di elasticità tangenziale dell'adesivo", this);
    gaTesto->setWordWrap(true);
    omog->addWidget(gaTesto, 2, 0, 1, 3);
    // Ga is typed in N/mm² and stored in kN/m²: with molt 1000 and div 1, a typed 1.5 is stored as
    // 1500.
    GaText_ = casella({"GaText", &MATERIALI::Ga, 1000, 1, "3.1", " N/mm²"}, this);
    omog->addWidget(GaText_, 3, 1);
    omog->addWidget(Etichetta(UnitaTensioni, this), 3, 2);
    sinistra->addLayout(omog);
    sinistra->addStretch(1);
    corpo->addLayout(sinistra);

    auto* centro = new QVBoxLayout;
    auto* gruppi = new QHBoxLayout;
    centro->addLayout(gruppi);
    auto* parziali = new QGroupBox("Coefficienti parziali", this);
    parziali->setObjectName("FrameParziali");
    auto* gp = new QGridLayout(parziali);
    const struct {
        const char* pedice;
        const char* suggerimento;
    } righe[5] = {{"f", "coeff. parz. per i materali (rottura)"},
                  {"f,d", "coeff. parz. per i materali (delaminazione)"},
                  {"rdF", "coeff. parz. per i modelli di resistenza (flessione/pressoflessione)"},
                  {"rdT", "coeff. parz. per i modelli di resistenza (taglio)"},
                  {"rdC", "coeff. parz. per i modelli di resistenza (confinamento)"}};
    // Each row's symbol carries its meaning as a tooltip. The views stay empty here until
    // mostraFattori fills them.
    for (int i = 0; i < 5; ++i) {
        gp->addWidget(simbolo(QString("γ<sub>%1</sub>").arg(righe[i].pedice), parziali, righe[i].suggerimento), i, 0);
        GamRView_[i] = Vista(parziali, QString("GamRView_%1").arg(i).toLatin1().constData());
        gp->addWidget(GamRView_[i], i, 1);
    }
    // Command1 opens CNR1frm from this dialog, and Command2 opens the conversion-factor tables of
    // CNRfrm; the return is a new activation.
    Command1_ = Pulsante("Valori proposti CNR", parziali, "Command1");
    connect(Command1_, &QPushButton::clicked, this, &Carbonio1::Command1_Click);
    gp->addWidget(Command1_, 5, 0, 1, 2);
    gruppi->addWidget(parziali, 0, Qt::AlignTop);

    auto* conversione = new QGroupBox("Fattori di conversione", this);
    conversione->setObjectName("FrameConversione");
    auto* gc = new QGridLayout(conversione);
    gc->addWidget(simbolo("η<sub>a</sub>", conversione), 0, 0);
    naText_ = casella({"naText", &MATERIALI::na, 1, 1, "2.2", ""}, conversione);
    gc->addWidget(naText_, 0, 1);
    gc->addWidget(simbolo("η<sub>l</sub>", conversione), 1, 0);
    nlText_ = casella({"nlText", &MATERIALI::Nl, 1, 1, "2.2", ""}, conversione);
    gc->addWidget(nlText_, 1, 1);
    Command2_ = Pulsante("Valori proposti CNR", conversione, "Command2");
    connect(Command2_, &QPushButton::clicked, this, &Carbonio1::Command2_Click);
    gc->addWidget(Command2_, 2, 0, 1, 2);
    gruppi->addWidget(conversione, 0, Qt::AlignTop);

    auto* grafico = new QGridLayout;
    grafico->addWidget(Etichetta("σ", this), 0, 0, Qt::AlignTop);
    // Diagramma draws with DrawCarb from the materials passed to each disegna call.
    CarbGraph_ = new Diagramma("CarbGraph", DrawCarb, this);
    grafico->addWidget(CarbGraph_, 0, 1);
    // The strain axis runs out at the bottom right of the picture: its label lies over it.
    QLabel* epsilon = Etichetta("ε", this, "AsseEpsilon");
    epsilon->setContentsMargins(0, 0, 4, 4);
    grafico->addWidget(epsilon, 0, 1, Qt::AlignRight | Qt::AlignBottom);
    // The ε label shares the diagram's grid cell, so raise keeps it on top of the drawing.
    epsilon->raise();
    grafico->setRowStretch(0, 1);
    grafico->setColumnStretch(1, 1);
    centro->addLayout(grafico, 1);
    corpo->addLayout(centro, 1);
    tutto->addLayout(corpo, 1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    Command3_ = Pulsante("Cemento armato", this, "Command3");
    connect(Command3_, &QPushButton::clicked, this, &Carbonio1::Command3_Click);
    pulsanti->addWidget(Command3_);
    Ok_ = Pulsante("&OK", this, "Ok");
    connect(Ok_, &QPushButton::clicked, this, &Carbonio1::Ok_Click);
    pulsanti->addWidget(Ok_);
    tutto->addLayout(pulsanti);

    connect(alfaText_, &CasellaNumerica::lasciata, this, &Carbonio1::dopoalfa);
    connect(naText_, &CasellaNumerica::lasciata, this, &Carbonio1::dopona);
    // Only the five bound boxes are chained for keyboard moves, in this order; the modulus and
    // strain displays are left out.
    CasellaNumerica::Concatena({alfaText_, GaText_, naText_, nlText_, mrText_}, true);
    connect(Option1_, &QButtonGroup::idClicked, this, &Carbonio1::Option1_Click);
    connect(HROpt_, &QButtonGroup::idClicked, this, &Carbonio1::HROpt_Click);
}

// Runs once from the constructor. The options and partial factors are left to Form_Activate.
// HresCaricato_ records the fibre kind as loaded, which passiOk compares against.
void Carbonio1::Form_Load() {
    const MATERIALI& m = M();
    // The strain is stored as a fraction and shown per mille, for example 0.008 as 8 ‰.
    eruUnita_->setText("‰");
    // The moduli are held in kN/m² and shown in N/mm², hence the division by 1000.
    ErText_->setText(Fmt("6.0", m.Err / 1000, P_.Separatore));
    eruText_->setText(Fmt("2.2", m.eruL * 1000, P_.Separatore));
    alfaText_->setText(Fmt("2.2", m.alfaFe, P_.Separatore));
    naText_->setText(Fmt("2.2", m.na, P_.Separatore));
    nlText_->setText(Fmt("2.2", m.Nl, P_.Separatore));
    mrText_->setText(Fmt("2.2", m.mr, P_.Separatore));
    GaText_->setText(Fmt("2.1", m.Ga / 1000, P_.Separatore));
    alfaEView_->setText(Fmt("6.0", m.Er / 1000, P_.Separatore));
    CarbGraph_->disegna(m);
    HresCaricato_ = m.Hres;
}

// Each activation (the opening, and the return from a reference window) shows the stored
// system type, fibre kind and factors, choosing the options without running their
// handlers: opening the dialog changes nothing, the typed nf included.
void Carbonio1::Form_Activate() {
    alfaText_->setFocus();
    const MATERIALI& m = M();
    // Any TipoSistema other than "A" shows the B option.
    Option1_->button(P_.TipoSistema == "A" ? 0 : 1)->setChecked(true);
    // A false Hmod shows the second kind, whatever Hres holds.
    HROpt_->button(m.Hmod ? 0 : 1)->setChecked(true);
    mostraFattori();
}

void Carbonio1::mostraFattori() {
    const MATERIALI& m = M();
    // Reads the factors through Fattori, so row f shows the factor with the f-th pointer.
    for (int f = 0; f < 5; ++f) GamRView_[f]->setText(Fmt("2.2", m.*Fattori[f], P_.Separatore));
}

void Carbonio1::Option1_Click(int i) {
    MATERIALI& m = M();
    const TipoSistema& s = Sistemi[i];
    // All five factors are overwritten with the chosen system's values, replacing any others held.
    // The letter is kept for Form_Activate to read back.
    for (int f = 0; f < 5; ++f) m.*Fattori[f] = s.fattori[f];
    P_.TipoSistema = s.lettera;
    // Deriva runs after the factors change, so the values derived from them follow.
    m.Deriva();
    mostraFattori();
}

// The user's choice of a fibre kind brings its modulus, strain and coefficient nf.
void Carbonio1::HROpt_Click(int i) {
    MATERIALI& m = M();
    const TipoFibra& t = Fibre[i];
    m.Err = t.Err;
    m.eruL = t.eruL;
    // Hmod and Hres are always set as opposites. passiOk compares Hres with the loaded kind to
    // tell whether the kind changed.
    m.Hmod = i == 0;
    m.Hres = i == 1;
    m.mr = t.mr;
    // Here the strain and modulus are shown with Num, not with the formats that Form_Load uses.
    eruText_->setText(Num(m.eruL * 1000, P_.Separatore));
    ErText_->setText(Num(m.Err / 1000, P_.Separatore));
    m.Deriva();
    // mr takes the fibre's coefficient, so any nf typed earlier is replaced and the box is
    // refreshed.
    mrText_->setText(Fmt("2.2", m.mr, P_.Separatore));
    // Er is read after Deriva so that it reflects the new modulus.
    alfaEView_->setText(Fmt("6.0", m.Er / 1000, P_.Separatore));
}

// After leaving the alfaFe box: Deriva recomputes Er, then the Er view and the diagram are
// refreshed.
void Carbonio1::dopoalfa() {
    MATERIALI& m = M();
    m.Deriva();
    alfaEView_->setText(Fmt("6.0", m.Er / 1000, P_.Separatore));
    CarbGraph_->disegna(m);
}

// na affects the drawing but not the Er view, so only the diagram is redrawn.
void Carbonio1::dopona() {
    MATERIALI& m = M();
    m.Deriva();
    CarbGraph_->disegna(m);
}

void Carbonio1::passiOk() {
    MATERIALI& m = M();
    // Deriva runs first, so the fibre values are current before the project derives.
    m.Deriva();

    // A change of fibre kind under strips of the other family: the bending strips of
    // every face are cleared, to be chosen again among the products of the new kind.
    SezCAP& S = P_.Sezione();
    const TAGLIO& T = P_.VerTaglio();
    // strisce is true when the shear strip, or any face from RinfInf to RinfLat, has both width
    // and thickness non-zero. Example: a width of 100 with thickness 0 on every face counts as no
    // strip.
    bool strisce = T.BfRinf * T.spRinf != 0;
    // The loop assumes the face constants run contiguously from RinfInf to RinfLat.
    for (int R = SezCAP::RinfInf; R <= SezCAP::RinfLat; ++R) strisce = strisce || S.BfRinf(R) * S.spRinf(R) != 0;
    // Only an Hres that differs from the loaded kind clears the strips. Switching kinds and back
    // before OK clears nothing.
    if (m.Hres != HresCaricato_ && strisce) {
        // The warning needs a message sink; without one the strips are cleared silently.
        if (P_.Messaggi)
            P_.Messaggi->mostra("Attenzione!", "E' stato variato il tipo di rinforzo \rRidefinirne la geometria ",
                                MsgIcon::NoIcon);
        // Thickness, width, area and K of each face are zeroed together, so no face keeps part of
        // a strip.
        for (int R = SezCAP::RinfInf; R <= SezCAP::RinfLat; ++R) {
            S.setspRinf(R, 0);
            S.setBfRinf(R, 0);
            S.setArinf(R, 0);
            S.setKRinf(R, 0);
        }
        // ControllaDati runs only when strips were cleared; the derivation and the results reset
        // below run in every case.
        P_.ControllaDati();
    }
    P_.Deriva();
    P_.AzzeraCalcolo();
}

void Carbonio1::Ok_Click() { conferma(); }

void Carbonio1::Command1_Click() {
    // apriDaQui opens the reference window from this dialog. Returning reactivates the dialog,
    // which runs Form_Activate again.
    CNR1frm dlg(this);
    apriDaQui(dlg);
}

void Carbonio1::Command2_Click() {
    CNRfrm dlg(this);
    apriDaQui(dlg);
}

// Confirms as OK does, then asks for the concrete dialog.
void Carbonio1::Command3_Click() { conferma(Dialogo::CementoArmato); }

}  // namespace miradux
