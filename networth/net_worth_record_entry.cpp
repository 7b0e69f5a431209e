/*
 * Asks for one record of the asset or the liability file and shows a stored one, both driven by
 * the tables of NetWorthRecordKind. The entry collects item and amounts in memory, offers a fresh
 * start, and hands the finished record to the file in a single write at the given number.
 */
#include "networth/net_worth_record_entry.h"

#include <string>

#include "core/number_field.h"
#include "core/number_layout.h"
#include "core/text.h"
#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {
namespace {

constexpr int EntryColumn = 7;
constexpr int ItemRow = 9;
constexpr char DoubleLine = '\xCD';

// The item, asked until it fits its 39 characters.
std::string askForItem(App& app, const NetWorthRecordKind& kind) {
    Screen& screen = app.screen();
    for (;;) {
        screen.locate(ItemRow, EntryColumn);
        std::string item = lineEntry(app, kind.itemPrompt, true, LongestTypedLine);
        // The limit itself passes; 42 characters typed at a limit of 39 give "YOU HAVE 3 TOO
        // MANY", and the item is asked again from nothing.
        if (item.size() <= NetWorthItemLength) return item;
        bell(app);
        screen.newLine();
        screen.printLine("YOU HAVE " + plainNumber(item.size() - NetWorthItemLength) +
                         " TOO MANY CHARACTERS-TRY AGAIN.");
        pause(app, 3);
        screen.clear();
    }
}

}  // namespace

bool enterNetWorthRecord(App& app, const NetWorthRecordKind& kind, NetWorthFile& file, std::uint64_t number) {
    Screen& screen = app.screen();
    // Number 40 is still taken, 41 is refused before a question is asked. A kind that is not
    // limited skips the test.
    if (kind.limited && number > MaxAssetRecords) {
        bell(app);
        screen.clear();
        writeAt(app, 10, 15, "MAXIMUM IS 40 RECORDS - COMBINE ITEMS");
        pause(app, 3);
        return false;
    }
    for (;;) {
        NetWorthRecord record;
        record.item = askForItem(app, kind);
        // The layout's amountCount rules the loop, so it must not exceed the two places in the
        // question and column arrays.
        for (std::size_t i = 0; i < kind.layout->amountCount; ++i) {
            screen.locate(kind.amountQuestions[i].row, EntryColumn);
            // Typed in double precision, kept in single.
            record.amounts[i] = toSingle(numberEntry(app, kind.amountQuestions[i].prompt, true));
        }
        writeAt(app, kind.correctionRow, EntryColumn, "IF THERE IS AN ERROR PRESS 1: OTHERWISE PRESS ENTER");
        // Only "1" starts over, with a new empty record; another key accepts. Nothing has reached
        // the file up to here.
        const bool again = readKey(app) == Key::ordinary('1');
        screen.clear();
        if (again) continue;
        file.write(number, record);
        return true;
    }
}

void showNetWorthRecord(App& app, const NetWorthRecordKind& kind, std::uint64_t number,
                        const NetWorthRecord& record) {
    Screen& screen = app.screen();
    screen.newLine();
    for (const ColumnText& piece : kind.heading) {
        // An empty text ends the list early, as in the liability heading, which fills three of the
        // four places.
        if (piece.text.empty()) break;
        screen.moveToColumn(piece.column);
        screen.print(piece.text);
    }
    screen.newLine();
    for (const RuleAt& at : kind.rules) {
        if (at.length == 0) break;
        screen.moveToColumn(at.column);
        screen.print(rule(DoubleLine, at.length));
    }
    screen.newLine();
    screen.print(plainNumber(number));
    screen.moveToColumn(6);
    screen.print(withoutTrailingBlanks(record.item));
    for (std::size_t i = 0; i < kind.layout->amountCount; ++i) {
        screen.moveToColumn(kind.amountColumns[i]);
        screen.print(formatWithMask(record.amounts[i], AmountMask));
    }
    screen.newLine();
}

}  // namespace quorbit
