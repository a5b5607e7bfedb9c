/*
 * Dialog with three tabs, for concrete, ordinary steel and prestressing steel, all working on the
 * one materials object returned by M(). Form_Load runs FillMatCls and FillMatApr and fills the
 * boxes that nothing else refreshes. On every activation, Form_Activate shows list rows, options
 * and enabled states from the stored values through the mostra methods. User choices write into
 * the materials and then call a mostra method; bound boxes store on entry, and their dopo handlers
 * refresh derived views and diagrams. A Fonte value describes the widgets and members of one value
 * source, so the same methods serve both concrete and steel.
 */
#include "materialdialogs/ClsStd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/CasellaNumerica.h"
#include "widgets/FormGeometry.h"
#include "widgets/Numeri.h"
#include "materials/MATERIALI.h"
#include "materials/MaterialiDraw.h"
#include "materialdialogs/CasellaMateriale.h"
#include "materialdialogs/Diagramma.h"
#include "materialdialogs/OptionFrm.h"
#include "widgets/Controlli.h"
#include "materialdialogs/tipologie.h"
#include "project/Conferme.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

// The last label, "altro", stands for a typed Rck. RckClasse is sized by ClasseAltro, so every
// class before "altro" needs its Rck there, in the same order.
const char* const Classi[] = {"C 12 / 15", "C 16 / 20", "C 20 / 25", "C 25 / 30", "C 28 / 35", "C 32 / 40",
                              "C 35 / 45", "C 40 / 50", "C 45 / 55", "C 50 / 60", "altro"};
constexpr int ClasseAltro = MATERIALI::ClasseAltro;
// Rck of each class, kN/m².
constexpr double RckClasse[ClasseAltro] = {15000, 20000, 25000, 30000, 35000,
                                           40000, 45000, 50000, 55000, 60000};

struct TipoAcciaio {
    const char* testo;
    double fyk;           // kN/m²
    const char* classe;   // ductility class set, or null: unchanged
};
// A null class keeps the stored ductility class. For "altro", Combo_Acciaio_Click copies only the
// class text and leaves fyk to the typed box.
const TipoAcciaio Tipi[] = {{"B 450 C", 450000, "C"}, {"B 450 A", 450000, "A"}, {"FeB 22k", 215000, nullptr},
                            {"FeB 32k", 315000, nullptr}, {"FeB 38k", 375000, nullptr},
                            {"FeB 44k", 430000, nullptr}, {"altro", 0, ""}};
// The list row is stored as classeA, so Tipi's order must match it, with "altro" at TipoAltro.
constexpr int TipoAltro = MATERIALI::TipoAcciaioAltro;

const char* const Livelli[] = {"LC1", "LC2", "LC3"};
const char* const Leggi[] = {"legame elasto-plastico indefinito", "legame bilineare incrudente"};
const char* const Fonti[] = {"Valori caratteristici", "Valori medi"};
const char* const TitoloDiagramma = "diagramma tensioni - deformazioni";

constexpr double kStrandBilineare = 0.0315;  // end strain of the bilinear strand law
constexpr double kIllimitata = 500;          // stands for an unlimited strain

// The class list's row for the concrete held: the stored class when its Rck is the one held
// (or "altro", the user's own), otherwise the class of that Rck, otherwise "altro".
int classeDi(const MATERIALI& m) {
    // Example: classeC 3 with Rck 30000 gives 3; with Rck 40000 it gives 5; with Rck 33000 it
    // gives "altro". A classeC outside the table also falls through to the search.
    const int c = m.classeC;
    if (c == ClasseAltro || (c >= 0 && c < ClasseAltro && m.Rck == RckClasse[c])) return c;
    for (int i = 0; i < ClasseAltro; ++i)
        if (m.Rck == RckClasse[i]) return i;
    return ClasseAltro;
}

// The list entry a stored value stands for, or -1 when it is none of the n entries.
int voce(double v, int n) {
    // The stored value is a double compared exactly with each index: 2.0 gives 2, while 2.5, or
    // 3.0 with n equal to 3, gives -1.
    for (int i = 0; i < n; ++i)
        if (v == i) return i;
    return -1;
}

QComboBox* lista(const char* nome, QWidget* parent, std::initializer_list<const char*> voci) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    for (const char* v : voci) c->addItem(v);
    c->setCurrentIndex(-1);  // built with nothing chosen
    return c;
}

// The knowledge level list and the confidence factor it gives.
QGroupBox* fattoriConfidenza(QWidget* pag, const char* nome, const char* nomeLista, const char* nomeVista,
                             QComboBox*& combo, QLabel*& vista) {
    auto* Frame = new QGroupBox("Fattori di confidenza", pag);
    Frame->setObjectName(nome);
    auto* f = new QGridLayout(Frame);
    f->addWidget(Etichetta("Livello di conoscenza", Frame), 0, 0);
    // Rows 0 to 2 stand for stored levels 1 to 3.
    combo = lista(nomeLista, Frame, {Livelli[0], Livelli[1], Livelli[2]});
    f->addWidget(combo, 0, 1);
    f->addWidget(Etichetta("Fattore di confidenza", Frame), 1, 0);
    vista = Vista(Frame, nomeVista);
    f->addWidget(vista, 1, 1);
    return Frame;
}

