#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_field.h"

namespace quorbit {

class Drive;

// The portfolio file PTF: one 108-byte record per investment, numbered from
// 1 (the number the user sees in the portfolio lists).
//   0-29    investment name      text
//   30-41   holdings             number field (units, or net amount invested)
//   42-53   net invested         number field
//   54-65   entered price        number field
//   66-77   current price        number field
//   78-89   type code            number field (83 S, 66 B, 68 D, 80 P; 0 deleted)
//   90-93   investment file name text ("S12 ")
//   94-102  risk code            text
//   103-107 ticker               text
// Texts are left-justified and blank-padded; a number field is a 32-bit
// number followed by eight blanks (see number_field.h).
inline constexpr std::string_view PortfolioFileName = "PTF";
inline constexpr std::size_t PortfolioRecordLength = 108;
inline constexpr std::size_t PortfolioNameLength = 30;
inline constexpr std::size_t PortfolioFileNameLength = 4;
inline constexpr std::size_t PortfolioRiskCodeLength = 9;
inline constexpr std::size_t PortfolioTickerLength = 5;

// Where a field lies in the record's bytes, for code that patches one field
// in place instead of rewriting the whole record.
struct PortfolioField {
    std::size_t offset;
    std::size_t length;

    // The field's bytes in a whole record.
    constexpr std::string_view in(std::string_view record) const { return record.substr(offset, length); }
};
inline constexpr PortfolioField PortfolioHoldingsField{30, NumberFieldLength};
inline constexpr PortfolioField PortfolioNetInvestedField{42, NumberFieldLength};
inline constexpr PortfolioField PortfolioEnteredPriceField{54, NumberFieldLength};
inline constexpr PortfolioField PortfolioCurrentPriceField{66, NumberFieldLength};
inline constexpr PortfolioField PortfolioTypeCodeField{78, NumberFieldLength};
inline constexpr PortfolioField PortfolioFileNameField{90, PortfolioFileNameLength};
inline constexpr PortfolioField PortfolioRiskCodeField{94, PortfolioRiskCodeLength};
inline constexpr PortfolioField PortfolioTickerField{103, PortfolioTickerLength};

// The fields follow each other without a gap and fill the record.
static_assert(PortfolioHoldingsField.offset == PortfolioNameLength);
static_assert(PortfolioNetInvestedField.offset == PortfolioHoldingsField.offset + NumberFieldLength);
static_assert(PortfolioEnteredPriceField.offset == PortfolioNetInvestedField.offset + NumberFieldLength);
static_assert(PortfolioCurrentPriceField.offset == PortfolioEnteredPriceField.offset + NumberFieldLength);
static_assert(PortfolioTypeCodeField.offset == PortfolioCurrentPriceField.offset + NumberFieldLength);
static_assert(PortfolioFileNameField.offset == PortfolioTypeCodeField.offset + NumberFieldLength);
static_assert(PortfolioRiskCodeField.offset == PortfolioFileNameField.offset + PortfolioFileNameLength);
static_assert(PortfolioTickerField.offset == PortfolioRiskCodeField.offset + PortfolioRiskCodeLength);
static_assert(PortfolioTickerField.offset + PortfolioTickerLength == PortfolioRecordLength);
// A portfolio has one record per investment, at most 4 x 99 in use at a
// time, and a deleted record is taken again by the next new investment: a
// file of more records than this is damaged, and is refused before a byte
// of it is read.
inline constexpr std::uint64_t MostPortfolioRecords = 100'000;

// One record as readers take it: texts without their trailing blanks (see
// storedText).
struct PortfolioRecord {
    std::string investmentName;
    float holdings = 0;
    float netInvested = 0;
    float enteredPrice = 0;
    float currentPrice = 0;
    float typeCode = 0;
    std::string fileName;
    std::string riskCode;
    std::string ticker;

    // Holdings x current price, in single precision as every reader takes it.
    float marketValue() const { return holdings * currentPrice; }
    // The record of an investment still held: holdings other than 0.
    bool inUse() const { return holdings != 0; }
};

// All nine fields, texts cut to their widths.
std::string encodePortfolioRecord(const PortfolioRecord& record);
// Any bytes decode (a short record is padded with zeros).
PortfolioRecord decodePortfolioRecord(std::string_view bytes);

// What is left of a record deleted from the portfolio: the numbers 0 and the
// file name blank; the investment name, risk code and ticker stay.
PortfolioRecord deletedRecord(const PortfolioRecord& record);

// Whole records of PTF in the current directory, read without creating the
// file (a missing file has none). Throws FileError.
std::vector<PortfolioRecord> readPortfolio(Drive& drive);
// Writes all nine fields as record n (count + 1 appends) and forces it to
// the disk; creates PTF when missing. Throws FileError.
void writePortfolioRecord(Drive& drive, std::uint64_t number, const PortfolioRecord& record);

// Why a portfolio record is looked for, which decides the records compared.
enum class PortfolioSearch {
    // Recording an investment: first the records whose holdings x current
    // price is not 0, or, for a stock (file name starting with S), whose
    // holdings are not 0; then any record of that file name, whatever it
    // is worth.
    Recording,
    // Erasing an investment: every record is compared.
    Erasing,
    // Editing a header: only records with holdings x current price not 0.
    HeaderEdit,
};

// The number of the first compared record whose file name (without trailing
// blanks) is the investment file name; nothing when none matches (and for an
// empty name, which would match the deleted records). Recording then
// appends at records.size() + 1.
std::optional<std::uint64_t> findPortfolioRecord(const std::vector<PortfolioRecord>& records,
                                                 std::string_view investmentFileName,
                                                 PortfolioSearch purpose);

// The first record whose holdings are exactly 0 (deleted or sold out), else
// records.size() + 1.
std::uint64_t findFreePortfolioRecord(const std::vector<PortfolioRecord>& records);

}  // namespace quorbit
