/*
 * Gives journal text to readJournalLines and checks what comes back: the lines, the investments
 * described, prices, subportfolios and refusals. The first test takes the form the export writes,
 * with header comments that describe the investment; the second takes freer forms, where account
 * names and commodities tell what was traded.
 */
#include <gtest/gtest.h>

#include "imports/data/journal_lines.h"

namespace quorbit {
namespace {

TEST(JournalLines, TheExportsFormWithItsHeaderPricesAndSubportfolios) {
    const ReadLines read = readJournalLines(
        "; subportfolio \"GROWTH\" \"41G\"\n"
        "\n"
        "commodity \"B2\"\n"
        "    ; ACME FUND*, ticker ACMEX\n"
        "    ; header: \"ACME FUND*\" \"JOINT\" \"41G\" \"ACMEX\" \"say \"\"hi\"\"\" \"caf\xC3\xA9\" \"Y\"\n"
        "\n"
        "2024-01-15 ACME FUND*  ; B2 transaction 1\n"
        "    assets:investments:B2                   12.5 \"B2\" @ 8\n"
        "    expenses:investments:B2                 1.5\n"
        "    assets:cash\n"
        "\n"
        "2024-02-15 ACME FUND*  ; B2 transaction 2\n"
        "    assets:investments:B2                   3 \"B2\" @ 10\n"
        "    income:investments:B2                   -30\n"
        "    assets:cash\n"
        "\n"
        "P 2024-06-01 \"B2\" 10.25\n");
    // The message may call front(), because it is evaluated only when the check fails, and then
    // the list has an entry.
    ASSERT_TRUE(read.refused.empty()) << read.refused.front().reason;
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_TRUE(read.inFileOrder);
    const ImportedLine& bought = read.lines[0];
    // The ticker in the header comment becomes the key; "B2" ties the postings and the price to
    // that header.
    EXPECT_EQ(bought.key, "ACMEX");
    EXPECT_TRUE(bought.byTicker);
    EXPECT_TRUE(bought.storedFigures);
    EXPECT_EQ(bought.monthDayYear, "01/15/24");
    EXPECT_EQ(bought.quantity, 12.5);
    EXPECT_EQ(bought.price, 8);
    EXPECT_EQ(bought.fees, 1.5);
    // Units bought by reinvested income: the record holds no price.
    EXPECT_EQ(read.lines[1].quantity, 3);
    EXPECT_EQ(read.lines[1].price, 0);
    // Income is a credit in a journal, here -30, and the amount is its opposite; it equals the 3
    // units at 10.
    EXPECT_EQ(read.lines[1].amount, 30);
    const DescribedInvestment& described = read.described.at("ACMEX");
    // Taken from the commodity symbol B2, whose letter gives the type.
    EXPECT_EQ(described.typeLetter, 'B');
    EXPECT_EQ(described.header.heldBy, "JOINT");
    EXPECT_EQ(described.header.firstComment, "say \"hi\"");
    EXPECT_EQ(described.header.secondComment, "caf\x82") << "code page 437 again";
    EXPECT_EQ(read.prices.at("ACMEX"), 10.25f);
    ASSERT_EQ(read.subportfolios.size(), 1u);
    EXPECT_EQ(read.subportfolios[0].code(), 1);
}

TEST(JournalLines, PostingsOfOtherJournalsAndWhatIsRefused) {
    const ReadLines read = readJournalLines(
        "commodity \"S1\"\n"
        "    ; header: \"A NAME OF FORTY-ONE CHARACTERS, TOO LONG..\" \"\" \"4\" \"\" \"\" \"\" \"N\"\n"
        "\n"
        "2024/03/01 * (42) Sold some\n"
        "    assets:broker    -4 ACME @@ 60.00  ; a posting comment\n"
        "    assets:checking\n"
        "\n"
        "2024-03-02 Dividend\n"
        "    assets:investments:ACME   0\n"
        "    income:dividends          -1,250.00\n"
        "    assets:checking\n"
        "\n"
        "2024-03-03 Two at once\n"
        "    assets:broker    1 ACME @ 1\n"
        "    assets:broker    1 ZED @ 1\n"
        "    assets:checking\n"
        "\n"
        "2024-02-30 No such day\n"
        "    assets:broker    1 ACME @ 1\n"
        "    assets:checking\n"
        "\n"
        "2024-03-04 \x01\x02\n"
        "2024-03-05 S1 with a header too long\n"
        "    assets:investments:S1    1 \"S1\" @ 2\n"
        "    assets:cash\n");
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[0].key, "ACME");
    EXPECT_EQ(read.lines[0].quantity, -4);
    // 60.00 for 4 units gives 15 each, positive although units are sold.
    EXPECT_EQ(read.lines[0].price, 15) << "@@ is the total price";
    EXPECT_EQ(read.lines[1].key, "ACME") << "a bare 0 of an investment's account";
    // The posting has no commodity, so the key comes from the last part of the account name.
    EXPECT_EQ(read.lines[1].quantity, 0);
    EXPECT_EQ(read.lines[1].amount, 1250);
    // The header is dropped but its transaction is not: the commodity symbol serves as the key.
    EXPECT_EQ(read.lines[2].key, "S1") << "a header the entry would refuse is none";
    EXPECT_TRUE(read.described.empty());
    ASSERT_EQ(read.refused.size(), 3u);
    EXPECT_EQ(read.refused[0].lineNumber, 22u);
    EXPECT_EQ(read.refused[0].reason, "not a line of text");
    EXPECT_EQ(read.refused[1].lineNumber, 13u);
    EXPECT_EQ(read.refused[1].reason, "postings of two investments in one transaction");
    EXPECT_EQ(read.refused[2].reason, "\"2024-02-30\" is no date of the calendar");
}

}  // namespace
}  // namespace quorbit
