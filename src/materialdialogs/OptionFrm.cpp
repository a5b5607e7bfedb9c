/*
 * A dialog with two radio groups that choose which strengths the checks use, for bending and for
 * shear. Each click writes the button's id straight into MediFlex or MediTag, and every show
 * selects the stored ids again. The button id is therefore the stored value, both when written and
 * when read back.
 */
#include "materialdialogs/OptionFrm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/FormGeometry.h"
#include "materials/MATERIALI.h"
#include "widgets/Controlli.h"

namespace miradux {

namespace {

// Builds a titled box with a blue caption above one radio per text, names the box "Frame" plus
// nomeGruppo, and adds it to the window's column.
QButtonGroup* gruppo(QWidget* parent, QVBoxLayout* tutto, const char* nomeGruppo, const char* titolo,
                     std::initializer_list<const char*> opzioni) {
    auto* box = new QGroupBox(titolo, parent);
    box->setObjectName(QString("Frame%1").arg(nomeGruppo));
    auto* v = new QVBoxLayout(box);
    auto* per = Etichetta("per le proprietà dei materiali usare:", box);
    per->setStyleSheet("color: blue;");
    v->addWidget(per);
    QButtonGroup* g = Opzioni(opzioni, box, nomeGruppo, v);
    tutto->addWidget(box);
    return g;
}

}  // namespace

OptionFrm::OptionFrm(MATERIALI& M, QWidget* parent) : QDialog(parent), M_(M) {
    setObjectName("OptionFrm");
    setWindowTitle("Proprietà dei materiali - valori di calcolo");
    auto* tutto = new QVBoxLayout(this);
    OpFlex_ = gruppo(this, tutto, "OpFlex", "Meccanismi duttili ( verifica a flessione)",
                     {"i valori medi", "i valori medi divisi per FC"});
    OpTaglio_ = gruppo(this, tutto, "OpTaglio", "Meccanismi fragili (verifica a taglio)",
                       {"i valori medi ", "i valori medi divisi per FC",
                        "i valori medi divisi per FC e per i coeff. parziali"});
    // The clicks have already stored the choices, so closing has nothing to write.
    PulsanteChiusura("OK", this, tutto);

    // Only the user's choice writes; the activation shows the stored one.
    connect(OpFlex_, &QButtonGroup::idClicked, this, [this](int i) { M_.MediFlex = i; });
    connect(OpTaglio_, &QButtonGroup::idClicked, this, [this](int i) { M_.MediTag = i; });
    // The window gets at least 420 pixels of width, and keeps its hinted height.
    AdattaAlloSchermo(this, sizeHint().expandedTo(QSize(420, 0)));
}

void OptionFrm::showEvent(QShowEvent* e) {
    // This runs on every show, not only the first, so a reopened window reflects the stored ids.
    QDialog::showEvent(e);
    Form_Activate();
}

// setChecked does not emit idClicked, so showing the stored choice never writes to M_.
void OptionFrm::Form_Activate() {
    // A stored choice outside the options (possible from a file) selects none.
    if (QAbstractButton* b = OpFlex_->button(M_.MediFlex)) b->setChecked(true);
    if (QAbstractButton* b = OpTaglio_->button(M_.MediTag)) b->setChecked(true);
}

}  // namespace miradux
