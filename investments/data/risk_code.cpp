/*
 * Checks risk codes and takes them apart by character position. An entered answer is put in upper
 * case before it is classified, since the checks accept upper case letters only. The functions
 * that read parts of a stored code do not validate it as a whole: each looks at its own character
 * and falls back to 0, a blank or nothing.
 */
#include "investments/data/risk_code.h"

#include "core/text.h"

namespace quorbit {

namespace {

bool isSubportfolioDigit(char c) { return c >= '1' && c <= '9'; }

}  // namespace

std::optional<std::size_t> allocationSymbolIndex(char symbol) {
    for (std::size_t i = 0; i < AllocationSymbols.size(); ++i)
        if (AllocationSymbols[i].symbol == symbol) return i;
    return std::nullopt;
}

std::string normaliseRiskCode(std::string_view entered) { return upperCase(entered); }

bool isValidRiskCode(std::string_view code) {
    if (code.empty() || code.size() > 3) return false;
    if (code[0] < '1' || code[0] > HighestRiskFactor) return false;
    if (code.size() == 1) return true;
    if (code[1] != NoSubportfolio && !isSubportfolioDigit(code[1])) return false;
    // A two-character code such as "41" passes the tests above and fails here, for want of an
    // allocation symbol.
    return code.size() == 3 && allocationSymbolIndex(code[2]).has_value();
}

RiskCodeEntry classifyRiskCodeAnswer(std::string_view entered) {
    std::string code = normaliseRiskCode(entered);
    // Help is tested before validity and whatever the first character is, so "XP" asks for
    // subportfolio help and is no input error.
    RiskCodeAnswer answer = RiskCodeAnswer::InputError;
    if (code == "H")
        answer = RiskCodeAnswer::RiskFactorHelp;
    else if (code == "P" || (code.size() >= 2 && code[1] == 'P'))
        answer = RiskCodeAnswer::SubportfolioHelp;
    else if (isValidRiskCode(code))
        answer = RiskCodeAnswer::Accepted;
    return {answer, std::move(code)};
}

int riskLevelOf(std::string_view riskCode) {
    if (riskCode.empty() || riskCode[0] < '1' || riskCode[0] > HighestRiskFactor) return 0;
    return riskCode[0] - '0';
}

char subportfolioSymbolOf(std::string_view riskCode) { return riskCode.size() >= 2 ? riskCode[1] : ' '; }

int subportfolioCodeOfSymbol(char symbol) { return isSubportfolioDigit(symbol) ? symbol - '0' : 0; }

int subportfolioCodeOf(std::string_view riskCode) {
    return subportfolioCodeOfSymbol(subportfolioSymbolOf(riskCode));
}

std::optional<char> allocationSymbolOf(std::string_view riskCode) {
    if (riskCode.size() < 3 || !allocationSymbolIndex(riskCode[2])) return std::nullopt;
    return riskCode[2];
}

}  // namespace quorbit
