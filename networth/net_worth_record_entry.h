#pragma once
#include <cstdint>

#include "networth/net_worth_record_kinds.h"

namespace quorbit {

class App;

// The entry of one record at its number: the item (at most 39 characters),
// the amounts, the chance to start again, then the record written whole in
// one call. False, with nothing written, when the asset file's limit of 40
// records stops it.
bool enterNetWorthRecord(App& app, const NetWorthRecordKind& kind, NetWorthFile& file, std::uint64_t number);

// A record as a change or a deletion shows it: an empty line, the heading,
// a rule of double lines and the record.
void showNetWorthRecord(App& app, const NetWorthRecordKind& kind, std::uint64_t number,
                        const NetWorthRecord& record);

}  // namespace quorbit