// Wraps a diagram under its centred title, and the diagram takes all the stretch.
QWidget* conTitolo(Diagramma* d, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* t = Etichetta(TitoloDiagramma, w);
    t->setAlignment(Qt::AlignCenter);
    v->addWidget(t);
    v->addWidget(d, 1);
    return w;
}

}  // namespace

// As in the other materials dialogs, the pages must be built before Avvisi is called and before
// Form_Load fills them.
ClsStd::ClsStd(Progetto& P, QWidget* parent) : DialogoMateriali(P, parent) {
    setObjectName("ClsStd");
    setWindowTitle("Caratteristiche del cemento armato");
    costruisci();
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    AdattaAlloSchermo(this, QSize(960, 560));
    Form_Load();
}

CasellaNumerica* ClsStd::casella(const DefCasella& d, void (ClsStd::*dopo)(), QWidget* parent) {
    // false: these boxes keep their text when they get the focus, instead of showing the full
    // stored value.
    CasellaNumerica* c = CasellaMateriale(d, [this]() -> MATERIALI& { return M(); }, false, P_.Separatore, parent);
    if (d.membro == &MATERIALI::epsu) {
        // The bending check's rupture strain follows a stored end strain.
        c->memorizza = [this, memorizza = c->memorizza](double v) {
            std::string rifiuto = memorizza(v);
            if (rifiuto.empty()) M().epsuR = M().epsu;
            return rifiuto;
        };
    }
    // A null dopo leaves the box without a follow-up handler, as for esuPText.
    if (dopo) connect(c, &CasellaNumerica::lasciata, this, dopo);
    return c;
}

void ClsStd::costruisci() {
    auto* tutto = new QVBoxLayout(this);
    SSTab1_ = new QTabWidget(this);
    SSTab1_->setObjectName("SSTab1");
    SSTab1_->addTab(paginaCalcestruzzo(), "calcestruzzo");
    SSTab1_->addTab(paginaAcciaio(), "acciaio ordinario");
    SSTab1_->addTab(paginaPrecompressione(), "acciaio da precompressione");
    // Changing tab only refreshes the options button; see SSTab1_Click.
    connect(SSTab1_, &QTabWidget::currentChanged, this, &ClsStd::SSTab1_Click);
    tutto->addWidget(SSTab1_, 1);

    auto* pulsanti = new QHBoxLayout;
    Opzi_ = Pulsante("Scelta valori di calcolo", this, "Opzi");
    connect(Opzi_, &QPushButton::clicked, this, &ClsStd::Opzi_Click);
    pulsanti->addWidget(Opzi_);
    pulsanti->addStretch(1);
    Command1_ = Pulsante("Rinforzo", this, "Command1");
    connect(Command1_, &QPushButton::clicked, this, &ClsStd::Command1_Click);
    pulsanti->addWidget(Command1_);
    Ok_ = Pulsante("&OK", this, "Ok");
    connect(Ok_, &QPushButton::clicked, this, &ClsStd::Ok_Click);
    pulsanti->addWidget(Ok_);
    tutto->addLayout(pulsanti);

    // Chaining waits until all three pages exist, since the chains link boxes that the page
    // builders create.
    concatena();
}

