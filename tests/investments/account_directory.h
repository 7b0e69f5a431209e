#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/doubles/faulty_drive.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"

namespace quorbit::testing {

// An empty account directory on a fresh drive, current, with a faulty drive
// in front of it for the tests that interrupt a rewrite.
struct AccountDirectory {
    AccountDirectory() {
        std::filesystem::create_directories(root / "FOLIO" / "ACNT7");
        host.changeDirectory("\\FOLIO\\ACNT7");
    }

    std::filesystem::path path(std::string_view name) const {
        return root / "FOLIO" / "ACNT7" / std::string(name);
    }
    bool has(std::string_view name) const { return std::filesystem::exists(path(name)); }
    std::string bytes(std::string_view name) const { return readHostFile(path(name)); }
    void put(std::string_view name, std::string_view bytes) const { writeHostFile(path(name), bytes); }
    auto tree() const { return hostTree(root.path()); }

    TemporaryDirectory root;
    HostDrive host{root.string()};
    FaultyDrive faulty{host};
};

// Bytes written as hexadecimal pairs, blanks between them ignored:
// hexBytes("00 00 48 41").
inline std::string hexBytes(std::string_view text) {
    std::string bytes;
    int high = -1;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes += static_cast<char>(high * 16 + digit);
            high = -1;
        }
    }
    return bytes;
}

inline std::string blanks(std::size_t count) { return std::string(count, ' '); }

// The text blank-padded to the width, as laid out by hand in a test.
inline std::string padded(std::string_view text, std::size_t width) {
    std::string field(text);
    field.resize(width, ' ');
    return field;
}

}  // namespace quorbit::testing
