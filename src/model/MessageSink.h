#pragma once
// Messages that the engine gives from inside a calculation. The engine never opens a
// window: it hands title, text and icon to a sink; the application shows them in a
// message box, the tests record them.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace miradux {

enum class MsgIcon { Critical, Warning, Question, Information, NoIcon };

// Title of the messages of a run of the checks, or of a check, that cannot be made.
inline constexpr const char* TitoloCalcoloImpossibile = "Impossibile eseguire il calcolo!";

struct Messaggio {
    std::string titolo;
    std::string testo;
    MsgIcon icona = MsgIcon::Information;
    bool operator==(const Messaggio&) const = default;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;

    // Shows a message. Inside an operation (see MessageOnce) a message already shown
    // in that operation is not shown again.
    void mostra(const std::string& titolo, const std::string& testo, MsgIcon icona);

    // Yes/No question with the question icon; the default sink answers No.
    bool chiedi(const std::string& titolo, const std::string& testo) {
        return chiedi(titolo, testo, MsgIcon::Question);
    }
    // The same with the given icon (NoIcon: a question shown without one).
    virtual bool chiedi(const std::string& titolo, const std::string& testo, MsgIcon icona);

    void beginOperation();
    void endOperation();

    // While held (see MessaggiTrattenuti) the messages wait, and show in their order on the
    // last release: a window fills itself whole before they show over it. Questions are
    // asked at once.
    void trattieni() { ++held_; }
    void rilascia();

protected:
    virtual void show(const Messaggio& m) = 0;

private:
    int depth_ = 0;
    std::set<std::pair<std::string, std::string>> shown_;
    int held_ = 0;
    std::vector<Messaggio> waiting_;
};

// Keeps messages for the tests and the command-line tools.
class RecordingSink : public MessageSink {
public:
    std::vector<Messaggio> messaggi;
    bool risposta = false;  // answer to questions
    using MessageSink::chiedi;
    bool chiedi(const std::string& titolo, const std::string& testo, MsgIcon icona) override;
    std::vector<Messaggio> domande;  // the questions asked, with their icons

protected:
    void show(const Messaggio& m) override { messaggi.push_back(m); }
};

// Sink that drops everything, for callers that do not care.
class NullSink : public MessageSink {
protected:
    void show(const Messaggio&) override {}
};

// What a calculation needs to speak: the sink of its messages (null: silent) and the
// decimal separator of the numbers that the messages quote.
struct Avvisi {
    MessageSink* sink = nullptr;
    char separatore = '.';
};

// One operation (one run of the checks, one solution, one drawing): within it each
// message is given once. Operations nest: an inner one (a solution inside a run) does not
// let a message of the outer one through again.
class MessageOnce {
public:
    explicit MessageOnce(MessageSink& s) : s_(&s) { s_->beginOperation(); }
    // A null sink (a silent caller) makes no operation.
    explicit MessageOnce(MessageSink* s) : s_(s) {
        if (s_) s_->beginOperation();
    }
    ~MessageOnce() {
        if (s_) s_->endOperation();
    }
    MessageOnce(const MessageOnce&) = delete;
    MessageOnce& operator=(const MessageOnce&) = delete;

private:
    MessageSink* s_;
};

// Holds the messages of a sink (null: none) until released, or until it ends.
class MessaggiTrattenuti {
public:
    explicit MessaggiTrattenuti(MessageSink* s) : s_(s) {
        if (s_) s_->trattieni();
    }
    ~MessaggiTrattenuti() { rilascia(); }
    void rilascia() {
        if (s_) s_->rilascia();
        s_ = nullptr;
    }
    MessaggiTrattenuti(const MessaggiTrattenuti&) = delete;
    MessaggiTrattenuti& operator=(const MessaggiTrattenuti&) = delete;

private:
    MessageSink* s_;
};

}  // namespace miradux
