/*
 * Edits the section's concrete outline in one dialog. Three radio buttons choose the kind, and
 * only that kind's boxes stay enabled. Every box takes centimetres and writes metres into the
 * section's layer table when it is left. The leave handlers then recount the layers, redraw the
 * picture, show the total height and recompute the area, centroid distances and inertia. For the
 * generic outline, arrow keys and list clicks choose the current layer, which the three boxes load
 * on entry. OK, the two dialog buttons and closing all pass through one confirmation that checks
 * the geometry and records which dialog comes next.
 */
#include "input/InpGeom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/CasellaNumerica.h"
#include "widgets/FormGeometry.h"
#include "widgets/Numeri.h"
#include "canvas/PictureBox.h"
#include "project/Conferme.h"
#include "widgets/Controlli.h"
#include "checks/Livelli.h"
#include "model/Regole.h"
#include "model/SezCAP.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

// These shape values also index the three radio buttons, so the constructor forces the stored kind
// into their range before checking one.
constexpr int Rettangolo = FormaRettangolare, SezioneT = FormaT, Generica = FormaGenerica;

// The small sketch beside the rectangle's and the T's boxes, numbering their parts.
class Schizzo : public QWidget {
public:
    Schizzo(int forma, QWidget* parent) : QWidget(parent), forma_(forma) {
        setObjectName(forma == Rettangolo ? "SchizzoRettangolo" : "SchizzoT");
        // The T's sketch is taller to fit a flange over a web.
        setFixedSize(44, forma == Rettangolo ? 40 : 56);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const int w = width() - 1, h = height() - 1;
        // Draws one part and writes its number centred inside it.
        auto parte = [&](QRect r, const char* n) {
            p.drawRect(r);
            p.drawText(r, Qt::AlignCenter, n);
        };
        if (forma_ == Rettangolo) {
            // Inset 8 pixels at the sides and 2 at top and bottom: at 44 by 40, w is 43 and h is
            // 39, so the box is 27 by 35.
            parte(QRect(8, 2, w - 16, h - 4), "1");
            return;
        }
        // Flange 18 pixels high across the whole width, over a web 18 pixels wide and centred; at
        // height 56 the web is 55 - 18 = 37 pixels tall.
        const int ala = 18;
        parte(QRect(0, 0, w, ala), "1");
        parte(QRect(w / 2 - 9, ala, 18, h - ala), "2");
    }

private:
    int forma_;
};

// Object names carry an index in brackets, e.g. nome("BText", 2) gives "BText(2)".
QString nome(const char* base, int i) { return QString("%1(%2)").arg(base).arg(i); }

}  // namespace

InpGeom::InpGeom(Progetto& P, QWidget* parent, bool rinforzo) : QDialog(parent), P_(P), aperti_(P, this) {
    setObjectName("InpGeom");
    setWindowTitle("Dati geometrici della sezione");
    costruisci(rinforzo);
    collegaRettangoloT();
    collegaGenerica();

    SezCAP& S = P_.Sezione();
    // A kind the dialog does not know is shown as the generic outline, which holds any layers.
    if (S.Forma < Rettangolo || S.Forma > Generica) S.Forma = Generica;
    cur_ = 1;
    FormaOpt_[S.Forma]->setChecked(true);
    // The section stores metres and the boxes show centimetres with one decimal, so 0.3 is shown
    // as 30.
    auto cm = [this](double m) { return Fmt("2.1", m * 100, P_.Separatore); };
    switch (S.Forma) {
    case Rettangolo:
        // Rectangle: layer 1, column 1 is the width and column 3 the height.
        BText_[0]->setText(cm(S.Tr(1, 1)));
        hText_[0]->setText(cm(S.Tr(1, 3)));
        break;
    case SezioneT:
        // T: layer 1 is the flange (b1, h1) and layer 2 the web (b2, h2).
        BText_[1]->setText(cm(S.Tr(1, 1)));
        hText_[1]->setText(cm(S.Tr(1, 3)));
        BText_[2]->setText(cm(S.Tr(2, 1)));
        hText_[2]->setText(cm(S.Tr(2, 3)));
        break;
    default:
        // Generic: the boxes start on layer 1, with columns 1 to 3 being top width, bottom width
        // and height.
        for (int k = 1; k <= 3; ++k) Geo_[k]->setText(cm(S.Tr(1, k)));
        break;
    }
    // Picture, height and properties follow the stored values; proprieta does nothing while there
    // is no outline.
    disegna();
    mostraAltezza();
    proprieta();
    TravSpessore_->setChecked(S.TraveSpessore);
    CasellaNumerica::Avvisi(this, MessaggiDi(P_));
    AdattaAlloSchermo(this, sizeHint());
}

