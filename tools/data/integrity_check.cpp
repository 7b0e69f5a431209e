/*
 * Walks the data directory and then each account directory, and gathers what is wrong into a
 * report without changing a file. Tables describe files of fixed records, and one routine checks
 * each of them by length, zero records and a rule per record; further passes compare files with
 * each other, such as registers with investment files. The passes share the drive's current
 * directory, the path written into findings and the set of held tickers, so their order matters.
 * Each finding carries the repair that suits it, and the report turns findings into text.
 */
#include "tools/data/integrity_check.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/text.h"
#include "core/whole_file.h"
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "investments/data/transaction_rewrite.h"
#include "irr/data/irr_work_file.h"
#include "networth/data/net_worth_files.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "prices/data/ticker_register.h"
#include "tools/data/integrity_check_records.h"
#include "tools/data/price_history_check.h"
#include "utilities/data/master_password.h"
#include "utilities/data/note_pad_file.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

// Where records of zero bytes may stand: space a file was given and never
// written reads as zeros.
enum class ZeroRecords : std::uint8_t {
    Allowed,     // a record read before it is first written is zeros
    InsideOnly,  // lines stored past the end leave some, but the last one is written
    Never,       // every record is written whole as the file grows
};

// Describes one file of equal records to checkFixedFile. By default zero records pass and contents
// are not judged, so a table line states just what its file demands beyond a length in whole
// records.
struct FixedFile {
    std::string_view name;
    std::size_t recordLength;
    // A file of more records is damaged: its readers refuse it unread.
    std::uint64_t mostRecords = RecordFile::MaxRecord;
    // Readers count length / record length rounded to the nearest whole
    // number, so a last record more than half there is listed; it is
    // completed with this byte instead of cut.
    std::optional<char> completedWith = std::nullopt;
    ZeroRecords zeros = ZeroRecords::Allowed;
    RecordRule rule = nullptr;
    // Records before this one (a header) are not held to the rule, and the
    // report numbers the others from it.
    std::uint64_t firstRecord = 1;
    std::string_view recordWord = "record";
    // What a record of zero bytes inside the file becomes; without one such
    // records are only reported.
    std::string (*emptyRecord)() = nullptr;
};

// The fixed-record files of the data directory and of each account
// directory, each with its limit and the rule its records follow: a new
// data file joins the check as one more line in its table.
constexpr std::array DataDirectoryFiles{
    // No account is numbered past the highest number.
    FixedFile{"STORE", AccountRecordLength, HighestAccountNumber},
    FixedFile{"PASSWORD", PasswordRecordLength, HighestAccountNumber},
    FixedFile{TickerRegisterFile, TickerRecordLength, MostTickerRecords, '\0'},
    FixedFile{NotePadFileName, NoteLineLength, HighestNoteLine, ' ', ZeroRecords::InsideOnly},
    FixedFile{PriceHistoryFile, HistoryRecordLength, MostHistoryRecords, std::nullopt, ZeroRecords::Never,
              historyRecordProblem},
};

// The portfolio, asset and liability lines spell out the defaults 1 and "record" because
// emptyRecord comes after them and the fields are filled by position. A zero record inside one of
// these three can be repaired; inside the last file of the table it is only reported.
constexpr std::array AccountFixedFiles{
    FixedFile{PortfolioFileName, PortfolioRecordLength, MostPortfolioRecords, std::nullopt,
              ZeroRecords::Never, portfolioRecordProblem, 1, "record", emptyPortfolioRecord},
    FixedFile{SubportfolioListName, SubportfolioRecordLength, MostSubportfolioRecords},
    FixedFile{AssetFile.name, AssetFile.recordLength(), AssetFile.mostRecords, std::nullopt,
              ZeroRecords::Never, assetRecordProblem, 1, "record", emptyAssetRecord},
    FixedFile{LiabilityFile.name, LiabilityFile.recordLength(), LiabilityFile.mostRecords, std::nullopt,
              ZeroRecords::Never, liabilityRecordProblem, 1, "record", emptyLiabilityRecord},
    FixedFile{NotePadFileName, NoteLineLength, HighestNoteLine, ' ', ZeroRecords::InsideOnly},
    FixedFile{IrrWorkFileName, IrrRecordLength, MostIrrRuns, std::nullopt, ZeroRecords::Never,
              irrRecordProblem},
};

