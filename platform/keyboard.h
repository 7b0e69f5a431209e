#pragma once
#include <optional>

#include "platform/key.h"

namespace quorbit {

// Source of key presses. Keys are never echoed by the keyboard itself.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Waits for the next key. A negative timeout waits for ever; a timeout of
    // zero or more gives up after that many milliseconds and returns nothing.
    virtual std::optional<Key> read(int timeoutMs) = 0;
    Key next() { return *read(-1); }
};

}  // namespace quorbit
