/*
 * Fits windows to the available area of their screen and keeps child controls in proportion to the
 * window. AreaSchermo and Cornice give the area and the frame margins that MisuraNelloSchermo
 * bounds a client size by, and that AdattaAlloSchermo and TieniNelloSchermo use to size and place
 * the frame. SalvaPosiz stores each direct child's geometry as fractions of the inner size, and
 * Ridimensiona reapplies them by index, so children must not be added or reordered in between.
 */
#include "widgets/FormGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace miradux {

namespace {
QList<QWidget*> controlli(QWidget* frm) {
    // Only direct children, in the order findChildren returns them; SalvaPosiz and Ridimensiona
    // pair records with children by this index.
    return frm->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Title bar and borders of a window manager, generous so that a window sized before its
// frame is known still fits.
constexpr QMargins CorniceStimata(6, 40, 6, 6);
}  // namespace

QRect AreaSchermo(const QWidget* frm) {
    // With no screen at all, the null rect makes every caller return without touching the window.
    QScreen* scr = frm->screen() ? frm->screen() : QGuiApplication::primaryScreen();
    return scr ? scr->availableGeometry() : QRect();
}

QMargins Cornice(const QWidget* frm) {
    const QRect f = frm->frameGeometry(), g = frm->geometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    // While frameGeometry reports no frame the margins are null; only a frameless window keeps
    // them, and every other window gets CorniceStimata.
    return !m.isNull() || frm->windowFlags().testFlag(Qt::FramelessWindowHint) ? m : CorniceStimata;
}

QSize MisuraNelloSchermo(QSize desiderata, const QRect& area, const QMargins& cornice) {
    // For example, wanting 1400×900 in a 1366×728 area with frame (6, 40, 6, 6) gives min(1400,
    // 1354) × min(900, 682) = 1354×682.
    return desiderata.boundedTo(area.size().shrunkBy(cornice));
}

void CentraForm(QWidget* frm) {
    const QRect s = AreaSchermo(frm);
    if (s.isNull()) return;
    const QSize f = frm->frameGeometry().size();
    frm->move(s.left() + (s.width() - f.width()) / 2, s.top() + (s.height() - f.height()) / 2);
}

void AdattaAlloSchermo(QWidget* frm, QSize desiderata) {
    const QRect area = AreaSchermo(frm);
    if (area.isNull()) return;
    const QMargins m = Cornice(frm);
    frm->resize(MisuraNelloSchermo(desiderata, area, m));
    // Centred with its frame, whether or not the frame is on screen yet.
    const QSize f = frm->size().grownBy(m);
    frm->move(area.left() + (area.width() - f.width()) / 2, area.top() + (area.height() - f.height()) / 2);
}

void TieniNelloSchermo(QWidget* frm) {
    const QRect area = AreaSchermo(frm);
    if (area.isNull()) return;
    const QMargins m = Cornice(frm);
    const QSize s = MisuraNelloSchermo(frm->size(), area, m).expandedTo(frm->minimumSize());
    if (s != frm->size()) frm->resize(s);
    const QSize f = s.grownBy(m);
    // The max keeps the bounds ordered when the frame is wider than the area, and then x pins to
    // area.left().
    const int x = std::clamp(frm->x(), area.left(), std::max(area.left(), area.right() + 1 - f.width()));
    const int y = std::clamp(frm->y(), area.top(), std::max(area.top(), area.bottom() + 1 - f.height()));
    if (QPoint(x, y) != frm->pos()) frm->move(x, y);
}

void SalvaPosiz(QWidget* frm, QVector<PosControllo>& posiz) {
    const auto figli = controlli(frm);
    posiz = QVector<PosControllo>(figli.size());
    const double w = frm->width(), h = frm->height();
    // A window of zero width or height leaves every record all zero.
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
        figli[i]->setGeometry(qRound(w * p.left), qRound(h * p.top), qRound(w * p.larg), qRound(h * p.alt));
    }
}

PosControllo PosLinea(const QLineF& l, double w, double h) {
    // top holds y2, the line's lower end; LineaDa rebuilds y1 as y2 minus h·alt.
    return PosControllo{(l.x2() - l.x1()) / w, (l.y2() - l.y1()) / h, l.y2() / h, l.x1() / w};
}

QLineF LineaDa(const PosControllo& p, double w, double h) {
    const double x1 = w * p.left, y2 = h * p.top;
    return QLineF(x1, y2 - h * p.alt, x1 + w * p.larg, y2);
}

}  // namespace miradux
