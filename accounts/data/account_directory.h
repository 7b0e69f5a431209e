#pragma once
#include <string>
#include <string_view>

namespace quorbit {

// Each account keeps its files in a directory of the data directory named
// "ACNT" and the account number: ACNT1, ACNT12, ACNT123.
std::string accountDirectoryName(long number);

// The account number of an account directory name ("ACNT7" -> 7): the
// number formed by its characters 5 to 7; 0 when there is none.
int accountNumberOf(std::string_view directoryName);

// The account directory a current directory path stands in: what follows
// "C:\FOLIO\" (at most seven characters: "C:\FOLIO\ACNT7" -> "ACNT7");
// empty for the data directory itself and above.
std::string accountDirectoryOfPath(std::string_view path);

}  // namespace quorbit
