#pragma once
#include <deque>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/program_end.h"

namespace quorbit {

// Thrown when a scenario has used up its keys: the scenario is over.
class ScriptEnded : public ProgramEnd {
public:
    ScriptEnded() : ProgramEnd("the key script has ended") {}
    int exitStatus() const override { return 0; }
};

// Keys for tests, taken in order. A key marked "during pause" is the only
// kind a pause sees; every other key waits for an ordinary read.
class ScriptedKeyboard final : public Keyboard {
public:
    std::optional<Key> readKey(int timeoutMs) override;

    ScriptedKeyboard& press(Key key);
    ScriptedKeyboard& type(std::string_view text);  // ordinary codes, byte by byte
    ScriptedKeyboard& enter() { return press(Key::ordinary(13)); }
    ScriptedKeyboard& line(std::string_view text) { return type(text).enter(); }
    ScriptedKeyboard& fkey(int n) { return press(functionKey(n)); }
    ScriptedKeyboard& duringPause(Key key);

    std::size_t pending() const { return keys_.size(); }
    long readCount() const { return reads_; }

private:
    struct Scripted {
        Key key;
        bool duringPause;
    };
    std::deque<Scripted> keys_;
    long reads_ = 0;
};

}  // namespace quorbit
