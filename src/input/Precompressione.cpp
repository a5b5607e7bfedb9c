#include "input/Precompressione.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "widgets/CasellaNumerica.h"
#include "widgets/Numeri.h"
#include "canvas/PictureBox.h"
#include "widgets/Controlli.h"
#include "checks/Livelli.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

constexpr int Forza = 0, Trefoli = 1;

// The strand types of the list: line, diameter (mm) and area (cm²) of one strand.
struct Tipo {
    const char* riga;
    double diametroMm;
    double areaCm2;
};
constexpr Tipo Tipi[Precompressione::Altro] = {
    {"1/2\"", 12.5, 0.93},          {"0.6\"", 15.2, 1.39},          {"3/8\"", 9.3, 0.52},
    {"trecce 3 x 3.00", 6.5, 0.212}, {"trecce 3 x 3.25", 4.8, 0.1192}, {"altro", 0, 0},
};

bool tipoValido(double t) { return t >= 1 && t <= Precompressione::Altro; }

// The same strand measure, as a file written in another unit may round it.
bool stessaMisura(double a, double b) { return std::abs(a - b) <= 1e-9 * std::abs(b); }

}  // namespace

double Precompressione::DiametroTipo(int tipo) {
    return tipo >= 1 && tipo < Altro ? Tipi[tipo - 1].diametroMm / 1000 : 0;
}

double Precompressione::AreaTipo(int tipo) { return tipo >= 1 && tipo < Altro ? Tipi[tipo - 1].areaCm2 / 10000 : 0; }

