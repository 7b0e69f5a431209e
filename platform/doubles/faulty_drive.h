#pragma once
#include "platform/doubles/forwarding_drive.h"

namespace quorbit {

// A drive for tests that wraps another one and makes an operation fail on
// purpose: the n-th step throws FileError, once or from then on. A step is
// a change of the disk (a file opened, a write, a flush, a rename, a
// directory synced, made or removed, a file deleted); counted on request,
// also every access that can fail without changing anything (a read of a
// file, its size or length, a change of directory). Running an operation
// with the fault at step 1, 2, 3 ... proves it never leaves a file half
// done, and that no failure passes unnoticed.
class FaultyDrive final : public ForwardingDrive {
public:
    enum class Counted { Changes, EveryAccess };

    explicit FaultyDrive(Drive& inner, Counted counted = Counted::Changes)
        : ForwardingDrive(inner), counted_(counted) {}

    // Fail the n-th step counted from now (1 = the next one); 0 turns it off.
    void failAt(long step, bool forGood = false);
    void count(Counted counted) { counted_ = counted; }
    long stepsTaken() const { return steps_; }
    bool faultHappened() const { return faulted_; }

    void changeDirectory(std::string_view path) override;
    void makeDirectory(std::string_view name) override;
    void removeDirectory(std::string_view name) override;
    std::uint64_t fileLength(std::string_view name) const override;
    void deleteFile(std::string_view name) override;
    void deleteMatching(std::string_view pattern) override;
    void rename(std::string_view from, std::string_view to) override;
    void renameOver(std::string_view from, std::string_view to) override;
    void syncDirectory() override;
    void syncAll() override;
    std::unique_ptr<BlockFile> open(std::string_view name) override;

    // Counts one step and throws when it is the one to fail.
    void step() const;
    // The same for an access that changes nothing, when those are counted.
    void access() const {
        if (counted_ == Counted::EveryAccess) step();
    }

private:
    Counted counted_;
    mutable long steps_ = 0;
    long failAt_ = 0;
    bool forGood_ = false;
    mutable bool faulted_ = false;
};

}  // namespace quorbit
