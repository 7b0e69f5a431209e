#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// A risk code is the risk factor alone ("4") or three characters ("4/G",
// "41G"): the risk factor "1" to "7" (7 the most speculative), the
// subportfolio code "1" to "9" or "/" for none, and the allocation symbol.
inline constexpr char HighestRiskFactor = '7';
inline constexpr char NoSubportfolio = '/';

// The eight allocation symbols, in the order of the allocation table.
struct AllocationSymbol {
    char symbol;
    std::string_view assetClass;
};
inline constexpr std::array<AllocationSymbol, 8> AllocationSymbols{{
    {'M', "money market"},
    {'B', "bonds"},
    {'I', "income"},
    {'L', "long-term growth"},
    {'G', "growth and income"},
    {'T', "international"},
    {'S', "sector"},
    {'D', "gold"},
}};

// The position of a symbol in AllocationSymbols; nothing for any other
// character (lower case included: stored codes are upper case).
std::optional<std::size_t> allocationSymbolIndex(char symbol);

// Letters a-z in upper case, every other byte as it is: the entered code is
// stored in upper case ("4/g" becomes "4/G").
std::string normaliseRiskCode(std::string_view entered);

// The rules above, on the text as it stands (upper case; "4/g" fails).
bool isValidRiskCode(std::string_view code);

// What an answer to the risk code question asks for, once normalised.
enum class RiskCodeAnswer {
    Accepted,          // a valid code, to be stored
    RiskFactorHelp,    // "H"
    SubportfolioHelp,  // "P", or "P" as the second character ("2P")
    InputError,        // anything else
};
struct RiskCodeEntry {
    RiskCodeAnswer answer;
    std::string code;  // the normalised text
};
RiskCodeEntry classifyRiskCodeAnswer(std::string_view entered);

// The risk factor of a code: the first character's value, 1 to 7; 0 for
// an empty code and any other first character.
int riskLevelOf(std::string_view riskCode);

// The second character as stored: a subportfolio digit, "/" or whatever
// else a damaged code holds; a blank for a code shorter than that.
char subportfolioSymbolOf(std::string_view riskCode);

// The subportfolio a subportfolio character (or a key typed to choose one)
// names: 1 to 9 for its digit, 0 for anything else.
int subportfolioCodeOfSymbol(char symbol);

// The subportfolio an investment belongs to: the numeric value of the
// second character, 1 to 9; 0 for "/", a one-character code and anything
// else.
int subportfolioCodeOf(std::string_view riskCode);

// The allocation symbol (third character) when it is one of the eight,
// else nothing.
std::optional<char> allocationSymbolOf(std::string_view riskCode);

}  // namespace quorbit
