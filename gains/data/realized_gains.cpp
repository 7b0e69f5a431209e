/*
 * Turns matched lots into the gains of a year. Both routes meet in one template: a single file's
 * bytes come in through gainsOfInvestment, decoded transactions through realizedGainsOfYear, and
 * each supplies its own way of matching. The result of an investment then goes to addToYear, which
 * sums the year. gainsOfInvestment does not look at the subportfolio, so its caller asks
 * isInChoice first.
 */
#include "gains/data/realized_gains.h"

#include "investments/data/risk_code.h"
#include "utilities/data/dates.h"

namespace quorbit {

// The gain goes to one term only, so gain() stays proceeds less cost: a long-term line of 1200
// that cost 1000 adds 200 to longTermGain.
void GainTotals::add(const RealizedLine& line) {
    proceeds += line.proceeds;
    costBasis += line.costBasis;
    (line.longTerm ? longTermGain : shortTermGain) += line.gain();
}

namespace {

// The gains of one investment, its lots matched by `match` (given the kind
// of quantity and the places of the date pairs as the account stores them).
template <class Match>
InvestmentGains gainsOf(const std::string& fileName, const InvestmentHeader& header,
                        const GainsChoice& choice, Match match) {
    InvestmentGains gains{fileName, header.name, {}, {}, std::nullopt};
    const InvestmentType* type = investmentTypeOfFile(fileName);
    // A file name of no known type gives no lines and no unreadable transaction, so addToYear
    // leaves the investment out.
    if (type == nullptr) return gains;
    const DatePairPlaces places = storedDatePlaces(storedDateStyle(choice.dateStyle, choice.accountName));
    LotMatching matched = match(type->quantityKind, places);
    gains.unreadableTransaction = matched.unreadableTransaction;
    // Summed before the lines are moved out below. After an unreadable transaction there are no
    // lines, and the totals stay 0.
    for (const RealizedLine& line : matched.lines) gains.totals.add(line);
    gains.lines = std::move(matched.lines);
    return gains;
}

}  // namespace

bool isInChoice(const InvestmentHeader& header, const GainsChoice& choice) {
    return choice.subportfolio == 0 || subportfolioCodeOf(header.riskCode) == choice.subportfolio;
}

InvestmentGains gainsOfInvestment(const std::string& fileName, const InvestmentHeader& header,
                                  const InvestmentBytes& file, const GainsChoice& choice) {
    return gainsOf(fileName, header, choice, [&](QuantityKind kind, const DatePairPlaces& places) {
        return matchLots(file, kind, header.reinvested(), choice.method, choice.year, places);
    });
}

void addToYear(YearGains& year, InvestmentGains gains) {
    // An unreadable transaction keeps an investment without lines in the year, so the report can
    // name it.
    if (gains.lines.empty() && !gains.unreadableTransaction) return;
    for (const RealizedLine& line : gains.lines) year.totals.add(line);
    year.investments.push_back(std::move(gains));
}

YearGains realizedGainsOfYear(const std::vector<InvestmentToMatch>& investments, const GainsChoice& choice) {
    YearGains year;
    year.year = choice.year;
    for (const InvestmentToMatch& investment : investments) {
        const InvestmentContents& contents = investment.contents;
        if (!isInChoice(contents.header, choice)) continue;
        addToYear(year, gainsOf(investment.fileName, contents.header, choice,
                                [&](QuantityKind kind, const DatePairPlaces& places) {
                                    return matchLots(contents.transactions, kind,
                                                     contents.header.reinvested(), choice.method, choice.year,
                                                     places);
                                }));
    }
    return year;
}

}  // namespace quorbit
