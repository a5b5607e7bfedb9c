#include "model/MessageSink.h"

#include <gtest/gtest.h>

using namespace miradux;

TEST(MessageSink, SameMessageOnceWithinAnOperationButAgainInTheNext) {
    RecordingSink s;
    {
        MessageOnce op(s);
        s.mostra("Attenzione!", "La deformazione nel cls supera i limiti ammissibili", MsgIcon::Warning);
        s.mostra("Attenzione!", "La deformazione nel cls supera i limiti ammissibili", MsgIcon::Warning);
        s.mostra("Attenzione!", "altro", MsgIcon::Warning);
    }
    s.mostra("Attenzione!", "altro", MsgIcon::Warning);
    s.mostra("Attenzione!", "altro", MsgIcon::Warning);  // outside an operation: shown each time
    ASSERT_EQ(s.messaggi.size(), 4u);
    EXPECT_EQ(s.messaggi[1].testo, "altro");
}
