#include "checks/Deformata.h"

#include <gtest/gtest.h>

#include <vector>

using namespace miradux;

// DefY with Xn ≠ 0: EcSup·(Xn − Y)/Xn; with Xn = 0: EcInf·Y/Htot.
TEST(DefY, StrainAtADepth) {
    struct Caso {
        double Y, Xn, EcSup, EcInf, Htot, atteso;
    };
    const std::vector<Caso> casi = {
        {0.1, 0.2, 0.0035, 0, 0.5, 0.00175},       // 0.0035·(0.2 − 0.1)/0.2
        {0.1, 0.2, 0.0035, -0.01, 0.5, 0.00175},   // EcInf not read when Xn ≠ 0
        {0.3, 0.2, 0.0035, 0, 0.5, -0.00175},      // 0.0035·(0.2 − 0.3)/0.2: tension below the axis
        {0.25, 0, 0, 0, 0.5, 0},
        {0.25, 0, 0, -0.01, 0.5, -0.005},          // −0.01·0.25/0.5
        {0.25, 0, 0.002, -0.01, 0, 0},             // no section height: no strain instead of a division by 0
    };
    for (const auto& c : casi) EXPECT_NEAR(DefY(c.Y, c.Xn, c.EcSup, c.EcInf, c.Htot), c.atteso, 1e-15) << c.Y << " " << c.Xn;
}
