#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "investments/data/investment_type.h"

namespace quorbit {

class Drive;

// The file-name register of a type (SNM, BNM, DNM, PNM): one 2-byte record
// per investment number, record n holding n in decimal, left-justified and
// blank-padded ("7 ", "42") while number n is in use, two blanks once it was
// freed. Never-written records and anything that does not read as n mean
// number n is free.
inline constexpr std::size_t RegisterRecordLength = 2;
inline constexpr int HighestInvestmentNumber = 99;

// "7 " for 7, "42" for 42; 0 gives the two blanks of a freed number.
std::string encodeRegisterRecord(int number);
// The numeric value of the record's text: blanks, zeros and anything that is
// not a number read as 0.
int decodeRegisterRecord(std::string_view bytes);

// "S1", "B12": the type letter and the number without leading zeros.
std::string investmentFileName(const InvestmentType& type, int number);
// Every name an investment file of an account may have (S1 ... S99, B1 ...,
// D1 ..., P1 ...), in the order the readers of a whole account go through
// them.
std::vector<std::string> everyInvestmentFileName();

// A file name taken apart: the type of its first letter (either case) and
// the numeric value of the rest.
struct InvestmentFileNameParts {
    const InvestmentType* type;
    int number;
};
// Nothing unless the first letter is a type letter and the rest is the
// number 1 to 99 written as the register hands it out: "S07", "S7X" or
// "S7.0" is some other file, and taking it for number 7 would free the
// number of S7 while S7 is still there.
std::optional<InvestmentFileNameParts> parseInvestmentFileName(std::string_view fileName);

// Hands out the lowest free number of the type whose file is not there, and
// marks it used in the register (created when missing, and flushed) before
// anything else is made; a free number whose file is there is marked used
// again and passed over. Returns the file name, or nothing when all 99
// numbers are in use. The caller creates the investment file. Throws
// FileError.
std::optional<std::string> assignInvestmentFileName(Drive& drive, const InvestmentType& type);

// Deletes the investment file (when it is there), then marks its number free
// in the register (flushed). In that order, so an interruption can at worst leave a
// number in use without a file, never a free number whose old file would be
// taken over by the next investment. A name that is not an investment file
// name, or a number the register does not hold, changes no register.
// Throws FileError.
void freeInvestmentFileName(Drive& drive, std::string_view fileName);

}  // namespace quorbit
