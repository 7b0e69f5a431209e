#pragma once
#include <string>

#include "shell/transfer.h"

namespace quorbit {

// The error trap a screen has installed: what a failed file, directory or
// printer operation shows, where, and which screen comes next. One trap is
// in force at a time; each main screen installs its own.
struct ErrorTrap {
    std::string message = "UNKNOWN ERROR";
    int row = 1;
    int column = 1;
    ScreenFn destination;
};

}  // namespace quorbit
