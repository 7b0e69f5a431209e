/*
 * Checks that the net worth menu survives a failing drive and damaged files without spoiling an
 * account. For the drive, each editing dialogue is replayed in a fresh scenario with the fault
 * moved one step further, until a run meets no fault. For the files, the same repeatable noise is
 * cut to different lengths and put in place of the records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/networth/net_worth_scenario.h"

namespace quorbit {
namespace {

using testing::assetBytes;
using testing::liabilityBytes;
using testing::NetWorthScenario;

struct Dialogue {
    const char* what;
    const char* file;
    std::string before;
    // A function rather than a string of keys, because every attempt has a new keyboard to fill.
    std::function<void(ScriptedKeyboard&)> keys;
    std::string after;
};

// The dialogue run with the drive failing at step 1, 2, 3 ... until it gets
// through: each time the file is the old one or holds the whole change, and
// a failure shows the trap's message.
void failEveryStep(const Dialogue& d, bool forGood) {
    // A dialogue of 12 drive steps would fail at 1 to 12 and get through at 13. The limit of 100
    // stops a dialogue that never gets through.
    for (long step = 1;; ++step) {
        ASSERT_LT(step, 100) << d.what;
        NetWorthScenario s;
        if (!d.before.empty()) s.putInAccount(d.file, d.before);
        d.keys(s.keys);
        // Set only after the old file is in place, so the fault strikes the program and not the
        // preparation.
        s.drive.failAt(step, forGood);
        s.start();
        const bool faulted = s.drive.faultHappened();
        s.drive.failAt(0);
        const std::string now = s.account(d.file);
        EXPECT_TRUE(now == d.before || now == d.after) << d.what << " step " << step;
        // Without a fault the old contents are no longer good enough: the change must be there.
        if (!faulted) {
            EXPECT_EQ(now, d.after) << d.what;
            EXPECT_TRUE(s.onNetWorthMenu()) << d.what;
            return;
        }
        EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR")) << d.what << " step " << step;
    }
}

TEST(NetWorthFaults, AddChangeAndDeleteAreWholeOrNotAtAll) {
    const std::string two = assetBytes("HOUSE", 1, 2) + assetBytes("CAR", 3, 4);
    const Dialogue dialogues[] = {
        {"create", "ASSETS", "",
         [](ScriptedKeyboard& k) { k.type("2").line("HOUSE").line("1").line("2").enter().type("n"); },
         assetBytes("HOUSE", 1, 2)},
        {"add", "LIABIL", liabilityBytes("LOAN", 5),
         [](ScriptedKeyboard& k) { k.type("7").line("CARD").line("6").enter().type("n"); },
         liabilityBytes("LOAN", 5) + liabilityBytes("CARD", 6)},
        {"change", "ASSETS", two,
         [](ScriptedKeyboard& k) {
             k.type("4").line("2").line("BOAT").line("7").line("8").enter().type("n");
         },
         assetBytes("HOUSE", 1, 2) + assetBytes("BOAT", 7, 8)},
        {"delete", "ASSETS", two, [](ScriptedKeyboard& k) { k.type("5").line("1").line("1").type("n"); },
         assetBytes(" ", 0, 0) + assetBytes("CAR", 3, 4)},
    };
    // Once with a single failing step, after which the drive works again, and once with a drive
    // that stays broken.
    for (const Dialogue& d : dialogues) {
        failEveryStep(d, false);
        failEveryStep(d, true);
    }
}

TEST(NetWorthFaults, CorruptFilesGiveAStatementWithoutHarm) {
    std::string noise;
    // The factor is odd, so every run of 256 bytes holds each byte value once, and the noise is
    // the same in every run of the test.
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
    // Less than one record, exactly 40 records of 63 bytes, and three records with 17 bytes of a
    // fourth.
    for (const std::string& bytes :
         {std::string("SHORT"), noise.substr(0, 63 * 40), noise.substr(0, 63 * 3 + 17)}) {
        NetWorthScenario s;
        s.putInAccount("ASSETS", bytes);
        s.putInAccount("LIABIL", bytes);
        s.putInAccount("PTF", bytes);
        s.keys.type("0");
        // How many pauses the noise causes is not fixed, so there are plenty of keys; those left
        // over must not lead away from the menu.
        for (int i = 0; i < 200; ++i) s.keys.type(" ");
        s.start();
        EXPECT_TRUE(s.onNetWorthMenu());
        s.keys.type("1").type(" ");
        s.run();
        EXPECT_TRUE(s.onNetWorthMenu());
        EXPECT_EQ(s.printer.bytes().back(), '\f');
        EXPECT_EQ(s.account("ASSETS"), bytes) << "the statement only reads";
    }
}

// An asset file of more records than its 40 is damaged: the statement turns
// it down with the trap's message, as an oversized investment file is, and
// leaves it as it is.
TEST(NetWorthFaults, AnAssetFileLongerThanAnyIsTurnedDownUnread) {
    std::string noise;
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
    NetWorthScenario s;
    // All 5,000 bytes, or 79 whole records and 23 bytes over, well past the 2,520 bytes of a full
    // file.
    s.putInAccount("ASSETS", noise);
    s.keys.type("0");
    s.start();
    s.run();
    EXPECT_TRUE(s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
    EXPECT_FALSE(s.onNetWorthMenu());
    EXPECT_EQ(s.account("ASSETS"), noise);
}

}  // namespace
}  // namespace quorbit
