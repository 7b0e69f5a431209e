/*
 * Keeps the list of named subportfolios on the drive, converting between fixed-width records and
 * Subportfolio values. Additions and renamings write a single record and flush it, while a removal
 * reads the list, checks the portfolio and rewrites the file without the record. Searches work on
 * a list already read, and the record numbers they give count from 1.
 */
#include "investments/data/subportfolio_list.h"

#include <algorithm>

#include "core/number_field.h"
#include "core/whole_file.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/risk_code.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/record_file.h"

namespace quorbit {

namespace {

// The name takes 0 to 39 and the blank 40, so the code starts at 41; with its 3 characters the
// record ends at 44.
constexpr std::size_t CodeOffset = SubportfolioNameLength + 1;
static_assert(CodeOffset + SubportfolioCodeLength == SubportfolioRecordLength);

// A record that is sold out or priced at 0 has no market value and does not count as holding the
// code.
bool holdsInvestments(const std::vector<PortfolioRecord>& portfolio, int code) {
    return std::any_of(portfolio.begin(), portfolio.end(), [code](const PortfolioRecord& record) {
        return record.marketValue() != 0 && subportfolioCodeOf(record.riskCode) == code;
    });
}

}  // namespace

int Subportfolio::code() const { return subportfolioCodeOf(riskCode); }

std::string encodeSubportfolio(const Subportfolio& subportfolio) {
    return fixedText(subportfolio.name, SubportfolioNameLength) + " " +
           fixedText(subportfolio.riskCode, SubportfolioCodeLength);
}

Subportfolio decodeSubportfolio(std::string_view bytes) {
    const std::string whole = fieldAt(bytes, 0, SubportfolioRecordLength);
    // The name is padded back to its full width after trimming; the code stays trimmed.
    return {fixedText(storedText(whole.substr(0, SubportfolioNameLength)), SubportfolioNameLength),
            storedText(whole.substr(CodeOffset, SubportfolioCodeLength))};
}

std::vector<Subportfolio> listSubportfolios(Drive& drive) {
    std::vector<Subportfolio> list;
    for (const std::string& bytes :
         readAllRecords(drive, SubportfolioListName, SubportfolioRecordLength, MostSubportfolioRecords))
        list.push_back(decodeSubportfolio(bytes));
    return list;
}

std::optional<std::uint64_t> findSubportfolio(const std::vector<Subportfolio>& list, int code) {
    // Without this, code 0 would match the first record whose risk code names no subportfolio.
    if (code < 1 || code > 9) return std::nullopt;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].code() == code) return i + 1;
    return std::nullopt;
}

bool startsNewSubportfolio(const std::vector<Subportfolio>& list, std::string_view riskCode) {
    const int code = subportfolioCodeOf(riskCode);
    // Code 0 has to be ruled out here, because findSubportfolio finds nothing for it and it would
    // pass as new.
    return code != 0 && !findSubportfolio(list, code);
}

void addSubportfolio(Drive& drive, std::string_view name, std::string_view riskCode) {
    RecordFile file(drive, SubportfolioListName, SubportfolioRecordLength);
    file.write(file.count() + 1, encodeSubportfolio({std::string(name), std::string(riskCode)}));
    file.flush();
}

void renameSubportfolio(Drive& drive, std::uint64_t number, std::string_view name) {
    RecordFile file(drive, SubportfolioListName, SubportfolioRecordLength);
    // Checked before the read, so that a rename cannot add a record past the end.
    if (number < 1 || number > file.count()) throw FileError("no such subportfolio record");
    // The record is written back whole, so the old one is read first to carry its code over.
    Subportfolio subportfolio = decodeSubportfolio(file.read(number));
    subportfolio.name = name;
    file.write(number, encodeSubportfolio(subportfolio));
    file.flush();
}

SubportfolioRemoval removeSubportfolio(Drive& drive, int code) {
    const std::vector<Subportfolio> list = listSubportfolios(drive);
    const auto found = findSubportfolio(list, code);
    if (!found) return SubportfolioRemoval::NotFound;
    if (holdsInvestments(readPortfolio(drive), code)) return SubportfolioRemoval::HoldsInvestments;
    std::vector<std::string> kept;
    // The number found counts from 1 and i from 0. Only that one record is dropped; a later one
    // with the same code stays.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i + 1 != *found) kept.push_back(encodeSubportfolio(list[i]));
    replaceAllRecords(drive, SubportfolioListName, SubportfolioWorkFile, SubportfolioRecordLength, kept);
    return SubportfolioRemoval::Removed;
}

}  // namespace quorbit
