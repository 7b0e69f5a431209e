#include "tools/data/integrity_check.h"

#include <array>
#include <optional>
#include <string_view>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_rewrite.h"
#include "irr/data/irr_work_file.h"
#include "networth/data/net_worth_files.h"
#include "platform/drive.h"
#include "prices/data/ticker_register.h"
#include "tools/data/price_history_check.h"
#include "utilities/data/note_pad_file.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

struct FixedFile {
    std::string_view name;
    std::size_t recordLength;
    // Readers count length / record length rounded to the nearest whole
    // number, so a last record more than half there is listed; it is
    // completed with this byte instead of cut.
    std::optional<char> completedWith = std::nullopt;
};

constexpr std::array DataDirectoryFiles{
    FixedFile{"STORE", AccountRecordLength},
    FixedFile{"PASSWORD", PasswordRecordLength},
    FixedFile{TickerRegisterFile, TickerRecordLength, '\0'},
    FixedFile{NotePadFileName, NoteLineLength, ' '},
};
constexpr std::array DataDirectoryWorkFiles{
    std::string_view(TickerWorkFile), std::string_view("SETIT.NEW"), std::string_view("PRINTER.NEW"),
    std::string_view(CheckReportWorkFile), std::string_view(RepairWorkFile)};

constexpr std::array AccountFixedFiles{
    FixedFile{PortfolioFileName, PortfolioRecordLength},
    FixedFile{SubportfolioListName, SubportfolioRecordLength},
    FixedFile{"ASSETS", 63},
    FixedFile{"LIABIL", 51},
    FixedFile{NotePadFileName, NoteLineLength, ' '},
    FixedFile{IrrWorkFileName, IrrRecordLength},
};
constexpr std::array AccountWorkFiles{std::string_view(InvestmentWorkFile),
                                      std::string_view(SubportfolioWorkFile),
                                      std::string_view(RepairWorkFile)};

class Checker {
public:
    explicit Checker(Drive& drive) : drive_(drive) {}

    IntegrityReport run() {
        drive_.changeDirectory("\\");
        if (!drive_.exists(DataDirectoryName)) {
            add("\\", DataDirectoryName, "the data directory is missing");
            return std::move(report_);
        }
        drive_.changeDirectory(DataDirectory);
        directory_ = DataDirectory;
        for (const FixedFile& file : DataDirectoryFiles) checkLength(file);
        checkSettings();
        for (std::string_view work : DataDirectoryWorkFiles) checkWorkFile(work);
        checkAccounts();
        drive_.changeDirectory(DataDirectory);
        for (Finding& finding : historyFindings(drive_)) report_.findings.push_back(std::move(finding));
        return std::move(report_);
    }

private:
    Finding& add(std::string directory, std::string_view file, std::string problem,
                 Repair repair = Repair::None) {
        report_.findings.push_back({std::move(directory), upperCase(file), std::move(problem), repair});
        return report_.findings.back();
    }
    Finding& add(std::string_view file, std::string problem, Repair repair = Repair::None) {
        return add(directory_, file, std::move(problem), repair);
    }

    void checkLength(const FixedFile& file) {
        if (!drive_.exists(file.name)) return;
        const std::uint64_t length = drive_.fileLength(file.name);
        const std::uint64_t rest = length % file.recordLength;
        if (rest == 0) return;
        const bool listed = file.completedWith && 2 * rest >= file.recordLength;
        Finding& finding = add(file.name,
                               std::to_string(rest) + " bytes after the last whole record of " +
                                   std::to_string(file.recordLength),
                               listed ? Repair::CompleteLastRecord : Repair::CutPartialRecord);
        finding.recordLength = file.recordLength;
        finding.padding = file.completedWith.value_or('\0');
    }

    void checkSettings() {
        if (!drive_.exists(SettingsFileName)) return;
        const std::uint64_t length = drive_.fileLength(SettingsFileName);
        if (length > 0 && length < SettingsRecordLength)
            add(SettingsFileName, "the settings record is cut short at " + std::to_string(length) + " bytes",
                Repair::PadSettings);
        else
            checkLength({SettingsFileName, SettingsRecordLength});
    }

    void checkWorkFile(std::string_view name) {
        if (drive_.exists(name))
            add(name, "a work file left behind by an interrupted rewrite", Repair::SetAsideWorkFile);
    }

    void checkAccounts() {
        const std::vector<std::string> store = readAllRecords(drive_, "STORE", AccountRecordLength);
        std::vector<bool> listed(HighestAccountNumber + 1, false);
        for (std::size_t i = 0; i < store.size() && i < listed.size() - 1; ++i) {
            const long number = static_cast<long>(i) + 1;
            const AccountRecord record = decodeAccountRecord(store[i]);
            if (isDeleted(record)) continue;
            listed[static_cast<std::size_t>(number)] = true;
            const std::string directory = accountDirectoryName(number);
            if (!drive_.exists(directory)) {
                add(directory, "the directory of the account " + trimmedName(record) + " is missing");
                continue;
            }
            checkAccount(directory);
        }
        for (long number = 1; number <= HighestAccountNumber; ++number) {
            const std::string directory = accountDirectoryName(number);
            if (!listed[static_cast<std::size_t>(number)] && drive_.exists(directory))
                add(directory, "a directory that no account of the list owns");
        }
    }

