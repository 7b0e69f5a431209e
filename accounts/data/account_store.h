#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "accounts/data/account_directory.h"
#include "core/text.h"

namespace quorbit {

class Drive;

// The account list STORE: one 32-byte record per account, numbered from 1.
// Bytes 0-28 the name padded with blanks ("!" marks a deleted account),
// bytes 29-30 the account's own number (16-bit signed, little-endian),
// byte 31 a blank.
inline constexpr std::size_t AccountRecordLength = 32;
inline constexpr std::size_t AccountNameLength = 29;
// The password file PASSWORD: one 8-byte record per account, upper case,
// padded with blanks; "NONE" is an account without a password.
inline constexpr std::size_t PasswordRecordLength = 8;
inline constexpr std::string_view NoPassword = "NONE";
// The rest of the program reads an account number from at most three
// digits of its directory name.
inline constexpr long HighestAccountNumber = 999;
// The name under which an account directory whose record was lost (the
// list cut short) is listed again.
inline constexpr std::string_view RecoveredAccountName = "RECOVERED ACCOUNT";

struct AccountRecord {
    std::string accountName;  // always 29 bytes, trailing blanks kept
    std::int16_t accountNumber = 0;
};

// The bytes of a record; a longer name is cut to 29 characters.
std::string encodeAccountRecord(std::string_view name, long number);
// Any 32 bytes decode; fewer are taken as padded with zero bytes.
AccountRecord decodeAccountRecord(std::string_view bytes);
bool isDeleted(const AccountRecord& record);
// The name without its trailing blanks.
std::string trimmedName(const AccountRecord& record);

// The bytes of a password record (at most 8 characters are kept).
std::string encodePassword(std::string_view password);
// The stored password: trailing blanks removed, upper case. A record that
// was never written (all zero bytes, a gap left in the file) is no password.
std::string decodePassword(std::string_view bytes);

// The account list and the password file in the data directory. Every
// operation makes the data directory current for its own length and opens
// the file by its plain name for that operation alone, so nothing stays
// open when a screen leaves and the caller's directory is current again.
// A record written is on the disk when the write returns.
class AccountStore {
public:
    explicit AccountStore(Drive& drive) : drive_(drive) {}

    long accountCount();
    AccountRecord readAccountRecord(long number);
    // Writes the name and the number as record n; n = count + 1 extends the list.
    void writeAccountRecord(long number, std::string_view name);
    // The first deleted record from 1 upwards, else count + 1.
    long freeAccountNumber();
    // The number a new account is created under: the free account number,
    // as long as nothing of another account is in its way. A deleted
    // account whose directory is still there (its deletion was cut short)
    // has that directory cleared first; when that fails, its number is
    // passed over. A directory just past the end of the list belongs to an
    // account whose record was lost: it is kept and listed again as
    // RecoveredAccountName, and the next number is tried. Above
    // HighestAccountNumber when there is none.
    long numberForNewAccount();
    // Empties account n's directory of its files and removes it.
    void removeAccountDirectory(long number);
    // NoPassword when the account has none, and also when its record lies
    // beyond the end of the password file.
    std::string readPassword(long number);
    void writePassword(long number, std::string_view password);

private:
    // The first deleted record after the one given, else the number past
    // the end of the list (and past the one given).
    long freeNumberAfter(long after);
    Drive& drive_;
};

}  // namespace quorbit
