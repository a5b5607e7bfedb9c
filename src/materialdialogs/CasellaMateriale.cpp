/*
 * Builds numeric boxes bound to one double member of MATERIALI through a DefCasella, converting
 * between the typed unit and the stored unit with molt and div. Three callbacks carry the binding:
 * memorizza checks and stores the value, testoUscita formats the stored value, and testoEntrata
 * shows it in full when the box gets the focus.
 */
#include "materialdialogs/CasellaMateriale.h"

#include "widgets/CasellaNumerica.h"
#include "widgets/Numeri.h"
#include "materials/MATERIALI.h"
#include "materials/RegoleMateriali.h"
#include "widgets/Controlli.h"

namespace miradux {

namespace {
// The unit the box shows: the model value times div / molt.
Unita unitaDi(const DefCasella& d) { return {d.div / d.molt, d.unita}; }
}  // namespace

std::string RifiutoCasella(const DefCasella& d, double v, const MATERIALI& M) {
    // v is converted to the model unit before the check, and unitaDi lets the message speak in the
    // box's unit. Example: with molt 1000 and div 1, a typed 30 is checked as 30000.
    return RifiutoMateriale(d.membro, v * d.molt / d.div, M, unitaDi(d));
}

CasellaNumerica* CasellaMateriale(const DefCasella& d, std::function<MATERIALI&()> M, bool entrata,
                                  char sep, QWidget* parent) {
    auto* c = new CasellaNumerica(0, parent);
    c->setObjectName(d.nome);
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(110);
    c->setUnita(unitaDi(d));
    c->memorizza = [d, M](double v) {
        std::string rifiuto = RifiutoCasella(d, v, M());
        // The value is stored only when no reason for refusal is returned; a refused value leaves
        // the member unchanged.
        if (rifiuto.empty()) M().*d.membro = v * d.molt / d.div;
        return rifiuto;
    };
    c->testoUscita = [d, M, sep] { return Fmt(d.formato, M().*d.membro * d.div / d.molt, sep); };
    if (entrata) c->testoEntrata = [d, M, sep] { return Num(M().*d.membro * d.div / d.molt, sep); };
    return c;
}

}  // namespace miradux
