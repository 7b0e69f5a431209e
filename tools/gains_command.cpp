/*
 * Carries out one gains command, from its words to its exit status. The words are checked in full
 * before the drive is used, so a wrong command line ends with 2 and nothing read. The gains are
 * then worked out under a shared lock, and the report is printed only when they are not refused
 * and commandOpensAccount agrees. The CSV file follows the report, and damage in an investment is
 * reported last.
 */
#include "tools/gains_command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>

#include "gains/data/gains_listing.h"
#include "gains/data/gains_of_account.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "platform/host_file.h"
#include "tools/data/export_text.h"

namespace quorbit {
namespace {

int bad(std::ostream& err, const std::string& message) {
    err << "quorbit-tools: " << message << "\nTry quorbit-tools --help.\n";
    return 2;
}

// The whole text must be the number: "12x" stops the reading at the x, short of the end, and gives
// nothing, as do an empty text and a number too large for a long. A minus sign is accepted, so
// "-3" gives -3.
std::optional<long> wholeNumber(const std::string& text) {
    long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::string gainsReportDate(const CalendarDate& today) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", today.month, today.day, today.year);
    return text;
}

int gainsCommand(std::vector<std::string> arguments, Drive& drive, const CalendarDate& today,
                 const ToolsCommandIo& io) {
    std::ostream &out = io.out, &err = io.err;
    // The flag may stand anywhere and is taken out first, so that the account and the year keep
    // places 1 and 2.
    const auto flag = std::find(arguments.begin(), arguments.end(), "--password-stdin");
    const bool fromStandardInput = flag != arguments.end();
    if (fromStandardInput) arguments.erase(flag);
    if (arguments.size() < 3) return bad(err, "gains takes an account number and a year");
    const std::optional<long> account = wholeNumber(arguments[1]);
    if (!account) return bad(err, "\"" + arguments[1] + "\" is no account number");
    const std::optional<long> year = wholeNumber(arguments[2]);
    // The length is tested beside the value: "02024" reads as 2024 but has five characters and is
    // refused.
    if (!year || arguments[2].size() != 4 || *year < FirstGainsYear || *year > LastGainsYear)
        return bad(err, "\"" + arguments[2] + "\" is no year from " + std::to_string(FirstGainsYear) +
                            " to " + std::to_string(LastGainsYear) + " (four digits)");
    GainsChoice choice;
    choice.year = static_cast<int>(*year);
    std::string csvPath;
    // An option that needs a value but is the last word falls through to the refusal at the end.
    // When an option is given twice, the later value counts.
    for (std::size_t i = 3; i < arguments.size(); ++i) {
        if (arguments[i] == "--average") {
            choice.method = CostMethod::AverageCost;
        } else if (arguments[i] == "--csv" && i + 1 < arguments.size()) {
            csvPath = arguments[++i];
        } else if (arguments[i] == "--subportfolio" && i + 1 < arguments.size()) {
            const std::optional<long> code = wholeNumber(arguments[++i]);
            if (!code || *code < 1 || *code > 9) return bad(err, "a subportfolio is 1 to 9");
            choice.subportfolio = static_cast<int>(*code);
        } else {
            return bad(err, "gains does not take " + arguments[i]);
        }
    }
    const DataDirectoryLock lock = holdDataDirectory(drive, LockMode::Shared);
    const AccountGains gains = gainsOfAccount(drive, *account, choice);
    if (gains.refusal) {
        err << "quorbit-tools: " << *gains.refusal << "\n";
        return 1;
    }
    if (!commandOpensAccount(drive, *account, fromStandardInput, io, "no report")) return 1;
    for (const std::string& line : gainsHeadingLines(gains.choice, gainsReportDate(today)))
        out << utf8Text(line) << "\n";
    for (const std::string& line : gainsBodyLines(gains.year, gains.choice.dateStyle))
        out << utf8Text(line) << "\n";
    if (!csvPath.empty()) {
        writeHostFile(csvPath, gainsCsv(gains.year));
        out << "CSV written to " << csvPath << "\n";
    }
    // The report and the CSV are already out here; damage only turns the exit status to 1, and the
    // first damaged investment ends the search.
    for (const InvestmentGains& investment : gains.year.investments)
        if (investment.unreadableTransaction) {
            err << "quorbit-tools: " << investment.fileName << ": transaction "
                << *investment.unreadableTransaction << " is damaged; run quorbit-tools check\n";
            return 1;
        }
    return 0;
}

}  // namespace quorbit
