#pragma once
// The materials of a new project, as the new-project procedure sets them, for the tests
// of the materials model. Values in kN/m² and pure numbers.

#include "materials/MATERIALI.h"

namespace miradux::test {

inline void materialiNuovoProgetto(MATERIALI& m) {
    m.Rck = 25000;
    m.fck = 0.83 * m.Rck;  // 20750
    m.Gamcp = 1.5;
    m.alfa = 0.85;
    m.mg = 0.8;
    m.Es = 210000000;
    m.fyk = 315000;
    m.Gams = 1.15;
    m.setMf(1, 7);
    m.setMf(2, 15);
    m.setMf(3, 6);
    m.LCc = 3;
    m.LCs = 3;
    m.epcy = 0.002;
    m.epcu = 0.0035;
    m.FillMatCls();
    m.FillMatAor();
    m.Err = 390000000;
    m.ErrM = m.Err;
    m.Hmod = true;
    m.Hres = false;
    m.mr = 18;
    m.alfaFe = 0.9;
    m.Er = m.alfaFe * m.Err;  // 351000000
    m.ErM = m.Er;
    m.eruL = 0.8 / 100;
    m.eruLM = 0.8 / 100;
    m.Ga = 1730000;
    m.Yr = 1.1;
    m.YrdA = 1.2;
    m.YrdF = 1.0;
    m.YrdT = 1.2;
    m.YrdC = 1.1;
    m.na = 0.95;
    m.Nl = 0.8;
    m.tauAd = 5000;
    m.Kconc = 2.0;
    m.CodeIllim = false;
    m.TipoLegAcciaio = 0;
    m.epsu = 500;
    m.epsuR = 500;
    m.classeC = 2;
    m.classeA = 0;
    m.Kcr = 3.0;
    m.Kc = 1.0;
    m.eruF = m.na * m.eruL / m.Yr;
    m.eruFl = m.eruF / 1.5;
    m.ValoriNorma = true;
    m.Ep = 200000000;
    m.fpk = 1860000;
    m.fp1k = 1670000;
    m.Sspi = -1400000;
    m.GamP = 1.15;
    m.setmp(1, 7);
    m.setmp(2, 15);
    m.setmp(3, 6);
    m.TipoLegAcciaioP = 0;
    m.epsuP = 500;
    m.ValoriMediAs = false;
    m.ValoriMediCls = false;
    m.ValoriMediAp = false;
    m.MediFlex = 1;
    m.MediTag = 2;
    m.TensLimiti();
    m.FillMatApr();
}

}  // namespace miradux::test
