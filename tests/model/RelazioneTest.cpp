#include "model/Relazione.h"

#include <gtest/gtest.h>

using namespace miradux;

TEST(ParoleDiConteggio, SingularOnlyForOne) {
    EXPECT_EQ(Nastri(1), " nastro ");
    EXPECT_EQ(Strati(1), " strato ");
    for (int n : {0, 2, 3, -1}) {
        EXPECT_EQ(Nastri(n), " nastri ") << n;
        EXPECT_EQ(Strati(n), " strati ") << n;
    }
}
