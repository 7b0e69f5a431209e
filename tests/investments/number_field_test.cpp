/*
 * Pins down the stored forms of numbers and texts: a four-byte float followed by eight blanks, an
 * eight-byte double, a two-byte signed integer and text of fixed width. Most expectations are
 * bytes written out by hand, because a round trip alone would pass if encoder and decoder shared
 * the same mistake.
 */
#include "core/number_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "tests/investments/account_directory.h"

namespace quorbit {
namespace {

using testing::blanks;
using testing::hexBytes;

TEST(NumberFieldTest, HoldsAFloatInItsFirstFourBytesThenEightBlanks) {
    // 12.5 is 1.5625 * 2^3, which gives the float bits 41480000 in hexadecimal, stored with the
    // lowest byte first.
    EXPECT_EQ(encodeNumberField(12.5f), hexBytes("00 00 48 41") + blanks(8));
    EXPECT_EQ(encodeNumberField(-1.0f), hexBytes("00 00 80 BF") + blanks(8));
    EXPECT_EQ(encodeNumberField(83.0f), hexBytes("00 00 A6 42") + blanks(8));
}

TEST(NumberFieldTest, ReaderTakesOnlyTheFirstFourBytes) {
    // Whatever stands in bytes 4-11 (here the top of a 64-bit 12.5) is not
    // part of the number.
    EXPECT_EQ(decodeNumberField(hexBytes("00 00 48 41 00 00 29 40 FF FF FF FF")), 12.5f);
    EXPECT_EQ(decodeNumberField(hexBytes("00 00 48")), decodeNumberField(hexBytes("00 00 48 00")))
        << "missing bytes read as zeros";
    EXPECT_EQ(decodeNumberField(""), 0.0f);
}

TEST(NumberFieldTest, DoublesAreLittleEndianAndComeBackExactly) {
    EXPECT_EQ(encodeDouble(100.0), hexBytes("00 00 00 00 00 00 59 40"));
    EXPECT_EQ(encodeDouble(-100.0), hexBytes("00 00 00 00 00 00 59 C0"));
    // 1e300 and the smallest denormal lie outside the range of a float and -0.1 has no exact
    // float, so a detour through single precision would show here.
    for (const double value : {0.0, 12.5, -0.1, 1e300, std::numeric_limits<double>::denorm_min()})
        EXPECT_EQ(decodeDouble(encodeDouble(value)), value);
    // NaN is unequal even to itself, so it cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(decodeDouble(hexBytes("01 00 00 00 00 00 F8 7F"))));
}

TEST(NumberFieldTest, WholeNumbersOfSixteenBitsAreLittleEndianTwosComplement) {
    // 300 is 1 * 256 + 44, hence 2C 01. The last text needs its explicit length, since it begins
    // with a zero byte that would otherwise end it.
    const std::pair<std::int16_t, std::string> cases[] = {
        {300, "\x2C\x01"}, {-2, "\xFE\xFF"}, {32767, "\xFF\x7F"}, {-32768, std::string("\x00\x80", 2)}};
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(encodeInt16(value), bytes) << value;
        EXPECT_EQ(decodeInt16(bytes), value) << value;
    }
    EXPECT_EQ(decodeInt16("\x07"), 7) << "a missing byte reads as zero";
    EXPECT_EQ(decodeInt16(""), 0);
}

TEST(NumberFieldTest, ToSingleSaturatesInsteadOfOverflowing) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(toSingle(1e300), infinity);
    EXPECT_EQ(toSingle(-1e300), -infinity);
    EXPECT_EQ(toSingle(1650.0), 1650.0f);
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

TEST(NumberFieldTest, TextFieldsArePaddedOrCutAndShortRecordsReadAsZeros) {
    EXPECT_EQ(fixedText("S12", 4), "S12 ");
    EXPECT_EQ(fixedText("TOOLONG", 4), "TOOL");
    // Only two bytes are left from offset 4, so zeros fill the field; an offset past the end gives
    // zeros alone.
    EXPECT_EQ(fieldAt("ABCDEF", 4, 4), std::string("EF\0\0", 4));
    EXPECT_EQ(fieldAt("AB", 9, 2), std::string(2, '\0'));
    EXPECT_EQ(storedText(std::string("S12 \0\0 ", 7)), "S12");
    EXPECT_EQ(storedText(std::string("A\0B  ", 5)), std::string("A\0B", 3)) << "only the padding goes";
    EXPECT_EQ(storedText("    "), "");
}

}  // namespace
}  // namespace quorbit
