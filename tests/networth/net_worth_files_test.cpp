/*
 * Checks the byte layout of the net worth files and how records are read, counted and written. The
 * first test compares encoded records with bytes built by hand and decodes them back. The second
 * decodes short records, then takes one ASSETS file through reading, counting and writing; its
 * steps build on one another, as the last write needs the cut-off file put there before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "networth/data/net_worth_files.h"
#include "tests/investments/account_directory.h"

namespace quorbit {
namespace {

using testing::AccountDirectory;
using testing::blanks;
using testing::hexBytes;
using testing::padded;

TEST(NetWorthFiles, RecordsAreTheItemThenNumberFields) {
    // A number field is 12 bytes: a little-endian float, 0x41480000 for 12.5, then 8 blanks. An
    // asset record is therefore 39 + 2 * 12 = 63 bytes and a liability record 39 + 12 = 51, with
    // no place for a second amount.
    const std::string twelveAndAHalf = hexBytes("00 00 48 41") + blanks(8);
    const std::string zero = std::string(4, '\0') + blanks(8);
    const struct {
        const NetWorthFileLayout* layout;
        std::string item;
        std::array<float, 2> amounts;
        std::string bytes;
    } cases[] = {
        {&AssetFile, "HOUSE", {12.5f, 0}, padded("HOUSE", 39) + twelveAndAHalf + zero},
        {&AssetFile, std::string(45, 'X'), {0, 12.5f}, std::string(39, 'X') + zero + twelveAndAHalf},
        {&LiabilityFile, "MORTGAGE", {12.5f, 7}, padded("MORTGAGE", 39) + twelveAndAHalf},
        {&LiabilityFile, "", {}, blanks(39) + zero},
    };
    for (const auto& c : cases) {
        const std::string bytes = encodeNetWorthRecord(*c.layout, c.item, c.amounts);
        EXPECT_EQ(bytes, c.bytes) << c.item;
        EXPECT_EQ(bytes.size(), c.layout->recordLength());
        const NetWorthRecord back = decodeNetWorthRecord(*c.layout, bytes);
        EXPECT_EQ(back.item, c.bytes.substr(0, 39));
        EXPECT_EQ(back.amounts[0], c.amounts[0]);
    }
    EXPECT_EQ(AssetFile.recordLength(), 63u);
    EXPECT_EQ(LiabilityFile.recordLength(), 51u);
    EXPECT_EQ(encodeNetWorthRecord(AssetFile, deletedNetWorthRecord().item, deletedNetWorthRecord().amounts),
              blanks(39) + zero + zero);
}

TEST(NetWorthFiles, EmptyItemsAndOddFiles) {
    EXPECT_TRUE(isEmptyItem(deletedNetWorthRecord()));
    // A leading blank is enough to make an item empty, even with letters after it.
    EXPECT_TRUE(isEmptyItem(decodeNetWorthRecord(AssetFile, " CAR")));
    EXPECT_FALSE(isEmptyItem(decodeNetWorthRecord(AssetFile, "CAR")));
    EXPECT_FALSE(isEmptyItem(decodeNetWorthRecord(AssetFile, ""))) << "zero bytes are no blank";

    AccountDirectory account;
    EXPECT_TRUE(readNetWorthFile(account.host, AssetFile).empty());
    EXPECT_FALSE(account.has("ASSETS")) << "reading makes no file";
    // Two whole records and a cut-off third one.
    account.put("ASSETS", std::string(63 * 2 + 40, '\xFF'));
    const auto records = readNetWorthFile(account.host, AssetFile);
    ASSERT_EQ(records.size(), 2u);
    // Four FF bytes read as a float are a NaN, which equals nothing, so a comparison could not
    // check it.
    EXPECT_TRUE(std::isnan(records[0].amounts[0]));
    NetWorthFile file(account.host, AssetFile);
    EXPECT_EQ(file.count(), 2u);
    file.write(3, NetWorthRecord{"CAR", {1, 2}});
    EXPECT_EQ(account.bytes("ASSETS").size(), 63u * 3) << "the cut-off record is made whole";
    EXPECT_EQ(file.read(3).item.substr(0, 3), "CAR");
}

}  // namespace
}  // namespace quorbit