void InpGeom::costruisci(bool rinforzo) {
    auto* tutto = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    tutto->addLayout(corpo);

    auto* Frame1 = new QGroupBox("Geometria sezione", this);
    Frame1->setObjectName("Frame1");
    auto* sinistra = new QVBoxLayout(Frame1);
    const char* opzioni[3] = {"Sezione rettangolare", "Sezione a T o T rovescia",
                              "Sezione generica con asse di simmetria verticale"};
    for (int k = 0; k < 3; ++k)
        FormaOpt_[k] = Opzione(opzioni[k], Frame1, nome("FormaOpt", k), [this, k] { FormaOpt_Click(k); });
    // Index 0 is the rectangle's row, and 1 and 2 are the T's flange and web, so "b1" and "h1"
    // appear twice.
    const char* larghezze[3] = {"b1 (cm)", "b1 (cm)", "b2 (cm)"};
    const char* altezze[3] = {"h1 (cm)", "h1 (cm)", "h2 (cm)"};
    for (int i = 0; i < 3; ++i) {
        Label2_[i] = Etichetta(larghezze[i], Frame1, nome("Label2", i));
        BText_[i] = Casella(Frame1, nome("BText", i), 0);
        hLbl_[i] = Etichetta(altezze[i], Frame1, nome("hLbl", i));
        hText_[i] = Casella(Frame1, nome("hText", i), 0);
    }
    // One row of boxes of the rectangle or of the T: width, then height.
    auto riga = [&](QGridLayout* g, int r, int i) {
        g->addWidget(Label2_[i], r, 1);
        g->addWidget(BText_[i], r, 2);
        g->addWidget(hLbl_[i], r, 3);
        g->addWidget(hText_[i], r, 4);
    };
    sinistra->addWidget(FormaOpt_[Rettangolo]);
    auto* rett = new QGridLayout;
    // Column 0 holds the sketch and columns 1 to 4 the boxes; the stretch in column 5 keeps them
    // packed to the left.
    rett->addWidget(new Schizzo(Rettangolo, Frame1), 0, 0);
    riga(rett, 0, 0);
    rett->setColumnStretch(5, 1);
    sinistra->addLayout(rett);
    sinistra->addWidget(FormaOpt_[SezioneT]);
    auto* ti = new QGridLayout;
    // The T's sketch spans both of its rows.
    ti->addWidget(new Schizzo(SezioneT, Frame1), 0, 0, 2, 1);
    riga(ti, 0, 1);
    riga(ti, 1, 2);
    ti->setColumnStretch(5, 1);
    sinistra->addLayout(ti);

    sinistra->addWidget(FormaOpt_[Generica]);
    auto* gen = new QGridLayout;
    const char* titoli[4] = {"num.", "bs (cm)", "bi (cm)", "h (cm)"};
    for (int k = 0; k < 4; ++k) {
        Label3_[k] = Etichetta(titoli[k], Frame1, nome("Label3", k));
        gen->addWidget(Label3_[k], 0, k);
    }
    // Row 1 holds the current layer's number under "num." and its three boxes under their
    // headings.
    LivCor_ = Valore(Frame1, "LivCor");
    gen->addWidget(LivCor_, 1, 0);
    for (int k = 1; k <= 3; ++k) {
        Geo_[k] = Casella(Frame1, nome("Geo", k), 0);
        gen->addWidget(Geo_[k], 1, k);
    }
    List1_ = Lista(Frame1, "List1");
    List1_->setMinimumHeight(110);
    gen->addWidget(List1_, 2, 0, 1, 4);
    sinistra->addLayout(gen);
    TravSpessore_ = new QCheckBox("Trave in spessore di solaio", Frame1);
    TravSpessore_->setObjectName("TravSpessore");
    sinistra->addWidget(TravSpessore_);
    corpo->addWidget(Frame1);

    auto* destra = new QVBoxLayout;
    SezGraph_ = Figura(this, "SezGraph", QSize(300, 300));
    destra->addWidget(SezGraph_);
    auto* altezza = new QHBoxLayout;
    altezza->addWidget(Etichetta("H tot", this));
    HView_ = Valore(this, "HView", 80);
    altezza->addWidget(HView_);
    altezza->addWidget(Etichetta("cm ", this));
    altezza->addStretch(1);
    destra->addLayout(altezza);
    destra->addWidget(Etichetta("caratteristiche geometriche", this));
    auto* CargeoFrame = new QGroupBox(this);
    CargeoFrame->setObjectName("CargeoFrame");
    auto* cg = new QGridLayout(CargeoFrame);
    const char* voci[5] = {"", "A", "Ygs", "Ygi", "J"};
    const char* unita[5] = {"", "cm ²", "cm ", "cm ", "cm <sup>4</sup>"};
    // The value labels use indexes 1 to 4; entry 0 of the tables is empty.
    for (int i = 1; i <= 4; ++i) {
        cg->addWidget(Etichetta(voci[i], CargeoFrame), i, 0);
        geoView_[i] = Valore(CargeoFrame, nome("geoView", i), 110);
        cg->addWidget(geoView_[i], i, 1);
        cg->addWidget(Etichetta(unita[i], CargeoFrame), i, 2);
    }
    destra->addWidget(CargeoFrame);
    destra->addStretch(1);
    corpo->addLayout(destra);

    auto* piede = new QHBoxLayout;
    piede->addStretch(1);
    QPushButton* Command1 = Pulsante("Rinforzo", this, "Command1");
    // The strengthening dialog is asked for only where it exists.
    Command1->setEnabled(rinforzo);
    // Each button confirms and names the dialog the main window should open next; OK names none.
    connect(Command1, &QPushButton::clicked, this, [this] { conferma(Dialogo::Rinforzo); });
    QPushButton* Command2 = Pulsante("Armatura ", this, "Command2");
    connect(Command2, &QPushButton::clicked, this, [this] { conferma(Dialogo::Armatura); });
    QPushButton* Ok = Pulsante("&OK", this, "Ok");
    connect(Ok, &QPushButton::clicked, this, [this] { conferma(Dialogo::Nessuno); });
    for (QPushButton* b : {Command1, Command2, Ok}) piede->addWidget(b);
    tutto->addLayout(piede);
}

