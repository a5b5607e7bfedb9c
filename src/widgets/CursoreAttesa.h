#pragma once
// The hourglass pointer for as long as the guard lives.

#include <QApplication>

namespace miradux {

class CursoreAttesa {
public:
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

}  // namespace miradux
