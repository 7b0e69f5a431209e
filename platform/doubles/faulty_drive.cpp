/*
 * Puts one counting gate in front of a wrapped drive and the files it opens. Each override first
 * calls step() for a change or access() for a mere look and only then forwards, so an injected
 * fault stops the call before it reaches the wrapped drive. Drive and files share one counter, so
 * step numbers run across both in call order.
 */
#include "platform/doubles/faulty_drive.h"

#include "platform/errors.h"

namespace quorbit {
namespace {

class FaultyFile final : public ForwardingFile {
public:
    FaultyFile(std::unique_ptr<BlockFile> inner, FaultyDrive& drive)
        : ForwardingFile(std::move(inner)), drive_(drive) {}
    std::uint64_t size() const override {
        drive_.access();
        return inner().size();
    }
    std::size_t readAt(std::uint64_t offset, char* bytes, std::size_t length) const override {
        drive_.access();
        return inner().readAt(offset, bytes, length);
    }
    void writeAt(std::uint64_t offset, std::string_view bytes) override {
        drive_.step();
        inner().writeAt(offset, bytes);
    }
    void flush() override {
        drive_.step();
        inner().flush();
    }

private:
    // Held by reference for its counter, so the drive must outlive the files it opened.
    FaultyDrive& drive_;
};

}  // namespace

void FaultyDrive::failAt(long step, bool forGood) {
    // Kept as an absolute count: after 7 steps, failAt(2) stores 9, so one step passes and the
    // next throws. Zero or less stores 0, which step() takes as off.
    failAt_ = step <= 0 ? 0 : steps_ + step;
    forGood_ = forGood;
    faulted_ = false;
}

void FaultyDrive::step() const {
    ++steps_;
    // The failing step has been counted already, so without forGood_ a retry after step 9 is step
    // 10 and passes.
    if (failAt_ != 0 && (steps_ == failAt_ || (forGood_ && steps_ > failAt_))) {
        faulted_ = true;
        throw FileError("injected fault");
    }
}

void FaultyDrive::changeDirectory(std::string_view path) {
    access();
    inner().changeDirectory(path);
}

std::uint64_t FaultyDrive::fileLength(std::string_view name) const {
    access();
    return inner().fileLength(name);
}

void FaultyDrive::makeDirectory(std::string_view name) {
    step();
    inner().makeDirectory(name);
}

void FaultyDrive::removeDirectory(std::string_view name) {
    step();
    inner().removeDirectory(name);
}

void FaultyDrive::deleteFile(std::string_view name) {
    step();
    inner().deleteFile(name);
}

void FaultyDrive::deleteMatching(std::string_view pattern) {
    step();
    inner().deleteMatching(pattern);
}

void FaultyDrive::rename(std::string_view from, std::string_view to) {
    step();
    inner().rename(from, to);
}

void FaultyDrive::renameOver(std::string_view from, std::string_view to) {
    step();
    inner().renameOver(from, to);
}

void FaultyDrive::syncDirectory() {
    step();
    inner().syncDirectory();
}

void FaultyDrive::syncAll() {
    step();
    inner().syncAll();
}

std::unique_ptr<BlockFile> FaultyDrive::open(std::string_view name) {
    step();
    return std::make_unique<FaultyFile>(inner().open(name), *this);
}

}  // namespace quorbit
