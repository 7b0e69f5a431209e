/*
 * Checks how numbers become text, against tables of values and the exact text expected for each.
 * One parameterized test sends a value and a mask through formatWithMask, and the tables
 * instantiated for it cover field widths, rounding at halves, zeros and extreme sizes. A second
 * one checks plainNumber and derives the expected result of numberText from the same row. Single
 * tests at the side cover the precision argument, values that are not finite, and integer
 * arguments.
 */
#include "core/number_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quorbit {
namespace {

// One row of the mask tables. The value is a double, but a float literal widens to it without
// change, so 2.675f arrives as 2.67499995... and not as the double nearest to 2.675.
struct MaskCase {
    double value;
    const char* mask;
    // The whole field, blanks included. A result shorter than the mask is filled with blanks on
    // the left; a longer one keeps all its digits behind a "%". With the nine positions of
    // "##,###.##", 1234.5 gives " 1,234.50", while 123456 needs ten and gives "%123,456.00".
    const char* expected;
};

// GoogleTest finds this through the namespace of MaskCase, so it has to stay beside the struct;
// otherwise a failure would print the row as raw bytes.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.value << " by \"" << c.mask << "\""; }

// Holds no state: it ties the one test body to the row type. Further tables need only an
// instantiation, under a prefix not yet used for this suite.
class MaskLayout : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskLayout, WritesTheField) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(formatWithMask(c.value, c.mask), c.expected);
}

// Values are floats, as the amounts of the program are.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, MaskLayout,
    ::testing::Values(MaskCase{12345.678f, "##,###.##", "12,345.68"},
                      MaskCase{1234.5f, "##,###.##", " 1,234.50"}, MaskCase{0.5f, "##,###.##", "     0.50"},
                      MaskCase{-1234.5f, "##,###.##", "-1,234.50"},
                      MaskCase{123456.0f, "##,###.##", "%123,456.00"},
                      MaskCase{1234567.5f, "#,###,###", "1,234,568"},
                      MaskCase{999.4f, "#,###,###", "      999"}, MaskCase{100.0f, "###.#", "100.0"},
                      MaskCase{1000.0f, "###.#", "%1000.0"}, MaskCase{7.0f, "###", "  7"}));

// The minus sign and the commas take positions like digits do. In "###", -99 just fits, but -100
// needs four positions and becomes "%-100". In the eleven positions of "####,###.##", -123456
// fills the field exactly, and 1234567 needs twelve.
INSTANTIATE_TEST_SUITE_P(
    MasksInUse, MaskLayout,
    ::testing::Values(
        MaskCase{5.0f, "#", "5"}, MaskCase{0.0f, "#", "0"}, MaskCase{12.0f, "#", "%12"},
        MaskCase{-5.0f, "#", "%-5"}, MaskCase{999.0f, "###", "999"}, MaskCase{-99.0f, "###", "-99"},
        MaskCase{-100.0f, "###", "%-100"}, MaskCase{12.34f, "###.##", " 12.34"},
        MaskCase{-0.25f, "###.##", " -0.25"}, MaskCase{999.999f, "###.##", "%1000.00"},
        MaskCase{1234.56f, "####.#", "1234.6"}, MaskCase{-0.04f, "####.#", "   0.0"},
        MaskCase{99.5f, "####.##", "  99.50"}, MaskCase{1.2345f, "#,###.###", "    1.235"},
        MaskCase{1234.5f, "#,###.###", "1,234.500"}, MaskCase{12345.0f, "#,###.###", "%12,345.000"},
        MaskCase{12345.678f, "##,###.###", "12,345.678"}, MaskCase{-1234.5f, "##,###.###", "-1,234.500"},
        MaskCase{123456.78f, "###,###.##", "123,456.78"}, MaskCase{-12345.0f, "###,###.##", "-12,345.00"},
        MaskCase{0.001f, "###,###.###", "      0.001"}, MaskCase{-99999.5f, "###,###.###", "-99,999.500"},
        MaskCase{999999.0f, "####,###.##", " 999,999.00"}, MaskCase{-123456.0f, "####,###.##", "-123,456.00"},
        MaskCase{1234567.0f, "####,###.##", "%1,234,567.00"}, MaskCase{-999999.0f, "#,###,###", " -999,999"},
        MaskCase{-1000000.0f, "#,###,###", "%-1,000,000"},
        MaskCase{1234567.0f, "#,###,###.##", "1,234,567.00"}, MaskCase{-0.5f, "#,###,###.##", "       -0.50"},
        MaskCase{12345678.0f, "##,###,###.##", "12,345,678.00"},
        MaskCase{-1234567.0f, "##,###,###.##", "-1,234,567.00"},
        MaskCase{0.0f, "##,###,###.##", "         0.00"}));

