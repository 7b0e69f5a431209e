/*
 * Deletes or inserts one transaction by loading every record of the file into memory, changing
 * that list and handing it whole to replaceAllRecords with the work file's name. Later
 * transactions shift by one place, so numbers a caller noted earlier no longer fit after either
 * call.
 */
#include "investments/transaction_rewrite.h"

#include <algorithm>
#include <string>
#include <vector>

#include "investments/whole_file.h"
#include "platform/errors.h"

namespace quorbit {

namespace {

std::vector<std::string> recordsWithWholeHeader(Drive& drive, std::string_view fileName) {
    std::vector<std::string> records = readAllRecords(drive, fileName, InvestmentRecordLength);
    // A header cut short is kept as long as it was meant to be, so that no
    // transaction can slip into it.
    if (records.size() < HeaderRecordCount) records.resize(HeaderRecordCount, std::string(InvestmentRecordLength, '\0'));
    return records;
}

}  // namespace

bool deleteTransaction(Drive& drive, std::string_view fileName, std::uint64_t number) {
    std::vector<std::string> records = readAllRecords(drive, fileName, InvestmentRecordLength);
    // The count comes from the records just read, and a refused number returns before anything is
    // written.
    if (number < 1 || number > transactionCountOf(records.size())) return false;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(fileRecordOfTransaction(number) - 1));
    replaceAllRecords(drive, fileName, InvestmentWorkFile, InvestmentRecordLength, records);
    return true;
}

std::uint64_t insertTransaction(Drive& drive, std::string_view fileName, std::uint64_t after,
                                const Transaction& transaction) {
    if (!drive.exists(fileName)) throw FileError("no investment file " + std::string(fileName));
    std::vector<std::string> records = recordsWithWholeHeader(drive, fileName);
    // The minimum is taken before adding 1, so a huge position cannot wrap around: with 5
    // transactions, 0 inserts as number 1, while 9 is cut to 5 and appends as number 6.
    const std::uint64_t number = std::min(after, transactionCountOf(records.size())) + 1;
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(fileRecordOfTransaction(number) - 1),
                   encodeTransaction(transaction));
    replaceAllRecords(drive, fileName, InvestmentWorkFile, InvestmentRecordLength, records);
    return number;
}

}  // namespace quorbit
