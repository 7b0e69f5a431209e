/*
 * Looks through the data directory, then the directories of the accounts that are not deleted, and
 * collects one text per inconsistency found. The checks name files without a path, so they depend
 * on the drive's current directory, and the texts begin with where_; the two have to change
 * together. In an account, file lengths come first, then work files, then the links between name
 * registers, investment files and portfolio records. Findings gather in one shared list, and the
 * checking goes on after a finding.
 */
#include "reports/data/data_directory_check.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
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
#include "utilities/data/note_pad_file.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

// The name is a view, so the text behind it must outlive the value; investmentFile makes one from
// its own argument just for the length of a call.
struct RecordFileKind {
    std::string_view name;
    std::size_t recordLength;
};

constexpr std::array DataDirectoryFiles{
    RecordFileKind{"STORE", AccountRecordLength},           RecordFileKind{"PASSWORD", PasswordRecordLength},
    RecordFileKind{TickerRegisterFile, TickerRecordLength}, RecordFileKind{NotePadFileName, NoteLineLength},
    RecordFileKind{SettingsFileName, SettingsRecordLength},
};
// The net worth files know their record length only at run time.
std::array<RecordFileKind, 10> accountFiles() {
    return {
        RecordFileKind{PortfolioFileName, PortfolioRecordLength},
        RecordFileKind{SubportfolioListName, SubportfolioRecordLength},
        RecordFileKind{AssetFile.name, AssetFile.recordLength()},
        RecordFileKind{LiabilityFile.name, LiabilityFile.recordLength()},
        RecordFileKind{NotePadFileName, NoteLineLength},
        RecordFileKind{IrrWorkFileName, IrrRecordLength},
        RecordFileKind{"SNM", RegisterRecordLength},
        RecordFileKind{"BNM", RegisterRecordLength},
        RecordFileKind{"DNM", RegisterRecordLength},
        RecordFileKind{"PNM", RegisterRecordLength},
    };
}
constexpr std::array DataDirectoryWorkFiles{TickerWorkFile};
constexpr std::array AccountWorkFiles{InvestmentWorkFile, SubportfolioWorkFile};

class Check {
public:
    Check(Drive& drive, bool workFilesAreFaults) : drive_(drive), workFilesAreFaults_(workFilesAreFaults) {}

    // An account's number is its place in STORE counted from 1, so the third record stands for
    // account 3 even when the second is deleted. After an account the drive goes back to the data
    // directory, because the next directory name is looked up from there. The findings are moved
    // out at the end, which makes a Check good for one run.
    std::vector<std::string> run() {
        drive_.changeDirectory(DataDirectory);
        where_ = DataDirectory;
        for (const RecordFileKind& kind : DataDirectoryFiles) wholeRecords(kind);
        workFiles(DataDirectoryWorkFiles);
        const std::vector<std::string> store = readAllRecords(drive_, "STORE", AccountRecordLength);
        for (std::size_t i = 0; i < store.size(); ++i) {
            const AccountRecord account = decodeAccountRecord(store[i]);
            if (isDeleted(account)) continue;
            const std::string directory = accountDirectoryName(static_cast<long>(i + 1));
            // A creation stopped before the directory: opening the account makes it.
            if (!drive_.exists(directory)) continue;
            drive_.changeDirectory(directory);
            where_ = std::string(DataDirectory) + "\\" + directory;
            accountDirectory();
            drive_.changeDirectory(DataDirectory);
            where_ = DataDirectory;
        }
        return std::move(faults_);
    }

private:
    void fault(const std::string& text) { faults_.push_back(where_ + ": " + text); }

    // A missing file passes, and so does an empty one, as 0 leaves no remainder. With a record
    // length of 100, a file of 250 bytes leaves 50 and is reported. The result lets investmentFile
    // stop before it reads records from such a file.
    bool wholeRecords(const RecordFileKind& kind) {
        if (!drive_.exists(kind.name)) return true;
        const std::uint64_t length = drive_.fileLength(kind.name);
        if (length % kind.recordLength == 0) return true;
        fault(std::string(kind.name) + " is " + std::to_string(length) + " bytes, not whole records of " +
              std::to_string(kind.recordLength));
        return false;
    }

    template <std::size_t N>
    void workFiles(const std::array<std::string_view, N>& names) {
        if (!workFilesAreFaults_) return;
        for (const std::string_view name : names)
            if (drive_.exists(name)) fault(std::string(name) + ": a work file left behind");
    }

    void accountDirectory() {
        for (const RecordFileKind& kind : accountFiles()) wholeRecords(kind);
        workFiles(AccountWorkFiles);
        for (const InvestmentType& type : InvestmentTypes) {
            const std::vector<std::string> numbers =
                readAllRecords(drive_, type.registerName, RegisterRecordLength);
            // The loop tries the possible numbers instead of following the register, since the
            // fault looked for is a file the register does not know of.
            for (int number = 1; number <= HighestInvestmentNumber; ++number) {
                const std::string file = investmentFileName(type, number);
                if (!drive_.exists(file)) continue;
                investmentFile(file);
                const auto n = static_cast<std::size_t>(number);
                // Place n of the register holds n itself while the number is taken. A register of
                // 4 records has no place for number 5, which then counts as free; the size test
                // stands first so that numbers[4] is not read past the end.
                if (n > numbers.size() || decodeRegisterRecord(numbers[n - 1]) != number)
                    fault(file + " is there while " + std::string(type.registerName) +
                          " has its number free");
            }
        }
        const std::vector<std::string> portfolio =
            readAllRecords(drive_, PortfolioFileName, PortfolioRecordLength, MostPortfolioRecords);
        for (std::size_t i = 0; i < portfolio.size(); ++i) {
            const PortfolioRecord record = decodePortfolioRecord(portfolio[i]);
            if (record.typeCode == 0) continue;  // a deleted record
            // The name ends at its first blank; without one, find gives npos and substr keeps the
            // whole text.
            const std::string file = record.fileName.substr(0, record.fileName.find(' '));
            if (parseInvestmentFileName(file) && !drive_.exists(file))
                fault("portfolio record " + std::to_string(i + 1) + " names " + file + ", which is gone");
        }
    }

    // A file of 0 bytes is accepted. Otherwise the first record must be present, and the last
    // header record as well once there are more than HeaderRecordCount records.
    void investmentFile(const std::string& file) {
        if (!wholeRecords({file, InvestmentRecordLength})) return;
        const std::uint64_t length = drive_.fileLength(file);
        if (length == 0) return;
        const std::vector<std::string> first = readAllRecords(drive_, file, InvestmentRecordLength);
        // The header is written item by item as it is typed: a creation
        // stopped half way leaves the items typed so far, which readers take
        // as they are, but never transactions without a header.
        if (first.empty() || !isHeaderRecordPresent(first.front()) ||
            (first.size() > HeaderRecordCount && !isHeaderRecordPresent(first[HeaderRecordCount - 1])))
            fault(file + " lacks its header records");
    }

    Drive& drive_;
    bool workFilesAreFaults_;
    std::string where_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> dataDirectoryFaults(Drive& drive, bool workFilesAreFaults) {
    return Check(drive, workFilesAreFaults).run();
}

}  // namespace quorbit