QWidget* ClsStd::paginaCalcestruzzo() {
    auto* pag = new QWidget;
    auto* h = new QHBoxLayout(pag);
    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(Etichetta("classe cls", pag), r, 0);
    Combo_classe_ = lista("Combo_classe", pag, {});
    for (const char* c : Classi) Combo_classe_->addItem(c);
    // Adding the first item to an empty QComboBox selects it, so the blank choice is restored
    // until Form_Activate shows the stored row.
    Combo_classe_->setCurrentIndex(-1);
    g->addWidget(Combo_classe_, r++, 1, 1, 2);

    auto* fonte = new QHBoxLayout;
    Option3_ = Opzioni({Fonti[0], Fonti[1]}, pag, "Option3", fonte);
    g->addLayout(fonte, r++, 0, 1, 3);

    RckLabel_ = Etichetta("Rck", pag, "RckLabel");
    g->addWidget(RckLabel_, r, 0);
    // Rck is typed in N/mm² and stored in kN/m² (×1000). Leaving the box runs dopoRck.
    RckText_ = casella({"RckText", &MATERIALI::Rck, 1000, 1, "2.2", " N/mm²"}, &ClsStd::dopoRck, pag);
    g->addWidget(RckText_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r++, 2);
    fckLabel_ = Etichetta("fck", pag, "fckLabel");
    g->addWidget(fckLabel_, r, 0);
    fckView_ = Vista(pag, "fckView");
    g->addWidget(fckView_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r++, 2);
    g->addWidget(Etichetta("γc", pag), r, 0);
    GamcpText_ = casella({"GamcpText", &MATERIALI::Gamcp, 1, 1, "1.2", ""}, &ClsStd::dopoGamcp, pag);
    g->addWidget(GamcpText_, r++, 1);
    g->addWidget(Etichetta("fcd", pag), r, 0);
    fcdView_ = Vista(pag, "fcdView");
    g->addWidget(fcdView_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r++, 2);

    // The two strains only show what the materials hold.
    const struct {
        const char* etichetta;
        const char* nome;
        CasellaNumerica** casella;
        QLabel** unita;
    } deformazioni[] = {{"εck", "epckText", &epckText_, &epckUnita_}, {"εcu", "epcuText", &epcuText_, &epcuUnita_}};
    for (const auto& d : deformazioni) {
        g->addWidget(Etichetta(d.etichetta, pag), r, 0);
        *d.casella = new CasellaNumerica(0, pag);
        (*d.casella)->setObjectName(d.nome);
        (*d.casella)->setAlignment(Qt::AlignRight);
        (*d.casella)->setMaximumWidth(110);
        // The two strain boxes are display-only and are written only by Form_Load, per mille.
        SoloVisione(*d.casella);
        g->addWidget(*d.casella, r, 1);
        *d.unita = Etichetta("", pag);
        g->addWidget(*d.unita, r++, 2);
    }

    // The knowledge-level frame spans all three columns, below the strains.
    g->addWidget(fattoriConfidenza(pag, "FrameFCc", "LCCombo", "FCView", LCCombo_, FCView_), r++, 0, 1, 3);
    g->setRowStretch(r, 1);
    h->addLayout(g);

    PictClsSez_ = new Diagramma("PictClsSez", DrawCls, pag);
    h->addWidget(conTitolo(PictClsSez_, pag), 1);

    // activated fires only on user choices, not on setCurrentIndex, so showing the stored row in
    // Form_Activate stores nothing.
    connect(Combo_classe_, &QComboBox::activated, this, &ClsStd::Combo_classe_Click);
    connect(LCCombo_, &QComboBox::activated, this, &ClsStd::LCCombo_Click);
    sceltaOpzione(Option3_, &ClsStd::Option3_Click);
    return pag;
}

QWidget* ClsStd::paginaAcciaio() {
    auto* pag = new QWidget;
    auto* h = new QHBoxLayout(pag);
    auto* v = new QVBoxLayout;

    auto* fonte = new QHBoxLayout;
    option4_ = Opzioni({Fonti[0], Fonti[1]}, pag, "option4", fonte);
    v->addLayout(fonte);

    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(Etichetta("tipo acciaio", pag), r, 0);
    Combo_Acciaio_ = lista("Combo_Acciaio", pag, {});
    for (const TipoAcciaio& t : Tipi) Combo_Acciaio_->addItem(t.testo);
    // Restores the blank choice that adding items replaced.
    Combo_Acciaio_->setCurrentIndex(-1);
    g->addWidget(Combo_Acciaio_, r, 1, 1, 2);
    Command2_ = Pulsante("Tipologie acciaio", pag, "Command2");
    connect(Command2_, &QPushButton::clicked, this, &ClsStd::Command2_Click);
    g->addWidget(Command2_, r++, 3);

    g->addWidget(Etichetta("Es", pag), r, 0);
    // Es is typed in N/mm² and stored in kN/m². Leaving the box refreshes εyd and the diagram.
    EsText_ = casella({"EsText", &MATERIALI::Es, 1000, 1, "6.0", " N/mm²"}, &ClsStd::dopoEs, pag);
    g->addWidget(EsText_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r++, 2);
    fykLabel_ = Etichetta("fyk", pag, "fykLabel");
    g->addWidget(fykLabel_, r, 0);
    fykText_ = casella({"fykText", &MATERIALI::fyk, 1000, 1, "3.2", " N/mm²"}, &ClsStd::dopofyk, pag);
    g->addWidget(fykText_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r++, 2);
    g->addWidget(Etichetta("γs", pag), r, 0);
    // γs shares dopofyk, because both it and fyk change fyd and the values derived from it.
    GamsText_ = casella({"GamsText", &MATERIALI::Gams, 1, 1, "1.2", ""}, &ClsStd::dopofyk, pag);
    g->addWidget(GamsText_, r++, 1);
    g->addWidget(Etichetta("fyd", pag), r, 0);
    fydView_ = Vista(pag, "fydView");
    g->addWidget(fydView_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r++, 2);
    g->addWidget(Etichetta("εyd", pag), r, 0);
    esdView_ = Vista(pag, "esdView");
    g->addWidget(esdView_, r, 1);
    g->addWidget(Etichetta("%", pag), r++, 2);
    v->addLayout(g);

    v->addWidget(fattoriConfidenza(pag, "FrameFCs", "LsCombo", "FcsView", LsCombo_, FcsView_));

    auto* Legame = new QGroupBox("Legame costitutivo", pag);
    Legame->setObjectName("FrameLegame");
    auto* l = new QVBoxLayout(Legame);
    Option1_ = Opzioni({Leggi[0], Leggi[1]}, Legame, "Option1", l);
    Check1_ = new QCheckBox("valori da normativa", Legame);
    Check1_->setObjectName("Check1");
    l->addWidget(Check1_);
    auto* gl = new QGridLayout;
    auto* kLabel = Etichetta("k", Legame, "kLabel");
    kLabel->setToolTip("ft/fy");
    gl->addWidget(kLabel, 0, 0);
    // k is typed as is and changes fud, so dopok refreshes the design values.
    ktext_ = casella({"ktext", &MATERIALI::k, 1, 1, "1.2", ""}, &ClsStd::dopok, Legame);
    gl->addWidget(ktext_, 0, 1);
    esuEtichette_ = {Etichetta("εud", Legame, "esuLabel"), Etichetta("%", Legame, "esuUnita")};
    gl->addWidget(esuEtichette_[0], 1, 0);
    // εud is typed in percent: with molt 1 and div 100, a typed 6.75 is stored as 0.0675.
    esuText_ = casella({"esuText", &MATERIALI::epsu, 1, 100, "1.2", " %"}, &ClsStd::dopoesu, Legame);
    gl->addWidget(esuText_, 1, 1);
    gl->addWidget(esuEtichette_[1], 1, 2);
    gl->addWidget(Etichetta("fud", Legame), 2, 0);
    fudView_ = Vista(Legame, "fudView");
    gl->addWidget(fudView_, 2, 1);
    gl->addWidget(Etichetta("N/mm²", Legame), 2, 2);
    l->addLayout(gl);
    v->addWidget(Legame);
    v->addStretch(1);
    h->addLayout(v);

    PictLento_ = new Diagramma("PictLento", DrawAor, pag);
    h->addWidget(conTitolo(PictLento_, pag), 1);

    connect(Combo_Acciaio_, &QComboBox::activated, this, &ClsStd::Combo_Acciaio_Click);
    connect(LsCombo_, &QComboBox::activated, this, &ClsStd::LsCombo_Click);
    // clicked, unlike toggled, is not emitted by the setChecked in mostraLegge, so showing the
    // stored state writes nothing.
    connect(Check1_, &QCheckBox::clicked, this, &ClsStd::Check1_Click);
    sceltaOpzione(Option1_, &ClsStd::Option1_Click);
    sceltaOpzione(option4_, &ClsStd::option4_Click);
    return pag;
}

