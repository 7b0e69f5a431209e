/*
 * Feeds queued keys to the program, telling pauses from ordinary reads by the sign of the timeout.
 */
#include "platform/doubles/scripted_keyboard.h"

namespace quorbit {

std::optional<Key> ScriptedKeyboard::readKey(int timeoutMs) {
    if (timeoutMs >= 0) {
        // Only the front key counts: a marked key behind an ordinary one stays hidden from the
        // pause until that one is read.
        if (!keys_.empty() && keys_.front().duringPause) {
            Key k = keys_.front().key;
            keys_.pop_front();
            return k;
        }
        return std::nullopt;
    }
    if (keys_.empty()) throw ScriptEnded();
    ++reads_;
    Key k = keys_.front().key;
    keys_.pop_front();
    return k;
}

ScriptedKeyboard& ScriptedKeyboard::press(Key key) {
    keys_.push_back({key, false});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view text) {
    for (char c : text) press(Key::ordinary(static_cast<std::uint8_t>(c)));
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::duringPause(Key key) {
    keys_.push_back({key, true});
    return *this;
}

}  // namespace quorbit
