#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

class Drive;

// The master price register TIK in the data directory: one 39-byte record
// per ticker, numbered from 1, shared by all accounts.
// Bytes 0-4 the ticker symbol (upper case, padded with blanks), bytes 5-34
// the investment name (padded with blanks), bytes 35-38 the price as an
// IEEE 754 single, little-endian; 0 means not yet priced. A record whose
// ticker begins with a blank is empty and skipped by every listing.
inline constexpr std::size_t TickerRecordLength = 39;
inline constexpr std::size_t TickerLength = 5;
inline constexpr std::size_t TickerNameLength = 30;
inline constexpr std::string_view TickerRegisterFile = "TIK";
// The work file one deletion builds before it takes the register's place.
inline constexpr std::string_view TickerWorkFile = "TEMPFILE";
// The number mask of a register price wherever one is shown.
inline constexpr std::string_view TickerPriceMask = "#,###.###";

struct TickerRecord {
    std::string ticker;  // always 5 bytes, trailing blanks kept
    std::string name;    // always 30 bytes, trailing blanks kept
    float price = 0;
};

// The bytes of a record; a longer ticker or name keeps its first characters.
std::string encodeTickerRecord(std::string_view ticker, std::string_view name, float price);
// Any bytes decode; fewer than 39 are taken as padded with zero bytes.
TickerRecord decodeTickerRecord(std::string_view bytes);
bool isEmptyRecord(const TickerRecord& record);
// A record matches a ticker when the two are the same without trailing blanks.
bool matchesTicker(const TickerRecord& record, std::string_view ticker);
// A typed ticker as the register holds it: upper case, at most 5 characters.
std::string registerForm(std::string_view ticker);
// The number of the first record that matches the ticker.
std::optional<std::uint64_t> findTicker(const std::vector<TickerRecord>& records, std::string_view ticker);

// More records than all accounts together could ever register (999
// accounts of 99 stocks and 99 bonds each, every ticker a different one):
// a register beyond it is damaged, and is refused from its length before a
// byte of it is read.
inline constexpr std::uint64_t MostTickerRecords = 1'000'000;

// The operations on the register. Each one makes the data directory
// current, opens the file for itself alone and changes back to the
// directory that was current, so callers inside an account stay there.
// Those that look at many records read the whole file in one pass. What a
// write changes is on the disk when it returns.
class TickerRegister {
public:
    explicit TickerRegister(Drive& drive) : drive_(drive) {}

    // The file length divided by 39, rounded to the nearest whole number: a
    // cut-off last record that still holds most of its bytes is listed (its
    // missing bytes read as zeros) and can be priced, which makes it whole.
    std::uint64_t count();
    TickerRecord read(std::uint64_t number);
    // Every record, record n at [n - 1], read in one pass without creating
    // the file: for the listing, the price entry and the update of all
    // accounts, which go through the register from its start.
    std::vector<TickerRecord> readAll();
    // The first record that matches the ticker.
    std::optional<std::uint64_t> find(std::string_view ticker);
    // Appends the ticker (in its register form) with the name and price 0
    // unless it is blank or already registered. True when it was written.
    bool add(std::string_view ticker, std::string_view name);
    // Rewrites the price of one record in place; the rest of it is kept byte
    // for byte.
    void setPrice(std::uint64_t number, float price);
    // Drops every record that matches the ticker, keeping the others in
    // order. The copy is built in the work file, flushed, and put in the
    // register's place in one step, so an interruption leaves the register
    // whole, old or new.
    void remove(std::string_view ticker);
    // Deletes the register file.
    void removeAll();

private:
    template <typename Operation>
    auto inDataDirectory(Operation operation);

    Drive& drive_;
};

}  // namespace quorbit
