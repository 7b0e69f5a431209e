#pragma once
#include <functional>

#include "platform/clock.h"

namespace quorbit {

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
