#include "investments/data/investment_file.h"

#include <cstring>

#include "core/number_field.h"
#include "platform/drive.h"
#include "platform/errors.h"

namespace quorbit {

namespace {

std::uint64_t recordOf(HeaderRecord record) { return static_cast<std::uint64_t>(static_cast<int>(record)); }

std::string storedHeaderText(std::string_view bytes) { return fieldAt(bytes, 0, InvestmentRecordLength); }

std::string tooLong(std::string_view fileName) {
    return "investment file " + std::string(fileName) + " is longer than one ever grows";
}

}  // namespace

std::string encodeHeaderRecord(std::string_view text) { return fixedText(text, InvestmentRecordLength); }

InvestmentHeader decodeHeader(const std::array<std::string, HeaderRecordCount>& records) {
    auto stripped = [&](HeaderRecord record) {
        // Record numbers start at 1 and the array at 0: Ticker, record 4, comes from records[3].
        return storedText(storedHeaderText(records[recordOf(record) - 1]));
    };
    // The comments keep their 40 characters; the zeros of a record cut short
    // become blanks like the rest of the padding.
    auto whole = [&](HeaderRecord record) { return fixedText(stripped(record), InvestmentRecordLength); };
    InvestmentHeader header;
    header.name = stripped(HeaderRecord::Name);
    header.heldBy = stripped(HeaderRecord::HeldBy);
    header.riskCode = stripped(HeaderRecord::RiskCode);
    header.ticker = stripped(HeaderRecord::Ticker);
    header.firstComment = whole(HeaderRecord::FirstComment);
    header.secondComment = whole(HeaderRecord::SecondComment);
    header.reinvestmentFlag = stripped(HeaderRecord::Reinvestment);
    return header;
}

bool isHeaderRecordPresent(std::string_view firstRecord) {
    // A record of blanks still counts as present, so a header whose name was stored empty is not
    // taken for a missing one.
    return !firstRecord.empty() && firstRecord[0] != '\0';
}

std::string encodeTransaction(const Transaction& transaction) {
    return fixedText(transaction.date, DateLength) + encodeDouble(transaction.quantity) +
           encodeDouble(transaction.unitPrice) + encodeDouble(transaction.expense) +
           encodeDouble(transaction.income);
}

namespace {

// Decodes into a transaction already in place, so a file's worth of them is
// decoded without moving one.
void decodeInto(std::string_view bytes, Transaction& transaction) {
    // A record cut short reads as padded with zeros; a whole one is decoded
    // where it lies.
    std::string padded;
    if (bytes.size() < InvestmentRecordLength) {
        padded = fieldAt(bytes, 0, InvestmentRecordLength);
        bytes = padded;
    }
    transaction.date.resize(DateLength);
    std::memcpy(transaction.date.data(), bytes.data(), DateLength);
    const TransactionFigures figures = figuresOfRecord(bytes);
    transaction.quantity = figures.quantity;
    transaction.unitPrice = figures.unitPrice;
    transaction.expense = figures.expense;
    transaction.income = figures.income;
}

}  // namespace

Transaction decodeTransaction(std::string_view bytes) {
    Transaction transaction;
    decodeInto(bytes, transaction);
    return transaction;
}

InvestmentFile::InvestmentFile(Drive& drive, std::string_view fileName)
    : file_(drive, fileName, InvestmentRecordLength) {
    if (file_.count() > HeaderRecordCount + MostTransactions) throw FileError(tooLong(fileName));
}

std::string InvestmentFile::readHeaderRecord(HeaderRecord record) const {
    return file_.read(recordOf(record));
}

void InvestmentFile::writeHeaderRecord(HeaderRecord record, std::string_view text) {
    file_.write(recordOf(record), encodeHeaderRecord(text));
}

InvestmentHeader InvestmentFile::readHeader() const {
    std::array<std::string, HeaderRecordCount> records;
    for (std::uint64_t n = 1; n <= HeaderRecordCount; ++n) records[n - 1] = file_.read(n);
    return decodeHeader(records);
}

Transaction InvestmentFile::readTransaction(std::uint64_t number) const {
    // Number 0 would map to record 7, and the reinvestment answer would be decoded as a
    // transaction.
    if (number < 1) throw FileError("no transaction 0");
    return decodeTransaction(file_.read(fileRecordOfTransaction(number)));
}

std::vector<Transaction> InvestmentFile::readTransactions() const {
    const std::vector<std::string> records = file_.readAll(HeaderRecordCount + MostTransactions);
    std::vector<Transaction> transactions;
    transactions.reserve(transactionCountOf(records.size()));
    // Index 7 is file record 8, the first transaction. With seven records or fewer the loop does
    // not run and the result is empty.
    for (std::size_t n = HeaderRecordCount; n < records.size(); ++n)
        transactions.push_back(decodeTransaction(records[n]));
    return transactions;
}

bool InvestmentBytes::hasHeader() const {
    return isHeaderRecordPresent(all_.substr(0, InvestmentRecordLength));
}

InvestmentHeader InvestmentBytes::header() const {
    std::array<std::string, HeaderRecordCount> records;
    for (std::size_t n = 0; n < HeaderRecordCount; ++n)
        records[n] = fieldAt(all_, n * InvestmentRecordLength, InvestmentRecordLength);
    return decodeHeader(records);
}

void InvestmentBytes::decodeTransaction(std::size_t index, Transaction& into) const {
    decodeInto(recordAt(index), into);
}

namespace {

// The bytes of a whole file, a partial last record included: a header cut
// short keeps the bytes of its partial record, padded with zeros, as reading
// it record by record gives them.
InvestmentContents contentsOf(std::string_view all) {
    const InvestmentBytes file(all);
    InvestmentContents contents;
    contents.hasHeader = file.hasHeader();
    contents.header = file.header();
    contents.transactions.resize(file.transactionCount());
    for (std::size_t n = 0; n < contents.transactions.size(); ++n)
        file.decodeTransaction(n, contents.transactions[n]);
    return contents;
}

}  // namespace

InvestmentContents InvestmentFile::readContents() const {
    // One read of the whole file: the reports go through every investment of
    // an account, and record-by-record reads of the header cost more than
    // the transactions.
    std::string bytes = file_.readAllBytes(HeaderRecordCount + MostTransactions);
    const std::size_t records = bytes.size() / InvestmentRecordLength;
    if (records < HeaderRecordCount) bytes += file_.read(records + 1);
    return contentsOf(bytes);
}

void InvestmentFile::writeTransaction(std::uint64_t number, const Transaction& transaction) {
    if (number < 1) throw FileError("no transaction 0");
    file_.write(fileRecordOfTransaction(number), encodeTransaction(transaction));
}

std::uint64_t InvestmentFile::appendTransaction(const Transaction& transaction) {
    // A file of 12 records holds 5 transactions, so the new one is number 6, in record 13. A file
    // cut to 3 records counts 0, so the new one is number 1 and goes to record 8, past the header.
    const std::uint64_t number = transactionCount() + 1;
    if (number > MostTransactions)
        throw FileError("the investment file holds as many transactions as one may");
    writeTransaction(number, transaction);
    return number;
}

std::optional<InvestmentContents> readInvestmentFile(Drive& drive, std::string_view fileName) {
    std::string bytes;
    if (!readInvestmentBytes(drive, fileName, bytes)) return std::nullopt;
    return contentsOf(bytes);
}

bool readInvestmentBytes(Drive& drive, std::string_view fileName, std::string& bytes) {
    // One open, one look at the length and one read per file: the reports
    // read every investment of an account this way.
    const std::unique_ptr<BlockFile> file = drive.openIfPresent(fileName);
    if (!file) return false;
    const std::uint64_t length = file->size();
    if (length / InvestmentRecordLength > HeaderRecordCount + MostTransactions)
        throw FileError(tooLong(fileName));
    bytes.resize(length);
    bytes.resize(file->readAt(0, bytes.data(), bytes.size()));
    return true;
}

}  // namespace quorbit
