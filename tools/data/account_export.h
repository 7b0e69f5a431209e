#pragma once
#include <string>
#include <vector>

#include "history/data/price_history.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "platform/clock.h"
#include "tools/data/account_to_read.h"

namespace quorbit {

class Drive;

// The export of one account for other programs: a CSV file of the
// transactions of each investment file (S1.CSV ...), one of the portfolio
// (PTF.CSV), and a plain-text double-entry journal of every transaction and
// the portfolio's prices (JOURNAL.TXT) that hledger and ledger read.

struct ExportFile {
    std::string name;
    std::string bytes;
};

// One investment file as read.
struct ExportedInvestment {
    std::string fileName;
    InvestmentContents contents;
};

// What the export reads, in one place, so that the files can be built and
// checked without a disk.
struct AccountContents {
    long number = 0;
    std::string name;  // without trailing blanks
    char dateStyle = '1';
    std::vector<ExportedInvestment> investments;  // S, B, D, P, each by number
    std::vector<PortfolioRecord> portfolio;
    PriceHistory history;                     // of every ticker, for the journal's dated prices
    std::vector<Subportfolio> subportfolios;  // LIMITED, in its order
};

// Reads the account of the number without creating or changing anything.
// Throws ExportRefused or FileError.
AccountContents readAccountContents(Drive& drive, long accountNumber);

struct AccountExport {
    std::vector<ExportFile> files;
    // Transactions the journal had to leave out (a date that is no calendar
    // date, a number that is not finite), one line each.
    std::vector<std::string> notes;
};
// The files; the prices in the journal are dated `today`.
AccountExport buildAccountExport(const AccountContents& account, const CalendarDate& today);

// Puts the files into the host directory (made, private, when missing).
// Each is first written whole as a work file; only when all are written do
// they take their names, so a directory that fails on the way keeps no half
// of anything (the work files are removed). Throws FileError.
void writeExportFiles(const std::string& hostDirectory, const std::vector<ExportFile>& files);
// The same into the current directory of a drive.
void writeExportFiles(Drive& target, const std::vector<ExportFile>& files);

}  // namespace quorbit
