/*
 * Deletes or inserts one transaction by reading all records of the investment file into memory,
 * changing that list and replacing the file with it. Both operations check the file and the
 * transaction number or count before they change anything, so a refusal leaves the file as it was.
 */
#include "investments/data/transaction_rewrite.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/whole_file.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/record_file.h"

namespace quorbit {

namespace {

// The file as its readers see it: all seven header records (what is left of
// a header cut short, padded with zeros, so that no transaction can slip
// into it) and every whole transaction record.
std::vector<std::string> recordsAsRead(Drive& drive, std::string_view fileName) {
    const RecordFile file(drive, fileName, InvestmentRecordLength);
    std::vector<std::string> records = file.readAll(HeaderRecordCount + MostTransactions);
    while (records.size() < HeaderRecordCount) records.push_back(file.read(records.size() + 1));
    return records;
}

// Transactions and file records both count from 1, hence the - 1 for the vector. One past the last
// transaction gives the end, which insert accepts but erase does not.
std::vector<std::string>::iterator atTransaction(std::vector<std::string>& records, std::uint64_t number) {
    return records.begin() + static_cast<std::ptrdiff_t>(fileRecordOfTransaction(number) - 1);
}

}  // namespace

bool deleteTransaction(Drive& drive, std::string_view fileName, std::uint64_t number) {
    if (!drive.exists(fileName)) return false;
    std::vector<std::string> records = recordsAsRead(drive, fileName);
    // Must come before the erase, which needs an existing element.
    if (number < 1 || number > transactionCountOf(records.size())) return false;
    records.erase(atTransaction(records, number));
    replaceAllRecords(drive, fileName, InvestmentWorkFile, InvestmentRecordLength, records);
    return true;
}

std::uint64_t insertTransaction(Drive& drive, std::string_view fileName, std::uint64_t after,
                                const Transaction& transaction) {
    if (!drive.exists(fileName)) throw FileError("no investment file " + std::string(fileName));
    std::vector<std::string> records = recordsAsRead(drive, fileName);
    if (transactionCountOf(records.size()) >= MostTransactions)
        throw FileError("the investment file holds as many transactions as one may");
    // With 5 transactions, an after of 0 gives number 1 and an after of 9 gives 6. Adding 1 after
    // the minimum keeps a huge after from overflowing.
    const std::uint64_t number = std::min(after, transactionCountOf(records.size())) + 1;
    records.insert(atTransaction(records, number), encodeTransaction(transaction));
    replaceAllRecords(drive, fileName, InvestmentWorkFile, InvestmentRecordLength, records);
    return number;
}

}  // namespace quorbit
