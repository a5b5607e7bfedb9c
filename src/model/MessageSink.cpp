#include "model/MessageSink.h"

namespace miradux {

void MessageSink::mostra(const std::string& titolo, const std::string& testo, MsgIcon icona) {
    if (depth_ > 0 && !shown_.emplace(titolo, testo).second) return;
    show(Messaggio{titolo, testo, icona});
}

bool MessageSink::chiedi(const std::string&, const std::string&, MsgIcon) { return false; }

void MessageSink::beginOperation() {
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
