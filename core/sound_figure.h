#pragma once
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace quorbit {

// A figure read back from a data file can hold any bit pattern: a damaged
// record may carry NaN, an infinity, or a magnitude no personal account
// comes near. The reports show such a record as damaged, in the row where
// its figures would stand, and leave it out of every sum, so that one bad
// record never spoils the totals of the sound ones.

// Far beyond any amount, price or holding of a personal account, and small
// enough that the figures of every record a file can hold still add up to a
// finite sum in single precision.
inline constexpr double LargestSoundFigure = 1e15;

inline bool isSoundFigure(double value) {
    return std::isfinite(value) && std::fabs(value) <= LargestSoundFigure;
}

// Whether every figure a record contributes to a report is sound.
inline bool allSoundFigures(std::initializer_list<double> figures) {
    for (const double figure : figures)
        if (!isSoundFigure(figure)) return false;
    return true;
}

// What a report shows in place of the figures of a damaged record.
inline constexpr std::string_view DamagedRecordText = "DAMAGED RECORD";

}  // namespace quorbit
