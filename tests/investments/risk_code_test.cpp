/*
 * Checks how a risk code is judged and taken apart. A code is a level from 1 to 7, alone or
 * followed by a subportfolio character (1 to 9, or / for none) and an allocation symbol. Typed
 * answers are put in upper case before they are classified, while stored codes are taken as they
 * stand. The lookups work by position and accept malformed codes, giving 0, a blank or no symbol.
 */
#include "investments/data/risk_code.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(RiskCodeTest, AnswersAreNormalisedThenClassified) {
    const struct {
        const char* entered;
        RiskCodeAnswer answer;
        const char* code;
    } cases[] = {
        {"4", RiskCodeAnswer::Accepted, "4"},           {"4/G", RiskCodeAnswer::Accepted, "4/G"},
        {"41G", RiskCodeAnswer::Accepted, "41G"},       {"4/g", RiskCodeAnswer::Accepted, "4/G"},
        {"1/m", RiskCodeAnswer::Accepted, "1/M"},       {"79D", RiskCodeAnswer::Accepted, "79D"},
        {"41", RiskCodeAnswer::InputError, "41"},       {"4/", RiskCodeAnswer::InputError, "4/"},
        {"8/G", RiskCodeAnswer::InputError, "8/G"},     {"0", RiskCodeAnswer::InputError, "0"},
        {"40G", RiskCodeAnswer::InputError, "40G"},     {"4/X", RiskCodeAnswer::InputError, "4/X"},
        {"4/GG", RiskCodeAnswer::InputError, "4/GG"},   {"", RiskCodeAnswer::InputError, ""},
        {" 4", RiskCodeAnswer::InputError, " 4"},       {"h", RiskCodeAnswer::RiskFactorHelp, "H"},
        {"H", RiskCodeAnswer::RiskFactorHelp, "H"},     {"p", RiskCodeAnswer::SubportfolioHelp, "P"},
        {"2P", RiskCodeAnswer::SubportfolioHelp, "2P"}, {"4pg", RiskCodeAnswer::SubportfolioHelp, "4PG"},
        {"HH", RiskCodeAnswer::InputError, "HH"},
    };
    for (const auto& c : cases) {
        // The upper-case text comes back for refused answers and help requests too, so h gives H.
        // Blanks are not trimmed, which is why a 4 after a blank is an error.
        const RiskCodeEntry entry = classifyRiskCodeAnswer(c.entered);
        EXPECT_EQ(entry.answer, c.answer) << '"' << c.entered << '"';
        EXPECT_EQ(entry.code, c.code) << '"' << c.entered << '"';
    }
}

TEST(RiskCodeTest, StoredCodesAreCheckedAsTheyStand) {
    EXPECT_TRUE(isValidRiskCode("4/G"));
    EXPECT_FALSE(isValidRiskCode("4/g"));
    // The length is given because a plain literal would end at the zero byte and leave just 4.
    EXPECT_FALSE(isValidRiskCode(std::string("4\0G", 3)));
}

TEST(RiskCodeTest, SubportfolioCodeAndAllocationSymbolComeFromTheirPositions) {
    const struct {
        const char* code;
        int subportfolio;
        char symbol;  // '\0' for none
    } cases[] = {
        {"41G", 1, 'G'}, {"49D", 9, 'D'}, {"4/G", 0, 'G'},  {"4", 0, '\0'},
        {"", 0, '\0'},   {"40M", 0, 'M'}, {"4/X", 0, '\0'}, {"4/g", 0, '\0'},
    };
    for (const auto& c : cases) {
        // The characters 0 and / both give code 0, so 40M has no subportfolio but keeps its symbol
        // M.
        EXPECT_EQ(subportfolioCodeOf(c.code), c.subportfolio) << c.code;
        EXPECT_EQ(allocationSymbolOf(c.code).value_or('\0'), c.symbol) << c.code;
    }
    EXPECT_EQ(allocationSymbolIndex('M'), 0u);
    EXPECT_EQ(allocationSymbolIndex('D'), 7u);
    EXPECT_FALSE(allocationSymbolIndex('m'));
}

TEST(RiskCodeTest, RiskLevelAndSubportfolioSymbolAsStored) {
    const struct {
        const char* code;
        int level;
        char symbol;
    } cases[] = {
        {"41G", 4, '1'}, {"7/D", 7, '/'}, {"1", 1, ' '},   {"", 0, ' '},
        {"8/G", 0, '/'}, {"0", 0, ' '},   {"40M", 4, '0'}, {" 4", 0, '4'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(riskLevelOf(c.code), c.level) << '"' << c.code << '"';
        // This returns the second character as stored, or a blank if there is none, without
        // checking the first: a blank followed by 4 has level 0 and symbol 4.
        EXPECT_EQ(subportfolioSymbolOf(c.code), c.symbol) << '"' << c.code << '"';
    }
    // A typed key names a subportfolio as the stored character does.
    for (const char key : {'1', '5', '9'}) EXPECT_EQ(subportfolioCodeOfSymbol(key), key - '0');
    for (const char key : {'0', '/', ' ', 'A'}) EXPECT_EQ(subportfolioCodeOfSymbol(key), 0) << key;
}

}  // namespace
}  // namespace quorbit
