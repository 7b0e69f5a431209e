/*
 * Pins down how the scripted keyboard and the virtual clock work together, since the other tests
 * build their timing on it. Keys come out in script order, a pause looks at the next key without
 * losing it, and reading past the end stops the scenario.
 */
#include <gtest/gtest.h>

#include "platform/doubles/scripted_keyboard.h"
#include "platform/doubles/virtual_clock.h"

namespace quorbit {
namespace {

constexpr Key A = Key::ordinary('A');
constexpr Key B = Key::ordinary('B');

TEST(VirtualClock, APauseIsEndedOnlyByAKeyTypedDuringItWhichStaysForTheNextRead) {
    ScriptedKeyboard keys;
    keys.duringPause(B).press(A);
    VirtualClock clock;
    // B ends this pause and is held for the next read, leaving only A pending.
    clock.pause(2, keys);
    EXPECT_EQ(keys.pending(), 1u);
    clock.pause(3, keys);  // the ordinary key waits for the next read
    EXPECT_EQ(keys.next(), B);
    EXPECT_EQ(keys.next(), A);
    clock.pause(0.5, keys);  // with the script used up a pause just passes
    EXPECT_EQ(clock.pauseCount(), 3);
    // 2 + 3 + 0.5: a pause ended by a key still counts in full.
    EXPECT_DOUBLE_EQ(clock.secondsPaused(), 5.5);
    EXPECT_THROW(keys.next(), ScriptEnded);
}

TEST(VirtualClock, APauseOfNoTimeTakesNoKey) {
    ScriptedKeyboard keys;
    keys.duringPause(B);
    VirtualClock clock;
    clock.pause(0, keys);
    EXPECT_EQ(keys.pending(), 1u);
}

TEST(ScriptedKeyboard, GivesTheScriptInOrderThenEndsTheScenario) {
    ScriptedKeyboard keys;
    keys.line("A1").fkey(10).press(Key::extended(scan::Up));
    const Key expected[] = {A, Key::ordinary('1'), Key::ordinary(keycode::Enter), Key::extended(scan::F10),
                            Key::extended(scan::Up)};
    for (const Key& key : expected) EXPECT_EQ(keys.read(-1), key);
    EXPECT_EQ(keys.readCount(), 5);
    // With the script used up, a read with a time limit returns nothing, while one without a limit
    // (-1) throws.
    EXPECT_EQ(keys.read(100), std::nullopt);
    EXPECT_THROW(keys.read(-1), ScriptEnded);
}

}  // namespace
}  // namespace quorbit
