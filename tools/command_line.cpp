/*
 * Runs one command of the supplementary programs and turns its outcome into an exit status.
 * runToolsCommand picks the command by the first argument; export, import-prices and check are
 * carried out here, the others are handed on. A data directory lock is taken before the data is
 * read, shared for reading and exclusive where prices, transactions or repairs may be written, and
 * it lasts until the command's result is known. Results go to the output stream and complaints to
 * the error stream. A bad command line gives 2, failed work 1, and errors thrown on the way are
 * mapped to the same two numbers in one place.
 */
#include "tools/command_line.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "accounts/data/account_password.h"
#include "core/data_directory_name.h"
#include "history/data/price_history_file.h"
#include "history/data/stale_prices.h"
#include "history/history_commands.h"
#include "imports/import_transactions_command.h"
#include "platform/data_directory_lock.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/host_file.h"
#include "tools/data/account_export.h"
#include "tools/data/integrity_check.h"
#include "tools/data/price_import.h"
#include "tools/data/text_file.h"
#include "tools/gains_command.h"

namespace quorbit {
namespace {

constexpr const char* Usage =
    "usage: quorbit-tools [COMMAND]\n"
    "The supplementary programs of The QUORBIT DESK. Without a command, the menu\n"
    "of settings, export, imports, check, tutorial account, quotes, charts and\n"
    "realized gains; when it ends the portfolio manager (quorbit) starts again.\n"
    "\n"
    "Commands:\n"
    "  export [--password-stdin] ACCOUNT-NUMBER DIR\n"
    "                                 the account as CSV files and a journal for\n"
    "                                 hledger or ledger, written into DIR; an\n"
    "                                 account's password (or the master password)\n"
    "                                 is asked for on the terminal, or read as the\n"
    "                                 first line of standard input with\n"
    "                                 --password-stdin\n"
    "  import-prices FILE.csv [--ticker SYMBOL] [--yes]\n"
    "                                 ticker, price (and date) lines into the\n"
    "                                 master price register and the price history;\n"
    "                                 --ticker for one ticker's history download;\n"
    "                                 without --yes only the summary (or a\n"
    "                                 question, on a terminal)\n"
    "  import-transactions [--password-stdin] ACCOUNT-NUMBER FILE.csv [--mapping NAME]\n"
    "                      [--yes]\n"
    "                                 transactions into the account's investments;\n"
    "                                 mappings generic, european, export or NAME.MAP\n"
    "  import-journal [--password-stdin] ACCOUNT-NUMBER FILE [--yes]\n"
    "                                 the same from a plain-text journal (the\n"
    "                                 export's, or hledger print's)\n"
    "  check [--repair]               checks the data files; --repair repairs what\n"
    "                                 can be repaired, each original kept as a backup\n"
    "  fetch-prices [--source TEMPLATE] [--update-accounts] [--yes]\n"
    "                                 the latest price of every ticker of the register\n"
    "                                 from the source of the settings (or TEMPLATE,\n"
    "                                 an address with {TICKER}); --update-accounts\n"
    "                                 then carries the register into every account\n"
    "  chart [--password-stdin] ACCOUNT [FILE | SUBPORTFOLIO] [--from DATE] [--to DATE]\n"
    "        [--csv]\n"
    "                                 value, net invested and the money- and\n"
    "                                 time-weighted returns month by month\n"
    "  gains ACCOUNT-NUMBER YEAR [--average] [--subportfolio N] [--csv FILE]\n"
    "                                 the sales of the year matched to the purchases\n"
    "                                 they close (first in, first out, or at average\n"
    "                                 cost), short and long term apart\n"
    "  --help, --version\n"
    "\n"
    "QUORBIT_HOME is the drive root as for quorbit. Exit status 0 on success.\n";

// Returns the status as well as writing the message, so that a caller can refuse its arguments in
// a single return statement.
int bad(std::ostream& err, const std::string& message) {
    err << "quorbit-tools: " << message << "\nTry quorbit-tools --help.\n";
    return 2;
}

// The whole text has to be the number: "12x" stops at the x and gives nothing, as do an empty
// text, a leading blank or plus sign, and a number too large for a long. "-3" does parse; the
// range is checked later, against the account store.
std::optional<long> accountNumberOf(const std::string& text) {
    long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

int exportCommand(std::vector<std::string> arguments, Drive& drive, const CalendarDate& today,
                  const ToolsCommandIo& io) {
    const auto flag = std::find(arguments.begin(), arguments.end(), "--password-stdin");
    const bool fromStandardInput = flag != arguments.end();
    // The flag may stand anywhere; with it taken out, the number and the directory are at places 1
    // and 2 whatever the order was. A second --password-stdin stays in the list and makes the
    // count wrong, so it is refused.
    if (fromStandardInput) arguments.erase(flag);
    if (arguments.size() != 3) return bad(io.err, "export takes an account number and a directory");
    const std::optional<long> number = accountNumberOf(arguments[1]);
    if (!number) return bad(io.err, "\"" + arguments[1] + "\" is no account number");
    const DataDirectoryLock lock = holdDataDirectory(drive, LockMode::Shared);
    try {
        // Reading comes before the password question, so a missing or deleted account is refused
        // without asking for one. Nothing of the contents is written out until the password has
        // been accepted.
        const AccountContents account = readAccountContents(drive, *number);
        if (!commandOpensAccount(drive, *number, fromStandardInput, io, "nothing exported")) return 1;
        const AccountExport exported = buildAccountExport(account, today);
        writeExportFiles(arguments[2], exported.files);
        // The notes go to the error stream, which leaves the output stream with the result line
        // alone. They do not change the exit status.
        for (const std::string& note : exported.notes)
            io.err << "quorbit-tools: left out of the journal: " << note << "\n";
        io.out << exported.files.size() << " files written to " << arguments[2] << "\n";
        return 0;
    } catch (const ExportRefused& refused) {
        io.err << "quorbit-tools: " << refused.what() << "\n";
        return 1;
    }
}

int importCommand(const std::vector<std::string>& arguments, Drive& drive, const CalendarDate& today,
                  const ToolsCommandIo& io) {
    std::istream& in = io.in;
    std::ostream &out = io.out, &err = io.err;
    const bool interactive = io.interactiveInput;
    bool yes = false;
    PriceImportOptions options{today, {}};
    // Starts behind the command and the file name. An option given twice falls through to the
    // refusal, and so does --ticker as the last word, since it has no value to take. With no file
    // name at all the loop does not run, and the size check below refuses.
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        if (arguments[i] == "--yes" && !yes)
            yes = true;
        else if (arguments[i] == "--ticker" && i + 1 < arguments.size() && options.ticker.empty())
            options.ticker = arguments[++i];
        else
            return bad(err,
                       "import-prices takes a CSV file, --ticker SYMBOL and, to write without asking, --yes");
    }
    if (arguments.size() < 2) return bad(err, "import-prices takes a CSV file");
    // Taken before the register and the history are read, so that the plan is made from the same
    // records it is later written over. On a terminal the answer may still turn out to be yes, so
    // the lock is exclusive from the start and stays held during the question.
    const DataDirectoryLock lock =
        holdDataDirectory(drive, yes || interactive ? LockMode::Exclusive : LockMode::Shared);
    const std::string bytes = readHostFile(arguments[1]);
    const std::vector<TickerRecord> tickers = readRegisterRecords(drive);
    const PriceHistory history = readPriceHistory(drive);
    // Only a pointer is passed: history has to live until the plan is made.
    options.history = &history;
    const PriceImportPlan plan = planPriceImport(bytes, tickers, options);
    if (plan.tickerColumnMissing) {
        err << "quorbit-tools: " << arguments[1] << " has no ticker column; name its ticker with --ticker\n";
        return 1;
    }
    for (const PriceLine& line : plan.lines)
        if (line.outcome == PriceLineOutcome::Refused)
            out << arguments[1] << ":" << line.lineNumber << ": refused: " << refusalText(line) << "\n";
    // Printed before the question, so that the user decides on these figures. The parts about
    // older prices and the header line appear only when they apply, as in "3 matched, 0 added, 1
    // refused".
    out << plan.matched << " matched, " << plan.added << " added, " << plan.refused << " refused"
        << (plan.historyOnly ? ", " + std::to_string(plan.historyOnly) + " older prices for the history only"
                             : "")
        << (plan.headerSkipped ? " (a header line skipped)" : "") << "\n";
    // Refused lines do not count as something to import, so a file of nothing but refused lines
    // ends here with status 1. Prices for the history alone are enough to go on.
    if (plan.matched + plan.added + plan.historyOnly == 0) {
        err << "quorbit-tools: nothing to import in " << arguments[1] << "; the register is unchanged\n";
        return 1;
    }
    bool confirmed = yes;
    if (!confirmed && interactive) {
        out << "Write these prices to the register? [y/N] " << std::flush;
        std::string answer;
        // End of input makes getline fail and counts as no, as does every answer but these three.
        confirmed = std::getline(in, answer) && (answer == "y" || answer == "Y" || answer == "yes");
    }
    if (!confirmed) {
        out << "Nothing written (add --yes to write).\n";
        // Stopping at the summary is a normal outcome and not a failure, hence status 0.
        return 0;
    }
    applyPriceImport(drive, tickers, plan);
    // With nothing matched or added, the check above has made sure that there are older prices, so
    // the history is what was written.
    out << (plan.matched + plan.added == 0 ? "The history is written.\n" : "The register is written.\n");
    return 0;
}

int checkCommand(const std::vector<std::string>& arguments, Drive& drive, const CalendarDate& today,
                 std::ostream& out, std::ostream& err) {
    // True only for exactly this one option; any other second word is then refused below, before a
    // lock is taken.
    const bool repair = arguments.size() == 2 && arguments[1] == "--repair";
    if (arguments.size() > 2 || (arguments.size() == 2 && !repair))
        return bad(err, "check takes only --repair");
    const DataDirectoryLock lock = holdDataDirectory(drive, repair ? LockMode::Exclusive : LockMode::Shared);
    const IntegrityReport report = checkDataDirectory(drive);
    std::string text = report.text() + stalePriceReport(drive, today);
    // Written out before the repairs begin, so the findings are on the screen even if a repair
    // ends the command with an error.
    out << text;
    if (repair) {
        const RepairRun run = repairAll(drive, report);
        out << run.lines;
        // Kept in the text too, so that the report file shows the findings and what was done about
        // them.
        text += run.lines;
        if (!run.allDone) err << "quorbit-tools: some repairs failed; run the check again to finish them\n";
    }
    drive.changeDirectory(DataDirectory);
    replaceWholeFile(drive, CheckReportFile, CheckReportWorkFile, text);
    // After repairs the files are checked a second time, and the exit status rests on what that
    // check finds. With three findings of which two were repaired, one problem is reported and the
    // status is 1. Without --repair nothing was changed and the first report serves.
    const IntegrityReport after = repair ? checkDataDirectory(drive) : report;
    if (after.clean()) return 0;
    err << "quorbit-tools: " << after.findings.size() << " problem" << (after.findings.size() == 1 ? "" : "s")
        << " in the data files" << (repair ? " left that need a decision of yours" : "") << "\n";
    return 1;
}

}  // namespace

std::optional<int> answerToolsArguments(const std::vector<std::string>& arguments, std::ostream& out) {
    // Answered only as the sole argument. With anything beside it, --help reaches runToolsCommand
    // as a command name and is refused as unknown.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        out << Usage;
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "quorbit-tools " << QUORBIT_VERSION << "\n";
        return 0;
    }
    return std::nullopt;
}

