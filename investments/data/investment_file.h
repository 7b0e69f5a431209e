#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_field.h"
#include "platform/record_file.h"
#include "utilities/data/dates.h"

namespace quorbit {

class Drive;

// An investment file: 40-byte records, records 1 to 7 the header (texts),
// records 8 onward one transaction each. Transaction n is file record n + 7,
// so transaction 3 starts at byte 360.
inline constexpr std::size_t InvestmentRecordLength = 40;
inline constexpr std::uint64_t HeaderRecordCount = 7;
// Far more than a lifetime of dated transactions typed by hand (one a day
// for over two hundred years). A file longer than its header and this many
// transactions is damaged or no investment file: it is refused from its
// length when opened, before any of it is read, and no dialogue lengthens
// a file beyond it.
inline constexpr std::uint64_t MostTransactions = 100'000;

enum class HeaderRecord : int {
    Name = 1,      // a last "*" marks a fund with a front-end load
    HeldBy = 2,    // the owner
    RiskCode = 3,  // "4", "4/G", "41G"
    Ticker = 4,    // a fifth "X" marks a mutual fund ticker
    FirstComment = 5,
    SecondComment = 6,
    Reinvestment = 7,  // "Y" earnings reinvested, "N" paid out
};

// How long the text of each header item may be.
struct HeaderItemLimit {
    HeaderRecord record;
    std::size_t shortest;
    std::size_t longest;
};
inline constexpr std::array<HeaderItemLimit, 7> HeaderItemLimits{{
    {HeaderRecord::Name, 1, 30},
    {HeaderRecord::HeldBy, 0, 20},
    {HeaderRecord::RiskCode, 1, 3},
    {HeaderRecord::Ticker, 0, 5},
    {HeaderRecord::FirstComment, 0, 40},
    {HeaderRecord::SecondComment, 0, 40},
    {HeaderRecord::Reinvestment, 1, 1},
}};
constexpr const HeaderItemLimit& limitOf(HeaderRecord record) {
    return HeaderItemLimits[static_cast<std::size_t>(static_cast<int>(record) - 1)];
}
constexpr bool fitsLimit(HeaderRecord record, std::string_view text) {
    return text.size() >= limitOf(record).shortest && text.size() <= limitOf(record).longest;
}

// The 40 bytes of a header record: the text left-justified, blank-padded,
// cut at 40 characters.
std::string encodeHeaderRecord(std::string_view text);

// The header as readers take it: every text without its trailing blanks,
// except the two comments, which keep all 40 characters (blank-padded).
struct InvestmentHeader {
    std::string name;
    std::string heldBy;
    std::string riskCode;
    std::string ticker;
    std::string firstComment;
    std::string secondComment;
    std::string reinvestmentFlag;

    bool reinvested() const { return reinvestmentFlag == "Y"; }
    bool carriesFrontEndLoad() const { return !name.empty() && name.back() == '*'; }
    bool hasMutualFundTicker() const { return ticker.size() >= 5 && ticker[4] == 'X'; }
};
// From the seven records as stored (any bytes; short records read as zeros).
InvestmentHeader decodeHeader(const std::array<std::string, HeaderRecordCount>& records);
// A file has its header when record 1 is there and does not start with a
// zero byte; a file without one counts as not existing.
bool isHeaderRecordPresent(std::string_view firstRecord);

// A transaction record: bytes 0-7 the date text, then four 64-bit numbers:
// 8-15 quantity, 16-23 unit price, 24-31 expense, 32-39 income.
namespace transaction_layout {
inline constexpr std::size_t QuantityOffset = 8;
inline constexpr std::size_t UnitPriceOffset = 16;
inline constexpr std::size_t ExpenseOffset = 24;
inline constexpr std::size_t IncomeOffset = 32;
inline constexpr std::size_t NumberLength = 8;
}  // namespace transaction_layout
struct Transaction {
    std::string date = std::string(DateLength, ' ');  // 8 characters as stored
    double quantity = 0;                              // units or amount; negative for a sale or return
    double unitPrice = 0;                             // stocks and bonds only; 0 on income records
    double expense = 0;                               // commission, load or other expense
    double income = 0;                                // earnings, less any return of capital
};
// The four numbers of a transaction, for readers that take them where the
// record lies instead of decoding a Transaction with its date text.
struct TransactionFigures {
    double quantity = 0;
    double unitPrice = 0;
    double expense = 0;
    double income = 0;
};
inline TransactionFigures figuresOf(const Transaction& transaction) {
    return {transaction.quantity, transaction.unitPrice, transaction.expense, transaction.income};
}
// The numbers of a whole 40-byte record (the caller makes sure it is whole),
// decoded where they lie.
inline TransactionFigures figuresOfRecord(std::string_view record) {
    using namespace transaction_layout;
    const auto number = [&](std::size_t offset) {
        return decodeDouble(std::string_view(record.data() + offset, NumberLength));
    };
    return {number(QuantityOffset), number(UnitPriceOffset), number(ExpenseOffset), number(IncomeOffset)};
}
// The date is cut or blank-padded to 8 characters.
std::string encodeTransaction(const Transaction& transaction);
// Any bytes decode (a short record is padded with zeros); numbers come back
// exactly as stored, NaN and infinities included.
Transaction decodeTransaction(std::string_view bytes);

constexpr std::uint64_t fileRecordOfTransaction(std::uint64_t transactionNumber) {
    return transactionNumber + HeaderRecordCount;
}
// Whole records beyond the header; a file shorter than its header has none.
constexpr std::uint64_t transactionCountOf(std::uint64_t fileRecords) {
    return fileRecords > HeaderRecordCount ? fileRecords - HeaderRecordCount : 0;
}

// An open investment file, for the dialogues that write it. Opening a
// missing file creates it empty, as a new investment needs; readers that
// must not create anything use readInvestmentFile below. A file of more
// than MostTransactions is refused as it is opened. Every failure is a
// FileError.
// An investment as its readers (reports, rate of return, recording) take it.
struct InvestmentContents {
    bool hasHeader = false;
    InvestmentHeader header;
    std::vector<Transaction> transactions;
};

class InvestmentFile {
public:
    InvestmentFile(Drive& drive, std::string_view fileName);

