#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"

namespace quorbit {

class App;

// The record table of the transaction screens: three heading lines, a rule
// and one record line. Stocks and bonds show units and a unit price;
// currency investments show amounts and no price.

struct TableLabel {
    int column;
    std::string_view text;  // empty: no label
};
struct TableRule {
    int column;
    int length;  // line characters
};
// A figure of the record line: where it stands and its number mask.
struct TableField {
    int column;
    std::string_view mask;
};

struct RecordTableLayout {
    std::array<std::array<TableLabel, 6>, 3> headings;
    std::array<TableRule, 6> rules;  // length 0: none
    TableField number;
    int dateColumn;
    TableField quantity;
    TableField unitPrice;  // column 0: not shown
    TableField expense;
    TableField income;

    // Where the entry screen echoes each answer on the entry line (the row
    // of the rule), with the masks it uses there.
    TableField boughtEcho;
    TableField soldEcho;
    TableField returnOfCapitalEcho;
    int incomeEchoColumn;
};

const RecordTableLayout& recordTableLayoutOf(const InvestmentType& type);

// Draws the table with its headings from the top row: rule at top + 3, the
// record at top + 4. With showReinvestedPrice the unit price of a record
// whose quantity and income are not 0 is shown as income / quantity (how a
// stored record of an investment that reinvests its earnings reads).
void drawRecordTable(App& app, const InvestmentType& type, int topRow, std::uint64_t transactionNumber,
                     const Transaction& record, bool showReinvestedPrice = false);

// A figure by its mask at the row and column. A value too wide for the
// mask (written with "%") is cut at the end of the row, so it never runs
// into the next one.
void echoFigure(App& app, int row, const TableField& field, double value);

}  // namespace quorbit
