#pragma once
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorbit::testing {

// A fresh private host directory for one test, removed with everything in it
// when the test ends.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = "/tmp/quorbit-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary directory");
        path_ = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

private:
    std::filesystem::path path_;
};

// Whole host files as byte strings, for checking exact bytes.
inline void writeHostFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

inline std::string readHostFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The permission bits of a host file or directory (not following a link).
inline unsigned hostMode(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + path.string());
    return st.st_mode & 07777u;
}

// Everything below a host directory, links not followed: relative path ->
// "dir", "file:" and the bytes, or "link:" and the target. Comparing two
// snapshots shows whether anything was made, changed or removed.
inline std::map<std::string, std::string> hostTree(const std::filesystem::path& top) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        const std::string name = fs::relative(entry.path(), top).string();
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status))
            tree[name] = "link:" + fs::read_symlink(entry.path()).string();
        else if (fs::is_directory(status))
            tree[name] = "dir";
        else
            tree[name] = "file:" + readHostFile(entry.path());
    }
    return tree;
}

}  // namespace quorbit::testing
