#pragma once

#include "platform/keyboard.h"

namespace quorbit {

struct CalendarDate {
    int year = 1993;  // four digits
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate today() const = 0;
    // Waits the given number of seconds; a key press ends the wait early and
    // stays for whatever reads next, so a user who starts typing while a
    // message is shown loses nothing of what he typed.
    virtual void pause(double seconds, Keyboard& keyboard) = 0;
};

// The machine's own clock and real waits.
class SystemClock final : public Clock {
public:
    CalendarDate today() const override;
    void pause(double seconds, Keyboard& keyboard) override;
};

}  // namespace quorbit
