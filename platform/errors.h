#pragma once
#include <stdexcept>
#include <string>

namespace quorbit {

// A failed file or directory operation. The error traps of the screens turn
// it into their message; the text here is for diagnostics only.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printer could not be opened or written.
class PrinterFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorbit
