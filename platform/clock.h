#pragma once
#include <functional>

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

// Test time: nothing waits; each pause is recorded. Only keys a script marks
// as typed during a pause end one (see ScriptedKeyboard).
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(CalendarDate date = {}) : date_(date) {}
    CalendarDate today() const override { return date_; }
    void setToday(CalendarDate date) { date_ = date; }
    void pause(double seconds, Keyboard& keyboard) override;

    double secondsPaused() const { return paused_; }
    int pauseCount() const { return pauses_; }
    // Called at the start of every pause, so a test can see a message that
    // is shown only for the length of a pause.
    void onPause(std::function<void(double seconds)> observer) { observer_ = std::move(observer); }

private:
    CalendarDate date_;
    double paused_ = 0;
    int pauses_ = 0;
    std::function<void(double)> observer_;
};

}  // namespace quorbit
