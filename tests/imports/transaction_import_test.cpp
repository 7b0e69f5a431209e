/*
 * Plans imports in memory: lineOf() makes a line as a reader would, investment() makes one the
 * account already holds, and plan() puts both together and calls planTransactionImport. No drive
 * is involved, so what is checked is the plan alone: the records to add to each investment, the
 * lines refused with their reasons, and the counts of lines added and already present.
 */
#include <gtest/gtest.h>

#include "imports/data/transaction_import.h"

namespace quorbit {
namespace {

// The line number is 2, as for the first line below a header, and sortDate is 1 whatever the date
// says. Lines made here therefore tie on date, and a test of date order has to set sortDate
// itself.
ImportedLine lineOf(ImportAction action, double quantity, double price, double fees, double amount,
                    std::string key = "ACME", std::string_view date = "01/15/93") {
    ImportedLine line;
    line.lineNumber = 2;
    line.key = std::move(key);
    line.action = action;
    line.monthDayYear = std::string(date);
    line.sortDate = 1;
    line.quantity = quantity;
    line.price = price;
    line.fees = fees;
    line.amount = amount;
    return line;
}

ExportedInvestment investment(std::string fileName, std::string name, std::string ticker,
                              std::string reinvest, std::vector<Transaction> transactions) {
    InvestmentContents contents;
    contents.hasHeader = true;
    contents.header.name = std::move(name);
    contents.header.ticker = std::move(ticker);
    contents.header.riskCode = "4";
    contents.header.reinvestmentFlag = std::move(reinvest);
    contents.transactions = std::move(transactions);
    return {std::move(fileName), std::move(contents)};
}

// The figures are quantity, unit price, expense and income, in this order for the records below as
// well.
const Transaction Bought{"01/02/93", 100, 10, 5, 0};

// The first number in free is what is left for type S, as the test that passes 0 there shows. The
// default of 99 leaves room for new investments.
TransactionImportPlan plan(std::vector<ImportedLine> lines, std::vector<ExportedInvestment> investments,
                           char dateStyle = '1', FreeNumbers free = {99, 99, 99, 99}) {
    AccountContents account;
    account.name = "SMITH";
    account.dateStyle = dateStyle;
    account.investments = std::move(investments);
    ReadLines read;
    read.lines = std::move(lines);
    return planTransactionImport(read, *shippedMapping("generic"), account, {}, free);
}

// Each action on each kind of investment is stored as the entry screens store it
// for the same figures, or refused for the reason they would refuse it.
TEST(TransactionImport, EachActionIsTheRecordTheEntryWouldStore) {
    struct Case {
        const char* what;
        ExportedInvestment into;
        ImportedLine line;
        // Empty when the line must be refused; reason then holds the exact text, which is
        // otherwise not looked at.
        std::optional<Transaction> stored;
        std::string_view reason;
    };
    const ExportedInvestment paysOut = investment("S1", "ACME", "ACME", "N", {Bought});
    const ExportedInvestment reinvests = investment("S1", "ACME", "ACME", "Y", {Bought});
    // This type does not count units: the quantity is money, here 1000 invested, and the price
    // stays 0. Having no ticker, the investment is found by its name.
    const ExportedInvestment fixed = investment("D1", "ACME", "", "N", {{"01/02/93", 1000, 0, 0, 0}});
    // The entry's example: 100 units at 10 with a load of 5 store 9.5 and 50.
    const ExportedInvestment loadFund = investment("S2", "ACME FUND*", "ACMEX", "N", {Bought});
    // Fees are stored positive and sales negative, whichever sign the line has. Reinvested
    // earnings keep units and income but drop the price, and a missing amount is units times
    // price: 3 * 10 = 30. A load fund's price is stored without the load per unit: 50 / 100 = 0.5
    // and 10 - 0.5 = 9.5. A load of 11 on one unit at 10 would leave less than nothing, so it is
    // refused. An income of 0.001 is less than a cent and counts as none.
    const Case cases[] = {
        {"buy", paysOut, lineOf(ImportAction::Buy, 40, 12.5, -9.95, -509.95),
         Transaction{"01/15/93", 40, 12.5, 9.95, 0}, ""},
        {"sell, quantity negative", paysOut, lineOf(ImportAction::Sell, -40, 12.5, 10, 490),
         Transaction{"01/15/93", -40, 12.5, 10, 0}, ""},
        {"sell, quantity positive", paysOut, lineOf(ImportAction::Sell, 40, 12.5, 0, 0),
         Transaction{"01/15/93", -40, 12.5, 0, 0}, ""},
        {"dividend paid out", paysOut, lineOf(ImportAction::Dividend, 0, 0, 0, 120),
         Transaction{"01/15/93", 0, 0, 0, 120}, ""},
        {"interest with an expense", paysOut, lineOf(ImportAction::Interest, 0, 0, 2, 30),
         Transaction{"01/15/93", 0, 0, 2, 30}, ""},
        {"reinvested", reinvests, lineOf(ImportAction::ReinvestedDividend, 3, 10, 0, 30),
         Transaction{"01/15/93", 3, 0, 0, 30}, ""},
        {"reinvested, no amount", reinvests, lineOf(ImportAction::ReinvestedDividend, 3, 10, 0, 0),
         Transaction{"01/15/93", 3, 0, 0, 30}, ""},
        {"fee", paysOut, lineOf(ImportAction::Fee, 0, 0, 0, -25), Transaction{"01/15/93", 0, 0, 25, 0}, ""},
        {"currency invested", fixed, lineOf(ImportAction::Buy, 0, 0, 0, -500),
         Transaction{"01/15/93", 500, 0, 0, 0}, ""},
        {"currency returned", fixed, lineOf(ImportAction::ReturnOfCapital, 0, 0, 0, 200),
         Transaction{"01/15/93", -200, 0, 0, 0}, ""},
        {"currency interest", fixed, lineOf(ImportAction::Interest, 0, 0, 0, 45),
         Transaction{"01/15/93", 0, 0, 0, 45}, ""},
        {"load fund purchase", loadFund, lineOf(ImportAction::Buy, 100, 10, 50, 0, "ACMEX"),
         Transaction{"01/15/93", 100, 9.5, 50, 0}, ""},
        {"load above the price", loadFund, lineOf(ImportAction::Buy, 1, 10, 11, 0, "ACMEX"), std::nullopt,
         "a load above the whole price"},
        {"buy of negative units", paysOut, lineOf(ImportAction::Buy, -1, 10, 0, 0), std::nullopt,
         "a purchase of a negative quantity"},
        {"negative price", paysOut, lineOf(ImportAction::Buy, 1, -10, 0, 0), std::nullopt,
         "a negative price"},
        {"cash dividend of a reinvesting stock", reinvests, lineOf(ImportAction::Dividend, 0, 0, 0, 30),
         std::nullopt, "the investment reinvests its earnings: give the units they bought"},
        {"reinvested into a paying-out stock", paysOut, lineOf(ImportAction::ReinvestedDividend, 3, 0, 0, 30),
         std::nullopt, "the investment pays its earnings out"},
        {"reinvested, no units", reinvests, lineOf(ImportAction::ReinvestedDividend, 0, 0, 0, 30),
         std::nullopt, "no units acquired by the reinvested earnings"},
        {"no income", paysOut, lineOf(ImportAction::Dividend, 0, 0, 0, 0.001), std::nullopt,
         "an income of no amount"},
        {"return of capital of a stock", paysOut, lineOf(ImportAction::ReturnOfCapital, 0, 0, 0, 10),
         std::nullopt, "a return of capital of a stock or bond is a sale of units"},
        {"a huge purchase", paysOut, lineOf(ImportAction::Buy, 1e20, 1e20, 0, 0), std::nullopt,
         "the figures take the investment beyond the numbers the portfolio can hold"},
    };
    for (const Case& c : cases) {
        const TransactionImportPlan result = plan({c.line}, {c.into});
        ASSERT_EQ(result.investments.size(), 1u) << c.what;
        const PlannedInvestment& planned = result.investments[0];
        EXPECT_EQ(planned.fileName, c.into.fileName) << c.what;
        if (c.stored) {
            ASSERT_EQ(planned.added.size(), 1u) << c.what;
            // Compared in encoded form, as the records a file would hold, so a difference too
            // small for the record does not count.
            EXPECT_EQ(encodeTransaction(planned.added[0]), encodeTransaction(*c.stored)) << c.what;
            EXPECT_TRUE(result.refused.empty()) << c.what;
        } else {
            // A refused line still leaves its investment in the plan, with nothing added to it.
            EXPECT_TRUE(planned.added.empty()) << c.what;
            ASSERT_EQ(result.refused.size(), 1u) << c.what;
            EXPECT_EQ(result.refused[0].lineNumber, 2u);
            EXPECT_EQ(result.refused[0].reason, c.reason) << c.what;
        }
    }
}

TEST(TransactionImport, DatesTakeTheAccountsStyleAndLinesOfAnInvestmentTheirDatesOrder) {
    std::vector<ImportedLine> lines{lineOf(ImportAction::Buy, 2, 1, 0, 0, "ACME", "03/04/93"),
                                    lineOf(ImportAction::Buy, 1, 1, 0, 0, "ACME", "01/02/93")};
    // lineOf() gives both lines the same sortDate; without these two values the dates could not
    // put them in order.
    lines[0].sortDate = 19930304;
    lines[1].sortDate = 19930102;
    for (const auto& [style, first] : {std::pair{'1', "01/02/93"}, {'2', "02/01/93"}, {'3', "93/01/02"}}) {
        const TransactionImportPlan result = plan(lines, {}, style);
        ASSERT_EQ(result.investments.at(0).added.size(), 2u);
        EXPECT_EQ(result.investments[0].added[0].date, first);
        // The line of March, given first and with quantity 2, ends up second.
        EXPECT_EQ(result.investments[0].added[1].quantity, 2);
    }
}

TEST(TransactionImport, ANewInvestmentStartsWithAPurchaseAndTakesItsHeaderFromTheLine) {
    ImportedLine dividend = lineOf(ImportAction::Dividend, 0, 0, 0, 10, "NEWCO");
    ImportedLine buy = lineOf(ImportAction::Buy, 5, 2, 0, 0, "NEWCO");
    buy.name = "NEW COMPANY INCORPORATED OF SPRINGFIELD";
    buy.lineNumber = 3;
    const TransactionImportPlan result = plan({dividend, buy}, {});
    ASSERT_EQ(result.investments.size(), 1u);
    const PlannedInvestment& planned = result.investments[0];
    EXPECT_TRUE(planned.isNew());
    EXPECT_EQ(planned.type, &StockType);
    EXPECT_EQ(planned.header.ticker, "NEWCO");
    // The refused dividend is still the first line of this key. It has no name, so the key serves
    // as one, and the longer name on the purchase is not used.
    EXPECT_EQ(planned.header.name, "NEWCO") << "the first line names it";
    EXPECT_EQ(planned.header.reinvestmentFlag, "N");
    EXPECT_EQ(planned.header.riskCode, "4");
    ASSERT_EQ(planned.added.size(), 1u);
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].reason, "the first transaction must be a purchase or a short sale");

