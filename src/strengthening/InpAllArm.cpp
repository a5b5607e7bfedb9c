/*
 * Edits the bending strengthening at three positions (bottom, top and side pairs), the shear wraps
 * and, for a beam within the slab thickness, the glued-in bars, redrawing the section after most
 * changes. The constructor builds the controls and binds them to the project's SezCAP and TAGLIO,
 * but they are filled from the project only on the first show and again after each sub-dialog,
 * through attiva. Each list choice is checked first (strip width on its face, side pairs on the
 * side face, total thickness), and a refused choice puts the list back on the stored value. Boxes
 * store through their rules. Every way of closing goes through Ok_Click, which may keep the dialog
 * open.
 */
#include "strengthening/InpAllArm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string_view>

#include "widgets/CasellaNumerica.h"
#include "widgets/Controlli.h"
#include "widgets/FormGeometry.h"
#include "widgets/GrigliaRisultati.h"
#include "widgets/Numeri.h"
#include "canvas/PictureBox.h"
#include "checks/TAGLIO.h"
#include "model/MessageSink.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "model/Tools.h"
#include "project/Conferme.h"
#include "project/ControlloTaglio.h"
#include "project/Prodotti.h"
#include "project/Progetto.h"
#include "strengthening/DelFrm.h"
#include "strengthening/TipoRinfTaglio.h"

