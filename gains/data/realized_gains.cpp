#include "gains/data/realized_gains.h"

#include "investments/data/risk_code.h"
#include "utilities/data/dates.h"

namespace quorbit {

void GainTotals::add(const RealizedLine& line) {
    proceeds += line.proceeds;
    costBasis += line.costBasis;
    (line.longTerm ? longTermGain : shortTermGain) += line.gain();
}

namespace {

InvestmentGains gainsOf(InvestmentToMatch& investment, const GainsChoice& choice) {
    InvestmentGains gains{investment.fileName, investment.contents.header.name, {}, {}, std::nullopt};
    const InvestmentType* type = investmentTypeOfFile(investment.fileName);
    if (type == nullptr) return gains;
    // The dates in month/day/year order, in place: the report owns the
    // transactions, and an account holds a great many of them.
    std::vector<Transaction>& dated = investment.contents.transactions;
    const char storedStyle = storedDateStyle(choice.dateStyle, choice.accountName);
    if (storedStyle != '1')
        for (Transaction& transaction : dated)
            transaction.date = toMonthDayYear(transaction.date, storedStyle);
    const bool reinvested = investment.contents.header.reinvestmentFlag == "Y";
    LotMatching matched = matchLots(dated, type->quantityKind, reinvested, choice.method, choice.year);
    gains.unreadableTransaction = matched.unreadableTransaction;
    for (const RealizedLine& line : matched.lines) gains.totals.add(line);
    gains.lines = std::move(matched.lines);
    return gains;
}

}  // namespace

YearGains realizedGainsOfYear(std::vector<InvestmentToMatch> investments, const GainsChoice& choice) {
    YearGains year;
    year.year = choice.year;
    for (InvestmentToMatch& investment : investments) {
        if (choice.subportfolio != 0 &&
            subportfolioCodeOf(investment.contents.header.riskCode) != choice.subportfolio)
            continue;
        InvestmentGains gains = gainsOf(investment, choice);
        if (gains.lines.empty() && !gains.unreadableTransaction) continue;
        for (const RealizedLine& line : gains.lines) year.totals.add(line);
        year.investments.push_back(std::move(gains));
    }
    return year;
}

}  // namespace quorbit
