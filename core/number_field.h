#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quorbit {

// Byte-level pieces shared by the record formats of the investment files,
// the portfolio, the net worth files, the account list and the settings.
// Every number is little-endian whatever the host (IEEE 754 for fractions,
// two's complement for whole numbers); every text field is left-justified
// and padded with blanks.

// A number field: 12 bytes, a 32-bit number in bytes 0-3 and eight blanks.
// 12.5 is 00 00 48 41 20 20 20 20 20 20 20 20.
inline constexpr std::size_t NumberFieldLength = 12;

std::string encodeNumberField(float value);
// Takes the first 4 bytes only; missing bytes read as zeros. Any bit
// pattern decodes, NaN and infinities included.
float decodeNumberField(std::string_view bytes);

// The 8 bytes of a 64-bit number, and back (missing bytes read as zeros).
std::string encodeDouble(double value);
// The bytes taken as padded with zeros to 8.
double decodePaddedDouble(std::string_view bytes);
// Every transaction of every report is decoded here: a whole field on a
// little-endian machine is its own value, without a call.
inline double decodeDouble(std::string_view bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        if (bytes.size() >= sizeof(double)) {
            double value;
            std::memcpy(&value, bytes.data(), sizeof value);
            return value;
        }
    }
    return decodePaddedDouble(bytes);
}
// The 4 bytes of a 32-bit number, and back (missing bytes read as zeros).
std::string encodeSingle(float value);
float decodeSingle(std::string_view bytes);

// The 2 bytes of a 16-bit whole number, and back (missing bytes read as
// zeros): 300 is 2C 01, -2 is FE FF.
std::string encodeInt16(std::int16_t value);
std::int16_t decodeInt16(std::string_view bytes);

// A double as a 32-bit number without undefined behaviour: values beyond
// the range of a float become an infinity of the same sign, NaN stays NaN.
float toSingle(double value);

// The text left-justified in a field of the width, blank-padded; a longer
// text is cut to the width.
std::string fixedText(std::string_view text, std::size_t width);
// A stored text as readers take it: without its trailing blanks, and
// without the zero bytes that pad a record cut short (no writer pads with
// zeros).
std::string storedText(std::string_view field);
// The field of the width starting at the offset, as stored (bytes beyond the
// end of a short record read as zeros).
std::string fieldAt(std::string_view record, std::size_t offset, std::size_t width);

}  // namespace quorbit