void InpGeom::collegaRettangoloT() {
    for (int i = 0; i < 3; ++i) {
        // Only box 2, the web of the T, writes layer 2; the rectangle's box and the flange's box
        // write layer 1.
        const int strato = i == 2 ? 2 : 1;
        // The rectangle and the parts of the T have equal top and bottom widths.
        BText_[i]->conRegola(regola::Larghezza, in::Cm, [this, strato](double b) {
            P_.Sezione().setTr(strato, 1, b);
            P_.Sezione().setTr(strato, 2, b);
        });
        // A left box shows the value read back from the section, so its text matches what was
        // stored.
        BText_[i]->testoUscita = [this, strato] { return Fmt("2.1", P_.Sezione().Tr(strato, 1) * 100, P_.Separatore); };
        // A width does not change the total height, so only a height refreshes it.
        connect(BText_[i], &CasellaNumerica::lasciata, this, [this] { lasciataRettangoloT(false); });
        hText_[i]->conRegola(regola::Lunghezza, in::Cm, [this, strato](double h) { P_.Sezione().setTr(strato, 3, h); });
        hText_[i]->testoUscita = [this, strato] { return Fmt("2.1", P_.Sezione().Tr(strato, 3) * 100, P_.Separatore); };
        connect(hText_[i], &CasellaNumerica::lasciata, this, [this] { lasciataRettangoloT(true); });
    }
    CasellaNumerica::Concatena({BText_[0], hText_[0]}, true);
    CasellaNumerica::Concatena({BText_[1], hText_[1], BText_[2], hText_[2]}, true);
}