Precompressione::Precompressione(Progetto& P, QWidget* parent) : QWidget(parent), P_(P) {
    setObjectName("SchedaPrecompressione");
    auto* tutto = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    tutto->addLayout(sinistra);

    const char* modi[2] = {"Definisci P finale ed Yi", "Definisci trefoli e tensione finale"};
    for (int k : {Forza, Trefoli}) {
        PrecOption_[k] =
            Opzione(modi[k], this, QString("PrecOption(%1)").arg(k), [this, k] { PrecOption_Click(k); });
        sinistra->addWidget(PrecOption_[k]);
    }

    auto* forza = new QGroupBox(this);
    forza->setObjectName("Frame1");
    auto* gf = new QGridLayout(forza);
    gf->addWidget(Etichetta("P", forza, "Label1(0)"), 0, 0);
    PText_ = Casella(forza, "PText", 0);
    gf->addWidget(PText_, 0, 1);
    gf->addWidget(Etichetta("kN", forza, "Label1(1)"), 0, 2);
    gf->addWidget(Etichetta("Yi", forza, "Label1(3)"), 1, 0);
    YiText_ = Casella(forza, "YiText", 0);
    gf->addWidget(YiText_, 1, 1);
    gf->addWidget(Etichetta("cm", forza, "Label1(2)"), 1, 2);
    gf->setColumnStretch(3, 1);
    sinistra->addWidget(forza);

    auto* tipologia = new QGroupBox("tipologia trefoli", this);
    tipologia->setObjectName("Frame2");
    auto* gt = new QGridLayout(tipologia);
    auto etichetta = [&](QWidget* f, int i, const char* testo) {
        Label3_[i] = Etichetta(testo, f, QString("Label3(%1)").arg(i));
        return Label3_[i];
    };
    gt->addWidget(etichetta(tipologia, 8, "Scelta trefoli"), 0, 0);
    ListTrf_ = Lista(tipologia, "ListTrf");
    for (const Tipo& t : Tipi) ListTrf_->addItem(t.riga);
    // All six types in sight.
    ListTrf_->setFixedHeight(ListTrf_->sizeHintForRow(0) * Altro + 2 * ListTrf_->frameWidth() + 2);
    gt->addWidget(ListTrf_, 1, 0, 3, 1);
    gt->addWidget(etichetta(tipologia, 10, "diametro"), 1, 1);
    DTrfText_ = Casella(tipologia, "DTrfText", 0);
    gt->addWidget(DTrfText_, 1, 2);
    gt->addWidget(etichetta(tipologia, 12, "mm"), 1, 3);
    gt->addWidget(etichetta(tipologia, 9, "area"), 2, 1);
    TAtrfText_ = Casella(tipologia, "TAtrfText", 0);
    gt->addWidget(TAtrfText_, 2, 2);
    gt->addWidget(etichetta(tipologia, 11, "cm2"), 2, 3);
    gt->addWidget(etichetta(tipologia, 6, "tensione "), 3, 1);
    SigText_ = Casella(tipologia, "SigText", 0);
    gt->addWidget(SigText_, 3, 2);
    gt->addWidget(Etichetta("N/mm ²", tipologia, "UM(2)"), 3, 3);
    sinistra->addWidget(tipologia);

    auto* disposizione = new QGroupBox("disposizione trefoli", this);
    disposizione->setObjectName("Frame3");
    auto* gd = new QGridLayout(disposizione);
    gd->addWidget(Etichetta("Livello ", disposizione, "Label8(1)"), 0, 0);
    LivCor1_ = Valore(disposizione, "LivCor1");
    gd->addWidget(LivCor1_, 0, 1);
    gd->addWidget(etichetta(disposizione, 5, "n. trefoli"), 1, 0);
    Trefolo_[1] = Casella(disposizione, "Trefolo(1)", 0);
    gd->addWidget(Trefolo_[1], 1, 1);
    gd->addWidget(etichetta(disposizione, 4, "d"), 2, 0);
    Trefolo_[2] = Casella(disposizione, "Trefolo(2)", 0);
    gd->addWidget(Trefolo_[2], 2, 1);
    gd->addWidget(etichetta(disposizione, 7, "cm"), 2, 2);
    LisLivTrf_ = Lista(disposizione, "LisLivTrf");
    LisLivTrf_->setMaximumHeight(90);
    gd->addWidget(LisLivTrf_, 0, 3, 3, 1);
    QPushButton* Command3 = Pulsante("Elimina livello selezionato", disposizione, "Command3");
    connect(Command3, &QPushButton::clicked, this, &Precompressione::Command3_Click);
    gd->addWidget(Command3, 3, 3);
    gd->setColumnStretch(3, 1);
    sinistra->addWidget(disposizione);

    auto* destra = new QVBoxLayout;
    Picture1_ = Figura(this, "Picture1", QSize(260, 260));
    destra->addWidget(Picture1_);
    destra->addStretch(1);
    tutto->addLayout(destra);

    PText_->testoEntrata = [this] { return Num(P_.Pfin, P_.Separatore); };
    PText_->conRegola(regola::Qualsiasi, in::kN, [this](double v) { P_.Pfin = v; });
    PText_->testoUscita = [this] { return Fmt("4.2", P_.Pfin, P_.Separatore); };
    YiText_->testoEntrata = [this] { return Num(P_.Sezione().Yi * 100, P_.Separatore); };
    YiText_->conRegola(regola::Qualsiasi, in::Cm, [this](double y) { P_.Sezione().Yi = y; });
    YiText_->testoUscita = [this] { return Fmt("2.2", P_.Sezione().Yi * 100, P_.Separatore); };
    SigText_->testoEntrata = [this] { return Num(P_.SigTrf / 1000, P_.Separatore); };
    SigText_->conRegola(regola::TensioneTrefoli, in::Nmm2, [this](double sig) { P_.SigTrf = sig; });
    SigText_->testoUscita = [this] { return Num(P_.SigTrf / 1000, P_.Separatore); };
    connect(SigText_, &CasellaNumerica::lasciata, this, [this] { mostraForza(); });

    Trefolo_[1]->conRegola(regola::Pezzi, in::Numero, [this](double n) { P_.Sezione().setAp(cur_, 1, n); });
    // The number of strands as it is: strands per metre need not be whole.
    Trefolo_[1]->testoUscita = [this] { return Num(P_.Sezione().Ap(cur_, 1), P_.Separatore); };
    // A level whose centre is not inside the section is not taken: the project file refuses it.
    Trefolo_[2]->conRegola(
        regola::Lunghezza, in::Cm, [this](double h) { P_.Sezione().setAp(cur_, 2, h); },
        [this](double h, const Unita& u) { return MotivoLivello(h, P_.Sezione().Htot(), u); });
    // The height as it is: it may hold millimetres.
    Trefolo_[2]->testoUscita = [this] { return Num(P_.Sezione().Ap(cur_, 2) * 100, P_.Separatore); };
    for (int k = 1; k <= 2; ++k) {
        Trefolo_[k]->testoEntrata = [this, k] {
            entrata();
            return Trefolo_[k]->text();
        };
        connect(Trefolo_[k], &CasellaNumerica::lasciata, this, [this, k] { lasciata(k); });
    }

    // The user's own strand: the values go to the current level, whose area follows at once
    // (a project never holds a level area that its strands contradict); the force follows
    // when a level field is next left.
    DTrfText_->conRegola(regola::Diametro, in::Mm, [this](double d) {
        DiamTrf_ = d;
        P_.Sezione().setAp(cur_, 3, DiamTrf_);
    });
    DTrfText_->testoUscita = [this] { return Num(P_.Sezione().Ap(cur_, 3) * 1000, P_.Separatore); };
    TAtrfText_->conRegola(regola::Area, in::Cm2, [this](double a) {
        AreaTrf_ = a;
        SezCAP& S = P_.Sezione();
        S.setAp(cur_, 4, AreaTrf_);
        S.setAp(cur_, 5, AreaLivelloTrefoli(S.Ap(cur_, 1), AreaTrf_));
    });
    TAtrfText_->testoUscita = [this] { return Num(P_.Sezione().Ap(cur_, 4) * 10000, P_.Separatore); };
    for (CasellaNumerica* c : {DTrfText_, TAtrfText_})
        connect(c, &CasellaNumerica::lasciata, this, [this] { ListaLivelli(); });

    CasellaNumerica::Concatena({PText_, YiText_}, true);
    CasellaNumerica::Concatena({DTrfText_, TAtrfText_}, true);
    SigText_->setVicini(nullptr, Trefolo_[1]);
    Trefolo_[1]->setVicini(Trefolo_[2], Trefolo_[2]);
    Trefolo_[2]->setVicini(Trefolo_[1], Trefolo_[1]);
    TastiRighe(Trefolo_[1], Trefolo_[2], cur_, passo_, [] { return SezCAP::MaxLivelli; });

    AlClic(ListTrf_, [this](int r) { ListTrf_Click(r); });
    AlClic(LisLivTrf_, [this](int r) {
        if (!P_.PrecTrefoli) return;
        cur_ = r >= 0 ? r + 1 : 1;
        Trefolo_[1]->setFocus(Qt::MouseFocusReason);
    });
}

