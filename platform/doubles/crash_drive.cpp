/*
 * Wraps a real drive and tracks what would survive a sudden stop. Each file has a number; names_
 * maps current paths to numbers, durableNames_ holds the paths as last synced, and
 * durableContents_ the bytes as last flushed. Operations count as steps, and a chosen step throws
 * SimulatedCrash before its work is done. Calling crash() then rebuilds the host directory from
 * the durable state alone.
 */
#include "platform/doubles/crash_drive.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/dos_name.h"
#include "platform/errors.h"

namespace quorbit {
namespace {

namespace fs = std::filesystem;

std::string hostContents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string directoryOf(const std::string& path) { return fs::path(path).parent_path().string(); }

class CrashFile final : public ForwardingFile {
public:
    CrashFile(std::unique_ptr<BlockFile> inner, CrashDrive& drive, long number)
        : ForwardingFile(std::move(inner)), drive_(drive), number_(number) {}
    // The step comes first, so a crash here leaves the write undone. The old bytes must be saved
    // before the inner write changes them on the host.
    void writeAt(std::uint64_t offset, std::string_view bytes) override {
        drive_.step();
        drive_.preserve(number_);
        ForwardingFile::writeAt(offset, bytes);
    }
    void flush() override {
        drive_.step();
        ForwardingFile::flush();
        // Reads the whole file back through the inner file, cut to the length really read, and
        // records it as the durable contents.
        std::string contents(size(), '\0');
        contents.resize(readAt(0, contents.data(), contents.size()));
        drive_.flushed(number_, std::move(contents));
    }

private:
    // A reference, so the drive must outlive the files it opened.
    CrashDrive& drive_;
    long number_;
};

}  // namespace

// Declares everything now on the host durable. An empty optional means that the host file still
// holds the durable bytes, which saves reading each file until something is about to change it.
void CrashDrive::settle() {
    durableContents_.clear();
    names_.clear();
    for (const auto& entry : fs::recursive_directory_iterator(inner_.hostRoot())) {
        if (!fs::is_regular_file(entry.symlink_status())) continue;
        names_[entry.path().string()] = ++lastFile_;
        durableContents_[lastFile_] = std::nullopt;
    }
    durableNames_ = names_;
    crashAt_ = 0;
    crashed_ = false;
}

// A regular file found on the host but not yet tracked is taken as durable in name and contents.
// Callers do this before the operation that would alter or remove it.
void CrashDrive::adopt(const std::string& path) {
    if (names_.count(path) != 0 || !fs::is_regular_file(fs::symlink_status(path))) return;
    names_[path] = durableNames_[path] = ++lastFile_;
    durableContents_[lastFile_] = std::nullopt;
}

// Copies the host bytes only the first time; once contents are recorded, later writes must not
// replace them with unflushed data.
void CrashDrive::preserve(long file) {
    std::optional<std::string>& contents = durableContents_[file];
    if (contents) return;
    for (const auto& [path, number] : names_)
        if (number == file) {
            contents = hostContents(path);
            return;
        }
    contents = std::string();
}

// Counts from now: after 10 steps, crashAt(3) makes the 13th throw. Zero or less disarms it.
void CrashDrive::crashAt(long step) {
    crashAt_ = step <= 0 ? 0 : steps_ + step;
    crashed_ = false;
}

void CrashDrive::step() {
    ++steps_;
    // The comparison is not for equality, so after the crash further steps throw as well until
    // crashAt or settle resets it.
    if (crashAt_ != 0 && steps_ >= crashAt_) {
        crashed_ = true;
        throw SimulatedCrash();
    }
}

void CrashDrive::crash() {
    // Every file must be saved before the first is removed, as its durable bytes may exist only on
    // the host. Then the durable names are written back: a file renamed without a directory sync
    // returns under its old name.
    for (const auto& [path, number] : names_) preserve(number);
    for (const auto& [path, number] : names_) fs::remove(path);
    for (const auto& [path, number] : durableNames_) {
        fs::create_directories(directoryOf(path));
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            const std::string contents = durableContents_[number].value_or(std::string());
            out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        }
        // As the drive makes every file.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
    settle();
}

void CrashDrive::makeDirectory(std::string_view name) {
    step();
    inner_.makeDirectory(name);
}

void CrashDrive::removeDirectory(std::string_view name) {
    step();
    inner_.removeDirectory(name);
}

void CrashDrive::deleteFile(std::string_view name) {
    step();
    adopt(inner_.hostPath(name));
    // The bytes are still needed after the deletion, because the durable name remains until the
    // directory is synced.
    if (const auto known = names_.find(inner_.hostPath(name)); known != names_.end()) preserve(known->second);
    inner_.deleteFile(name);
    names_.erase(inner_.hostPath(name));
}

void CrashDrive::deleteMatching(std::string_view pattern) {
    step();
    for (const auto& entry : fs::directory_iterator(inner_.currentHostDirectory())) {
        adopt(entry.path().string());
        const auto known = names_.find(entry.path().string());
        if (known != names_.end() && matchesPattern(entry.path().filename().string(), pattern))
            preserve(known->second);
    }
    inner_.deleteMatching(pattern);
    // Asks the host which files are gone instead of matching the pattern a second time.
    std::erase_if(names_, [](const auto& name) {
        std::error_code error;
        return !fs::exists(fs::symlink_status(name.first, error));
    });
}

// The number moves with the file, so its durable contents follow; durableNames_ is left alone
// until a sync.
void CrashDrive::moved(const std::string& from, const std::string& to) {
    const auto file = names_.find(from);
    if (file == names_.end()) return;
    names_[to] = file->second;
    names_.erase(from);
}

void CrashDrive::rename(std::string_view from, std::string_view to) {
    step();
    adopt(inner_.hostPath(from));
    inner_.rename(from, to);
    moved(inner_.hostPath(from), inner_.hostPath(to));
}

void CrashDrive::renameOver(std::string_view from, std::string_view to) {
    step();
    adopt(inner_.hostPath(from));
    adopt(inner_.hostPath(to));
    // The replaced file loses its current name here, yet a crash before the sync must bring it
    // back with its old bytes.
    if (const auto replaced = names_.find(inner_.hostPath(to)); replaced != names_.end())
        preserve(replaced->second);
    inner_.renameOver(from, to);
    moved(inner_.hostPath(from), inner_.hostPath(to));
}

void CrashDrive::syncDirectory() {
    step();
    inner_.syncDirectory();
    const std::string directory = inner_.currentHostDirectory();
    // Only names directly in the current directory become durable, deletions included. Contents do
    // not: a new file written but never flushed comes back empty after a crash.
    std::erase_if(durableNames_, [&](const auto& name) { return directoryOf(name.first) == directory; });
    for (const auto& [path, number] : names_)
        if (directoryOf(path) == directory) durableNames_[path] = number;
}

void CrashDrive::syncAll() {
    step();
    inner_.syncAll();
    for (const auto& [path, number] : names_)
        if (fs::is_regular_file(fs::symlink_status(path))) durableContents_[number] = hostContents(path);
    durableNames_ = names_;
}

std::unique_ptr<BlockFile> CrashDrive::open(std::string_view name) {
    step();
    // Must come before the inner open; a file created by that open would otherwise be taken for
    // one already durable.
    adopt(inner_.hostPath(name));
    auto file = inner_.open(name);
    // The next number is used up only if the path was unknown. The new name stays out of
    // durableNames_, so a crash before a sync removes the file.
    const auto [known, made] = names_.try_emplace(inner_.hostPath(name), lastFile_ + 1);
    if (made) durableContents_[++lastFile_] = "";  // a new file: nothing of it is on the disk yet
    return std::make_unique<CrashFile>(std::move(file), *this, known->second);
}

}  // namespace quorbit