    std::uint64_t transactionCount() const { return transactionCountOf(file_.count()); }
    bool hasHeader() const { return isHeaderRecordPresent(file_.read(1)); }

    // The 40 bytes as stored (zeros beyond the end of the file).
    std::string readHeaderRecord(HeaderRecord record) const;
    void writeHeaderRecord(HeaderRecord record, std::string_view text);
    InvestmentHeader readHeader() const;

    // Transaction numbers start at 1; one beyond the last reads as zeros.
    Transaction readTransaction(std::uint64_t number) const;
    std::vector<Transaction> readTransactions() const;
    // The header and every whole transaction, in one read of the file.
    InvestmentContents readContents() const;
    // Throws FileError for number 0, which would overwrite the header.
    void writeTransaction(std::uint64_t number, const Transaction& transaction);
    // Writes after the last transaction (never into the header, even of a
    // file cut short); returns the new transaction's number. A file that
    // holds MostTransactions already is refused.
    std::uint64_t appendTransaction(const Transaction& transaction);

    void flush() { file_.flush(); }

private:
    RecordFile file_;
};

// Reads the whole file without creating or changing anything: nothing when
// the file is missing; a file cut short gives what it holds (its header
// padded with zeros, its whole transaction records). Throws FileError.
std::optional<InvestmentContents> readInvestmentFile(Drive& drive, std::string_view fileName);

// The same read into bytes the caller keeps, for a reader that goes through
// every investment of an account one at a time and needs no copy of their
// transactions: the buffer grows to the longest file once. False when the
// file is missing. Throws FileError.
bool readInvestmentBytes(Drive& drive, std::string_view fileName, std::string& bytes);

// The bytes of a whole investment file, decoded where they lie: a header
// cut short reads as padded with zeros, a partial last transaction record
// is not one.
class InvestmentBytes {
public:
    explicit InvestmentBytes(std::string_view all) : all_(all) {}

    bool hasHeader() const;
    InvestmentHeader header() const;
    std::size_t transactionCount() const {
        return static_cast<std::size_t>(transactionCountOf(all_.size() / InvestmentRecordLength));
    }
    // Transaction index + 1 into one the caller keeps (its date is
    // overwritten in place, so a loop over a file allocates nothing).
    void decodeTransaction(std::size_t index, Transaction& into) const;
    // Its date text and its numbers where they lie (every index counted by
    // transactionCount is a whole record).
    std::string_view dateAt(std::size_t index) const { return recordAt(index).substr(0, DateLength); }
    TransactionFigures figuresAt(std::size_t index) const { return figuresOfRecord(recordAt(index)); }

private:
    std::string_view recordAt(std::size_t index) const {
        return all_.substr((index + HeaderRecordCount) * InvestmentRecordLength, InvestmentRecordLength);
    }

    std::string_view all_;
};

}  // namespace quorbit
