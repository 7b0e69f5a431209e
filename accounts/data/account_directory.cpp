#include "accounts/data/account_directory.h"

#include "core/data_directory_name.h"

namespace quorbit {
namespace {

constexpr std::string_view Prefix = "ACNT";
// "ACNT" and at most three digits.
constexpr std::size_t NameLength = Prefix.size() + 3;
// "C:", the data directory and the backslash before the account's name.
constexpr std::size_t PathPrefixLength = 2 + std::string_view(DataDirectory).size() + 1;

}  // namespace

std::string accountDirectoryName(long number) { return std::string(Prefix) + std::to_string(number); }

int accountNumberOf(std::string_view directoryName) {
    int number = 0;
    for (std::size_t i = Prefix.size(); i < directoryName.size() && i < NameLength; ++i) {
        const char c = directoryName[i];
        if (c < '0' || c > '9') break;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string accountDirectoryOfPath(std::string_view path) {
    if (path.size() <= PathPrefixLength) return {};
    return std::string(path.substr(PathPrefixLength, NameLength));
}

}  // namespace quorbit
