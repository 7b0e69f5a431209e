// What a quote source answers is outside input: any bytes, as CSV or JSON,
// with any field names, give a positive finite price or a reason, never a
// crash, a hang or a read out of bounds; the settings text too.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "history/data/quote_source.h"

using namespace quorbit;
using fuzzing::broken;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::uint8_t choice = input.byte();
    QuoteSource source;
    source.format = choice % 2 ? QuoteFormat::Json : QuoteFormat::Csv;
    if (choice & 2) source.priceField = std::string(input.take(6));
    if (choice & 4) source.dateField = std::string(input.take(6));
    const QuoteReading reading = readQuoteAnswer(input.rest(), source);
    if (reading.price.has_value() == !reading.refusal.empty()) broken("a price or a reason, never both");
    if (reading.price && !(std::isfinite(*reading.price) && *reading.price > 0)) broken("a price is above 0");
    const QuoteSource settings = decodeQuoteSource(input.rest());
    if (!isValidQuoteTemplate(settings.urlTemplate)) broken("a kept template is a valid one");
    if (decodeQuoteSource(encodeQuoteSource(settings)).urlTemplate != settings.urlTemplate)
        broken("the settings read back as written");
    return 0;
}
