#pragma once
#include <cstddef>
#include <string>

namespace quorbit {

// Files the user names outside the drive (a CSV file to import).
inline constexpr std::size_t HostFileMaxBytes = 100u << 20;

// Every byte of a regular file of the host. Throws FileError when it cannot
// be read, is not a regular file or is larger than HostFileMaxBytes.
std::string readHostFile(const std::string& path);

// Puts the bytes in place of the file at the path (made private to the
// user when new): written to a work file beside it, flushed, renamed over
// it and the directory flushed, so an interruption leaves the old file or
// the new one whole, never a part. Throws FileError; the work file is
// removed then.
void writeHostFile(const std::string& path, const std::string& bytes);

}  // namespace quorbit