// The limit counts the header records too, while firstRecord points past them, so the header is
// not held to the transaction rule and the first record after it is reported as "transaction 1".
// The name is kept as a view: the caller's string must outlive the result.
constexpr FixedFile investmentFileKind(std::string_view name) {
    return {name,
            InvestmentRecordLength,
            HeaderRecordCount + MostTransactions,
            std::nullopt,
            ZeroRecords::Never,
            transactionRecordProblem,
            HeaderRecordCount + 1,
            "transaction"};
}

// Work files are found by name alone, so a rewrite that uses a new one needs a line here, or in
// the account table below, for a leftover to be noticed. The repair and backup names stand in both
// tables because a repair works beside the file it mends.
constexpr std::array DataDirectoryWorkFiles{std::string_view(TickerWorkFile),
                                            std::string_view(SettingsWorkFile),
                                            std::string_view(MasterPasswordWorkFile),
                                            std::string_view("PRINTER.NEW"),
                                            std::string_view(CheckReportWorkFile),
                                            std::string_view(RepairWorkFile),
                                            std::string_view(BackupWorkFile),
                                            PriceHistoryWorkFile,
                                            QuoteSourceWorkFile};
constexpr std::array AccountWorkFiles{std::string_view(InvestmentWorkFile),
                                      std::string_view(SubportfolioWorkFile),
                                      std::string_view(RepairWorkFile), std::string_view(BackupWorkFile)};

// More damaged records of one file than this are counted, not listed.
constexpr int ListedRecordsPerFile = 5;

// Serves for one run, as the report is moved out at the end. Names are looked up in the drive's
// current directory, so directory_ has to change together with it, or findings would name the
// wrong path.
class Checker {
public:
    explicit Checker(Drive& drive) : drive_(drive) {}

    // Starts at the root because the data directory's own place is checked first; either fault
    // there ends the run, as nothing below can be reached. Otherwise the directory's own files
    // come first, then the accounts, then what needs the accounts' results.
    IntegrityReport run() {
        drive_.changeDirectory("\\");
        if (!drive_.exists(DataDirectoryName)) {
            add("\\", DataDirectoryName, "the data directory is missing");
            return std::move(report_);
        }
        try {
            drive_.changeDirectory(DataDirectory);
        } catch (const FileError&) {
            add("\\", DataDirectoryName, "the data directory is a file or a link, not a directory");
            return std::move(report_);
        }
        directory_ = DataDirectory;
        for (const FixedFile& file : DataDirectoryFiles) checkFixedFile(file);
        checkSettings();
        for (std::string_view work : DataDirectoryWorkFiles) checkWorkFile(work);
        checkAccounts();
        drive_.changeDirectory(DataDirectory);
        // Has to follow checkAccounts, which fills heldTickers_; run before it, this would note
        // every ticker as held by no account.
        noteTickers();
        for (Finding& finding : historyFindings(drive_)) report_.findings.push_back(std::move(finding));
        return std::move(report_);
    }

private:
    // The reference points into the findings vector and holds until the next add, which may move
    // the elements. Callers therefore fill in the record, length or padding at once.
    Finding& add(std::string directory, std::string_view file, std::string problem,
                 Repair repair = Repair::None) {
        report_.findings.push_back({std::move(directory), upperCase(file), std::move(problem), repair});
        return report_.findings.back();
    }
    Finding& add(std::string_view file, std::string problem, Repair repair = Repair::None) {
        return add(directory_, file, std::move(problem), repair);
    }