QWidget* ClsStd::paginaPrecompressione() {
    auto* pag = new QWidget;
    auto* h = new QHBoxLayout(pag);
    auto* v = new QVBoxLayout;
    auto* legge = new QVBoxLayout;
    Option2_ = Opzioni({Leggi[0], Leggi[1]}, pag, "Option2", legge);
    v->addLayout(legge);

    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(Etichetta("Ep", pag), r, 0);
    EpText_ = casella({"EpText", &MATERIALI::Ep, 1000, 1, "6.2", " N/mm²"}, &ClsStd::dopoEp, pag);
    g->addWidget(EpText_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r++, 2);

    fpkEtichette_ = {Etichetta("fptk", pag, "fpkLabel"), Etichetta("N/mm²", pag), Etichetta("fptd", pag),
                     Etichetta("N/mm²", pag)};
    g->addWidget(fpkEtichette_[0], r, 0);
    // fptk is typed in N/mm²; leaving the box redraws the diagram and refreshes fptd.
    fpkText_ = casella({"fpkText", &MATERIALI::fpk, 1000, 1, "4.2", " N/mm²"}, &ClsStd::dopofpk, pag);
    g->addWidget(fpkText_, r, 1);
    g->addWidget(fpkEtichette_[1], r, 2);
    g->addWidget(fpkEtichette_[2], r, 3);
    fpdView_ = Vista(pag, "fpdView");
    g->addWidget(fpdView_, r, 4);
    g->addWidget(fpkEtichette_[3], r++, 5);

    g->addWidget(Etichetta("fp(1)k", pag), r, 0);
    fp1kText_ =
        casella({"fp1kText", &MATERIALI::fp1k, 1000, 1, "4.2", " N/mm²"}, &ClsStd::dopofp1k, pag);
    g->addWidget(fp1kText_, r, 1);
    g->addWidget(Etichetta("N/mm²", pag), r, 2);
    g->addWidget(Etichetta("fp(1)d", pag), r, 3);
    fpd1View_ = Vista(pag, "fpd1View");
    g->addWidget(fpd1View_, r, 4);
    g->addWidget(Etichetta("N/mm²", pag), r++, 5);

    esuPEtichette_ = {Etichetta("εud", pag, "esuPLabel"), Etichetta("%", pag)};
    g->addWidget(esuPEtichette_[0], r, 0);
    esuPText_ = casella({"esuPText", &MATERIALI::epsuP, 1, 100, "1.2", " %"}, nullptr, pag);
    g->addWidget(esuPText_, r, 1);
    g->addWidget(esuPEtichette_[1], r++, 2);

    g->addWidget(Etichetta("γp", pag), r, 0);
    GampText_ = casella({"GampText", &MATERIALI::GamP, 1, 1, "1.3", ""}, &ClsStd::dopoGamp, pag);
    g->addWidget(GampText_, r++, 1);
    v->addLayout(g);
    v->addStretch(1);
    h->addLayout(v);

    // The separator is captured by value when the page is built, so every drawing uses that value.
    PictPrec_ = new Diagramma(
        "PictPrec",
        [sep = P_.Separatore](const MATERIALI& M, Canvas& c) { DrawApr(M, c, QBColor(4), QBColor(7), sep); }, pag);
    h->addWidget(conTitolo(PictPrec_, pag), 1);

    sceltaOpzione(Option2_, &ClsStd::Option2_Click);
    return pag;
}

