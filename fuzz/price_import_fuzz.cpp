// The price import takes whatever a CSV file holds: every line is taken or
// refused with a reason, the counts add up, and the register it would write
// has one whole record per ticker, never a crash or a read out of bounds.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "tools/data/price_import.h"

using namespace quorbit;
using fuzzing::broken;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::vector<TickerRecord> tickers{decodeTickerRecord(encodeTickerRecord("ACME", "ACME STEEL", 1)),
                                            decodeTickerRecord(encodeTickerRecord("ZED", "", 0))};
    const PriceImportPlan plan = planPriceImport(input.rest(), tickers);
    if (plan.matched + plan.added + plan.refused + plan.historyOnly != plan.lines.size())
        broken("every line is counted once");
    for (const PriceLine& line : plan.lines) {
        if ((line.outcome == PriceLineOutcome::Refused) == refusalText(line).empty())
            broken("a refused line has a reason, a line taken none");
        if (line.outcome != PriceLineOutcome::Refused &&
            !(line.price > 0 && line.price <= HighestImportedPrice))
            broken("a price taken is above 0 and within the limit");
    }
    const std::vector<std::string> records = importedRegister(tickers, plan);
    if (records.size() != tickers.size() + plan.added) broken("one record per ticker added");
    for (const std::string& record : records)
        if (record.size() != TickerRecordLength) broken("every record is whole");
    return 0;
}
