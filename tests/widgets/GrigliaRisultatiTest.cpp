#include "widgets/GrigliaRisultati.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>
#include <numeric>

using namespace miradux;

namespace {

// The grid's own delegate, counting how often the grid has it measure a text.
class DelegatoContato : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        ++misure;
        return QStyledItemDelegate::sizeHint(o, i);
    }
    mutable int misure = 0;
};

// A grid of one row and three columns whose room inside the frame is 400 × 100 pixels.
struct Griglia {
    Griglia() {
        const int f = 2 * g.frameWidth();
        g.resize(400 + f, 100 + f);
        g.show();
    }
    void larghezze(double a, double b, double c) {
        g.setLarghezzaColonna(0, a);
        g.setLarghezzaColonna(1, b);
        g.setLarghezzaColonna(2, c);
    }
    std::vector<int> colonne() const { return {g.columnWidth(0), g.columnWidth(1), g.columnWidth(2)}; }
    // The scroll bar once the view has laid itself out.
    QScrollBar* barra() {
        QCoreApplication::processEvents();
        return g.horizontalScrollBar();
    }
    int totale() const {
        const std::vector<int> w = colonne();
        return std::accumulate(w.begin(), w.end(), 0);
    }
    GrigliaRisultati g{"Prova", 1, 3};
};

}  // namespace

// A text is measured when it is set or its weight changes, never again for a resize or
// for the same text set again; the rows and columns still take what the texts need.
TEST(GrigliaRisultati, EachTextIsMeasuredOnceWhateverTheResizes) {
    GrigliaRisultati g("Prova", 3, 3);
    auto* d = new DelegatoContato(&g);
    g.setItemDelegate(d);
    g.resize(300, 150);
    g.show();
    for (int c = 0; c < 3; ++c) g.setLarghezzaColonna(c, 0.2);
    for (int r = 0; r < 3; ++r) g.setAltezzaRiga(r, 0.2);

    const QString lungo = "un valore ben pi\u00F9 largo della sua colonna";
    g.setTesto(0, 0, "titolo\rsu due righe");
    g.setTesto(1, 1, "12.34");
    g.setTesto(2, 2, "-5.67");
    EXPECT_EQ(d->misure, 3);

    for (int w : {200, 500, 350}) g.resize(w, w / 2);
    g.setTesto(1, 1, "12.34");
    g.marca(2, 2, false);  // black and normal already
    EXPECT_EQ(d->misure, 3);

    g.setTesto(1, 1, lungo);
    g.marca(2, 2, true);
    EXPECT_EQ(d->misure, 5);

    const QFontMetrics fm(g.font());
    EXPECT_GE(g.rowHeight(0), 2 * fm.height());
    EXPECT_GE(g.columnWidth(1), fm.horizontalAdvance(lungo));

    // Another font measures every text anew at the next layout.
    QFont grande = g.font();
    grande.setPointSizeF(grande.pointSizeF() * 2);
    g.setFont(grande);
    const int prima = d->misure;
    g.resize(400, 200);
    EXPECT_GT(d->misure, prima);
    EXPECT_GE(g.columnWidth(1), QFontMetrics(grande).horizontalAdvance(lungo));
}

TEST(GrigliaRisultati, ColumnsTakeTheirShareOfTheRoomAndGiveWayWhenTheyAddUpToMore) {
    Griglia p;
    ASSERT_EQ(p.g.maximumViewportSize(), QSize(400, 100));
    // Shares that fit: 0.25 · 400 = 100, 0.5 · 400 = 200, 0.2 · 400 = 80.
    p.larghezze(0.25, 0.5, 0.2);
    EXPECT_EQ(p.colonne(), (std::vector<int>{100, 200, 80}));

    // Shares of 1.1: 200 + 120 + 120 = 440, 40 too many. Empty cells need nothing, so each
    // gives way by 40/440 of its width, rounded up: 200 − 19, 120 − 11, 120 − 11.
    p.larghezze(0.5, 0.3, 0.3);
    EXPECT_EQ(p.colonne(), (std::vector<int>{181, 109, 109}));
    EXPECT_FALSE(p.barra()->isVisible());

    // A text wider than its share takes what it needs from the others, which stay wider
    // than their own texts: no scroll bar, nothing cut.
    const QString lungo = "una intestazione lunga";
    p.larghezze(0.2, 0.4, 0.4);
    p.g.setTesto(0, 0, lungo);
    p.g.setTesto(0, 1, "12,50");
    const int serve = QFontMetrics(p.g.item(0, 0)->font()).horizontalAdvance(lungo);
    ASSERT_GT(serve, 100);  // more than its share of 80
    ASSERT_LT(serve, 300);
    EXPECT_GE(p.g.columnWidth(0), serve);
    EXPECT_LE(p.totale(), 400);
    EXPECT_GE(p.g.columnWidth(1), QFontMetrics(p.g.font()).horizontalAdvance("12,50"));
    EXPECT_FALSE(p.barra()->isVisible());

    // Texts that alone need more than the room (four times the long one, over 400): each
    // keeps what it needs, and the grid scrolls.
    p.g.setTesto(0, 1, lungo + " " + lungo);
    p.g.setTesto(0, 2, lungo);
    for (int c : {0, 2}) EXPECT_GE(p.g.columnWidth(c), serve) << c;
    EXPECT_GE(p.g.columnWidth(1), 2 * serve);
    EXPECT_GT(p.totale(), 400);
    EXPECT_GT(p.barra()->maximum(), 0);
}
