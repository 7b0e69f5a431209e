/*
 * Decides record by record what the portfolio report lists, and adds up its sums. take adjusts
 * copies of a record's figures, puts them through tests in a fixed order, and builds the line and
 * feeds the sums only for a record that passes. The line keeps its old content otherwise, so it
 * belongs to the current record only after Listed. The pause and page counters are each asked
 * before a record is taken.
 */
#include "reports/data/portfolio_listing.h"

#include <cmath>

#include "core/sound_figure.h"

namespace quorbit {
namespace {

constexpr float StockCode = 83;
constexpr float BondCode = 66;
constexpr float AppreciableCode = 80;

char characterAt(std::string_view text, std::size_t index) { return index < text.size() ? text[index] : ' '; }

// A risk code without a second character reads as blank, which counts as outside every
// subportfolio.
bool keptByExclusion(const PortfolioSelection& selection, std::string_view riskCode) {
    const char code = characterAt(riskCode, 1);
    switch (selection.exclusion) {
        case Exclusion::None: return true;
        case Exclusion::AllSubs: return code == '/' || code == ' ';
        case Exclusion::OneSub: return code == selection.subportfolioKey;
    }
    return false;
}

void addTo(PortfolioSums& sums, const PortfolioLine& line, std::string_view riskCode) {
    sums.netInvested += line.netInvested;
    sums.marketValue += line.marketValue;
    const char factor = characterAt(riskCode, 0);
    if (factor >= '1' && factor <= '7')
        sums.riskFactors[static_cast<std::size_t>(factor - '1')] += line.marketValue;
    // A letter's position here is its index in sums.classes: a file name starting with D adds to
    // classes[2], one with an unlisted letter to none.
    constexpr std::string_view Classes = "SBDP";
    const std::size_t kind = Classes.find(characterAt(line.fileName, 0));
    if (kind != std::string_view::npos) sums.classes[kind] += line.marketValue;
}

}  // namespace

bool kindLists(char kind, float typeCode) {
    switch (kind) {
        case '1': return typeCode == StockCode;
        case '2': return typeCode == BondCode;
        case '3': return typeCode == 68;
        case '4': return typeCode == AppreciableCode;
        default: return true;
    }
}

RecordOutcome PortfolioListing::take(std::uint64_t number, const PortfolioRecord& record) {
    float holdings = record.holdings;
    float netInvested = record.netInvested;
    float currentPrice = record.currentPrice;
    const float type = record.typeCode;
    const bool unitsCounted = type == StockCode || type == BondCode;

    // Whatever was invested in a position sold short is no longer at stake.
    if (holdings < 0) {
        currentPrice = 0;
        netInvested = 0;
    }
    if (type == StockCode && holdings == 0) return RecordOutcome::Skipped;
    // Stocks sold short skip the name and price tests, so they can still be listed, with a value
    // of 0.
    if (!(type == StockCode && holdings < 0)) {
        const char first = characterAt(record.investmentName, 0);
        if (selection_.onPaper && first == ' ') return RecordOutcome::NotCounted;
        // Shares or bonds never priced are not held yet.
        if (unitsCounted && record.enteredPrice == 0) holdings = 0;
    }
    if (holdings == 0) netInvested = 0;
    if (!keptByExclusion(selection_, record.riskCode)) return RecordOutcome::Skipped;
    if (holdings >= -0.01f && holdings <= 0.01f) return RecordOutcome::Skipped;
    const float marketValue = currentPrice * holdings;
    if (type == AppreciableCode && marketValue == 0) return RecordOutcome::Skipped;
    // Tested last: a record of another kind that failed a test above was already Skipped and
    // counts towards the printed page, so moving this shifts the page ends.
    if (!kindLists(selection_.kind, type)) return RecordOutcome::NotCounted;

    line_ = PortfolioLine{number,     record.investmentName,      record.fileName,
                          holdings,   unitsCounted ? "SH" : "CU", netInvested,
                          marketValue};
    line_.damaged = !allSoundFigures({holdings, netInvested, marketValue});
    if (!line_.damaged) addTo(sums_, line_, record.riskCode);
    return RecordOutcome::Listed;
}

bool ScreenPauses::beforeRecord() {
    // Counting starts at 1, so ten written lines make it 11 and the pause falls before the next
    // record.
    if (lines_ <= 10) return false;
    lines_ = 1;
    return true;
}

bool PrintedPages::beforeRecord() {
    // The 54th call ends the first page and its record opens the second; without uncounted records
    // the next end is at call 108.
    if (++lines_ < 54) return false;
    lines_ = 0;
    return true;
}

bool givesSomethingToPrint(const PortfolioRecord& record, const PortfolioSelection& selection) {
    return record.typeCode != 0 && keptByExclusion(selection, record.riskCode);
}

int subportfolioNumber(char code) { return code >= '0' && code <= '9' ? code - '0' : 0; }

std::optional<std::string> subportfolioTitle(const std::vector<Subportfolio>& list, char key) {
    const int wanted = subportfolioNumber(key);
    for (const Subportfolio& subportfolio : list) {
        if (subportfolioNumber(characterAt(subportfolio.riskCode, 1)) != wanted) continue;
        std::string name = subportfolio.name;
        // For a name of blanks only, npos + 1 wraps to 0 and the whole name is erased.
        name.erase(name.find_last_not_of(' ') + 1);
        return name;
    }
    return std::nullopt;
}

int centredTitleColumn(std::string_view title) {
    // Five characters give 35.5 and column 36, seven give 34.5 and column 34.
    return static_cast<int>(std::nearbyint(38.0 - static_cast<double>(title.size()) / 2.0));
}

float classPercentage(float classSum, float totalMarketValue) {
    if (totalMarketValue == 0) return 0;
    return classSum / totalMarketValue * 100;
}

}  // namespace quorbit
