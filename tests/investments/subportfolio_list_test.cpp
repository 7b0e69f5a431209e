/*
 * Checks the list of subportfolios that an account keeps in LIMITED: how a record is packed and
 * unpacked, how the list grows, is renamed in and shrinks, and what a disk failure leaves behind.
 * The fixture gives a test its own account directory, with a plain drive for ordinary calls and a
 * faulty one for interrupted calls. Tests put bytes there, call the list functions and compare the
 * bytes left. Renaming goes by the place in the list, removal by the subportfolio's code, so the
 * same number can mean different records.
 */
#include "investments/data/subportfolio_list.h"

#include <gtest/gtest.h>

#include <string>

#include "investments/data/portfolio_file.h"
#include "platform/errors.h"
#include "tests/investments/account_directory.h"
#include "tests/platform/fault_loop.h"

namespace quorbit {
namespace {

using testing::AccountDirectory;
using testing::forEachFaultStep;
using testing::padded;

std::string record(const char* name, const char* code) { return padded(name, 40) + " " + padded(code, 3); }

TEST(SubportfolioCodecTest, RecordsAreNameBlankAndCode) {
    EXPECT_EQ(encodeSubportfolio({"RETIREMENT", "41G"}), record("RETIREMENT", "41G"));
    // Both fields are cut to their widths, 45 letters to 40 and 41GX to 41G, so a record stays at
    // 40 + 1 + 3 = 44 bytes.
    EXPECT_EQ(encodeSubportfolio({std::string(45, 'N'), "41GX"}), std::string(40, 'N') + " 41G");
    // X stands where the blank belongs; the reader passes over that byte.
    const Subportfolio back = decodeSubportfolio(std::string(40, 'N') + "X52B");
    EXPECT_EQ(back.name, std::string(40, 'N'));
    EXPECT_EQ(back.riskCode, "52B");
    // The code is the middle character of the risk code, 2 in 52B; a record too short to have one
    // gives 0.
    EXPECT_EQ(back.code(), 2);
    EXPECT_EQ(decodeSubportfolio("SHORT").code(), 0);
}

class SubportfolioListTest : public ::testing::Test {
protected:
    // Codes 1, 4 and 2, in that order; the unused byte of the second is not
    // a blank, as an old file may have it.
    const std::string threeRecords =
        record("HOUSE", "41G") + padded("COLLEGE", 40) + "*34B" + record("TRAVEL", "22M");
    AccountDirectory account;
};

TEST_F(SubportfolioListTest, TheListKeepsTheOrderTheSubportfoliosWereStarted) {
    EXPECT_TRUE(listSubportfolios(account.host).empty());
    EXPECT_FALSE(account.has("LIMITED"));
    addSubportfolio(account.host, "HOUSE", "41G");
    addSubportfolio(account.host, "COLLEGE", "34B");
    addSubportfolio(account.host, "TRAVEL", "22M");
    EXPECT_EQ(account.bytes("LIMITED"),
              record("HOUSE", "41G") + record("COLLEGE", "34B") + record("TRAVEL", "22M"));
    const auto list = listSubportfolios(account.host);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].code(), 4);
    EXPECT_EQ(findSubportfolio(list, 4), 2u);
    EXPECT_EQ(findSubportfolio(list, 2), 3u);
    EXPECT_FALSE(findSubportfolio(list, 3));
    EXPECT_FALSE(findSubportfolio(list, 0)) << "'/' is no subportfolio";
    EXPECT_FALSE(startsNewSubportfolio(list, "31B")) << "41G started subportfolio 1 already";
    EXPECT_TRUE(startsNewSubportfolio(list, "33B"));
    // A slash in the middle, or no middle character, gives no code that could start a
    // subportfolio.
    EXPECT_FALSE(startsNewSubportfolio(list, "3/B"));
    EXPECT_FALSE(startsNewSubportfolio(list, "3"));
}

TEST_F(SubportfolioListTest, RenamingKeepsTheCode) {
    account.put("LIMITED", threeRecords);
    // The 2 is a place in the list, so it reaches COLLEGE with code 4 and not TRAVEL with code 2.
    // Place 4 is past the end and throws.
    renameSubportfolio(account.host, 2, "SCHOOL");
    EXPECT_EQ(account.bytes("LIMITED"),
              record("HOUSE", "41G") + record("SCHOOL", "34B") + record("TRAVEL", "22M"));
    EXPECT_THROW(renameSubportfolio(account.host, 4, "NEW"), FileError);
}

TEST_F(SubportfolioListTest, OnlyASubportfolioWithoutValuedInvestmentsIsRemoved) {
    account.put("LIMITED", threeRecords);
    // Holdings and a price together block a removal: LIVE has 5 at 10 under code 2, UNPRICED has 5
    // at 0 under code 4. SOLD has code 3, which the list lacks, so asking for 3 finds nothing.
    writePortfolioRecord(account.host, 1, {"SOLD", 0, 0, 10, 10, 83, "S1", "43G", ""});
    writePortfolioRecord(account.host, 2, {"LIVE", 5, 50, 10, 10, 83, "S2", "42G", ""});
    writePortfolioRecord(account.host, 3, {"UNPRICED", 5, 50, 0, 0, 83, "S3", "44G", ""});
    const std::string portfolio = account.bytes("PTF");

    EXPECT_EQ(removeSubportfolio(account.host, 3), SubportfolioRemoval::NotFound);
    EXPECT_EQ(removeSubportfolio(account.host, 2), SubportfolioRemoval::HoldsInvestments);
    EXPECT_EQ(account.bytes("LIMITED"), threeRecords);
    EXPECT_EQ(removeSubportfolio(account.host, 4), SubportfolioRemoval::Removed);
    EXPECT_EQ(account.bytes("LIMITED"), record("HOUSE", "41G") + record("TRAVEL", "22M"));
    EXPECT_EQ(removeSubportfolio(account.host, 1), SubportfolioRemoval::Removed);
    EXPECT_EQ(account.bytes("LIMITED"), record("TRAVEL", "22M"));
    EXPECT_EQ(account.bytes("PTF"), portfolio) << "the portfolio keeps its codes";
}

TEST_F(SubportfolioListTest, RemovalReplacesTheListWholeWhereverItIsInterrupted) {
    const std::string after = record("HOUSE", "41G") + record("COLLEGE", "34B");
    for (const bool forGood : {false, true}) {
        // A work file left by an earlier crash, longer than the new list.
        account.put("TEMP", threeRecords + threeRecords);
        SubportfolioRemoval result{};
        forEachFaultStep(
            account.faulty,
            [&] {
                // The old list is put back at each try but TEMP is not, so a later try also meets
                // what an interrupted one left there.
                account.put("LIMITED", threeRecords);
                result = removeSubportfolio(account.faulty, 2);
            },
            [&](long step, bool completed) {
                const std::string list = account.bytes("LIMITED");
                EXPECT_TRUE(list == threeRecords || list == after) << "step " << step;
                if (!completed) return;
                EXPECT_EQ(result, SubportfolioRemoval::Removed);
                EXPECT_EQ(list, after) << "the unused byte is written as a blank";
                EXPECT_FALSE(account.has("TEMP"));
            },
            forGood);
    }
}

}  // namespace
}  // namespace quorbit
