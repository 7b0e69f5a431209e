#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "prices/data/ticker_register.h"

namespace quorbit {

class Drive;

// The register records as one update of all accounts holds them: read in
// one pass from TIK in the data directory, without creating the file (a
// missing register has none). The count is rounded as everywhere else, so a
// cut-off last record is there, its missing bytes zeros. The directory that
// was current is current again afterwards. Throws FileError.
std::vector<TickerRecord> loadTickerRecords(Drive& drive);

// What the search of the register for one portfolio ticker meets first. The
// search reads from record 1, skips empty records, stops the whole update at
// a price of 0 and otherwise at the first record of the ticker; so a zero
// price lying before the ticker, or anywhere when the ticker is not there,
// is what it meets.
struct RegisterLookup {
    enum class Outcome { Found, NotFound, ZeroPrice };
    Outcome outcome = Outcome::NotFound;
    float price = 0;
};

// The register searched in memory: the answer of the search above for any
// ticker without reading the records again.
class RegisterPrices {
public:
    explicit RegisterPrices(const std::vector<TickerRecord>& records);
    // The ticker as the portfolio holds it; trailing blanks do not count.
    RegisterLookup lookUp(std::string_view ticker) const;

private:
    struct First {
        std::size_t position;
        float price;
    };
    std::unordered_map<std::string, First> first_;
    std::size_t firstZero_;
};

// How an update of all accounts ended, when no file operation failed.
struct AccountsUpdate {
    enum class End { Complete, ZeroPrice };
    End end = End::Complete;
    // The account directory of the last account reached ("ACNT7"), empty
    // when none was.
    std::string lastAccountDirectory;
};

// What the screen shows while the update runs.
struct AccountsUpdateWatch {
    // Each account reached, before its portfolio is read.
    std::function<void(const std::string& accountDirectory)> account;
    // Each priced portfolio record, before the register is searched for it.
    std::function<void()> lookUp;
};

// Carries the register's prices into the PTF of every account of the
// account list: deleted accounts ("!" names) are passed over; in each
// portfolio the records of currency investments (file name D or P) and
// records with a blank ticker are left alone, and each other record whose
// ticker the register prices gets that price as its current price, written
// back in place as soon as it is found (only the current price's number
// field changes, and a record that already holds it is not written again).
// A zero price met by a search ends the update at once: what was written
// stays. A failure (an account directory that is not there, a disk error)
// throws FileError; every record written before it keeps its new price and
// no record is ever half written. Every portfolio written is flushed to the
// disk once all are written, before the update returns, so a power loss
// after the screen says it is done loses nothing. Starts from the data
// directory and leaves the last account's directory current.
AccountsUpdate updateAllAccountPrices(Drive& drive, const RegisterPrices& prices,
                                      const AccountsUpdateWatch& watch = {});

}  // namespace quorbit
