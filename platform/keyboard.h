#pragma once
#include <optional>
#include <utility>

#include "platform/key.h"

namespace quorbit {

// Source of key presses. Keys are never echoed by the keyboard itself.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Waits for the next key. A negative timeout waits for ever; a timeout of
    // zero or more gives up after that many milliseconds and returns nothing.
    std::optional<Key> read(int timeoutMs) {
        if (const std::optional<Key> back = std::exchange(pushedBack_, std::nullopt)) return back;
        return readKey(timeoutMs);
    }
    Key next() { return *read(-1); }
    // Puts a key back to be read first, as a key typed to end a pause stays
    // in the keyboard buffer for whatever reads next.
    void pushBack(Key key) { pushedBack_ = key; }

protected:
    virtual std::optional<Key> readKey(int timeoutMs) = 0;

private:
    std::optional<Key> pushedBack_;
};

}  // namespace quorbit
