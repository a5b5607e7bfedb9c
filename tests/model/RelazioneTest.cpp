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

// The job heading opens every chapter: its control characters are printed as the messages
// escape them, not sent raw to the screen or the printer, and a long heading is not cut.
TEST(IntestazioneCapitolo, ControlCharactersOfTheHeadingAreEscapedAndNothingIsCut) {
    const std::string coda(50, 'x');
    const std::string t =
        IntestazioneCapitolo("Quorin_P MIRADUX", "Verifica", "Trave\x1B[2J\tcampata \u00E0\x7F " + coda);
    EXPECT_NE(t.find("\r\n         Trave\\x1B[2J\\tcampata \u00E0\\x7F " + coda + "\r\n\r\n"), std::string::npos) << t;
    for (char c : {'\x1B', '\t', '\x7F'}) EXPECT_EQ(t.find(c), std::string::npos) << int(c);
}
