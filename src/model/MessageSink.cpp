/*
 * Delivers engine messages in two ways. Inside an operation, each title-and-text pair is shown at
 * most once. While the sink is held, messages are queued and shown in order on the last release.
 * Operations and holds are counted, so nested guards only act at their outermost level.
 */
#include "model/MessageSink.h"

namespace miradux {

void MessageSink::mostra(const std::string& titolo, const std::string& testo, MsgIcon icona) {
    // The key for duplicates is the title and text only. The same text with another icon still
    // counts as already shown.
    if (depth_ > 0 && !shown_.emplace(titolo, testo).second) return;
    if (held_ > 0)
        waiting_.push_back(Messaggio{titolo, testo, icona});
    else
        show(Messaggio{titolo, testo, icona});
}

void MessageSink::rilascia() {
    // A release without a matching hold is ignored, and only the release that brings the count
    // back to zero shows the queue.
    if (held_ == 0 || --held_ > 0) return;
    // A message given while these show (a message box runs its own loop) shows at once.
    std::vector<Messaggio> attesi;
    // The queue is swapped out before showing, so a message given during show goes straight to
    // show, because held_ is zero by then.
    attesi.swap(waiting_);
    for (const Messaggio& m : attesi) show(m);
}

bool MessageSink::chiedi(const std::string&, const std::string&, MsgIcon) { return false; }

void MessageSink::beginOperation() {
    // The set of shown messages is cleared only when the outermost operation starts and when it
    // ends. A surplus end is ignored.
    if (depth_++ == 0) shown_.clear();
}

void MessageSink::endOperation() {
    if (depth_ > 0 && --depth_ == 0) shown_.clear();
}

bool RecordingSink::chiedi(const std::string& titolo, const std::string& testo, MsgIcon icona) {
    domande.push_back(Messaggio{titolo, testo, icona});
    return risposta;
}

}  // namespace miradux
