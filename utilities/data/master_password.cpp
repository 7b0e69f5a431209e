#include "utilities/data/master_password.h"

#include <crypt.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/data_directory_name.h"
#include "core/text.h"
#include "platform/drive.h"
#include "platform/errors.h"

namespace quorbit {
namespace {

// yescrypt: slow to guess, the system's own choice for login passwords.
constexpr const char* HashPrefix = "$y$";
// A stored hash is one line of the crypt alphabet; anything longer than
// crypt can produce is not one.
constexpr std::size_t MaxStoredLength = CRYPT_OUTPUT_SIZE - 1;

bool isCryptCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '/' || c == '$';
}

bool looksLikeStoredHash(std::string_view hash) {
    return hash.size() > std::strlen(HashPrefix) && hash.size() <= MaxStoredLength &&
           hash.starts_with(HashPrefix) && std::all_of(hash.begin(), hash.end(), isCryptCharacter);
}

// The hash of a phrase under a setting (a salt or a whole stored hash), or
// nothing when crypt refuses it.
std::optional<std::string> cryptWith(const std::string& phrase, const std::string& setting) {
    auto data = std::make_unique<crypt_data>();  // zeroed, as crypt_rn asks
    const char* hash = crypt_rn(phrase.c_str(), setting.c_str(), data.get(), sizeof(crypt_data));
    if (hash == nullptr || hash[0] != '$') return std::nullopt;
    return std::string(hash);
}

// Compares without stopping at the first difference.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference = static_cast<unsigned char>(difference | (a[i] ^ b[i]));
    return difference == 0;
}

// The stored hash, or empty when there is none or it cannot be read.
std::string readStoredHash(Drive& drive) {
    try {
        const DirectoryScope dataDirectory(drive, DataDirectory);
        if (!drive.exists(MasterPasswordFileName)) return {};
        const auto file = drive.open(MasterPasswordFileName);
        std::string bytes(MaxStoredLength + 2, '\0');
        bytes.resize(file->readAt(0, bytes.data(), bytes.size()));
        if (bytes.ends_with('\n')) bytes.pop_back();
        return looksLikeStoredHash(bytes) ? bytes : std::string();
    } catch (const FileError&) {
        return {};
    }
}

// The password as it is compared: trailing blanks cannot be told apart on
// the entry field (as with the account passwords), and case does not count.
std::string comparedForm(std::string_view text) { return upperCase(withoutTrailingBlanks(text)); }

bool isTypable(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 32 && code != 127;
}

[[noreturn]] void failToHash(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// The file's new contents through the work file, flushed and put in place
// in one step; on a failure the work file (holding a hash) does not stay.
void replaceContents(Drive& drive, std::string_view bytes) {
    if (drive.exists(MasterPasswordWorkFile)) drive.deleteFile(MasterPasswordWorkFile);
    try {
        {
            const auto work = drive.open(MasterPasswordWorkFile);
            if (!bytes.empty()) work->writeAt(0, bytes);
        }
        drive.replace(MasterPasswordWorkFile, MasterPasswordFileName);
    } catch (const FileError&) {
        try {
            if (drive.exists(MasterPasswordWorkFile)) drive.deleteFile(MasterPasswordWorkFile);
        } catch (const FileError&) {
            // The first failure is the one to report; the next writing
            // removes the work file.
        }
        throw;
    }
}

}  // namespace

bool matchesMasterPassword(Drive& drive, std::string_view typedText) {
    const std::string typed = comparedForm(typedText);
    // Enter alone never opens every account, whatever the file says; and
    // crypt would stop at a zero byte.
    if (typed.empty() || typed.find('\0') != std::string::npos) return false;
    const std::string stored = readStoredHash(drive);
    if (stored.empty()) return false;
    const auto hash = cryptWith(typed, stored);
    return hash && sameText(*hash, stored);
}

std::string hashMasterPassword(std::string_view password) {
    if (password.find('\0') != std::string_view::npos)
        throw std::invalid_argument("a password cannot hold a zero byte");
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libcrypt takes them from the system.
    if (crypt_gensalt_rn(HashPrefix, 0, nullptr, 0, salt, sizeof salt) == nullptr)
        failToHash("cannot make a salt for the master password");
    const auto hash = cryptWith(comparedForm(password), salt);
    if (!hash) failToHash("cannot hash the master password");
    return *hash;
}

void writeMasterPasswordFile(Drive& drive, std::string_view password) {
    if (password.size() > MasterPasswordMaxLength)
        throw std::invalid_argument("the master password has at most 8 characters");
    if (!std::all_of(password.begin(), password.end(), isTypable))
        throw std::invalid_argument("the master password may hold only characters that can be typed");
    if (!password.empty() && comparedForm(password).empty())
        throw std::invalid_argument("a master password of blanks only would open every account with Enter");

    const DirectoryScope dataDirectory(drive, DataDirectory);
    if (!password.empty()) {
        replaceContents(drive, hashMasterPassword(password) + "\n");
        return;
    }
    if (!drive.exists(MasterPasswordFileName)) return;
    // An empty file is no master password either: it takes the old one's
    // place for good before the name goes, so that a power loss while the
    // file is removed cannot bring the old password back.
    replaceContents(drive, "");
    drive.deleteFile(MasterPasswordFileName);
    drive.syncDirectory();
}

}  // namespace quorbit
