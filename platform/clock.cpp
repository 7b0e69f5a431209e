/*
 * Reads the local date from the system and waits by reading the keyboard with a timeout.
 */
#include "platform/clock.h"

#include <ctime>

namespace quorbit {

CalendarDate SystemClock::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SystemClock::pause(double seconds, Keyboard& keyboard) {
    if (seconds <= 0) return;
    // 1.5 seconds become a timeout of 1500 milliseconds; anything below one millisecond is cut
    // off.
    if (const std::optional<Key> key = keyboard.read(static_cast<int>(seconds * 1000)))
        keyboard.pushBack(*key);
}

}  // namespace quorbit
