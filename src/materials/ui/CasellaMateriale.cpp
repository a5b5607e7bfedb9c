/*
 * Builds a numeric box bound to one double member of the MATERIALI that M returns at each use. A
 * typed value is stored only when d.accetta allows it, multiplied by molt and divided by div, and
 * both texts divide that factor back out.
 */
#include "materials/ui/CasellaMateriale.h"

#include "app/CasellaNumerica.h"
#include "materials/MATERIALI.h"
#include "materials/ui/Viste.h"

namespace miradux {

CasellaNumerica* CasellaMateriale(const DefCasella& d, std::function<MATERIALI&()> M, bool entrata,
                                  QWidget* parent) {
    auto* c = new CasellaNumerica(0, parent);
    c->setObjectName(d.nome);
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(110);
    c->memorizza = [d, M](double v) {
        if (d.accetta(v, M())) M().*d.membro = v * d.molt / d.div;
    };
    c->testoUscita = [d, M] { return Fmt(d.formato, M().*d.membro * d.div / d.molt); };
    if (entrata) c->testoEntrata = [d, M] { return Num(M().*d.membro * d.div / d.molt); };
    return c;
}

}  // namespace miradux
