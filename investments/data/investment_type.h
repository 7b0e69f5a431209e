#pragma once
#include <array>
#include <string_view>

namespace quorbit {

// What the quantity of a transaction counts: units (shares, bond units) with
// a unit price, or an amount of currency whose unit value is 1.
enum class QuantityKind { Units, Currency };

// One of the four kinds of investment. The type letter starts the
// investment file name; the type code (the character code of the letter) is
// what the portfolio file stores; the type digit is the shared value the
// file selection sets; the register holds the numbers in use.
struct InvestmentType {
    char letter;
    int typeCode;
    char typeDigit;
    QuantityKind quantityKind;
    std::string_view registerName;

    constexpr bool countsUnits() const { return quantityKind == QuantityKind::Units; }
};

inline constexpr std::array<InvestmentType, 4> InvestmentTypes{{
    {'S', 83, '2', QuantityKind::Units, "SNM"},     // stock
    {'B', 66, '0', QuantityKind::Units, "BNM"},     // bond
    {'D', 68, '1', QuantityKind::Currency, "DNM"},  // fixed currency investment
    {'P', 80, '3', QuantityKind::Currency, "PNM"},  // appreciable currency investment
}};

// The type code is the character code of the letter, so the portfolio and
// the file names can never disagree.
static_assert([] {
    for (const InvestmentType& type : InvestmentTypes)
        if (type.typeCode != type.letter || type.registerName.front() != type.letter) return false;
    return true;
}());

inline constexpr const InvestmentType& StockType = InvestmentTypes[0];
inline constexpr const InvestmentType& BondType = InvestmentTypes[1];
inline constexpr const InvestmentType& FixedCurrencyType = InvestmentTypes[2];
inline constexpr const InvestmentType& AppreciableCurrencyType = InvestmentTypes[3];

// The type of a letter, upper or lower case; nullptr for any other letter.
constexpr const InvestmentType* investmentTypeOfLetter(char letter) {
    const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    for (const InvestmentType& type : InvestmentTypes)
        if (type.letter == upper) return &type;
    return nullptr;
}

// The type of an investment file name ("S12", "b7"): its first character.
constexpr const InvestmentType* investmentTypeOfFile(std::string_view fileName) {
    return fileName.empty() ? nullptr : investmentTypeOfLetter(fileName.front());
}

// The type of a file name as stored in a record, by its first character
// exactly (the program stores the letter in upper case; any other byte,
// lower case included, names no type).
constexpr const InvestmentType* investmentTypeOfStoredFile(std::string_view fileName) {
    if (fileName.empty()) return nullptr;
    for (const InvestmentType& type : InvestmentTypes)
        if (type.letter == fileName.front()) return &type;
    return nullptr;
}

// The type of a type code as the portfolio stores it (a 32-bit number);
// nullptr for 0 (a deleted record) and any other value, NaN included.
constexpr const InvestmentType* investmentTypeOfCode(float typeCode) {
    for (const InvestmentType& type : InvestmentTypes)
        if (typeCode == static_cast<float>(type.typeCode)) return &type;
    return nullptr;
}

}  // namespace quorbit
