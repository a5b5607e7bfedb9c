#include "checks/TAGLIORecord.h"

#include "checks/TAGLIO.h"
#include "model/TraFile.h"

namespace miradux {

namespace {

constexpr int kInsiemi = 4;  // stirrup and bent-bar sets
constexpr int kColonne = 3;  // diameter, spacing, legs or bars

using Getter = double (TAGLIO::*)(int, int) const;
using Setter = void (TAGLIO::*)(int, int, double);

void Insiemi(TAGLIO& t, TraCampi& c, Getter get, Setter set) {
    for (int i = 1; i <= kInsiemi; ++i)
        for (int j = 1; j <= kColonne; ++j) {
            double v = (t.*get)(i, j);
            if (c(v)) (t.*set)(i, j, v);
        }
}

// In reading, the product number must name a row of the product table (0 = none) and
// the ply and strip counts and the strip width must not be negative.
void Record(TAGLIO& t, TraCampi& c, bool bloccoEsteso, bool v21, int NProd) {
    for (double* v : {&t.Hu, &t.Bw, &t.Asl, &t.Acs, &t.Kp, &t.Ac}) c(*v);
    Insiemi(t, c, &TAGLIO::St, &TAGLIO::setSt);
    c(t.TipoConf);
    c(t.Arinf);
    c(t.KRinf, 0, NProd);
    for (int* v : {&t.NStrati, &t.NumStrisce}) c(*v, 0, kInt16Max);
    for (double* v : {&t.PasRinf, &t.pasRinf1, &t.pasRinf2}) c(*v);
    c(t.BfRinf, Segno::NonNegativo);
    c(t.spRinf);
    c(t.FogliContinui);
    for (double* v : {&t.teta, &t.beta, &t.beta1}) c(*v);
    c(t.NoStaffe);
    c(t.OkSol);
    c(t.Hsol);
    if (bloccoEsteso) {
        c(t.alfaP);
        Insiemi(t, c, &TAGLIO::Fp, &TAGLIO::setFp);
        c(t.NoFerriP);
    }
    if (v21) c(t.pasBR);
}

}  // namespace

void SalvaTagl(const TAGLIO& t, TraWriter& out) {
    TAGLIO copia = t;
    TraCampi c(out);
    Record(copia, c, true, true, kInt16Max);
}

bool ReadTagl(TAGLIO& t, TraReader& inp, const std::string& VersioneFile, int VecchiaRelease, int NProd) {
    const bool v21 = VersioneFile == kVersioneFile;
    TraCampi c(inp);
    Record(t, c, v21 || VecchiaRelease == 0, v21, NProd);
    return c.ok();
}

}  // namespace miradux
