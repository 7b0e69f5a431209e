#pragma once
#include "platform/drive.h"

namespace quorbit {

// A drive for tests that wraps another one and makes an operation fail on
// purpose: the n-th change of the disk (a file opened, a write, a flush, a
// rename or replace, a directory made or removed, a file deleted) throws
// FileError, once or from then on. Running an operation with the fault at
// step 1, 2, 3 ... proves it never leaves a file half done.
class FaultyDrive final : public Drive {
public:
    explicit FaultyDrive(Drive& inner) : inner_(inner) {}

    // Fail the n-th step counted from now (1 = the next one); 0 turns it off.
    void failAt(long step, bool forGood = false);
    long stepsTaken() const { return steps_; }
    bool faultHappened() const { return faulted_; }

    std::string currentDirectory() const override { return inner_.currentDirectory(); }
    void changeDirectory(std::string_view path) override { inner_.changeDirectory(path); }
    void makeDirectory(std::string_view name) override;
    void removeDirectory(std::string_view name) override;
    bool exists(std::string_view name) const override { return inner_.exists(name); }
    std::uint64_t fileLength(std::string_view name) const override { return inner_.fileLength(name); }
    void deleteFile(std::string_view name) override;
    void deleteMatching(std::string_view pattern) override;
    void rename(std::string_view from, std::string_view to) override;
    void replace(std::string_view workFile, std::string_view original) override;
    std::unique_ptr<BlockFile> open(std::string_view name) override;
    std::string hostPath(std::string_view name) const override { return inner_.hostPath(name); }

    // Counts one step and throws when it is the one to fail.
    void step();

private:
    Drive& inner_;
    long steps_ = 0;
    long failAt_ = 0;
    bool forGood_ = false;
    bool faulted_ = false;
};

}  // namespace quorbit
