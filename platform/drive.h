#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quorbit {

// An open file on the drive, addressed by byte offset.
class BlockFile {
public:
    virtual ~BlockFile() = default;
    virtual std::uint64_t size() const = 0;
    // Reads up to bytes.size() bytes at the offset; returns how many were there.
    virtual std::size_t readAt(std::uint64_t offset, char* bytes, std::size_t length) const = 0;
    // Writes all the bytes at the offset in one call, or throws FileError.
    virtual void writeAt(std::uint64_t offset, std::string_view bytes) = 0;
    // Forces what was written to the disk.
    virtual void flush() = 0;
};

// The emulated DOS drive the program lives on. Names are plain names in the
// current directory; every name is checked (see dos_name.h) before it can
// reach the host, and every failure is a FileError. Names are case-blind,
// as on the drive the program was written for, and stored in upper case.
class Drive {
public:
    virtual ~Drive() = default;

    // The current directory as a DOS path: "C:\", "C:\FOLIO", "C:\FOLIO\ACNT7".
    virtual std::string currentDirectory() const = 0;
    // Accepts an absolute path ("\FOLIO", "C:\FOLIO\ACNT7", "\") or a
    // directory name inside the current one ("ACNT7").
    virtual void changeDirectory(std::string_view path) = 0;
    // Makes a directory, or removes an empty one; either is on the disk when
    // it returns.
    virtual void makeDirectory(std::string_view name) = 0;
    virtual void removeDirectory(std::string_view name) = 0;

    virtual bool exists(std::string_view name) const = 0;
    virtual std::uint64_t fileLength(std::string_view name) const = 0;
    // True for a file of its own (not a directory, a link or a device), the
    // only kind a data file may be: anything else in its place is reported
    // on, never opened.
    virtual bool isPlainFile(std::string_view name) const = 0;
    virtual void deleteFile(std::string_view name) = 0;
    // Deletes the files matching a pattern with "*" and "?"; "*.*" is all.
    // Matching nothing is not a failure.
    virtual void deleteMatching(std::string_view pattern) = 0;
    // Renames a file; fails when the new name is taken, even by a file that
    // appears while the rename is under way.
    virtual void rename(std::string_view from, std::string_view to) = 0;
    // Renames a file over another one in a single step (an existing file of
    // the new name is replaced). The new name is not durable until the
    // directory is synced.
    virtual void renameOver(std::string_view from, std::string_view to) = 0;
    // Forces the names of the current directory (files made, renamed or
    // deleted) to the disk.
    virtual void syncDirectory() = 0;
    // Forces everything written on the drive, contents and names of every
    // directory, to the disk at once: one wait on the disk where flushing
    // many files one by one would wait for each.
    virtual void syncAll() = 0;

    // Puts a finished work file in place of the original in one step: the
    // work file is flushed, renamed over the original and the directory
    // synced, so an interruption leaves either the old or the new contents
    // whole, and once it has returned the new contents survive a power loss.
    // A missing work file fails and leaves the original alone.
    void replace(std::string_view workFile, std::string_view original);
    // Opens a file for random access; a missing file is created empty.
    virtual std::unique_ptr<BlockFile> open(std::string_view name) = 0;
    // Opens a file for reading only if it is there (nothing is created; a
    // write may fail): null for a missing one. Readers that go through every
    // file of an account use it to spare a look at the directory before each
    // open.
    virtual std::unique_ptr<BlockFile> openIfPresent(std::string_view name);
    // The host path of a file, for handing it to the operating system.
    virtual std::string hostPath(std::string_view name) const = 0;
};

// Makes a directory current for the length of a scope and, on every way out
// of it, the one that was current before. A failure to come back is a
// FileError, unless the scope is already being left by an exception (that
// first failure is the one to report).
class DirectoryScope {
public:
    DirectoryScope(Drive& drive, std::string_view path);
    ~DirectoryScope() noexcept(false);
    DirectoryScope(const DirectoryScope&) = delete;
    DirectoryScope& operator=(const DirectoryScope&) = delete;

private:
    Drive& drive_;
    std::string before_;
    int exceptionsBefore_;
};

}  // namespace quorbit
