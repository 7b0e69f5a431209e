#pragma once
#include <string>
#include <string_view>

namespace quorbit {

// A name is safe when it names one entry of a directory and nothing else:
// not empty, at most 12 characters, no path separator, no drive colon, no
// control byte, no wildcard, and not "." or "..".
bool isSafeName(std::string_view name);
// Like isSafeName, but "*" and "?" are allowed.
bool isSafePattern(std::string_view pattern);
// Throws FileError unless the name is safe; returns it in upper case.
std::string checkedName(std::string_view name);
std::string checkedPattern(std::string_view pattern);
// Case-blind match of a name against a pattern with "*" and "?". "*.*"
// matches every name, with or without an extension.
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace quorbit
