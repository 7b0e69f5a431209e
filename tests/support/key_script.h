#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace quorbit::testing {

// Keys written as text: ordinary characters as they are ("\r" is Enter) and
// a function key as {F1} ... {F10}, {UP}, {DOWN}. Tables of dialogues read
// more easily this way than as chains of calls.
inline std::vector<Key> keysOf(std::string_view script) {
    std::vector<Key> keys;
    for (std::size_t at = 0; at < script.size(); ++at) {
        if (script[at] == '{') {
            const std::size_t end = script.find('}', at);
            const std::string_view name = script.substr(at + 1, end - at - 1);
            if (name == "UP")
                keys.push_back(Key::extended(scan::Up));
            else if (name == "DOWN")
                keys.push_back(Key::extended(scan::Down));
            else
                keys.push_back(functionKey(std::stoi(std::string(name.substr(1)))));
            at = end;
            continue;
        }
        keys.push_back(Key::ordinary(static_cast<std::uint8_t>(script[at])));
    }
    return keys;
}

}  // namespace quorbit::testing
