/*
 * Provides a tab page that edits the stirrup and bent-bar sets of the project's shear object. The
 * radio buttons choose the kind (ModoStaffe_). Three fields show and store the diameter, spacing
 * and count of the current set cur_, converting with their unit. Two lists show the stored sets.
 * Clicking a line selects its set, and a move requested through the fields (salto_) is applied
 * when a field is left. The check box declares the steel absent and closes the fields. While
 * attiva and mostra set the controls from code, sposta_ is false so that option changes move no
 * focus.
 */
#include "input/ArmaturaTaglio.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "checks/Livelli.h"
#include "checks/TAGLIO.h"
#include "model/PiGreco.h"
#include "model/Regole.h"
#include "project/Progetto.h"
#include "widgets/CasellaNumerica.h"
#include "widgets/Controlli.h"
#include "widgets/Numeri.h"

namespace miradux {

namespace {

// Index of the radio button, and of its caption, for each kind.
constexpr int Staffe = 0, Ferri = 1;

// Each field: the unit it shows (mm, cm, count), its format and the rule it keeps to.
struct Campo {
    const UnitaCasella* unita;
    const char* formato;  // none: the number as it is (legs averaged over a length need not be whole)
    const Regola* regola;
};
// Entry 0 is empty so that field numbers 1 to 3 index the table directly, as they index TAGLIO's
// columns: diameter, spacing, count. No loop reads entry 0.
const Campo Campi[4] = {{},
                        {&in::Mm, "2.0", &regola::Diametro},
                        {&in::Cm, "2.1", &regola::Lunghezza},
                        {&in::Numero, nullptr, &regola::Pezzi}};

}  // namespace

ArmaturaTaglio::ArmaturaTaglio(Progetto& P, QWidget* parent) : QWidget(parent), P_(P) {
    setObjectName("SchedaTaglio");
    auto* tutto = new QVBoxLayout(this);

    auto* opzioni = new QHBoxLayout;
    const char* testi[2] = {"definisci staffe", "definisci ferri piegati"};
    for (int k : {Staffe, Ferri}) {
        Option1_[k] = Opzione(testi[k], this, QString("Option1(%1)").arg(k), [this, k] { Option1_Click(k); });
        opzioni->addWidget(Option1_[k]);
    }
    opzioni->addStretch(1);
    tutto->addLayout(opzioni);

    auto* campi = new QGridLayout;
    campi->addWidget(Etichetta("n.", this), 0, 0);
    const char* intestazioni[4] = {"", "ø (mm)", "passo (cm)", "n° bracci"};
    const char* nomiIntestazioni[4] = {"", "Label3(1)", "Label29(2)", "Label29(0)"};
    for (int c = 1; c <= 3; ++c) {
        titoli_[c] = Etichetta(intestazioni[c], this, nomiIntestazioni[c]);
        campi->addWidget(titoli_[c], 0, c);
        Staffa_[c] = Casella(this, QString("Staffa(%1)").arg(c), 0);
        campi->addWidget(Staffa_[c], 1, c);
    }
    Label2_ = Valore(this, "Label2");
    campi->addWidget(Label2_, 1, 0);
    campi->setColumnStretch(4, 1);
    tutto->addLayout(campi);

    auto* liste = new QGridLayout;
    liste->addWidget(Etichetta("staffatura", this, "Label7(0)"), 0, 0);
    liste->addWidget(Etichetta("ferri piegati", this, "Label7(1)"), 0, 1);
    StaffList_ = Lista(this, "StaffList");
    List1_ = Lista(this, "List1");
    liste->addWidget(StaffList_, 1, 0);
    liste->addWidget(List1_, 1, 1);
    tutto->addLayout(liste);

    auto* sotto = new QHBoxLayout;
    QPushButton* Command1 = Pulsante("Elimina armatura selezionata", this, "Command1");
    connect(Command1, &QPushButton::clicked, this, &ArmaturaTaglio::Command1_Click);
    sotto->addWidget(Command1);
    sotto->addStretch(1);
    Label10_[0] = Etichetta("inclinazione ferri piegati", this, "Label10(0)");
    sotto->addWidget(Label10_[0]);
    alfapText_ = Casella(this, "alfapText", 1);
    sotto->addWidget(alfapText_);
    Label10_[1] = Etichetta("°", this, "Label10(1)");
    sotto->addWidget(Label10_[1]);
    tutto->addLayout(sotto);
    NoStaffeCheck_ = new QCheckBox("armatura non definibile o non efficace", this);
    NoStaffeCheck_->setObjectName("NoStaffeCheck");
    connect(NoStaffeCheck_, &QCheckBox::clicked, this, &ArmaturaTaglio::NoStaffeCheck_Click);
    tutto->addWidget(NoStaffeCheck_);
    tutto->addStretch(1);

    for (int c = 1; c <= 3; ++c) {
        // Entering a field first refreshes the three fields and highlights the current set's line.
        // It then offers the field's current text for editing.
        Staffa_[c]->testoEntrata = [this, c] {
            entrata();
            return Staffa_[c]->text();
        };
        // A value accepted under the field's rule is written at once to the current set of the
        // kind being edited.
        Staffa_[c]->conRegola(*Campi[c].regola, *Campi[c].unita, [this, c](double v) { imposta(c, v); });
        Staffa_[c]->testoUscita = [this, c] {
            return testo(c);
        };
        connect(Staffa_[c], &CasellaNumerica::lasciata, this, [this, c] { lasciata(c); });
    }
    CasellaNumerica::Concatena({Staffa_[1], Staffa_[2], Staffa_[3]}, true);
    TastiRighe(Staffa_[1], Staffa_[3], cur_, salto_, [this] { return NArmTaglio(); });

    // The angle is edited in degrees. Entry shows it unformatted, exit with one decimal.
    alfapText_->testoEntrata = [this] { return Num(Gradi(P_.VerTaglio().alfaP), P_.Separatore); };
    alfapText_->conRegola(regola::Angolo180, in::Gradi, [this](double a) { P_.VerTaglio().alfaP = a; });
    alfapText_->testoUscita = [this] { return Fmt("2.1", Gradi(P_.VerTaglio().alfaP), P_.Separatore); };
    // The angle has no arrow-key moves of its own.
    alfapText_->setVicini(nullptr, nullptr);

    AlClic(StaffList_, [this](int r) { sceltaRiga(righeStaffe_, r); });
    AlClic(List1_, [this](int r) { sceltaRiga(righeFerri_, r); });
}

// The highest set number depends on the kind edited.
int ArmaturaTaglio::NArmTaglio() const { return ModoStaffe_ ? MaxStaffe : MaxFerriPiegati; }

QString ArmaturaTaglio::testo(int c) const {
    // The stored value is multiplied by the field's unit scale. The count field has no format, so
    // a count averaged over a length keeps its decimals.
    const double v = valore(c) * Campi[c].unita->unita.scala;
    return Campi[c].formato ? Fmt(Campi[c].formato, v, P_.Separatore) : Num(v, P_.Separatore);
}

double ArmaturaTaglio::valore(int c) const {
    const TAGLIO& T = P_.VerTaglio();
    // Row cur_, column c of the stirrup table or of the bent-bar table, whichever kind is being
    // edited.
    return ModoStaffe_ ? T.St(cur_, c) : T.Fp(cur_, c);
}

void ArmaturaTaglio::imposta(int c, double v) {
    TAGLIO& T = P_.VerTaglio();
    ModoStaffe_ ? T.setSt(cur_, c, v) : T.setFp(cur_, c, v);
}

// Each opening starts at set 1 with no move pending.
void ArmaturaTaglio::apri() {
    cur_ = 1;
    salto_ = 0;
}

void ArmaturaTaglio::attiva() {
    const TAGLIO& T = P_.VerTaglio();
    sposta_ = false;
    alfapText_->setText(Fmt("2.0", Gradi(T.alfaP), P_.Separatore));
    Label2_->setText(Fmt("2.0", cur_, P_.Separatore));
    // The box is checked only when both stirrups and bent bars are marked absent.
    if (T.NoStaffe && T.NoFerriP) {
        NoStaffeCheck_->setChecked(true);
        mostraCampi();
    } else {
        NoStaffeCheck_->setChecked(false);
        // Both lists are filled here because the later option change fills only the fields.
        ListaStaffe(true);
        ListaStaffe(false);
        ModoStaffe_ = true;
        for (int c = 1; c <= 3; ++c) {
            Staffa_[c]->setEnabled(true);
            titoli_[c]->setEnabled(true);
        }
        riempi();
        if (T.AswFp > 0) scegli(Ferri);
        // Stirrups prevail when both kinds are present, and are the kind shown when the
        // stored areas show neither.
        if (T.AswSt > 0 || !Option1_[Ferri]->isChecked()) scegli(Staffe);
    }
    sposta_ = true;
}

// On a change of tab the box is checked again if the stored data now mark all steel absent. This
// function never unchecks it or refills the lists, unlike attiva.
void ArmaturaTaglio::mostra() {
    const TAGLIO& T = P_.VerTaglio();
    sposta_ = false;
    Label2_->setText(Fmt("2.0", cur_, P_.Separatore));
    if (T.NoStaffe && T.NoFerriP && !NoStaffeCheck_->isChecked()) {
        NoStaffeCheck_->setChecked(true);
        mostraCampi();
    }
    if (!NoStaffeCheck_->isChecked()) {
        if (T.AswFp > 0) scegli(Ferri);
        if (T.AswSt > 0) scegli(Staffe);
    }
    sposta_ = true;
}

void ArmaturaTaglio::scegli(int k) {
    // Choosing from code acts as a click only when it changes the option.
    if (!Option1_[k]->isChecked()) Option1_[k]->setChecked(true);
}

// Switching kind always returns to set 1. Bent bars enable the angle and highlight the first line;
// stirrups blank and close the angle.
void ArmaturaTaglio::Option1_Click(int k) {
    const bool staffe = k == Staffe;
    titoli_[3]->setText(staffe ? "n. bracci" : "n. ferri");
    StaffList_->setEnabled(staffe);
    List1_->setEnabled(!staffe);
    ModoStaffe_ = staffe;
    cur_ = 1;
    alfapText_->setEnabled(!staffe);
    for (QLabel* l : Label10_) l->setEnabled(!staffe);
    if (staffe) {
        alfapText_->setText("");
        riempi();
        // The focus moves only for declared stirrups and only when the user, not code, made the
        // change.
        if (!P_.VerTaglio().NoStaffe && sposta_) Staffa_[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    riempi();
    if (List1_->count() > 0) Evidenzia(List1_, 0);
    Label2_->setText(Fmt("2.0", cur_, P_.Separatore));
    alfapText_->setText(Num(Gradi(P_.VerTaglio().alfaP), P_.Separatore));
    if (sposta_) alfapText_->setFocus(Qt::OtherFocusReason);
}

// The fields open while the shear steel is declared, empty and closed while it is not.
void ArmaturaTaglio::mostraCampi() {
    const bool spuntata = NoStaffeCheck_->isChecked();
    for (int c = 1; c <= 3; ++c) {
        Staffa_[c]->setEnabled(!spuntata);
        titoli_[c]->setEnabled(!spuntata);
    }
    if (!spuntata) return;
    // The sets stay stored: they come back when the box is cleared.
    for (int c = 1; c <= 3; ++c) Staffa_[c]->setText("");
    // The stirrup list and its line-to-set map are cleared together, so a click cannot select a
    // set through a stale line.
    StaffList_->clear();
    righeStaffe_.clear();
}

// Checking the box only closes the fields. Unchecking it returns to set 1 and shows the current
// kind's set and list.
void ArmaturaTaglio::NoStaffeCheck_Click(bool spuntata) {
    TAGLIO& T = P_.VerTaglio();
    T.NoStaffe = spuntata;
    T.NoFerriP = true;
    mostraCampi();
    if (spuntata) return;
    cur_ = 1;
    // With neither kind chosen yet the fields edit stirrups.
    if (!Option1_[Staffe]->isChecked() && !Option1_[Ferri]->isChecked()) scegli(Staffe);
    riempi();
    if (sposta_) Staffa_[1]->setFocus(Qt::OtherFocusReason);
    ListaStaffe(ModoStaffe_);
}

// The three fields show the current set of the kind edited.
void ArmaturaTaglio::riempi() {
    // While the fields are closed they stay empty, so a checked box never shows a stored set.
    if (!Staffa_[1]->isEnabled()) return;
    for (int c = 1; c <= 3; ++c) Staffa_[c]->setText(testo(c));
    Label2_->setText(Fmt("2.0", cur_, P_.Separatore));
}

void ArmaturaTaglio::entrata() {
    riempi();
    // A highlight only, of the line that shows the current set, when there is one.
    const std::vector<int>& righe = ModoStaffe_ ? righeStaffe_ : righeFerri_;
    QListWidget* lista = ModoStaffe_ ? StaffList_ : List1_;
    // A set with no list line, for example one without a spacing, leaves the highlight where it
    // is.
    const auto it = std::find(righe.begin(), righe.end(), cur_);
    if (it != righe.end()) Evidenzia(lista, static_cast<int>(it - righe.begin()));
}

void ArmaturaTaglio::lasciata(int c) {
    // The list is rebuilt only after the count, the last field of a set. A set appears or changes
    // in it once all three values are in.
    if (c == 3) ListaStaffe(ModoStaffe_);
    // The pending move is clamped to the valid sets. From set 1 a move of -1 stays at 1, and from
    // the last set a move of +1 stays there.
    cur_ = std::clamp(cur_ + salto_, 1, NArmTaglio());
    salto_ = 0;
    Label2_->setText(Fmt("2.0", cur_, P_.Separatore));
}

void ArmaturaTaglio::ListaStaffe(bool staffe) {
    const TAGLIO& T = P_.VerTaglio();
    // Sets without diameter or spacing have no line: each line shows the set it stands for.
    (staffe ? righeStaffe_ : righeFerri_) = Riempi(
        staffe ? StaffList_ : List1_, staffe ? MaxStaffe : MaxFerriPiegati, [&T, staffe, sep = P_.Separatore](int k) {
            return staffe ? RigaStaffe(T, k, sep) : RigaFerriPiegati(T, k, sep);
        });
}

void ArmaturaTaglio::sceltaRiga(const std::vector<int>& sets, int riga) {
    // A line outside the map, such as -1 for no line, falls back to set 1.
    const int set = riga >= 0 && riga < static_cast<int>(sets.size()) ? sets[static_cast<size_t>(riga)] : 1;
    cur_ = std::clamp(set, 1, NArmTaglio());
    Staffa_[1]->setFocus(Qt::MouseFocusReason);
}

void ArmaturaTaglio::Command1_Click() {
    // When nothing is deleted, the page only beeps and the lists stay as they are. Otherwise the
    // current kind's list is rebuilt.
    if (!EliminaSetTaglio(P_.VerTaglio(), ModoStaffe_, cur_)) {
        QApplication::beep();
        return;
    }
    ListaStaffe(ModoStaffe_);
    if (!P_.VerTaglio().NoStaffe) Staffa_[1]->setFocus(Qt::OtherFocusReason);
}

}  // namespace miradux
