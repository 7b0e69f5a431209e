/*
 * Checks the registers that hand out the numbers in investment file names, one register for each
 * investment type. Record n stands at byte (n - 1) * 2 and holds its own number as two characters,
 * or blanks when that number is free. The codec tests convert numbers, records and names directly;
 * the fixture tests assign and free names in an account directory and compare the raw register
 * bytes. Calls within a fixture test build on one another, since an assignment works from the
 * register the previous one left.
 */
#include "investments/data/name_register.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/investments/account_directory.h"

namespace quorbit {
namespace {

using testing::AccountDirectory;

TEST(NameRegisterCodecTest, NumbersAreLeftJustifiedAndFreedOnesBlank) {
    const struct {
        int number;
        const char* bytes;
    } cases[] = {{7, "7 "}, {42, "42"}, {99, "99"}, {0, "  "}};
    for (const auto& c : cases) {
        EXPECT_EQ(encodeRegisterRecord(c.number), c.bytes);
        EXPECT_EQ(decodeRegisterRecord(c.bytes), c.number);
    }
    EXPECT_EQ(decodeRegisterRecord(std::string(2, '\0')), 0) << "a record never written";
    // A leading blank is skipped, but a leading letter makes the record read as 0, the same value
    // as a free one.
    EXPECT_EQ(decodeRegisterRecord(" 7"), 7);
    EXPECT_EQ(decodeRegisterRecord("X7"), 0);
}

TEST(NameRegisterCodecTest, FileNamesAreTheTypeLetterAndTheNumber) {
    EXPECT_EQ(investmentFileName(StockType, 1), "S1");
    EXPECT_EQ(investmentFileName(BondType, 12), "B12");
    // A small letter is accepted and comes back as a capital, as p99 shows. The number must be 1
    // to 99 without leading zero, sign, blank or trailing character, so two spellings cannot lead
    // to one number.
    const struct {
        const char* name;
        char letter;  // '\0' when refused
        int number;
    } cases[] = {{"S12", 'S', 12}, {"p99", 'P', 99},  {"D7", 'D', 7},   {"B1", 'B', 1},   {"X1", '\0', 0},
                 {"S0", '\0', 0},  {"S100", '\0', 0}, {"S", '\0', 0},   {"", '\0', 0},    {"S07", '\0', 0},
                 {"S7X", '\0', 0}, {"S7.", '\0', 0},  {"S 7", '\0', 0}, {"S+7", '\0', 0}, {"S-7", '\0', 0}};
    for (const auto& c : cases) {
        const auto parts = parseInvestmentFileName(c.name);
        EXPECT_EQ(parts ? parts->type->letter : '\0', c.letter) << c.name;
        if (parts) {
            EXPECT_EQ(parts->number, c.number) << c.name;
        }
    }
}

class NameRegisterTest : public ::testing::Test {
protected:
    // A full register becomes a text that is no file name, so a failed comparison prints something
    // readable.
    std::string assign(const InvestmentType& type) {
        return assignInvestmentFileName(account.host, type).value_or("(full)");
    }
    AccountDirectory account;
};

TEST_F(NameRegisterTest, AnEmptyAccountStartsEachTypeAtOne) {
    EXPECT_EQ(assign(StockType), "S1");
    EXPECT_EQ(assign(BondType), "B1");
    EXPECT_EQ(assign(StockType), "S2");
    EXPECT_EQ(account.bytes("SNM"), "1 2 ");
    EXPECT_EQ(account.bytes("BNM"), "1 ");
    EXPECT_FALSE(account.has("S1")) << "the caller makes the investment file";
}

TEST_F(NameRegisterTest, AFreedNumberIsTheNextOneHandedOut) {
    // Assigning creates no file, so the loop makes one for each name. Taking the last digit of the
    // name works only while numbers stay below ten.
    for (int i = 1; i <= 5; ++i) account.put("S" + std::to_string(assign(StockType).back() - '0'), "FILE");
    freeInvestmentFileName(account.host, "S3");
    EXPECT_FALSE(account.has("S3"));
    EXPECT_TRUE(account.has("S4"));
    EXPECT_EQ(account.bytes("SNM"), "1 2   4 5 ");
    EXPECT_EQ(assign(StockType), "S3");
    EXPECT_EQ(assign(StockType), "S6");
}

TEST_F(NameRegisterTest, AFreeNumberWhoseFileIsThereIsMarkedUsedAndPassedOver) {
    account.put("S1", "OLD");
    account.put("S3", "OLD");
    // Records 1 and 2 are free and 3 is used. S1 exists, so number 1 is marked and skipped, 2 is
    // handed out, and the next one is 4, past the end.
    account.put("SNM", "    3 ");
    EXPECT_EQ(assign(StockType), "S2");
    EXPECT_EQ(account.bytes("SNM"), "1 2 3 ");
    EXPECT_EQ(assign(StockType), "S4");
    EXPECT_EQ(account.bytes("S1"), "OLD");
}

TEST_F(NameRegisterTest, NumbersAboveNineFillBothCharacters) {
    for (int i = 1; i <= 11; ++i) assign(FixedCurrencyType);
    // Nothing separates 10 from 11, so a record can be found by its position only, not by
    // splitting at blanks.
    EXPECT_EQ(account.bytes("DNM"), "1 2 3 4 5 6 7 8 9 1011");
}

TEST_F(NameRegisterTest, AFullRegisterIsADistinctResultAndChangesNothing) {
    std::string full;
    for (int i = 1; i <= 99; ++i) full += encodeRegisterRecord(i);
    account.put("SNM", full);
    EXPECT_EQ(assignInvestmentFileName(account.host, StockType), std::nullopt);
    EXPECT_EQ(account.bytes("SNM"), full);
    EXPECT_EQ(assign(BondType), "B1") << "the other types are not affected";
}

TEST_F(NameRegisterTest, FreeingChangesNoRegisterThatDoesNotHoldTheNumber) {
    freeInvestmentFileName(account.host, "B4");
    EXPECT_FALSE(account.has("BNM")) << "no register is made to free a number";
    account.put("SNM", "1 2 ");
    const auto before = account.tree();
    // S7 lies past the two records, X1 has an unknown letter, S0 is out of range and S has no
    // number. Comparing the whole tree also catches a file created by mistake.
    for (const char* name : {"S7", "X1", "S0", "S"}) freeInvestmentFileName(account.host, name);
    EXPECT_EQ(account.tree(), before);
}

TEST_F(NameRegisterTest, FreeingAFileOtherThanTheNumbersOwnKeepsTheNumber) {
    // S2 is in use; "S02" and "S2X" are other files, whose deletion must not
    // hand out S2's number to the next stock (which would overwrite S2).
    account.put("SNM", "1 2 ");
    account.put("S2", "FILE");
    for (const char* other : {"S02", "S2X"}) {
        account.put(other, "OTHER");
        freeInvestmentFileName(account.host, other);
        EXPECT_FALSE(account.has(other)) << other;
    }
    EXPECT_EQ(account.bytes("SNM"), "1 2 ");
    EXPECT_EQ(assign(StockType), "S3");
}

}  // namespace
}  // namespace quorbit