void Precompressione::apri() {
    const SezCAP& S = P_.Sezione();
    cur_ = 1;
    passo_ = 0;
    ListaLivelli();
    TipoTrf_ = 1;
    if (S.Np > 0) {
        Trefolo_[1]->setText(Num(S.Ap(1, 1), P_.Separatore));
        Trefolo_[2]->setText(Num(S.Ap(1, 2) * 100, P_.Separatore));
        if (tipoValido(S.Ap(1, 6))) TipoTrf_ = static_cast<int>(S.Ap(1, 6));
    }
    disegna();
    mostraQuota();
    PText_->setText(Fmt("4.2", P_.Pfin, P_.Separatore));
    SigText_->setText(Fmt("4.2", P_.SigTrf / 1000, P_.Separatore));
}

void Precompressione::attiva() {
    {
        // The stored mode is shown, not chosen: its handler would recount the levels.
        const QSignalBlocker forza(PrecOption_[Forza]), trefoli(PrecOption_[Trefoli]);
        PrecOption_[P_.PrecTrefoli ? Trefoli : Forza]->setChecked(true);
    }
    mostraModo();
}

// The fields of the mode the project holds: the force and its height, or the strands.
void Precompressione::mostraModo() {
    const bool trefoli = P_.PrecTrefoli;
    PText_->setEnabled(!trefoli);
    YiText_->setEnabled(!trefoli);
    for (QWidget* w : std::initializer_list<QWidget*>{SigText_, Trefolo_[1], Trefolo_[2], ListTrf_})
        w->setEnabled(trefoli);
    for (int i = 4; i <= 8; ++i) Label3_[i]->setEnabled(trefoli);
}

void Precompressione::mostra() {
    cur_ = 1;
    TipoTrf_ = 1;
    DiamTrf_ = DiametroTipo(TipoTrf_);
    AreaTrf_ = AreaTipo(TipoTrf_);
    mostraTipoLivello();
    LivCor1_->setText(Fmt("2.0", cur_, P_.Separatore));
    // In force mode the level fields are off: the force takes the focus.
    if (Trefolo_[1]->isEnabled())
        Trefolo_[1]->setFocus(Qt::OtherFocusReason);
    else
        PText_->setFocus(Qt::OtherFocusReason);
}

void Precompressione::PrecOption_Click(int k) {
    const bool trefoli = k == Trefoli;
    SezCAP& S = P_.Sezione();
    P_.PrecTrefoli = trefoli;
    mostraModo();
    if (trefoli) {
        // The strand levels kept while the force was given count again.
        CalcNp(S);
        ListaLivelli();
        mostraForza();
    } else {
        ListaLivelli();
        // The strand rows stay, out of use.
        S.Np = 0;
    }
    disegna();
    mostraQuota();
    (trefoli ? SigText_ : PText_)->setFocus(Qt::OtherFocusReason);
}

void Precompressione::ListTrf_Click(int riga) {
    if (riga < 0 || riga >= Altro) return;
    SezCAP& S = P_.Sezione();
    TipoTrf_ = riga + 1;
    S.setAp(cur_, 6, TipoTrf_);
    if (TipoTrf_ == Altro) {
        // The level keeps its diameter and area until the user's own are typed.
        mostraTipo(DiamTrf_, AreaTrf_, TipoTrf_);
        DTrfText_->setText("");
        TAtrfText_->setText("");
        TAtrfText_->setFocus(Qt::MouseFocusReason);
        return;
    }
    DiamTrf_ = DiametroTipo(TipoTrf_);
    AreaTrf_ = AreaTipo(TipoTrf_);
    S.setAp(cur_, 3, DiamTrf_);
    S.setAp(cur_, 4, AreaTrf_);
    S.setAp(cur_, 5, AreaLivelloTrefoli(S.Ap(cur_, 1), AreaTrf_));
    disegna();
    mostraTipo(DiamTrf_, AreaTrf_, TipoTrf_);
    ListaLivelli();
}

