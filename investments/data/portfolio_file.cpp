/*
 * Translates between the bytes of PTF records and PortfolioRecord values, and picks the record
 * number to write. The list that readPortfolio returns is what findPortfolioRecord and
 * findFreePortfolioRecord search, and the number they return is the one writePortfolioRecord
 * takes. Both searches look at the list in memory and not at the disk, so a number is good only
 * while the list still matches the file.
 */
#include "investments/data/portfolio_file.h"

#include "core/number_field.h"
#include "core/whole_file.h"
#include "investments/data/investment_type.h"
#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {

namespace {

// A stock of 10 units at a price of 0 has no market value: Recording still compares it because of
// its holdings, HeaderEdit passes over it.
bool isCompared(const PortfolioRecord& record, bool stock, PortfolioSearch purpose) {
    switch (purpose) {
        case PortfolioSearch::Erasing: return true;
        case PortfolioSearch::Recording: return (stock && record.holdings != 0) || record.marketValue() != 0;
        case PortfolioSearch::HeaderEdit: return record.marketValue() != 0;
    }
    return false;
}

}  // namespace

std::string encodePortfolioRecord(const PortfolioRecord& record) {
    // The order of these terms is the file layout. Decoding goes by the offsets in the header,
    // whose assertions do not see this order, so a field moved here must move there too.
    return fixedText(record.investmentName, PortfolioNameLength) + encodeNumberField(record.holdings) +
           encodeNumberField(record.netInvested) + encodeNumberField(record.enteredPrice) +
           encodeNumberField(record.currentPrice) + encodeNumberField(record.typeCode) +
           fixedText(record.fileName, PortfolioFileNameLength) +
           fixedText(record.riskCode, PortfolioRiskCodeLength) +
           fixedText(record.ticker, PortfolioTickerLength);
}

PortfolioRecord decodePortfolioRecord(std::string_view bytes) {
    // The record is brought to full length first, because PortfolioField::in uses substr, which
    // throws when its offset lies past the end.
    const std::string whole = fieldAt(bytes, 0, PortfolioRecordLength);
    auto number = [&](PortfolioField field) { return decodeNumberField(field.in(whole)); };
    auto text = [&](PortfolioField field) { return storedText(field.in(whole)); };
    PortfolioRecord record;
    record.investmentName = storedText(fieldAt(whole, 0, PortfolioNameLength));
    record.holdings = number(PortfolioHoldingsField);
    record.netInvested = number(PortfolioNetInvestedField);
    record.enteredPrice = number(PortfolioEnteredPriceField);
    record.currentPrice = number(PortfolioCurrentPriceField);
    record.typeCode = number(PortfolioTypeCodeField);
    record.fileName = text(PortfolioFileNameField);
    record.riskCode = text(PortfolioRiskCodeField);
    record.ticker = text(PortfolioTickerField);
    return record;
}

// Holdings of 0 let findFreePortfolioRecord offer the record again, and the blank file name keeps
// it from matching a search, even Erasing, which skips no record.
PortfolioRecord deletedRecord(const PortfolioRecord& record) {
    PortfolioRecord deleted;
    deleted.investmentName = record.investmentName;
    deleted.riskCode = record.riskCode;
    deleted.ticker = record.ticker;
    return deleted;
}

std::vector<PortfolioRecord> readPortfolio(Drive& drive) {
    std::vector<PortfolioRecord> records;
    // File order is kept, so element i is record i + 1; both searches count on it.
    for (const std::string& bytes :
         readAllRecords(drive, PortfolioFileName, PortfolioRecordLength, MostPortfolioRecords))
        records.push_back(decodePortfolioRecord(bytes));
    return records;
}

void writePortfolioRecord(Drive& drive, std::uint64_t number, const PortfolioRecord& record) {
    RecordFile file(drive, PortfolioFileName, PortfolioRecordLength);
    file.write(number, encodePortfolioRecord(record));
    file.flush();
}

std::optional<std::uint64_t> findPortfolioRecord(const std::vector<PortfolioRecord>& records,
                                                 std::string_view investmentFileName,
                                                 PortfolioSearch purpose) {
    const InvestmentType* type = investmentTypeOfFile(investmentFileName);
    // This compares addresses, so a type counts as a stock only when it is the StockType object
    // itself; a null pointer counts as no stock.
    const bool stock = type == &StockType;
    const std::string wanted = storedText(investmentFileName);
    if (wanted.empty()) return std::nullopt;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (isCompared(records[i], stock, purpose) && records[i].fileName == wanted) return i + 1;
    // A recording may itself leave a record worth nothing (a first short
    // sale, an estimate of 0, a stock sold out): it is still the
    // investment's own and is rewritten, never joined by a second one. The
    // records worth something come first so that a portfolio that already
    // holds such a second record goes on with the live one.
    if (purpose == PortfolioSearch::Recording)
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].fileName == wanted) return i + 1;
    return std::nullopt;
}

// Holdings of 5, 0 and 7 give record 2; 5 and 7 give 3, which appends; an empty list gives 1. A
// sold-out record still carries its file name but is offered as well.
std::uint64_t findFreePortfolioRecord(const std::vector<PortfolioRecord>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].holdings == 0) return i + 1;
    return records.size() + 1;
}

}  // namespace quorbit
