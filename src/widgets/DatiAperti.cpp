/*
 * Compares the project's data text taken when the dialog opened with its text now.
 */
#include "widgets/DatiAperti.h"

#include "project/ProjectFile.h"
#include "widgets/CasellaNumerica.h"

namespace miradux {

DatiAperti::DatiAperti(Progetto& P, QWidget* dialogo) : P_(P), dialogo_(dialogo), testo_(TestoDati(P)) {}

bool DatiAperti::invariati() const {
    // Must come first, or a value still being typed would not count as a change.
    CasellaNumerica::LasciaCasella(dialogo_);
    return TestoDati(P_) == testo_;
}

}  // namespace miradux
