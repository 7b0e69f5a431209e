/*
 * Finds an import mapping by name, a shipped one first, so a file of the same name on the drive is
 * never read. The result carries either the mapping or the text of a problem.
 */
#include "imports/data/mapping_store.h"

#include "platform/drive.h"
#include "tools/data/text_file.h"

namespace quorbit {

FoundMapping findMapping(Drive& drive, std::string_view name) {
    if (const ImportMapping* shipped = shippedMapping(name)) return {*shipped, {}};
    const std::string file = mappingFileName(name);
    if (name.empty() || name.find_first_of("\\/:.*? ") != std::string_view::npos || file.size() > 12)
        return {std::nullopt, "\"" + std::string(name) + "\" is no mapping name (up to 8 letters or digits)"};
    if (!drive.exists(file)) return {std::nullopt, "there is no mapping \"" + std::string(name) + "\""};
    // The length is checked before reading, because the whole file is taken in at once.
    if (drive.fileLength(file) > LargestMappingFile)
        return {std::nullopt, "the mapping file " + file + " is too large to be a mapping"};
    MappingParse parsed = parseMapping(name, readWholeFile(drive, file));
    if (!parsed.mapping) return {std::nullopt, "the mapping file " + file + ": " + parsed.problem};
    return {std::move(parsed.mapping), {}};
}

}  // namespace quorbit
