#pragma once
// A small strengthened beam for the run and window tests: rectangle 0.30 × 0.50 m, 9 cm² of bars
// 0.05 m from each edge, one bottom strip 100 × 0.45 mm, stirrups ø8/20 with two legs,
// strut at 45°. Concrete fck 20 N/mm², γc 1.5, α 0.85; steel fyk 450 N/mm², γs 1.15.

#include "checks/RinforzoDiProva.h"
#include "checks/TAGLIO.h"
#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "project/Progetto.h"

namespace miradux::prova {

inline constexpr double GradoProgramma = 3.14159265359 / 180;

inline void progettoDiProva(Progetto& P) {
    SezCAP& S = P.Sezione();
    S.MatDim(50, 0, 20, 20);
    S.Nt = 1;
    S.setTr(1, 1, 0.30);
    S.setTr(1, 2, 0.30);
    S.setTr(1, 3, 0.50);
    const double quote[2] = {0.05, 0.45};
    for (int i = 1; i <= 2; ++i) {
        S.Nl = i;
        S.setAf(i, 1, 1);
        S.setAf(i, 3, 0.0009);
        S.setAf(i, 4, quote[i - 1]);
        S.setAf(i, 5, 0.0009);
    }
    strisciaProdotto(S, 0);
    S.ta = 0.002;
    S.tc = 0.02;

    MATERIALI& M = P.Materiali();
    M.alfa = 0.85;
    M.Gamcp = 1.5;
    M.Rck = 25000;
    M.fck = 20000;
    M.fyk = 450000;
    M.Gams = 1.15;
    M.Es = 2e8;
    M.epcy = 0.002;
    M.epcu = 0.0035;
    M.epsu = M.epsuR = 0.0675;
    M.epsuP = 500;
    M.Ep = 1.95e8;
    M.Er = 3.51e8;
    M.eruF = 0.0069;
    M.eruFl = 0.0046;
    M.Kcr = 3.0;
    M.YrdA = M.YrdF = M.YrdT = 1.2;
    M.Ga = 1730000;
    M.mr = 18;
    M.setMf(2, 15);
    M.setmp(2, 15);
    M.LCc = M.LCs = 3;
    M.MediTag = 2;
    M.na = 0.95;
    M.Nl = 0.8;
    M.TensLimiti();
    S.Cageo(15, 15, 0, 18);

    TAGLIO& T = P.VerTaglio();
    T.setSt(1, 1, 0.008);
    T.setSt(1, 2, 0.20);
    T.setSt(1, 3, 2);
    T.NoFerriP = true;
    T.TipoConf = 1;  // as a new project has it
    T.teta = 45 * GradoProgramma;

    P.SezInterm = true;
    P.Mi = 20;
    P.Mqp = 40;
    P.Mfre = 50;
    P.Mra = 60;
    P.Vfre = 50;
    P.Vra = 60;
    P.Msd = 100;
    P.Vsd = 80;
}

}  // namespace miradux::prova