    void checkAccount(const std::string& directory) {
        drive_.changeDirectory(DataDirectory);
        drive_.changeDirectory(directory);
        directory_ = std::string(DataDirectory) + "\\" + directory;
        for (const FixedFile& file : AccountFixedFiles) checkLength(file);
        for (const InvestmentType& type : InvestmentTypes) checkInvestments(type);
        checkPortfolio();
        for (std::string_view work : AccountWorkFiles) checkWorkFile(work);
        drive_.changeDirectory(DataDirectory);
        directory_ = DataDirectory;
    }

    void checkInvestments(const InvestmentType& type) {
        checkLength({type.registerName, RegisterRecordLength});
        const std::vector<std::string> numbers =
            readAllRecords(drive_, type.registerName, RegisterRecordLength);
        for (int n = 1; n <= HighestInvestmentNumber; ++n) {
            const std::string name = investmentFileName(type, n);
            const bool used = static_cast<std::size_t>(n) <= numbers.size() &&
                              decodeRegisterRecord(numbers[static_cast<std::size_t>(n - 1)]) == n;
            const bool present = drive_.exists(name);
            if (present) checkInvestmentFile(name);
            if (present && !used)
                add(type.registerName,
                    "the number " + std::to_string(n) + " of the file " + name + " is marked free",
                    Repair::MarkNumberUsed)
                    .record = static_cast<std::uint64_t>(n);
            else if (used && !present)
                add(type.registerName,
                    "the number " + std::to_string(n) + " is in use but " + name + " is missing",
                    Repair::FreeNumber)
                    .record = static_cast<std::uint64_t>(n);
        }
    }

    void checkInvestmentFile(const std::string& name) {
        checkLength({name, InvestmentRecordLength});
        const std::optional<InvestmentContents> contents = readInvestmentFile(drive_, name);
        if (contents && !contents->hasHeader) add(name, "the investment file has no header");
    }

    void checkPortfolio() {
        const std::vector<PortfolioRecord> records = readPortfolio(drive_);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const PortfolioRecord& record = records[i];
            if (!record.inUse() && record.typeCode == 0) continue;
            const std::string place = "record " + std::to_string(i + 1) + " (" + record.investmentName + ")";
            const InvestmentType* type = investmentTypeOfFile(record.fileName);
            const bool present = !record.fileName.empty() && drive_.exists(record.fileName) &&
                                 parseInvestmentFileName(record.fileName).has_value();
            if (!present) {
                add(PortfolioFileName,
                    place + " names the investment file \"" + record.fileName + "\", which is missing",
                    Repair::DeletePortfolioRecord)
                    .record = i + 1;
            } else if (type == nullptr || investmentTypeOfCode(record.typeCode) != type) {
                add(PortfolioFileName, place + " has a type code that is not the one of " + record.fileName);
            }
        }
    }

    Drive& drive_;
    std::string directory_;
    IntegrityReport report_;
};

}  // namespace

std::string Finding::reportLine() const {
    return "C:" + directory + (directory.ends_with('\\') ? "" : "\\") + file + ": " + problem;
}

std::string Finding::repairText() const {
    switch (repair) {
        case Repair::None: return "no repair: see to it by hand";
        case Repair::CutPartialRecord: return "cut the file to its whole records";
        case Repair::CompleteLastRecord: return "complete the last record, which is listed already";
        case Repair::PadSettings: return "complete the settings record with blanks";
        case Repair::MarkNumberUsed: return "mark the number used in the register";
        case Repair::FreeNumber: return "mark the number free in the register";
        case Repair::DeletePortfolioRecord: return "mark the portfolio record deleted";
        case Repair::SetAsideWorkFile: return "rename the work file to a backup name";
    }
    return {};
}

std::string IntegrityReport::text() const {
    std::string out;
    std::size_t repairable = 0;
    for (const Finding& finding : findings) {
        out += finding.reportLine() + "\n    " + finding.repairText() + "\n";
        if (finding.repairable()) ++repairable;
    }
    if (findings.empty()) return "The data files are in order.\n";
    return out + std::to_string(findings.size()) + " problem" + (findings.size() == 1 ? "" : "s") +
           " found, " + std::to_string(repairable) + " of them repairable.\n";
}

IntegrityReport checkDataDirectory(Drive& drive) { return Checker(drive).run(); }

}  // namespace quorbit
