#include "tools/command_line.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "core/data_directory_name.h"
#include "gains/gains_command.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/host_file.h"
#include "tools/data/account_export.h"
#include "tools/data/integrity_check.h"
#include "tools/data/price_import.h"
#include "tools/data/text_file.h"

namespace quorbit {
namespace {

constexpr const char* Usage =
    "usage: quorbit-tools [COMMAND]\n"
    "The supplementary programs of The QUORBIT DESK. Without a command, the menu\n"
    "of settings, export, price import, check and tutorial account; when it ends\n"
    "the portfolio manager (quorbit) starts again.\n"
    "\n"
    "Commands:\n"
    "  export ACCOUNT-NUMBER DIR      the account as CSV files and a journal for\n"
    "                                 hledger or ledger, written into DIR\n"
    "  import-prices FILE.csv [--yes] ticker and price lines into the master price\n"
    "                                 register; without --yes only the summary\n"
    "                                 (or a question, on a terminal)\n"
    "  check [--repair]               checks the data files; --repair repairs what\n"
    "                                 can be repaired, each original kept as a backup\n"
    "  gains ACCOUNT-NUMBER YEAR [--average] [--subportfolio N] [--csv FILE]\n"
    "                                 the sales of the year matched to the purchases\n"
    "                                 they close (first in, first out, or at average\n"
    "                                 cost), short and long term apart\n"
    "  --help, --version\n"
    "\n"
    "QUORBIT_HOME is the drive root as for quorbit. Exit status 0 on success.\n";

int bad(std::ostream& err, const std::string& message) {
    err << "quorbit-tools: " << message << "\nTry quorbit-tools --help.\n";
    return 2;
}

std::optional<long> accountNumberOf(const std::string& text) {
    long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

void requireDataDirectory(Drive& drive) {
    drive.changeDirectory("\\");
    if (!drive.exists(DataDirectoryName))
        throw FileError("there is no data directory " + drive.hostPath(DataDirectoryName) +
                        " (install it with quorbit-setup --defaults)");
    drive.changeDirectory(DataDirectory);
}

int exportCommand(const std::vector<std::string>& arguments, Drive& drive, const CalendarDate& today,
                  std::ostream& out, std::ostream& err) {
    if (arguments.size() != 3) return bad(err, "export takes an account number and a directory");
    const std::optional<long> number = accountNumberOf(arguments[1]);
    if (!number) return bad(err, "\"" + arguments[1] + "\" is no account number");
    requireDataDirectory(drive);
    try {
        const AccountExport exported = buildAccountExport(readAccountContents(drive, *number), today);
        writeExportFiles(arguments[2], exported.files);
        for (const std::string& note : exported.notes)
            err << "quorbit-tools: left out of the journal: " << note << "\n";
        out << exported.files.size() << " files written to " << arguments[2] << "\n";
        return 0;
    } catch (const ExportRefused& refused) {
        err << "quorbit-tools: " << refused.what() << "\n";
        return 1;
    }
}

int importCommand(const std::vector<std::string>& arguments, Drive& drive, std::istream& in, bool interactive,
                  std::ostream& out, std::ostream& err) {
    const bool yes = arguments.size() == 3 && arguments[2] == "--yes";
    if (arguments.size() < 2 || arguments.size() > 3 || (arguments.size() == 3 && !yes))
        return bad(err, "import-prices takes a CSV file and, to write without asking, --yes");
    requireDataDirectory(drive);
    const std::string bytes = readHostFile(arguments[1]);
    const std::vector<TickerRecord> tickers = readRegisterRecords(drive);
    const PriceImportPlan plan = planPriceImport(bytes, tickers);
    for (const PriceLine& line : plan.lines)
        if (line.outcome == PriceLineOutcome::Refused)
            out << arguments[1] << ":" << line.lineNumber << ": refused: " << refusalText(line) << "\n";
    out << plan.matched << " matched, " << plan.added << " added, " << plan.refused << " refused"
        << (plan.headerSkipped ? " (a header line skipped)" : "") << "\n";
    if (plan.matched + plan.added == 0) {
        err << "quorbit-tools: nothing to import in " << arguments[1] << "; the register is unchanged\n";
        return 1;
    }
    bool confirmed = yes;
    if (!confirmed && interactive) {
        out << "Write these prices to the register? [y/N] " << std::flush;
        std::string answer;
        confirmed = std::getline(in, answer) && (answer == "y" || answer == "Y" || answer == "yes");
    }
    if (!confirmed) {
        out << "Nothing written (add --yes to write).\n";
        return 0;
    }
    applyPriceImport(drive, tickers, plan);
    out << "The register is written.\n";
    return 0;
}

int checkCommand(const std::vector<std::string>& arguments, Drive& drive, std::ostream& out,
                 std::ostream& err) {
    const bool repair = arguments.size() == 2 && arguments[1] == "--repair";
    if (arguments.size() > 2 || (arguments.size() == 2 && !repair))
        return bad(err, "check takes only --repair");
    requireDataDirectory(drive);
    const IntegrityReport report = checkDataDirectory(drive);
    std::string text = report.text();
    out << text;
    if (repair) {
        for (const Finding& finding : report.findings) {
            if (!finding.repairable()) continue;
            const std::string backup = repairFinding(drive, finding);
            const std::string line =
                "Repaired " + finding.reportLine() + (backup.empty() ? "" : "; backup " + backup) + "\n";
            out << line;
            text += line;
        }
    }
    drive.changeDirectory(DataDirectory);
    replaceWholeFile(drive, CheckReportFile, CheckReportWorkFile, text);
    const IntegrityReport after = repair ? checkDataDirectory(drive) : report;
    if (after.clean()) return 0;
    err << "quorbit-tools: " << after.findings.size() << " problem" << (after.findings.size() == 1 ? "" : "s")
        << " in the data files" << (repair ? " left that need a decision of yours" : "") << "\n";
    return 1;
}

}  // namespace

std::optional<int> answerToolsArguments(const std::vector<std::string>& arguments, std::ostream& out) {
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
                                   const CalendarDate& today, std::istream& in, bool interactiveInput,
                                   std::ostream& out, std::ostream& err) {
    if (arguments.empty()) return std::nullopt;
    if (const std::optional<int> answered = answerToolsArguments(arguments, out)) return answered;
    try {
        const std::string& command = arguments[0];
        if (command == "export") return exportCommand(arguments, drive, today, out, err);
        if (command == "import-prices")
            return importCommand(arguments, drive, in, interactiveInput, out, err);
        if (command == "check") return checkCommand(arguments, drive, out, err);
        if (command == "gains") return gainsCommand(arguments, drive, today, out, err);
        return bad(err, "unknown command " + command);
    } catch (const FileError& error) {
        err << "quorbit-tools: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace quorbit
