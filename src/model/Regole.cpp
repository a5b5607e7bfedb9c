#include "model/Regole.h"

#include <cmath>

#include "model/SezCAP.h"
#include "model/Tools.h"

namespace miradux {

std::string MotivoValore(double v, Segno segno) {
    const double a = std::fabs(v);
    if (!std::isfinite(v) || a > kModuloMassimo || (a != 0 && a < kModuloMinimo))
        return "valore fuori dai limiti di grandezza ammessi";
    if (segno == Segno::NonNegativo && v < 0) return "valore negativo";
    if (segno == Segno::Positivo && v <= 0) return "valore nullo o negativo";
    return {};
}

bool ValoreAmmesso(double v, Segno segno) { return MotivoValore(v, segno).empty(); }

bool StrisceNellaFaccia(const SezCAP& S, int k, double larghezza, int n) {
    if (n < 1 || (k != SezCAP::RinfInf && k != SezCAP::RinfSup)) return true;
    const int t = k == SezCAP::RinfSup ? 1 : S.Nt;
    // The top width of the face's layer, for the bottom strips too; no layer, no width.
    const double b = t >= 1 && t <= SezCAP::MaxStrati ? S.Tr(t, 1) : 0;
    return MagUg((b - larghezza * n) / n, 0);
}

bool InsiemeConBracci(double diametro, double passo, double bracci) {
    return !(diametro * passo > 0) || bracci >= 1;
}

std::string TestoInsiemeSenzaBracci(bool staffe, int k) {
    return staffe ? "la staffatura " + std::to_string(k) + " ha diametro e passo ma nessun braccio"
                  : "i ferri piegati " + std::to_string(k) + " hanno diametro e passo ma nessun ferro";
}

}  // namespace miradux
