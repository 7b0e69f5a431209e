#include "gains/data/realized_gains.h"

#include <set>

#include "investments/data/portfolio_file.h"
#include "investments/data/risk_code.h"
#include "reports/data/yearly_income.h"
#include "utilities/data/dates.h"

namespace quorbit {

void GainTotals::add(const RealizedLine& line) {
    proceeds += line.proceeds;
    costBasis += line.costBasis;
    (line.longTerm ? longTermGain : shortTermGain) += line.gain();
}

namespace {

InvestmentGains gainsOf(const InvestmentToMatch& investment, const GainsChoice& choice) {
    InvestmentGains gains{investment.fileName, investment.investmentName, {}, {}, std::nullopt};
    const InvestmentType* type = investmentTypeOfFile(investment.fileName);
    if (type == nullptr) return gains;
    std::vector<Transaction> dated = investment.contents.transactions;
    for (Transaction& transaction : dated)
        transaction.date = toMonthDayYear(transaction.date, choice.dateStyle, choice.accountName);
    const bool reinvested = investment.contents.header.reinvestmentFlag == "Y";
    const LotMatching matched = matchLots(dated, type->quantityKind, reinvested, choice.method);
    gains.unreadableTransaction = matched.unreadableTransaction;
    for (const RealizedLine& line : matched.lines) {
        if (line.realized().year != choice.year) continue;
        gains.lines.push_back(line);
        gains.totals.add(line);
    }
    return gains;
}

}  // namespace

YearGains realizedGainsOfYear(const std::vector<InvestmentToMatch>& investments, const GainsChoice& choice) {
    YearGains year;
    year.year = choice.year;
    for (const InvestmentToMatch& investment : investments) {
        InvestmentGains gains = gainsOf(investment, choice);
        if (gains.lines.empty() && !gains.unreadableTransaction) continue;
        for (const RealizedLine& line : gains.lines) year.totals.add(line);
        year.investments.push_back(std::move(gains));
    }
    return year;
}

YearGains realizedGainsOfYear(Drive& drive, const GainsChoice& choice) {
    std::vector<InvestmentToMatch> investments;
    std::set<std::string> seen;
    for (const PortfolioRecord& record : readPortfolio(drive)) {
        if (!namesAnInvestment(record) || !seen.insert(record.fileName).second) continue;
        if (choice.subportfolio != 0 && subportfolioCodeOf(record.riskCode) != choice.subportfolio) continue;
        std::optional<InvestmentContents> contents = readInvestmentFile(drive, record.fileName);
        if (!contents) continue;
        investments.push_back({record.fileName, contents->header.name, std::move(*contents)});
    }
    return realizedGainsOfYear(investments, choice);
}

}  // namespace quorbit
