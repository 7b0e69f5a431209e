#include "platform/doubles/virtual_clock.h"

namespace quorbit {

void VirtualClock::pause(double seconds, Keyboard& keyboard) {
    ++pauses_;
    paused_ += seconds;
    if (observer_) observer_(seconds);
    // Like the real clock, a pause of no time does not look at the keyboard.
    if (seconds <= 0) return;
    if (const std::optional<Key> key = keyboard.read(0)) keyboard.pushBack(*key);
}
}  // namespace quorbit
