#pragma once
#include <stdexcept>
#include <string>

namespace quorbit {

class Drive;

// The account is not there, or was deleted.
class ExportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every reader of a whole account takes from the data directory.
struct AccountToRead {
    long number = 0;
    std::string name;  // without trailing blanks
    char dateStyle = '1';
};

// Finds the account of the number and its settings without creating or
// changing anything, and leaves the drive in the account's directory.
// Throws ExportRefused or FileError.
AccountToRead enterAccountToRead(Drive& drive, long accountNumber);

}  // namespace quorbit
