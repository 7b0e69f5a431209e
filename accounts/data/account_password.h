#pragma once
#include <string_view>

namespace quorbit {

class Drive;

// Whether a typed text opens account n, wherever an account is opened (the
// account list, the export): the account has no password, the text is its
// password (in upper case; trailing blanks cannot be told from the padding
// of the record), or it is the installation's master password, which opens
// every account. The drive's current directory is the same afterwards.
bool accountHasPassword(Drive& drive, long number);
bool opensAccount(Drive& drive, long number, std::string_view typed);

}  // namespace quorbit
