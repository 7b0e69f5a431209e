/*
 * Decides whether a typed text opens an account by reading the password file afresh for each
 * question, so a password changed in between counts at once.
 */
#include "accounts/data/account_password.h"

#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "platform/drive.h"
#include "utilities/data/master_password.h"

namespace quorbit {
namespace {

// Read without creating the password file: the export only reads.
std::string storedPassword(Drive& drive, long number) {
    const DirectoryScope dataDirectory(drive, DataDirectory);
    const std::vector<std::string> records = readAllRecords(drive, "PASSWORD", PasswordRecordLength);
    // Tested before the subtraction and the index: with three records, account 4 has no password
    // instead of reading past the end.
    if (number < 1 || static_cast<std::uint64_t>(number) > records.size()) return std::string(NoPassword);
    return decodePassword(records[static_cast<std::size_t>(number - 1)]);
}

}  // namespace

bool accountHasPassword(Drive& drive, long number) { return storedPassword(drive, number) != NoPassword; }

bool opensAccount(Drive& drive, long number, std::string_view typed) {
    const std::string stored = storedPassword(drive, number);
    if (stored == NoPassword) return true;
    // The stored text is already trimmed and in upper case, so the typed one is treated alike:
    // "secret " matches "SECRET". The master password check gets the text as typed.
    return withoutTrailingBlanks(upperCase(typed)) == stored || matchesMasterPassword(drive, typed);
}

}  // namespace quorbit
