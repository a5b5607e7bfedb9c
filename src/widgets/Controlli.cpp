/*
 * Builds the standard widgets with the object name and settings that every window shares, and adds
 * helpers for lists and row editors. StileVista is the single grey look shared by Vista values and
 * SoloVisione boxes. AlClic reports clicked rows through a filter on the list's viewport. Riempi
 * returns which data row each line shows, so that a clicked line can be mapped back to its data
 * row. TastiRighe only sets the step that leaving the box applies, and Disegna draws the section
 * with the slab settings of the shear data.
 */
#include "widgets/Controlli.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "canvas/PictureBox.h"
#include "checks/TAGLIO.h"
#include "model/SezCAPDraw.h"
#include "project/Progetto.h"
#include "widgets/CasellaNumerica.h"

namespace miradux {

namespace {

const char* const StileVista = "background-color: rgb(128, 128, 128); color: white;";

// The list is the parent of this filter, so the filter is deleted with the list. It returns false,
// so the list still handles the release and makes its own selection.
class Clic : public QObject {
public:
    Clic(QListWidget* lista, std::function<void(int)> scelta)
        : QObject(lista), lista_(lista), scelta_(std::move(scelta)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        QListWidgetItem* voce = lista_->itemAt(m->position().toPoint());
        // A release over empty space below the rows reports −1.
        scelta_(voce ? lista_->row(voce) : -1);
        return false;
    }

private:
    QListWidget* lista_;
    std::function<void(int)> scelta_;
};

}  // namespace

QLabel* Etichetta(const QString& testo, QWidget* parent, const QString& nome) {
    auto* l = new QLabel(testo, parent);
    // An empty name leaves the object name unset.
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

QLabel* Valore(QWidget* parent, const QString& nome, int larghezza, Qt::Alignment allineamento) {
    QLabel* l = Etichetta("", parent, nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A width of zero or less leaves the width to the layout; an empty alignment keeps the label's
    // default.
    if (larghezza > 0) l->setMinimumWidth(larghezza);
    if (allineamento) l->setAlignment(allineamento);
    return l;
}

QLabel* Vista(QWidget* parent, const QString& nome) {
    QLabel* l = Etichetta("", parent, nome);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(StileVista);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(80);
    return l;
}

void SoloVisione(QLineEdit* casella) {
    casella->setEnabled(false);
    casella->setStyleSheet(QString("QLineEdit { %1 }").arg(StileVista));
}

CasellaNumerica* Casella(QWidget* parent, const QString& nome, int modo) {
    auto* c = new CasellaNumerica(modo, parent);
    c->setObjectName(nome);
    c->setMaximumWidth(90);
    return c;
}

QPushButton* Pulsante(const QString& testo, QWidget* parent, const QString& nome) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    // Clearing autoDefault as well stops the dialog from making the button its default when the
    // button takes the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QPushButton* PulsanteChiusura(const QString& testo, QDialog* finestra, QBoxLayout* lay) {
    auto* riga = new QHBoxLayout;
    // Stretches on both sides keep the button centred however wide the window is.
    riga->addStretch(1);
    auto* b = Pulsante(testo, finestra, "Command1");
    QObject::connect(b, &QPushButton::clicked, finestra, &QDialog::accept);
    riga->addWidget(b);
    riga->addStretch(1);
    lay->addLayout(riga);
    return b;
}

QRadioButton* Opzione(const QString& testo, QWidget* parent, const QString& nome, std::function<void()> scelta) {
    auto* o = new QRadioButton(testo, parent);
    o->setObjectName(nome);
    // toggled also fires on deselection, with false; only becoming selected calls scelta.
    QObject::connect(o, &QRadioButton::toggled, o, [scelta = std::move(scelta)](bool scelto) {
        if (scelto) scelta();
    });
    return o;
}

QButtonGroup* Opzioni(std::initializer_list<const char*> testi, QWidget* parent, const QString& nome, QBoxLayout* lay) {
    auto* g = new QButtonGroup(parent);
    g->setObjectName(nome);
    int i = 0;
    for (const char* t : testi) {
        auto* r = new QRadioButton(t, parent);
        r->setObjectName(QString("%1_%2").arg(nome).arg(i));
        // The group makes the buttons exclusive, and each id is the 0-based position of the text
        // in testi.
        g->addButton(r, i++);
        lay->addWidget(r);
    }
    return g;
}

QComboBox* Elenco(QWidget* parent, const QString& nome, const QString& segnaposto) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    // The placeholder shows while the current index is −1.
    c->setPlaceholderText(segnaposto);
    return c;
}

QListWidget* Lista(QWidget* parent, const QString& nome) {
    auto* l = new QListWidget(parent);
    l->setObjectName(nome);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return l;
}

PictureBox* Figura(QWidget* parent, const QString& nome, const QSize& misura) {
    auto* f = new PictureBox(parent);
    f->setObjectName(nome);
    // Mid grey: the white outline, the red bars and the yellow strips all stand out on it.
    f->setBackColor(QColor(128, 128, 128));
    // A fixed size: the drawing is made for the size the picture has.
    f->setFixedSize(misura);
    return f;
}

void AlClic(QListWidget* lista, std::function<void(int)> scelta) {
    lista->viewport()->installEventFilter(new Clic(lista, std::move(scelta)));
}

void Evidenzia(QListWidget* lista, int riga) {
    // A row out of range is ignored, and the current highlight stays.
    if (riga >= 0 && riga < lista->count()) lista->setCurrentRow(riga);
}

std::vector<int> Riempi(QListWidget* lista, int n, const std::function<std::string(int)>& riga) {
    lista->clear();
    std::vector<int> mostrate;
    for (int i = 1; i <= n; ++i) {
        const std::string t = riga(i);
        if (t.empty()) continue;
        lista->addItem(QString::fromStdString(t));
        mostrate.push_back(i);
    }
    return mostrate;
}

void TastiRighe(CasellaNumerica* primo, CasellaNumerica* ultimo, const int& cur, int& passo,
                std::function<int()> righe) {
    // Both lambdas keep references to cur and passo, so these must outlive the boxes. Up from the
    // first box on row 1 returns false, and the focus stays; on row 3 it sets passo to −1.
    primo->primaDiSpostare = [&cur, &passo](bool giu) {
        if (giu) return true;
        if (cur == 1) return false;
        passo = -1;
        return true;
    };
    ultimo->primaDiSpostare = [&cur, &passo, righe = std::move(righe)](bool giu) {
        // With cur = 2 and righe() = 4, Down gives passo = 1; on row 4, or with Up, it gives 0.
        passo = giu && cur < righe() ? 1 : 0;
        return true;
    };
}

void Disegna(Progetto& P, PictureBox* figura, bool rinforzo) {
    const TAGLIO& T = P.VerTaglio();
    // The slab flag and height come from the shear data, so the picture shows the adjoining slab
    // as it is stored there.
    Draw(P.Sezione(), figura->canvas(), rinforzo, P.Archivio, T.OkSol, T.Hsol);
}

}  // namespace miradux
