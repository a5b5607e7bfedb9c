#include "input/Controlli.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/CasellaNumerica.h"
#include "canvas/PictureBox.h"
#include "checks/TAGLIO.h"
#include "model/SezCAPDraw.h"
#include "model/Tools.h"
#include "project/Progetto.h"

namespace miradux {

namespace {

class Clic : public QObject {
public:
    Clic(QListWidget* lista, std::function<void(int)> scelta)
        : QObject(lista), lista_(lista), scelta_(std::move(scelta)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        QListWidgetItem* voce = lista_->itemAt(m->position().toPoint());
        scelta_(voce ? lista_->row(voce) : -1);
        return false;
    }

private:
    QListWidget* lista_;
    std::function<void(int)> scelta_;
};

}  // namespace

CasellaNumerica* NuovaCasella(QWidget* parent, const QString& nome, int modo) {
    auto* c = new CasellaNumerica(modo, parent);
    c->setObjectName(nome);
    c->setMaximumWidth(90);
    return c;
}

QLabel* NuovaEtichetta(QWidget* parent, const QString& testo, const QString& nome) {
    auto* l = new QLabel(testo, parent);
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

QLabel* NuovoValore(QWidget* parent, const QString& nome, int larghezza) {
    QLabel* l = NuovaEtichetta(parent, "", nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    if (larghezza > 0) l->setMinimumWidth(larghezza);
    return l;
}

QRadioButton* NuovaOpzione(QWidget* parent, const QString& testo, const QString& nome, std::function<void()> scelta) {
    auto* o = new QRadioButton(testo, parent);
    o->setObjectName(nome);
    QObject::connect(o, &QRadioButton::toggled, o, [scelta = std::move(scelta)](bool scelto) {
        if (scelto) scelta();
    });
    return o;
}

QPushButton* NuovoPulsante(QWidget* parent, const QString& testo, const QString& nome) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QListWidget* NuovaLista(QWidget* parent, const QString& nome) {
    auto* l = new QListWidget(parent);
    l->setObjectName(nome);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return l;
}

PictureBox* NuovaFigura(QWidget* parent, const QString& nome, const QSize& misura) {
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
    primo->primaDiSpostare = [&cur, &passo](bool giu) {
        if (giu) return true;
        if (cur == 1) return false;
        passo = -1;
        return true;
    };
    ultimo->primaDiSpostare = [&cur, &passo, righe = std::move(righe)](bool giu) {
        passo = giu && cur < righe() ? 1 : 0;
        return true;
    };
}

void Disegna(Progetto& P, PictureBox* figura) {
    const TAGLIO& T = P.VerTaglio();
    Draw(P.Sezione(), figura->canvas(), true, P.Archivio, T.OkSol, T.Hsol);
}

}  // namespace miradux
