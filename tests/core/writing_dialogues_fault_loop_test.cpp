// Every dialogue that writes, run from the program's start with the drive
// failing at its step 1, 2, 3 ... until it gets through, once with a fault
// that passes and once with one that stays. After each run the data
// directory is whole, the failure showed the trap's message, and a new
// account and a new investment made afterwards inherit nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "platform/host_drive.h"
#include "tests/core/writing_dialogues.h"
#include "tests/platform/fault_loop.h"
#include "tests/support/data_check.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using testing::keysOf;
using testing::Scenario;

struct Dialogue {
    const char* what;
    const char* lead;    // from the start up to the dialogue, without faults
    const char* writes;  // the dialogue itself, under the fault
    const char* file;    // below FOLIO: what a completed run changes
    // The file holds the old bytes or the completed ones wherever a run
    // stops (a record written in place, or a rewrite through a work file).
    bool wholeOrNothing = true;
    // A completed dialogue's file survives a power loss; not so a work file
    // that the next visit starts without anyway.
    bool durable = true;
};

// What a failed check names.
void PrintTo(const Dialogue& d, std::ostream* out) { *out << d.what; }

// "  " passes the opening picture (its first key is read before it shows).
constexpr Dialogue Dialogues[] = {
    {"account create", "  ", "cNEWCOMER\rn", "STORE"},
    {"account rename", "  r1\r", "1NEW NAME\r", "STORE"},
    {"account re-password", "  r2\r", "2\rpw\rnew\r\r", "PASSWORD"},
    {"account delete", "  ", "d2\rpw\rY", "STORE"},
    {"investment create", "  w1\r", "11NEWCO\rJOINT\r4/g\rnco\r\r\rN\r\r101/15/93\r100\r10\r15\r\rN",
     "ACNT1/PTF"},
    {"investment append", "  w1\r3", "1S1\r103/01/93\r30\r13\r2\r\rN", "ACNT1/S1"},
    {"investment insert", "  w1\r3", "1{F8}S1\r1\r103/01/93\r30\r13\r2\r\rN", "ACNT1/S1"},
    {"investment change", "  w1\r3", "2S1\r\r2\r102/16/93\r60\r12\r10\r\r", "ACNT1/S1"},
    {"investment delete", "  w1\r3", "4S1\r\r2\r1\r", "ACNT1/S1"},
    {"investment re-record", "  w1\r3", "4S1\r\r2\r1\rN14\r", "ACNT1/PTF"},
    {"investment erase", "  w1\r3", "5S1\ry", "ACNT1/PTF"},
    {"investment erase from portfolio", "  w1\r3", "61\r1\r", "ACNT1/PTF"},
    {"investment record", "  w1\r", "2S1\r13\r", "ACNT1/PTF"},
    {"investment header edit", "  w1\r3", "3S1\r2NEW NAME\r\r11\r", "ACNT1/S1"},
    {"ticker add", "  u", "0XON\rEXXON\r\r", "TIK"},
    {"ticker price", "  u", "1MJC\r12\r\r", "TIK"},
    {"ticker price in the history", "  u", "1MJC\r12\r\r", "PRICEHIS"},
    {"ticker delete", "  u", "4IBM\r", "TIK"},
    {"ticker delete all", "  u", "5Y", "TIK"},
    {"update all accounts", "  u", "2\r", "ACNT1/PTF"},
    {"asset add", "  w1\r7", "3BOAT\r5\r6\r\rn", "ACNT1/ASSETS"},
    {"liability add", "  w1\r7", "7CARD\r6\r\rn", "ACNT1/LIABIL"},
    {"liability change", "  w1\r7", "81\rMORTGAGE\r9\r\rn", "ACNT1/LIABIL"},
    {"subportfolio remove", "  w1\r", "{F2}32\r", "ACNT1/LIMITED"},
    {"rate of return run", "  w1\r", "6 S1\r220000\r212/31/93\r1", "ACNT1/IRRDAT", true, false},
    {"general note pad", "  ", "{F3}1A LINE\r\r", "NOTEPAD.DAT"},
    {"account note pad", "  w1\r", "{F3}2\r1\rCHANGED\r", "ACNT1/NOTEPAD.DAT"},
};

