#pragma once
// The engine's messages shown as message boxes over the active window.

#include "model/MessageSink.h"

class QWidget;

namespace miradux {

class QtMessageSink : public MessageSink {
public:
    explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* p) { parent_ = p; }
    bool chiedi(const std::string& titolo, const std::string& testo) override;

protected:
    void show(const Messaggio& m) override;

private:
    QWidget* parent_;
};

}  // namespace miradux
