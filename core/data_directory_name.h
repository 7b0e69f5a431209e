#pragma once

namespace quorbit {

// The data directory at the root of the drive, as the program names it, and
// the bare name the set-up program makes it under.
inline constexpr const char* DataDirectory = "\\FOLIO";
inline constexpr const char* DataDirectoryName = "FOLIO";

}  // namespace quorbit
