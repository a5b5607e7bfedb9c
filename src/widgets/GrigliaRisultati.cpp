#include "widgets/GrigliaRisultati.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>
#include <cmath>

#include "model/Canvas.h"

namespace miradux {

namespace {
QColor basico(int indice) {
    const Colore c = QBColor(indice);
    return QColor(c.r, c.g, c.b);
}

// The sizes of the columns (or rows) in `spazio` pixels: each its fraction of the room
// (fraction 0: the size it has), never below what its texts need. When they add up to more
// than the room, those above their texts' need give way in proportion to what they have
// beyond it, so that the grid scrolls only when the texts alone do not fit.
QVector<int> ripartisci(const QVector<double>& frazioni, const QVector<int>& minimi, const QVector<int>& attuali,
                        int spazio) {
    const qsizetype n = frazioni.size();
    QVector<int> misure(n);
    qint64 totale = 0, margine = 0;
    for (qsizetype i = 0; i < n; ++i) {
        misure[i] = frazioni[i] > 0 ? std::max(qRound(frazioni[i] * spazio), minimi[i]) : attuali[i];
        totale += misure[i];
        if (frazioni[i] > 0) margine += misure[i] - minimi[i];
    }
    const qint64 eccesso = totale - spazio;
    if (eccesso <= 0 || margine == 0) return misure;
    const double quota = std::min(1.0, static_cast<double>(eccesso) / static_cast<double>(margine));
    for (qsizetype i = 0; i < n; ++i)
        if (frazioni[i] > 0) misure[i] -= static_cast<int>(std::ceil(quota * (misure[i] - minimi[i])));
    return misure;
}
}  // namespace

GrigliaRisultati::GrigliaRisultati(const QString& nome, int righe, int colonne, QWidget* parent)
    : QTableWidget(righe, colonne, parent), altezze_(righe, 0), larghezze_(colonne, 0) {
    setObjectName(nome);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The separator rows are a few pixels high: no style minimum may widen them.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            cella(r, c);
            // The heading row and the label column look like fixed cells.
            if (r == 0 || c == 0) setSfondo(r, c, 7);
        }
}

QTableWidgetItem* GrigliaRisultati::cella(int r, int c) {
    QTableWidgetItem* it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled);
        setItem(r, c, it);
    }
    return it;
}

void GrigliaRisultati::setTesto(int r, int c, const QString& testo) {
    QString t = testo;
    t.replace('\r', '\n');
    QTableWidgetItem* it = cella(r, c);
    if (it->text() != t) {
        it->setText(t);
        dimenticaMisura(r, c);
    }
    adattaCella(r, c);
}

QString GrigliaRisultati::testo(int r, int c) const {
    const QTableWidgetItem* it = item(r, c);
    return it ? it->text() : QString();
}

void GrigliaRisultati::setColore(int r, int c, int b) { cella(r, c)->setForeground(basico(b)); }
void GrigliaRisultati::setSfondo(int r, int c, int b) { cella(r, c)->setBackground(basico(b)); }

void GrigliaRisultati::setGrassetto(int r, int c, bool on) {
    QTableWidgetItem* it = cella(r, c);
    QFont f = it->font();
    if (f.bold() != on) {
        f.setBold(on);
        it->setFont(f);
        dimenticaMisura(r, c);
    }
    adattaCella(r, c);
}

void GrigliaRisultati::centra(int r, int c) { cella(r, c)->setTextAlignment(Qt::AlignCenter); }

void GrigliaRisultati::marca(int r, int c, bool fallisce) {
    setColore(r, c, fallisce ? 4 : 0);
    setGrassetto(r, c, fallisce);
}

void GrigliaRisultati::setRighe(int righe) {
    const int prima = rowCount();
    setRowCount(righe);
    altezze_.resize(righe);
    if (!misure_.isEmpty()) misure_.resize(qsizetype(righe) * columnCount());
    for (int r = prima; r < righe; ++r)
        for (int c = 0; c < columnCount(); ++c) cella(r, c);
}

