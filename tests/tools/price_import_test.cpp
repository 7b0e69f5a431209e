/*
 * Runs price lists given as text through planPriceImport and compares the outcome, refusal, date
 * and price of each planned line with what is expected. The plan depends only on the text, the
 * register's records and the options, so most tests build records in memory and need no drive.
 * Where a plan is carried out, applyPriceImport gets the same records the plan was made from, on a
 * drive that fails step by step, and the files are read back past the faults. The register must
 * then be wholly old or wholly new, and the history must not be filled ahead of it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/data_directory_name.h"
#include "history/data/price_history_file.h"
#include "tests/platform/fault_loop.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/price_import.h"

namespace quorbit::testing {
namespace {

// Each record goes through the encoder and back, so the plan sees prices and names as a register
// file would hold them, not as typed here.
std::vector<TickerRecord> registerOf(std::initializer_list<std::pair<const char*, float>> tickers) {
    std::vector<TickerRecord> records;
    for (const auto& [ticker, price] : tickers)
        records.push_back(
            decodeTickerRecord(encodeTickerRecord(ticker, std::string("NAME OF ") + ticker, price)));
    return records;
}

struct LineCase {
    const char* name;  // of the test
    const char* file;
    PriceLineOutcome outcome;
    PriceRefusal refusal;
    // Compared only for lines that are taken; refused cases carry 0 just to fill the field.
    float price;
};

// Listed and reported by name, not as the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class PriceLines : public ::testing::TestWithParam<LineCase> {};

// The added header leaves no entry in the plan, so one data line gives exactly one planned line.
// The case with a byte order mark gets no header, because the mark has to be the first bytes of
// the file; its price is a number, so it is not taken for a header either.
TEST_P(PriceLines, EachLineIsTakenOrRefusedWithItsReason) {
    const LineCase& c = GetParam();
    // A header first, so that a line with a bad price is not taken for one.
    const std::string file =
        std::string(c.file).starts_with("\xEF\xBB\xBF") ? c.file : "ticker,price\n" + std::string(c.file);
    // Only ACME is registered, which is what separates Matched from Added: a good line for ACME
    // matches, one for NEW is added.
    const PriceImportPlan plan = planPriceImport(file, registerOf({{"ACME", 10}}));
    // Stops the test here on a wrong count, since the checks below index the first line.
    ASSERT_EQ(plan.lines.size(), 1u) << c.file;
    EXPECT_EQ(plan.lines[0].outcome, c.outcome) << c.file;
    EXPECT_EQ(plan.lines[0].refusal, c.refusal) << c.file;
    if (c.outcome != PriceLineOutcome::Refused) {
        EXPECT_EQ(plan.lines[0].price, c.price) << c.file;
    }
}

using O = PriceLineOutcome;
using R = PriceRefusal;
// The reasons are finer than they look: nan counts as a number that is not positive, while abc is
// no number at all, and 1e400 is too large although no double can hold it. The overlong ticker has
// 40 letters. The byte order mark stands in a literal of its own because the A and C of ACME are
// hex digits and would be read as part of the escape before them.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceLines,
    ::testing::Values(LineCase{"Plain", "ACME,12.5", O::Matched, R::None, 12.5f},
                      LineCase{"BlanksAndCrLf", "acme , 12.5\r\n", O::Matched, R::None, 12.5f},
                      LineCase{"ByteOrderMarkSemicolonAndDecimalComma",
                               "\xEF\xBB\xBF"
                               "ACME;12,5\r\n",
                               O::Matched, R::None, 12.5f},
                      LineCase{"QuotedNewTicker", "\"NEW\",\"3\"", O::Added, R::None, 3},
                      LineCase{"ExponentNewTicker", "NEW,1e2", O::Added, R::None, 100},
                      LineCase{"PriceNotNumber", "ACME,abc", O::Refused, R::PriceNotNumber,
                               0},  // a first line like this is a header,
                      LineCase{"PriceTooLarge", "ACME,1e30", O::Refused, R::PriceTooLarge,
                               0},  // so these start with their data
                      LineCase{"NegativePrice", "ACME,-5", O::Refused, R::PriceNotPositive, 0},
                      LineCase{"ZeroPrice", "ACME,0", O::Refused, R::PriceNotPositive, 0},
                      LineCase{"NotANumberPrice", "ACME,nan", O::Refused, R::PriceNotPositive, 0},
                      LineCase{"PriceBeyondDouble", "ACME,1e400", O::Refused, R::PriceTooLarge, 0},
                      LineCase{"NoPrice", "ACME", O::Refused, R::NoPrice, 0},
                      LineCase{"NoTicker", ",5", O::Refused, R::NoTicker, 0},
                      LineCase{"TickerTooLong", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN,5", O::Refused,
                               R::TickerTooLong, 0},
                      LineCase{"BlankInTicker", "A B,5", O::Refused, R::TickerCharacters, 0},
                      LineCase{"LetterBeyondAscii", "\xC3\x84X,5", O::Refused, R::TickerCharacters, 0},
                      LineCase{"ControlByte", "AC\x01ME,5", O::Refused, R::NotText, 0}),
    [](const ::testing::TestParamInfo<LineCase>& c) { return std::string(c.param.name); });

TEST(PriceImport, AFirstLineWithoutANumberIsAHeaderLaterOnesAreRefused) {
    const PriceImportPlan plan =
        planPriceImport("ticker;price\nACME;abc\n\nXYZ;2\n", registerOf({{"ACME", 1}}));
    EXPECT_TRUE(plan.headerSkipped);
    ASSERT_EQ(plan.lines.size(), 2u);
    EXPECT_EQ(plan.lines[0].lineNumber, 2u);
    EXPECT_EQ(plan.lines[0].refusal, PriceRefusal::PriceNotNumber);
    EXPECT_EQ(plan.lines[1].lineNumber, 4u);
    EXPECT_EQ(plan.lines[1].outcome, PriceLineOutcome::Added);
    EXPECT_EQ(refusalText(plan.lines[0]), "the price is not a number");
}

TEST(PriceImport, ADuplicateTickerIsRefusedNamingTheLineTaken) {
    const PriceImportPlan plan =
        planPriceImport("ACME,1\nNEW,2\nacme,3\nNEW ,4\n", registerOf({{"ACME", 1}}));
    EXPECT_EQ(plan.matched, 1u);
    EXPECT_EQ(plan.added, 1u);
    EXPECT_EQ(plan.refused, 2u);
    EXPECT_EQ(refusalText(plan.lines[2]), "the ticker was on line 1 already");
    EXPECT_EQ(refusalText(plan.lines[3]), "the ticker was on line 2 already");
}

TEST(PriceImport, EmptyFilesAndBinaryJunkTakeNothing) {
    for (const std::string& file : {std::string(), std::string("\r\n\n  \n"), std::string("\xEF\xBB\xBF")}) {
        const PriceImportPlan plan = planPriceImport(file, {});
        EXPECT_TRUE(plan.lines.empty());
    }
    std::string junk;
    // 7919 is odd, so the remainders run through all 256 byte values before repeating, 16 times
    // over in 4096 bytes; zero bytes and line breaks are among them.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
    const PriceImportPlan plan = planPriceImport(junk, registerOf({{"ACME", 1}}));
    EXPECT_EQ(plan.matched + plan.added, 0u);
    // How many lines the junk makes is left open; what counts is that each one is refused.
    EXPECT_EQ(plan.refused, plan.lines.size());
}

// T1 first comes at i = 1 with the price 1.5 and returns every 19998 lines, always as a duplicate,
// so it matches just once. The three counts adding up to a million shows that no line is dropped
// or counted twice.
TEST(PriceImport, AMillionLinesArePlannedWhole) {
    std::string file = "ticker,price\n";
    for (int i = 0; i < 1000000; ++i)
        file += (i % 2 ? "T" : "U") + std::to_string(i % 9999) + "," + (i % 3 ? "1.5" : "x") + "\n";
    const PriceImportPlan plan = planPriceImport(file, registerOf({{"T1", 1}}));
    EXPECT_EQ(plan.lines.size(), 1000000u);
    EXPECT_EQ(plan.matched + plan.added + plan.refused, 1000000u);
    EXPECT_EQ(plan.matched, 1u);
}

TEST(PriceImport, TheRegisterIsRewrittenWholeOnlyWhenTheImportIsCarriedOut) {
    ToolsDrive drive;
    TickerRegister(drive.host).add("ACME", "ACME STEEL");
    TickerRegister(drive.host).add("ZED", "ZED MOTORS");
    const std::string before = readHostFile(drive.path("FOLIO/TIK"));
    const std::vector<TickerRecord> records = readRegisterRecords(drive.host);
    const PriceImportPlan plan = planPriceImport("zed,7.25\nNEW,3\nbad\n", records);
    EXPECT_EQ(readHostFile(drive.path("FOLIO/TIK")), before) << "planning writes nothing";

    // The old records keep their order and names, with only ZED's price changed; the new ticker
    // goes at the end with an empty name, and the refused line leaves no trace.
    const std::string after = encodeTickerRecord("ACME", "ACME STEEL", 0) +
                              encodeTickerRecord("ZED", "ZED MOTORS", 7.25f) +
                              encodeTickerRecord("NEW", "", 3);
    // The file is not put back between attempts, so an attempt may start from a register already
    // rewritten; with records and plan fixed, it must produce the same bytes again.
    forEachFaultStep(
        drive.faulty, [&] { applyPriceImport(drive.faulty, records, plan); },
        [&](long step, bool) {
            const std::string now = readHostFile(drive.path("FOLIO/TIK"));
            EXPECT_TRUE(now == before || now == after) << "step " << step;
        });
    EXPECT_EQ(readHostFile(drive.path("FOLIO/TIK")), after);
}

struct DatedCase {
    const char* file;
    std::string ticker;  // the --ticker of a one-ticker download
    // Each line as "outcome ticker date price", or "refused reason".
    std::vector<std::string> lines;
};

// Gives one line of the plan as text, so that a whole plan compares as a list of strings and a
// mismatch is readable. A refused line shows only its reason. The %g drops trailing zeros, so 11
// prints as "11" and 12.5 as "12.5".
std::string described(const PriceLine& line) {
    if (line.outcome == PriceLineOutcome::Refused) return "refused " + refusalText(line);
    const char* outcome = line.outcome == PriceLineOutcome::Matched ? "matched"
                          : line.outcome == PriceLineOutcome::Added ? "added"
                                                                    : "history";
    char text[80];
    std::snprintf(text, sizeof text, "%s %s %04d-%02d-%02d %g", outcome, line.ticker.c_str(), line.date.year,
                  line.date.month, line.date.day, static_cast<double>(line.price));
    return text;
}

// The newest date decides, not the position in the file: of ACME's three dated lines the middle
// one, 5 January, goes to the register and the others to the history. A duplicate is the same
// ticker on the same day, so an undated ACME line beside a dated one is accepted. With named
// columns the price comes from Close, 1.5, and not from Adj Close, 1.4.
TEST(PriceImport, DatedLinesGoToTheHistoryAndEachTickersNewestToTheRegister) {
    const std::vector<DatedCase> cases{
        {"ACME,10,2024-01-03\nACME,11,2024-01-05\nACME,9,2024-01-04\nNEW,2\n",
         "",
         {"history ACME 2024-01-03 10", "matched ACME 2024-01-05 11", "history ACME 2024-01-04 9",
          "added NEW 2024-02-01 2"}},
        // An unnamed third field that is no date is another column, as before.
        {"ACME,10,ACME STEEL\n", "", {"matched ACME 2024-02-01 10"}},
        {"ACME,10,2024-01-03\nacme,12,2024-01-03\nACME,13\nACME,14\n",
         "",
         {"history ACME 2024-01-03 10", "refused the ticker was on line 1 already",
          "matched ACME 2024-02-01 13", "refused the ticker was on line 3 already"}},
        {"Date,Open,High,Low,Close,Adj Close,Volume\n2024-01-02,1,2,0.5,1.5,1.4,100\n"
         "2024-01-03,1,2,0.5,1.75,1.7,100\n2024-13-01,1,2,0.5,1.75,1.7,100\n",
         "ibm",
         {"history IBM 2024-01-02 1.5", "added IBM 2024-01-03 1.75",
          "refused the date is not a date such as 2024-01-31"}},
        {"Symbol;Date;Price\nACME;2024-01-31;12,5\n", "", {"matched ACME 2024-01-31 12.5"}},
        {"Name,Price\nACME,7\n", "", {"matched ACME 2024-02-01 7"}},
    };
    for (const DatedCase& c : cases) {
        // The date in the options is given to lines without one, which is why NEW,2 is planned for
        // 2024-02-01.
        const PriceImportPlan plan =
            planPriceImport(c.file, registerOf({{"ACME", 1}}), {{2024, 2, 1}, c.ticker});
        std::vector<std::string> lines;
        for (const PriceLine& line : plan.lines) lines.push_back(described(line));
        EXPECT_EQ(lines, c.lines) << c.file;
        // Holds for the download without a ticker column too, because its options supply ibm.
        EXPECT_FALSE(plan.tickerColumnMissing) << c.file;
    }
}

TEST(PriceImport, AnOldDownloadNeverTakesTheRegisterBackToAnOlderPrice) {
    // The history already knows ACME on 2024-01-20 (a price typed that day).
    PriceHistory history;
    history.record("ACME", {2024, 1, 20}, 30);
    // GONE has a newer price in the history but no register record, so its older line is still
    // added: there is no register price to take back.
    history.record("GONE", {2024, 1, 20}, 5);
    const std::vector<DatedCase> cases{
        {"ACME,10,2024-01-03\nACME,11,2024-01-05\n",
         "",
         {"history ACME 2024-01-03 10", "history ACME 2024-01-05 11"}},
        // A price of the same day counts as the last of the day; a newer one
        // is the register's.
        {"ACME,12,2024-01-20\n", "", {"matched ACME 2024-01-20 12"}},
        {"ACME,10,2024-01-03\nACME,13,2024-01-21\n",
         "",
         {"history ACME 2024-01-03 10", "matched ACME 2024-01-21 13"}},
        // A ticker the register no longer holds comes back as before.
        {"GONE,4,2024-01-03\n", "", {"added GONE 2024-01-03 4"}},
    };
    for (const DatedCase& c : cases) {
        PriceImportOptions options{{2024, 2, 1}, c.ticker, &history};
        const PriceImportPlan plan = planPriceImport(c.file, registerOf({{"ACME", 30}}), options);
        std::vector<std::string> lines;
        for (const PriceLine& line : plan.lines) lines.push_back(described(line));
        EXPECT_EQ(lines, c.lines) << c.file;
    }
}

// The ibm download above lacks a ticker column as well but is told its ticker; here the plan
// raises the flag and takes no price.
TEST(PriceImport, AHistoryDownloadWithoutATickerColumnNeedsItsTicker) {
    const PriceImportPlan plan = planPriceImport("Date,Close\n2024-01-02,3\n", {}, {{2024, 2, 1}, ""});
    EXPECT_TRUE(plan.tickerColumnMissing);
    EXPECT_EQ(plan.matched + plan.added, 0u);
}

TEST(PriceImport, AnImportFillsTheHistoryAfterTheRegister) {
    ToolsDrive drive;
    TickerRegister(drive.host).add("ACME", "ACME STEEL");
    const std::vector<TickerRecord> records = readRegisterRecords(drive.host);
    const PriceImportPlan plan =
        planPriceImport("ACME,10,2024-01-03\nACME,11,2024-01-05\nNEW,2\n", records, {{2024, 2, 1}, ""});
    forEachFaultStep(
        drive.faulty, [&] { applyPriceImport(drive.faulty, records, plan); },
        [&](long step, bool completed) {
            const PriceHistory history = readPriceHistory(drive.host);
            // The register starts with ACME alone, so a second record, NEW, is the sign that it
            // was rewritten.
            const bool registerWritten = readRegisterRecords(drive.host).size() == 2;
            // A stop between the two files may leave the register new and the history empty, but
            // not the reverse, nor a history with only some of its three prices.
            EXPECT_TRUE(history.size() == 0 || (history.size() == 3 && registerWritten)) << "step " << step;
            if (completed) {
                EXPECT_EQ(history.size(), 3u);
            }
        });
    EXPECT_EQ(readRegisterRecords(drive.host)[0].price, 11);
    const PriceHistory history = readPriceHistory(drive.host);
    // 4 January lies between the two recorded days, so the price of the 3rd, 10, still applies and
    // not the later 11.
    EXPECT_EQ(history.priceOnOrBefore("ACME", {2024, 1, 4})->price, 10);
    EXPECT_EQ(history.latest("NEW")->date, (CalendarDate{2024, 2, 1}));
}

// An absent register reads as an empty list, and reading must not create the file.
TEST(PriceImport, PlanningAgainstNoRegisterCreatesNone) {
    ToolsDrive drive;
    EXPECT_TRUE(readRegisterRecords(drive.host).empty());
    EXPECT_FALSE(std::filesystem::exists(drive.path("FOLIO/TIK")));
}

}  // namespace
}  // namespace quorbit::testing
