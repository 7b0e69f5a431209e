/*
 * Runs account creation and deletion over and over on a drive that fails at a different step each
 * time, then checks what is left on disk. forEachFaultStep gets two lambdas: one rebuilds the
 * FOLIO directory and runs a flow, the other judges the files, knowing the step and whether the
 * flow completed. STORE is judged in 32-byte records and PASSWORD in 8-byte ones, and each must be
 * wholly old or wholly new. The disk and the screen live in the shared Scenario, so a run has to
 * begin with startingState.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "accounts/create_account.h"
#include "accounts/data/account_store.h"
#include "accounts/delete_account.h"
#include "program/activity_screens.h"
#include "tests/platform/fault_loop.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Scenario;

// The drive fails at every step of a flow in turn. The flow runs on the
// test's own thread with all its keys given, so the injected fault reaches
// the fault loop instead of the error trap.
class AccountFaults : public ::testing::Test {
protected:
    // Rebuilds FOLIO from nothing, because the run before may have stopped with it half changed.
    // The last line makes the data directory current again, wherever that run stopped.
    void startingState(const std::string& storeBytes, const std::string& passwordBytes) {
        const fs::path folio = s.hostPath("FOLIO");
        fs::remove_all(folio);
        fs::create_directory(folio);
        // Counts whole 32-byte records only and makes no directory for a deleted one, whose first
        // byte is '!'. For the records ONE, !, THREE (96 bytes) n runs to 3, and ACNT1 and ACNT3
        // are made.
        for (long n = 1; n * 32 <= static_cast<long>(storeBytes.size()); ++n)
            if (storeBytes[static_cast<std::size_t>(32 * (n - 1))] != '!')
                fs::create_directory(folio / accountDirectoryName(n));
        s.writeFile("FOLIO/STORE", storeBytes);
        s.writeFile("FOLIO/PASSWORD", passwordBytes);
        s.hostDrive.changeDirectory(DataDirectory);
    }

    // Each run gets a new App and keyboard, so no program state passes from one step to the next.
    // A Transfer is the normal end of a flow and is swallowed here; any other exception passes on
    // to the caller. The keys have to answer the whole dialogue, as nothing is typed later.
    void runFlow(void (*flow)(App&), std::string_view keys) {
        ScriptedKeyboard keyboard;
        keyboard.type(keys);
        App app(Platform{s.screen, keyboard, s.clock, s.drive, s.printer, s.process});
        provideActivityScreens(app.activities);
        try {
            flow(app);
        } catch (const Transfer&) {
        }
    }

    // Cuts out record n, counted from 1 like the account numbers: record 2 of length 32 is bytes
    // 32 to 63. substr throws when the file ends before the record starts, which is why several
    // tests assert the file size first.
    std::string record(const std::string& file, std::size_t length, std::size_t n) const {
        return s.readFile(file).substr(length * (n - 1), length);
    }

    Scenario s;
};

// The free number 2 lies between two live accounts, so a write at a wrong offset would show in a
// neighbour. The keys give the name, Y for a password, PW with its Enter, and one more Enter for
// the box that announces it.
TEST_F(AccountFaults, CreatingLeavesWholeRecordsWhereverItStops) {
    const std::string store =
        encodeAccountRecord("ONE", 1) + encodeAccountRecord("!", 2) + encodeAccountRecord("THREE", 3);
    const std::string passwords = "ONE     NONE    NONE    ";
    // The changes of the disk fail in turn, then every access, reads and
    // changes of directory included.
    for (const auto counted : {FaultyDrive::Counted::Changes, FaultyDrive::Counted::EveryAccess}) {
        s.drive.count(counted);
        const long steps = testing::forEachFaultStep(
            s.drive,
            [&] {
                startingState(store, passwords);
                runFlow(createAccount, "TWO\ryPW\r\r");
            },
            [&](long step, bool completed) {
                // Three records of 32 bytes make 96: number 2 is written over in place, so the
                // list may neither grow nor shrink.
                ASSERT_EQ(s.readFile("FOLIO/STORE").size(), 96u) << step;
                EXPECT_EQ(record("FOLIO/STORE", 32, 1), store.substr(0, 32)) << step;
                EXPECT_EQ(record("FOLIO/STORE", 32, 3), store.substr(64)) << step;
                const std::string second = record("FOLIO/STORE", 32, 2);
                // The record and the password are judged separately, because a fault may fall
                // between the two writes and leave one new and the other old.
                EXPECT_TRUE(second == store.substr(32, 32) || second == encodeAccountRecord("TWO", 2))
                    << step;
                ASSERT_EQ(s.readFile("FOLIO/PASSWORD").size(), 24u) << step;
                const std::string password = record("FOLIO/PASSWORD", 8, 2);
                EXPECT_TRUE(password == "NONE    " || password == "PW      ") << step;
                if (completed) {
                    EXPECT_EQ(second, encodeAccountRecord("TWO", 2));
                    EXPECT_EQ(password, "PW      ");
                    EXPECT_TRUE(fs::is_directory(s.hostPath("FOLIO/ACNT2")));
                }
            });
        // Without this the test would also pass if hardly any fault were ever reached.
        EXPECT_GT(steps, 3);
    }
}

// Starts from empty files, so the record is appended and not written over an old one. The key n
// declines a password, which leaves one NONE record as the only complete password file.
TEST_F(AccountFaults, ANewAccountAtTheEndOfTheListIsWholeOrAbsent) {
    testing::forEachFaultStep(
        s.drive,
        [&] {
            startingState("", "");
            runFlow(createAccount, "SMITH FAMILY\rn");
        },
        [&](long step, bool completed) {
            const std::string storeBytes = s.readFile("FOLIO/STORE");
            // The whole file is compared, so an append torn after, say, 20 of the 32 bytes fails
            // here.
            EXPECT_TRUE(storeBytes.empty() || storeBytes == encodeAccountRecord("SMITH FAMILY", 1)) << step;
            const std::string passwordBytes = s.readFile("FOLIO/PASSWORD");
            EXPECT_TRUE(passwordBytes.empty() || passwordBytes == "NONE    ") << step;
            if (completed) {
                EXPECT_EQ(passwordBytes, "NONE    ");
            }
        });
}

// The keys choose account 1, give its password in lower case (stored as ABC) and confirm with Y.
// Account 2 is there to show that its record and directory stay untouched.
TEST_F(AccountFaults, DeletingLeavesWholeRecordsWhereverItStops) {
    const std::string store = encodeAccountRecord("ONE", 1) + encodeAccountRecord("TWO", 2);
    for (const auto counted : {FaultyDrive::Counted::Changes, FaultyDrive::Counted::EveryAccess}) {
        s.drive.count(counted);
        testing::forEachFaultStep(
            s.drive,
            [&] {
                startingState(store, "ABC     NONE    ");
                s.writeFile("FOLIO/ACNT1/S1", "an investment");
                s.writeFile("FOLIO/ACNT1/PTF", "a portfolio");
                runFlow(deleteAccount, "1\rabc\rY");
            },
            [&](long step, bool completed) {
                // Deleting marks the record and does not remove it. The size stays at 2 x 32 = 64
                // bytes, and account 2 keeps both its number and its place.
                ASSERT_EQ(s.readFile("FOLIO/STORE").size(), 64u) << step;
                const std::string first = record("FOLIO/STORE", 32, 1);
                EXPECT_TRUE(first == store.substr(0, 32) || first == encodeAccountRecord("!", 1)) << step;
                EXPECT_EQ(record("FOLIO/STORE", 32, 2), store.substr(32)) << step;
                ASSERT_EQ(s.readFile("FOLIO/PASSWORD").size(), 16u) << step;
                const std::string password = record("FOLIO/PASSWORD", 8, 1);
                EXPECT_TRUE(password == "ABC     " || password == "NONE    ") << step;
                // The directory is emptied under the notice, after the records are marked.
                if (!fs::exists(s.hostPath("FOLIO/ACNT1/S1"))) {
                    EXPECT_EQ(password, "NONE    ") << step;
                    EXPECT_TRUE(s.shows(5, 25, "TAKES TIME - PLEASE WAIT")) << step;
                }
                EXPECT_TRUE(fs::is_directory(s.hostPath("FOLIO/ACNT2"))) << step;
                if (completed) {
                    EXPECT_EQ(first, encodeAccountRecord("!", 1));
                    EXPECT_EQ(password, "NONE    ");
                    EXPECT_FALSE(fs::exists(s.hostPath("FOLIO/ACNT1")));
                }
            });
    }
}

// Whatever step a deletion or a creation stops at, an account created
// afterwards starts empty: no file and no password of the deleted account.
class NothingInherited : public AccountFaults {
protected:
    // Every live account of these names has its own password or none, and
    // a directory (when it got one) without the deleted account's files.
    void expectNothingInherited(const std::vector<std::string>& newNames, long step) {
        // Records under other names are skipped, since an account whose deletion never took hold
        // may rightly keep its old password and files.
        const std::string store = s.readFile("FOLIO/STORE");
        const std::string passwords = s.readFile("FOLIO/PASSWORD");
        for (std::size_t n = 1; n * 32 <= store.size(); ++n) {
            const AccountRecord account = decodeAccountRecord(store.substr(32 * (n - 1), 32));
            if (std::find(newNames.begin(), newNames.end(), trimmedName(account)) == newNames.end()) continue;
            // The password file may be shorter than the list: account 3 needs 24 bytes, so a file
            // of 16 gives an empty string. That passes, as nothing was inherited.
            const std::string password = passwords.size() >= 8 * n ? passwords.substr(8 * (n - 1), 8) : "";
            EXPECT_TRUE(password.empty() || password == "NONE    " || password == "PW      ")
                << step << ": account " << n << " has the password " << password;
            const fs::path directory = s.hostPath("FOLIO/" + accountDirectoryName(static_cast<long>(n)));
            if (fs::exists(directory)) {
                EXPECT_TRUE(fs::is_empty(directory)) << step << ": account " << n << " holds old files";
            }
        }
    }
    // create_directory accepts a directory that is already there, so this works for a live account
    // and for a deleted one alike. writeFile takes paths relative to the scenario's root, hence
    // the conversion.
    void leftovers(const fs::path& directory) {
        fs::create_directory(directory);
        for (const char* name : {"PTF", "S1", "SNM"})
            s.writeFile(fs::relative(directory / name, s.hostPath("")), "old");
    }
};

TEST_F(NothingInherited, ByAnAccountCreatedAfterADeletionStoppedAnywhere) {
    const std::string store = encodeAccountRecord("ONE", 1) + encodeAccountRecord("TWO", 2);
    for (const bool forGood : {false, true}) {
        testing::forEachFaultStep(
            s.drive,
            [&] {
                startingState(store, "OLDPW   NONE    ");
                leftovers(s.hostPath("FOLIO/ACNT1"));
                runFlow(deleteAccount, "1\roldpw\rY");
            },
            [&](long step, bool) {
                // Has to be read before the next creation, which may reuse record 1 and hide
                // whether the deletion had taken hold.
                const bool kept = record("FOLIO/STORE", 32, 1) == store.substr(0, 32);
                runFlow(createAccount, "NEW\rn");
                expectNothingInherited({"NEW"}, step);
                EXPECT_EQ(record("FOLIO/STORE", 32, 2), store.substr(32)) << step;
                // If record 1 was never marked, ONE is still a live account: the new one must have
                // gone elsewhere and left its password and files alone.
                if (kept) {
                    EXPECT_EQ(record("FOLIO/PASSWORD", 8, 1), "OLDPW   ") << step;
                    EXPECT_EQ(s.readFile("FOLIO/ACNT1/PTF"), "old")
                        << step << ": the account was not deleted";
                }
            },
            forGood);
    }
}

TEST_F(NothingInherited, ByAnAccountWhoseCreationStoppedAnywhere) {
    const std::string store = encodeAccountRecord("!", 1) + encodeAccountRecord("TWO", 2);
    for (const bool forGood : {false, true}) {
        const long steps = testing::forEachFaultStep(
            s.drive,
            [&] {
                // A deletion that stopped once the records were marked.
                startingState(store, "OLDPW   NONE    ");
                // startingState makes no directory for a record marked '!', so this call creates
                // ACNT1 as well as filling it.
                leftovers(s.hostPath("FOLIO/ACNT1"));
                runFlow(createAccount, "NEW\ryPW\r\r");
            },
            [&](long step, bool completed) {
                // Checked before and after a second creation: LATER may get number 1 if NEW was
                // never recorded, and must then find it just as empty.
                expectNothingInherited({"NEW"}, step);
                runFlow(createAccount, "LATER\rn");
                expectNothingInherited({"NEW", "LATER"}, step);
                EXPECT_EQ(record("FOLIO/STORE", 32, 2), store.substr(32)) << step;
                if (completed) {
                    // Still true after LATER was added, so the second creation took another number
                    // than the finished account's.
                    EXPECT_EQ(record("FOLIO/STORE", 32, 1), encodeAccountRecord("NEW", 1));
                    EXPECT_EQ(record("FOLIO/PASSWORD", 8, 1), "PW      ");
                }
            },
            forGood);
        EXPECT_GT(steps, 5);
    }
}

}  // namespace
}  // namespace quorbit