void GrigliaRisultati::setAltezzaRiga(int r, double frazione) {
    if (r < 0 || r >= altezze_.size()) return;
    altezze_[r] = frazione;
    applica(Qt::Vertical);
}

void GrigliaRisultati::setLarghezzaColonna(int c, double frazione) {
    if (c < 0 || c >= larghezze_.size()) return;
    larghezze_[c] = frazione;
    applicaMisure();
}

// What a cell's text needs; an empty cell needs nothing, so a separator row stays thin.
int GrigliaRisultati::larghezzaTesto(int r, int c) const {
    if (testo(r, c).isEmpty()) return 0;
    const int griglia = showGrid() ? 1 : 0;
    return misura(r, c).width() + griglia;
}

int GrigliaRisultati::altezzaTesto(int r, int c) const {
    if (testo(r, c).isEmpty()) return 0;
    const int griglia = showGrid() ? 1 : 0;
    return misura(r, c).height() + griglia;
}

// No rectangle: the text's own width, broken only where it has line breaks, and the height
// of those lines. A column is never narrower than its texts, so no text wraps further in
// its cell and the height holds at any width the column takes.
QSize GrigliaRisultati::misura(int r, int c) const {
    const qsizetype celle = qsizetype(rowCount()) * columnCount();
    if (misure_.size() != celle) misure_.fill(QSize(), celle);
    QSize& m = misure_[qsizetype(r) * columnCount() + c];
    if (!m.isValid()) {
        QStyleOptionViewItem opt;
        initViewItemOption(&opt);
        m = itemDelegate()->sizeHint(opt, model()->index(r, c));
    }
    return m;
}

void GrigliaRisultati::dimenticaMisura(int r, int c) {
    const qsizetype i = qsizetype(r) * columnCount() + c;
    if (i < misure_.size()) misure_[i] = QSize();
}

void GrigliaRisultati::adattaCella(int r, int c) {
    // A text that needs more room takes it from the cells that have some to spare.
    if (larghezzaTesto(r, c) > columnWidth(c))
        applicaMisure();
    else if (altezzaTesto(r, c) > rowHeight(r))
        applica(Qt::Vertical);
}

void GrigliaRisultati::svuota(int r0, int r1, int c0, int c1) {
    for (int r = qMax(r0, 0); r <= r1 && r < rowCount(); ++r)
        for (int c = qMax(c0, 0); c <= c1 && c < columnCount(); ++c) {
            cella(r, c)->setText(QString());
            dimenticaMisura(r, c);
        }
}

void GrigliaRisultati::applica(Qt::Orientation verso) {
    const bool colonne = verso == Qt::Horizontal;
    const int n = colonne ? columnCount() : rowCount();
    const int altre = colonne ? rowCount() : columnCount();
    QVector<int> minimi(n), attuali(n);
    for (int i = 0; i < n; ++i) {
        attuali[i] = colonne ? columnWidth(i) : rowHeight(i);
        for (int j = 0; j < altre; ++j)
            minimi[i] = std::max(minimi[i], colonne ? larghezzaTesto(j, i) : altezzaTesto(i, j));
    }
    const QSize spazio = maximumViewportSize();
    const QVector<int> misure =
        ripartisci(colonne ? larghezze_ : altezze_, minimi, attuali, colonne ? spazio.width() : spazio.height());
    for (int i = 0; i < n; ++i) {
        if (colonne)
            setColumnWidth(i, misure[i]);
        else
            setRowHeight(i, misure[i]);
    }
}

void GrigliaRisultati::applicaMisure() {
    // Widths first: how high a wrapped text is depends on its column's width.
    applica(Qt::Horizontal);
    applica(Qt::Vertical);
}

void GrigliaRisultati::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    applicaMisure();
}

void GrigliaRisultati::changeEvent(QEvent* e) {
    // Another font or style measures every text anew.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) misure_.clear();
    QTableWidget::changeEvent(e);
}

}  // namespace miradux
