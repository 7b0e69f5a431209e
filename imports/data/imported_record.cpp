/*
 * Turns one import line into a transaction record, or into a text saying why it is refused. A line
 * that already holds stored figures is only checked against limits; others go by whether the type
 * counts units, and then by action. Those two paths reduce the figures to magnitudes or refuse
 * negative ones, pick a classification, and let storedForm give the record its final shape.
 * Nothing is kept between calls.
 */
#include "imports/data/imported_record.h"

#include <cmath>

#include "investments/data/transaction_terms.h"

namespace quorbit {
namespace {

ImportedRecord entered(const TransactionTerms& terms, Transaction figures) {
    return storedForm(std::move(figures), terms);
}

TransactionTerms termsOf(const InvestmentType& type, char classification, bool reinvested) {
    // The terms point at the caller's type and don't own it, so they must not outlive it.
    return {&type, classification, cashFlowKindOf(classification, reinvested, type), false, false};
}

ImportedRecord unitsEntry(const ImportedLine& line, const InvestmentType& type, bool reinvested,
                          bool loadFund, const std::string& date) {
    const double fees = std::fabs(line.fees);
    switch (line.action) {
        case ImportAction::Buy: {
            if (line.quantity < 0) return std::string("a purchase of a negative quantity");
            if (line.price < 0) return std::string("a negative price");
            const Transaction bought{date, line.quantity, line.price, fees, 0};
            // Without fees there is no load to work out, and a zero quantity or price would make
            // the division below divide by zero.
            if (!loadFund || fees == 0 || line.quantity == 0 || line.price == 0)
                return entered(termsOf(type, Investing, reinvested), bought);
            // A fund with a front-end load: its fees are the load, and the entry
            // takes the load out of the price.
            const double load = fees * 100 / (line.quantity * line.price);
            // The load is a percentage of the purchase: 100 units at 10 with fees of 50 give 50 *
            // 100 / 1000 = 5.
            if (load > WholeLoad) return std::string("a load above the whole price");
            return entered(termsOf(type, Investing, reinvested), withFrontEndLoad(bought, load));
        }
        case ImportAction::Sell:
            if (line.price < 0) return std::string("a negative price");
            return entered(termsOf(type, Selling, reinvested),
                           {date, std::fabs(line.quantity), line.price, fees, 0});
        case ImportAction::Dividend:
        case ImportAction::Interest: {
            if (reinvested)
                return std::string("the investment reinvests its earnings: give the units they bought");
            const double income = std::fabs(line.amount);
            if (income < SmallestIncome) return std::string("an income of no amount");
            return entered(termsOf(type, RecordingIncome, reinvested), {date, 0, 0, fees, income});
        }
        case ImportAction::ReinvestedDividend: {
            if (!reinvested) return std::string("the investment pays its earnings out");
            const double units = std::fabs(line.quantity);
            if (units == 0) return std::string("no units acquired by the reinvested earnings");
            // Without an amount the income is worked out from the units: 2 units at 10.5 give 21.
            // The price then serves only this sum, as the record is entered with price 0.
            const double income = line.amount != 0 ? std::fabs(line.amount) : units * std::fabs(line.price);
            if (income < SmallestIncome) return std::string("an income of no amount");
            return entered(termsOf(type, RecordingIncome, reinvested), {date, units, 0, fees, income});
        }
        case ImportAction::Fee: {
            // The expense may stand in either column, and fees win: fees of 12 with an amount of
            // 30 give 12, not 42.
            const double expense = fees != 0 ? fees : std::fabs(line.amount);
            if (expense == 0) return std::string("an expense of no amount");
            return entered(termsOf(type, ExpenseOnly, reinvested), {date, 0, 0, expense, 0});
        }
        case ImportAction::ReturnOfCapital:
            return std::string("a return of capital of a stock or bond is a sale of units");
    }
    return std::string("unknown action");
}

ImportedRecord currencyEntry(const ImportedLine& line, const InvestmentType& type, bool reinvested,
                             const std::string& date) {
    const double fees = std::fabs(line.fees);
    // Money has no unit count, so the figure may come from either column; the quantity counts only
    // when the amount is zero.
    const double figure = line.amount != 0 ? std::fabs(line.amount) : std::fabs(line.quantity);
    switch (line.action) {
        case ImportAction::Buy:
            return entered(termsOf(type, Investing, reinvested), {date, figure, 0, fees, 0});
        case ImportAction::Sell:
        case ImportAction::ReturnOfCapital:
            return entered(termsOf(type, Selling, reinvested), {date, figure, 0, fees, 0});
        case ImportAction::Dividend:
        case ImportAction::Interest:
        case ImportAction::ReinvestedDividend:
            // Reinvested or not, the income is entered with no units; the reinvested flag acts
            // only through the terms.
            if (figure < SmallestIncome) return std::string("an income of no amount");
            return entered(termsOf(type, RecordingIncome, reinvested), {date, 0, 0, fees, figure});
        case ImportAction::Fee: {
            const double expense = fees != 0 ? fees : figure;
            if (expense == 0) return std::string("an expense of no amount");
            return entered(termsOf(type, ExpenseOnly, reinvested), {date, 0, 0, expense, 0});
        }
    }
    return std::string("unknown action");
}

// A record as our own export wrote it: taken as it is, within the limits
// every entry keeps.
ImportedRecord storedEntry(const ImportedLine& line, const std::string& date) {
    if (line.fees < 0 || line.amount < 0) return std::string("a negative expense or income");
    if (line.quantity == 0 && line.price == 0 && line.fees == 0 && line.amount == 0)
        return std::string("a transaction of no amounts");
    // Zero passes, since a record need not have income; only a figure above zero but below the
    // smallest income is refused.
    if (line.amount != 0 && line.amount < SmallestIncome) return std::string("an income of no amount");
    // The figures skip storedForm, so a negative quantity keeps its sign.
    return Transaction{date, line.quantity, line.price, line.fees, line.amount};
}

}  // namespace

ImportedRecord recordOfLine(const ImportedLine& line, const InvestmentType& type,
                            const InvestmentHeader& header, const std::string& date) {
    const bool reinvested = header.reinvested();
    // This must come before the choice by type: stored figures would otherwise lose their signs
    // and be classified again.
    if (line.storedFigures) return storedEntry(line, date);
    return type.countsUnits() ? unitsEntry(line, type, reinvested,
                                           header.carriesFrontEndLoad() && header.hasMutualFundTicker(), date)
                              : currencyEntry(line, type, reinvested, date);
}

}  // namespace quorbit
