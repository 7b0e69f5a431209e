#pragma once
#include <string>
#include <vector>

namespace quorbit {

class Drive;

// What a stop of the program at any point may never leave in the data
// directory: a fixed-record file that is not a whole number of records, an
// investment file without its header (or with transactions after a header
// cut short), a number free in a name
// register while its investment file is there, a live portfolio record
// whose investment file is gone. (A live account without its directory is
// what a creation stopped after the name leaves; opening the account makes
// the directory.) A work file of an interrupted rewrite is reported only when
// asked (the next rewrite removes a stale one first). One line per finding,
// none when the directory is whole; the current directory is the data
// directory afterwards. Only reads. Throws FileError.
std::vector<std::string> dataDirectoryFaults(Drive& drive, bool workFilesAreFaults = false);

}  // namespace quorbit
