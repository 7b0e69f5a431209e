/*
 * Runs the CSV and the journal import of the command line through one routine, which differs
 * between them only in the reader and the mapping rule. The arguments are checked first, then the
 * account is opened, the mapping found, the file read and the plan printed. A plan with additions
 * is written only after --yes or a yes typed at a terminal. A plan that only finds lines already
 * present is carried out without a question. Refused lines do not hold back the others but turn
 * the exit status to 1.
 */
#include "imports/import_transactions_command.h"

#include <charconv>
#include <filesystem>
#include <istream>
#include <ostream>

#include "core/data_directory_name.h"
#include "core/text.h"
#include "imports/data/journal_lines.h"
#include "imports/data/mapping_store.h"
#include "imports/data/transaction_import.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/host_file.h"

namespace quorbit {
namespace {

struct Arguments {
    long account = 0;
    std::string file;
    std::string mapping = "generic";
    bool yes = false;
    bool passwordFromStandardInput = false;
};

// The whole text has to be a number: "12a" stops the conversion before the end and gives nothing,
// as do an empty text and a value too large for long.
std::optional<long> numberOf(const std::string& text) {
    long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Nothing, with the complaint, when the command line is wrong.
std::optional<Arguments> argumentsOf(const std::vector<std::string>& arguments, std::string& complaint) {
    Arguments parsed;
    std::vector<std::string> plain;
    // The first argument is the command's own name, used only in the complaint below.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--yes") {
            parsed.yes = true;
        } else if (arguments[i] == "--password-stdin") {
            parsed.passwordFromStandardInput = true;
        } else if (arguments[i] == "--mapping") {
            // Steps on to the option's value, and complains when --mapping was the last word.
            if (++i == arguments.size()) {
                complaint = "--mapping takes a name";
                return std::nullopt;
            }
            parsed.mapping = arguments[i];
        } else {
            // An option that is not known lands here too, so it upsets the count of two and is
            // refused below.
            plain.push_back(arguments[i]);
        }
    }
    if (plain.size() != 2) {
        complaint = arguments[0] + " takes an account number and a file";
        return std::nullopt;
    }
    const std::optional<long> account = numberOf(plain[0]);
    if (!account) {
        complaint = "\"" + plain[0] + "\" is no account number";
        return std::nullopt;
    }
    parsed.account = *account;
    parsed.file = plain[1];
    return parsed;
}

// "S1" of ".../S1.CSV": the investment of a file our export wrote.
std::string fileKeyOf(const std::string& path) {
    return upperCase(std::filesystem::path(path).stem().string());
}

// Without --yes and without a terminal the input is not read at all and the answer is no. The end
// of input and any other reply also count as no.
bool confirmed(const Arguments& arguments, std::istream& in, bool interactive, std::ostream& out) {
    if (arguments.yes) return true;
    if (!interactive) return false;
    out << "Add these transactions to the account? [y/N] " << std::flush;
    std::string answer;
    return std::getline(in, answer) && (answer == "y" || answer == "Y" || answer == "yes");
}

}  // namespace

namespace {

enum class FileKind { Csv, Journal };

int runImport(FileKind kind, const std::vector<std::string>& arguments, Drive& drive,
              const ToolsCommandIo& io) {
    std::istream& in = io.in;
    std::ostream &out = io.out, &err = io.err;
    const bool interactive = io.interactiveInput;
    std::string complaint;
    const std::optional<Arguments> parsed = argumentsOf(arguments, complaint);
    // The complaint can be set although the arguments parsed, which is why both are tested below.
    // Naming "generic" outright passes, being the same as the default.
    if (parsed && kind == FileKind::Journal && parsed->mapping != "generic")
        complaint = "import-journal takes no mapping";
    if (!parsed || !complaint.empty()) {
        err << "quorbit-tools: " << complaint << "\nTry quorbit-tools --help.\n";
        return 2;
    }
    drive.changeDirectory(DataDirectory);
    if (!commandOpensAccount(drive, parsed->account, parsed->passwordFromStandardInput, io,
                             "nothing imported"))
        return 1;
    // findMapping looks for the user's own mapping in the current directory, so the data directory
    // is made current again after the account was opened.
    drive.changeDirectory(DataDirectory);
    // A journal needs the mapping as well: the plan takes the ticker types and the risk code of
    // new investments from it.
    const FoundMapping found = findMapping(drive, parsed->mapping);
    if (!found.mapping) {
        err << "quorbit-tools: " << found.problem << "\n";
        return 2;
    }
    const std::string bytes = readHostFile(parsed->file);
    TransactionImportPlan plan;
    try {
        const ReadLines lines = kind == FileKind::Journal
                                    ? readJournalLines(bytes)
                                    : readImportLines(bytes, *found.mapping, fileKeyOf(parsed->file));
        plan = planImportOfLines(drive, parsed->account, lines, *found.mapping);
    } catch (const ExportRefused& refused) {
        err << "quorbit-tools: " << refused.what() << "\n";
        return 1;
    }
    if (!plan.problem.empty()) {
        err << "quorbit-tools: " << parsed->file << ": " << plan.problem << "; nothing written\n";
        return 1;
    }
    for (const RefusedLine& line : plan.refused)
        out << parsed->file << ":" << line.lineNumber << ": refused: " << line.reason << "\n";
    for (const PlannedInvestment& planned : plan.investments) out << investmentSummary(planned) << "\n";
    out << plan.added << " to add, " << plan.present << " already there, " << plan.refused.size()
        << " refused" << (plan.headerSkipped ? " (a header line skipped)" : "") << "\n";
    // One refused line is enough for status 1, even when all the others are added.
    const int status = plan.refused.empty() ? 0 : 1;
    // Neither new nor known lines, as with an empty file or one refused throughout, counts as a
    // failure even if no line was refused.
    if (plan.added == 0 && plan.present == 0) {
        err << "quorbit-tools: nothing to import in " << parsed->file << "; the account is unchanged\n";
        return 1;
    }
    if (plan.added == 0 && plan.present > 0) {
        // Still recorded: a run stopped before its portfolio leaves it behind.
        applyTransactionImport(drive, parsed->account, plan);
        out << "Nothing new to add.\n";
        return status;
    }
    // Declining is no failure: the status still depends on the refused lines alone.
    if (!confirmed(*parsed, in, interactive, out)) {
        out << "Nothing written (add --yes to write).\n";
        return status;
    }
    applyTransactionImport(drive, parsed->account, plan);
    out << plan.added << " transactions added.\n";
    return status;
}

}  // namespace

int importTransactionsCommand(const std::vector<std::string>& arguments, Drive& drive,
                              const ToolsCommandIo& io) {
    return runImport(FileKind::Csv, arguments, drive, io);
}

int importJournalCommand(const std::vector<std::string>& arguments, Drive& drive, const ToolsCommandIo& io) {
    return runImport(FileKind::Journal, arguments, drive, io);
}

}  // namespace quorbit