// Where the integer part is 0 and the "-" takes the last position, there is
// no room for the "0".
INSTANTIATE_TEST_SUITE_P(ZeroBeforeThePoint, MaskLayout,
                         ::testing::Values(MaskCase{0.5f, "#.##", "0.50"}, MaskCase{-0.5f, "#.##", "-.50"},
                                           MaskCase{-0.5f, "##.##", "-0.50"}, MaskCase{0.75f, ".##", ".75"},
                                           MaskCase{-0.75f, ".##", "%-0.75"}, MaskCase{0.4f, "#", "0"}));

// Halves go away from zero, judged on the decimal the user sees: 2.675f is
// 2.67499995... in binary but shows as 2.68.
INSTANTIATE_TEST_SUITE_P(
    RoundingAtHalves, MaskLayout,
    ::testing::Values(MaskCase{2.675f, "#.##", "2.68"}, MaskCase{-2.675f, "#.##", "%-2.68"},
                      MaskCase{-2.675f, "##.##", "-2.68"}, MaskCase{1.005f, "#.##", "1.01"},
                      MaskCase{0.125f, "#.##", "0.13"}, MaskCase{-0.125f, "##.##", "-0.13"},
                      MaskCase{2.5f, "#", "3"}, MaskCase{-2.5f, "##", "-3"}, MaskCase{1.5f, "#", "2"},
                      MaskCase{0.5f, "#", "1"}, MaskCase{0.49f, "#", "0"},
                      MaskCase{99.995f, "##.##", "%100.00"}, MaskCase{999.95f, "#,###.#", "1,000.0"},
                      MaskCase{0.0005f, "#.###", "0.001"}, MaskCase{0.00049f, "#.###", "0.000"}));

// A value that rounds to zero is zero: no "-0.00" on a statement.
INSTANTIATE_TEST_SUITE_P(RoundedZero, MaskLayout,
                         ::testing::Values(MaskCase{-0.001f, "##.##", " 0.00"}, MaskCase{-0.0, "###", "  0"},
                                           MaskCase{-0.4f, "#", "0"}));

// The digits come from the shortest decimal that stands for the value, with zeros after them, and
// not from the exact binary value: -1e20f is really -100000002004087734272, yet shows a 1 and
// twenty zeros.
INSTANTIATE_TEST_SUITE_P(HugeAndTiny, MaskLayout,
                         ::testing::Values(MaskCase{3.4028235e38f, "#,###,###",
                                                    "%340,282,350,000,000,000,000,000,000,000,000,000,000"},
                                           MaskCase{-1e20f, "###.#", "%-100000000000000000000.0"},
                                           MaskCase{1e-30f, "##,###.##", "     0.00"},
                                           MaskCase{std::numeric_limits<double>::denorm_min(), "#.####",
                                                    "0.0000"}));

TEST(MaskLayoutOfDoubles, AValueHeldInDoublePrecisionKeepsItsDigits) {
    // 1234567.875 is also exactly a float, whose shortest text is 1234567.9.
    EXPECT_EQ(formatWithMask(1234567.875, "##,###,###.####", Precision::Double), " 1,234,567.8750");
    // The same value and mask as above without the third argument: the shortest float text,
    // 1234567.9, is filled up to four decimals.
    EXPECT_EQ(formatWithMask(1234567.875, "##,###,###.####"), " 1,234,567.9000");
    EXPECT_EQ(formatWithMask(12345678.1234, "##,###,###.####", Precision::Double), "12,345,678.1234");
    // Not exactly a float: read as the double it is, whatever the caller says.
    EXPECT_EQ(formatWithMask(12345678.1234, "##,###,###.####"), "12,345,678.1234");
    // The double 2.675 also lies slightly below the half, so rounding its binary value would give
    // 2.67.
    EXPECT_EQ(formatWithMask(2.675, "#.##", Precision::Double), "2.68");
    EXPECT_EQ(formatWithMask(0.1 + 0.2, "#.##", Precision::Double), "0.30");
    // A mask without a comma groups nothing, however long the number: a 1 and 300 zeros follow the
    // "%".
    EXPECT_EQ(formatWithMask(1e300, "#", Precision::Double), "%1" + std::string(300, '0'));
}

