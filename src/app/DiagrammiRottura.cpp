/*
 * Builds the failure-diagram windows. The shared constructor sizes a fixed window wide enough for
 * its title and lays out three picture boxes and two labels, at twip positions chosen by the
 * results column. It places the window level with the parent's "Frame4" and draws the section.
 * Then, when results are allowed and the serviceability calculation succeeded or Mi is zero, it
 * draws the strain diagram, the stress diagram and the neutral axis for the moment sign selected
 * by DiagMpos. Subclasses only add buttons through pulsante, which reuses the dx_ shift set by the
 * base.
 */
#include "app/DiagrammiRottura.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "widgets/FormGeometry.h"
#include "widgets/QtMessageSink.h"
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
// Rounds to the nearest pixel: 2100 twips give 140 px, 6450 give 430.
int px(double twips) { return qRound(twips / Twips); }

// Left edges in twips of the three pictures and of their labels, per window.
struct Disposizione {
    double sez, def, tens, etDef, etDefTop, etTens;
};
constexpr Disposizione Rinforzata{15, 2130, 4245, 2130, 120, 4245};
constexpr Disposizione NonRinforzata{30, 2145, 4260, 2115, 150, 4230};

PictureBox* figura(QWidget* parent, const char* nome, int dx, double left) {
    auto* p = new PictureBox(parent);
    p->setObjectName(nome);
    p->setBackColor(QColor(192, 192, 192));
    p->setGeometry(dx + px(left), px(360), px(2100), px(2736));
    return p;
}

void etichetta(QWidget* parent, const char* testo, int dx, double left, double top) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName("Label3");
    l->setGeometry(dx + px(left), px(top), px(2100), px(255));
}

}  // namespace

void PosizionaDiagramma(QWidget* finestra, int top) {
    CentraForm(finestra);
    finestra->move(finestra->x(), top);
    TieniNelloSchermo(finestra);
}

DiagrammiRottura::DiagrammiRottura(Progetto& P, int c, bool conRisultati, const QString& titolo, QWidget* parent)
    : QDialog(parent) {
    // Any column other than 2 takes the unstrengthened layout.
    const Disposizione& d = c == 2 ? Rinforzata : NonRinforzata;
    setWindowTitle(titolo);
    // Wide enough for the whole title, the contents centred across the width.
    const int larghezza = std::max(px(6450), LarghezzaTitolo(titolo));
    // Example: a title needing 500 px against px(6450) = 430 gives dx_ = 35, so the contents sit
    // centred in the wider window.
    dx_ = (larghezza - px(6450)) / 2;
    setFixedSize(larghezza, px(3720));
    SezPict_ = figura(this, "SezPict", dx_, d.sez);
    DefPict_ = figura(this, "DefPict", dx_, d.def);
    TensPict_ = figura(this, "TensPict", dx_, d.tens);
    etichetta(this, "retta di deformazione", dx_, d.etDef, d.etDefTop);
    etichetta(this, "tensioni", dx_, d.etTens, 120);

    // Level with the bending frame of the results window.
    int top = parent ? parent->y() : 0;
    // The parent's frame top plus Frame4's offset inside the parent; without a parent or without
    // that frame, the top is 0 or the parent's top.
    if (parent)
        if (const QWidget* f = parent->findChild<QWidget*>("Frame4")) top += f->mapTo(parent, QPoint(0, 0)).y();
    PosizionaDiagramma(this, top);

    const SezCAP& S = P.Sezione();
    SLUF& V = P.VerSLU();
    const TAGLIO& T = P.VerTaglio();
    // The strengthening is drawn only for column 2 and only when V.okRinforzo holds.
    Draw(S, SezPict_->canvas(), c == 2 && V.okRinforzo, P.Archivio, T.OkSol, T.Hsol);

    // Returning here leaves disegnati_ false, with only the section drawn.
    if (!conRisultati || !(P.VerSLE().OkcalcoloI || P.Mi == 0)) return;
    const bool pos = P.DiagMpos;
    // D reads the strain from Def for the positive moment and from Defn for the negative one, for
    // the same column.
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
    // Positions are shifted by dx_, so buttons stay aligned with the centred contents; each button
    // is 73×30 px.
    b->setGeometry(dx_ + px(left), px(top), px(1100), px(450));
    // Every button made here just accepts the dialog.
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    return b;
}

DeformFrm::DeformFrm(Progetto& P, bool conRisultati, QWidget* parent)
    : DiagrammiRottura(P, 2, conRisultati, "Deformazioni e tensioni a rottura della sezione rinforzata", parent) {
    setObjectName("DeformFrm");
    pulsante("ExitButton", "&Chiudi", 2675, 3180);
}

DeformNRFrm::DeformNRFrm(Progetto& P, bool conRisultati, QWidget* parent)
    : DiagrammiRottura(P, 1, conRisultati, "Deformazioni e tensioni a rottura della sezione non rinforzata",
                       parent) {
    setObjectName("DeformNRFrm");
    pulsante("Command1", "&Chiudi", 2675, 3180);
    // A second way out, beyond the window's edge: reached from the keyboard only.
    pulsante("ExitButton", "&Esci", 10320, 8160);
}

}  // namespace miradux
