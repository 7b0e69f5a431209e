/*
 * Pins down the byte layout of an investment file: seven 40-byte header records, then 40-byte
 * transactions numbered from 1, so transaction n starts at byte 240 + 40n. The codec tests work on
 * single records in memory. The fixture tests write through an open InvestmentFile or put raw
 * bytes in the account directory, then compare what comes back. Two read paths must agree:
 * readInvestmentFile, which leaves a missing file missing, and readContents on an open file.
 */
#include "investments/data/investment_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "tests/investments/account_directory.h"

namespace quorbit {
namespace {

using testing::AccountDirectory;
using testing::blanks;
using testing::hexBytes;
using testing::padded;

// A purchase of 100 at 10 with 15 commission, laid out by hand: the date,
// then quantity, unit price, expense and income as 64-bit numbers.
const std::string PurchaseBytes = std::string("01/15/93") + hexBytes("00 00 00 00 00 00 59 40") +
                                  hexBytes("00 00 00 00 00 00 24 40") + hexBytes("00 00 00 00 00 00 2E 40") +
                                  hexBytes("00 00 00 00 00 00 00 00");
// The same purchase as a value. A positive quantity buys and a negative one sells, as in the sale
// below. 100.0 is 0x4059000000000000 and is stored lowest byte first, which puts 59 40 at the end
// of its field.
const Transaction Purchase{"01/15/93", 100.0, 10.0, 15.0, 0.0};

TEST(TransactionCodecTest, RecordsAreLaidOutFieldByField) {
    EXPECT_EQ(encodeTransaction(Purchase), PurchaseBytes);
    // A sale of 100 shares at 12.50 with 25 commission.
    EXPECT_EQ(encodeTransaction({"02/01/93", -100.0, 12.5, 25.0, 0.0}),
              std::string("02/01/93") + hexBytes("00 00 00 00 00 00 59 C0 00 00 00 00 00 00 29 40") +
                  hexBytes("00 00 00 00 00 00 39 40 00 00 00 00 00 00 00 00"));
    const Transaction back = decodeTransaction(PurchaseBytes);
    EXPECT_EQ(back.date, "01/15/93");
    EXPECT_EQ(back.quantity, 100.0);
    EXPECT_EQ(back.unitPrice, 10.0);
    EXPECT_EQ(back.expense, 15.0);
    EXPECT_EQ(back.income, 0.0);
}

TEST(TransactionCodecTest, DatesArePaddedOrCutToEightAndShortRecordsReadAsZeros) {
    EXPECT_EQ(encodeTransaction({"1/2/93", 0, 0, 0, 0}).substr(0, 8), "1/2/93  ");
    EXPECT_EQ(encodeTransaction({"01/15/1993", 0, 0, 0, 0}).substr(0, 8), "01/15/19");
    // Twenty bytes are the date (8), the whole quantity (8) and the low half of the price. The low
    // half of 10.0 is all zeros too, so the price comes out as exactly 0.0.
    const Transaction cut = decodeTransaction(PurchaseBytes.substr(0, 20));
    EXPECT_EQ(cut.quantity, 100.0);
    EXPECT_EQ(cut.unitPrice, 0.0) << "only 4 of its 8 bytes were there, the high ones zeros";
    EXPECT_EQ(cut.income, 0.0);
}

TEST(HeaderCodecTest, ReadersStripTrailingBlanksExceptFromTheComments) {
    const InvestmentHeader header = decodeHeader({
        padded("MJ CO. GROWTH FUND*", 40),
        padded("JOINT", 40),
        padded("41G", 40),
        padded("MJGFX", 40),
        padded("FIRST COMMENT", 40),
        blanks(40),
        padded("Y", 40),
    });
    EXPECT_EQ(header.name, "MJ CO. GROWTH FUND*");
    EXPECT_EQ(header.heldBy, "JOINT");
    EXPECT_EQ(header.riskCode, "41G");
    EXPECT_EQ(header.ticker, "MJGFX");
    // The comments come back at their full 40 characters, so code that compares them must allow
    // for the padding: an empty one is 40 blanks, not an empty string.
    EXPECT_EQ(header.firstComment, padded("FIRST COMMENT", 40));
    EXPECT_EQ(header.secondComment, blanks(40));
    EXPECT_TRUE(header.reinvested());
    EXPECT_TRUE(header.carriesFrontEndLoad());
    EXPECT_TRUE(header.hasMutualFundTicker());
}

// The limits can be tighter than the 40-byte record. A name has 1 to 30 characters and a ticker of
// 6 is too long, in line with the 30 and 5 bytes these texts get in a portfolio record. The holder
// may be left empty, the reinvestment flag may not.
TEST(HeaderCodecTest, ItemLimitsFollowTheHeaderTable) {
    EXPECT_TRUE(fitsLimit(HeaderRecord::Name, std::string(30, 'A')));
    EXPECT_FALSE(fitsLimit(HeaderRecord::Name, std::string(31, 'A')));
    EXPECT_FALSE(fitsLimit(HeaderRecord::Name, ""));
    EXPECT_TRUE(fitsLimit(HeaderRecord::HeldBy, ""));
    EXPECT_FALSE(fitsLimit(HeaderRecord::Ticker, "ABCDEF"));
    EXPECT_FALSE(fitsLimit(HeaderRecord::Reinvestment, ""));
    EXPECT_TRUE(fitsLimit(HeaderRecord::SecondComment, std::string(40, 'C')));
}

class InvestmentFileTest : public ::testing::Test {
protected:
    void writeHeader(InvestmentFile& file) {
        file.writeHeaderRecord(HeaderRecord::Name, "ACME");
        file.writeHeaderRecord(HeaderRecord::HeldBy, "SELF");
        file.writeHeaderRecord(HeaderRecord::RiskCode, "4/G");
        file.writeHeaderRecord(HeaderRecord::Ticker, "ACM");
        file.writeHeaderRecord(HeaderRecord::FirstComment, "");
        file.writeHeaderRecord(HeaderRecord::SecondComment, "");
        file.writeHeaderRecord(HeaderRecord::Reinvestment, "N");
    }
    AccountDirectory account;
};

TEST_F(InvestmentFileTest, HeaderAndTransactionsStandWhereTheLayoutPutsThem) {
    InvestmentFile file(account.host, "S1");
    writeHeader(file);
    EXPECT_EQ(account.bytes("S1").size(), 280u);
    EXPECT_EQ(file.transactionCount(), 0u);
    EXPECT_EQ(file.appendTransaction(Purchase), 1u);
    EXPECT_EQ(file.appendTransaction({"02/01/93", -40, 11, 10, 0}), 2u);
    EXPECT_EQ(file.appendTransaction({"03/01/93", 0, 0, 0, 12}), 3u);

    // The bytes are fetched while the file is still open, so each append must have reached it by
    // the time the call returns.
    const std::string bytes = account.bytes("S1");
    EXPECT_EQ(bytes.substr(0, 40), padded("ACME", 40));
    EXPECT_EQ(bytes.substr(80, 40), padded("4/G", 40));
    EXPECT_EQ(bytes.substr(280, 40), PurchaseBytes);
    EXPECT_EQ(bytes.substr(360, 8), "03/01/93") << "transaction 3 starts at byte 360";
    EXPECT_EQ(file.transactionCount(), 3u);
    EXPECT_EQ(file.readTransaction(2).quantity, -40.0);
    EXPECT_EQ(file.readHeader().riskCode, "4/G");
}

TEST_F(InvestmentFileTest, TransactionZeroWouldOverwriteTheHeaderAndIsRefused) {
    InvestmentFile file(account.host, "S1");
    writeHeader(file);
    // Transaction 0 would start at 280 - 40 = 240, the record of the reinvestment flag. Reading it
    // is refused as well, so header bytes cannot be taken for a transaction.
    EXPECT_THROW(file.writeTransaction(0, Purchase), FileError);
    EXPECT_THROW(file.readTransaction(0), FileError);
    EXPECT_EQ(file.readHeader().name, "ACME");
}

TEST_F(InvestmentFileTest, AppendingToAFileCutShortKeepsOutOfTheHeader) {
    // The file ends at byte 83, inside the third record. It has 2 whole records, fewer than the 7
    // of a header, so the transaction count must stop at 0 instead of going below it, and the
    // append goes to byte 280, past a gap of 197 bytes.
    account.put("S1", padded("ACME", 40) + padded("SELF", 40) + "4/G");
    InvestmentFile file(account.host, "S1");
    EXPECT_EQ(file.appendTransaction(Purchase), 1u);
    EXPECT_EQ(account.bytes("S1").substr(280), PurchaseBytes);
    EXPECT_EQ(file.readHeader().riskCode, "4/G");
}

TEST_F(InvestmentFileTest, AFileWhoseFirstRecordStartsWithAZeroByteHasNoHeader) {
    account.put("S1", std::string(40, '\0') + padded("SELF", 40));
    account.put("S2", "");
    account.put("S3", padded("ACME", 40));
    // A zero first byte and an empty file both mean no header, while a lone name record is enough
    // to have one; the other six are not required.
    EXPECT_FALSE(InvestmentFile(account.host, "S1").hasHeader());
    EXPECT_FALSE(InvestmentFile(account.host, "S2").hasHeader());
    EXPECT_TRUE(InvestmentFile(account.host, "S3").hasHeader());
}

TEST_F(InvestmentFileTest, ReadingChangesNothingAndTakesWholeRecordsOnly) {
    EXPECT_FALSE(readInvestmentFile(account.host, "S9"));
    EXPECT_FALSE(account.has("S9")) << "a reader must not create the file";

    std::string bytes;
    for (const char* text : {"ACME", "SELF", "41G", "ACM", "ONE", "TWO", "Y"}) bytes += padded(text, 40);
    bytes += PurchaseBytes + PurchaseBytes.substr(0, 17);
    account.put("S1", bytes);
    const auto before = account.tree();
    const auto contents = readInvestmentFile(account.host, "S1");
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->hasHeader);
    EXPECT_EQ(contents->header.name, "ACME");
    EXPECT_EQ(contents->header.firstComment, padded("ONE", 40));
    ASSERT_EQ(contents->transactions.size(), 1u) << "the partial last record is not a transaction";
    EXPECT_EQ(contents->transactions[0].expense, 15.0);
    EXPECT_EQ(account.tree(), before);
}

// The one-read reader and the open file's agree however the file is cut:
// inside the header, mid-record, and into the transactions.
TEST_F(InvestmentFileTest, BothReadersTakeAFileCutAnywhereAlike) {
    std::string whole;
    for (const char* text : {"ACME", "SELF", "41G", "ACM", "ONE", "TWO", "Y"}) whole += padded(text, 40);
    whole += PurchaseBytes + PurchaseBytes;
    // 0 is an empty file, 17 cuts the name, 40 ends just after it, 95 leaves 15 bytes of the risk
    // code, 279 lacks the last header byte, 280 has no transactions, 301 has 21 bytes of the first
    // one, and 360 is the whole file.
    for (const std::size_t length : {0u, 17u, 40u, 95u, 279u, 280u, 301u, 360u}) {
        SCOPED_TRACE(length);
        account.put("S1", whole.substr(0, length));
        const auto read = readInvestmentFile(account.host, "S1");
        // An empty file still gives a result, because it exists. The ASSERT ends the test before
        // an empty optional could be dereferenced below.
        ASSERT_TRUE(read);
        const InvestmentContents open = InvestmentFile(account.host, "S1").readContents();
        EXPECT_EQ(read->hasHeader, open.hasHeader);
        EXPECT_EQ(read->header.name, open.header.name);
        EXPECT_EQ(read->header.heldBy, open.header.heldBy);
        EXPECT_EQ(read->header.riskCode, open.header.riskCode);
        EXPECT_EQ(read->header.firstComment, open.header.firstComment);
        EXPECT_EQ(read->header.reinvestmentFlag, open.header.reinvestmentFlag);
        EXPECT_EQ(read->transactions.size(), open.transactions.size());
    }
}

}  // namespace
}  // namespace quorbit
