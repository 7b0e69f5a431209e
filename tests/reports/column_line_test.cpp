#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/column_line.h"

namespace quorbit {
namespace {

TEST(ColumnLine, TextsAtTheirColumns) {
    const std::vector<ColumnPiece> fits{{1, "REC."}, {7, "DATE"}, {20, "X"}};
    EXPECT_EQ(paperLines(fits), (std::vector<std::string>{"REC.  DATE         X"}));
    // A figure too wide pushes the next text onto a line of its own.
    const std::vector<ColumnPiece> pushed{{1, "TOTAL"}, {5, "%1,234,567.00"}, {10, "END"}};
    EXPECT_EQ(paperLines(pushed), (std::vector<std::string>{"TOTAL", "    %1,234,567.00", "         END"}));
    EXPECT_EQ(paperLines(std::vector<ColumnPiece>{}), (std::vector<std::string>{""}));
    EXPECT_EQ(paperLines(std::vector<ColumnPiece>{{1, "A"}, {75, ""}}), (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace quorbit