    // Whether the name is a file the program can open; anything else in its
    // place is reported and left alone.
    bool isUsableFile(std::string_view name) {
        if (!drive_.exists(name)) return false;
        if (drive_.isPlainFile(name)) return true;
        add(name, "a directory or a link stands where the file should be");
        return false;
    }

    // Checks the file's kind, length and records; gives its whole records
    // when it could be read, nothing when it is missing or was reported
    // unreadable.
    std::optional<std::vector<std::string>> checkFixedFile(const FixedFile& file) {
        if (!isUsableFile(file.name)) return std::nullopt;
        const std::uint64_t length = drive_.fileLength(file.name);
        const std::uint64_t count = length / file.recordLength;
        // The limit is tested on the length alone, so an oversized file is reported without being
        // read into memory.
        if (count > file.mostRecords) {
            add(file.name, std::to_string(count) + " records, more than such a file ever holds (" +
                               std::to_string(file.mostRecords) + ")");
            return std::nullopt;
        }
        const std::uint64_t rest = length % file.recordLength;
        checkPartialRecord(file, rest);
        std::vector<std::string> records;
        try {
            records = readAllRecords(drive_, file.name, file.recordLength, file.mostRecords);
        } catch (const FileError& error) {
            add(file.name, std::string("the file cannot be read: ") + error.what());
            return std::nullopt;
        }
        checkRecords(file, records, rest == 0);
        return records;
    }

    void checkPartialRecord(const FixedFile& file, std::uint64_t rest) {
        if (rest == 0) return;
        // Half a record or more counts as listed, which matches rounding to the nearest number:
        // with records of 100 bytes, a rest of 50 is completed and one of 49 is cut. Without
        // completedWith the rest is cut whatever its size.
        const bool listed = file.completedWith && 2 * rest >= file.recordLength;
        Finding& finding = add(file.name,
                               std::to_string(rest) + " bytes after the last whole record of " +
                                   std::to_string(file.recordLength),
                               listed ? Repair::CompleteLastRecord : Repair::CutPartialRecord);
        finding.recordLength = file.recordLength;
        finding.padding = file.completedWith.value_or('\0');
    }

    std::string recordName(const FixedFile& file, std::size_t index) const {
        // The index counts from 0 and firstRecord from 1, hence the 2: with firstRecord 1, index 0
        // is number 1; with firstRecord 3, index 2 is again number 1.
        return std::string(file.recordWord) + " " + std::to_string(index + 2 - file.firstRecord);
    }

