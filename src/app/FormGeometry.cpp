/*
 * Window-geometry helpers. One centres a window in the available area of its screen. Another
 * records each direct child's geometry as fractions of the window size, so that Ridimensiona can
 * scale the children back after a resize. PosLinea and LineaDa do the same for a line. SalvaPosiz
 * and Ridimensiona pair entries by the order findChildren returns, so children added or removed in
 * between shift the pairing.
 */
#include "app/FormGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace miradux {

namespace {
QList<QWidget*> controlli(QWidget* frm) {
    return frm->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}
}  // namespace

void CentraForm(QWidget* frm) {
    QScreen* scr = frm->screen() ? frm->screen() : QGuiApplication::primaryScreen();
    if (!scr) return;
    const QRect s = scr->availableGeometry();
    const QSize f = frm->frameGeometry().size();
    frm->move(s.left() + (s.width() - f.width()) / 2, s.top() + (s.height() - f.height()) / 2);
}

void SalvaPosiz(QWidget* frm, QVector<PosControllo>& posiz) {
    const auto figli = controlli(frm);
    posiz = QVector<PosControllo>(figli.size());
    const double w = frm->width(), h = frm->height();
    // A window of zero width or height leaves every entry at its default value rather than
    // dividing by zero.
    if (w <= 0 || h <= 0) return;
    for (int i = 0; i < figli.size(); ++i) {
        const QRect g = figli[i]->geometry();
        posiz[i] = PosControllo{g.width() / w, g.height() / h, g.top() / h, g.left() / w};
    }
}

void Ridimensiona(QWidget* frm, const QVector<PosControllo>& posiz) {
    const auto figli = controlli(frm);
    const double w = frm->width(), h = frm->height();
    for (int i = 0; i < figli.size() && i < posiz.size(); ++i) {
        const PosControllo& p = posiz[i];
        // Example: left = 0.1 in an 800 px wide window puts the child at x = 80.
        figli[i]->setGeometry(qRound(w * p.left), qRound(h * p.top), qRound(w * p.larg), qRound(h * p.alt));
    }
}

PosControllo PosLinea(const QLineF& l, double w, double h) {
    // A line is stored with top as its end point's y and alt as its rise; LineaDa rebuilds the
    // start y as y2 − h·alt.
    return PosControllo{(l.x2() - l.x1()) / w, (l.y2() - l.y1()) / h, l.y2() / h, l.x1() / w};
}

QLineF LineaDa(const PosControllo& p, double w, double h) {
    const double x1 = w * p.left, y2 = h * p.top;
    return QLineF(x1, y2 - h * p.alt, x1 + w * p.larg, y2);
}

}  // namespace miradux