// Up and Down (and Enter) through the boxes of each tab.
void ClsStd::concatena() {
    // The concrete tab has only two bound boxes. Rck takes γc as both neighbours, and γc takes Rck
    // with no second neighbour.
    RckText_->setVicini(GamcpText_, GamcpText_);
    GamcpText_->setVicini(RckText_, nullptr);
    CasellaNumerica::Concatena({EsText_, GamsText_, fykText_, ktext_, esuText_}, true);
    CasellaNumerica::Concatena({EpText_, fpkText_, fp1kText_, esuPText_, GampText_}, true);
}

void ClsStd::Form_Load() {
    MATERIALI& m = M();
    // FillMatCls runs before the concrete values are shown and drawn.
    m.FillMatCls();
    GamcpText_->setText(Fmt("1.2", m.Gamcp, P_.Separatore));
    disegnaCalcestruzzo();
    epckUnita_->setText("‰");
    epcuUnita_->setText("‰");
    // The strains are held as fractions and shown per mille: 0.0035 shows as 3.5.
    epckText_->setText(Fmt("2.2", m.epcy * 1000, P_.Separatore));
    epcuText_->setText(Fmt("2.2", m.epcu * 1000, P_.Separatore));

    EsText_->setText(Fmt("6.0", m.Es / 1000, P_.Separatore));
    GamsText_->setText(Fmt("1.2", m.Gams, P_.Separatore));
    disegnaAcciaio();

    // FillMatApr runs before the prestressing diagram and the values that come from it.
    m.FillMatApr();
    disegnaPrecompressione();
    EpText_->setText(Fmt("6.0", m.Ep / 1000, P_.Separatore));
    // fp1k is held in kN/m² and shown in N/mm².
    fp1kText_->setText(Fmt("3.2", m.fp1k / 1000, P_.Separatore));
    GampText_->setText(Fmt("1.2", m.GamP, P_.Separatore));
}

// Every activation (the opening, and the return from a window opened from here) shows what
// the materials hold: the list rows and options that match the stored values, chosen
// without running their handlers, so that opening the dialog changes nothing.
void ClsStd::Form_Activate() {
    const MATERIALI& m = M();
    // The concrete, the steel and both laws are shown first. abilitaOpzioni then reads only the
    // stored mean-value flags.
    mostraCalcestruzzo();
    mostraAcciaio("1.2");
    mostraLegge();
    mostraLeggeP();
    abilitaOpzioni();
    (m.classeA == TipoAltro ? static_cast<QWidget*>(fykText_) : Combo_Acciaio_)->setFocus();
    // The last setFocus decides the final focus: Rck when its box is enabled (mean values or
    // "altro"), otherwise the class list.
    if (RckText_->isEnabled())
        RckText_->setFocus();
    else
        Combo_classe_->setFocus();
}

void ClsStd::sceltaOpzione(QButtonGroup* g, void (ClsStd::*scelta)(int)) {
    connect(g, &QButtonGroup::idClicked, this, scelta);
}

// An out-of-range row, such as -1 from voce or a stored classeA outside the list, clears the
// choice instead of selecting a wrong row.
void ClsStd::mostraRiga(QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1); }

void ClsStd::mostraOpzione(QButtonGroup* g, int i) {
    // An id with no button leaves the options as they are.
    if (QAbstractButton* b = g->button(i)) b->setChecked(true);
}

void ClsStd::abilitaOpzioni() {
    const MATERIALI& m = M();
    // The design-value options window is useful only when concrete, ordinary steel or prestressing
    // steel uses mean values.
    Opzi_->setEnabled(m.ValoriMediCls || m.ValoriMediAs || m.ValoriMediAp);
}

// The choices are shown as the user left them; a new tab only refreshes the options button.
void ClsStd::SSTab1_Click(int) { abilitaOpzioni(); }

