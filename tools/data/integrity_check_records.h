#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// What one record of each kind may hold, for the check of the data files:
// a problem text for a record that no dialogue of the program could have
// written, nothing for a sound one. Any bytes may be passed (a short record
// reads as padded with zeros).
using RecordRule = std::optional<std::string> (*)(std::string_view record);

std::optional<std::string> assetRecordProblem(std::string_view record);
std::optional<std::string> liabilityRecordProblem(std::string_view record);
std::optional<std::string> irrRecordProblem(std::string_view record);
std::optional<std::string> portfolioRecordProblem(std::string_view record);
std::optional<std::string> transactionRecordProblem(std::string_view record);

// What a deletion leaves of a record, for the records of zero bytes inside
// a file: the readers take it as an empty record, as the program writes it.
std::string emptyAssetRecord();
std::string emptyLiabilityRecord();
std::string emptyPortfolioRecord();

// No amount of a private portfolio comes near this: a larger figure is a
// damaged one, as is a NaN or an infinity.
inline constexpr double LargestSoundFigure = 1e15;

// "the cost is not a number", "the price is infinite", ...; nothing for a
// sound figure.
std::optional<std::string> figureProblem(std::string_view what, double value);

// True for a record of nothing but zero bytes: space a file was given
// without anything written into it.
bool isZeroFilled(std::string_view record);

}  // namespace quorbit