std::optional<int> runToolsCommand(const std::vector<std::string>& arguments, Drive& drive,
                                   const CalendarDate& today, const ToolsCommandIo& io) {
    std::ostream& err = io.err;
    // No arguments is no error: the empty result tells the caller to show the menu.
    if (arguments.empty()) return std::nullopt;
    if (const std::optional<int> answered = answerToolsArguments(arguments, io.out)) return answered;
    try {
        const std::string& command = arguments[0];
        if (command == "export") return exportCommand(arguments, drive, today, io);
        if (command == "import-prices") return importCommand(arguments, drive, today, io);
        if (command == "check") return checkCommand(arguments, drive, today, io.out, err);
        if (command == "fetch-prices") {
            // Decides the lock before the command has parsed its arguments, so --yes is simply
            // looked for anywhere among them. Without it and without a terminal nobody can agree
            // to writing, and a shared lock will do.
            const bool mayWrite = io.interactiveInput ||
                                  std::find(arguments.begin(), arguments.end(), "--yes") != arguments.end();
            const DataDirectoryLock lock =
                holdDataDirectory(drive, mayWrite ? LockMode::Exclusive : LockMode::Shared);
            // Called inside the block that owns the lock, so the lock is let go only after the
            // status has been worked out.
            return fetchPricesCommand(arguments, drive, io.network, today, io.in, io.interactiveInput, io.out,
                                      err);
        }
        if (command == "chart") {
            const DataDirectoryLock lock = holdDataDirectory(drive, LockMode::Shared);
            return chartCommand(arguments, drive, today, io);
        }
        if (command == "import-transactions" || command == "import-journal") {
            const bool mayWrite = io.interactiveInput ||
                                  std::find(arguments.begin(), arguments.end(), "--yes") != arguments.end();
            // Both imports share the rule used for fetch-prices: exclusive when --yes or a
            // terminal could lead to writing, shared for a summary.
            const DataDirectoryLock lock =
                holdDataDirectory(drive, mayWrite ? LockMode::Exclusive : LockMode::Shared);
            return command == "import-journal" ? importJournalCommand(arguments, drive, io)
                                               : importTransactionsCommand(arguments, drive, io);
        }
        if (command == "gains") return gainsCommand(arguments, drive, today, io);
        return bad(err, "unknown command " + command);
    } catch (const std::invalid_argument& wrong) {
        return bad(err, wrong.what());
    } catch (const FileError& error) {
        err << "quorbit-tools: " << error.what() << "\n";
        return 1;
    } catch (const DataInUse& inUse) {
        err << "quorbit-tools: " << inUse.what() << "\n";
        return 1;
    }
}

}  // namespace quorbit
