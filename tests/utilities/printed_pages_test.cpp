/*
 * Checks the exact bytes that printPages sends to the scenario's printer. numbered makes the input
 * lines, pages builds the expected stream from pairs of first and last line numbers, and each case
 * compares the two. The ended jobs are counted as well, so a page break must not split one
 * printout into several jobs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "utilities/printed_lines.h"

namespace quorbit::testing {
namespace {

std::vector<std::string> numbered(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("L" + std::to_string(n));
    return lines;
}

// The bytes of pages holding the given lines each: the heading, the lines,
// a form feed.
std::string pages(const std::vector<std::pair<int, int>>& firstAndLast) {
    std::string bytes;
    for (const auto& [first, last] : firstAndLast) {
        bytes += "TITLE\r\n==\r\n";
        // The pair {1, 0} runs this loop no times, so an empty list still expects one page with
        // its heading and form feed.
        for (int n = first; n <= last; ++n) bytes += "L" + std::to_string(n) + "\r\n";
        bytes += "\f";
    }
    return bytes;
}

TEST(PrintPages, AFullPageGetsANewPageWithTheHeadingAgain) {
    const struct {
        int lines;
        std::vector<std::pair<int, int>> pages;
    } cases[] = {
        {0, {{1, 0}}},
        {1, {{1, 1}}},
        {45, {{1, 45}}},
        {46, {{1, 45}, {46, 46}}},
        {91, {{1, 45}, {46, 90}, {91, 91}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Scenario s;
        printPages(s.app, {"TITLE", "=="}, numbered(c.lines));
        EXPECT_EQ(s.printer.bytes(), pages(c.pages));
        EXPECT_EQ(s.printer.jobsEnded(), 1) << "one job, however many pages";
    }
}

TEST(PrintPages, ControlBytesOfTheLinesGoOutAsBlanks) {
    Scenario s;
    printPages(s.app, {"A\fB"},
               {"C\x1B"
                "D"});
    EXPECT_EQ(s.printer.bytes(), "A B\r\nC D\r\n\f");
}

}  // namespace
}  // namespace quorbit::testing
