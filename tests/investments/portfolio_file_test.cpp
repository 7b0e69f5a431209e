/*
 * Checks the 108-byte portfolio record, the searches over a list of records, and the PTF file that
 * holds them. Codec tests compare encoded records with bytes laid out by hand, and check that the
 * field constants cut out the same bytes, since prices can be patched in place through them. The
 * search tests share one list in which a sold-out record, unpriced ones and a deleted one make the
 * search purposes differ. Record numbers start at 1, which lets the tests use 0 for not found.
 */
#include "investments/data/portfolio_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/investments/account_directory.h"

namespace quorbit {
namespace {

using testing::AccountDirectory;
using testing::blanks;
using testing::hexBytes;
using testing::padded;

// 150 shares bought for 1600, priced at 11 (entered) and 12.5 (current).
const PortfolioRecord Acme{"ACME", 150, 1600, 11, 12.5, 83, "S12", "41G", "ACM"};
// The name takes 30 bytes, then come five number fields of 12 (a 32-bit float, lowest byte first,
// and 8 blanks), then 4, 9 and 5 bytes of text: 30 + 60 + 18 = 108. 150 is 0x43160000, hence 00 00
// 16 43.
const std::string AcmeBytes = padded("ACME", 30) + hexBytes("00 00 16 43") + blanks(8) +
                              hexBytes("00 00 C8 44") + blanks(8) + hexBytes("00 00 30 41") + blanks(8) +
                              hexBytes("00 00 48 41") + blanks(8) + hexBytes("00 00 A6 42") + blanks(8) +
                              "S12 " + padded("41G", 9) + "ACM  ";

TEST(PortfolioCodecTest, RecordsAreLaidOutFieldByField) {
    ASSERT_EQ(AcmeBytes.size(), PortfolioRecordLength);
    EXPECT_EQ(encodePortfolioRecord(Acme), AcmeBytes);
    const PortfolioRecord back = decodePortfolioRecord(AcmeBytes);
    EXPECT_EQ(back.investmentName, "ACME");
    EXPECT_EQ(back.holdings, 150.0f);
    EXPECT_EQ(back.netInvested, 1600.0f);
    EXPECT_EQ(back.enteredPrice, 11.0f);
    EXPECT_EQ(back.currentPrice, 12.5f);
    EXPECT_EQ(back.typeCode, 83.0f);
    EXPECT_EQ(back.fileName, "S12");
    EXPECT_EQ(back.riskCode, "41G");
    EXPECT_EQ(back.ticker, "ACM");
    // The market value uses the current price: 150 * 12.5 = 1875. The entered price of 11 would
    // give 1650.
    EXPECT_EQ(back.marketValue(), 1875.0f);
}

TEST(PortfolioCodecTest, TextsAreCutToTheirWidths) {
    const PortfolioRecord wide{std::string(35, 'N'), 0, 0, 0, 0, 0, "S123X", "41GEXTRAXX", "TICKERS"};
    const std::string bytes = encodePortfolioRecord(wide);
    ASSERT_EQ(bytes.size(), PortfolioRecordLength);
    // The three texts start at byte 90, after the name and the numbers (30 + 5 * 12). Cutting each
    // one to its width keeps its neighbours in place.
    EXPECT_EQ(bytes.substr(90), "S123" + std::string("41GEXTRAX") + "TICKE");
}

TEST(PortfolioCodecTest, ADeletedRecordKeepsOnlyNameRiskCodeAndTicker) {
    const std::string bytes = encodePortfolioRecord(deletedRecord(Acme));
    // A cleared number is still a float zero followed by 8 blanks, not 12 blanks or 12 zero bytes.
    // With holdings of 0 and a blank file name, the record counts as free for reuse.
    const std::string zero = hexBytes("00 00 00 00") + blanks(8);
    EXPECT_EQ(bytes,
              padded("ACME", 30) + zero + zero + zero + zero + zero + blanks(4) + padded("41G", 9) + "ACM  ");
}

TEST(PortfolioCodecTest, EachFieldNamesTheBytesTheCodecUses) {
    const struct {
        const char* name;
        PortfolioField field;
        std::string bytes;
    } cases[] = {
        {"holdings", PortfolioHoldingsField, hexBytes("00 00 16 43") + blanks(8)},
        {"net invested", PortfolioNetInvestedField, hexBytes("00 00 C8 44") + blanks(8)},
        {"entered price", PortfolioEnteredPriceField, hexBytes("00 00 30 41") + blanks(8)},
        {"current price", PortfolioCurrentPriceField, hexBytes("00 00 48 41") + blanks(8)},
        {"type code", PortfolioTypeCodeField, hexBytes("00 00 A6 42") + blanks(8)},
        {"file name", PortfolioFileNameField, "S12 "},
        {"risk code", PortfolioRiskCodeField, padded("41G", 9)},
        {"ticker", PortfolioTickerField, "ACM  "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.field.in(AcmeBytes), c.bytes) << c.name;

    // A price patched in place is the price the codec reads back, and
    // nothing else moves.
    std::string patched = AcmeBytes;
    // encodeNumberField must return exactly as many bytes as the field has. A shorter or longer
    // text would make replace move the type code and everything behind it.
    patched.replace(PortfolioCurrentPriceField.offset, PortfolioCurrentPriceField.length,
                    encodeNumberField(20));
    PortfolioRecord expected = Acme;
    expected.currentPrice = 20;
    EXPECT_EQ(patched, encodePortfolioRecord(expected));
}

// Records chosen so that each search purpose compares a different set.
class PortfolioSearchTest : public ::testing::Test {
protected:
    std::vector<PortfolioRecord> records{
        {"SOLD OUT", 0, 0, 10, 10, 83, "S1", "4", ""},        // 1: nothing held
        {"NO PRICE", 10, 100, 0, 0, 83, "S7", "4", ""},       // 2: a stock held, no price
        {"BOND", 10, 100, 0, 0, 66, "B2", "4", ""},           // 3: a bond held, no price
        {"HELD", 5, 50, 2, 2, 83, "S1", "4", ""},             // 4: the live S1
        deletedRecord({"GONE", 0, 0, 0, 0, 0, "", "4", ""}),  // 5
        {"FIXED", 100, 100, 1, 1, 68, "D4", "4", ""},         // 6
    };
};

// Erasing takes the first record with the file name, so S1 gives 1 although nothing is held there.
// Recording and HeaderEdit pass over it to the live record 4. S7 is worth 10 * 0 = 0, so
// HeaderEdit does not find it, while Recording does. An empty name finds nothing, even though the
// deleted record 5 has an empty file name.
TEST_F(PortfolioSearchTest, EachPurposeComparesItsOwnRecords) {
    const struct {
        const char* fileName;
        PortfolioSearch purpose;
        std::uint64_t found;  // 0 when not found
    } cases[] = {
        {"S1", PortfolioSearch::Recording, 4},  {"S1", PortfolioSearch::Erasing, 1},
        {"S1", PortfolioSearch::HeaderEdit, 4}, {"S7", PortfolioSearch::Recording, 2},
        {"S7", PortfolioSearch::HeaderEdit, 0}, {"B2", PortfolioSearch::Recording, 3},
        {"B2", PortfolioSearch::Erasing, 3},    {"D4", PortfolioSearch::Recording, 6},
        {"S9", PortfolioSearch::Erasing, 0},    {"", PortfolioSearch::Erasing, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findPortfolioRecord(records, c.fileName, c.purpose).value_or(0), c.found)
            << c.fileName << " purpose " << static_cast<int>(c.purpose);
}

TEST_F(PortfolioSearchTest, AFreeRecordIsTheFirstWithNoHoldingsElseOnePastTheEnd) {
    EXPECT_EQ(findFreePortfolioRecord(records), 1u) << "a sold-out record is free too";
    // Without SOLD OUT the others move up by one, so GONE is now number 4, at index 3. Once it
    // goes too, four records with holdings remain and the free number is 4 + 1 = 5.
    records.erase(records.begin());
    EXPECT_EQ(findFreePortfolioRecord(records), 4u) << "the deleted record";
    records.erase(records.begin() + 3);
    EXPECT_EQ(findFreePortfolioRecord(records), 5u);
    EXPECT_EQ(findFreePortfolioRecord({}), 1u);
    EXPECT_FALSE(findPortfolioRecord({}, "S1", PortfolioSearch::Erasing));
}

TEST_F(PortfolioSearchTest, RecordingFindsARecordWorthNothingWhenNoOtherIsThere) {
    records.erase(records.begin() + 3);  // the live S1
    // With the live S1 gone, Recording falls back on the sold-out record 1. HeaderEdit has no such
    // fallback.
    EXPECT_EQ(findPortfolioRecord(records, "S1", PortfolioSearch::Recording).value_or(0), 1u);
    EXPECT_FALSE(findPortfolioRecord(records, "S1", PortfolioSearch::HeaderEdit));
    EXPECT_FALSE(findPortfolioRecord(records, "S3", PortfolioSearch::Recording));
}

TEST(PortfolioFileTest, RecordsAreWrittenInPlaceAndReadWithoutCreatingTheFile) {
    AccountDirectory account;
    EXPECT_TRUE(readPortfolio(account.host).empty());
    EXPECT_FALSE(account.has("PTF")) << "readers do not create the file";

    writePortfolioRecord(account.host, 1, Acme);
    writePortfolioRecord(account.host, 2, deletedRecord(Acme));
    EXPECT_EQ(account.bytes("PTF").substr(0, 108), AcmeBytes);
    // Two records and 7 more bytes make 223, and 223 / 108 gives 2 whole records.
    account.put("PTF", account.bytes("PTF") + "PARTIAL");
    const std::vector<PortfolioRecord> records = readPortfolio(account.host);
    ASSERT_EQ(records.size(), 2u) << "the partial last record is not a record";
    EXPECT_EQ(records[0].ticker, "ACM");
    EXPECT_EQ(records[1].fileName, "");
    EXPECT_EQ(records[1].investmentName, "ACME");
}

}  // namespace
}  // namespace quorbit
