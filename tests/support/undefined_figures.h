#pragma once
#include <regex>
#include <string>
#include <string_view>

namespace quorbit::testing {

// Whether a screen dump or printed text shows a figure that is no number:
// "nan" or "inf" as a word of its own in any case, or the number mask's
// overflow forms of them ("%NAN", "%-INF"). Words that merely hold the
// letters ("FINANCIAL", "INFO") do not count.
inline bool showsUndefinedFigure(std::string_view text) {
    static const std::regex pattern("%-?(nan|inf)|\\b(nan|inf|infinity)\\b", std::regex::icase);
    return std::regex_search(text.begin(), text.end(), pattern);
}

}  // namespace quorbit::testing