// The stars are as many as the mask has characters, point and comma included, and the sign of an
// infinity is dropped. An empty mask still gives one star.
TEST(MaskLayoutOfNonNumbers, NotANumberAndInfinitiesFillTheFieldWithStars) {
    EXPECT_EQ(formatWithMask(std::numeric_limits<double>::quiet_NaN(), "##,###.##"), "*********");
    EXPECT_EQ(formatWithMask(std::numeric_limits<double>::infinity(), "###"), "***");
    EXPECT_EQ(formatWithMask(-std::numeric_limits<double>::infinity(), "###.#", Precision::Double), "*****");
    EXPECT_EQ(formatWithMask(std::numeric_limits<double>::quiet_NaN(), ""), "*") << "never an empty field";
}

struct PlainCase {
    double value;
    // Starts with a blank or "-" for the sign and must end in a blank, because the test cuts off
    // the last character to get the text for numberText.
    const char* plain;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.value; }

// A suite of its own, since a parameterized fixture has a single parameter type.
class PlainLayout : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainLayout, PlainNumberHasATrailingBlankAndNumberTextHasNone) {
    const PlainCase& c = GetParam();
    EXPECT_EQ(plainNumber(c.value), c.plain);
    const std::string plain = c.plain;
    // Only the trailing blank goes; the sign position stays, so 12 is " 12" here.
    EXPECT_EQ(numberText(c.value), plain.substr(0, plain.size() - 1));
}

// Seven significant digits are kept, and no zero stands before the point. Rounding comes before
// the choice of form: 9999999.5 becomes 10000000, one digit too many, and so " 1E+07 ". Small
// values stay plain up to seven decimals: .0000001 does, while 0.00000015 would need eight and
// turns to 1.5E-07.
INSTANTIATE_TEST_SUITE_P(
    Forms, PlainLayout,
    ::testing::Values(PlainCase{12, " 12 "}, PlainCase{5, " 5 "}, PlainCase{-3, "-3 "},
                      PlainCase{0.5, " .5 "}, PlainCase{-0.25, "-.25 "}, PlainCase{0, " 0 "},
                      PlainCase{-0.0, " 0 "}, PlainCase{100, " 100 "}, PlainCase{2.50f, " 2.5 "},
                      PlainCase{0.1f, " .1 "}, PlainCase{123.456f, " 123.456 "},
                      PlainCase{1234567, " 1234567 "}, PlainCase{1234567.8, " 1234568 "},
                      PlainCase{9999999.5, " 1E+07 "}, PlainCase{12345678, " 1.234568E+07 "},
                      PlainCase{-10000000, "-1E+07 "}, PlainCase{1.2345675f, " 1.234568 "},
                      PlainCase{3.4028235e38f, " 3.402824E+38 "}, PlainCase{0.001f, " .001 "},
                      PlainCase{0.0000001f, " .0000001 "}, PlainCase{0.00000015f, " 1.5E-07 "},
                      PlainCase{0.000012345678, " 1.234568E-05 "}, PlainCase{0.0012345f, " .0012345 "},
                      PlainCase{1e-30f, " 1E-30 "}, PlainCase{1e300, " 1E+300 "},
                      PlainCase{std::numeric_limits<double>::quiet_NaN(), " NAN "},
                      PlainCase{std::numeric_limits<double>::infinity(), " INF "},
                      PlainCase{-std::numeric_limits<double>::infinity(), "-INF "}));

// Calls with long, int and long long must compile as they stand. Whole numbers follow the
// seven-digit rule too, so 123456789 loses its last digits.
TEST(PlainLayoutOfWholeNumbers, IntegersNeedNoCast) {
    EXPECT_EQ(plainNumber(42L), " 42 ");
    EXPECT_EQ(numberText(-7), "-7");
    EXPECT_EQ(numberText(123456789LL), " 1.234568E+08");
}

}  // namespace
}  // namespace quorbit