    // Zero records are cut from the end only when they are the end: after
    // them a partial record may still be a listed line.
    void checkRecords(const FixedFile& file, const std::vector<std::string>& records, bool wholeRecords) {
        const std::size_t first = static_cast<std::size_t>(file.firstRecord - 1);
        std::size_t end = records.size();
        if (file.zeros != ZeroRecords::Allowed && wholeRecords) {
            while (end > first && isZeroFilled(records[end - 1])) --end;
            // The walk back stops at the header at the latest. Of 10 records with the last 3 zero,
            // end stops at 7, the text says "3 records from record 8 on" and the finding's record
            // is 8.
            if (end < records.size()) {
                const std::size_t zeros = records.size() - end;
                Finding& finding = add(file.name,
                                       (zeros == 1 ? recordName(file, end) + " is"
                                                   : std::to_string(zeros) + " records from " +
                                                         recordName(file, end) + " on are") +
                                           " zero bytes, which no dialogue writes",
                                       Repair::CutZeroRecords);
                // Counted from the start of the file, header included, unlike the number in the
                // text, so it gives a position in the file.
                finding.record = end + 1;
                finding.recordLength = file.recordLength;
            }
        }
        int listed = 0;
        std::size_t unlisted = 0;
        std::size_t zerosInside = 0;
        std::size_t firstZeros = 0;
        for (std::size_t i = first; i < end; ++i) {
            std::optional<std::string> problem;
            if (isZeroFilled(records[i])) {
                if (file.zeros != ZeroRecords::Never) continue;
                if (file.emptyRecord != nullptr) {
                    // Gathered into a single finding after the loop, since one repair covers all
                    // of them; just the first index is kept, for the report.
                    if (zerosInside++ == 0) firstZeros = i;
                    continue;
                }
                problem = "zero bytes";
            } else if (file.rule != nullptr) {
                problem = file.rule(records[i]);
            }
            if (!problem) continue;
            // With 8 damaged records, 5 become findings of their own and the line after the loop
            // says "3 more damaged records like these".
            if (listed++ < ListedRecordsPerFile)
                add(file.name, recordName(file, i) + ": " + *problem);
            else
                ++unlisted;
        }
        if (unlisted > 0) add(file.name, std::to_string(unlisted) + " more damaged records like these");
        if (zerosInside == 0) return;
        const std::string firstName = recordName(file, firstZeros);
        Finding& finding = add(
            file.name,
            (zerosInside == 1 ? firstName + " is"
                              : std::to_string(zerosInside) + " records, the first " + firstName + ", are") +
                " zero bytes inside the file, which no dialogue writes",
            Repair::EmptyZeroRecords);
        finding.record = firstZeros + 1;
        finding.recordLength = file.recordLength;
        // The function cannot be null here: zerosInside grows only for files that have one.
        finding.replacement = file.emptyRecord();
    }

    void checkSettings() {
        if (!isUsableFile(SettingsFileName)) return;
        const std::uint64_t length = drive_.fileLength(SettingsFileName);
        // An empty file passes: it is not taken as cut short, and its rest is 0. In a file longer
        // than one record, bytes after the last whole record are cut, not padded.
        if (length > 0 && length < SettingsRecordLength)
            add(SettingsFileName, "the settings record is cut short at " + std::to_string(length) + " bytes",
                Repair::PadSettings);
        else
            checkPartialRecord({SettingsFileName, SettingsRecordLength}, length % SettingsRecordLength);
    }

    void checkWorkFile(std::string_view name) {
        if (isUsableFile(name))
            add(name, "a work file left behind by an interrupted rewrite", Repair::RemoveWorkFile);
    }

    // Goes through the list first and the possible directories second. The first pass marks the
    // accounts in use, so the second finds the directories left over, those of deleted accounts
    // included.
    void checkAccounts() {
        const std::optional<std::vector<std::string>> store = readAccountList();
        std::vector<bool> listed(HighestAccountNumber + 1, false);
        // Record i belongs to account i + 1. The vector has one place more than the highest
        // number, with place 0 unused, so the bound keeps a longer list from writing past its end.
        for (std::size_t i = 0; store && i < store->size() && i < listed.size() - 1; ++i) {
            const long number = static_cast<long>(i) + 1;
            const AccountRecord record = decodeAccountRecord((*store)[i]);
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
            if (listed[static_cast<std::size_t>(number)] || !drive_.exists(directory)) continue;
            // Without a readable list every directory is checked as an account's.
            if (store)
                add(directory, "a directory that no account of the list owns");
            else
                checkAccount(directory);
        }
    }

    // The account list, or nothing when it cannot be read (already reported).
    std::optional<std::vector<std::string>> readAccountList() {
        // A missing list is an empty one, not an unreadable one: checkAccounts then reports each
        // account directory as owned by no account instead of checking its files.
        if (!drive_.exists("STORE")) return std::vector<std::string>{};
        if (!drive_.isPlainFile("STORE")) return std::nullopt;
        try {
            return readAllRecords(drive_, "STORE", AccountRecordLength);
        } catch (const FileError&) {
            return std::nullopt;
        }
    }