void InpGeom::collegaGenerica() {
    for (int k = 1; k <= 3; ++k) {
        // Entering any of the three boxes reloads all three from the current layer, which an arrow
        // key or a list click may have changed. The returned text is this box's freshly set one.
        Geo_[k]->testoEntrata = [this, k] {
            entrataGenerica();
            return Geo_[k]->text();
        };
        // Column 3, the height, uses the length rule and the widths use the width rule. The value
        // goes to the layer that is current when the box is left.
        Geo_[k]->conRegola(k == 3 ? regola::Lunghezza : regola::Larghezza, in::Cm,
                           [this, k](double l) { P_.Sezione().setTr(cur_, k, l); });
        Geo_[k]->testoUscita = [this, k] { return Fmt("2.1", P_.Sezione().Tr(cur_, k) * 100, P_.Separatore); };
        connect(Geo_[k], &CasellaNumerica::lasciata, this, [this, k] { lasciataGenerica(k); });
    }
    CasellaNumerica::Concatena({Geo_[1], Geo_[2], Geo_[3]}, true);
    // Arrow keys only leave a pending step in passo_. lasciataGenerica applies it after writing,
    // so the value lands in the layer it was typed for.
    TastiRighe(Geo_[1], Geo_[3], cur_, passo_, [] { return SezCAP::MaxStrati; });
    AlClic(List1_, [this](int riga) {
        // Row r shows layer r+1; with no row (-1) it is layer 1. Moving the focus enters Geo_[1],
        // whose entry handler loads that layer.
        cur_ = riga >= 0 ? riga + 1 : 1;
        Geo_[1]->setFocus(Qt::MouseFocusReason);
    });
}

void InpGeom::FormaOpt_Click(int k) {
    // A box being edited is read before the boxes are emptied.
    CasellaNumerica::LasciaCasella(this);
    SezCAP& S = P_.Sezione();
    if (k != S.Forma) {
        // Another kind starts from an empty outline: one the user entered goes only if he
        // says so, otherwise the kind and the outline stay as they were.
        if (UltimoStrato(S) > 0 && !MessaggiDi(P_).chiedi("Attenzione!", DomandaForma)) {
            // Blocking the signals keeps the re-check from calling this handler again.
            const QSignalBlocker fermo(FormaOpt_[S.Forma]);
            FormaOpt_[S.Forma]->setChecked(true);
            return;
        }
        // The whole table of MaxStrati layers is reset through MatDim before the picture and the
        // list are emptied.
        S.MatDim(SezCAP::MaxStrati, 0, 0, 0);
        SezGraph_->canvas().clear();
        List1_->clear();
    }
    // Clicking the kind already chosen skips the reset: the stored layers stay, but the boxes
    // below are still emptied of text.
    S.Forma = k;
    for (int i = 0; i < 3; ++i) {
        for (CasellaNumerica* c : {BText_[i], hText_[i]}) {
            c->setText("");
            c->setEnabled(false);
        }
        Label2_[i]->setEnabled(false);
        hLbl_[i]->setEnabled(false);
    }
    for (int j = 1; j <= 3; ++j) {
        Geo_[j]->setText("");
        Geo_[j]->setEnabled(false);
        Label3_[j]->setEnabled(false);
    }
    auto abilita = [&](int i) {
        for (QWidget* w : std::initializer_list<QWidget*>{BText_[i], hText_[i], Label2_[i], hLbl_[i]})
            w->setEnabled(true);
    };
    switch (k) {
    case Rettangolo:
        // Rectangle and T take their layer count from StratiDellaForma; the generic kind leaves Nt
        // to CalcNt when its boxes are left.
        S.Nt = StratiDellaForma(Rettangolo);
        abilita(0);
        break;
    case SezioneT:
        S.Nt = StratiDellaForma(SezioneT);
        abilita(1);
        abilita(2);
        break;
    default:
        for (int j = 1; j <= 3; ++j) {
            Geo_[j]->setEnabled(true);
            Label3_[j]->setEnabled(true);
        }
        break;
    }
    // Height and properties stay blank until a box is left again.
    HView_->clear();
    for (int i = 1; i <= 4; ++i) geoView_[i]->clear();
}

void InpGeom::lasciataRettangoloT(bool altezza) {
    const SezCAP& S = P_.Sezione();
    // Without a height or a width the picture keeps what it shows.
    if (S.Htot() > 0 && S.Bsmx() > 0) disegna();
    if (altezza) mostraAltezza();
    // proprieta itself skips while the outline is missing.
    proprieta();
}