// The value source: with mean values the strength is typed as a mean, the knowledge level is
// chosen and the class or type list stays on "altro", disabled.
void ClsStd::mostraFonte(const Fonte& f, int riga) {
    const MATERIALI& m = M();
    // Example: steel with mean values and LCs 2 shows fym, checks option 1, and disables the list
    // on the stored row. The fyk box and the level list are enabled, level row 1 is chosen, and
    // the view shows the confidence factor for level 2.
    const bool medi = m.*f.medi;
    for (const Fonte::Etichetta& e : f.etichette) e.etichetta->setText(medi ? e.medio : e.caratteristico);
    mostraOpzione(f.opzioni, medi ? 1 : 0);
    mostraRiga(f.lista, riga);
    f.lista->setEnabled(!medi);
    // The strength box is open with mean values, or on the "altro" row where no list entry
    // supplies the value.
    f.casella->setEnabled(medi || riga == f.altro);
    f.livelli->setEnabled(medi);
    // Stored levels 1 to 3 map to rows 0 to 2. Any other value shows no row and an empty factor.
    const int livello = voce(m.*f.livello - 1, 3);
    mostraRiga(f.livelli, livello);
    f.fattore->setText(livello >= 0 ? Num(f.confidenza(m.*f.livello), P_.Separatore) : QString());
}

ClsStd::Fonte ClsStd::fonteCalcestruzzo() const {
    // The fields follow the order of the Fonte declaration: the labels with their characteristic
    // and mean texts, the options, the list, the "altro" row, the stored-row member, the strength
    // box, the mean flag, the level list and member, the factor view, and the confidence member.
    return {{{RckLabel_, "Rck", "Rcm"}, {fckLabel_, "fck", "fcm"}},
            Option3_, Combo_classe_, ClasseAltro, &MATERIALI::classeC, RckText_, &MATERIALI::ValoriMediCls,
            LCCombo_, &MATERIALI::LCc, FCView_, &MATERIALI::FCc};
}

ClsStd::Fonte ClsStd::fonteAcciaio() const {
    // The steel has a single relabelled caption, since Es and the design values keep their names
    // with either source.
    return {{{fykLabel_, "fyk", "fym"}}, option4_, Combo_Acciaio_, TipoAltro, &MATERIALI::classeA, fykText_,
            &MATERIALI::ValoriMediAs, LsCombo_, &MATERIALI::LCs, FcsView_, &MATERIALI::FCs};
}

void ClsStd::mostraCalcestruzzo() {
    const MATERIALI& m = M();
    // The concrete's row is derived by classeDi, not read directly, so a class that disagrees with
    // the held Rck shows the matching class or "altro".
    mostraFonte(fonteCalcestruzzo(), classeDi(m));
    RckText_->setText(Fmt("2.2", m.Rck / 1000, P_.Separatore));
    fckView_->setText(Fmt("2.2", m.fck / 1000, P_.Separatore));
    fcdView_->setText(Fmt("2.2", m.fcd() / 1000, P_.Separatore));
    disegnaCalcestruzzo();
}

void ClsStd::mostraAcciaio(const char* formatoEsd) {
    const MATERIALI& m = M();
    // classeA is used directly as the list row; mostraRiga clears any value outside the list.
    mostraFonte(fonteAcciaio(), m.classeA);
    fykText_->setText(Fmt("3.2", m.fyk / 1000, P_.Separatore));
    mostraValoriDiProgetto(formatoEsd);
    disegnaAcciaio();
}

// The design values of the steel as its law uses them, which the value source, the
// knowledge level and the law change as well as the strength.
void ClsStd::mostraValoriDiProgetto(const char* formatoEsd) {
    const MATERIALI& m = M();
    fydView_->setText(Fmt("3.2", m.fyd() / 1000, P_.Separatore));
    mostraDeformazioneSnervamento(formatoEsd);
    fudView_->setText(Fmt("3.2", m.fud() / 1000, P_.Separatore));
}

void ClsStd::mostraDeformazioneSnervamento(const char* formato) {
    const MATERIALI& m = M();
    // A modulus of 0 (possible from a file) has no yield strain.
    esdView_->setText(m.Es != 0 ? Fmt(formato, m.epyd() * 100, P_.Separatore) : QString());
}

// The steel law: with the bilinear law the code-values box is open, and k and εud are typed
// unless the code values give them.
void ClsStd::mostraLegge() {
    const MATERIALI& m = M();
    mostraOpzione(Option1_, m.TipoLegAcciaio);
    // TipoLegAcciaio 1 is the bilinear law, the second option.
    const bool bilineare = m.TipoLegAcciaio == 1;
    for (QLabel* l : esuEtichette_) l->setEnabled(bilineare);
    Check1_->setEnabled(bilineare);
    Check1_->setChecked(bilineare && m.ValoriNorma);
    // With code values on, k and εud come from valoriNorma, so their boxes stay closed even under
    // the bilinear law.
    ktext_->setEnabled(bilineare && !m.ValoriNorma);
    esuText_->setEnabled(bilineare && !m.ValoriNorma);
    ktext_->setText(Fmt("1.2", m.k, P_.Separatore));
    esuText_->setText(bilineare ? Fmt("1.2", m.epsu * 100, P_.Separatore) : QString());
    fudView_->setText(Fmt("3.2", m.fud() / 1000, P_.Separatore));
}

