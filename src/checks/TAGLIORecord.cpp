#include "checks/TAGLIORecord.h"

#include <utility>

#include "checks/TAGLIO.h"
#include "model/Regole.h"
#include "model/SezCAPRecord.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

constexpr int kInsiemi = 4;  // stirrup and bent-bar sets
constexpr int kColonne = 3;  // diameter, spacing, legs or bars

using Getter = double (TAGLIO::*)(int, int) const;
using Setter = void (TAGLIO::*)(int, int, double);

// Sets 1 to 4, row by row; a set with a diameter and a spacing needs a leg (a bar).
void Insiemi(TAGLIO& t, TraCampi& c, bool staffe, Getter get, Setter set) {
    for (int i = 1; i <= kInsiemi; ++i) {
        for (int j = 1; j <= kColonne; ++j) {
            double v = (t.*get)(i, j);
            if (c({staffe ? "St" : "Fp", i, j}, v, Segno::NonNegativo)) (t.*set)(i, j, v);
        }
        c.regola(InsiemeConBracci((t.*get)(i, 1), (t.*get)(i, 2), (t.*get)(i, 3)), TestoInsiemeSenzaBracci(staffe, i));
    }
}

// In reading, the values must be what the dialogs accept: the layout within its list, the product naming a row of the product table (0 = none), no negative
// count, size or spacing.
void Record(TAGLIO& t, TraCampi& c, bool bloccoEsteso, bool v21, int NProd) {
    for (auto [v, nome] : {std::pair{&t.Hu, "Hu"}, {&t.Bw, "Bw"}, {&t.Asl, "Asl"}, {&t.Acs, "Acs"}, {&t.Kp, "Kp"},
                           {&t.Ac, "Ac"}})
        c(nome, *v);
    Insiemi(t, c, true, &TAGLIO::St, &TAGLIO::setSt);
    c("TipoConf", t.TipoConf, 1, NumConfigurazioni);
    c("Arinf", t.Arinf, Segno::NonNegativo);
    c("KRinf", t.KRinf) && c.regola(t.KRinf >= 0 && t.KRinf <= NProd, MotivoProdotto(t.KRinf));
    c("NStrati", t.NStrati, 0, kInt16Max);
    c("NumStrisce", t.NumStrisce, 0, kInt16Max);
    c("PasRinf", t.PasRinf, Segno::NonNegativo);
    // Spacings across the fibres: sin(beta) times the spacing, negative past 180°.
    c("pasRinf1", t.pasRinf1);
    c("pasRinf2", t.pasRinf2);
    c("BfRinf", t.BfRinf, Segno::NonNegativo);
    c("spRinf", t.spRinf, Segno::NonNegativo);
    c("FogliContinui", t.FogliContinui);
    c("teta", t.teta);
    c("beta", t.beta);
    c("beta1", t.beta1);
    c("NoStaffe", t.NoStaffe);
    c("OkSol", t.OkSol);
    c("Hsol", t.Hsol, Segno::NonNegativo);
    if (bloccoEsteso) {
        c("alfaP", t.alfaP);
        Insiemi(t, c, false, &TAGLIO::Fp, &TAGLIO::setFp);
        c("NoFerriP", t.NoFerriP);
    }
    if (v21) c("pasBR", t.pasBR, Segno::NonNegativo);
}

}  // namespace

void SalvaTagl(const TAGLIO& t, TraWriter& out) {
    TAGLIO copia = t;
    TraCampi c(out);
    Record(copia, c, true, true, kInt16Max);
}

bool ReadTagl(TAGLIO& t, TraReader& inp, const std::string& VersioneFile, int VecchiaRelease, int NProd,
              Rifiuto* perche) {
    const bool v21 = VersioneFile == kVersioneFile;
    TraCampi c(inp, kRecordTaglio);
    Record(t, c, v21 || VecchiaRelease == 0, v21, NProd);
    if (perche && c.rifiuto()) *perche = *c.rifiuto();
    return c.ok();
}

}  // namespace miradux
