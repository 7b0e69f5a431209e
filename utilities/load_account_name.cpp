/*
 * Takes the account number from the directory name and uses it as the record number in STORE to
 * find the account's name.
 */
#include "utilities/load_account_name.h"

#include <cctype>

#include "platform/record_file.h"
#include "shell/app.h"

namespace quorbit {

int accountNumberOf(const std::string& accountDirectoryName) {
    int number = 0;
    // At most three digits are read, from offset 4 up to the first other character: "ABCD012"
    // gives 12, "ABCD" gives 0.
    for (std::size_t i = 4; i < accountDirectoryName.size() && i < 7; ++i) {
        const auto c = static_cast<unsigned char>(accountDirectoryName[i]);
        if (!std::isdigit(c)) break;
        number = number * 10 + (c - '0');
    }
    return number;
}

void loadAccountName(App& app) {
    const std::string directory = app.state.accountDirectoryName;
    const int number = accountNumberOf(directory);
    app.drive().changeDirectory(DataDirectory);
    // Stays 29 blanks when there is no account number.
    std::string name(29, ' ');
    if (number > 0) {
        RecordFile store(app.drive(), "STORE", 32);
        name = store.read(static_cast<std::uint64_t>(number)).substr(0, 29);
    }
    // Without a directory name, the data directory remains current.
    if (!directory.empty()) app.drive().changeDirectory(directory);
    app.state.accountName = name;
}

}  // namespace quorbit
