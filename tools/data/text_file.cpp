/*
 * Reads and replaces files as whole strings of bytes, and makes backups that take no name already
 * in use. Replacing and backing up both write the bytes to a work file through one helper and then
 * give that file its final name. Replacing leaves the flush to the drive, while a backup flushes
 * the work file itself before the rename.
 */
#include "tools/data/text_file.h"

#include <memory>

#include "platform/drive.h"
#include "platform/errors.h"

namespace quorbit {

std::string readWholeFile(Drive& drive, std::string_view name) {
    if (!drive.exists(name)) return {};
    const std::unique_ptr<BlockFile> file = drive.open(name);
    std::string bytes(static_cast<std::size_t>(file->size()), '\0');
    // Cut to the count readAt returned, so a short read leaves no zero bytes at the end.
    bytes.resize(file->readAt(0, bytes.data(), bytes.size()));
    return bytes;
}

namespace {

// A fresh work file of the bytes, a stale one removed first; still open, for
// the caller to flush.
std::unique_ptr<BlockFile> writeWorkFile(Drive& drive, std::string_view workFile, std::string_view bytes) {
    if (drive.exists(workFile)) drive.deleteFile(workFile);
    std::unique_ptr<BlockFile> work = drive.open(workFile);
    if (!bytes.empty()) work->writeAt(0, bytes);
    return work;
}

}  // namespace

void replaceWholeFile(Drive& drive, std::string_view name, std::string_view workFile,
                      std::string_view bytes) {
    writeWorkFile(drive, workFile, bytes);  // closed at once: replace flushes it
    drive.replace(workFile, name);
}

std::string freeBackupName(const Drive& drive, std::string_view name) {
    const std::string stem(name.substr(0, name.find('.')));
    std::string candidate = stem + ".BAK";
    // With .BAK and .B01 to .B99 all taken, n reaches 100 while .B99 is still the candidate, and
    // the loop throws.
    for (int n = 1; drive.exists(candidate); ++n) {
        if (n > 99) throw FileError("no free backup name for " + std::string(name));
        candidate = stem + ".B" + (n < 10 ? "0" : "") + std::to_string(n);
    }
    return candidate;
}

std::string backUpFile(Drive& drive, std::string_view name, std::string_view workFile) {
    const std::string bytes = readWholeFile(drive, name);
    writeWorkFile(drive, workFile, bytes)->flush();
    const std::string backup = freeBackupName(drive, name);
    drive.rename(workFile, backup);
    drive.syncDirectory();
    return backup;
}

}  // namespace quorbit
