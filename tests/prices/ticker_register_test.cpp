/*
 * Tests the register file at two levels: the codec between a record's fields and its 39 bytes, and
 * TickerRegister, which adds, finds, prices and removes records on a drive. Expected bytes are put
 * together by handRecord and not by the encoder, so that a mistake in the encoder cannot hide
 * itself. The file tests start in an account directory while the register lies in the data
 * directory above it, and many check that the program comes back. Their drive can be made to fail
 * at a chosen step, which is how an interrupted removal is tried.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "platform/doubles/faulty_drive.h"
#include "platform/host_drive.h"
#include "prices/data/ticker_register.h"
#include "tests/platform/fault_loop.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/counting_drive.h"

namespace quorbit {
namespace {

using testing::readHostFile;
using testing::TemporaryDirectory;
using testing::writeHostFile;

std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// A record written out by hand: ticker, name and the four price bytes.
std::string handRecord(const std::string& ticker, const std::string& name, std::string priceBytes) {
    return padded(ticker, 5) + padded(name, 30) + priceBytes;
}

// The lengths are given because a zero byte would end a plain C string, here at its very start.
const std::string Zero("\0\0\0\0", 4);
// Prices are stored lowest byte first, so 0x42FB0000 is written 00 00 FB 42.
const std::string Price125_5("\x00\x00\xFB\x42", 4);  // 125.5 = 0x42FB0000
const std::string MinusOne("\x00\x00\x80\xBF", 4);    // -1 = 0xBF800000

TEST(TickerRecordCodec, EncodesTheFieldsAsTheFileHoldsThem) {
    EXPECT_EQ(encodeTickerRecord("IBM", "INTL MACHINES", 125.5f),
              handRecord("IBM", "INTL MACHINES", Price125_5));
    EXPECT_EQ(encodeTickerRecord("IBM", "INTL MACHINES", 0), handRecord("IBM", "INTL MACHINES", Zero));
    EXPECT_EQ(encodeTickerRecord("X", "", -1), handRecord("X", "", MinusOne));
    // Longer texts keep their first characters.
    EXPECT_EQ(encodeTickerRecord("ABCDEFG", std::string(40, 'N'), 0),
              handRecord("ABCDE", std::string(30, 'N'), Zero));
    // Empty texts still give a whole record, 5 + 30 + 4 = 39 bytes; record positions in the file
    // depend on this fixed length.
    EXPECT_EQ(encodeTickerRecord("", "", 0).size(), TickerRecordLength);
}

TEST(TickerRecordCodec, DecodesHandMadeBytes) {
    const TickerRecord r = decodeTickerRecord(handRecord("IBM", "INTL MACHINES", Price125_5));
    // Decoding keeps the blanks that fill the field, so a plain comparison with "IBM" would fail;
    // matchesTicker allows for them.
    EXPECT_EQ(r.ticker, "IBM  ");
    EXPECT_EQ(r.name, padded("INTL MACHINES", 30));
    EXPECT_EQ(r.price, 125.5f);
    EXPECT_EQ(decodeTickerRecord(handRecord("Q", "", MinusOne)).price, -1.0f);
}

TEST(TickerRecordCodec, CutOffRecordsReadAsPaddedWithZeros) {
    const TickerRecord r = decodeTickerRecord("IBM  INTL");
    EXPECT_EQ(r.ticker, "IBM  ");
    // Missing bytes become zeros and not blanks. The input has nine bytes, five for the ticker and
    // four for the name, so 26 zeros follow INTL and the price reads as 0.
    EXPECT_EQ(r.name, "INTL" + std::string(26, '\0'));
    EXPECT_EQ(r.price, 0.0f);
    EXPECT_EQ(decodeTickerRecord("").ticker, std::string(5, '\0'));
}

TEST(TickerRecordCodec, OddPriceBitsAndControlBytesComeThroughUnchanged) {
    const TickerRecord nan = decodeTickerRecord(handRecord("N", "", std::string("\x01\x00\xC0\x7F", 4)));
    EXPECT_TRUE(std::isnan(nan.price));
    // A NaN is not equal even to itself, so its bits are compared; the low 1 shows that they were
    // carried over exactly.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(nan.price), 0x7FC00001u);
    EXPECT_EQ(decodeTickerRecord(handRecord("I", "", std::string("\x00\x00\x80\x7F", 4))).price,
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(decodeTickerRecord(handRecord("H", "", std::string("\xFF\xFF\x7F\x7F", 4))).price,
              std::numeric_limits<float>::max());
    const std::string control = std::string("\x07\x0D\x1B\x00\xFF", 5);
    EXPECT_EQ(decodeTickerRecord(control + padded("", 30) + Zero).ticker, control);
}

TEST(TickerRecordCodec, EmptyRecordsMatchingAndTheRegisterForm) {
    EXPECT_TRUE(isEmptyRecord(decodeTickerRecord(handRecord(" IBM", "", Zero))));
    EXPECT_TRUE(isEmptyRecord(decodeTickerRecord(handRecord("", "", Zero))));
    EXPECT_FALSE(isEmptyRecord(decodeTickerRecord(handRecord("IBM", "", Zero))));
    EXPECT_FALSE(isEmptyRecord(decodeTickerRecord("")));  // zero bytes are not blanks

    const TickerRecord ibm = decodeTickerRecord(handRecord("IBM", "", Zero));
    // Only trailing blanks are ignored. Case, a leading blank and the full length count, so
    // callers must bring typed text into register form first.
    EXPECT_TRUE(matchesTicker(ibm, "IBM"));
    EXPECT_TRUE(matchesTicker(ibm, "IBM  "));
    EXPECT_FALSE(matchesTicker(ibm, "ibm"));
    EXPECT_FALSE(matchesTicker(ibm, "IB"));
    EXPECT_FALSE(matchesTicker(ibm, " IBM"));
    // An empty ticker matches a blank record, which is what lets remove("") clear such records
    // out.
    EXPECT_TRUE(matchesTicker(decodeTickerRecord(handRecord("", "", Zero)), ""));

    // The register form puts a to z in capitals and cuts to five characters.
    EXPECT_EQ(registerForm("ibm"), "IBM");
    EXPECT_EQ(registerForm("brk.b"), "BRK.B");
    EXPECT_EQ(registerForm("abcdefgh"), "ABCDE");
    EXPECT_EQ(registerForm("\x82x"), "\x82X");  // only a-z change
}

// The register on a drive whose data directory is FOLIO, with the program in
// an account directory, as the automatic entry finds it.
class TickerRegisterFiles : public ::testing::Test {
protected:
    TickerRegisterFiles() : host(root.string()), drive(host) {
        std::filesystem::create_directories(root / "FOLIO" / "ACNT1");
        drive.changeDirectory("\\FOLIO\\ACNT1");
    }
    void writeTik(const std::string& bytes) { writeHostFile(root / "FOLIO" / "TIK", bytes); }
    std::string tik() const { return readHostFile(root / "FOLIO" / "TIK"); }
    bool inData(const char* name) const { return std::filesystem::exists(root / "FOLIO" / name); }

    // The order of these members matters, since they are built from the top down and each uses the
    // one before it: root gives the host drive its directory, host lies under the failing drive,
    // and tickers works on that.
    TemporaryDirectory root;
    HostDrive host;
    FaultyDrive drive;
    TickerRegister tickers{drive};
};

const std::string Ibm = handRecord("IBM", "INTL MACHINES", Price125_5);
const std::string Xon = handRecord("XON", "EXXON", MinusOne);
const std::string Blank = handRecord("", "", Zero);

TEST_F(TickerRegisterFiles, AddAppendsUnpricedAndComesBackToTheAccount) {
    // There is no register yet: the first add creates the file in the data directory, and the
    // second appends to it.
    EXPECT_TRUE(tickers.add("ibm", "INTL MACHINES"));
    EXPECT_EQ(tik(), handRecord("IBM", "INTL MACHINES", Zero));
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
    EXPECT_FALSE(inData("ACNT1/TIK"));
    EXPECT_TRUE(tickers.add("XON", "EXXON"));
    EXPECT_EQ(tik(), handRecord("IBM", "INTL MACHINES", Zero) + handRecord("XON", "EXXON", Zero));
}

TEST_F(TickerRegisterFiles, AddWritesNothingForABlankOrKnownTicker) {
    writeTik(Ibm + Xon);
    for (const char* ticker : {"IBM", "ibm", "IBM ", "", "     ", "xon"})
        EXPECT_FALSE(tickers.add(ticker, "ANOTHER NAME")) << '"' << ticker << '"';
    EXPECT_EQ(tik(), Ibm + Xon);
}

// Both texts are cut to ABCDE before the search, so the second finds the first one's record.
TEST_F(TickerRegisterFiles, ALongTickerIsAddedOnceInItsCutForm) {
    EXPECT_TRUE(tickers.add("abcdefg", "LONG"));
    EXPECT_FALSE(tickers.add("ABCDEFGH", "LONG AGAIN"));
    EXPECT_EQ(tik(), handRecord("ABCDE", "LONG", Zero));
}

TEST_F(TickerRegisterFiles, FindStopsAtTheFirstMatch) {
    writeTik(Blank + Xon + Ibm + handRecord("IBM", "SECOND", Zero));
    // Record numbers start at 1 and blank records are counted: Blank is 1, Xon 2, Ibm 3. The
    // second IBM, number 4, is not reached.
    EXPECT_EQ(tickers.find("IBM"), 3u);
    EXPECT_EQ(tickers.find("XON"), 2u);
    EXPECT_EQ(tickers.find("GM"), std::nullopt);
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
}

// The count is the file size over 39, rounded to the nearest whole number. With 19 extra bytes 97
// / 39 is about 2.49 and gives 2; with 20, 98 / 39 is about 2.51 and gives 3.
TEST_F(TickerRegisterFiles, TheCountRoundsACutOffLastRecord) {
    const struct {
        std::size_t extra;
        std::uint64_t count;
    } cases[] = {{0, 2}, {19, 2}, {20, 3}, {38, 3}};
    for (const auto& c : cases) {
        writeTik(Ibm + Xon + Ibm.substr(0, c.extra));
        EXPECT_EQ(tickers.count(), c.count) << c.extra;
    }
    // The cut-off record reads padded with zeros and pricing it makes it whole.
    writeTik(Ibm + Xon.substr(0, 25));
    EXPECT_EQ(tickers.read(2).ticker, "XON  ");
    tickers.setPrice(2, 7.5f);
    // The price starts at byte 35 of a record, so ten zeros fill the gap after the 25 bytes
    // present. The last four bytes are 7.5, or 0x40F00000.
    EXPECT_EQ(tik(), Ibm + Xon.substr(0, 25) + std::string(10, '\0') + std::string("\x00\x00\xF0\x40", 4));
}

TEST_F(TickerRegisterFiles, AMissingRegisterIsEmpty) {
    EXPECT_EQ(tickers.count(), 0u);
    EXPECT_EQ(tickers.find("IBM"), std::nullopt);
}

TEST_F(TickerRegisterFiles, SetPriceRewritesOnlyThePriceBytes) {
    const std::string odd =
        std::string("\x07ZZ\xFF ", 5) + std::string(30, '\x01') + std::string("\x01\x00\xC0\x7F", 4);
    writeTik(Ibm + odd);
    tickers.setPrice(2, 125.5f);
    // Record 2 starts at offset 39, so only bytes 74 to 77 may change. The odd ticker and name
    // bytes must stay exactly as they were.
    EXPECT_EQ(tik(), Ibm + odd.substr(0, 35) + Price125_5);
}

TEST_F(TickerRegisterFiles, RemoveKeepsTheOthersInOrderAndLeavesNoWorkFile) {
    // The odd NaN bits show that removal carries the other records over byte for byte.
    const std::string nan = handRecord("NAN", "ODD", std::string("\x01\x00\xC0\x7F", 4));
    writeTik(Ibm + Xon + nan + Ibm + Blank);
    tickers.remove("IBM");
    EXPECT_EQ(tik(), Xon + nan + Blank);
    EXPECT_FALSE(inData("TEMPFILE"));
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT1");

    tickers.remove("GM");  // not there: the register as it was
    EXPECT_EQ(tik(), Xon + nan + Blank);
    tickers.remove("");  // drops the blank records
    EXPECT_EQ(tik(), Xon + nan);
    tickers.remove("XON");
    tickers.remove("NAN");
    EXPECT_EQ(tik(), "");
}

TEST_F(TickerRegisterFiles, AStaleWorkFileDoesNotLeakIntoTheRegister) {
    writeTik(Ibm + Xon);
    // The stale file has four records and the new register just one. If the work file were not
    // emptied first, old blank records would remain behind XON and end up in the register.
    writeHostFile(root / "FOLIO" / "TEMPFILE", Blank + Blank + Blank + Blank);
    tickers.remove("IBM");
    EXPECT_EQ(tik(), Xon);
    EXPECT_FALSE(inData("TEMPFILE"));
}

TEST_F(TickerRegisterFiles, AnInterruptedRemoveLeavesTheRegisterWholeOldOrNew) {
    const std::string before = Ibm + Xon + Blank + Ibm;
    const std::string after = Xon + Blank;
    testing::forEachFaultStep(
        drive,
        [&] {
            // An earlier run may have replaced the register, so the old one is put back here.
            // writeTik goes straight to the host file and not through the failing drive.
            writeTik(before);
            drive.changeDirectory("\\FOLIO\\ACNT1");
            tickers.remove("IBM");
        },
        [&](long step, bool completed) {
            // The register may not be missing after any failed step, so the new file has to take
            // the old one's place in one move, not by a deletion followed by a rename.
            ASSERT_TRUE(inData("TIK")) << step;
            const std::string now = tik();
            EXPECT_TRUE(now == before || now == after) << "step " << step;
            if (completed) {
                EXPECT_EQ(now, after);
                EXPECT_FALSE(inData("TEMPFILE"));
                return;
            }
            // A fresh try after the failure finishes the job.
            drive.changeDirectory("\\FOLIO\\ACNT1");
            tickers.remove("IBM");
            EXPECT_EQ(tik(), after) << "retry after step " << step;
            EXPECT_FALSE(inData("TEMPFILE")) << step;
        });
}

// However long the register, each operation opens it once and reads it in
// one pass (a removal opens its work file too).
TEST_F(TickerRegisterFiles, EachOperationReadsTheRegisterInOnePass) {
    std::string many;
    // The records are numbered T1 to T500, so finding T500 means going through the whole register.
    for (int n = 1; n <= 500; ++n) many += handRecord("T" + std::to_string(n), "", Price125_5);
    testing::CountingDrive counting(drive);
    TickerRegister counted(counting);
    const struct {
        const char* what;
        std::function<void()> operation;
        long opens;
    } cases[] = {
        {"read all", [&] { EXPECT_EQ(counted.readAll().size(), 500u); }, 1},
        {"find", [&] { EXPECT_EQ(counted.find("T500"), 500u); }, 1},
        {"add", [&] { EXPECT_TRUE(counted.add("NEW", "NEW ONE")); }, 1},
        {"add a known one", [&] { EXPECT_FALSE(counted.add("T499", "")); }, 1},
        // The register, the work file, and the work file again for the
        // flush that puts it in the register's place.
        {"remove", [&] { counted.remove("T7"); }, 3},
    };
    for (const auto& c : cases) {
        // Adding and removing change the file, so it is written afresh for each case. This
        // bypasses the counting drive and does not show in the numbers.
        writeTik(many);
        counting.opens = counting.reads = 0;
        c.operation();
        EXPECT_EQ(counting.opens, c.opens) << c.what;
        // Reading record by record would count 500 here. Removal too may read just once, although
        // it opens files three times.
        EXPECT_EQ(counting.reads, 1) << c.what;
    }
}

// The file itself goes, whereas taking out the last record with remove leaves an empty one.
TEST_F(TickerRegisterFiles, RemoveAllDeletesTheFile) {
    writeTik(Ibm);
    tickers.removeAll();
    EXPECT_FALSE(inData("TIK"));
    EXPECT_EQ(drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
}

}  // namespace
}  // namespace quorbit