void ClsStd::mostraLeggeP() {
    const MATERIALI& m = M();
    mostraOpzione(Option2_, m.TipoLegAcciaioP);
    // Under the other law, fptk and εud are not typed, and their boxes are shown blank and
    // disabled.
    const bool bilineare = m.TipoLegAcciaioP == 1;
    for (QLabel* l : esuPEtichette_) l->setEnabled(bilineare);
    for (QLabel* l : fpkEtichette_) l->setEnabled(bilineare);
    fpkText_->setEnabled(bilineare);
    esuPText_->setEnabled(bilineare);
    fpkText_->setText(bilineare ? Fmt("3.2", m.fpk / 1000, P_.Separatore) : QString());
    esuPText_->setText(bilineare ? Fmt("1.2", m.epsuP * 100, P_.Separatore) : QString());
    fpdView_->setText(Fmt("4.2", m.fpd() / 1000, P_.Separatore));
    fpd1View_->setText(Fmt("4.2", m.fp1d() / 1000, P_.Separatore));
}

// ---- the user's choices: each writes into the materials, then the dialog shows them -------

void ClsStd::Combo_classe_Click(int i) {
    // A negative row stores nothing.
    if (i < 0) return;
    MATERIALI& m = M();
    // "altro" keeps the held Rck for the user to type; any other row sets it. Example: row 2
    // stores 25000.
    if (i < ClasseAltro) m.Rck = RckClasse[i];
    m.classeC = i;
    // Deriva recomputes fck before mostraCalcestruzzo shows it.
    m.Deriva();
    mostraCalcestruzzo();
    if (i == ClasseAltro) RckText_->setFocus();
}

void ClsStd::valoriNorma() {
    MATERIALI& m = M();
    // Class A steel gets k 1.05 and εud 2.25 %. Any other stored class gets 1.15 and 6.75 %.
    const bool A = m.TipoAcciaio == "A";
    m.k = A ? 1.05 : 1.15;
    m.epsu = A ? 0.0225 : 0.0675;
}

void ClsStd::Combo_Acciaio_Click(int i) {
    if (i < 0) return;
    MATERIALI& m = M();
    const TipoAcciaio& t = Tipi[i];
    // "altro" keeps fyk for the box and stores the row's class text. A known type sets fyk and,
    // when its row names a class, also the class and, with code values on, k and εud.
    if (i == TipoAltro) {
        m.TipoAcciaio = t.classe;
    } else {
        m.fyk = t.fyk;
        if (t.classe) {
            m.TipoAcciaio = t.classe;
            if (m.ValoriNorma) valoriNorma();
        }
    }
    m.classeA = i;
    // Under the elastic-plastic law, every type change resets k and εud, whatever valoriNorma set.
    if (m.TipoLegAcciaio == 0) {
        m.k = 1;
        m.epsu = kIllimitata;
    }
    // epsuR follows every change of epsu, here as in the law and checkbox handlers.
    m.epsuR = m.epsu;
    // After a type change, εyd is shown with format 1.3; Form_Activate and the level list use 1.2.
    mostraAcciaio("1.3");
    mostraLegge();
    if (i == TipoAltro) fykText_->setFocus();
}

void ClsStd::Check1_Click(bool spuntato) {
    MATERIALI& m = M();
    m.ValoriNorma = spuntato;
    // Unchecking keeps the current k and εud; only checking overwrites them with the code values.
    if (spuntato) valoriNorma();
    m.epsuR = m.epsu;
    mostraLegge();
    disegnaAcciaio();
}

void ClsStd::Option1_Click(int i) {
    MATERIALI& m = M();
    // The bilinear law applies code values only when the checkbox is on, and otherwise keeps k and
    // εud. The other law sets k to 1 and the unlimited strain.
    if (i == 1) {
        if (m.ValoriNorma) valoriNorma();
    } else {
        m.epsu = kIllimitata;
        m.k = 1;
    }
    m.epsuR = m.epsu;
    m.TipoLegAcciaio = i;
    mostraLegge();
    disegnaAcciaio();
}

void ClsStd::Option2_Click(int i) {
    MATERIALI& m = M();
    if (i == 1) {
        // The bilinear strand law sets its fixed end strain, whatever εud held.
        m.epsuP = kStrandBilineare;
    } else {
        m.epsuP = kIllimitata;
        // With this law the tensile strength is the 1 % proof stress.
        m.fpk = m.fp1k;
    }
    // The law is stored after its values, and mostraLeggeP then shows which boxes are typed.
    m.TipoLegAcciaioP = i;
    mostraLeggeP();
    disegnaPrecompressione();
}

