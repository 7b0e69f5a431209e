/*
 * Keeps one action and one on/off flag per function key, with key n in slot n - 1. Numbers outside
 * 1 to 10 are ignored, and active returns null for them.
 */
#include "shell/hot_keys.h"

namespace quorbit {
namespace {
bool valid(int key) { return key >= 1 && key <= 10; }
}  // namespace

void HotKeyTable::arm(int key, HotKeyAction action) {
    if (!valid(key)) return;
    keys_[key - 1] = Entry{std::move(action), true};
}

void HotKeyTable::disarm(int key) {
    if (valid(key)) keys_[key - 1].enabled = false;
}

void HotKeyTable::enable(int key) {
    if (valid(key)) keys_[key - 1].enabled = true;
}

const HotKeyAction* HotKeyTable::active(int key) const {
    if (!valid(key)) return nullptr;
    const Entry& e = keys_[key - 1];
    // A fresh entry is enabled but has no action, so the flag alone is not enough.
    return e.enabled && e.action && e.action->run ? &*e.action : nullptr;
}

}  // namespace quorbit
