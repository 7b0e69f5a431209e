#pragma once
#include <string>
#include <string_view>

namespace quorbit {

class Drive;

// Whole files of bytes on the drive (texts, exported files, backups), as
// opposed to the record files.

// Every byte of the file in the current directory; nothing when it is not
// there. Throws FileError.
std::string readWholeFile(Drive& drive, std::string_view name);

// Puts the bytes in place of the file through the work file: a stale work
// file is removed first, the new one written and flushed, then renamed
// over the original in one step, so an interruption leaves the old file or
// the new one whole, never part of one. Throws FileError.
void replaceWholeFile(Drive& drive, std::string_view name, std::string_view workFile, std::string_view bytes);

// A name for a copy of the file beside it that takes nothing already there:
// "NOTEPAD.DAT" gives "NOTEPAD.BAK", then "NOTEPAD.B01" ... "NOTEPAD.B99".
// Throws FileError when all are taken.
std::string freeBackupName(const Drive& drive, std::string_view name);

// Copies the file, as it is, to a fresh backup beside it and returns the
// backup's name. The copy is written to the work file and flushed, then
// takes its backup name, so a backup is always whole: a failure or a stop
// leaves at worst a stale work file (removed first by the next copy), never
// an empty or partial backup. Throws FileError.
std::string backUpFile(Drive& drive, std::string_view name, std::string_view workFile);

}  // namespace quorbit
