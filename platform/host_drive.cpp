/*
 * Maps DOS names and paths onto a directory of the host. changeDirectory() keeps the current
 * directory as a list of components, and hostPath() joins the root, that list and one checked name
 * into the path handed to the system. Opened files come back as HostFile objects, which own their
 * descriptor and read and write at explicit offsets. System call failures become FileError with
 * the text of errno, so errno must survive until it is read. Creating or removing a directory is
 * forced to disk at once, while deletions and renames wait for syncDirectory() or syncAll().
 */
#include "platform/host_drive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/dos_name.h"
#include "platform/errors.h"
#include "platform/host_directory.h"

namespace quorbit {
namespace {

// Reads errno at the time of the call, so nothing that may change errno can come between the
// failed system call and this.
[[noreturn]] void fail(const std::string& what) { throw FileError(what + ": " + std::strerror(errno)); }

// Sole owner of its descriptor, which the destructor closes; a copy would close it twice. The path
// serves only the error messages.
class HostFile final : public BlockFile {
public:
    HostFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    // A file opened for reading only, whose length was taken as it was
    // opened: nothing written through it can change that, and the readers of
    // a whole account spare a call to the system for each file.
    HostFile(int fd, std::string path, std::uint64_t readOnlySize)
        : fd_(fd), path_(std::move(path)), readOnlySize_(readOnlySize) {}
    ~HostFile() override { ::close(fd_); }
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    std::uint64_t size() const override {
        // The length taken at opening is answered as it stands, even if another process changes
        // the file meanwhile.
        if (readOnlySize_) return *readOnlySize_;
        struct stat st {};
        if (::fstat(fd_, &st) != 0) fail("stat " + path_);
        return static_cast<std::uint64_t>(st.st_size);
    }

