/*
 * Checks how a quote server's answer is read, how the address to ask is built and validated, how
 * the source's settings are stored, and when a price counts as stale. A QuoteSource ties these
 * together: its format and field names steer readQuoteAnswer, and its template is what quoteUrl
 * fills and isValidQuoteTemplate judges. Two tests save settings on a ToolsDrive and read them
 * back, one of them with the drive failing during the save. An answer yields either a price with
 * an optional date or a refusal, whose exact wording the tests hold fixed.
 */
#include <gtest/gtest.h>

#include "history/data/history_dates.h"
#include "history/data/quote_source.h"
#include "tests/platform/fault_loop.h"
#include "tests/tools/tools_fixture.h"

namespace quorbit::testing {
namespace {

TEST(QuoteAnswer, ThePriceAndDateOfTheNewestLineOrTheReasonThereIsNone) {
    QuoteSource csv, named, json, jsonNamed;
    // A named column replaces Close and Price instead of adding to them: with these settings a
    // body holding just Date and Close is refused.
    named.priceField = "Adj Close";
    named.dateField = "Day";
    json.format = jsonNamed.format = QuoteFormat::Json;
    jsonNamed.priceField = "regularMarketPrice";
    // A reader that recursed once per bracket could run out of stack on this input; the last row
    // expects an ordinary refusal instead.
    const std::string deep(100000, '[');
    // The first row has its newest date in the middle, so 141.25 must come from comparing dates,
    // not from taking the last line. A null price is passed over for the line of the day before,
    // while abc as the sole price is refused.
    const struct {
        const QuoteSource& source;
        const char* body;
        const char* expected;  // "price date" or the refusal
    } cases[] = {
        {csv, "Date,Open,Close\n2024-01-30,1,140\n2024-01-31,1,141.25\n2024-01-29,1,139\n",
         "141.25 2024-01-31"},
        {csv, "\xEF\xBB\xBFSymbol,Price\r\nIBM,12.5\r\n", "12.5 -"},
        {csv, "Date,Close\n2024-01-30,140\n2024-01-31,null\n", "140 2024-01-30"},
        {csv, "12.75\n", "12.75 -"},
        {csv, "Date,Open\n2024-01-31,1\n", "no Close or Price column"},
        {csv, "Date,Close\n2024-01-31,abc\n", "the price is not a number"},
        {csv, "Date,Close\n2024-01-31,-3\n", "the price is not above 0"},
        {csv, "Date,Close\n31/01/2024,3\n", "a date that is not a date such as 2024-01-31"},
        {csv, "Date,Close\n", "no line under the header"},
        {csv, "", "the answer is empty"},
        {csv, "<html><body>Too many requests</body></html>", "no Close or Price column"},
        {csv, "\x89PNG\x0D\x0A\x1A\x0A\x00", "the answer is not text"},
        {named, "Day,Close,Adj Close\n2024-01-31,10,9.5\n", "9.5 2024-01-31"},
        {named, "Date,Close\n2024-01-31,10\n", "no Adj Close column"},
        {json, R"({"ticker":"IBM","price":141.5,"date":"2024-01-31"})", "141.5 2024-01-31"},
        {json, R"({"data":[{"note":"a \"price\": 3","price":"7.25"}]})", "7.25 -"},
        {jsonNamed, R"({"chart":{"result":[{"meta":{"regularMarketPrice":55.5}}]}})", "55.5 -"},
        {json, R"({"price":1e999})", "the price is not a number"},
        {json, R"({"price":0})", "the price is not above 0"},
        {json, R"({"price":true})", "no member \"price\""},
        {json, R"({"error":"unknown ticker"})", "no member \"price\""},
        {json, R"({"price":5,"date":"yesterday"})", "the date is not a date such as 2024-01-31"},
        {json, deep.c_str(), "no member \"price\""},
    };
    for (const auto& c : cases) {
        const QuoteReading reading = readQuoteAnswer(c.body, c.source);
        std::string got = reading.refusal;
        if (reading.price) {
            char text[40];
            // %g drops trailing zeros, so a price of 140 gives "140" and the JSON string "7.25"
            // gives the same text as a number would.
            std::snprintf(text, sizeof text, "%g", *reading.price);
            got = std::string(text) + " " + (reading.date ? isoDate(*reading.date) : "-");
        }
        EXPECT_EQ(got, c.expected) << c.body;
    }
}

