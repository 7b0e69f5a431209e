#pragma once
#include <cstddef>
#include <string>

namespace quorbit {

// Files the user names outside the drive (a CSV file to import).
inline constexpr std::size_t HostFileMaxBytes = 100u << 20;

// Every byte of a regular file of the host. Throws FileError when it cannot
// be read, is not a regular file or is larger than HostFileMaxBytes.
std::string readHostFile(const std::string& path);

}  // namespace quorbit