class WritingDialogue {
public:
    explicit WritingDialogue(const Dialogue& d) : d_(d) {
        testing::putEveryKindOfFile(s_);
        before_ = s_.readFile(std::string("FOLIO/") + d.file);
        press(d.lead);
    }
    // Runs the dialogue with the fault armed; true when it met the fault.
    bool runUnder(long step, bool forGood) {
        if (step > 0) s_.drive.failAt(step, forGood);
        press(d_.writes);
        const bool faulted = s_.drive.faultHappened();
        s_.drive.failAt(0);
        return faulted;
    }
    // Runs the dialogue with the power lost at its step n and every one
    // after; true when it was lost. The disk is then as a restart finds it.
    bool runUntilPowerLoss(long step) {
        s_.crashDrive.crashAt(step);
        try {
            press(d_.writes);
        } catch (const SimulatedCrash&) {
        }
        const bool crashed = s_.crashDrive.crashHappened();
        s_.crashDrive.crashAt(0);
        s_.crashDrive.crash();
        return crashed;
    }
    std::string file() const { return s_.readFile(std::string("FOLIO/") + d_.file); }
    const std::string& before() const { return before_; }
    bool changed() const { return file() != before_; }
    Scenario& scenario() { return s_; }

private:
    void press(const char* script) {
        // One key at a time: many prompts empty the keyboard before they read.
        for (const Key key : keysOf(script)) {
            s_.keys.press(key);
            s_.run();
            if (s_.drive.faultHappened() || s_.crashDrive.crashHappened()) return;
        }
    }

    const Dialogue& d_;
    Scenario s_;
    std::string before_;
};

// A new account and a new investment in account 1, made after whatever the
// run left: the account starts with no password and an empty directory, the
// investment file holds its header and its one purchase and nothing else,
// and the portfolio lists it once.
void expectNothingInherited(const Scenario& after) {
    Scenario s;
    fs::remove_all(s.hostPath("FOLIO"));
    fs::copy(after.hostPath("FOLIO"), s.hostPath("FOLIO"), fs::copy_options::recursive);
    auto press = [&s](const char* script) {
        for (const Key key : keysOf(script)) {
            s.keys.press(key);
            s.run();
        }
    };
    press("  cLATECOMER\rn");
    const std::string store = s.readFile("FOLIO/STORE");
    std::size_t number = 0;
    for (std::size_t n = 1; n * AccountRecordLength <= store.size(); ++n)
        if (trimmedName(decodeAccountRecord(
                store.substr((n - 1) * AccountRecordLength, AccountRecordLength))) == "LATECOMER")
            number = n;
    ASSERT_NE(number, 0u) << "no new account";
    const std::string passwords = s.readFile("FOLIO/PASSWORD");
    ASSERT_GE(passwords.size(), number * PasswordRecordLength);
    EXPECT_EQ(passwords.substr((number - 1) * PasswordRecordLength, PasswordRecordLength), "NONE    ");
    const fs::path directory = s.hostPath("FOLIO/" + accountDirectoryName(static_cast<long>(number)));
    EXPECT_TRUE(!fs::exists(directory) || fs::is_empty(directory)) << "the new account holds old files";

    press("m");  // back to the introductory menu, wherever the creation ended
    press("w1\r11LATE CO\rJOINT\r4/g\rlco\r\r\rN\r\r101/15/93\r100\r10\r15\r\rN");
    const std::string portfolio = s.readFile("FOLIO/ACNT1/PTF");
    std::vector<PortfolioRecord> late;
    for (std::size_t at = 0; at + PortfolioRecordLength <= portfolio.size(); at += PortfolioRecordLength) {
        const PortfolioRecord r =
            decodePortfolioRecord(std::string_view(portfolio).substr(at, PortfolioRecordLength));
        if (r.investmentName == "LATE CO" && r.typeCode != 0) late.push_back(r);
    }
    ASSERT_EQ(late.size(), 1u) << "the new investment is listed once";
    const std::string file = s.readFile("FOLIO/ACNT1/" + late[0].fileName);
    ASSERT_EQ(file.size(), (HeaderRecordCount + 1) * InvestmentRecordLength) << late[0].fileName;
    EXPECT_EQ(file.substr(0, 7), "LATE CO");
    EXPECT_EQ(
        decodeTransaction(std::string_view(file).substr(HeaderRecordCount * InvestmentRecordLength)).quantity,
        100);
    EXPECT_EQ(late[0].holdings, 100);
    EXPECT_EQ(testing::brokenFiles(s), std::vector<std::string>{});
}