// The type highlighted in the list (none for tipo 0) with the diameter (m) and area (m²) of
// one strand in the own-value boxes, which are open for the user's own type only.
void Precompressione::mostraTipo(double diametro, double area, int tipo) {
    if (tipo >= 1)
        Evidenzia(ListTrf_, tipo - 1);
    else
        ListTrf_->setCurrentRow(-1);
    const bool altro = tipo == Altro;
    DTrfText_->setEnabled(altro);
    TAtrfText_->setEnabled(altro);
    DTrfText_->setText(Fmt("2.3", diametro * 1000, P_.Separatore));
    TAtrfText_->setText(Fmt("2.3", area * 10000, P_.Separatore));
}

// The strand of the current level: a level still empty shows the current type, which it
// takes when left; a level with a strand shows it, with the type whose diameter and area it
// has: the one its type column names when they are that type's (or the user's own), otherwise
// the first that has them, otherwise none. A type shown becomes the current type.
void Precompressione::mostraTipoLivello() {
    const SezCAP& S = P_.Sezione();
    const double d = S.Ap(cur_, 3), a = S.Ap(cur_, 4);
    if (d == 0 && a == 0) {
        mostraTipo(DiamTrf_, AreaTrf_, TipoTrf_);
        return;
    }
    const auto suo = [d, a](int i) { return stessaMisura(d, DiametroTipo(i)) && stessaMisura(a, AreaTipo(i)); };
    int t = tipoValido(S.Ap(cur_, 6)) ? static_cast<int>(S.Ap(cur_, 6)) : 0;
    if (t != Altro && !suo(t)) t = 0;
    for (int i = 1; t == 0 && i < Altro; ++i)
        if (suo(i)) t = i;
    if (t != 0) {
        TipoTrf_ = t;
        DiamTrf_ = t == Altro ? d : DiametroTipo(t);
        AreaTrf_ = t == Altro ? a : AreaTipo(t);
    }
    mostraTipo(d, a, t);
}

void Precompressione::entrata() {
    const SezCAP& S = P_.Sezione();
    Trefolo_[1]->setText(Num(S.Ap(cur_, 1), P_.Separatore));
    Trefolo_[2]->setText(Num(S.Ap(cur_, 2) * 100, P_.Separatore));
    mostraTipoLivello();
    // A highlight only: the level changes by a click of the user.
    if (LisLivTrf_->count() >= cur_) Evidenzia(LisLivTrf_, cur_ - 1);
    LivCor1_->setText(Fmt("2.0", cur_, P_.Separatore));
}

void Precompressione::lasciata(int k) {
    SezCAP& S = P_.Sezione();
    // A new level takes the diameter and area of the current type.
    if (S.Ap(cur_, 3) == 0) S.setAp(cur_, 3, DiamTrf_);
    if (S.Ap(cur_, 4) == 0) S.setAp(cur_, 4, AreaTrf_);
    S.setAp(cur_, 5, AreaLivelloTrefoli(S.Ap(cur_, 1), S.Ap(cur_, 4)));
    CalcNp(S);
    if (k == 2) ListaLivelli();
    cur_ = std::clamp(cur_ + passo_, 1, SezCAP::MaxLivelli);
    passo_ = 0;
    LivCor1_->setText(Fmt("2.0", cur_, P_.Separatore));
    disegna();
    mostraQuota();
    mostraForza();
}

void Precompressione::ListaLivelli() {
    const SezCAP& S = P_.Sezione();
    Riempi(LisLivTrf_, std::min(S.Np, SezCAP::MaxLivelli),
           [&S, sep = P_.Separatore](int i) { return RigaTrefoli(S, i, sep); });
}

void Precompressione::Command3_Click() {
    if (!EliminaLivelloTrefoli(P_.Sezione(), cur_)) {
        QApplication::beep();
        return;
    }
    ListaLivelli();
    Trefolo_[1]->setFocus(Qt::OtherFocusReason);
    disegna();
}

void Precompressione::disegna() { Disegna(P_, Picture1_); }

// In strand mode the force follows the stress and the strand area.
void Precompressione::mostraForza() {
    P_.Pfin = P_.SigTrf * P_.Sezione().ApTot();
    PText_->setText(Fmt("4.2", P_.Pfin, P_.Separatore));
}

void Precompressione::mostraQuota() {
    YiText_->setText(Fmt("2.2", P_.Sezione().di(P_.PrecTrefoli) * 100, P_.Separatore));
}

}  // namespace miradux
