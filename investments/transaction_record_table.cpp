/*
 * Draws the record table of the transaction screens from one of two constant layouts, one for
 * investments counted in units and one for currency amounts. The layout holds the columns, labels
 * and masks, so the drawing code has no branches for the kind of investment beyond leaving out an
 * absent price. The entry screen takes the same layout and writes its answers through echoFigure,
 * which keeps the echoes in line with the table.
 */
#include "investments/transaction_record_table.h"

#include <string>

#include "core/number_layout.h"
#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {
namespace {

// The values are matched by position to the members of RecordTableLayout, so a new member must be
// added at the same place in both layouts. Empty braces fill unused label and rule slots.
constexpr RecordTableLayout UnitsLayout{
    {{
        {{{29, "SHARES"}, {50, "COMMISSION"}, {62, "INTEREST"}, {}, {}, {}}},
        {{{10, "REC."}, {29, "BOUGHT"}, {54, "OR"}, {65, "OR"}, {}, {}}},
        {{{10, "NO."}, {18, "DATE"}, {29, "-SOLD"}, {42, "PRICE"}, {51, "EXPENSE"}, {62, "DIVIDEND"}}},
    }},
    {{{10, 3}, {16, 8}, {26, 10}, {39, 9}, {50, 9}, {61, 10}}},
    {10, "###"},
    16,
    {25, "###,###.###"},
    {39, "#,###.###"},
    {50, "##,###.##"},
    {61, "###,###.##"},
    {25, "###,###.###"},
    {25, "###,###.###"},
    {0, ""},
    61,
};

// The quantity's 11-character mask from column 31 and the 10-character echo of an amount invested
// from column 32 both end at column 41.
constexpr RecordTableLayout CurrencyLayout{
    {{
        {{{34, " AMOUNT"}, {48, "COMM."}, {59, "INTEREST"}, {}, {}, {}}},
        {{{13, "REC."}, {34, "INVESTED"}, {50, "OR"}, {59, "OR OTHER"}, {}, {}}},
        {{{13, "NO."}, {22, "DATE"}, {33, "-RETURNED"}, {47, "EXPENSE"}, {60, "INCOME"}, {}}},
    }},
    {{{13, 3}, {20, 8}, {32, 10}, {45, 10}, {58, 10}, {}}},
    {13, "###"},
    20,
    {31, "####,###.##"},
    {0, ""},
    {46, "##,###.##"},
    {58, "###,###.##"},
    {32, "###,###.##"},
    {32, "####,###.##"},
    {32, "###,###.##"},
    57,
};

constexpr char RuleCharacter = '\xC4';

void writeClipped(App& app, int row, int column, std::string_view text) {
    // A field at column 0 is absent from its layout, so writing to it does nothing.
    if (column < 1 || column > Screen::Columns) return;
    // Counts the column itself: at the last column there is still room for one character.
    const int room = Screen::Columns - column + 1;
    writeAt(app, row, column, text.substr(0, static_cast<std::size_t>(room)));
}

double shownUnitPrice(const Transaction& record, bool showReinvestedPrice) {
    // An income of 50 on 4 units shows 12.5. The test for a zero quantity also keeps the division
    // valid.
    if (showReinvestedPrice && record.quantity != 0 && record.income != 0)
        return record.income / record.quantity;
    return record.unitPrice;
}

}  // namespace

const RecordTableLayout& recordTableLayoutOf(const InvestmentType& type) {
    // Both layouts are constants that last as long as the program, so callers may keep the
    // reference.
    return type.countsUnits() ? UnitsLayout : CurrencyLayout;
}

void echoFigure(App& app, int row, const TableField& field, double value) {
    writeClipped(app, row, field.column, formatWithMask(value, field.mask, Precision::Double));
}

void drawRecordTable(App& app, const InvestmentType& type, int topRow, std::uint64_t transactionNumber,
                     const Transaction& record, bool showReinvestedPrice) {
    const RecordTableLayout& layout = recordTableLayoutOf(type);
    int row = topRow;
    for (const auto& line : layout.headings) {
        for (const TableLabel& label : line)
            if (!label.text.empty()) writeAt(app, row, label.column, label.text);
        ++row;
    }
    for (const TableRule& rule : layout.rules)
        if (rule.length > 0)
            writeAt(app, row, rule.column, std::string(static_cast<std::size_t>(rule.length), RuleCharacter));
    ++row;
    echoFigure(app, row, layout.number, static_cast<double>(transactionNumber));
    writeClipped(app, row, layout.dateColumn, record.date);
    echoFigure(app, row, layout.quantity, record.quantity);
    // Skips the price before an empty mask would reach the formatter.
    if (layout.unitPrice.column != 0)
        echoFigure(app, row, layout.unitPrice, shownUnitPrice(record, showReinvestedPrice));
    echoFigure(app, row, layout.expense, record.expense);
    echoFigure(app, row, layout.income, record.income);
}

}  // namespace quorbit
