/*
 * Checks the price history down to its bytes: the record format, the dates, the merging of new
 * prices, the size limits, interrupted writes and the data check. Prices go in through
 * recordPrices, which merges them into the sorted file, and come back through readPriceHistory.
 * Damaged files are written here byte by byte, since recordPrices would put the order right. The
 * expected bytes are built by a separate helper, so an error shared by encoding and decoding would
 * still show.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <fstream>
#include <limits>

#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "history/data/history_dates.h"
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/errors.h"
#include "platform/host_file.h"
#include "tests/platform/fault_loop.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/price_history_check.h"

namespace quorbit::testing {
namespace {

// The stream is a temporary and closes at the end of the statement, so the bytes are in the file
// before the next line reads it.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A record is 17 bytes: the ticker padded with blanks to 5, 8 digits of the date and a 4-byte
// single at offset 13. The ticker may have at most 5 characters, or the unsigned subtraction wraps
// around.
std::string recordBytes(const std::string& ticker, const std::string& digits, float price) {
    std::string bytes = ticker + std::string(5 - ticker.size(), ' ') + digits + std::string(4, '\0');
    std::memcpy(bytes.data() + 13, &price, 4);  // the test machine is little-endian, as the file is
    return bytes;
}

TEST(PriceHistoryRecord, HoldsTickerDateAndSingleAtTheirOffsets) {
    const DatedPrice price{"IBM", {2024, 1, 31}, 125.5f};
    EXPECT_EQ(encodeHistoryRecord(price), recordBytes("IBM", "20240131", 125.5f));
    EXPECT_EQ(decodeHistoryRecord(recordBytes("IBM", "20240131", 125.5f)), price);
}

TEST(PriceHistoryRecord, RefusesWhatIsNoDatedPrice) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: an empty ticker, one with a leading blank, one in lower case, 30 February, a
    // letter among the digits, a year before 1900, prices of 0, below 0 and NaN, a record one byte
    // short and one of zero bytes.
    for (const std::string& bytes : {recordBytes("", "20240131", 1), recordBytes(" IBM", "20240131", 1),
                                     recordBytes("ibm", "20240131", 1), recordBytes("IBM", "20240230", 1),
                                     recordBytes("IBM", "2024013x", 1), recordBytes("IBM", "18991231", 1),
                                     recordBytes("IBM", "20240131", 0), recordBytes("IBM", "20240131", -2),
                                     recordBytes("IBM", "20240131", nan),
                                     recordBytes("IBM", "20240131", 1).substr(0, 16), std::string(17, '\0')})
        EXPECT_FALSE(decodeHistoryRecord(bytes)) << bytes;
}

TEST(HistoryDates, IsoDatesAndDayNumbers) {
    EXPECT_EQ(parseIsoDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
    // A time after the date is ignored, but a letter in place of a digit of the day is refused
    // below.
    EXPECT_EQ(parseIsoDate("2024-02-29T16:00:00Z"), (CalendarDate{2024, 2, 29}));
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "01/31/2024", "", "2024-01-3a"})
        EXPECT_FALSE(parseIsoDate(bad)) << bad;
    EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
    // 2000 is a leap year, so 29 February lies between the two days.
    EXPECT_EQ(dayNumber({2000, 3, 1}) - dayNumber({2000, 2, 28}), 2);
    EXPECT_EQ(dayNumber({2024, 1, 1}) - dayNumber({2023, 1, 1}), 365);
}

TEST(PriceHistoryFile, KeepsOnePricePerTickerAndDayTheLastCounting) {
    ToolsDrive drive;
    recordPrices(drive.host, {{"IBM", {2024, 1, 2}, 10}, {"ACME", {2024, 1, 2}, 5}});
    // The ticker "ibm " is brought to the form IBM and so meets the record of the same day, where
    // 11 replaces 10. The price for 29 December arrives last but is sorted in ahead of it.
    recordPrices(drive.host, {{"ibm ", {2024, 1, 2}, 11}, {"IBM", {2023, 12, 29}, 9}});
    const std::string file = readHostFile(drive.path("FOLIO/PRICEHIS"));
    EXPECT_EQ(file, recordBytes("ACME", "20240102", 5) + recordBytes("IBM", "20231229", 9) +
                        recordBytes("IBM", "20240102", 11))
        << "sorted by ticker and date, the later price of a day in place of the earlier";
    EXPECT_EQ(readPriceHistory(drive.host).latest("IBM")->price, 11);
}

TEST(PriceHistoryFile, TheSizeGuardDropsATickersOldestDays) {
    ToolsDrive drive;
    std::vector<DatedPrice> prices;
    CalendarDate day{1900, 1, 1};
    // Two days more than the limit are recorded, so 1 and 2 January 1900 have to go and the 3rd
    // becomes the oldest.
    for (std::size_t i = 0; i < MostHistoryDaysPerTicker + 2; ++i) {
        prices.push_back({"IBM", day, 1});
        // Steps to the next calendar day: 31 January becomes 32, over the month's 31, and so 1
        // February; after 31 December the month reaches 13 and the year moves on.
        if (++day.day > daysInMonth(day.year, day.month)) {
            day.day = 1;
            if (++day.month > 12) day = {day.year + 1, 1, 1};
        }
    }
    recordPrices(drive.host, prices);
    const PriceHistory history = readPriceHistory(drive.host);
    EXPECT_EQ(history.size(), MostHistoryDaysPerTicker);
    EXPECT_EQ(history.pricesOf("IBM").front().date, (CalendarDate{1900, 1, 3}));
}

TEST(PriceHistoryFile, AFileBeyondItsGuardIsRefusedBeforeItIsRead) {
    ToolsDrive drive;
    // The file has to exist before resize_file can lengthen it to one record over the limit.
    writeFile(drive.path("FOLIO/PRICEHIS"), "");
    std::filesystem::resize_file(drive.path("FOLIO/PRICEHIS"),
                                 (MostHistoryRecords + 1) * HistoryRecordLength);
    EXPECT_THROW(readPriceHistory(drive.host), FileError);
    std::vector<std::string> problems;
    for (const Finding& finding : checkDataDirectory(drive.host).findings)
        if (finding.file == "PRICEHIS") problems.push_back(finding.problem);
    // One finding names the limit, instead of one for each of the millions of zero records.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("5000000"), std::string::npos) << problems[0];
}

TEST(PriceHistoryFile, ARecordingStoppedAtAnyStepLeavesTheOldHistoryOrTheNew) {
    ToolsDrive drive;
    recordPrices(drive.host, {{"IBM", {2024, 1, 2}, 10}});
    const std::string before = readHostFile(drive.path("FOLIO/PRICEHIS"));
    // The recording is repeated with a fault at one step after another. The history then holds the
    // 1 old price or all 3; a count of 2 would be half a recording. Repeating it after a success
    // changes nothing, as the same days are replaced.
    forEachFaultStep(
        drive.faulty,
        [&] {
            recordPrices(drive.faulty, {{"IBM", {2024, 1, 3}, 12}, {"ACME", {2024, 1, 3}, 4}});
        },
        [&](long step, bool) {
            const PriceHistory history = readPriceHistory(drive.host);
            EXPECT_TRUE(history.size() == 1 || history.size() == 3) << "step " << step;
            // The price of 2 January is in the old and in the new history, so it has to be
            // readable whatever the step.
            EXPECT_EQ(history.priceOnOrBefore("IBM", {2024, 1, 2})->price, 10) << "step " << step;
        });
    EXPECT_EQ(readPriceHistory(drive.host).size(), 3u);
}

TEST(PriceHistoryCheck, ListsWhatIsWrongWithTheFile) {
    ToolsDrive drive;
    // Record 2 repeats the day of record 1, record 3 puts ACME after IBM, record 4 has month 13,
    // and three bytes follow the 4 * 17 = 68 of whole records.
    const std::string file = recordBytes("IBM", "20240102", 1) + recordBytes("IBM", "20240102", 2) +
                             recordBytes("ACME", "20240103", 1) + recordBytes("IBM", "20241301", 1) + "xyz";
    writeFile(drive.path("FOLIO/PRICEHIS"), file);
    writeFile(drive.path("FOLIO/PRICEHIS.NEW"), "");
    // One byte over the limit is enough for the finding.
    writeFile(drive.path("FOLIO/QUOTES"), std::string(MostQuoteSourceBytes + 1, 'x'));
    // The whole check: the file's length and each record go with the other
    // files of fixed records, the order of the records with the history.
    std::vector<std::string> problems;
    // Findings about other files of the drive are left out, so that the count at the end covers
    // these files alone.
    for (const Finding& finding : checkDataDirectory(drive.host).findings)
        if (finding.file.starts_with("PRICEHIS") || finding.file == "QUOTES")
            problems.push_back(finding.file + ": " + finding.problem);
    for (const char* expected :
         {"PRICEHIS.NEW: ", "QUOTES: longer than 16384 bytes: no quote settings",
          "PRICEHIS: 3 bytes after the last whole record",
          "PRICEHIS: record 2 (IBM 2024-01-02) is out of order or a second price of its day",
          "PRICEHIS: record 3 (ACME 2024-01-03) is out of order or a second price of its day",
          "PRICEHIS: record 4: the record is no dated price"}) {
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.starts_with(expected);
        });
        EXPECT_TRUE(found) << expected << "\nin:\n" << ::testing::PrintToString(problems);
    }
    // The exact count shows that record 4, which cannot be read, is not reported a second time as
    // out of order.
    EXPECT_EQ(problems.size(), 6u) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace quorbit::testing