    // Enters the account's directory, checks it and goes back, so that checkAccounts can look up
    // the next name from the data directory. directory_ follows only after the change has
    // succeeded, so the finding for a failed one still names the data directory.
    void checkAccount(const std::string& directory) {
        drive_.changeDirectory(DataDirectory);
        try {
            drive_.changeDirectory(directory);
        } catch (const FileError&) {
            add(directory, "a file or a link stands where the account's directory should be");
            return;
        }
        directory_ = std::string(DataDirectory) + "\\" + directory;
        std::optional<std::vector<std::string>> portfolio;
        for (const FixedFile& file : AccountFixedFiles) {
            std::optional<std::vector<std::string>> records = checkFixedFile(file);
            // Kept for checkPortfolio, so the file need not be read twice; it stays empty when the
            // file is missing or unreadable, and that check is then left out.
            if (file.name == PortfolioFileName) portfolio = std::move(records);
        }
        for (const InvestmentType& type : InvestmentTypes) checkInvestments(type);
        if (portfolio) checkPortfolio(*portfolio);
        for (std::string_view work : AccountWorkFiles) checkWorkFile(work);
        drive_.changeDirectory(DataDirectory);
        directory_ = DataDirectory;
    }

    // Compares the register with the files in both directions for each possible number, not just
    // those the register reaches: a file numbered past the register's end is found too, and counts
    // as marked free.
    void checkInvestments(const InvestmentType& type) {
        // Tells a missing register from an unreadable one, as checkFixedFile gives nothing for
        // both. A missing register marks no number used, so each investment file present is
        // reported.
        const bool registerThere = drive_.exists(type.registerName);
        const std::optional<std::vector<std::string>> numbers =
            checkFixedFile({type.registerName, RegisterRecordLength});
        for (int n = 1; n <= HighestInvestmentNumber; ++n) {
            const std::string name = investmentFileName(type, n);
            const bool present = drive_.exists(name);
            if (present) checkInvestmentFile(name);
            // A register that cannot be read says nothing about the numbers.
            if (registerThere && !numbers) continue;
            // A number is in use when its own record holds it: record 4 must decode to 4. Another
            // value there, or a register of 3 records, leaves 4 free.
            const bool used = numbers && static_cast<std::size_t>(n) <= numbers->size() &&
                              decodeRegisterRecord((*numbers)[static_cast<std::size_t>(n - 1)]) == n;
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

    // The file is read here just to learn whether it has a header; one that is oversized or no
    // plain file skips that and is left to checkFixedFile, which reports it.
    void checkInvestmentFile(const std::string& name) {
        FixedFile kind = investmentFileKind(name);
        // A file without its header is no investment yet (or any more): its
        // records are not held to what transactions hold.
        if (drive_.isPlainFile(name) && drive_.fileLength(name) / kind.recordLength <= kind.mostRecords) {
            const std::optional<InvestmentContents> contents = readInvestmentFile(drive_, name);
            if (contents && !contents->hasHeader) {
                add(name, "the investment file has no header");
                // Changes this call's own copy of the description: zero records then pass and no
                // rule is applied, while the length is still checked.
                kind.zeros = ZeroRecords::Allowed;
                kind.rule = nullptr;
            }
        }
        checkFixedFile(kind);
    }

    void checkPortfolio(const std::vector<std::string>& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (isZeroFilled(bytes[i])) continue;  // reported with the file's records
            const PortfolioRecord record = decodePortfolioRecord(bytes[i]);
            // Both must hold for a record to be passed over: one not in use that still has a type
            // code is checked for its file like the others.
            if (!record.inUse() && record.typeCode == 0) continue;
            // Noted before the file is looked for, so a holding whose investment file is missing
            // still counts as holding its ticker.
            if (record.inUse() && !record.ticker.empty()) heldTickers_.insert(record.ticker);
            const std::string place = "record " + std::to_string(i + 1) + " (" + record.investmentName + ")";
            const InvestmentType* type = investmentTypeOfFile(record.fileName);
            // The name must also have the form of an investment file name, so a record that names
            // some other existing file is reported as if its file were missing.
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

    // The register's tickers that have no price, and those no account holds:
    // not faults, but what the user may want to see to.
    void noteTickers() {
        // Quiet on purpose: the table pass in run has already reported a register that is no plain
        // file, and a missing one is no fault.
        if (!drive_.exists(TickerRegisterFile) || !drive_.isPlainFile(TickerRegisterFile)) return;
        std::vector<std::string> records;
        try {
            records = readAllRecords(drive_, TickerRegisterFile, TickerRecordLength, MostTickerRecords);
        } catch (const FileError&) {
            return;  // reported with the file
        }
        const std::string place =
            "C:" + std::string(DataDirectory) + "\\" + std::string(TickerRegisterFile) + ": ";
        for (const std::string& bytes : records) {
            const TickerRecord record = decodeTickerRecord(bytes);
            if (isEmptyRecord(record) || isZeroFilled(bytes)) continue;
            const std::string ticker = withoutTrailingBlanks(record.ticker);
            const std::string named = ticker + " (" + withoutTrailingBlanks(record.name) + ")";
            if (record.price == 0) report_.notes.push_back(place + "the ticker " + named + " has no price");
            if (!heldTickers_.contains(ticker))
                report_.notes.push_back(place + "the ticker " + named + " is held by no account");
        }
    }

    Drive& drive_;
    std::string directory_;
    IntegrityReport report_;
    std::set<std::string> heldTickers_;
};

}  // namespace

std::string Finding::reportLine() const {
    // The root already ends in a backslash, so "\" with "FOLIO" gives "C:\FOLIO: ...", while
    // "\FOLIO" with "S1" gets one put between: "C:\FOLIO\S1: ...".
    return "C:" + directory + (directory.ends_with('\\') ? "" : "\\") + file + ": " + problem;
}

std::string Finding::repairText() const {
    // Without a default, a compiler that checks switches over enums can point out a new Repair
    // that has no text yet. The empty string after the switch is reached just for a value outside
    // the list.
    switch (repair) {
        case Repair::None: return "no repair: see to it by hand";
        case Repair::CutPartialRecord: return "cut the file to its whole records";
        case Repair::CompleteLastRecord: return "complete the last record, which is listed already";
        case Repair::PadSettings: return "complete the settings record with blanks";
        case Repair::MarkNumberUsed: return "mark the number used in the register";
        case Repair::FreeNumber: return "mark the number free in the register";
        case Repair::DeletePortfolioRecord: return "mark the portfolio record deleted";
        case Repair::CutZeroRecords: return "cut the records of zero bytes from the end of the file";
        case Repair::EmptyZeroRecords:
            return "make each record of zero bytes an empty one, as a deletion leaves it";
        case Repair::RemoveWorkFile: return "delete the work file";
    }
    return {};
}

// Notes do not count as problems: a report with notes alone still says the files are in order and
// then lists them. Two findings of which one has a repair end in "2 problems found, 1 of them
// repairable."
std::string IntegrityReport::text() const {
    std::string out;
    std::size_t repairable = 0;
    for (const Finding& finding : findings) {
        out += finding.reportLine() + "\n    " + finding.repairText() + "\n";
        if (finding.repairable()) ++repairable;
    }
    if (findings.empty())
        out = "The data files are in order.\n";
    else
        out += std::to_string(findings.size()) + " problem" + (findings.size() == 1 ? "" : "s") + " found, " +
               std::to_string(repairable) + " of them repairable.\n";
    if (!notes.empty()) out += "Worth a look:\n";
    for (const std::string& note : notes) out += "  " + note + "\n";
    return out;
}

IntegrityReport checkDataDirectory(Drive& drive) { return Checker(drive).run(); }

}  // namespace quorbit