bool showedTheTrap(const Scenario& s) {
    for (const Screen& paused : s.pausedScreens)
        if (paused.dump().find("UNKNOWN ERROR") != std::string::npos) return true;
    return false;
}

class WritingDialogues : public ::testing::TestWithParam<Dialogue> {};

TEST_P(WritingDialogues, EveryStepFailedOnceAndForGoodLeavesTheDataWhole) {
    const Dialogue& d = GetParam();
    std::string completed;
    {
        WritingDialogue w(d);
        ASSERT_FALSE(w.runUnder(0, false));
        ASSERT_TRUE(w.changed()) << "the keys do not complete the dialogue:\n" << w.scenario().screen.dump();
        completed = w.file();
    }
    long runs = 0;
    for (const bool forGood : {false, true}) {
        SCOPED_TRACE(forGood ? "failing for good" : "failing once");
        runs += testing::forEachFaultStepAfresh([&](long step) {
            WritingDialogue w(d);
            const bool faulted = w.runUnder(step, forGood);
            Scenario& s = w.scenario();
            EXPECT_EQ(testing::brokenFiles(s, faulted), std::vector<std::string>{});
            if (d.wholeOrNothing) {
                EXPECT_TRUE(w.file() == w.before() || w.file() == completed) << d.file << " is neither";
            }
            if (faulted) {
                EXPECT_TRUE(showedTheTrap(s)) << s.screen.dump();
            } else {
                EXPECT_EQ(w.file(), completed);
            }
            expectNothingInherited(s);
            return !faulted;
        });
    }
    const std::string summary = std::string("fault loop, ") + d.what + ": 1 dialogue x " +
                                std::to_string(runs) + " steps (once and for good), " +
                                (HasFailure() ? "failures" : "0 failures");
    std::cout << summary << "\n";
    RecordProperty("summary", summary);
}

// The same dialogues with the power lost at each of their steps in turn:
// what the disk keeps is whole, the dialogue's file the old one or the new
// one, and once the dialogue is through, the new one survives a power loss.
TEST_P(WritingDialogues, APowerLossAtEveryStepLeavesTheOldOrTheNewRecords) {
    const Dialogue& d = GetParam();
    std::string completed;
    {
        WritingDialogue w(d);
        ASSERT_FALSE(w.runUnder(0, false));
        completed = w.file();
    }
    const long steps = testing::forEachFaultStepAfresh([&](long step) {
        WritingDialogue w(d);
        const bool crashed = w.runUntilPowerLoss(step);
        EXPECT_EQ(testing::brokenFiles(w.scenario()), std::vector<std::string>{});
        if (!crashed) {
            if (d.durable) {
                EXPECT_EQ(w.file(), completed) << "the finished dialogue's writes are lost with the power";
            }
            return true;
        }
        if (d.wholeOrNothing) {
            EXPECT_TRUE(w.file() == w.before() || w.file() == completed) << d.file << " is neither";
        }
        expectNothingInherited(w.scenario());
        return false;
    });
    const std::string summary = std::string("power-loss loop, ") + d.what + ": 1 dialogue x " +
                                std::to_string(steps) + " steps, " +
                                (HasFailure() ? "failures" : "0 failures");
    std::cout << summary << "\n";
    RecordProperty("summary", summary);
}

std::string nameOf(const ::testing::TestParamInfo<Dialogue>& info) {
    std::string name;
    for (const char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Each, WritingDialogues, ::testing::ValuesIn(Dialogues), nameOf);

}  // namespace
}  // namespace quorbit