void InpGeom::entrataGenerica() {
    const SezCAP& S = P_.Sezione();
    for (int j = 1; j <= 3; ++j) Geo_[j]->setText(Fmt("2.1", S.Tr(cur_, j) * 100, P_.Separatore));
    // A highlight only: the layer changes by a click of the user.
    if (List1_->count() >= cur_) Evidenzia(List1_, cur_ - 1);
    LivCor_->setText(Fmt("2.0", cur_, P_.Separatore));
}

void InpGeom::lasciataGenerica(int k) {
    // Nt is recounted after every box, since any of the three can give a layer its size.
    CalcNt(P_.Sezione());
    // The list is rebuilt only after the height, the last box of a row.
    if (k == 3) ListaStrati();
    // The pending step is applied and clamped: from layer 50 a step of +1 stays on 50, and from
    // layer 1 a step of -1 stays on 1.
    cur_ = std::clamp(cur_ + passo_, 1, SezCAP::MaxStrati);
    passo_ = 0;
    LivCor_->setText(Fmt("2.0", cur_, P_.Separatore));
    disegna();
    mostraAltezza();
    proprieta();
}

void InpGeom::ListaStrati() {
    const SezCAP& S = P_.Sezione();
    // Never more rows than MaxStrati, even if Nt is larger.
    Riempi(List1_, std::min(S.Nt, SezCAP::MaxStrati),
           [&S, sep = P_.Separatore](int i) { return RigaStrato(S, i, sep); });
}

void InpGeom::disegna() { Disegna(P_, SezGraph_); }

void InpGeom::mostraAltezza() { HView_->setText(Fmt("2.1", P_.Sezione().Htot() * 100, P_.Separatore)); }

void InpGeom::proprieta() {
    if (!HaContorno(P_)) return;
    CalcolaProprieta(P_);
    MostraCaratt();
}

void InpGeom::MostraCaratt() {
    const SezCAP& S = P_.Sezione();
    // Column 3 of Cg holds the shown values, converted from metres: area ×1e4 (0.12 m² gives 1200
    // cm²), distances ×100, inertia ×1e8.
    geoView_[1]->setText(Fmt("3.2", S.Cg(1, 3) * 1e4, P_.Separatore));
    geoView_[2]->setText(Fmt("2.1", S.Cg(2, 3) * 100, P_.Separatore));
    geoView_[3]->setText(Fmt("2.1", S.Cg(3, 3) * 100, P_.Separatore));
    geoView_[4]->setText(Fmt("5.2", S.Cg(5, 3) * 1e8, P_.Separatore));
}

void InpGeom::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show fills the list and sets the focus; a dialog shown again keeps the user's
    // place.
    if (attivato_) return;
    attivato_ = true;
    const SezCAP& S = P_.Sezione();
    if (S.Forma == Generica) ListaStrati();
    // The first box of the current kind.
    CasellaNumerica* primo = S.Forma == Rettangolo ? BText_[0] : S.Forma == SezioneT ? BText_[1] : Geo_[1];
    primo->setFocus(Qt::OtherFocusReason);
}

bool InpGeom::invariato() const {
    // The flat-beam box writes nothing when clicked, so it is compared with the stored flag.
    return aperti_.invariati() && TravSpessore_->isChecked() == P_.Sezione().TraveSpessore;
}

void InpGeom::conferma(Dialogo poi) {
    const bool nulla = invariato();
    // A layer without height, or layers taller than any section together, are refused, changed
    // or not, and the dialog stays open on them.
    if (RifiutaGeometria(P_, MessaggiDi(P_))) return;
    // Untouched, the outline keeps the results and the saved state.
    if (!nulla && !ConfermaGeometria(P_, TravSpessore_->isChecked(), MessaggiDi(P_))) return;
    // successivo_ changes only on acceptance; a refused confirmation leaves it and the dialog as
    // they were.
    successivo_ = poi;
    QDialog::accept();
}

void InpGeom::reject() {
    // Unchanged: close without confirming and ask for no next dialog.
    if (invariato()) {
        successivo_ = Dialogo::Nessuno;
        QDialog::reject();
        return;
    }
    // Changed: same path as OK, so Esc cannot discard edits, and refused geometry keeps the dialog
    // open.
    conferma(Dialogo::Nessuno);
}

}  // namespace miradux
