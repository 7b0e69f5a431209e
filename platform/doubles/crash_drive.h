#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/doubles/forwarding_drive.h"
#include "platform/host_drive.h"

namespace quorbit {

// The power going off in the middle of an operation. Nothing in the program
// handles it (it is no FileError): it unwinds to the test.
class SimulatedCrash : public std::runtime_error {
public:
    SimulatedCrash() : std::runtime_error("simulated crash") {}
};

// A drive for tests that can lose its power. It works on a host drive and
// keeps, beside what the files hold now, what a disk would still hold after
// a power loss: a file's contents as of its last flush, and the names in a
// directory (files made, renamed, deleted) as of its last sync. crashAt(n)
// stops the n-th change of the disk and every one after it with a
// SimulatedCrash; crash() then leaves the host tree as a restart would find
// it: whatever was written but not flushed is gone, the rest replayed.
// Directories made or removed are on the disk at once, as the drive makes
// them, and so are files put on the host behind the drive's back.
class CrashDrive final : public ForwardingDrive {
public:
    explicit CrashDrive(HostDrive& inner) : ForwardingDrive(inner), inner_(inner) { settle(); }

    // Takes everything now on the host as on the disk, as after a clean
    // shut-down.
    void settle();
    // The n-th change from now (1 = the next one) and all after it crash; 0
    // turns it off.
    void crashAt(long step);
    bool crashHappened() const { return crashed_; }
    // The power loss: the host tree becomes what the disk holds, and that
    // is settled.
    void crash();

    void makeDirectory(std::string_view name) override;
    void removeDirectory(std::string_view name) override;
    void deleteFile(std::string_view name) override;
    void deleteMatching(std::string_view pattern) override;
    void rename(std::string_view from, std::string_view to) override;
    void renameOver(std::string_view from, std::string_view to) override;
    void syncDirectory() override;
    void syncAll() override;
    std::unique_ptr<BlockFile> open(std::string_view name) override;

    // For the open files: one change of the disk, a file about to change,
    // and a flush made durable.
    void step();
    void preserve(long file);
    void flushed(long file, std::string contents) { durableContents_[file] = std::move(contents); }

private:
    // A file that was put on the host behind the drive's back counts as on
    // the disk as it is.
    void adopt(const std::string& path);
    void moved(const std::string& from, const std::string& to);

    HostDrive& inner_;
    // Files by number, as a disk keeps them apart from their names. A file
    // not changed since the drive came to know it is on the disk as the
    // host holds it: its contents are copied only before its first change,
    // so a huge file that is only read costs nothing.
    long lastFile_ = 0;
    std::map<long, std::optional<std::string>> durableContents_;
    // Host path -> file number, as the directories hold them now and as the
    // disk holds them.
    std::map<std::string, long> names_;
    std::map<std::string, long> durableNames_;
    long steps_ = 0;
    long crashAt_ = 0;
    bool crashed_ = false;
};

}  // namespace quorbit
