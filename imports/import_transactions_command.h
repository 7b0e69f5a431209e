#pragma once
#include <iosfwd>

#include <string>
#include <vector>
#include "tools/data/command_io.h"

namespace quorbit {

class Drive;

//   quorbit-tools import-transactions [--password-stdin] ACCOUNT FILE.csv [--mapping NAME] [--yes]
// The preview of the import on standard output; the transactions written
// after --yes or a "y" on a terminal. The arguments start with the command's
// name. Returns the exit status: 0 done (or nothing to do), 1 a line refused
// or a failure, 2 wrong arguments. An account with a password is opened
// only with it (or the master password), as the export opens one.
int importTransactionsCommand(const std::vector<std::string>& arguments, Drive& drive,
                              const ToolsCommandIo& io);

//   quorbit-tools import-journal ACCOUNT FILE [--yes]
// The same for a plain-text journal (see journal_lines.h).
int importJournalCommand(const std::vector<std::string>& arguments, Drive& drive, const ToolsCommandIo& io);

}  // namespace quorbit
