/*
 * Checks the reading of delimited broker files from the bottom up: dates and figures out of text,
 * rows out of bytes, a mapping out of its settings, and a whole file turned into import lines with
 * the help of a mapping. The input stands in literals, so no drive or file is needed. The wordings
 * of problems and refusals are compared exactly, so whoever rewords a message must change them
 * here too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "imports/data/csv_rows.h"
#include "imports/data/import_lines.h"
#include "imports/data/import_mapping.h"

namespace quorbit {
namespace {

TEST(ImportDates, EachOrderAndYearLengthGivesTheDateOfTwoDigitYear) {
    struct Case {
        std::string_view text;
        DateOrder order;
        std::string_view monthDayYear;  // empty: refused
    };
    // Two digits can name a hundred years, here 1950 to 2049: 1950-01-01 gives 01/01/50 and
    // 12/31/49 stands for 2049, while the days just outside, 1949-12-31 and 2050-01-01, are
    // refused. A year of three digits is refused as well, and a time after the date is passed
    // over.
    const Case cases[] = {
        {"2024-01-15", DateOrder::YearMonthDay, "01/15/24"},
        {"20240115", DateOrder::YearMonthDay, "01/15/24"},
        {"2024-01-15 10:30", DateOrder::YearMonthDay, "01/15/24"},
        {"93/9/5", DateOrder::YearMonthDay, "09/05/93"},
        {"1/15/2024", DateOrder::MonthDayYear, "01/15/24"},
        {"12/31/49", DateOrder::MonthDayYear, "12/31/49"},
        {"15.01.2024", DateOrder::DayMonthYear, "01/15/24"},
        {"29.02.2000", DateOrder::DayMonthYear, "02/29/00"},
        {"1950-01-01", DateOrder::YearMonthDay, "01/01/50"},
        {"29.02.1900", DateOrder::DayMonthYear, ""},  // no leap year
        {"2023-02-29", DateOrder::YearMonthDay, ""},
        {"2024-13-01", DateOrder::YearMonthDay, ""},
        {"2024-04-31", DateOrder::YearMonthDay, ""},
        {"1949-12-31", DateOrder::YearMonthDay, ""},  // before the two-digit years
        {"2050-01-01", DateOrder::YearMonthDay, ""},
        {"024-01-01", DateOrder::YearMonthDay, ""},
        {"2024-01", DateOrder::YearMonthDay, ""},
        {"yesterday", DateOrder::YearMonthDay, ""},
        {"", DateOrder::YearMonthDay, ""},
    };
    for (const Case& c : cases) {
        const ParsedDate date = parseImportDate(c.text, c.order);
        EXPECT_EQ(date.monthDayYear, c.monthDayYear) << c.text;
        EXPECT_EQ(date.problem.empty(), !c.monthDayYear.empty()) << c.text;
    }
    // The two-digit text cannot order dates across the century, as 12/31/99 compares after
    // 01/01/00; sortDate has to.
    EXPECT_LT(parseImportDate("1999-12-31", DateOrder::YearMonthDay).sortDate,
              parseImportDate("2000-01-01", DateOrder::YearMonthDay).sortDate);
}

TEST(ImportFigures, GroupingSignsAndDecimalCommas) {
    struct Case {
        std::string_view text;
        bool decimalComma;
        std::optional<double> value;
    };
    // An empty field counts as 0 and not as an error, and a number too large for a double comes
    // back as HUGE_VAL, though the word "inf" is refused. With a decimal comma the point groups
    // the thousands, so 1.234,56 is 1234.56.
    const Case cases[] = {
        {"", false, 0},
        {"12.5", false, 12.5},
        {"+3", false, 3},
        {"-1,234.50", false, -1234.5},
        {"$1,000", false, 1000},
        {"(25.00)", false, -25},
        {"1.234,56", true, 1234.56},
        {"0,5", true, 0.5},
        {"1e400", false, HUGE_VAL},
        {"12abc", false, std::nullopt},
        {"nan", false, std::nullopt},
        {"inf", false, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseImportFigure(c.text, c.decimalComma), c.value) << c.text;
}

TEST(CsvRows, QuotesBomCrLfAndBlankLines) {
    std::vector<CsvRow> rows;
    forEachCsvRow(
        "\xEF\xBB\xBF"
        "a, \"b,c\" ,\"say \"\"hi\"\"\"\r\n\r\n  \n;x\x01y\nlast",
        ',', [&](const CsvRow& row) {
            rows.push_back(row);
            return true;
        });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].lineNumber, 1u);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(rows[1].lineNumber, 4u);
    EXPECT_FALSE(rows[1].text);
    EXPECT_EQ(rows[2].fields, (std::vector<std::string>{"last"}));
    // Both separators occur in both lines, so presence alone cannot decide: two semicolons stand
    // against one comma, then two commas against one semicolon.
    EXPECT_EQ(guessSeparator("\n\nDate;Action;Symbol,x\n"), ';');
    EXPECT_EQ(guessSeparator("Date,Action;Symbol,x\n"), ',');
}

TEST(ImportLines, ColumnsAreFoundByHeaderInAnyOrderAndEachBadLineSaysWhy) {
    const std::string csv =
        "symbol;FEES;Date;Action;Quantity;Price;Amount\n"
        "acme;1,5;15.01.2024;Kauf;10;12,25;-124\n"
        "acme;;31.02.2024;buy;1;1;1\n"
        "acme;;01.03.2024;swap;1;1;1\n"
        ";;01.03.2024;buy;1;1;1\n"
        "acme;;01.03.2024;buy;ten;1;1\n";
    const ReadLines read = readImportLines(csv, *shippedMapping("european"), "");
    EXPECT_TRUE(read.headerSkipped);
    ASSERT_EQ(read.lines.size(), 1u);
    const ImportedLine& line = read.lines[0];
    EXPECT_EQ(line.lineNumber, 2u);
    EXPECT_EQ(line.key, "ACME");
    EXPECT_EQ(line.action, ImportAction::Buy);
    EXPECT_EQ(line.monthDayYear, "01/15/24");
    EXPECT_EQ(line.quantity, 10);
    EXPECT_EQ(line.price, 12.25);
    EXPECT_EQ(line.fees, 1.5);
    // The amount keeps its sign as written; it agrees with the other columns, as 10 * 12.25 + 1.5
    // = 124.
    EXPECT_EQ(line.amount, -124);
    ASSERT_EQ(read.refused.size(), 4u);
    EXPECT_EQ(read.refused[0].lineNumber, 3u);
    EXPECT_EQ(read.refused[0].reason, "\"31.02.2024\" is no date of the calendar");
    EXPECT_EQ(read.refused[1].reason, "the action \"swap\" is unknown");
    EXPECT_EQ(read.refused[2].reason, "no ticker and no investment name");
    EXPECT_EQ(read.refused[3].reason, "\"ten\" is no number");

    EXPECT_EQ(readImportLines("Date,Action,Ticker\n", *shippedMapping("generic"), "").problem,
              "the header line has no column \"Symbol\"");
}

TEST(ImportLines, ColumnsByNumberNeedNoHeaderAndNamesComeInCodePage437) {
    // Column numbers count from 1, and with the columns given by number the first line is data,
    // not a header.
    const MappingParse numbered =
        parseMapping("numbered", "date = #1\naction = #2\nname = #3\namount = #4\n");
    ASSERT_TRUE(numbered.mapping) << numbered.problem;
    const ReadLines read =
        readImportLines("2024-01-15,buy,Caf\xC3\xA9 \xE2\x82\xACuro,5\n", *numbered.mapping, "");
    EXPECT_FALSE(read.headerSkipped);
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_FALSE(read.lines[0].byTicker);
    EXPECT_EQ(read.lines[0].name, "Caf\x82 ?uro") << "a glyph the code page has not is \"?\"";
    // Without a ticker the key is made from the name. Raising it to capitals leaves the byte 0x82,
    // an accented e, as it is.
    EXPECT_EQ(read.lines[0].key, "CAF\x82 ?URO");
    EXPECT_EQ(read.lines[0].amount, 5);
}

TEST(ImportMappings, AUsersMappingNamesColumnsWordsAndTypes) {
    // A # opens a comment at the start of a line but a column number after the equals sign; header
    // names and numbers may be mixed.
    const MappingParse parsed = parseMapping("mine",
                                             "# my broker\n"
                                             "separator = ;\n"
                                             "decimal comma = yes\n"
                                             "date order = MDY\n"
                                             "date = Trade Date\naction = #2\nticker = Sym\n"
                                             "word BOT = buy\nword SLD = sell\n"
                                             "type HOUSE = p\n");
    ASSERT_TRUE(parsed.mapping) << parsed.problem;
    const ImportMapping& mapping = *parsed.mapping;
    EXPECT_EQ(mapping.separator, ';');
    EXPECT_TRUE(mapping.decimalComma);
    EXPECT_EQ(mapping.dateOrder, DateOrder::MonthDayYear);
    EXPECT_EQ(actionOfWord(mapping, "bot"), ImportAction::Buy);
    EXPECT_EQ(actionOfWord(mapping, "buy"), std::nullopt) << "words of its own replace the shipped ones";
    ASSERT_EQ(mapping.tickerTypes.size(), 1u);
    EXPECT_EQ(mapping.tickerTypes[0].typeLetter, 'P');

    // In turn: a separator that is not accepted, an unknown key, an unknown action, neither a
    // ticker nor a name column, and a line without an equals sign.
    for (const std::string_view bad : {"separator = |\ndate=a\naction=b\nticker=c\n", "colour = red\n",
                                       "word X = swap\n", "date = a\naction = b\n", "just text\n"})
        EXPECT_FALSE(parseMapping("bad", bad).mapping) << bad;
    // Blank lines count, and the unreadable line is reported rather than the columns that are
    // missing too.
    EXPECT_EQ(parseMapping("bad", "date = a\n\nfoo\n").problem, "line 3: no \"key = value\"");
}

}  // namespace
}  // namespace quorbit
