/*
 * Turns one account into files for other programs in three separate steps: reading, building and
 * writing. readAccountContents gathers everything from the drive into one value, and
 * buildAccountExport makes the CSV files and the journal from that value without touching a disk.
 * writeExportFiles then puts the bytes into the target directory by way of work files. The caller
 * may stop between the steps, as the export command does for the password.
 */
#include "tools/data/account_export.h"

#include "core/data_directory_name.h"
#include "history/data/price_history_file.h"
#include "investments/data/name_register.h"
#include "platform/drive_root.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "tools/data/export_text.h"
#include "tools/data/journal.h"

namespace quorbit {
namespace {

// A value that has no decimal text becomes an empty field, so the columns after it keep their
// places.
std::string numberText(double value) { return decimalText(value).value_or(""); }

std::string transactionsCsv(const AccountContents& account, const ExportedInvestment& investment) {
    std::string out = "transaction,date,stored date,quantity,unit price,expense,income\r\n";
    std::uint64_t number = 0;
    for (const Transaction& t : investment.contents.transactions) {
        // The stored date depends on the account's date style, so it is first brought to month,
        // day, year. If that is no calendar date, the date column stays empty and the stored date
        // beside it still shows what was in the file.
        const std::string mdy = toMonthDayYear(t.date, account.dateStyle, account.name);
        out += std::to_string(++number) + "," + calendarDate(mdy).value_or("") + "," +
               csvField(utf8Text(t.date)) + "," + numberText(t.quantity) + "," + numberText(t.unitPrice) +
               "," + numberText(t.expense) + "," + numberText(t.income) + "\r\n";
    }
    return out;
}

std::string floatText(float value) { return decimalText(value).value_or(""); }

std::string portfolioCsv(const std::vector<PortfolioRecord>& portfolio) {
    std::string out =
        "record,investment name,file,type code,risk code,ticker,holdings,net invested,entered price,current "
        "price,market value\r\n";
    std::uint64_t number = 0;
    for (const PortfolioRecord& r : portfolio) {
        out += std::to_string(++number) + "," + csvField(utf8Text(r.investmentName)) + "," +
               csvField(utf8Text(r.fileName)) + "," + floatText(r.typeCode) + "," +
               csvField(utf8Text(r.riskCode)) + "," + csvField(utf8Text(r.ticker)) + "," +
               floatText(r.holdings) + "," + floatText(r.netInvested) + "," + floatText(r.enteredPrice) +
               "," + floatText(r.currentPrice) + "," + floatText(r.marketValue()) + "\r\n";
    }
    return out;
}

}  // namespace

AccountContents readAccountContents(Drive& drive, long accountNumber) {
    // Leaves the drive in the account's directory, where the investment files below are looked up
    // by bare name.
    const AccountToRead entered = enterAccountToRead(drive, accountNumber);
    AccountContents account;
    account.number = entered.number;
    account.name = entered.name;
    account.dateStyle = entered.dateStyle;
    for (const std::string& name : everyInvestmentFileName()) {
        // Missing names come back empty: one look at the directory each.
        std::optional<InvestmentContents> contents = readInvestmentFile(drive, name);
        // A file without a header is passed over like a missing one, so neither yields a CSV file.
        if (contents && contents->hasHeader) account.investments.push_back({name, std::move(*contents)});
    }
    account.portfolio = readPortfolio(drive);
    account.history = readPriceHistory(drive);
    account.subportfolios = listSubportfolios(drive);
    // Puts the drive back where holdDataDirectory had left it, for the steps that follow in the
    // caller.
    drive.changeDirectory(DataDirectory);
    return account;
}

AccountExport buildAccountExport(const AccountContents& account, const CalendarDate& today) {
    AccountExport result;
    for (const ExportedInvestment& investment : account.investments)
        result.files.push_back({investment.fileName + ".CSV", transactionsCsv(account, investment)});
    result.files.push_back({"PTF.CSV", portfolioCsv(account.portfolio)});
    Journal journal = accountJournal(account, today);
    result.files.push_back({"JOURNAL.TXT", std::move(journal.text)});
    result.notes = std::move(journal.notes);
    return result;
}

void writeExportFiles(Drive& target, const std::vector<ExportFile>& files) {
    std::vector<std::string> written;
    try {
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string work = "EXPORT" + std::to_string(i + 1) + ".TMP";
            // A work file left from an earlier run could be longer than the new bytes, and writing
            // from position 0 would keep its old tail.
            if (target.exists(work)) target.deleteFile(work);
            // Noted before the file is opened, so that one that fails halfway is also removed
            // below.
            written.push_back(work);
            const auto file = target.open(work);
            if (!files[i].bytes.empty()) file->writeAt(0, files[i].bytes);
            file->flush();
        }
    } catch (const FileError&) {
        for (const std::string& work : written) {
            // Each removal has its own try, so one failure does not keep the others from being
            // removed. The throw after the loop passes on the first error, the one that stopped
            // the writing.
            try {
                if (target.exists(work)) target.deleteFile(work);
            } catch (const FileError&) {
                // Nothing more can be done in a directory that fails.
            }
        }
        throw;
    }
    // Begins only when every work file is written and flushed. A disk that fills up earlier leaves
    // the files of a previous export as they were.
    for (std::size_t i = 0; i < files.size(); ++i) target.replace(written[i], files[i].name);
}

void writeExportFiles(const std::string& hostDirectory, const std::vector<ExportFile>& files) {
    makeDriveRoot(hostDirectory);
    HostDrive target(hostDirectory);
    writeExportFiles(target, files);
}

}  // namespace quorbit
