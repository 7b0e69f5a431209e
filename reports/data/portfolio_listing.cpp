#include "reports/data/portfolio_listing.h"

#include <cmath>

#include "core/sound_figure.h"
#include "investments/data/investment_type.h"
#include "investments/data/risk_code.h"

namespace quorbit {
namespace {

bool keptByExclusion(const PortfolioSelection& selection, std::string_view riskCode) {
    const char code = subportfolioSymbolOf(riskCode);
    switch (selection.exclusion) {
        case Exclusion::None: return true;
        case Exclusion::AllSubs: return code == NoSubportfolio || code == ' ';
        case Exclusion::OneSub: return code == selection.subportfolioKey;
    }
    return false;
}

void addTo(PortfolioSums& sums, const PortfolioLine& line, std::string_view riskCode) {
    sums.netInvested += line.netInvested;
    sums.marketValue += line.marketValue;
    if (const int level = riskLevelOf(riskCode); level != 0)
        sums.riskFactors[static_cast<std::size_t>(level - 1)] += line.marketValue;
    if (const InvestmentType* type = investmentTypeOfStoredFile(line.fileName))
        sums.classes[static_cast<std::size_t>(type - InvestmentTypes.data())] += line.marketValue;
}

// The kind of investment each portfolio kind key lists.
const InvestmentType* typeListedBy(char kind) {
    switch (kind) {
        case '1': return &StockType;
        case '2': return &BondType;
        case '3': return &FixedCurrencyType;
        case '4': return &AppreciableCurrencyType;
        default: return nullptr;
    }
}

}  // namespace

bool kindLists(char kind, float typeCode) {
    const InvestmentType* listed = typeListedBy(kind);
    return listed == nullptr || investmentTypeOfCode(typeCode) == listed;
}

std::optional<float> percentageGain(const PortfolioSums& sums, char kind) {
    const InvestmentType* listed = typeListedBy(kind);
    if (sums.netInvested <= 0 || listed == nullptr || !listed->countsUnits()) return std::nullopt;
    return (sums.marketValue / sums.netInvested - 1) * 100;
}

RecordOutcome PortfolioListing::take(std::uint64_t number, const PortfolioRecord& record) {
    float holdings = record.holdings;
    float netInvested = record.netInvested;
    float currentPrice = record.currentPrice;
    const InvestmentType* type = investmentTypeOfCode(record.typeCode);
    const bool stock = type == &StockType;
    const bool unitsCounted = type != nullptr && type->countsUnits();

    // Whatever was invested in a position sold short is no longer at stake.
    if (holdings < 0) {
        currentPrice = 0;
        netInvested = 0;
    }
    if (stock && holdings == 0) return RecordOutcome::Skipped;
    if (!(stock && holdings < 0)) {
        const bool unnamed = record.investmentName.empty() || record.investmentName.front() == ' ';
        if (selection_.onPaper && unnamed) return RecordOutcome::NotCounted;
        // Shares or bonds never priced are not held yet.
        if (unitsCounted && record.enteredPrice == 0) holdings = 0;
    }
    if (holdings == 0) netInvested = 0;
    if (!keptByExclusion(selection_, record.riskCode)) return RecordOutcome::Skipped;
    if (holdings >= -0.01f && holdings <= 0.01f) return RecordOutcome::Skipped;
    const float marketValue = currentPrice * holdings;
    if (type == &AppreciableCurrencyType && marketValue == 0) return RecordOutcome::Skipped;
    if (!kindLists(selection_.kind, record.typeCode)) return RecordOutcome::NotCounted;

    line_ = PortfolioLine{number,     record.investmentName,      record.fileName,
                          holdings,   unitsCounted ? "SH" : "CU", netInvested,
                          marketValue};
    line_.damaged = !allSoundFigures({holdings, netInvested, marketValue});
    if (!line_.damaged) addTo(sums_, line_, record.riskCode);
    return RecordOutcome::Listed;
}

bool ScreenPauses::beforeRecord() {
    if (lines_ <= 10) return false;
    lines_ = 1;
    return true;
}

bool PrintedPages::beforeRecord() {
    if (++lines_ < 54) return false;
    lines_ = 0;
    return true;
}

bool givesSomethingToPrint(const PortfolioRecord& record, const PortfolioSelection& selection) {
    return record.typeCode != 0 && keptByExclusion(selection, record.riskCode);
}

std::optional<std::string> subportfolioTitle(const std::vector<Subportfolio>& list, char key) {
    const int wanted = subportfolioCodeOfSymbol(key);
    for (const Subportfolio& subportfolio : list) {
        if (subportfolioCodeOf(subportfolio.riskCode) != wanted) continue;
        std::string name = subportfolio.name;
        name.erase(name.find_last_not_of(' ') + 1);
        return name;
    }
    return std::nullopt;
}

int centredTitleColumn(std::string_view title) {
    return static_cast<int>(std::nearbyint(38.0 - static_cast<double>(title.size()) / 2.0));
}

float classPercentage(float classSum, float totalMarketValue) {
    if (totalMarketValue == 0) return 0;
    return classSum / totalMarketValue * 100;
}

}  // namespace quorbit
