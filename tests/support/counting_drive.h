#pragma once
// A drive that passes everything on to another one and counts how often
// files are opened and read: what an operation costs in file operations,
// for the tests and the benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/doubles/forwarding_drive.h"

namespace quorbit::testing {

class CountingDrive final : public ForwardingDrive {
public:
    explicit CountingDrive(Drive& inner) : ForwardingDrive(inner) {}

    long opens = 0;               // files opened
    long reads = 0;               // reads of the files it opened
    std::uint64_t bytesRead = 0;  // the bytes those reads gave

    std::unique_ptr<BlockFile> open(std::string_view name) override {
        ++opens;
        return std::make_unique<CountedFile>(ForwardingDrive::open(name), *this);
    }

private:
    class CountedFile final : public ForwardingFile {
    public:
        CountedFile(std::unique_ptr<BlockFile> inner, CountingDrive& drive)
            : ForwardingFile(std::move(inner)), drive_(drive) {}
        std::size_t readAt(std::uint64_t offset, char* bytes, std::size_t length) const override {
            ++drive_.reads;
            const std::size_t got = ForwardingFile::readAt(offset, bytes, length);
            drive_.bytesRead += got;
            return got;
        }

    private:
        // A reference, so the counting drive must outlive the files it opened; it also lets the
        // const readAt() change the counters.
        CountingDrive& drive_;
    };
};

}  // namespace quorbit::testing
