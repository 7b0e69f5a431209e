/*
 * Runs the create, add, change and delete dialogues of the net worth menu on the asset or the
 * liability file. The kind supplies the texts and the layout, so both files share the same code.
 * Each dialogue picks a record number, lets the record entry or a deletion write that record, then
 * asks whether to go on. Returning from a dialogue at any point leads back to the menu.
 */
#include "networth/net_worth_file_actions.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "networth/net_worth_record_entry.h"
#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {
namespace {

constexpr int QuestionRow = 10;
constexpr int QuestionColumn = 10;

// The closing question: true for "Y" (another round), false for "N"; any
// other key is an input error and the question is asked again.
bool wantsMore(App& app, std::string_view question) {
    Screen& screen = app.screen();
    for (;;) {
        writeAt(app, QuestionRow, QuestionColumn, question);
        const Key key = readKey(app);
        // An extended key becomes a null character, so its code cannot be mistaken for a letter.
        // Lower-case answers count as well.
        const char answer = key.isExtended() ? '\0' : static_cast<char>(std::toupper(key.code));
        screen.clear();
        if (answer == 'Y') return true;
        if (answer == 'N') return false;
        bell(app);
        screen.clear();
        screen.newLine();
        screen.printLine("INPUT ERROR.");
        // The parameter itself is replaced, so after a wrong key the general wording is used even
        // in a round of changes or deletions.
        question = "DO YOU HAVE MORE ENTRIES, Y OR N?";
    }
}

// The record a change or deletion is to work on; nothing (after the
// message) when the number typed names no record of the file.
std::optional<std::uint64_t> askForRecordNumber(App& app, NetWorthFile& file) {
    Screen& screen = app.screen();
    screen.locate(10, 10);
    // Rounded to a whole number, with halves going to the even neighbour in the default rounding
    // mode: 2.6 becomes 3, 2.5 becomes 2, and 0.5 becomes 0, which is refused.
    const double typed = std::nearbyint(numberEntry(app, "WHAT RECORD NUMBER DO YOU WANT", true));
    // The range is checked on the double before the conversion, since converting a negative or too
    // large value to an unsigned integer is undefined. With an empty file no number passes.
    if (typed >= 1 && typed <= static_cast<double>(file.count())) return static_cast<std::uint64_t>(typed);
    bell(app);
    screen.clear();
    screen.printLine("RECORD DOES NOT EXIST");
    // The menu that follows clears the screen: the message needs its moment.
    pause(app, 2);
    return std::nullopt;
}

void createOrAdd(App& app, const NetWorthRecordKind& kind, NetWorthFile& file, bool create) {
    Screen& screen = app.screen();
    const std::uint64_t count = file.count();
    // Creating is refused only when records exist; a file with none is filled from record 1.
    if (create && count > 0) {
        bell(app);
        screen.newLine();
        screen.printLine(kind.existsMessage);
        pause(app, 2);
        screen.clear();
        return;
    }
    // The loop has no condition of its own and ends through the returns inside. With 5 records on
    // file, adding starts at 6.
    for (std::uint64_t number = create ? 1 : count + 1;; ++number) {
        if (!enterNetWorthRecord(app, kind, file, number)) return;
        if (!wantsMore(app, "DO YOU HAVE MORE ENTRIES, Y OR N?")) return;
    }
}

void change(App& app, const NetWorthRecordKind& kind, NetWorthFile& file) {
    for (;;) {
        const auto number = askForRecordNumber(app, file);
        if (!number) return;
        app.screen().clear();
        showNetWorthRecord(app, kind, *number, file.read(*number));
        // The old values are only displayed: every field is asked again, and the new record
        // replaces the old one under the same number.
        if (!enterNetWorthRecord(app, kind, file, *number)) return;
        if (!wantsMore(app, "DO YOU HAVE MORE CHANGES, Y OR N?")) return;
    }
}

void remove(App& app, const NetWorthRecordKind& kind, NetWorthFile& file) {
    Screen& screen = app.screen();
    for (;;) {
        const auto number = askForRecordNumber(app, file);
        if (!number) return;
        screen.clear();
        showNetWorthRecord(app, kind, *number, file.read(*number));
        screen.newLine();
        // Only the number 1 confirms; any other value leaves the record untouched.
        const bool confirmed =
            numberEntry(app, "TO DELETE THE RECORD PRESS 1: OTHERWISE PRESS ENTER", true) == 1;
        // Overwritten in place, so the file keeps its length and later records keep their numbers.
        if (confirmed) file.write(*number, deletedNetWorthRecord());
        screen.clear();
        writeAt(app, 5, 10, confirmed ? "THE RECORD IS DELETED." : "THE RECORD WAS NOT DELETED.");
        if (!wantsMore(app, "DO YOU HAVE MORE DELETIONS, Y OR N?")) return;
    }
}

}  // namespace

void runNetWorthFileAction(App& app, const NetWorthRecordKind& kind, NetWorthAction action) {
    // The object holds references to the drive and the layout, so both must outlive it; the
    // layouts are constants that last for the whole program.
    NetWorthFile file(app.drive(), *kind.layout);
    switch (action) {
        case NetWorthAction::Create: createOrAdd(app, kind, file, true); break;
        case NetWorthAction::Add: createOrAdd(app, kind, file, false); break;
        case NetWorthAction::Change: change(app, kind, file); break;
        case NetWorthAction::Delete: remove(app, kind, file); break;
    }
}

}  // namespace quorbit
