#pragma once
#include <string>

namespace quorbit {

// Changes of the names in a host directory, for the code that puts a
// finished file in place. Each leaves errno telling why it failed.

enum class RenameOutcome { Renamed, NameTaken, Failed };

// Renames a file unless the new name is taken, even by a file that appears
// while the rename is under way.
RenameOutcome renameWithoutReplacing(const std::string& from, const std::string& to);

// Forces the names of the directory (files made, renamed or deleted) to the
// disk; false when that failed.
bool syncHostDirectory(const std::string& directory);

}  // namespace quorbit
