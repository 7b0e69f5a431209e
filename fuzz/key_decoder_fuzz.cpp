// The key decoder takes any bytes at any pace: every key it gives is a key
// of the PC keyboard, and once time has passed nothing stays pending.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "platform/terminal/key_decoder.h"

using namespace quorbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    KeyDecoder decoder;
    // Some terminal's own sequences first, as a terminfo entry gives them.
    for (int n = input.byte() % 4; n > 0; --n)
        decoder.addSequence(input.take(input.byte() % 8), Key::extended(59));
    std::int64_t now = 0;
    for (const char c : input.rest()) {
        const auto byte = static_cast<std::uint8_t>(c);
        // High bytes also stand for pauses between keystrokes.
        if (byte == 0xFF) now += 150;
        decoder.feed(byte, now);
        now += 1;
        while (const auto key = decoder.next())
            if (key->isExtended() && key->scan == 0) fuzzing::broken("an extended key has a scan code");
    }
    decoder.expire(now + 10'000);
    while (decoder.next()) {
    }
    if (decoder.deadline()) fuzzing::broken("nothing waits once the time is up");
    return 0;
}
