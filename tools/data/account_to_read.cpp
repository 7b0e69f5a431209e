/*
 * Finds an account by its number and takes its name and date style, refusing when there is no such
 * account, it was deleted or its directory is missing. On success the drive is left in that
 * directory for the caller's reads.
 */
#include "tools/data/account_to_read.h"

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "platform/drive.h"
#include "utilities/data/settings_file.h"

namespace quorbit {

AccountToRead enterAccountToRead(Drive& drive, long accountNumber) {
    drive.changeDirectory(DataDirectory);
    const std::vector<std::string> store = readAllRecords(drive, "STORE", AccountRecordLength);
    // Numbers count from 1: with five records, 1 to 5 pass and account 3 is record 2 of the
    // vector.
    if (accountNumber < 1 || accountNumber > static_cast<long>(store.size()))
        throw ExportRefused("there is no account " + std::to_string(accountNumber));
    const AccountRecord record = decodeAccountRecord(store[static_cast<std::size_t>(accountNumber - 1)]);
    if (isDeleted(record)) throw ExportRefused("account " + std::to_string(accountNumber) + " was deleted");

    AccountToRead account;
    account.number = accountNumber;
    account.name = trimmedName(record);
    // Read before the change of directory below, while the drive still stands in the data
    // directory.
    const std::vector<std::string> settings = readAllRecords(drive, SettingsFileName, SettingsRecordLength);
    account.dateStyle = decodeSettings(settings.empty() ? std::string() : settings.front()).dateStyle;

    const std::string directory = accountDirectoryName(accountNumber);
    if (!drive.exists(directory))
        throw ExportRefused("the directory " + directory + " of the account is missing");
    drive.changeDirectory(directory);
    return account;
}

}  // namespace quorbit
