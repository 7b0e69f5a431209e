/*
 * Builds a sample account from constant data and installs it as a new account. Each sample is
 * written as an investment file, and the same data in memory is totalled for its record in the
 * portfolio; then come the note pad and the price register, and last the password and the account
 * record. The helpers work in the drive's current directory, so the account directory must be made
 * and entered before the first of them runs.
 */
#include "tools/data/tutorial_account.h"

#include <array>
#include <vector>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "core/number_field.h"
#include "core/whole_file.h"
#include "history/data/price_history_file.h"
#include "investments/data/investment_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_recompute.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "prices/data/ticker_register.h"
#include "utilities/data/note_pad_file.h"

namespace quorbit {
namespace {

struct SampleInvestment {
    // A reference and not a copy, so the type object must outlive the sample.
    const InvestmentType& type;
    std::array<std::string_view, HeaderRecordCount>
        header;  // name, held by, risk, ticker, comments, reinvested
    std::vector<Transaction> transactions;
    Valuation valuation;
};

// The figures are chosen to agree with the texts. The stock's purchases and its sale, entered as a
// negative quantity, leave 100 + 50 - 30 = 120 shares. The ten bonds pay 350 twice a year, 700 in
// all, which is 7% of 10 x 1000. A change to a transaction has to keep such sums and the comments
// beside them in step.
std::vector<SampleInvestment> sampleInvestments() {
    return {
        {StockType,
         {"TUTORIAL STEEL COMPANY", "JOINT", "5/G", "TSTL", "A SAMPLE STOCK: TWO PURCHASES, A SALE",
          "AND CASH DIVIDENDS", "N"},
         {{"01/02/90", 100, 20, 35, 0},
          {"07/02/90", 0, 0, 0, 50},
          {"01/02/91", 0, 0, 0, 55},
          {"06/03/91", 50, 24, 25, 0},
          {"12/02/91", -30, 28, 20, 0},
          {"07/01/92", 0, 0, 0, 60}},
         {26.5f}},
        {BondType,
         {"TUTORIAL CITY 7% BOND 2001", "JOINT", "2/B", "", "TEN BONDS BOUGHT BELOW PAR",
          "INTEREST TWICE A YEAR", "N"},
         {{"03/01/90", 10, 980, 50, 0},
          {"09/01/90", 0, 0, 0, 350},
          {"03/01/91", 0, 0, 0, 350},
          {"09/03/91", 0, 0, 0, 350}},
         {1010}},
        {FixedCurrencyType,
         {"TUTORIAL SAVINGS CERTIFICATE", "JOINT", "1/M", "", "INTEREST ADDED TO THE DEPOSIT", "", "Y"},
         {{"02/01/90", 5000, 1, 0, 0}, {"02/01/91", 0, 0, 0, 400}, {"02/03/92", 0, 0, 0, 430}},
         {}},
        {AppreciableCurrencyType,
         {"TUTORIAL LAKE COTTAGE", "JOINT", "3/L", "", "A SMALL HOUSE, VALUED BY ESTIMATE", "", "N"},
         {{"04/02/90", 60000, 1, 1200, 0}, {"10/01/90", 0, 0, 800, 0}, {"10/01/91", 0, 0, 850, 0}},
         {0, false, 0, 72000}},
    };
}

// S1, B1, D1 and P1 are typed out here, while writeInvestment gets the real file names from
// assignInvestmentFileName. A change to the samples or to the naming must be carried over to this
// text by hand.
constexpr std::array<std::string_view, 9> NotePadLines{
    "WELCOME TO THE TUTORIAL ACCOUNT.",
    "IT HOLDS ONE INVESTMENT OF EACH TYPE: A STOCK (S1), A BOND (B1),",
    "A SAVINGS CERTIFICATE (D1) AND A COTTAGE (P1).",
    "TRY THE SCREEN REPORTS (4 ON THE ACCOUNT MASTER MENU) FOR THE PORTFOLIO,",
    "THE RATE OF RETURN (6) OF THE STOCK, AND ADD A TRANSACTION TO THE BOND",
    "THROUGH THE EDITING MENU (3).",
    "THE DATES OF THIS ACCOUNT ARE MONTH/DAY/YEAR WHATEVER THE DATE STYLE.",
    "DELETE THE ACCOUNT FROM THE INTRODUCTORY MENU WHEN YOU ARE DONE;",
    "THE SUPPLEMENTARY PROGRAMS CAN INSTALL IT AGAIN.",
};

// Must run in the account's directory. The inner block ends the life of the investment file, after
// its flush, before the portfolio record is written; the totals come from the sample in memory, so
// nothing is read back from the file.
void writeInvestment(Drive& drive, const SampleInvestment& sample, std::uint64_t portfolioRecord) {
    const std::optional<std::string> name = assignInvestmentFileName(drive, sample.type);
    if (!name) throw FileError("no free investment number in a new account");
    {
        InvestmentFile file(drive, *name);
        // The header records are numbered from 1 and the array from 0, hence i + 1.
        for (std::size_t i = 0; i < HeaderRecordCount; ++i)
            file.writeHeaderRecord(static_cast<HeaderRecord>(i + 1), sample.header[i]);
        for (const Transaction& transaction : sample.transactions) file.appendTransaction(transaction);
        file.flush();
    }
    // Entry 6 is the reinvested flag, because the comments take two entries, 4 and 5. Of the
    // samples only the savings certificate has "Y".
    const TransactionTotals totals =
        totalTransactions(sample.transactions, sample.type, sample.header[6] == "Y");
    const PortfolioIdentity identity{std::string(sample.header[0]), *name, std::string(sample.header[2]),
                                     std::string(sample.header[3])};
    writePortfolioRecord(
        drive, portfolioRecord,
        recomputedPortfolioRecord(totals, sample.type, identity, sample.valuation, std::nullopt));
}

// The tickers of the tutorial's investments, priced as its portfolio values
// them, so that the update of all accounts from the register finds them. A
// ticker the register holds already keeps its price unless it has none.
void registerTickers(Drive& drive, const CalendarDate& today) {
    for (const SampleInvestment& sample : sampleInvestments()) {
        const std::string_view ticker = sample.header[3];
        // Of the four samples only the stock gets past this line: the other three have an empty
        // ticker.
        if (ticker.empty() || sample.valuation.price == 0) continue;
        // The record number is carried out of the block so that the TickerRegister object is gone
        // before setRegisterPriceAndRecord works on the drive itself.
        std::optional<std::uint64_t> unpriced;
        {
            TickerRegister tickers(drive);
            tickers.add(ticker, sample.header[0]);
            const std::optional<std::uint64_t> record = tickers.find(ticker);
            if (record && tickers.read(*record).price == 0) unpriced = record;
        }
        if (unpriced) setRegisterPriceAndRecord(drive, *unpriced, ticker, sample.valuation.price, today);
    }
}

}  // namespace

long installTutorialAccount(Drive& drive, const CalendarDate& today) {
    drive.changeDirectory(DataDirectory);
    const std::vector<std::string> store = readAllRecords(drive, "STORE", AccountRecordLength);
    for (const std::string& bytes : store) {
        const AccountRecord record = decodeAccountRecord(bytes);
        // A deleted account of this name does not count, so the tutorial can be installed again
        // after it was deleted.
        if (!isDeleted(record) && trimmedName(record) == TutorialAccountName)
            throw TutorialRefused("the account TUTORIAL is there already");
    }
    AccountStore accounts(drive);
    // The number an account created by hand would get: a directory left by
    // a deletion cut short is cleared, one of a lost record is kept.
    const long number = accounts.numberForNewAccount();
    if (number > HighestAccountNumber) throw TutorialRefused("no account number is free");
    // The names below are relative to the data directory, so it is made current again after the
    // work of the account store.
    drive.changeDirectory(DataDirectory);
    const std::string directory = accountDirectoryName(number);
    if (drive.exists(directory)) throw TutorialRefused("the directory " + directory + " is in the way");

    drive.makeDirectory(directory);
    drive.changeDirectory(directory);
    // Counted up before each use, so the portfolio records run from 1 for the stock to 4 for the
    // cottage, in the order of the samples.
    std::uint64_t portfolioRecord = 0;
    for (const SampleInvestment& sample : sampleInvestments())
        writeInvestment(drive, sample, ++portfolioRecord);
    std::vector<std::string> notes;
    notes.reserve(NotePadLines.size());
    // Each line is brought to NoteLineLength, the record length the note pad file is written with.
    for (std::string_view line : NotePadLines) notes.push_back(fixedText(line, NoteLineLength));
    replaceAllRecords(drive, NotePadFileName, "TEMP", NoteLineLength, notes);
    // Before the account list names the account: a stop here leaves at
    // worst a priced ticker no account holds yet.
    registerTickers(drive, today);

    accounts.writePassword(number, NoPassword);
    accounts.writeAccountRecord(number, TutorialAccountName);
    drive.changeDirectory(DataDirectory);
    return number;
}

}  // namespace quorbit
