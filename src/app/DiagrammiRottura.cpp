#include "app/DiagrammiRottura.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/FormGeometry.h"
#include "canvas/PictureBox.h"
#include "checks/SLE.h"
#include "checks/SLUF.h"
#include "checks/SLUFDraw.h"
#include "checks/TAGLIO.h"
#include "model/SezCAPDraw.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

constexpr double Twips = 15.0;  // per pixel
int px(double twips) { return qRound(twips / Twips); }

// Left edges in twips of the three pictures and of their labels, per window.
struct Disposizione {
    double sez, def, tens, etDef, etDefTop, etTens;
};
constexpr Disposizione Rinforzata{15, 2130, 4245, 2130, 120, 4245};
constexpr Disposizione NonRinforzata{30, 2145, 4260, 2115, 150, 4230};

PictureBox* figura(QWidget* parent, const char* nome, double left) {
    auto* p = new PictureBox(parent);
    p->setObjectName(nome);
    p->setBackColor(QColor(192, 192, 192));
    p->setGeometry(px(left), px(360), px(2100), px(2736));
    return p;
}

void etichetta(QWidget* parent, const char* testo, double left, double top) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName("Label3");
    l->setGeometry(px(left), px(top), px(2100), px(255));
}

}  // namespace

void PosizionaDiagramma(QWidget* finestra, int top) {
    CentraForm(finestra);
    finestra->move(finestra->x(), top);
    TieniNelloSchermo(finestra);
}

DiagrammiRottura::DiagrammiRottura(Progetto& P, int c, bool conRisultati, QWidget* parent) : QDialog(parent) {
    const Disposizione& d = c == 2 ? Rinforzata : NonRinforzata;
    setFixedSize(px(6450), px(3720));
    SezPict_ = figura(this, "SezPict", d.sez);
    DefPict_ = figura(this, "DefPict", d.def);
    TensPict_ = figura(this, "TensPict", d.tens);
    etichetta(this, "retta di deformazione", d.etDef, d.etDefTop);
    etichetta(this, "tensioni", d.etTens, 120);

    // Level with the bending frame of the results window.
    int top = parent ? parent->y() : 0;
    if (parent)
        if (const QWidget* f = parent->findChild<QWidget*>("Frame4")) top += f->mapTo(parent, QPoint(0, 0)).y();
    PosizionaDiagramma(this, top);

    const SezCAP& S = P.Sezione();
    SLUF& V = P.VerSLU();
    const TAGLIO& T = P.VerTaglio();
    Draw(S, SezPict_->canvas(), c == 2 && V.okRinforzo, P.Archivio, T.OkSol, T.Hsol);

    if (!conRisultati || !(P.VerSLE().OkcalcoloI || P.Mi == 0)) return;
    const bool pos = P.DiagMpos;
    auto D = [&](int R) { return pos ? V.Def(R, c) : V.Defn(R, c); };
    if (pos)
        DrawStrainP(V, DefPict_->canvas(), TensPict_->canvas(), S, P.Materiali(), c, 0, P.Messaggi);
    else
        DrawStrainN(V, DefPict_->canvas(), TensPict_->canvas(), S, P.Materiali(), c, 0, P.Messaggi);
    // The dotted companion of the axis goes on the tension side.
    const int j = D(2) > 0 && D(5) < 0 ? 2 : 1;
    DrawXn(V, SezPict_->canvas(), pos ? V.Xs(c) : V.XsN(c), 0, S, j);
    disegnati_ = true;
}

QPushButton* DiagrammiRottura::pulsante(const QString& nome, const QString& testo, int left, int top) {
    auto* b = new QPushButton(testo, this);
    b->setObjectName(nome);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setGeometry(px(left), px(top), px(1100), px(450));
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    return b;
}

DeformFrm::DeformFrm(Progetto& P, bool conRisultati, QWidget* parent)
    : DiagrammiRottura(P, 2, conRisultati, parent) {
    setObjectName("DeformFrm");
    setWindowTitle("Deformazioni e tensioni a rottura della sezione rinforzata");
    pulsante("ExitButton", "&Chiudi", 2675, 3180);
}

DeformNRFrm::DeformNRFrm(Progetto& P, bool conRisultati, QWidget* parent)
    : DiagrammiRottura(P, 1, conRisultati, parent) {
    setObjectName("DeformNRFrm");
    setWindowTitle("Deformazioni e tensioni a rottura della sezione non rinforzata");
    pulsante("Command1", "&Chiudi", 2675, 3180);
    // A second way out, beyond the window's edge: reached from the keyboard only.
    pulsante("ExitButton", "&Esci", 10320, 8160);
}

}  // namespace miradux
