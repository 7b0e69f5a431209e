/*
 * Checks which investment records a portfolio report lists and what it adds up, with records built
 * in memory and no screen or printer. A selection goes into a listing, records are offered one at
 * a time through take, and the outcome, the current line and the sums are read back. The screen
 * and paper counters, which are asked before each record, and the title and percentage functions
 * are tested on their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reports/data/portfolio_listing.h"

namespace quorbit {
namespace {

// The first character of the risk code is the risk factor and the second the subportfolio key;
// "4/G" is factor 4 and, with '/' for a digit, no subportfolio.
PortfolioRecord record(std::string file, float type, float holdings, float entered, float current,
                       std::string risk = "4/G", float netInvested = 100) {
    PortfolioRecord r;
    // Built before the next line moves the string out of file.
    r.investmentName = "NAME OF " + file;
    r.fileName = std::move(file);
    r.typeCode = type;
    r.holdings = holdings;
    r.enteredPrice = entered;
    r.currentPrice = current;
    r.riskCode = std::move(risk);
    r.netInvested = netInvested;
    return r;
}

struct QualifyCase {
    const char* what;
    PortfolioRecord record;
    PortfolioSelection selection;
    RecordOutcome outcome;
    float holdings = 0, netInvested = 0, marketValue = 0;
};

TEST(PortfolioListing, QualificationRules) {
    const PortfolioSelection all{};
    PortfolioSelection noSubs{};
    noSubs.exclusion = Exclusion::AllSubs;
    PortfolioSelection sub1{};
    sub1.exclusion = Exclusion::OneSub;
    sub1.subportfolioKey = '1';
    PortfolioSelection stocks{};
    stocks.kind = '1';
    PortfolioSelection paper{};
    paper.onPaper = true;
    PortfolioRecord unnamed = record("S3", 83, 10, 5, 6);
    unnamed.investmentName = " LEFT BLANK";

    // A holding within 0.01 of zero is skipped, while 0.011 at 6 is listed and worth 0.066. A
    // stock or bond held without an entered price is skipped, yet a short one is listed even so.
    // Short holdings of types 83, 66 and 68 count as 0 in both amounts: -5 at 6 gives 0, not -30.
    // A record of another kind is NotCounted when held but Skipped when not, so the holding
    // decides first.
    const std::vector<QualifyCase> cases{
        {"stock held", record("S1", 83, 10, 5, 6), all, RecordOutcome::Listed, 10, 100, 60},
        {"stock with no holdings", record("S1", 83, 0, 5, 6), all, RecordOutcome::Skipped},
        {"stock never priced", record("S1", 83, 10, 0, 6), all, RecordOutcome::Skipped},
        {"bond never priced", record("B1", 66, 10, 0, 6), all, RecordOutcome::Skipped},
        {"a hundredth held", record("S1", 83, 0.01f, 5, 6), all, RecordOutcome::Skipped},
        {"minus a hundredth held", record("B1", 66, -0.01f, 5, 6), all, RecordOutcome::Skipped},
        {"a little more", record("S1", 83, 0.011f, 5, 6), all, RecordOutcome::Listed, 0.011f, 100, 0.066f},
        {"short stock", record("S1", 83, -5, 0, 6), all, RecordOutcome::Listed, -5, 0, 0},
        {"short bond", record("B1", 66, -5, 4, 6), all, RecordOutcome::Listed, -5, 0, 0},
        {"fixed currency overdrawn", record("D1", 68, -5, 1, 1), all, RecordOutcome::Listed, -5, 0, 0},
        {"appreciable overdrawn", record("P1", 80, -5, 1, 1), all, RecordOutcome::Skipped},
        {"appreciable without a value", record("P1", 80, 1000, 1, 0), all, RecordOutcome::Skipped},
        {"fixed currency without a value", record("D1", 68, 1000, 1, 0), all, RecordOutcome::Listed, 1000,
         100, 0},
        {"outside subportfolios", record("S1", 83, 1, 1, 1, "4/G"), noSubs, RecordOutcome::Listed, 1, 100, 1},
        {"no subportfolio code", record("S1", 83, 1, 1, 1, "4"), noSubs, RecordOutcome::Listed, 1, 100, 1},
        {"in a subportfolio", record("S1", 83, 1, 1, 1, "41G"), noSubs, RecordOutcome::Skipped},
        {"the chosen subportfolio", record("S1", 83, 1, 1, 1, "41G"), sub1, RecordOutcome::Listed, 1, 100, 1},
        {"another subportfolio", record("S1", 83, 1, 1, 1, "42G"), sub1, RecordOutcome::Skipped},
        {"outside the chosen one", record("S1", 83, 1, 1, 1, "4/G"), sub1, RecordOutcome::Skipped},
        {"another kind", record("B1", 66, 1, 1, 1), stocks, RecordOutcome::NotCounted},
        {"another kind not held", record("B1", 66, 0, 1, 1), stocks, RecordOutcome::Skipped},
        {"unnamed on screen", unnamed, all, RecordOutcome::Listed, 10, 100, 60},
        {"unnamed on paper", unnamed, paper, RecordOutcome::NotCounted},
    };
    for (const QualifyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new listing for each row keeps one case's sums out of the next.
        PortfolioListing listing(c.selection);
        ASSERT_EQ(listing.take(7, c.record), c.outcome);
        if (c.outcome != RecordOutcome::Listed) {
            EXPECT_EQ(listing.sums().marketValue, 0);
            continue;
        }
        EXPECT_EQ(listing.line().record, 7u);
        EXPECT_FLOAT_EQ(listing.line().holdings, c.holdings);
        EXPECT_FLOAT_EQ(listing.line().netInvested, c.netInvested);
        EXPECT_FLOAT_EQ(listing.line().marketValue, c.marketValue);
        EXPECT_EQ(listing.line().unitLabel, c.record.typeCode == 83 || c.record.typeCode == 66 ? "SH" : "CU");
    }
}

// Classes stand in the order stock, bond, fixed currency, appreciable, and risk factor n is at
// index n - 1. Market value is 60 + 200 + 1000 + 50 = 1310 against 1140 invested, a gain of 170.
// D9's 50 counts in its class and the total but in no risk factor, so those add up to 1260.
TEST(PortfolioListing, SumsByClassAndRiskFactor) {
    PortfolioListing listing(PortfolioSelection{});
    listing.take(1, record("S1", 83, 10, 5, 6, "4/G", 40));
    listing.take(2, record("B2", 66, 2, 100, 100, "2", 150));
    listing.take(3, record("P1", 80, 1, 1, 1000, "7/S", 900));
    listing.take(4, record("D9", 68, 50, 1, 1, "9/D", 50));  // no such risk factor
    listing.take(5, record("S2", 83, 0, 5, 6, "4/G", 999));  // not listed
    const PortfolioSums& sums = listing.sums();
    EXPECT_FLOAT_EQ(sums.netInvested, 1140);
    EXPECT_FLOAT_EQ(sums.marketValue, 1310);
    EXPECT_EQ(sums.classes, (std::array<float, 4>{60, 200, 50, 1000}));
    EXPECT_EQ(sums.riskFactors, (std::array<float, 7>{0, 200, 0, 60, 0, 0, 1000}));
    EXPECT_FLOAT_EQ(sums.gain(), 170);
}

TEST(PortfolioListing, ScreenPausesAfterTenLines) {
    ScreenPauses pauses;
    std::vector<int> pausedBefore;
    for (int n = 1; n <= 25; ++n) {
        // Only written lines count towards the ten. Records 1 to 11 without the fifth make ten, so
        // the pause comes before 12; the count restarts, and records 12 to 21 bring the next
        // before 22.
        if (pauses.beforeRecord()) pausedBefore.push_back(n);
        if (n != 5) pauses.lineWritten();  // record 5 is skipped
    }
    EXPECT_EQ(pausedBefore, (std::vector<int>{12, 22}));
}

TEST(PortfolioListing, PrintedPagesOfSixtyRecords) {
    PrintedPages pages;
    std::vector<int> pageStarts;
    for (int n = 1; n <= 120; ++n)
        if (pages.beforeRecord()) pageStarts.push_back(n);
    // 53 records on the first page, 54 on each later one.
    EXPECT_EQ(pageStarts, (std::vector<int>{54, 108}));

    PrintedPages withUncounted;
    pageStarts.clear();
    for (int n = 1; n <= 60; ++n) {
        if (withUncounted.beforeRecord()) pageStarts.push_back(n);
        // Takes back the count that beforeRecord has just made for this record, so the order
        // matters. Three taken back move the first break from 54 to 57.
        if (n <= 3) withUncounted.notCounted();
    }
    EXPECT_EQ(pageStarts, (std::vector<int>{57}));
}

// The file name and the subportfolio are looked at but not the holding: S1 with nothing held
// passes, while an empty file name fails even with the chosen key. A true answer doesn't promise
// that take will list the record.
TEST(PortfolioListing, WhatThePrintedReportChecksFirst) {
    PortfolioSelection sub2{};
    sub2.exclusion = Exclusion::OneSub;
    sub2.subportfolioKey = '2';
    PortfolioSelection noSubs{};
    noSubs.exclusion = Exclusion::AllSubs;
    const PortfolioRecord deleted = record("", 0, 0, 0, 0, "42G");
    EXPECT_FALSE(givesSomethingToPrint(deleted, sub2));
    EXPECT_FALSE(givesSomethingToPrint(deleted, PortfolioSelection{}));
    EXPECT_TRUE(givesSomethingToPrint(record("S1", 83, 0, 0, 0, "42G"), sub2));
    EXPECT_FALSE(givesSomethingToPrint(record("S1", 83, 5, 1, 1, "41G"), sub2));
    EXPECT_FALSE(givesSomethingToPrint(record("S1", 83, 5, 1, 1, "41G"), noSubs));
    EXPECT_TRUE(givesSomethingToPrint(record("S1", 83, 5, 1, 1, "4"), noSubs));
}

TEST(PortfolioListing, SubportfolioTitles) {
    // Names are padded to 40 characters and come back without the blanks. The key is matched with
    // the second character of the code, so '2' finds "52G".
    const std::vector<Subportfolio> list{{"RETIREMENT" + std::string(30, ' '), "31G"},
                                         {"OTHERS" + std::string(34, ' '), "4/B"},
                                         {"COLLEGE FUND" + std::string(28, ' '), "52G"}};
    EXPECT_EQ(subportfolioTitle(list, '2'), "COLLEGE FUND");
    EXPECT_EQ(subportfolioTitle(list, '1'), "RETIREMENT");
    EXPECT_EQ(subportfolioTitle(list, '7'), std::nullopt);
    // A key that is no digit counts as 0, as does a code that is none.
    EXPECT_EQ(subportfolioTitle(list, 'X'), "OTHERS");

    // The column is 38 less half the length, a half going to the even number: 15 characters give
    // 30.5, hence 30.
    EXPECT_EQ(centredTitleColumn("ABCDEF"), 35);
    EXPECT_EQ(centredTitleColumn("ABCDEFGHIJKLMNO"), 30);
    EXPECT_EQ(centredTitleColumn("ABCDEFGHIJKLM"), 32);  // 31.5 rounds to the even column
}

TEST(PortfolioListing, PercentageGainOfAStockOrBondListingOnly) {
    PortfolioSums sums;
    sums.netInvested = 200;
    sums.marketValue = 250;
    const struct {
        char kind;
        float netInvested;
        std::optional<float> percentage;
    } cases[] = {
        {'1', 200, 25.0f},        {'2', 200, 25.0f},      {'0', 200, std::nullopt}, {'3', 200, std::nullopt},
        {'4', 200, std::nullopt}, {'1', 0, std::nullopt}, {'2', -10, std::nullopt},
    };
    for (const auto& c : cases) {
        // The gain is taken as a share of this amount, 50 of 200 being 25 percent. Zero or less
        // gives no percentage, so it is never a divisor.
        sums.netInvested = c.netInvested;
        EXPECT_EQ(percentageGain(sums, c.kind), c.percentage) << c.kind << " " << c.netInvested;
    }
}

TEST(PortfolioListing, ClassPercentageOfNothingIsZero) {
    EXPECT_FLOAT_EQ(classPercentage(25, 200), 12.5f);
    EXPECT_FLOAT_EQ(classPercentage(0, 0), 0);
    EXPECT_FLOAT_EQ(classPercentage(-5, 0), 0);
}

}  // namespace
}  // namespace quorbit
