#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

class Drive;

// The work file IRRDAT of an account: one 60-byte record per rate computed
// for a complete file, in the order of the runs, for the weighted average.
//   0-2    file        investment file name
//   3-32   investment  investment name
//   33-42  value       the final value, as decimal text
//   43-49  irr         the yearly rate in percent, as decimal text
//   50-59  weighted    value x rate / 100, as decimal text
// Texts are left-justified and blank-padded; readers take the numeric value
// of each number field.
inline constexpr std::string_view IrrWorkFileName = "IRRDAT";
inline constexpr std::size_t IrrRecordLength = 60;
inline constexpr std::size_t IrrValueWidth = 10;
inline constexpr std::size_t IrrRateWidth = 7;
inline constexpr std::size_t IrrWeightedWidth = 10;

struct IrrRun {
    std::string fileName;
    std::string investmentName;
    float value = 0;
    float ratePercent = 0;
    float weighted = 0;  // value x rate / 100

    // A number of the record is not sound (see isSoundFigure): the run is
    // listed as damaged and left out of the totals.
    bool damaged() const;
};

// A number as it is kept in a field of the width: a blank (or "-"), then
// the shortest digits that give the same single-precision value; when they
// do not fit, the value rounded to the digits that do, in plain decimals
// while the whole number part fits and with an exponent beyond that
// (" 1.235E+11"). Nothing when what fits would read back off by more than
// 0.05 % (and by more than 0.00005), or the value is no number: such a
// value is refused rather than kept cut.
std::optional<std::string> irrFieldText(float value, std::size_t width);

// The run with value x rate / 100 worked out.
IrrRun irrRunOf(std::string fileName, std::string investmentName, float value, float ratePercent);

// The 60 bytes of a run; nothing when one of its numbers cannot be kept.
std::optional<std::string> encodeIrrRecord(const IrrRun& run);
// Any bytes decode (a short record is padded with zeros); texts lose their
// trailing blanks, numbers are the numeric value of their text.
IrrRun decodeIrrRecord(std::string_view bytes);

// The runs kept so far in the current directory, without creating the file.
std::vector<IrrRun> readIrrRuns(Drive& drive);
// Appends one encoded record after the last whole record.
void appendIrrRecord(Drive& drive, std::string_view record);
// Deletes the work file when it is there.
void deleteIrrWorkFile(Drive& drive);

// The totals of the listing, of the runs that are not damaged: the
// value-weighted average is the sum of the products over the sum of the
// values; there is none when the values add up to 0.
struct WeightedAverage {
    float totalValue = 0;
    float totalProduct = 0;
    std::optional<float> averagePercent;
};
WeightedAverage weightedAverageOf(const std::vector<IrrRun>& runs);

}  // namespace quorbit
