#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace quorbit {

class Drive;

//   quorbit-tools import-transactions ACCOUNT FILE.csv [--mapping NAME] [--yes]
// The preview of the import on standard output; the transactions written
// after --yes or a "y" on a terminal. The arguments start with the command's
// name. Returns the exit status: 0 done (or nothing to do), 1 a line refused
// or a failure, 2 wrong arguments.
int importTransactionsCommand(const std::vector<std::string>& arguments, Drive& drive, std::istream& in,
                              bool interactive, std::ostream& out, std::ostream& err);

//   quorbit-tools import-journal ACCOUNT FILE [--yes]
// The same for a plain-text journal (see journal_lines.h).
int importJournalCommand(const std::vector<std::string>& arguments, Drive& drive, std::istream& in,
                         bool interactive, std::ostream& out, std::ostream& err);

}  // namespace quorbit
