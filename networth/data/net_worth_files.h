#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_field.h"

namespace quorbit {

class Drive;

// The two files of personal net worth in the account directory, random
// access, records numbered from 1:
//   ASSETS  63 bytes: 0-38 the asset item, 39-50 the cost, 51-62 the market value
//   LIABIL  51 bytes: 0-38 the liability item, 39-50 the amount
// Items are left-justified and blank-padded; each amount is a number field
// (a 32-bit number and eight blanks, see number_field.h). A record whose
// item begins with a blank is empty: a deleted record is the item " " with
// zero amounts and keeps its number. Records are never moved or removed.
struct NetWorthFileLayout {
    std::string_view name;
    std::size_t amountCount;
    // A file of more records is damaged: its readers refuse it from its
    // length before any of it is read.
    std::uint64_t mostRecords;
    constexpr std::size_t recordLength() const;
};

inline constexpr std::size_t NetWorthItemLength = 39;
constexpr std::size_t NetWorthFileLayout::recordLength() const {
    return NetWorthItemLength + amountCount * NumberFieldLength;
}
// The asset file holds no more records than this; the entry of liabilities
// sets no limit, so theirs is one that no household's list comes near.
inline constexpr std::uint64_t MaxAssetRecords = 40;
inline constexpr std::uint64_t MostLiabilityRecords = 10'000;
inline constexpr NetWorthFileLayout AssetFile{"ASSETS", 2, MaxAssetRecords};
inline constexpr NetWorthFileLayout LiabilityFile{"LIABIL", 1, MostLiabilityRecords};

// One record: an asset's cost and market value, or a liability's amount
// (the second amount is then unused and 0).
struct NetWorthRecord {
    std::string item;  // always 39 bytes, trailing blanks kept
    std::array<float, 2> amounts{};
};

// The bytes of a record; a longer item is cut to 39 characters.
std::string encodeNetWorthRecord(const NetWorthFileLayout& layout, std::string_view item,
                                 const std::array<float, 2>& amounts);
// Any bytes decode; a short record is taken as padded with zero bytes.
NetWorthRecord decodeNetWorthRecord(const NetWorthFileLayout& layout, std::string_view bytes);
bool isEmptyItem(const NetWorthRecord& record);
// What a deletion writes.
NetWorthRecord deletedNetWorthRecord();

// Every whole record of the file in the current directory, read without
// creating it (a missing file has none); a file of more than the layout's
// most records is refused. Throws FileError.
std::vector<NetWorthRecord> readNetWorthFile(Drive& drive, const NetWorthFileLayout& layout);

// The file as the dialogues work on it: opened (a missing file is made
// empty) for each operation alone, so nothing stays open when a screen
// leaves. Every write is one whole record in one call, on the disk when it
// returns. Throws FileError.
class NetWorthFile {
public:
    NetWorthFile(Drive& drive, const NetWorthFileLayout& layout) : drive_(drive), layout_(layout) {}

    const NetWorthFileLayout& layout() const { return layout_; }
    std::uint64_t count();
    NetWorthRecord read(std::uint64_t number);
    void write(std::uint64_t number, const NetWorthRecord& record);

private:
    Drive& drive_;
    const NetWorthFileLayout& layout_;
};

}  // namespace quorbit
