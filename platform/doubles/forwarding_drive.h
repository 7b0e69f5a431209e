#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/drive.h"

namespace quorbit {

// A drive that passes every call on to another one. A drive that watches
// or changes some calls derives from it and overrides those alone, so a
// method added to Drive reaches every such drive through this one place.
class ForwardingDrive : public Drive {
public:
    explicit ForwardingDrive(Drive& inner) : inner_(inner) {}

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
    std::unique_ptr<BlockFile> open(std::string_view name) override { return inner_.open(name); }
    std::string hostPath(std::string_view name) const override { return inner_.hostPath(name); }

protected:
    Drive& inner() const { return inner_; }

private:
    Drive& inner_;
};

// The same for an open file: the base of the files such drives hand out.
class ForwardingFile : public BlockFile {
public:
    explicit ForwardingFile(std::unique_ptr<BlockFile> inner) : inner_(std::move(inner)) {}

    std::uint64_t size() const override { return inner_->size(); }
    std::size_t readAt(std::uint64_t offset, char* bytes, std::size_t length) const override {
        return inner_->readAt(offset, bytes, length);
    }
    void writeAt(std::uint64_t offset, std::string_view bytes) override { inner_->writeAt(offset, bytes); }
    void flush() override { inner_->flush(); }

protected:
    BlockFile& inner() const { return *inner_; }

private:
    std::unique_ptr<BlockFile> inner_;
};

}  // namespace quorbit