namespace miradux {

namespace {

constexpr int MaxStratiFaccia = 8;         // plies offered at the bottom and top
constexpr int MaxStratiLaterali = 2;       // plies offered on the sides
constexpr int MaxStratiTaglio = 2;         // plies offered for the shear wraps

// Indexed by position k, the same index as pos_ and the SezCAP calls; the names appear in the
// warnings and refusals.
const char* const NomiPosizione[3] = {"inferiore", "superiore", "laterale"};
const char* const TitoliPosizione[3] = {" rinforzo MIRADUX® inferiore ", "rinforzo MIRADUX® superiore",
                                        "rinforzo MIRADUX® laterale"};
// Placeholders the lists show while no row is selected; mostraConteggio puts them back when a
// count is 0 or listed.
const char* const SegnaProdotti = "Archivio prodotti";
const char* const SegnaStrati = "N. strati";
const char* const SegnaNastri = "N. nastri";

// Grey (128, 128, 128) or black text for a caption that stays enabled.
void colora(QWidget* w, bool grigio) {
    QPalette p = w->palette();
    // Both roles are set so that the colour takes on labels and on check boxes such as SolCheck_.
    const QColor c = grigio ? QColor(128, 128, 128) : QColor(Qt::black);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// A row of a ply or strip list: "3 strati", "2 nastri", "2+2 nastri" for the side pairs.
QString VoceConteggio(int n, const char* cosa, bool coppie, char sep) {
    const QString numero = Fmt("1.0", n, sep);
    // Only "strati" gets ply wording; any other text counts strips, written as a pair when coppie
    // is set, e.g. n 2 gives "2+2 nastri" and n 1 gives "1 nastro".
    if (std::string_view(cosa) == "strati") return numero + (n == 1 ? " strato" : " strati");
    return (coppie ? numero + "+" + numero : numero) + (n == 1 ? " nastro" : " nastri");
}

// The count at the start of a list entry (" 3 strati", " 2+ 2 nastri").
int conteggio(const QComboBox* c, int riga, char sep) {
    // The count comes from the row's text rather than from its index, so it is the number the row
    // shows.
    std::string t = c->itemText(riga).toStdString();
    return static_cast<int>(LeggiNum(t, sep));
}

}  // namespace

// aperti_ is built from the project before any edit, and Ok_Click asks it whether anything
// changed.
InpAllArm::InpAllArm(Progetto& P, QWidget* parent, bool geometria) : QDialog(parent), P_(P), aperti_(P, this) {
    setObjectName("InpAllArm");
    setWindowTitle("Dati per la verifica a flessione e taglio");
    // The widgets come first: collegaCaselle and the list loaders need them to exist.
    costruisci(geometria);
    collegaCaselle();
    CaricaCombo();
    CaricaComboT();
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    AdattaAlloSchermo(this, QSize(1280, 640));
    // The drawing is made at once; the values themselves come with the first show.
    ridisegna();
}

// Edition "C" shows the own-geometry check boxes and starts positions without a product in own
// geometry.
bool InpAllArm::edizioneC() const { return P_.Edizione == "C"; }

// ---- building the window ------------------------------------------------------------

void InpAllArm::costruisci(bool geometria) {
    auto* tutto = new QHBoxLayout(this);
    // Stretches of 5, 4 and 3 share the width among bending, shear and the right-hand column.
    tutto->addWidget(gruppoFlessione(), 5);
    tutto->addWidget(gruppoTaglio(), 4);

    auto* destra = new QVBoxLayout;
    SezGraph_ = new PictureBox(this);
    SezGraph_->setObjectName("SezGraph");
    SezGraph_->setBackColor(QColor(192, 192, 192));
    SezGraph_->setMinimumSize(260, 240);
    destra->addWidget(SezGraph_, 1);
    destra->addWidget(gruppoBarre());
    Command3_ = Pulsante("Dati per la delaminazione", this, "Command3");
    connect(Command3_, &QPushButton::clicked, this, &InpAllArm::Command3_Click);
    Command4_ = Pulsante("Geometria", this, "Command4");
    // The geometry command is offered only when the opener asks for it.
    Command4_->setEnabled(geometria);
    connect(Command4_, &QPushButton::clicked, this, &InpAllArm::Command4_Click);
    Ok_ = Pulsante("&OK", this, "Ok");
    connect(Ok_, &QPushButton::clicked, this, &InpAllArm::Ok_Click);
    for (QPushButton* b : {Command3_, Command4_, Ok_}) destra->addWidget(b);
    tutto->addLayout(destra, 3);
}

QGroupBox* InpAllArm::gruppoFlessione() {
    auto* Frame3 = new QGroupBox("Rinforzo a flessione", this);
    Frame3->setObjectName("Frame3");
    auto* v = new QVBoxLayout(Frame3);
    for (int k = 0; k < 3; ++k) v->addWidget(posizioneFlessione(k));

    auto* spessori = new QGridLayout;
    taText_ = Casella(Frame3, "taText");
    tcText_ = Casella(Frame3, "tcText");
    spessori->addWidget(Etichetta("spessore  adesivo", Frame3), 0, 0);
    spessori->addWidget(taText_, 0, 1);
    spessori->addWidget(Etichetta("mm", Frame3), 0, 2);
    spessori->addWidget(Etichetta("spessore efficace del calcestruzzo ", Frame3), 1, 0);
    spessori->addWidget(tcText_, 1, 1);
    spessori->addWidget(Etichetta("mm", Frame3), 1, 2);
    spessori->setColumnStretch(3, 1);
    v->addLayout(spessori);
    return Frame3;
}

QGroupBox* InpAllArm::posizioneFlessione(int k) {
    Posizione& p = pos_[k];
    const QString i = QString("(%1)").arg(k);
    p.frame = new QGroupBox(TitoliPosizione[k], this);
    p.frame->setObjectName("FrameRinf" + i);
    auto* g = new QGridLayout(p.frame);
    // The three lists stay empty here; CaricaCombo fills them.
    p.RinfComb = Elenco(p.frame, "RinfComb" + i, SegnaProdotti);
    p.RinfComb->setMinimumWidth(190);
    p.NumStrCombo = Elenco(p.frame, "NumStrCombo" + i, SegnaStrati);
    p.NStrisceComb = Elenco(p.frame, "NStrisceComb" + i, SegnaNastri);
    g->addWidget(p.RinfComb, 0, 0, 1, 2);
    g->addWidget(p.NumStrCombo, 0, 2);
    g->addWidget(p.NStrisceComb, 0, 3);
    p.Text3 = Casella(p.frame, "Text3" + i);
    p.SpesText = Casella(p.frame, "SpesText" + i);
    g->addWidget(Etichetta(k == 0 ? " Larghezza (cm)" : "Larghezza (cm)", p.frame), 1, 0);
    g->addWidget(p.Text3, 1, 1);
    g->addWidget(Etichetta("Spessore (mm) ", p.frame), 1, 2);
    g->addWidget(p.SpesText, 1, 3);
    p.InputCheck = new QCheckBox("definisci larghezza e spessore", p.frame);
    p.InputCheck->setObjectName("InputCheck" + i);
    p.eliminaRinf = Pulsante("elimina", p.frame, "eliminaRinf" + i);
    g->addWidget(p.InputCheck, 2, 0, 1, 3);
    g->addWidget(p.eliminaRinf, 2, 3);

    // k is captured so that each position's controls call the shared handlers with their own
    // index.
    connect(p.RinfComb, &QComboBox::activated, this, [this, k](int r) { RinfComb_Click(k, r); });
    connect(p.NumStrCombo, &QComboBox::activated, this, [this, k](int r) { NumStrCombo_Click(k, r); });
    connect(p.NStrisceComb, &QComboBox::activated, this, [this, k](int r) { NStrisceComb_Click(k, r); });
    connect(p.InputCheck, &QCheckBox::clicked, this, [this, k] { InputCheck_Click(k); });
    connect(p.eliminaRinf, &QPushButton::clicked, this, [this, k] { eliminaRinf_Click(k); });

    // Only the side position gets the table of pair heights and the box that edits one height at a
    // time.
    if (k == SezCAP::RinfLat) {
        TabPos_ = new GrigliaRisultati("TabPos", 1, 2, p.frame);
        TabPos_->setMinimumHeight(90);
        connect(TabPos_, &QTableWidget::cellClicked, this, [this](int r, int) { TabPos_Click(r); });
        g->addWidget(TabPos_, 3, 0, 2, 2);
        didascalieLaterali_ = {Etichetta("nastro", p.frame), Etichetta("posizione Yi", p.frame),
                               Etichetta("cm", p.frame)};
        nastroView_ = Etichetta("", p.frame, "nastroView");
        posText_ = Casella(p.frame, "posText");
        // Its Enter, Down and Up keys are handled in eventFilter, not by the box.
        posText_->installEventFilter(this);
        auto* riga = new QHBoxLayout;
        riga->addWidget(didascalieLaterali_[0]);
        riga->addWidget(nastroView_);
        riga->addStretch(1);
        g->addLayout(riga, 3, 2, 1, 2);
        auto* quota = new QHBoxLayout;
        quota->addWidget(didascalieLaterali_[1]);
        quota->addWidget(posText_);
        quota->addWidget(didascalieLaterali_[2]);
        g->addLayout(quota, 4, 2, 1, 2);
    }
    return p.frame;
}

QGroupBox* InpAllArm::gruppoTaglio() {
    Frame1_ = new QGroupBox("Rinforzo a taglio con MIRADUX®", this);
    Frame1_->setObjectName("Frame1");
    auto* g = new QGridLayout(Frame1_);
    Label6_ = Etichetta("", Frame1_, "Label6(2)");
    Command5_ = Pulsante("configurazione", Frame1_, "Command5");
    connect(Command5_, &QPushButton::clicked, this, &InpAllArm::Command5_Click);
    g->addWidget(Label6_, 0, 0, 1, 2);
    g->addWidget(Command5_, 0, 2);
    RinfCombT_ = Elenco(Frame1_, "RinfCombT(0)", SegnaProdotti);
    NumStrComboT_ = Elenco(Frame1_, "NumStrComboT(0)", SegnaStrati);
    g->addWidget(RinfCombT_, 1, 0, 1, 2);
    g->addWidget(NumStrComboT_, 1, 2);
    InputCheckT_ = new QCheckBox("definisci geometria", Frame1_);
    InputCheckT_->setObjectName("InputCheckT(0)");
    eliminaTRinf_ = Pulsante("elimina", Frame1_, "eliminaTRinf");
    g->addWidget(InputCheckT_, 2, 0, 1, 2);
    g->addWidget(eliminaTRinf_, 2, 2);
    connect(RinfCombT_, &QComboBox::activated, this, &InpAllArm::RinfCombT_Click);
    connect(NumStrComboT_, &QComboBox::activated, this, &InpAllArm::NumStrComboT_Click);
    connect(InputCheckT_, &QCheckBox::clicked, this, &InpAllArm::InputCheckT_Click);
    connect(eliminaTRinf_, &QPushButton::clicked, this, &InpAllArm::eliminaTRinf_Click);

    // Nested in Frame1_, so disabling Frame1_ for a flat beam disables it too.
    Frame4_ = new QGroupBox("tailoring fasciature CFRP", Frame1_);
    Frame4_->setObjectName("Frame4");
    auto* g4 = new QGridLayout(Frame4_);
    LText_ = Casella(Frame4_, "LText");
    SpText_ = Casella(Frame4_, "SpText");
    paText_ = Casella(Frame4_, "paText");
    BText_ = Casella(Frame4_, "BText");
    const char* didascalie[4][2] = {
        {"larghezza ", "cm"}, {"spessore ", "mm"}, {"passo lungo asse trave", "cm"}, {"inclinazione β", "°"}};
    CasellaNumerica* caselle[4] = {LText_, SpText_, paText_, BText_};
    for (int r = 0; r < 4; ++r) {
        didascalieGeometria_[2 * r] = Etichetta(didascalie[r][0], Frame4_);
        didascalieGeometria_[2 * r + 1] = Etichetta(didascalie[r][1], Frame4_);
        g4->addWidget(didascalieGeometria_[2 * r], r, 0);
        g4->addWidget(caselle[r], r, 1);
        g4->addWidget(didascalieGeometria_[2 * r + 1], r, 2);
    }
    LText_->setToolTip("misurata ortogonalmente alle strisce");
    paText_->setToolTip("misurato lungo l'asse longitudinale della trave");
    // didascalieGeometria_ holds caption then unit for each row, so index 5 is the spacing unit;
    // these three are greyed together by didascalieTaglio.
    larghezzaT_ = didascalieGeometria_[0];
    unitaLarghezzaT_ = didascalieGeometria_[1];
    unitaPassoT_ = didascalieGeometria_[5];
    // Width, thickness and angle start disabled; attivaTaglio and InputCheckT_Click enable them as
    // the mode requires.
    for (CasellaNumerica* c : {LText_, SpText_, BText_}) c->setEnabled(false);
    g->addWidget(Frame4_, 3, 0, 1, 3);

    rcText_ = Casella(Frame1_, "rcText");
    // The corner radius is shown only; attiva fills it from S.Rc in mm.
    rcText_->setEnabled(false);
    g->addWidget(Etichetta("raggio di curvatura degli spigoli (mm)", Frame1_), 4, 0, 1, 2);
    g->addWidget(rcText_, 4, 2);

    SolCheck_ = new QCheckBox("Solaio in adiacenza", Frame1_);
    SolCheck_->setObjectName("SolCheck");
    connect(SolCheck_, &QCheckBox::clicked, this, &InpAllArm::SolCheck_Click);
    g->addWidget(SolCheck_, 5, 0, 1, 3);
    SolText_ = Casella(Frame1_, "SolText");
    hwView_ = Etichetta("", Frame1_, "hwView");
    didascalieSolaio_ = {Etichetta("H solaio  (cm) ", Frame1_), Etichetta("hw  ", Frame1_),
                         Etichetta("cm", Frame1_)};
    g->addWidget(didascalieSolaio_[0], 6, 0, 1, 2);
    g->addWidget(SolText_, 6, 2);
    auto* hw = new QHBoxLayout;
    hw->addWidget(didascalieSolaio_[1]);
    hw->addWidget(hwView_);
    hw->addWidget(didascalieSolaio_[2]);
    hw->addStretch(1);
    g->addLayout(hw, 7, 0, 1, 3);
    g->setRowStretch(8, 1);
    return Frame1_;
}

QGroupBox* InpAllArm::gruppoBarre() {
    Frame2_ = new QGroupBox("Rinforzo a taglio trave a spessore", this);
    Frame2_->setObjectName("Frame2");
    auto* g = new QGridLayout(Frame2_);
    g->addWidget(Etichetta("acciaio ASTM A193/B7", Frame2_), 0, 0, 1, 3);
    // The bars and strength that the shear check computes with, as the report states them.
    const double fyd = TAGLIO::fykBarraInghisata / TAGLIO::GammaBarraInghisata / 1000;
    g->addWidget(Etichetta("fyd= " + Num(fyd, P_.Separatore), Frame2_), 1, 0);
    g->addWidget(Etichetta("N/mm ²", Frame2_), 1, 1);
    // The bar diameter is shown in mm, from the stored value times 1000.
    g->addWidget(Etichetta("barre ø" + Num(TAGLIO::DiamBarraInghisata * 1000, P_.Separatore) + " a " +
                               Num(TAGLIO::BracciBarraInghisata, P_.Separatore) + " braccia",
                           Frame2_),
                 2, 0, 1, 3);
    PassoBR_ = Casella(Frame2_, "PassoBR");
    didascaliePasso_ = {Etichetta("passo delle barre", Frame2_), Etichetta("cm", Frame2_)};
    g->addWidget(didascaliePasso_[0], 3, 0);
    g->addWidget(PassoBR_, 3, 1);
    g->addWidget(didascaliePasso_[1], 3, 2);
    return Frame2_;
}

// What each box shows on entering and after leaving, what it stores, and where its keys go.
void InpAllArm::collegaCaselle() {
    const char sep = P_.Separatore;
    // The section and the shear data are fetched again at each call, not held as references.
    auto S = [this]() -> SezCAP& { return P_.Sezione(); };
    auto T = [this]() -> TAGLIO& { return P_.VerTaglio(); };
    for (int k = 0; k < 3; ++k) {
        Posizione& p = pos_[k];
        // Widths are shown in cm from the stored value times 100, e.g. 0.25 shows as 25;
        // thicknesses in mm from times 1000.
        p.Text3->testoEntrata = [=] { return Num(S().BfRinf(k) * 100, sep); };
        p.Text3->testoUscita = [=] { return Fmt("2.2", S().BfRinf(k) * 100, sep); };
        // The bottom and top strips lie across a face's width, the side ones across the height.
        // Side strips that would take a pair off the side face are not taken: the project
        // file refuses such pairs.
        p.Text3->conRegola(
            k == SezCAP::RinfLat ? regola::Lunghezza : regola::Larghezza, in::Cm,
            [=](double b) {
                // The strip area is recomputed right after the width or thickness changes, so
                // Arinf follows the stored sizes.
                S().setBfRinf(k, b);
                S().setArinf(k, AreaNastri(S(), k));
            },
            [=](double b, const Unita& u) { return k == SezCAP::RinfLat ? MotivoCoppie(S(), b, u) : std::string(); });
        // Only a width change redraws the section.
        connect(p.Text3, &CasellaNumerica::lasciata, this, &InpAllArm::ridisegna);
        p.SpesText->testoEntrata = [=] { return Num(S().spRinf(k) * 1000, sep); };
        p.SpesText->testoUscita = [=] { return Fmt("2.3", S().spRinf(k) * 1000, sep); };
        p.SpesText->conRegola(regola::SpessoreRinforzo, in::Mm, [=](double t) {
            S().setspRinf(k, t);
            S().setArinf(k, AreaNastri(S(), k));
        });
        // The width and the thickness of a position are given to each other.
        p.Text3->setVicini(p.SpesText, p.SpesText);
        p.SpesText->setVicini(p.Text3, p.Text3);
    }
    // The height of the current side pair is stored on leaving too; Enter and Down also go
    // on to the next pair (posText_Invio).
    // A pair that would leave the side face is not taken: the project file refuses it.
    posText_->conRegola(
        regola::Lunghezza, in::Cm,
        [this](double h) {
            // Ignored when no existing pair is current, e.g. after the pairs were reduced below
            // NastroCor_.
            if (!coppiaCorrente()) return;
            P_.Sezione().setPosStrati(NastroCor_, h);
            // The grid cell is rewritten from the stored value, so it shows what was accepted.
            TabPos_->setTesto(NastroCor_, 1, Num(P_.Sezione().PosStrati(NastroCor_) * 100, P_.Separatore));
            ridisegna();
        },
        [this](double h, const Unita& u) {
            const SezCAP& S = P_.Sezione();
            return coppiaCorrente() ? MotivoCoppia(S, h, S.BfRinf(SezCAP::RinfLat), u) : std::string();
        });
    posText_->testoUscita = [this] {
        // With no current pair, the text stays as typed.
        return coppiaCorrente() ? Num(P_.Sezione().PosStrati(NastroCor_) * 100, P_.Separatore) : posText_->text();
    };
    taText_->testoEntrata = [=] { return Num(S().ta * 1000, sep); };
    taText_->testoUscita = [=] { return Fmt("2.2", S().ta * 1000, sep); };
    taText_->conRegola(regola::SpessoreStrato, in::Mm, [=](double t) { S().ta = t; });
    tcText_->testoEntrata = [=] { return Num(S().tc * 1000, sep); };
    tcText_->testoUscita = [=] { return Fmt("2.2", S().tc * 1000, sep); };
    tcText_->conRegola(regola::SpessoreCls, in::Mm, [=](double t) { S().tc = t; });
    taText_->setVicini(tcText_, tcText_);
    tcText_->setVicini(taText_, taText_);
    // The pair height is stored by Enter or Down only (eventFilter), never on leaving.
    posText_->setVicini(nullptr, nullptr);

    LText_->testoEntrata = [=] { return Num(T().BfRinf * 100, sep); };
    LText_->testoUscita = [=] { return Fmt("2.2", T().BfRinf * 100, sep); };
    // Shear width, thickness and spacing go straight into TAGLIO with no cross-check; only the
    // angle is checked against them.
    LText_->conRegola(regola::Lunghezza, in::Cm, [=](double b) { T().BfRinf = b; });
    LText_->setVicini(nullptr, paText_);
    SpText_->testoEntrata = [=] { return Num(T().spRinf * 1000, sep); };
    SpText_->testoUscita = [=] { return Fmt("2.3", T().spRinf * 1000, sep); };
    SpText_->conRegola(regola::SpessoreRinforzo, in::Mm, [=](double t) { T().spRinf = t; });
    SpText_->setVicini(paText_, BText_);
    // The spacing shows the same formatted text when entered and when left.
    paText_->testoEntrata = [=] { return Fmt("2.2", T().PasRinf * 100, sep); };
    paText_->testoUscita = paText_->testoEntrata;
    paText_->conRegola(regola::Lunghezza, in::Cm, [=](double p) { T().PasRinf = p; });
    paText_->setVicini(nullptr, nullptr);
    // beta is shown in degrees through Gradi.
    BText_->testoEntrata = [=] { return Num(Gradi(T().beta), sep); };
    BText_->testoUscita = [=] { return Fmt("2.1", Gradi(T().beta), sep); };
    // Fibres so close to the axis that no spacing keeps the strips apart are not taken.
    BText_->conRegola(
        regola::Angolo180, in::Gradi, [=](double b) { T().beta = b; },
        [=](double b, const Unita& u) {
            // Uses the width, spacing and sheet flag as they are at that moment; changing them
            // later does not check the angle again.
            return MotivoInclinazioneNastri(b, T().BfRinf, T().PasRinf, T().FogliContinui, u);
        });
    BText_->setVicini(paText_, paText_);
    SolText_->testoEntrata = [=] { return Num(T().Hsol * 100, sep); };
    SolText_->testoUscita = [=] { return Fmt("2.1", T().Hsol * 100, sep); };
    // A slab no thinner than the beam would leave the wraps no height: the project file refuses it.
    SolText_->conRegola(
        regola::Lunghezza, in::Cm, [=](double h) { T().Hsol = h; },
        [=](double h, const Unita& u) { return MotivoSolaio(h, TAGLIO::AltezzaFasciabile(S()), u); });
    SolText_->setVicini(nullptr, nullptr);
    connect(SolText_, &CasellaNumerica::lasciata, this, [this] {
        // hw depends on the slab height, so it is refreshed as soon as the slab box is left.
        hwView_->setText(Fmt("2.1", P_.VerTaglio().hw(P_.Sezione()) * 100, P_.Separatore));
        ridisegna();
    });
    PassoBR_->testoEntrata = [=] { return Fmt("2.2", T().pasBR * 100, sep); };
    PassoBR_->testoUscita = PassoBR_->testoEntrata;
    // The bar spacing is shown in cm, from the stored value times 100.
    PassoBR_->conRegola(regola::Lunghezza, in::Cm, [=](double p) { T().pasBR = p; });
    PassoBR_->setVicini(nullptr, nullptr);
}

void InpAllArm::CaricaCombo() {
    // Rows follow the products that ProdottiFlessione offers, from primo to ultimo; a row maps
    // back to its product through prodotto, and a product to its row through riga.
    const ElencoProdotti e = ProdottiFlessione(P_);
    for (int k = 0; k < 3; ++k) {
        Posizione& p = pos_[k];
        for (int K = e.primo; K <= e.ultimo; ++K)
            p.RinfComb->addItem(QString::fromStdString(P_.Archivio.Testo(K, 1, P_.Separatore)));
        // The side position lists 2 plies, the faces 8.
        const int strati = k == SezCAP::RinfLat ? MaxStratiLaterali : MaxStratiFaccia;
        for (int n = 1; n <= strati; ++n) p.NumStrCombo->addItem(VoceConteggio(n, "strati", false, P_.Separatore));
        for (int n = 1; n <= MaxStrisce; ++n)
            p.NStrisceComb->addItem(VoceConteggio(n, "nastri", k == SezCAP::RinfLat, P_.Separatore));
    }
}

void InpAllArm::CaricaComboT() {
    const ElencoProdotti e = ProdottiTaglio(P_);
    for (int K = e.primo; K <= e.ultimo; ++K)
        RinfCombT_->addItem(QString::fromStdString(P_.Archivio.Testo(K, 1, P_.Separatore)));
    for (int n = 1; n <= MaxStratiTaglio; ++n) NumStrComboT_->addItem(VoceConteggio(n, "strati", false, P_.Separatore));
}

// Disegna draws the whole section from the project on every call.
void InpAllArm::ridisegna() { Disegna(P_, SezGraph_); }

// ---- activation -----------------------------------------------------------------------

void InpAllArm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Activation runs once on the first show; later calls come from Command3_Click and
    // Command5_Click.
    if (mostrato_) return;
    mostrato_ = true;
    attiva();
}

void InpAllArm::attiva() {
    const bool C = edizioneC();
    // The own-geometry boxes are shown only in edition C.
    for (Posizione& p : pos_) p.InputCheck->setVisible(C);
    Frame4_->setTitle(C ? "geometria delle strisce di rinforzo o dei fogli" : "geometria delle strisce di rinforzo");
    for (int k = 0; k < 3; ++k) attivaFlessione(k);
    const SezCAP& S = P_.Sezione();
    taText_->setText(Fmt("2.2", S.ta * 1000, P_.Separatore));
    tcText_->setText(Fmt("2.2", S.tc * 1000, P_.Separatore));
    attivaTaglio();
    attivaSolaio();
    const int tipo = P_.VerTaglio().TipoConf;
    // The configuration text is rebuilt here, so a change made in TipoRinfTaglio appears once
    // attiva runs.
    Label6_->setText(QString::fromStdString("Configurazione " + TAGLIO::TipoConfStringa(tipo)));
    rcText_->setText(Fmt("2.1", S.Rc * 1000, P_.Separatore));

    PrepTabPos();
    // The side editor always starts at pair 1.
    NastroCor_ = 1;
    nastroView_->setText("1");
    // With no side strips the grid keeps only its numbers, and posText_ keeps its text.
    if (S.Nstrisce(SezCAP::RinfLat) > 0) {
        FillTabPos();
        posText_->setText(Num(S.PosStrati(1) * 100, P_.Separatore));
    }
    attivaTraveSpessore();
    // An outline narrowed after the strips were chosen: they stay until the user changes them.
    if (const std::string fuori = StrisceFuoriFaccia(S, P_.Separatore); !fuori.empty())
        mostraRiga(nullptr, -1, fuori + TestoStrisceFuori);
    ridisegna();
}

void InpAllArm::attivaFlessione(int k) {
    const SezCAP& S = P_.Sezione();
    Posizione& p = pos_[k];
    p.Text3->setText(Fmt("2.2", S.BfRinf(k) * 100, P_.Separatore));
    p.SpesText->setText(Fmt("2.3", S.spRinf(k) * 1000, P_.Separatore));
    // A product position takes width and thickness from its product, so these boxes stay read-only
    // until own geometry is chosen.
    p.Text3->setEnabled(false);
    p.SpesText->setEnabled(false);
    p.InputCheck->setChecked(false);
    // A product number other than 0 means the position uses a product: the lists are enabled and
    // set to the stored product and counts.
    if (S.KRinf(k) != 0) {
        for (QComboBox* c : {p.RinfComb, p.NumStrCombo, p.NStrisceComb}) c->setEnabled(true);
        mostraProdotto(k);
        mostraConteggio(NomiPosizione[k], p.NumStrCombo, S.NStrati(k), "strati");
        mostraConteggio(NomiPosizione[k], p.NStrisceComb, S.Nstrisce(k), "nastri");
        return;
    }
    // Without a product the lists show their placeholders.
    segnaposto(k);
    // Edition "C": a position without a product takes its own width and thickness.
    if (edizioneC()) {
        p.InputCheck->setChecked(true);
        p.RinfComb->setEnabled(false);
        p.Text3->setEnabled(true);
        p.SpesText->setEnabled(true);
    }
}

void InpAllArm::attivaTaglio() {
    const TAGLIO& T = P_.VerTaglio();
    const bool C = edizioneC();
    InputCheckT_->setVisible(C);
    BText_->setText(Fmt("2.1", Gradi(T.beta), P_.Separatore));
    // SpText_ uses its own exit text, so the format matches the one shown after editing.
    SpText_->setText(SpText_->testoUscita());
    LText_->setText(Fmt("2.2", T.BfRinf * 100, P_.Separatore));
    paText_->setText(Fmt("2.2", T.PasRinf * 100, P_.Separatore));
    if (T.KRinf != 0) {
        InputCheckT_->setChecked(false);
        RinfCombT_->setEnabled(true);
        NumStrComboT_->setEnabled(true);
        mostraRiga(RinfCombT_,
                   P_.ProdottoInArchivio(DatiProgetto::PosTaglio, T.KRinf) ? ProdottiTaglio(P_).riga(T.KRinf) : -1,
                   "Rinforzo a taglio: il prodotto n. " + std::to_string(T.KRinf) +
                       " non è nell'elenco dei prodotti.\rIl dato memorizzato resta invariato: sceglierne uno "
                       "dall'elenco o eliminare il rinforzo.");
        // A product fixes the wrap width and thickness, so both boxes are read-only.
        LText_->setEnabled(false);
        SpText_->setEnabled(false);
        mostraConteggio("a taglio", NumStrComboT_, T.NStrati, "strati");
        return;
    }
    // No shear product: list and ply count are cleared.
    RinfCombT_->setCurrentIndex(-1);
    mostraConteggio("a taglio", NumStrComboT_, 0, "strati");
    if (C) {
        InputCheckT_->setChecked(true);
        RinfCombT_->setEnabled(false);
        LText_->setEnabled(true);
        SpText_->setEnabled(true);
    }
}

void InpAllArm::attivaSolaio() {
    // Forma 0 is the rectangular outline, the only one that offers the slab.
    const bool rettangolo = P_.Sezione().Forma == 0;
    SolCheck_->setEnabled(rettangolo);
    // Shown unticked on a T or generic outline; their slab flag and height stay as stored.
    SolCheck_->setChecked(rettangolo && P_.VerTaglio().OkSol);
    mostraSolaio();
}

void InpAllArm::mostraSolaio() {
    const TAGLIO& T = P_.VerTaglio();
    const bool solaio = SolCheck_->isChecked();
    for (QLabel* l : didascalieSolaio_) l->setEnabled(solaio);
    SolText_->setEnabled(solaio);
    // Only a ticked slab shows its height and the resulting hw.
    if (solaio) {
        hwView_->setEnabled(true);
        SolText_->setText(Fmt("2.2", T.Hsol * 100, P_.Separatore));
        hwView_->setText(Fmt("2.1", T.hw(P_.Sezione()) * 100, P_.Separatore));
        return;
    }
    SolText_->clear();
    // On a non-rectangular outline the check box is disabled, and hwView_ keeps whatever it last
    // showed.
    if (SolCheck_->isEnabled()) {
        hwView_->setEnabled(false);
        hwView_->clear();
    }
}

// A beam within the slab thickness takes glued-in bars for shear and no side strips.
void InpAllArm::attivaTraveSpessore() {
    const bool piatta = P_.Sezione().TraveSpessore;
    // A flat beam disables the wrap data and enables the bar spacing.
    Frame1_->setEnabled(!piatta);
    Frame4_->setEnabled(!piatta);
    // colora greys these captions while the beam is flat, and the spacing captions in the opposite
    // case.
    for (QLabel* l : didascalieGeometria_) colora(l, piatta);
    colora(SolCheck_, piatta);
    Command5_->setEnabled(!piatta);
    Frame2_->setEnabled(piatta);
    for (QLabel* l : didascaliePasso_) colora(l, !piatta);
    // The bar spacing is filled only when it can be edited.
    if (piatta) PassoBR_->setText(Fmt("2.2", P_.VerTaglio().pasBR * 100, P_.Separatore));

    // The whole side position is out of reach, own geometry included (the outline's
    // confirmation removed its strips); otherwise its controls keep what the position's
    // own activation gave them.
    pos_[SezCAP::RinfLat].frame->setEnabled(!piatta);
}

void InpAllArm::mostraRiga(QComboBox* c, int riga, const std::string& avviso) {
    // A valid row is selected with no message.
    if (c && riga >= 0 && riga < c->count()) {
        c->setCurrentIndex(riga);
        return;
    }
    // Any other row clears the list.
    if (c) c->setCurrentIndex(-1);
    // avvisati_ holds every warning already shown, so each text appears once per dialog; without a
    // project sink nothing is shown.
    if (avviso.empty() || !avvisati_.insert(avviso).second) return;
    if (P_.Messaggi) P_.Messaggi->mostra("Attenzione!", avviso, MsgIcon::Warning);
}

void InpAllArm::mostraProdotto(int k) {
    const int K = static_cast<int>(P_.Sezione().KRinf(k));
    // No product: the list is just cleared, with no warning.
    if (K == 0) {
        pos_[k].RinfComb->setCurrentIndex(-1);
        return;
    }
    // A product not in the archive (a stand-in included) shows no row of the list.
    mostraRiga(pos_[k].RinfComb, P_.ProdottoInArchivio(k, K) ? ProdottiFlessione(P_).riga(K) : -1,
               std::string("Rinforzo ") + NomiPosizione[k] + ": il prodotto n. " + std::to_string(K) +
                   " non è nell'elenco dei prodotti.\rIl dato memorizzato resta invariato: sceglierne uno "
                   "dall'elenco o eliminare il rinforzo.");
}

void InpAllArm::mostraConteggio(const char* rinforzo, QComboBox* c, int n, const char* cosa) {
    // A count beyond the rows (a file's) is the one in use: the box shows it in place of the
    // placeholder.
    const bool strati = std::string_view(cosa) == "strati";
    // A count beyond the list, e.g. 10 plies against 8 rows, becomes the placeholder "10 strati";
    // row 9 does not exist, so the list is cleared and the warning given once. A count of 0 gets
    // the plain placeholder and no warning.
    c->setPlaceholderText(n > c->count() ? VoceConteggio(n, cosa, c == pos_[SezCAP::RinfLat].NStrisceComb,
                                                         P_.Separatore)
                                         : (strati ? SegnaStrati : SegnaNastri));
    mostraRiga(c, n - 1,
               n == 0 ? std::string()
                      : std::string("Rinforzo ") + rinforzo + ": il numero di " + cosa + " memorizzato (" +
                            std::to_string(n) + ") non è nell'elenco.\rIl dato memorizzato resta invariato.");
}

void InpAllArm::segnaposto(int k) {
    pos_[k].RinfComb->setCurrentIndex(-1);
    // Counts of 0 bring the plain placeholders back.
    mostraConteggio(NomiPosizione[k], pos_[k].NumStrCombo, 0, "strati");
    mostraConteggio(NomiPosizione[k], pos_[k].NStrisceComb, 0, "nastri");
}

// ---- bending positions ----------------------------------------------------------------

bool InpAllArm::larghezzaAmmessa(int k, double larghezza, int n) {
    if (StrisceNellaFaccia(P_.Sezione(), k, larghezza, n)) return true;
    // The value is refused whether or not a sink exists; only the message needs one.
    if (P_.Messaggi) P_.Messaggi->mostra(kTitoloDatoRifiutato, kTestoLarghezzaRinforzo, MsgIcon::Critical);
    return false;
}

bool InpAllArm::spessoreAmmesso(const char* rinforzo, double spessore, int strati) {
    // The total thickness, per ply times plies, is checked against the reinforcement thickness
    // rule in mm; an empty reason accepts it.
    const std::string motivo = MotivoValore(spessore, regola::SpessoreRinforzo, unita::Mm);
    if (motivo.empty()) return true;
    if (P_.Messaggi)
        P_.Messaggi->mostra(kTitoloDatoRifiutato,
                            std::string("Rinforzo ") + rinforzo + ": lo spessore di " + std::to_string(strati) +
                                (strati == 1 ? " strato, " : " strati, ") + TestoLimite(spessore, unita::Mm) +
                                ", non è ammesso: " + motivo + ".\rIl dato memorizzato resta invariato.",
                            MsgIcon::Critical);
    return false;
}

bool InpAllArm::coppieAmmesse(double larghezza, int n) {
    const SezCAP& S = P_.Sezione();
    // 0 means every pair fits; otherwise it is the number of the first pair off the side face,
    // which the message names.
    const int fuori = PrimaCoppiaFuoriFianco(S, larghezza, n);
    if (fuori == 0) return true;
    if (P_.Messaggi)
        P_.Messaggi->mostra(kTitoloDatoRifiutato,
                            std::string(kTestoAltezzaNastriLaterali) + ":\r" +
                                TestoCoppiaFuoriFianco(S, fuori, larghezza, P_.Separatore) + ".",
                            MsgIcon::Critical);
    return false;
}

void InpAllArm::aggiornaAreaFlessione(int k) {
    SezCAP& S = P_.Sezione();
    // The area comes from the stored sizes and counts, as in the box bindings.
    S.setArinf(k, AreaNastri(S, k));
}

void InpAllArm::RinfComb_Click(int k, int riga) {
    // No row (-1) does nothing.
    if (riga < 0) return;
    SezCAP& S = P_.Sezione();
    Posizione& pz = pos_[k];
    // The list row mapped back to the archive's product number.
    const int p = ProdottiFlessione(P_).prodotto(riga);
    // A product's strips are one of one ply at least, as its lists offer them (a position that
    // "elimina" emptied has none).
    const int strati = std::max(S.NStrati(k), 1);
    const int strisce = std::max(S.Nstrisce(k), 1);
    // Column 3 of a product is its strip width; bottom and top check it with the strip count.
    if (k != SezCAP::RinfLat && !larghezzaAmmessa(k, CellaProdotto(P_.Archivio, p, 3), strisce)) {
        mostraProdotto(k);
        return;
    }
    // Side strips as tall as the product is wide: every pair stays on the side face.
    if (k == SezCAP::RinfLat && !coppieAmmesse(CellaProdotto(P_.Archivio, p, 3), strisce)) {
        mostraProdotto(k);
        return;
    }
    // Column 4 is the thickness of one ply, so e.g. 3 plies are checked at 3 times that value.
    if (!spessoreAmmesso(NomiPosizione[k], CellaProdotto(P_.Archivio, p, 4) * strati, strati)) {
        // On refusal the list goes back to the stored product, which has not changed.
        mostraProdotto(k);
        return;
    }
    S.setKRinf(k, p);
    S.setNStrati(k, strati);
    // Only a count of 0 changes here, to 1; the side grid is then rebuilt for that count.
    if (strisce != S.Nstrisce(k)) {
        S.setNstrisce(k, strisce);
        if (k == SezCAP::RinfLat) mostraCoppie();
    }
    // The lists show the counts that the strips are computed with.
    mostraConteggio(NomiPosizione[k], pz.NumStrCombo, S.NStrati(k), "strati");
    mostraConteggio(NomiPosizione[k], pz.NStrisceComb, S.Nstrisce(k), "nastri");
    // Picked from the list: the table's product, no longer a stand-in.
    P_.ProdottoSostituto[static_cast<std::size_t>(k)] = false;
    // Width and thickness are taken from the product only after every check has passed, and the
    // area follows from them.
    S.setBfRinf(k, CellaProdotto(P_.Archivio, p, 3));
    pz.Text3->setText(Fmt("2.2", S.BfRinf(k) * 100, P_.Separatore));
    S.setspRinf(k, CellaProdotto(P_.Archivio, p, 4) * S.NStrati(k));
    pz.SpesText->setText(Fmt("1.3", S.spRinf(k) * 1000, P_.Separatore));
    aggiornaAreaFlessione(k);
    ridisegna();
}

void InpAllArm::NumStrCombo_Click(int k, int riga) {
    if (riga < 0) return;
    SezCAP& S = P_.Sezione();
    Posizione& pz = pos_[k];
    const int n = conteggio(pz.NumStrCombo, riga, P_.Separatore);
    // Taken before the plies change: a product not in the archive keeps its thickness per ply.
    const MisureProdotto m = MisureRinforzo(P_, k);
    // Only a product position is checked; an own-geometry position keeps its typed thickness, and
    // only its ply count changes.
    if (S.KRinf(k) != 0 && !spessoreAmmesso(NomiPosizione[k], m.spessore * n, n)) {
        mostraConteggio(NomiPosizione[k], pz.NumStrCombo, S.NStrati(k), "strati");
        return;
    }
    S.setNStrati(k, n);
    pz.Text3->setText(Fmt("2.2", S.BfRinf(k) * 100, P_.Separatore));
    if (S.KRinf(k) != 0) {
        S.setspRinf(k, m.spessore * n);
        pz.SpesText->setText(Fmt("1.3", S.spRinf(k) * 1000, P_.Separatore));
        aggiornaAreaFlessione(k);
    }
    ridisegna();
}

void InpAllArm::NStrisceComb_Click(int k, int riga) {
    if (riga < 0) return;
    SezCAP& S = P_.Sezione();
    Posizione& pz = pos_[k];
    const int n = conteggio(pz.NStrisceComb, riga, P_.Separatore);
    const int K = static_cast<int>(S.KRinf(k));
    // Side pairs are checked against the side face with the current width, and the grid is rebuilt
    // for the new count.
    if (k == SezCAP::RinfLat) {
        // The pairs keep their heights: a count that brings back one the strips now take off
        // the side face is refused.
        if (!coppieAmmesse(S.BfRinf(k), n)) {
            mostraConteggio(NomiPosizione[k], pz.NStrisceComb, S.Nstrisce(k), "nastri");
            return;
        }
        S.setNstrisce(k, n);
        mostraCoppie();
        // The area changes only for a product; own geometry keeps the area stored.
        if (K != 0) aggiornaAreaFlessione(k);
        return;
    }
    // The strips keep their own width, which their product gave them.
    if (K != 0 && !larghezzaAmmessa(k, S.BfRinf(k), n)) {
        mostraConteggio(NomiPosizione[k], pz.NStrisceComb, S.Nstrisce(k), "nastri");
        return;
    }
    S.setNstrisce(k, n);
    if (K != 0) aggiornaAreaFlessione(k);
    // The width box is rewritten from the stored width, which the count does not change.
    pz.Text3->setText(Fmt("2.2", S.BfRinf(k) * 100, P_.Separatore));
    ridisegna();
}

void InpAllArm::InputCheck_Click(int k) {
    SezCAP& S = P_.Sezione();
    Posizione& p = pos_[k];
    p.Text3->clear();
    const bool propria = p.InputCheck->isChecked();
    if (propria) {
        // One strip of the width and thickness it keeps, until others are typed.
        S.setKRinf(k, 0);
        // The area follows from the own width and thickness that the position keeps.
        S.setArinf(k, AreaNastri(S, k));
        segnaposto(k);
    } else {
        // Back to a product: no strip size until one is chosen, as the cleared box shows (one
        // side pair of the own width could stand off the side face).
        S.setArinf(k, 0);
        S.setBfRinf(k, 0);
        S.setNStrati(k, 1);
        S.setspRinf(k, 0);
        S.setNstrisce(k, 1);
        // The thickness box then shows 0.
        p.SpesText->setText(Fmt("1.3", S.spRinf(k) * 1000, P_.Separatore));
        p.NumStrCombo->setCurrentIndex(0);
        p.NStrisceComb->setCurrentIndex(0);
        // The side count is back to 1, so the grid is rebuilt for one pair.
        if (k == SezCAP::RinfLat) PrepTabPos();
    }
    // Lists and boxes switch over: only one of the two ways of giving the size can be edited.
    for (QComboBox* c : {p.RinfComb, p.NumStrCombo, p.NStrisceComb}) c->setEnabled(!propria);
    p.Text3->setEnabled(propria);
    p.SpesText->setEnabled(propria);
    if (propria) p.Text3->setFocus();
    ridisegna();
}

void InpAllArm::eliminaRinf_Click(int k) {
    // EliminaRinforzo clears the position in the section, and the lists then show placeholders.
    EliminaRinforzo(P_.Sezione(), k);
    segnaposto(k);
    ridisegna();
    // Rebuilt after the section changed, so the grid shows the count left.
    if (k == SezCAP::RinfLat) PrepTabPos();
}

// ---- side pairs -------------------------------------------------------------------------

namespace {
// The side pairs that exist; a count beyond the table's ten heights addresses ten.
int coppie(const SezCAP& S) { return std::clamp(S.Nstrisce(SezCAP::RinfLat), 0, SezCAP::MaxStrisceLaterali); }
}  // namespace

void InpAllArm::PrepTabPos() {
    const int n = coppie(P_.Sezione());
    // Row 0 is the heading and rows 1..n are the pairs, e.g. 3 pairs give 4 rows.
    TabPos_->setRighe(n + 1);
    TabPos_->setTesto(0, 0, "nastro");
    TabPos_->setTesto(0, 1, "posizione Yi(cm)");
    // The heading and number cells get one background, and the height cells keep theirs.
    TabPos_->setSfondo(0, 0, 7);
    TabPos_->setSfondo(0, 1, 7);
    for (int i = 1; i <= n; ++i) {
        TabPos_->setTesto(i, 0, QString::number(i));
        TabPos_->setSfondo(i, 0, 7);
    }
    // Column widths are given as shares of the table.
    TabPos_->setLarghezzaColonna(0, 0.45);
    TabPos_->setLarghezzaColonna(1, 0.5);
}

void InpAllArm::mostraCoppie() {
    PrepTabPos();
    // Back to pair 1, since the old current pair may no longer exist.
    NastroCor_ = 1;
    nastroView_->setText("1");
    // The grid shows the heights the pairs keep, the new rows included.
    FillTabPos();
    posText_->setText(Num(P_.Sezione().PosStrati(1) * 100, P_.Separatore));
}

void InpAllArm::FillTabPos() {
    const SezCAP& S = P_.Sezione();
    // Heights are shown in cm, from the stored value times 100.
    for (int i = 1; i <= coppie(S); ++i) TabPos_->setTesto(i, 1, Num(S.PosStrati(i) * 100, P_.Separatore));
}

void InpAllArm::TabPos_Click(int r) {
    const SezCAP& S = P_.Sezione();
    // The heading row, and rows of pairs that no longer exist, address nothing.
    if (r < 1 || r > coppie(S) || !posText_->isEnabled()) return;
    NastroCor_ = r;
    nastroView_->setText(QString::number(r));
    posText_->setText(Num(S.PosStrati(r) * 100, P_.Separatore));
    posText_->setFocus();
}

bool InpAllArm::coppiaCorrente() const {
    const int n = coppie(P_.Sezione());
    // The pair must exist and the box must be editable; storing, showing and Enter all use this
    // test.
    return NastroCor_ >= 1 && NastroCor_ <= n && posText_->isEnabled();
}

void InpAllArm::posText_Invio() {
    if (!coppiaCorrente()) return;
    // Not one number: the box brings the stored height back and the pair stays current.
    const bool numero = LeggiUnNumero(posText_->text().toStdString()).has_value();
    // Makes the box read its text now, storing the height through its rule without leaving the
    // box.
    posText_->leggiOra();
    posText_->selectAll();
    if (!numero) return;
    const SezCAP& S = P_.Sezione();
    // Moves to the next pair and wraps after the last: with 3 pairs, pair 3 goes back to 1.
    NastroCor_ = NastroCor_ < coppie(S) ? NastroCor_ + 1 : 1;
    const QString quota = Num(S.PosStrati(NastroCor_) * 100, P_.Separatore);
    // The new pair's cell is rewritten from the stored value.
    TabPos_->setTesto(NastroCor_, 1, quota);
    posText_->setText(quota);
    posText_->selectAll();
    nastroView_->setText(QString::number(NastroCor_));
    ridisegna();
}

bool InpAllArm::eventFilter(QObject* o, QEvent* e) {
    if (o == posText_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Any modifier other than the keypad one lets the key through untouched.
        if (k->modifiers() & ~Qt::KeypadModifier) return false;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            posText_Invio();
            // Consumed, so the focus stays in the box for the next height.
            return true;
        case Qt::Key_Up:
            // Up is swallowed: the box neither stores nor moves.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- shear strengthening ----------------------------------------------------------------

void InpAllArm::didascalieTaglio(bool abilitate) {
    for (QLabel* l : {larghezzaT_, unitaLarghezzaT_, unitaPassoT_}) l->setEnabled(abilitate);
}

void InpAllArm::RinfCombT_Click(int riga) {
    if (riga < 0) return;
    TAGLIO& T = P_.VerTaglio();
    // The list row mapped back to the archive's product number.
    const int K = ProdottiTaglio(P_).prodotto(riga);
    // Wraps of a product have one ply at least, as its list offers them (an edition-C project
    // without wraps stores none).
    const int strati = std::max(T.NStrati, 1);
    // The same total-thickness check as at the bending positions, with column 4 per ply.
    if (!spessoreAmmesso("a taglio", CellaProdotto(P_.Archivio, K, 4) * strati, strati)) {
        // On refusal the list goes back to the stored product, or is cleared when that product is
        // not listed.
        const bool inElenco = T.KRinf != 0 && P_.ProdottoInArchivio(DatiProgetto::PosTaglio, T.KRinf);
        mostraRiga(RinfCombT_, inElenco ? ProdottiTaglio(P_).riga(T.KRinf) : -1, {});
        return;
    }
    T.KRinf = K;
    T.NStrati = strati;
    // The list shows the plies that the wraps are computed with.
    mostraConteggio("a taglio", NumStrComboT_, T.NStrati, "strati");
    P_.ProdottoSostituto[DatiProgetto::PosTaglio] = false;
    // Thickness is column 4 times the plies and width is column 3; the wrap area is then
    // recomputed.
    T.spRinf = CellaProdotto(P_.Archivio, T.KRinf, 4) * T.NStrati;
    T.BfRinf = CellaProdotto(P_.Archivio, T.KRinf, 3);
    AreaRinforzoTaglio(P_, false);
    SpText_->setText(SpText_->testoUscita());
    LText_->setText(Fmt("2.2", T.BfRinf * 100, P_.Separatore));
    // The captions greyed when own geometry was left are enabled again.
    didascalieTaglio(true);
}

void InpAllArm::NumStrComboT_Click(int riga) {
    if (riga < 0) return;
    TAGLIO& T = P_.VerTaglio();
    const MisureProdotto m = MisureRinforzoTaglio(P_);  // before the plies change
    const int n = conteggio(NumStrComboT_, riga, P_.Separatore);
    // Only a product's plies are checked; own geometry just stores the count.
    if (T.KRinf != 0 && !spessoreAmmesso("a taglio", m.spessore * n, n)) {
        mostraConteggio("a taglio", NumStrComboT_, T.NStrati, "strati");
        return;
    }
    T.NStrati = n;
    if (T.KRinf != 0) T.spRinf = m.spessore * T.NStrati;
    SpText_->setText(SpText_->testoUscita());
}

void InpAllArm::InputCheckT_Click() {
    TAGLIO& T = P_.VerTaglio();
    const bool propria = InputCheckT_->isChecked();
    RinfCombT_->setEnabled(!propria);
    NumStrComboT_->setEnabled(!propria);
    LText_->setEnabled(propria);
    SpText_->setEnabled(propria);
    // Own geometry drops the product and shows the stored width, thickness and spacing for
    // editing.
    if (propria) {
        T.KRinf = 0;
        RinfCombT_->setCurrentIndex(-1);
        mostraConteggio("a taglio", NumStrComboT_, 0, "strati");
        BText_->setEnabled(true);
        LText_->setText(Fmt("2.2", T.BfRinf * 100, P_.Separatore));
        SpText_->setText(SpText_->testoUscita());
        paText_->setText(Fmt("2.2", T.PasRinf * 100, P_.Separatore));
        LText_->setFocus();
        return;
    }
    // Back to products: no area, and one ply and one wrap until a product is chosen.
    T.Arinf = 0;
    T.NStrati = 1;
    T.NumStrisce = 1;
    NumStrComboT_->setCurrentIndex(0);
    // Emptied on screen only: the project keeps width, thickness and spacing.
    for (CasellaNumerica* c : {LText_, SpText_, paText_}) c->clear();
    didascalieTaglio(false);
}

void InpAllArm::eliminaTRinf_Click() {
    // The shear data's EliminaRinforzo runs first; the boxes and lists then show its result.
    P_.VerTaglio().EliminaRinforzo();
    SpText_->setText(SpText_->testoUscita());
    LText_->setText(Fmt("2.2", 0, P_.Separatore));
    RinfCombT_->setCurrentIndex(-1);
    mostraConteggio("a taglio", NumStrComboT_, 0, "strati");
}

void InpAllArm::SolCheck_Click() {
    // The flag follows the box; mostraSolaio then enables or clears the height.
    P_.VerTaglio().OkSol = SolCheck_->isChecked();
    mostraSolaio();
    ridisegna();
}

// ---- commands -----------------------------------------------------------------------------

void InpAllArm::Command3_Click() {
    DelFrm d(P_, this);
    // Modal; attiva reloads everything because the sub-dialog may have changed the section's data.
    d.exec();
    attiva();
}

void InpAllArm::Command5_Click() {
    TipoRinfTaglio d(P_, this);
    d.exec();
    // The configuration may change, so attiva rewrites Label6_ and the rest.
    attiva();
}

void InpAllArm::Command4_Click() {
    // Tells the opener to go on to the geometry; a refused Ok_Click sets this back to Nessuno.
    successivo_ = Dialogo::Geometria;
    Ok_Click();
}

// Escape and the frame confirm as OK does; there is no cancel.
void InpAllArm::reject() { Ok_Click(); }

void InpAllArm::Ok_Click() {
    // After one confirmation, further calls do nothing.
    if (confermato_) return;
    // Unchanged data skip both the check and the confirmation.
    if (!aperti_.invariati()) {
        // Data that no check can compute keep the dialog open, whichever way it is closed.
        if (const std::string perche = RinforzoNonConfermabile(P_, InputCheckT_->isChecked()); !perche.empty()) {
            successivo_ = Dialogo::Nessuno;
            if (P_.Messaggi) P_.Messaggi->mostra(kTitoloDatoRifiutato, perche, MsgIcon::Critical);
            return;
        }
        // The own-geometry flags of bottom, top and shear go with the data being confirmed.
        ConfermaRinforzo(P_,
                         {pos_[SezCAP::RinfInf].InputCheck->isChecked(), pos_[SezCAP::RinfSup].InputCheck->isChecked()},
                         InputCheckT_->isChecked());
    }
    confermato_ = true;
    accept();
}

}  // namespace miradux
