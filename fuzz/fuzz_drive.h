#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/host_drive.h"

namespace quorbit::fuzzing {

// One drive for a whole fuzzing run, in a directory of its own with the
// data directory and account 1 made.
struct FuzzDrive {
    FuzzDrive() {
        // Memory-backed where the machine has it: the readers, not the disk, are under test.
        char memory[] = "/dev/shm/quorbit-fuzz-XXXXXX";
        char disk[] = "/tmp/quorbit-fuzz-XXXXXX";
        const char* made = ::mkdtemp(memory);
        root = made != nullptr ? made : ::mkdtemp(disk);
        std::filesystem::create_directories(root / "FOLIO" / "ACNT1");
        drive = std::make_unique<HostDrive>(root.string());
    }
    ~FuzzDrive() { std::filesystem::remove_all(root); }
    void put(const std::string& path, std::string_view bytes) const {
        std::ofstream(root / path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string get(const std::string& path) const {
        std::ifstream in(root / path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // What a target's operations may have taken away (an account
    // directory cleared for a new account) is back for the next input.
    void remakeAccountDirectory() const { std::filesystem::create_directories(root / "FOLIO" / "ACNT1"); }
    void remove(const std::string& path) const { std::filesystem::remove(root / path); }
    std::filesystem::path root;
    std::unique_ptr<HostDrive> drive;
};

inline FuzzDrive& fuzzDrive() {
    static FuzzDrive instance;
    return instance;
}

}  // namespace quorbit::fuzzing
