#include "report/PrintSez.h"

#include "model/Canvas.h"
#include "model/SezCAP.h"
#include "model/SezCAPDraw.h"
#include "model/Tools.h"

namespace miradux {

namespace {
constexpr double LatoCm = 5.0;
constexpr int LineaContorno = 2;  // pixels
const ColoriSezione ColoriCarta{0, 4, 1};  // black outline, red steel, blue strips
}  // namespace

void PrintSez(const SezCAP& S, const Archivio& Arch, Canvas& Pagina, double tx, double ty, double larghezzaCm,
              double altezzaCm) {
    const double H = S.Htot();
    const double B = Max(S.Bsmx(), S.Bgmx());
    if (!(H > 0) || !(B > 0) || !(larghezzaCm > 0) || !(altezzaCm > 0)) return;
    const double k = LatoCm / Max(B, H);  // cm of the page per metre of the section
    // Page corners in section metres: x = 0 on the axis, y = 0 at the bottom edge.
    const double xl = -B / 2 - tx / k;
    const double xr = xl + larghezzaCm / k;
    const double yt = H + ty / k;
    const double yb = yt - altezzaCm / k;
    if (!Pagina.setScale(xl, yt, xr, yb)) return;
    Pagina.setDrawWidth(LineaContorno);
    DisegnaSezione(S, Pagina, true, Arch, ColoriCarta);
}

}  // namespace miradux
