/*
 * Turns numbers and text into the fixed-width byte fields of records and back. Each number is
 * recast as an unsigned integer of its own size, and two templates move that integer to and from
 * bytes, so the encoder and decoder of a width are bit-for-bit inverses. Input that is too short
 * is filled up, not refused, and nothing is kept between calls.
 */
#include "core/number_field.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace quorbit {

namespace {

template <typename Unsigned>
std::string littleEndian(Unsigned bits) {
    std::string bytes(sizeof(Unsigned), '\0');
    // Shifting takes the lowest byte first whatever the host's own order: the 16-bit value 258
    // becomes 02 01.
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu));
    return bytes;
}

template <typename Unsigned>
Unsigned fromLittleEndian(std::string_view bytes) {
    // Every record of every report goes through here: on a little-endian
    // machine a whole field is its own value.
    if constexpr (std::endian::native == std::endian::little) {
        if (bytes.size() >= sizeof(Unsigned)) {
            // Copied, not read through a cast pointer, because a field may start at an address not
            // aligned for the type.
            Unsigned whole;
            std::memcpy(&whole, bytes.data(), sizeof(Unsigned));
            return whole;
        }
    }
    // A missing byte leaves its bits zero, so a lone 2C reads as 44. The cast through unsigned
    // char keeps a byte of 80 or more from spreading its sign over the higher bits.
    Unsigned bits = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned) && i < bytes.size(); ++i)
        bits = static_cast<Unsigned>(
            bits | (static_cast<Unsigned>(static_cast<unsigned char>(bytes[i])) << (8 * i)));
    return bits;
}

}  // namespace

std::string encodeSingle(float value) { return littleEndian(std::bit_cast<std::uint32_t>(value)); }

float decodeSingle(std::string_view bytes) {
    return std::bit_cast<float>(fromLittleEndian<std::uint32_t>(bytes));
}

std::string encodeDouble(double value) { return littleEndian(std::bit_cast<std::uint64_t>(value)); }

double decodePaddedDouble(std::string_view bytes) {
    return std::bit_cast<double>(fromLittleEndian<std::uint64_t>(bytes));
}

std::string encodeInt16(std::int16_t value) { return littleEndian(static_cast<std::uint16_t>(value)); }

std::int16_t decodeInt16(std::string_view bytes) {
    return static_cast<std::int16_t>(fromLittleEndian<std::uint16_t>(bytes));
}

std::string encodeNumberField(float value) {
    return encodeSingle(value) + std::string(NumberFieldLength - sizeof(float), ' ');
}

float decodeNumberField(std::string_view bytes) { return decodeSingle(bytes.substr(0, sizeof(float))); }

float toSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // Compared as doubles before the cast, so even a value just above the largest float becomes
    // infinity.
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string fixedText(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

std::string storedText(std::string_view field) {
    // A plain loop: every header of every investment comes through here, and
    // find_last_not_of looks each blank up in its set of two.
    std::size_t end = field.size();
    while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == '\0')) --end;
    return std::string(field.substr(0, end));
}

std::string fieldAt(std::string_view record, std::size_t offset, std::size_t width) {
    // An offset past the end would make substr throw, so it gives an empty field instead. Width 4
    // at offset 8 of a 10-byte record gives two stored bytes and two zeros.
    std::string field(offset < record.size() ? record.substr(offset, width) : std::string_view());
    field.resize(width, '\0');
    return field;
}

}  // namespace quorbit
