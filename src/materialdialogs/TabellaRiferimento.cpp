/*
 * Builds a ruled table inside a box layout. A header row holds the bold centred title and an
 * optional symbol. Below it, a frame's grid holds label cells with no spacing. The frame paints
 * the rules itself from the cells' current geometry, so the lines follow any layout change.
 */
#include "materialdialogs/TabellaRiferimento.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace miradux {

namespace {
// The frame that rules a line around every cell of its grid.
class Riquadro : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        // Pen width 0 gives a one-pixel cosmetic line at any scale.
        p.setPen(QPen(Qt::black, 0));
        // Each cell rules its right and bottom edges, the frame the top and left ones.
        QRect tutto;
        // Only direct QLabel children get rules; cella parents its labels to the frame, while any
        // other widget put in griglia() gets none.
        for (QLabel* c : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect g = c->geometry();
            p.drawLine(g.topRight(), g.bottomRight());
            p.drawLine(g.bottomLeft(), g.bottomRight());
            // tutto grows into the union of all cells, the outer box for the top and left rules.
            tutto |= g;
        }
        // These lines fall one pixel above and to the left of the cells, inside the 1-pixel top
        // and left grid margins.
        p.drawLine(tutto.topLeft() - QPoint(1, 1), tutto.topRight() - QPoint(0, 1));
        p.drawLine(tutto.topLeft() - QPoint(1, 1), tutto.bottomLeft() - QPoint(1, 0));
    }
};
}  // namespace

TabellaRiferimento::TabellaRiferimento(QWidget* parent, QBoxLayout* dove, const QString& titolo,
                                       const QString& simbolo) {
    auto* testa = new QHBoxLayout;
    // The title is parented to parent, not to the frame, so the frame never rules it.
    auto* t = new QLabel(titolo, parent);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    t->setAlignment(Qt::AlignCenter);
    testa->addWidget(t, 1);
    if (!simbolo.isEmpty()) testa->addWidget(new QLabel(simbolo, parent));
    dove->addSpacing(8);
    dove->addLayout(testa);

    riquadro_ = new Riquadro(parent);
    riquadro_->setObjectName("riquadro");
    g_ = new QGridLayout(riquadro_);
    // With zero spacing, a cell's right and bottom rule is also its neighbour's left and top edge,
    // so shared edges are drawn once.
    g_->setSpacing(0);
    g_->setContentsMargins(1, 1, 0, 0);
    dove->addWidget(riquadro_);
}

QLabel* TabellaRiferimento::cella(const QString& testo, int riga, int colonna, int righe, int colonne) {
    auto* l = new QLabel(testo, riquadro_);
    // The padding keeps the text off the rules.
    l->setContentsMargins(8, 3, 8, 3);
    l->setAlignment(Qt::AlignCenter);
    g_->addWidget(l, riga, colonna, righe, colonne);
    return l;
}

}  // namespace miradux
