#pragma once
#include <array>
#include <functional>
#include <optional>

#include "platform/key.h"
#include "shell/transfer.h"

namespace quorbit {

// What an armed function key does. An escape action abandons the current
// activity for good and goes to its screen; a pop-up action runs and then
// the interrupted read carries on where it was.
struct HotKeyAction {
    enum class Kind { Escape, PopUp };
    Kind kind = Kind::Escape;
    ScreenFn run;

    static HotKeyAction escape(ScreenFn fn) { return {Kind::Escape, std::move(fn)}; }
    static HotKeyAction popUp(ScreenFn fn) { return {Kind::PopUp, std::move(fn)}; }
};

// The function keys F1 to F10 with their armed actions. Arming sets the
// action and enables the key; disarming disables it and keeps the action;
// enabling brings the last action back. The table lives across screens.
class HotKeyTable {
public:
    void arm(int key, HotKeyAction action);
    void disarm(int key);
    void enable(int key);
    // The action a key would take now, or nothing when it is unarmed or off.
    const HotKeyAction* active(int key) const;
    const HotKeyAction* active(Key key) const { return active(functionKeyNumber(key)); }

private:
    struct Entry {
        std::optional<HotKeyAction> action;
        bool enabled = true;
    };
    std::array<Entry, 10> keys_{};
};

}  // namespace quorbit
