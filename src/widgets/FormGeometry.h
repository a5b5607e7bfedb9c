#pragma once
// Window placement and proportional layout shared by every window: centring on the
// screen, and the controls' geometry kept as fractions of the window's inner size.

#include <QLine>
#include <QMargins>
#include <QRectF>
#include <QVector>

class QWidget;

namespace miradux {

// One control's layout as fractions of the window's inner size:
// width/W, height/H, top/H, left/W.
struct PosControllo {
    double larg = 0;
    double alt = 0;
    double top = 0;
    double left = 0;
};

// Centres the window on its screen without changing its size (a window larger than
// the screen gets a negative top or left).
void CentraForm(QWidget* frm);

// The part of its screen a window may use (the screen's available geometry).
QRect AreaSchermo(const QWidget* frm);

// The frame around a window's client area: the real one once the window is on screen,
// before that an allowance for a title bar and borders.
QMargins Cornice(const QWidget* frm);

// The client size that a window wanting `desiderata` gets, so that with its frame it fits
// the area.
QSize MisuraNelloSchermo(QSize desiderata, const QRect& area, const QMargins& cornice);

// Gives the window its wanted size as far as its screen allows, and centres it.
void AdattaAlloSchermo(QWidget* frm, QSize desiderata);

// Shrinks and moves the window, as little as needed, so that with its frame it lies within
// its screen's available area (never below its minimum size).
void TieniNelloSchermo(QWidget* frm);

// Records every direct child widget of the window, in child order.
void SalvaPosiz(QWidget* frm, QVector<PosControllo>& posiz);

// Re-applies the recorded fractions to the window's current inner size; controls
// without a record are left where they are.
void Ridimensiona(QWidget* frm, const QVector<PosControllo>& posiz);

// The same arithmetic for a line from (x1, y1) to (x2, y2).
PosControllo PosLinea(const QLineF& l, double w, double h);
QLineF LineaDa(const PosControllo& p, double w, double h);

}  // namespace miradux
