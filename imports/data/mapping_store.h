#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "imports/data/import_mapping.h"

namespace quorbit {

class Drive;

// The mapping of a name: a shipped one, else the user's own file NAME.MAP
// in the data directory (made current by the caller). Nothing, with the
// reason, when there is neither or the file is no mapping. Throws FileError.
struct FoundMapping {
    std::optional<ImportMapping> mapping;
    std::string problem;
};
FoundMapping findMapping(Drive& drive, std::string_view name);

}  // namespace quorbit
