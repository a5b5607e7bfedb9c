#include "app/GrigliaRisultati.h"

#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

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
