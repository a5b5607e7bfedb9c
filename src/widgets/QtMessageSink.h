#pragma once
// The engine's messages shown as message boxes over the active window, and the message
// box that every window of the program uses.

#include "model/MessageSink.h"

#include <QMessageBox>

class QWidget;

namespace miradux {

// A modal message box with the given title, text, icon and buttons, wide enough for the
// window manager to show its whole title. Returns the button pressed.
QMessageBox::StandardButton MostraMessaggio(QWidget* parent, QMessageBox::Icon icona, const QString& titolo,
                                            const QString& testo, QMessageBox::StandardButtons pulsanti,
                                            const QString& nome);

// The width a message box or a window of fixed size needs for the window manager to show
// the whole title.
int LarghezzaTitolo(const QString& titolo);

class QtMessageSink : public MessageSink {
public:
    explicit QtMessageSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* p) { parent_ = p; }
    QWidget* parent() const { return parent_; }
    using MessageSink::chiedi;
    bool chiedi(const std::string& titolo, const std::string& testo, MsgIcon icona) override;

protected:
    void show(const Messaggio& m) override;

private:
    QWidget* parent_;
};

// While it lives, the message boxes of `sink` (when it shows them) stand over `finestra`:
// closing one gives the focus back to that window, not to the main window behind it.
class MessaggiSopra {
public:
    MessaggiSopra(MessageSink& sink, QWidget* finestra);
    ~MessaggiSopra();
    MessaggiSopra(const MessaggiSopra&) = delete;
    MessaggiSopra& operator=(const MessaggiSopra&) = delete;

private:
    QtMessageSink* sink_;
    QWidget* prima_ = nullptr;
};

}  // namespace miradux
