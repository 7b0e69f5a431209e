#include "platform/terminal/terminal_keyboard.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/terminal/frame.h"
#include "platform/terminal/terminfo_keys.h"

namespace quorbit {
namespace {

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TerminalKeyboard::TerminalKeyboard(TerminalSession& session, const Screen& screen)
    : session_(session), screen_(screen) {
    addTerminfoKeys(decoder_);
}

std::optional<Key> TerminalKeyboard::nextKey() {
    if (session_.takeResize()) renderer_.invalidate();
    while (auto key = decoder_.next()) {
        // While the notice stands in place of the screen, a key would act on
        // what the user cannot see: it is dropped.
        if (frameFits(session_.lines(), session_.columns())) return key;
    }
    return std::nullopt;
}

std::optional<Key> TerminalKeyboard::readKey(int timeoutMs) {
    const std::int64_t start = nowMs();
    const std::optional<std::int64_t> giveUp =
        timeoutMs < 0 ? std::nullopt : std::optional<std::int64_t>(start + timeoutMs);
    for (;;) {
        session_.throwIfSignalled();
        if (auto key = nextKey()) return key;
        renderer_.present(screen_);

        // Wake for whichever comes first: the caller's limit or the moment a
        // lone ESC becomes the Escape key.
        const std::int64_t now = nowMs();
        std::optional<std::int64_t> wakeAt = giveUp;
        if (const auto d = decoder_.deadline()) wakeAt = wakeAt ? std::min(*wakeAt, *d) : *d;
        const int waitMs =
            wakeAt ? static_cast<int>(std::clamp<std::int64_t>(*wakeAt - now, 0, 1'000'000)) : -1;

        std::array<std::uint8_t, 256> bytes{};
        const std::size_t got = session_.readInput(bytes, waitMs);
        const std::int64_t arrived = nowMs();
        for (std::size_t i = 0; i < got; ++i) decoder_.feed(bytes[i], arrived);
        decoder_.expire(arrived);
        if (auto key = nextKey()) return key;
        if (giveUp && arrived >= *giveUp) {
            session_.throwIfSignalled();
            return std::nullopt;
        }
    }
}

}  // namespace quorbit
