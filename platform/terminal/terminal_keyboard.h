#pragma once
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_renderer.h"
#include "platform/terminal/terminal_session.h"

namespace quorbit {

// The keyboard of the real terminal. Before it waits it shows the screen
// model (so whatever the program drew is on the terminal while the user
// decides); while it waits it redraws after a resize and ends the wait with
// TerminalSignal when the program is told to stop. Keys typed while the
// terminal is too small to show the screen are dropped.
class TerminalKeyboard final : public Keyboard {
public:
    TerminalKeyboard(TerminalSession& session, const Screen& screen);

    std::optional<Key> readKey(int timeoutMs) override;

    // Shows the screen now, without waiting for a key.
    void present() { renderer_.present(screen_); }

private:
    // The next key decoded, learning a new terminal size first; keys typed
    // while the terminal is too small for the screen are dropped.
    std::optional<Key> nextKey();

    TerminalSession& session_;
    const Screen& screen_;
    TerminalRenderer renderer_;
    KeyDecoder decoder_;
};

}  // namespace quorbit