    EXPECT_EQ(plan({lineOf(ImportAction::Buy, 1, 1, 0, 0, "TOOLONGTICKER")}, {}).refused.at(0).reason,
              "the ticker \"TOOLONGTICKER\" is longer than 5 characters");
    // No number is free for type S, so a purchase that would have to open a new investment is
    // refused.
    const TransactionImportPlan full = plan({buy}, {}, '1', {0, 99, 99, 99});
    EXPECT_EQ(full.refused.at(0).reason, "all 99 investment numbers of type S are in use");
    EXPECT_EQ(full.added, 0u);
}

TEST(TransactionImport, AFileThatHoldsTheMostTransactionsTakesNoMore) {
    ImportedLine buy = lineOf(ImportAction::Buy, 1, 1, 0, 0);
    const std::vector<Transaction> full(MostTransactions, Transaction{"01/01/93", 1, 1, 0, 0});
    const TransactionImportPlan result = plan({buy}, {investment("S1", "ACME", "ACME", "N", full)});
    EXPECT_EQ(result.added, 0u);
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].reason, "the investment holds the most transactions a file may hold");
}

TEST(TransactionImport, WhatTheFileHoldsAlreadyIsCountedNotAdded) {
    const ExportedInvestment held = investment("S1", "ACME", "ACME", "N", {Bought, Bought});
    ImportedLine again = lineOf(ImportAction::Buy, 100, 10, 5, 0, "acme", "01/02/93");
    // Readers hand over keys in capitals, so the planner is given one in that form.
    again.key = "ACME";
    // The file holds two of them: three lines add one.
    const TransactionImportPlan result = plan({again, again, again}, {held});
    ASSERT_EQ(result.investments.size(), 1u);
    // Each held record answers for one line: of three equal lines two find a partner, and the
    // third is a purchase still to be added. Taking a line as present by mere likeness would lose
    // a further real purchase of the same day.
    EXPECT_EQ(result.investments[0].present, 2u);
    EXPECT_EQ(result.investments[0].added.size(), 1u);
    EXPECT_EQ(result.added, 1u);
    EXPECT_EQ(result.present, 2u);
}

}  // namespace
}  // namespace quorbit