// The value source of the concrete or of the ordinary steel: mean values set the class or
// type list to "altro" (as choosing it does); characteristic values bring back level LC3.
void ClsStd::fonteValori(const Fonte& f, int i, void (ClsStd::*altro)(int)) {
    MATERIALI& m = M();
    const bool medi = i == 1;
    // The mean flag is stored before the list handler runs, so the handler's mostra call already
    // shows the mean labels.
    m.*f.medi = medi;
    if (medi) {
        // The list handler runs only when the stored row is not already "altro". Example: concrete
        // on class row 3 switched to mean values calls Combo_classe_Click(ClasseAltro), which
        // keeps Rck and stores the row.
        if (m.*f.riga != f.altro) (this->*altro)(f.altro);
    } else {
        // Characteristic values bring the stored level back to 3.
        m.*f.livello = 3;
    }
}

void ClsStd::Option3_Click(int i) {
    fonteValori(fonteCalcestruzzo(), i, &ClsStd::Combo_classe_Click);
    mostraCalcestruzzo();
    abilitaOpzioni();
    // With mean values, Rck is the typed strength, so it takes the focus.
    if (i == 1) RckText_->setFocus();
}

void ClsStd::option4_Click(int i) {
    fonteValori(fonteAcciaio(), i, &ClsStd::Combo_Acciaio_Click);
    mostraAcciaio("1.2");
    abilitaOpzioni();
    // With mean values, fyk is the typed strength, so it takes the focus.
    if (i == 1) fykText_->setFocus();
}

void ClsStd::LCCombo_Click(int i) {
    if (i < 0) return;
    // Row i stores level i + 1, the inverse of the mapping used by mostraFonte.
    M().LCc = i + 1;
    mostraCalcestruzzo();
}

void ClsStd::LsCombo_Click(int i) {
    if (i < 0) return;
    M().LCs = i + 1;
    mostraAcciaio("1.2");
}

void ClsStd::dopoRck() {
    MATERIALI& m = M();
    // Deriva recomputes fck from the new Rck before the views read it.
    m.Deriva();
    fckView_->setText(Fmt("2.2", m.fck / 1000, P_.Separatore));
    fcdView_->setText(Fmt("2.2", m.fcd() / 1000, P_.Separatore));
    disegnaCalcestruzzo();
}

void ClsStd::dopoGamcp() {
    // After γc only fcd and the drawing are refreshed, with no Deriva.
    fcdView_->setText(Fmt("2.2", M().fcd() / 1000, P_.Separatore));
    disegnaCalcestruzzo();
}

void ClsStd::dopoEs() {
    // Es changes only the yield strain and the drawing.
    mostraDeformazioneSnervamento("1.2");
    disegnaAcciaio();
}

void ClsStd::dopofyk() {
    mostraValoriDiProgetto("1.2");
    disegnaAcciaio();
}

void ClsStd::dopok() {
    // After k, the design values are shown with the 1.3 format for εyd.
    mostraValoriDiProgetto("1.3");
    disegnaAcciaio();
}

void ClsStd::dopoesu() { disegnaAcciaio(); }

void ClsStd::dopoEp() { disegnaPrecompressione(); }

void ClsStd::dopofpk() {
    // fptk changes the diagram and fptd but not fp(1)d.
    disegnaPrecompressione();
    fpdView_->setText(Fmt("4.2", M().fpd() / 1000, P_.Separatore));
}

void ClsStd::dopofp1k() { fpd1View_->setText(Fmt("4.2", M().fp1d() / 1000, P_.Separatore)); }

// γp divides both prestressing strengths, so both design views are refreshed.
void ClsStd::dopoGamp() {
    disegnaPrecompressione();
    fpdView_->setText(Fmt("4.2", M().fpd() / 1000, P_.Separatore));
    fpd1View_->setText(Fmt("4.2", M().fp1d() / 1000, P_.Separatore));
}

// The law drawn is the one of the values on show: its table follows fcd, which the value
// source and the knowledge level change as well as the strengths.
void ClsStd::disegnaCalcestruzzo() {
    M().FillMatCls();
    PictClsSez_->disegna(M());
}
void ClsStd::disegnaAcciaio() { PictLento_->disegna(M()); }
void ClsStd::disegnaPrecompressione() { PictPrec_->disegna(M()); }

void ClsStd::passiOk() {
    // The materials derive before the project derives, resets its results and checks its data,
    // which runs on every confirmation.
    M().Deriva();
    P_.Deriva();
    P_.AzzeraCalcolo();
    P_.ControllaDati();
}

void ClsStd::Ok_Click() { conferma(); }

// Confirms as OK does, then asks for the fibre dialog.
void ClsStd::Command1_Click() { conferma(Dialogo::Fibra); }

void ClsStd::Command2_Click() {
    // Opens the steel-type window from this dialog; the return reactivates the dialog and shows
    // the stored values again.
    tipologie dlg(this);
    apriDaQui(dlg);
}

void ClsStd::Opzi_Click() {
    // OptionFrm receives the materials themselves, and Form_Activate refreshes the dialog when it
    // closes.
    OptionFrm dlg(M(), this);
    apriDaQui(dlg);
}

}  // namespace miradux
