// Every figure lays out by every mask: a value that fits fills the mask's
// width exactly, one that does not is marked with "%", and nothing else.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/number_layout.h"
#include "fuzz/fuzz_input.h"

using namespace quorbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::string_view raw = input.take(sizeof(double));
    double value = 0;
    std::memcpy(&value, raw.data(), raw.size());
    const std::uint8_t shape = input.byte();
    const Precision precision = shape & 1 ? Precision::Single : Precision::Double;
    // A mask as the screens write them: digit places, perhaps a comma, perhaps decimals.
    std::string mask(1 + (shape >> 1) % 10, '#');
    if (shape & 0x20) mask.insert(mask.size() > 1 ? 1 : 0, ",");
    if (const int decimals = (shape >> 6) % 4; decimals > 0) mask += "." + std::string(decimals, '#');
    const std::string laid = formatWithMask(value, mask, precision);
    if (laid.empty() || (laid.front() != '%' && laid.size() != mask.size()))
        fuzzing::broken("a figure that fits fills its mask, one that does not is marked");
    if (laid.front() == '%' && std::isfinite(value) && std::fabs(value) < 1.0 && mask.size() > 6)
        fuzzing::broken("a small figure fits");
    // Any text as a mask: nothing but an answer.
    formatWithMask(value, input.rest(), precision);
    plainNumber(value, precision);
    return 0;
}
