#pragma once
#include <string>
#include <string_view>

namespace quorbit {

class Drive;

// The installation's master password opens every account in place of the
// account's own password. Only the set-up program writes it: as a salted
// hash, never in the clear, in the file MASTERPW of the data directory
// (private to the user). No file, or an empty one, means none is set.
inline constexpr const char* MasterPasswordFileName = "MASTERPW";
inline constexpr const char* MasterPasswordWorkFile = "MASTERPW.NEW";
inline constexpr std::size_t MasterPasswordMaxLength = 8;

// True when a master password is set and the typed text is it (compared in
// upper case, trailing blanks left out; an empty text never matches). A
// missing, damaged or unreadable file is no master password; the drive's current directory is the same
// afterwards.
bool matchesMasterPassword(Drive& drive, std::string_view typedText);

// For the set-up program. The salted hash of a password as it is compared
// (upper case, without trailing blanks).
std::string hashMasterPassword(std::string_view password);
// Sets the master password in the data directory of the drive, or, for an
// empty password, removes it. The file is replaced in one step, so an
// interruption leaves the old setting or the new one; the directory that
// was current is current again. A password longer than eight characters,
// one of blanks only, or one with a character no key can type is refused
// with std::invalid_argument; a failing disk is a FileError.
void writeMasterPasswordFile(Drive& drive, std::string_view password);

}  // namespace quorbit