TEST(QuoteSource, TheAddressCarriesTheTickerEncodedAndOnlyThere) {
    EXPECT_EQ(quoteUrl("https://q.example/{TICKER}.csv?f={TICKER}", "BRK.B"),
              "https://q.example/BRK.B.csv?f=BRK.B");
    // Left as they stand, & would end the parameter and # would start a fragment; as %26, %2F and
    // %23 they stay part of the ticker.
    EXPECT_EQ(quoteUrl("https://q.example/q?s={TICKER}", "A&B/#"), "https://q.example/q?s=A%26B%2F%23");
    for (const char* bad : {"ftp://q.example/{TICKER}", "https://q.example/", "https://q.example/{TICKER} x",
                            "file:///{TICKER}", "https://q.example/\x01{TICKER}"})
        EXPECT_FALSE(isValidQuoteTemplate(bad)) << bad;
    // An empty template is valid because it means that no source is set, which is also what
    // reading without a settings file gives.
    EXPECT_TRUE(isValidQuoteTemplate(""));
}

TEST(QuoteSource, TheSettingsFileKeepsEverySettingAndSurvivesDamage) {
    ToolsDrive drive;
    EXPECT_EQ(readQuoteSource(drive.host).urlTemplate, "") << "no file: no source";
    QuoteSource source;
    // The = signs inside the value require a settings line to be split at its first = and the rest
    // kept whole.
    source.urlTemplate = "https://q.example/v1?s={TICKER}&k=a=b";
    source.format = QuoteFormat::Json;
    source.priceField = "last";
    source.dateField = "asOf";
    source.staleDays = 3;
    source.mostAtOnce = 8;
    writeQuoteSource(drive.host, source);
    const QuoteSource read = readQuoteSource(drive.host);
    EXPECT_EQ(encodeQuoteSource(read), encodeQuoteSource(source));

    // Each bad value falls back on its own: -4 days becomes 7 and 999 at once becomes 4. The
    // format stands after the junk line, so decoding has to go on past it.
    const QuoteSource damaged =
        decodeQuoteSource("template=gopher://x/{TICKER}\nstale-days=-4\nat-once=999\n\x01junk\nformat=json");
    EXPECT_EQ(damaged.urlTemplate, "");
    EXPECT_EQ(damaged.staleDays, 7);
    EXPECT_EQ(damaged.mostAtOnce, 4);
    EXPECT_EQ(damaged.format, QuoteFormat::Json);
}

TEST(QuoteSource, ASaveStoppedAtAnyStepLeavesTheOldSettingsOrTheNew) {
    ToolsDrive drive;
    QuoteSource before, after;
    before.urlTemplate = "https://old.example/{TICKER}";
    after.urlTemplate = "https://new.example/{TICKER}";
    writeQuoteSource(drive.host, before);
    forEachFaultStep(
        drive.faulty, [&] { writeQuoteSource(drive.faulty, after); },
        [&](long step, bool) {
            // The check reads through the host drive, not the faulty one, so it sees what the
            // stopped save left behind.
            const std::string now = readQuoteSource(drive.host).urlTemplate;
            EXPECT_TRUE(now == before.urlTemplate || now == after.urlTemplate) << "step " << step;
        });
    EXPECT_EQ(readQuoteSource(drive.host).urlTemplate, after.urlTemplate);
}

TEST(QuoteSource, APriceIsStaleAfterTheDaysOfTheSetting) {
    // The limit itself is still fresh: 24 to 31 January is 7 days, 23 to 31 January is 8. The last
    // pair spans a year's end and a leap February, 61 days.
    EXPECT_FALSE(isStale({2024, 1, 24}, {2024, 1, 31}, 7));
    EXPECT_TRUE(isStale({2024, 1, 23}, {2024, 1, 31}, 7));
    EXPECT_TRUE(isStale({2023, 12, 31}, {2024, 3, 1}, 7));
}

}  // namespace
}  // namespace quorbit::testing
