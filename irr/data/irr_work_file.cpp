/*
 * Keeps the results of rate-of-return runs in a work file of fixed-length text records and works
 * out their average rate, weighted by value. A run is encoded first and appended only as finished
 * text, so a figure that does not fit its field is noticed before the file is touched. Reading
 * turns the text back into single-precision figures; runs with unsound figures stay in the list
 * but are left out of the average.
 */
#include "irr/data/irr_work_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/number_field.h"
#include "core/sound_figure.h"
#include "core/text.h"
#include "platform/drive.h"
#include "platform/record_file.h"

namespace quorbit {
namespace {

// A positive value as significant digits d1 d2 ... and the power of ten of
// d1: 1234.5 is "12345" and 3.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Parses "d.ddde+XX" as printed in scientific form.
Decimal fromScientific(std::string_view text) {
    Decimal d;
    // Both callers print in scientific form, so the exponent letter is always there to be found.
    const std::size_t e = text.find_first_of("eE");
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9') d.digits += c;
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The fewest digits that read back as the same single-precision value.
Decimal shortest(float magnitude) {
    char text[32];
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    return fromScientific(std::string_view(text, static_cast<std::size_t>(end - text)));
}

Decimal rounded(float magnitude, int significant) {
    char text[48];
    // The precision counts digits after the point, hence one less than the significant digits.
    // Rounding may carry into the exponent: 9.996 to three digits prints as 1.00e+01, which is
    // read back as "1" and 1.
    std::snprintf(text, sizeof text, "%.*e", significant - 1, static_cast<double>(magnitude));
    return fromScientific(text);
}

// "1234.5", ".0012": no "0" before the point, as the numbers are written
// everywhere else.
std::string plainForm(const Decimal& d) {
    std::string whole;
    std::string fraction;
    // Digits "12345" with exponent 3 split after four digits into 1234.5, and "12" with exponent 4
    // is filled up to 12000. With exponent -3, "12" gets two zeros in front and becomes .0012.
    if (d.exponent >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(d.exponent) + 1;
        whole = d.digits.substr(0, wholeDigits);
        whole.resize(wholeDigits, '0');
        if (d.digits.size() > wholeDigits) fraction = d.digits.substr(wholeDigits);
    } else {
        fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    return fraction.empty() ? whole : whole + "." + fraction;
}

// "1.2345E+11".
std::string exponentForm(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

// Shortening a number to fit may cost too much of it. The text passes if it is within 0.05 percent
// of the value or within 0.00005 of it; the second limit serves values near zero.
bool readsBackAs(std::string_view text, float value) {
    const double back = leadingNumber(text);
    const double error = std::abs(back - static_cast<double>(value));
    return error <= 5e-4 * std::abs(static_cast<double>(value)) || error <= 5e-5;
}

// Cuts or pads to exactly the width, because the reader finds each field by its offset alone.
std::string field(std::string_view text, std::size_t width) {
    std::string f(text.substr(0, width));
    f.resize(width, ' ');
    return f;
}

}  // namespace

std::optional<std::string> irrFieldText(float value, std::size_t width) {
    if (!std::isfinite(value)) return std::nullopt;
    // Zero is settled here, so the digit search below handles only positive magnitudes.
    if (value == 0) return std::string(" 0");
    const std::string sign = value < 0 ? "-" : " ";
    const float magnitude = std::abs(value);
    const Decimal exact = shortest(magnitude);
    std::optional<std::string> text;
    auto tryForms = [&](const Decimal& d) {
        // The plain form is tried before the exponent form, and the first that fits is kept; later
        // calls leave it alone.
        for (const std::string& form : {plainForm(d), exponentForm(d)})
            if (!text && sign.size() + form.size() <= width) text = sign + form;
    };
    tryForms(exact);
    // Drops one digit at a time until a form fits. In 7 columns -1234.567 is too long with seven
    // and six digits, and fits with five as -1234.6.
    for (int significant = static_cast<int>(exact.digits.size()) - 1; !text && significant >= 1;
         --significant)
        tryForms(rounded(magnitude, significant));
    // In 7 columns 12345678 fits only as 1E+07, about 19 percent off, so it is refused rather than
    // stored wrongly.
    if (!text || !readsBackAs(*text, value)) return std::nullopt;
    return text;
}

bool IrrRun::damaged() const { return !allSoundFigures({value, ratePercent, weighted}); }

// The weighted figure is the value times the rate as a fraction: 2000 at 12.5 percent gives 250.
IrrRun irrRunOf(std::string fileName, std::string investmentName, float value, float ratePercent) {
    return IrrRun{std::move(fileName), std::move(investmentName), value, ratePercent,
                  value * ratePercent / 100};
}

std::optional<std::string> encodeIrrRecord(const IrrRun& run) {
    const std::optional<std::string> value = irrFieldText(run.value, IrrValueWidth);
    const std::optional<std::string> rate = irrFieldText(run.ratePercent, IrrRateWidth);
    const std::optional<std::string> weighted = irrFieldText(run.weighted, IrrWeightedWidth);
    // One figure that can't be written refuses the whole record, so no partial record is built.
    if (!value || !rate || !weighted) return std::nullopt;
    return field(run.fileName, 3) + field(run.investmentName, 30) + field(*value, IrrValueWidth) +
           field(*rate, IrrRateWidth) + field(*weighted, IrrWeightedWidth);
}

IrrRun decodeIrrRecord(std::string_view bytes) {
    std::string record(bytes.substr(0, IrrRecordLength));
    // A short record is filled up with zero bytes, so the fixed offsets below stay within the
    // string and substr can't throw.
    record.resize(IrrRecordLength, '\0');
    const std::string_view r = record;
    IrrRun run;
    run.fileName = withoutTrailingBlanks(r.substr(0, 3));
    run.investmentName = withoutTrailingBlanks(r.substr(3, 30));
    // A text such as "1E+300" is beyond single precision: it becomes an
    // infinity, which marks the run as damaged.
    run.value = toSingle(leadingNumber(r.substr(33, IrrValueWidth)));
    // The offsets 43 and 50 are written out, so they hold only while the value field is 10 wide
    // and the rate field 7; a change of either width must be made here too.
    run.ratePercent = toSingle(leadingNumber(r.substr(43, IrrRateWidth)));
    run.weighted = toSingle(leadingNumber(r.substr(50, IrrWeightedWidth)));
    return run;
}

std::vector<IrrRun> readIrrRuns(Drive& drive) {
    std::vector<IrrRun> runs;
    // No work file simply means no runs yet.
    if (!drive.exists(IrrWorkFileName)) return runs;
    const RecordFile file(drive, IrrWorkFileName, IrrRecordLength);
    // Records are numbered from 1, so the last one is count() itself.
    for (std::uint64_t n = 1; n <= file.count(); ++n) runs.push_back(decodeIrrRecord(file.read(n)));
    return runs;
}

void appendIrrRecord(Drive& drive, std::string_view record) {
    RecordFile file(drive, IrrWorkFileName, IrrRecordLength);
    file.write(file.count() + 1, record);
}

void deleteIrrWorkFile(Drive& drive) {
    if (drive.exists(IrrWorkFileName)) drive.deleteFile(IrrWorkFileName);
}

// Divides the sum of the weighted figures by the sum of the values: 1000 at 10 percent and 3000 at
// 6 percent give (100 + 180) / 4000 * 100 = 7 percent.
WeightedAverage weightedAverageOf(const std::vector<IrrRun>& runs) {
    WeightedAverage totals;
    for (const IrrRun& run : runs) {
        // A single infinite figure would spoil both totals.
        if (run.damaged()) continue;
        totals.totalValue += run.value;
        totals.totalProduct += run.weighted;
    }
    // With no usable runs, or values that cancel out, there is nothing to divide by and the
    // average keeps its initial value.
    if (totals.totalValue != 0) totals.averagePercent = totals.totalProduct / totals.totalValue * 100;
    return totals;
}

}  // namespace quorbit
