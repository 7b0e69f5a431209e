#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// A password typed at the terminal of standard input: the prompt on
// standard error, the line read with echo off and the terminal put back as
// it was. Nothing when standard input is no terminal or ends first.
std::optional<std::string> readHiddenLine(std::string_view prompt);

}  // namespace quorbit
