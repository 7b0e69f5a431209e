#pragma once
#include <optional>
#include <string>

namespace quorbit {

// What the PDF print filter needs of its process.

// The whole job on standard input, or nothing when it cannot be read or is
// larger than MaxPdfJobBytes.
std::optional<std::string> readPdfJobFromStandardInput();

// A file size limit (ulimit -f) makes a write fail, as a full disk does,
// instead of killing the filter with its work file half written: the work
// file is then removed as after any failed write.
void treatFileSizeLimitAsFullDisk();

}  // namespace quorbit
