/*
 * Tests RecordingSink, which records shown messages and questions instead of displaying them, and
 * the two scopes that filter it. MessageOnce drops a repeat of a message already shown within its
 * lifetime. MessaggiTrattenuti holds shown messages while any holder is alive and shows them in
 * order when the outermost one releases. Questions are never held.
 */
#include "model/MessageSink.h"

#include <gtest/gtest.h>

using namespace miradux;

// Inside the operation the second identical warning is dropped, which leaves two messages. Outside
// it both "altro" calls are recorded, which gives four, and the second message is the first
// "altro".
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

TEST(MessageSink, HeldMessagesShowInTheirOrderOnTheLastRelease) {
    RecordingSink s;
    s.risposta = true;
    const Messaggio uno{"Attenzione!", "uno", MsgIcon::Warning}, due{"Attenzione!", "due", MsgIcon::NoIcon};
    {
        MessaggiTrattenuti fuori(&s);
        {
            // The inner holder ends first, but the outer one still holds, so nothing is shown yet.
            MessaggiTrattenuti dentro(&s);
            MessageOnce op(s);
            s.mostra(uno.titolo, uno.testo, uno.icona);
            s.mostra(uno.titolo, uno.testo, uno.icona);  // once within the operation
            EXPECT_TRUE(s.chiedi("Attenzione!", "Vuoi continuare ?"));  // a question is asked at once
        }
        s.mostra(due.titolo, due.testo, due.icona);
        EXPECT_TRUE(s.messaggi.empty());
        EXPECT_EQ(s.domande.size(), 1u);
        // An explicit release shows the held messages; the duplicate dropped by MessageOnce never
        // reaches the queue.
        fuori.rilascia();
        EXPECT_EQ(s.messaggi, (std::vector<Messaggio>{uno, due}));
    }  // released already: its end shows nothing again
    s.mostra(due.titolo, due.testo, due.icona);
    EXPECT_EQ(s.messaggi, (std::vector<Messaggio>{uno, due, due}));
    MessaggiTrattenuti silenzioso(nullptr);  // a silent caller holds nothing
}
