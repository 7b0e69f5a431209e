/*
 * Lets the user pick header items from a menu and asks them again through enterHeaderItem. A key
 * is turned into an EditChoice, which is a range of header records, and that range is run from its
 * first item to its last. correctHeaderItems repeats its question and hands each "1" to
 * editChosenHeaderItems until another key ends it, while editChosenHeaderItems itself takes one
 * choice and returns.
 */
#include "investments/header_correction.h"

#include <array>
#include <optional>
#include <string_view>

#include "investments/data/investment_file.h"
#include "investments/header_entry_screen.h"
#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {
namespace {

// A choice runs the items from `first` to `last`, in record order.
struct EditChoice {
    char key;
    std::string_view text;
    HeaderRecord first;
    HeaderRecord last;
};

constexpr std::array<EditChoice, 5> SingleItemChoices{{
    {'2', "2 - THE INVESTMENT NAME", HeaderRecord::Name, HeaderRecord::Name},
    {'3', "3 - HELD BY", HeaderRecord::HeldBy, HeaderRecord::HeldBy},
    {'4', "4 - RISK FACTOR & ALLOCATION SYMBOL", HeaderRecord::RiskCode, HeaderRecord::RiskCode},
    {'5', "5 - TICKER SYMBOL", HeaderRecord::Ticker, HeaderRecord::Ticker},
    {'6', "6 - THE TWO COMMENTS", HeaderRecord::FirstComment, HeaderRecord::SecondComment},
}};
// The text is empty because the menu never draws this choice: the key works although only "2" is
// listed for the name.
constexpr EditChoice NameAlone{'1', "", HeaderRecord::Name, HeaderRecord::Name};
// The reinvestment item is never part of an edit.
constexpr EditChoice EntireHeader{'1', "1 - THE ENTIRE HEADER", HeaderRecord::Name,
                                  HeaderRecord::SecondComment};
constexpr int MenuRow = 10;
constexpr int ChoiceColumn = 25;

std::optional<EditChoice> choiceOfKey(Key key, bool offerEntireHeader) {
    if (key == Key::ordinary('1')) return offerEntireHeader ? EntireHeader : NameAlone;
    for (const EditChoice& choice : SingleItemChoices)
        if (key == Key::ordinary(static_cast<std::uint8_t>(choice.key))) return choice;
    return std::nullopt;
}

void showEditMenu(App& app, bool offerEntireHeader) {
    clearWorkArea(app);
    writeAt(app, MenuRow, 34, "TO EDIT");
    // The list closes up when the first line is left out: "2" stands on row 12 below the entire
    // header, otherwise on row 11.
    int row = MenuRow + 1;
    if (offerEntireHeader) writeAt(app, row++, ChoiceColumn, EntireHeader.text);
    for (const EditChoice& choice : SingleItemChoices) writeAt(app, row++, ChoiceColumn, choice.text);
}

}  // namespace

void editChosenHeaderItems(App& app, InvestmentFile& file, HeaderDialogue dialogue, bool offerEntireHeader) {
    showEditMenu(app, offerEntireHeader);
    std::optional<EditChoice> choice;
    while (!(choice = choiceOfKey(readKey(app), offerEntireHeader))) bell(app);
    // Stepping by integer needs the HeaderRecord values to be consecutive in record order; "6"
    // runs FirstComment and then SecondComment.
    for (int item = static_cast<int>(choice->first); item <= static_cast<int>(choice->last); ++item)
        enterHeaderItem(app, file, static_cast<HeaderRecord>(item), dialogue);
}

void correctHeaderItems(App& app, InvestmentFile& file, HeaderDialogue dialogue) {
    for (;;) {
        clearWorkArea(app);
        writeAt(app, 12, 16, "TO CORRECT AN ITEM PRESS 1:  IF OK PRESS ENTER");
        if (readKey(app) != Key::ordinary('1')) return;
        editChosenHeaderItems(app, file, dialogue, false);
    }
}

}  // namespace quorbit
