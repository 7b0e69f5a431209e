// The readers of the data files take whatever a file holds: a damaged or
// cut-short file gives whole records or a file error, never a crash, a hang
// or a read out of bounds.
#include <cstdint>
#include <string>

#include "accounts/data/account_store.h"
#include "core/whole_file.h"
#include "fuzz/fuzz_drive.h"
#include "fuzz/fuzz_input.h"
#include "history/data/price_history_file.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "platform/errors.h"
#include "prices/data/ticker_register.h"
#include "utilities/data/settings_file.h"

using namespace quorbit;
using fuzzing::broken;
using fuzzing::FuzzDrive;
using fuzzing::fuzzDrive;

// The first byte picks the reader by its remainder by 7 and the bytes after it become the file: a
// first byte of 9 gives 9 % 7 = 2, the LIMITED file. Empty input picks case 0 with an empty file.
// The drive lasts for the whole run, so files of earlier inputs stay on it; each case therefore
// overwrites its own file before reading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    FuzzDrive& fuzz = fuzzDrive();
    Drive& drive = *fuzz.drive;
    const std::uint8_t kind = input.byte();
    const std::string_view bytes = input.rest();
    // Only FileError counts as an answer. Any other exception leaves this function uncaught and
    // ends the run as a finding.
    try {
        switch (kind % 7) {
            case 0: {
                fuzz.put("FOLIO/ACNT1/PTF", bytes);
                drive.changeDirectory("\\FOLIO\\ACNT1");
                // The division drops a partial last record: with records of 108 bytes, a file of
                // 250 bytes must give 2, and the 34 bytes left over count for nothing.
                if (readPortfolio(drive).size() != bytes.size() / PortfolioRecordLength)
                    broken("the portfolio has one record per whole 108 bytes");
                break;
            }
            case 1: {
                fuzz.put("FOLIO/ACNT1/S1", bytes);
                drive.changeDirectory("\\FOLIO\\ACNT1");
                const auto contents = readInvestmentFile(drive, "S1");
                // An empty result is accepted as it is; the count is checked only when the reader
                // gives contents.
                if (contents && contents->transactions.size() !=
                                    transactionCountOf(bytes.size() / InvestmentRecordLength))
                    broken("an investment has one transaction per whole record after its header");
                break;
            }
            case 2: {
                fuzz.put("FOLIO/ACNT1/LIMITED", bytes);
                drive.changeDirectory("\\FOLIO\\ACNT1");
                for (const Subportfolio& s : listSubportfolios(drive))
                    if (s.code() < 0 || s.code() > 9) broken("a subportfolio code is 0 to 9");
                break;
            }
            case 3: {
                fuzz.put("FOLIO/STORE", bytes);
                // PASSWORD gets the first half of the same bytes, so an account counted in STORE
                // may have no password record behind it.
                fuzz.put("FOLIO/PASSWORD", bytes.substr(0, bytes.size() / 2));
                drive.changeDirectory("\\FOLIO");
                AccountStore store(drive);
                const long count = store.accountCount();
                // The count comes from the fuzzed file, so at most 50 accounts are read to keep
                // each input quick. What is read is dropped: the calls only have to return or
                // throw FileError.
                for (long n = 1; n <= count && n <= 50; ++n) {
                    store.readAccountRecord(n);
                    store.readPassword(n);
                }
                store.freeAccountNumber();
                break;
            }
            case 4: {
                fuzz.put("FOLIO/TIK", bytes);
                drive.changeDirectory("\\FOLIO");
                TickerRegister tickers(drive);
                const std::uint64_t count = tickers.count();
                for (std::uint64_t n = 1; n <= count && n <= 50; ++n) tickers.read(n);
                // Whether the ticker is found does not matter, only that the search ends.
                tickers.find("ABC");
                break;
            }
            case 5: {
                fuzz.put("FOLIO/PRICEHIS", bytes);
                drive.changeDirectory("\\FOLIO");
                const PriceHistory history = readPriceHistory(drive);
                // An upper bound, not an equality as for the portfolio: the reader may give fewer
                // prices than there are records.
                if (history.size() > bytes.size() / HistoryRecordLength)
                    broken("a dated price per whole record at most");
                // Written as !(x > 0) so that NaN fails too; x <= 0 would be false for NaN and let
                // it through.
                for (const DatedPrice& price : history.all())
                    if (!(price.price > 0) || decodeHistoryRecord(encodeHistoryRecord(price)) != price)
                        broken("every price read is above 0 and writes back as it was read");
                // The same file is read again as raw records, so the check also meets those that
                // gave no price.
                checkPriceHistoryRecords(readAllRecords(drive, PriceHistoryFile, HistoryRecordLength));
                break;
            }
            default: {
                fuzz.put("FOLIO/SETIT", bytes);
                drive.changeDirectory("\\FOLIO");
                readSettings(drive);
                break;
            }
        }
    } catch (const FileError&) {
        // A file the program cannot use is reported; that is an answer.
    }
    return 0;
}