    // Returns fewer bytes than asked only when the file ends first: 100 bytes asked at offset 50
    // of a 120-byte file give 70. The loop goes on after short reads and interrupted calls.
    std::size_t readAt(std::uint64_t offset, char* bytes, std::size_t length) const override {
        std::size_t done = 0;
        while (done < length) {
            const ssize_t n = ::pread(fd_, bytes + done, length - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail("read " + path_);
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    void writeAt(std::uint64_t offset, std::string_view bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            // A write of zero bytes counts as a failure too, or the loop could run for ever
            // without progress.
            if (n <= 0) fail("write " + path_);
            done += static_cast<std::size_t>(n);
        }
    }

    void flush() override {
        if (::fsync(fd_) != 0) fail("flush " + path_);
    }

private:
    int fd_;
    std::string path_;
    std::optional<std::uint64_t> readOnlySize_;
};

// Uses lstat, so a link to a directory is not a directory here; a path that cannot be examined is
// not one either.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

HostDrive::HostDrive(std::string hostRoot) : root_(std::move(hostRoot)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string HostDrive::hostDirectory(const std::vector<std::string>& components) const {
    std::string path = root_;
    for (const auto& c : components) path += "/" + c;
    return path;
}

// The root keeps its backslash and the components are joined by one: no components give C:\, while
// FOLIO and OLD give C:\FOLIO\OLD.
std::string HostDrive::currentDirectory() const {
    std::string path = "C:\\";
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (i > 0) path += "\\";
        path += current_[i];
    }
    return path;
}

// A leading backslash starts from the root, anything else from the current directory: "C:\FOLIO"
// gives FOLIO alone, while "C:FOLIO" adds FOLIO to the components already there. An empty path or
// a bare "C:" stays where it is.
void HostDrive::changeDirectory(std::string_view path) {
    if (path.size() >= 2 && (path[0] == 'C' || path[0] == 'c') && path[1] == ':') path.remove_prefix(2);
    std::vector<std::string> target;
    if (!path.empty() && path.front() == '\\')
        path.remove_prefix(1);
    else
        target = current_;
    while (!path.empty()) {
        const std::size_t cut = path.find('\\');
        target.push_back(checkedName(path.substr(0, cut)));
        // A single backslash at the end leaves an empty rest and ends the loop, so "FOLIO\" means
        // the same as "FOLIO".
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    // Every step of the way must be a real directory: a link planted anywhere
    // along the path would lead out of the drive.
    std::string host = root_;
    for (const auto& component : target) {
        host += "/" + component;
        if (!isDirectory(host)) throw FileError("path not found: " + host);
    }
    // Assigned only after every component has passed, so a path that throws leaves the current
    // directory unchanged.
    current_ = std::move(target);
}

void HostDrive::makeDirectory(std::string_view name) {
    const std::string path = hostPath(name);
    if (::mkdir(path.c_str(), 0700) != 0) fail("mkdir " + path);
    syncDirectory();
}

void HostDrive::removeDirectory(std::string_view name) {
    const std::string path = hostPath(name);
    if (::rmdir(path.c_str()) != 0) fail("rmdir " + path);
    syncDirectory();
}

bool HostDrive::exists(std::string_view name) const {
    if (!isSafeName(name)) return false;
    struct stat st {};
    // A link counts as existing even when its target is gone, since the name itself is taken.
    return ::lstat(hostPath(name).c_str(), &st) == 0;
}

std::uint64_t HostDrive::fileLength(std::string_view name) const {
    struct stat st {};
    const std::string path = hostPath(name);
    if (::lstat(path.c_str(), &st) != 0) fail("stat " + path);
    return static_cast<std::uint64_t>(st.st_size);
}

bool HostDrive::isPlainFile(std::string_view name) const {
    if (!isSafeName(name)) return false;
    struct stat st {};
    return ::lstat(hostPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void HostDrive::deleteFile(std::string_view name) {
    const std::string path = hostPath(name);
    // Checked first so that a directory gets the same message whatever error the host's unlink
    // would give for one.
    if (isDirectory(path)) throw FileError("not a file: " + path);
    if (::unlink(path.c_str()) != 0) fail("delete " + path);
}

void HostDrive::deleteMatching(std::string_view pattern) {
    const std::string checked = checkedPattern(pattern);
    const std::string dir = currentHostDirectory();
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) fail("list " + dir);
    // The names are gathered before the first deletion, so the directory does not change while it
    // is being listed. Directories that match are passed over. If one deletion fails, the files
    // before it are already gone.
    std::vector<std::string> doomed;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (isSafeName(name) && matchesPattern(name, checked) && !isDirectory(dir + "/" + name))
            doomed.push_back(name);
    }
    ::closedir(d);
    for (const auto& name : doomed)
        if (::unlink((dir + "/" + name).c_str()) != 0) fail("delete " + name);
}

void HostDrive::rename(std::string_view from, std::string_view to) {
    const std::string source = hostPath(from);
    const std::string target = hostPath(to);
    switch (renameWithoutReplacing(source, target)) {
        case RenameOutcome::Renamed: return;
        case RenameOutcome::NameTaken: throw FileError("file already exists: " + target);
        case RenameOutcome::Failed: fail("rename " + source);
    }
}

// Unlike rename(), replaces an existing target. The host swaps the name in one step, so the target
// name refers to the old file or the new one throughout.
void HostDrive::renameOver(std::string_view from, std::string_view to) {
    const std::string source = hostPath(from);
    const std::string target = hostPath(to);
    if (::rename(source.c_str(), target.c_str()) != 0) fail("replace " + target);
}

void HostDrive::syncDirectory() {
    const std::string directory = currentHostDirectory();
    if (!syncHostDirectory(directory)) fail("flush " + directory);
}

// syncfs works on the whole file system that holds the root, so files already closed and
// directories other than the current one are covered too.
void HostDrive::syncAll() {
    const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("open " + root_);
    const int synced = ::syncfs(fd);
    // Kept across close(), which may overwrite errno before fail() reads it.
    const int error = errno;
    ::close(fd);
    errno = error;
    if (synced != 0) fail("flush " + root_);
}

std::unique_ptr<BlockFile> HostDrive::open(std::string_view name) {
    const std::string path = hostPath(name);
    // The file is created when missing, and mode 0600 applies only then; an existing file keeps
    // its contents and its mode. O_NOFOLLOW refuses a link as the last component.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) fail("open " + path);
    return std::make_unique<HostFile>(fd, path);
}

std::unique_ptr<BlockFile> HostDrive::openIfPresent(std::string_view name) {
    if (!isSafeName(name)) return nullptr;
    const std::string path = hostPath(name);
    // Without O_CREAT a missing file is ENOENT, told apart from every other
    // failure in the same call; a link is refused as open() refuses it. Read
    // only: a reader never needs more, a file kept read-only still reads, and
    // a file open for writing costs the system more to open and to close.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return nullptr;
    if (fd < 0) fail("open " + path);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        fail("stat " + path);
    }
    // From here the HostFile owns the descriptor, so the throw below closes it too.
    auto file = std::make_unique<HostFile>(fd, path, static_cast<std::uint64_t>(st.st_size));
    // A directory opens for reading; it is no file, as open() says.
    if (!S_ISREG(st.st_mode)) {
        // The open succeeded, so errno holds no reason yet; one is set for fail() to report.
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        fail("open " + path);
    }
    return file;
}

// The result depends on the current directory: the same name means another file after
// changeDirectory().
std::string HostDrive::hostPath(std::string_view name) const {
    return currentHostDirectory() + "/" + checkedName(name);
}

}  // namespace quorbit
