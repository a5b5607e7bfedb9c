#include "checks/Fessurazione.h"

#include <gtest/gtest.h>

#include "materials/MATERIALI.h"
#include "model/SezCAP.h"
#include "model/SezioneDiProva.h"

namespace miradux {
namespace {

// Rectangle 0.30 × 0.50 m with one strand level of 6 cm² at height di, mp = 15; Rck 64 N/mm²:
// fctk = 0.7 · 0.27 · 64^(2/3) · 1000 = 3024 kN/m², 1.2 fctk = 3628.8 kN/m².
// Concrete: A = 0.15, centroid 0.25 from either edge.
// Homogenised (column 2), strands 15 · 0.0006 = 0.009 m² at depth d = 0.50 − di:
//   di = 0.15 (d = 0.35): A2 = 0.159, S = 0.0375 + 0.00315 = 0.04065, centroid 0.255660 below
//     the top and 0.244340 above the bottom; J about the top = 0.003125 + 0.15 · 0.0625
//     + 0.009 · 0.1225 = 0.0136025, J2 = 0.0136025 − 0.159 · 0.255660² = 0.00320991;
//     Wbottom = J2 / 0.244340 = 0.0131371, Wtop = J2 / 0.255660 = 0.0125554.
//   di = 0.05 (d = 0.45): S = 0.04155, centroid 0.261321 below the top, 0.238679 above the
//     bottom; J about the top = 0.0143225, J2 = 0.00346462; Wbottom = 0.0145158,
//     Wtop = 0.0132581.
// Prestress P = 600 kN: P / A2 = 3773.585 kN/m²; Mprec = P · (di − 0.25) about the concrete's
// centroid, P · (di − h2) about the homogenised one (h2 its height above the bottom):
//   di = 0.15: Mprec = −60, Mp = −60 + 600 · (0.25 − 0.244340) = −56.6038 kNm;
//   di = 0.05: Mprec = −120, Mp = −120 + 600 · (0.25 − 0.238679) = −113.2075 kNm.
// Bottom fibre at −1.2 fctk: P/A2 − Mp/Wb − M/Wb = −3628.8 → M = (3628.8 + 3773.585)·Wb − Mp;
// top fibre: P/A2 + Mp/Wt − Mn/Wt = −3628.8 → Mn = (3628.8 + 3773.585)·Wt + Mp.
TEST(Fessurazione, PrestressOnTheHomogenisedSectionMovesBothCrackingMoments) {
    struct Caso {
        const char* nome;
        double di, Pfin, Mprec;
        double pos, neg;
    } casi[] = {
        // 3628.8 · 0.0131371 = 47.672; 3628.8 · 0.0125554 = 45.561.
        {"senza precompressione", 0.15, 0, 0, 47.672, 45.561},
        // 7402.385 · 0.0131371 + 56.604 = 153.849; 7402.385 · 0.0125554 − 56.604 = 36.336.
        {"cavo a 15 cm", 0.15, 600, -60, 153.849, 36.336},
        // 7402.385 · 0.0145158 + 113.208 = 220.659; 7402.385 · 0.0132581 − 113.208 = −15.066:
        // the prestress alone stretches the top fibre beyond 1.2 fctk.
        {"cavo a 5 cm", 0.05, 600, -120, 220.659, -15.066},
    };
    MATERIALI M;
    M.Rck = 64000;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SezCAP S = prova::rettangolo();
        prova::aggiungiTrefoli(S, 0.0006, c.di);
        S.Cageo(15, 15, 0, 18);
        const MomentiFessurazione m = MomentiPrimaFessurazione(S, M, c.Pfin, c.Mprec);
        EXPECT_NEAR(m.pos, c.pos, 1e-3);
        EXPECT_NEAR(m.neg, c.neg, 1e-3);
    }
}

}  // namespace
}  // namespace miradux
