#include "accounts/data/account_store.h"

#include <algorithm>

#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/record_file.h"

namespace quorbit {

std::string encodeAccountRecord(std::string_view name, long number) {
    std::string bytes(AccountRecordLength, ' ');
    bytes.replace(0, std::min(name.size(), AccountNameLength), name.substr(0, AccountNameLength));
    bytes.replace(29, 2, encodeInt16(static_cast<std::int16_t>(number)));
    return bytes;
}

AccountRecord decodeAccountRecord(std::string_view bytes) {
    std::string whole(bytes.substr(0, AccountRecordLength));
    whole.resize(AccountRecordLength, '\0');
    AccountRecord record;
    record.accountName = whole.substr(0, AccountNameLength);
    record.accountNumber = decodeInt16(std::string_view(whole).substr(29, 2));
    return record;
}

bool isDeleted(const AccountRecord& record) {
    return !record.accountName.empty() && record.accountName[0] == '!';
}

std::string trimmedName(const AccountRecord& record) { return withoutTrailingBlanks(record.accountName); }

std::string encodePassword(std::string_view password) {
    std::string bytes(PasswordRecordLength, ' ');
    const std::string upper = upperCase(password.substr(0, PasswordRecordLength));
    bytes.replace(0, upper.size(), upper);
    return bytes;
}

std::string decodePassword(std::string_view bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; }))
        return std::string(NoPassword);
    return upperCase(withoutTrailingBlanks(bytes.substr(0, PasswordRecordLength)));
}

long AccountStore::accountCount() {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    const RecordFile store(drive_, "STORE", AccountRecordLength);
    // Records past 999 cannot be accounts (their directory names would read
    // back as other accounts); only a file made by hand can hold them.
    return static_cast<long>(std::min<std::uint64_t>(store.count(), HighestAccountNumber));
}

AccountRecord AccountStore::readAccountRecord(long number) {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    const RecordFile store(drive_, "STORE", AccountRecordLength);
    return decodeAccountRecord(store.read(static_cast<std::uint64_t>(number)));
}

void AccountStore::writeAccountRecord(long number, std::string_view name) {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    RecordFile store(drive_, "STORE", AccountRecordLength);
    store.write(static_cast<std::uint64_t>(number), encodeAccountRecord(name, number));
    store.flush();
}

long AccountStore::freeAccountNumber() { return freeNumberAfter(0); }

long AccountStore::freeNumberAfter(long after) {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    const RecordFile store(drive_, "STORE", AccountRecordLength);
    const auto count = static_cast<long>(std::min<std::uint64_t>(store.count(), HighestAccountNumber));
    for (long n = after + 1; n <= count; ++n)
        if (isDeleted(decodeAccountRecord(store.read(static_cast<std::uint64_t>(n))))) return n;
    return std::max(count, after) + 1;
}

long AccountStore::numberForNewAccount() {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    for (long number = freeAccountNumber();; number = freeNumberAfter(number)) {
        const long count = accountCount();
        if (number > HighestAccountNumber) return number;
        const std::string directory = accountDirectoryName(number);
        if (!drive_.exists(directory)) return number;
        if (number > count) {
            writeAccountRecord(number, RecoveredAccountName);
        } else {
            try {
                removeAccountDirectory(number);
                return number;
            } catch (const FileError&) {
                // Something in it cannot go (a directory of its own, say):
                // it stays as it is, and so does the number.
            }
        }
    }
}

// The placeholder keeps the directory from being empty when its files are
// deleted, as every account directory has held at least one file then.
void AccountStore::removeAccountDirectory(long number) {
    const std::string directory = accountDirectoryName(number);
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    // A creation stopped between the name and the directory left none.
    if (!drive_.exists(directory)) return;
    {
        const DirectoryScope account(drive_, directory);
        RecordFile(drive_, "S99", 5).write(1, "DUMMY");
        drive_.deleteMatching("*.*");
    }
    drive_.removeDirectory(directory);
}

std::string AccountStore::readPassword(long number) {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    const RecordFile passwords(drive_, "PASSWORD", PasswordRecordLength);
    // An account whose creation stopped before its password was written
    // has no record here: it has no password.
    if (number < 1 || static_cast<std::uint64_t>(number) > passwords.count()) return std::string(NoPassword);
    return decodePassword(passwords.read(static_cast<std::uint64_t>(number)));
}

void AccountStore::writePassword(long number, std::string_view password) {
    const DirectoryScope dataDirectory(drive_, DataDirectory);
    RecordFile passwords(drive_, "PASSWORD", PasswordRecordLength);
    passwords.write(static_cast<std::uint64_t>(number), encodePassword(password));
    passwords.flush();
}

}  // namespace quorbit
