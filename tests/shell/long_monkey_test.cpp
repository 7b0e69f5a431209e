// A long monkey: seeded random keys, typed lines and function keys through
// every screen, on clean files and on files of random bytes. No key may
// crash the program, stop it on a fault of its own, keep it from asking for
// the next key (the watchdog on virtual time and on the drive's steps), or
// take it out of its data directory; after an episode on clean files the
// data directory passes its check.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "shell/console.h"
#include "tests/core/writing_dialogues.h"
#include "tests/support/data_check.h"
#include "tests/support/random_data_files.h"

namespace quorbit {
namespace {

using testing::Scenario;

// The keys of one run of ./test: a million in the normal build, spread over
// the seed groups (a test of its own each, so that ctest -j spreads them
// over the cores); the sanitizer build, many times slower, sends a tenth.
#ifdef QUORBIT_SANITIZED
constexpr long KeysPerRun = 100'000;
#else
constexpr long KeysPerRun = 1'000'000;
#endif
constexpr int SeedGroups = 10;
constexpr long KeysPerEpisode = 2'500;
// No key may make the program wait more often than this, or take more
// drive steps, before it asks for the next key.
constexpr long MostWaitsPerKey = 2'000;
constexpr long MostStepsPerKey = 200'000;

constexpr std::string_view TypedCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ /.,-*$";
constexpr std::string_view MenuKeys = "CcWwRrDdUuPpSsMm0123456789YyNnHh \r\r\r\x1B\x08";

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    Key nextKey() {
        const int kind = pick(100);
        if (kind < 55) return Key::ordinary(static_cast<std::uint8_t>(MenuKeys[pick(MenuKeys.size())]));
        if (kind < 70) return functionKey(1 + pick(10));
        if (kind < 80) {
            constexpr std::uint8_t Extended[] = {scan::Up,  scan::Down, scan::Left, scan::Right, scan::Home,
                                                 scan::End, scan::PgUp, scan::PgDn, scan::Ins,   scan::Del};
            return Key::extended(Extended[pick(std::size(Extended))]);
        }
        if (kind < 83) return Key::ordinary(static_cast<std::uint8_t>(pick(256)));
        return Key::ordinary(static_cast<std::uint8_t>(TypedCharacters[pick(TypedCharacters.size())]));
    }
    // A typed line: a few characters and Enter, as a user answers a prompt.
    std::vector<Key> nextLine() {
        std::vector<Key> keys;
        for (int n = pick(12); n > 0; --n)
            keys.push_back(
                Key::ordinary(static_cast<std::uint8_t>(TypedCharacters[pick(TypedCharacters.size())])));
        keys.push_back(Key::ordinary(keycode::Enter));
        return keys;
    }
    std::mt19937& random() { return random_; }
    int pick(std::size_t n) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_));
    }

private:
    std::mt19937 random_;
};

struct Tally {
    long keys = 0;
    long episodes = 0;
};

class LongMonkey : public ::testing::TestWithParam<int> {
protected:
    // One episode: a fresh program on clean or random files, keys until the
    // episode's share is sent (a program that ends is started again).
    void episode(Monkey& monkey, bool corrupt, long keys, Tally& tally) {
        auto s = start(monkey, corrupt);
        for (long sent = 0; sent < keys;) {
            std::vector<Key> batch =
                monkey.pick(6) == 0 ? monkey.nextLine() : std::vector<Key>{monkey.nextKey()};
            for (const Key key : batch) {
                send(*s, key, tally);
                ++sent;
                if (HasFatalFailure()) return;
                if (s->programEnded()) {
                    expectWhole(*s, corrupt);
                    s = start(monkey, corrupt);
                    break;
                }
            }
        }
        expectWhole(*s, corrupt);
        ++tally.episodes;
    }

private:
    std::unique_ptr<Scenario> start(Monkey& monkey, bool corrupt) {
        auto s = std::make_unique<Scenario>();
        if (corrupt)
            testing::corruptFiles(*s, monkey.random());
        else
            testing::putEveryKindOfFile(*s);
        s->stepped.setWatchdog(MostWaitsPerKey);
        s->drive.count(FaultyDrive::Counted::EveryAccess);
        return s;
    }

    void send(Scenario& s, Key key, Tally& tally) {
        // A drive that fails for good past the bound turns a loop over the
        // drive into errors, and the errors into waits the watchdog counts.
        s.drive.failAt(MostStepsPerKey, true);
        s.keys.press(key);
        ++tally.keys;
        ASSERT_NO_THROW(s.run()) << "key " << tally.keys << ", screen:\n" << s.screen.dump();
        ASSERT_FALSE(s.drive.faultHappened())
            << "key " << tally.keys << " took more than " << MostStepsPerKey << " drive steps";
        s.drive.failAt(0);
        s.pausedScreens.clear();
        if (s.programEnded()) return;
        const std::string directory = s.drive.currentDirectory();
        ASSERT_EQ(directory.rfind("C:\\FOLIO", 0), 0u) << "key " << tally.keys << ": " << directory;
    }

    static void expectWhole(const Scenario& s, bool corrupt) {
        const std::vector<std::string> faults = testing::brokenFiles(s);
        // Random files start out broken: there the check has only to run.
        if (!corrupt) {
            EXPECT_EQ(faults, std::vector<std::string>{});
        }
    }
};

TEST_P(LongMonkey, RandomKeysThroughEveryScreenLeaveNothingBroken) {
    const int group = GetParam();
    Tally tally;
    const long keys = KeysPerRun / SeedGroups;
    for (unsigned seed = 1; tally.keys < keys && !HasFatalFailure(); ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << group * 1000 + static_cast<int>(seed));
        Monkey monkey(static_cast<unsigned>(group) * 1000 + seed);
        episode(monkey, seed % 2 == 0, std::min(KeysPerEpisode, keys - tally.keys), tally);
    }
    const std::string summary = "monkey group " + std::to_string(group) + ": " + std::to_string(tally.keys) +
                                " keys sent, " + std::to_string(tally.episodes) + " episodes, " +
                                (HasFailure() ? "failures" : "0 failures");
    std::cout << summary << "\n";
    RecordProperty("summary", summary);
}

INSTANTIATE_TEST_SUITE_P(SeedGroup, LongMonkey, ::testing::Range(0, SeedGroups));

// The watchdog itself: a screen that waits for ever without asking for a
// key, by timed reads or by pauses, is stopped and named.
TEST(MonkeyWatchdog, AScreenThatNeverAsksForTheNextKeyIsCaught) {
    const std::function<void(App&)> hangs[] = {
        [](App& app) {
            for (;;) app.io.keyboard.read(10);
        },
        [](App& app) {
            for (;;) pause(app, 1);
        },
    };
    for (const auto& hang : hangs) {
        Scenario s;
        s.stepped.setWatchdog(MostWaitsPerKey);
        EXPECT_THROW(s.runScreen(hang), testing::WatchdogExpired);
    }
}

}  // namespace
}  // namespace quorbit
