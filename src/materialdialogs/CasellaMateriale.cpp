#include "materialdialogs/CasellaMateriale.h"

#include "widgets/CasellaNumerica.h"
#include "widgets/Numeri.h"
#include "materials/MATERIALI.h"
#include "materials/RegoleMateriali.h"
#include "model/Regole.h"
#include "widgets/Controlli.h"

namespace miradux {

bool Accetta(const DefCasella& d, double v, const MATERIALI& M) {
    const double m = v * d.molt / d.div;
    return ValoreAmmesso(m, LimiteMateriale(d.membro)) && NelCampo(d.membro, m, M);
}

CasellaNumerica* CasellaMateriale(const DefCasella& d, std::function<MATERIALI&()> M, bool entrata,
                                  char sep, QWidget* parent) {
    auto* c = new CasellaNumerica(0, parent);
    c->setObjectName(d.nome);
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(110);
    c->memorizza = [d, M](double v) {
        if (Accetta(d, v, M())) M().*d.membro = v * d.molt / d.div;
    };
    c->testoUscita = [d, M, sep] { return Fmt(d.formato, M().*d.membro * d.div / d.molt, sep); };
    if (entrata) c->testoEntrata = [d, M, sep] { return Num(M().*d.membro * d.div / d.molt, sep); };
    return c;
}

}  // namespace miradux
