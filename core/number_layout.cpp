#include "core/number_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorbit {
namespace {

// The most digits a plain number shows.
constexpr int PlainDigits = 7;

// A decimal value: |value| = 0.digits x 10^pointAt, with no leading and no
// trailing zeros in digits; zero has no digits. Rounding works on these
// digits, so a half is a half exactly as written.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointAt = 0;  // digits before the decimal point

    bool isZero() const { return digits.empty(); }
};

void trimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The shortest decimal that reads back as the same value: as a float when
// the value is held in single precision and is exactly one, else as a
// double (see Precision).
Decimal decimalOf(double value, Precision precision) {
    std::array<char, 64> text{};
    const double magnitude = std::fabs(value);
    const bool asFloat = precision == Precision::Single &&
                         magnitude <= static_cast<double>(std::numeric_limits<float>::max()) &&
                         static_cast<double>(static_cast<float>(magnitude)) == magnitude;
    const auto result = asFloat ? std::to_chars(text.data(), text.data() + text.size(),
                                                static_cast<float>(magnitude), std::chars_format::scientific)
                                : std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                                std::chars_format::scientific);
    // The text is "d.ddde+XX" (or "de+XX").
    const std::string_view written(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
    const std::size_t e = written.find('e');
    Decimal d;
    d.negative = std::signbit(value);
    for (char c : written.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    const std::string_view exponentText = written.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    d.pointAt = exponent + 1;
    trimTrailingZeros(d);
    if (d.digits == "0") d.digits.clear();
    return d;
}

// Keeps the first `kept` digits, rounding the rest off, halves away from
// zero; a carry may add a digit in front.
void roundToDigits(Decimal& d, int kept) {
    if (kept >= static_cast<int>(d.digits.size())) return;
    if (kept < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(kept)] >= '5';
    d.digits.resize(static_cast<std::size_t>(kept));
    if (up) {
        int i = kept - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointAt;
        }
    }
    trimTrailingZeros(d);
}

char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)]
                                                                   : '0';
}

// The integer part's digits; empty when it is 0.
std::string integerDigits(const Decimal& d) {
    std::string out;
    for (int i = 0; i < d.pointAt; ++i) out += digitAt(d, i);
    return out;
}

std::string fractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += digitAt(d, d.pointAt + i);
    return out;
}

std::string groupedByThree(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

struct Mask {
    int positions = 0;  // "#" and "," before the point
    int decimals = 0;   // "#" after the point
    bool point = false;
    bool commas = false;
};

Mask parseMask(std::string_view mask) {
    Mask m;
    for (char c : mask) {
        if (c == '.' && !m.point) {
            m.point = true;
        } else if (!m.point) {
            ++m.positions;
            if (c == ',') m.commas = true;
        } else if (c == '#') {
            ++m.decimals;
        }
    }
    return m;
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return "INF";
}

// The digits of a plain number or number text, without the sign.
std::string plainDigits(Decimal d) {
    roundToDigits(d, PlainDigits);
    if (d.isZero()) return "0";
    const int length = static_cast<int>(d.digits.size());
    const int fixedLength = d.pointAt > 0 ? std::max(length, d.pointAt) : length - d.pointAt;
    if (fixedLength <= PlainDigits) {
        std::string out = integerDigits(d);
        const int decimals = length - d.pointAt;
        if (decimals > 0) out += "." + fractionDigits(d, decimals);
        return out;
    }
    const int exponent = d.pointAt - 1;
    std::string out(1, d.digits.front());
    if (length > 1) out += "." + d.digits.substr(1);
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    out += exponent < 0 ? "E-" : "E+";
    if (exponentDigits.size() < 2) out += '0';
    return out + exponentDigits;
}

std::string signedPlain(double value, Precision precision) {
    if (!std::isfinite(value)) return (value < 0 ? "-" : " ") + nonFiniteText(value);
    const Decimal d = decimalOf(value, precision);
    return (d.negative && !d.isZero() ? "-" : " ") + plainDigits(d);
}

}  // namespace

std::string formatWithMask(double value, std::string_view maskText, Precision precision) {
    // The reports keep such figures away from the mask; should one still
    // arrive, it fills its field with stars rather than show a word.
    if (!std::isfinite(value)) return std::string(std::max<std::size_t>(maskText.size(), 1), '*');
    const Mask mask = parseMask(maskText);
    Decimal d = decimalOf(value, precision);
    roundToDigits(d, d.pointAt + mask.decimals);
    const std::string sign = d.negative && !d.isZero() ? "-" : "";
    std::string whole = integerDigits(d);
    if (mask.commas) whole = groupedByThree(whole);
    const std::string fraction = mask.point ? "." + fractionDigits(d, mask.decimals) : "";

    std::string body = sign + whole;
    if (whole.empty() && static_cast<int>(body.size()) < mask.positions) body += '0';
    if (static_cast<int>(body.size()) <= mask.positions)
        return std::string(static_cast<std::size_t>(mask.positions) - body.size(), ' ') + body + fraction;
    return "%" + sign + (whole.empty() ? "0" : whole) + fraction;
}

std::string plainNumber(double value, Precision precision) { return signedPlain(value, precision) + " "; }

std::string numberText(double value, Precision precision) { return signedPlain(value, precision); }

}  // namespace quorbit
