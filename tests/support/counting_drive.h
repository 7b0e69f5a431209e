#pragma once
// A drive that passes everything on to another one and counts how often
// files are opened and read: what an operation costs in file operations,
// for the tests and the benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/drive.h"

namespace quorbit::testing {

class CountingDrive final : public Drive {
public:
    explicit CountingDrive(Drive& inner) : inner_(inner) {}

    long opens = 0;               // files opened
    long reads = 0;               // reads of the files it opened
    std::uint64_t bytesRead = 0;  // the bytes those reads gave

    std::string currentDirectory() const override { return inner_.currentDirectory(); }
    void changeDirectory(std::string_view path) override { inner_.changeDirectory(path); }
    void makeDirectory(std::string_view name) override { inner_.makeDirectory(name); }
    void removeDirectory(std::string_view name) override { inner_.removeDirectory(name); }
    bool exists(std::string_view name) const override { return inner_.exists(name); }
    std::uint64_t fileLength(std::string_view name) const override { return inner_.fileLength(name); }
    bool isPlainFile(std::string_view name) const override { return inner_.isPlainFile(name); }
    void deleteFile(std::string_view name) override { inner_.deleteFile(name); }
    void deleteMatching(std::string_view pattern) override { inner_.deleteMatching(pattern); }
    void rename(std::string_view from, std::string_view to) override { inner_.rename(from, to); }
    void renameOver(std::string_view from, std::string_view to) override { inner_.renameOver(from, to); }
    void syncDirectory() override { inner_.syncDirectory(); }
    void syncAll() override { inner_.syncAll(); }
    std::unique_ptr<BlockFile> open(std::string_view name) override {
        ++opens;
        return std::make_unique<CountedFile>(inner_.open(name), *this);
    }
    std::string hostPath(std::string_view name) const override { return inner_.hostPath(name); }

private:
    class CountedFile final : public BlockFile {
    public:
        CountedFile(std::unique_ptr<BlockFile> inner, CountingDrive& drive)
            : inner_(std::move(inner)), drive_(drive) {}
        std::uint64_t size() const override { return inner_->size(); }
        std::size_t readAt(std::uint64_t offset, char* bytes, std::size_t length) const override {
            ++drive_.reads;
            const std::size_t got = inner_->readAt(offset, bytes, length);
            drive_.bytesRead += got;
            return got;
        }
        void writeAt(std::uint64_t offset, std::string_view bytes) override {
            inner_->writeAt(offset, bytes);
        }
        void flush() override { inner_->flush(); }

    private:
        std::unique_ptr<BlockFile> inner_;
        CountingDrive& drive_;
    };

    Drive& inner_;
};

}  // namespace quorbit::testing
