/*
 * Turns string literals into menu lines, groups the lines by menu, and ties each group to a title,
 * a box and colours in menuTables. keyLine derives the key and its position from the text, so a
 * choice is written down only once. The table refers to the line arrays through spans, which is
 * why the arrays stand before it. At the end wellFormedCatalogue walks the table by index,
 * wellFormed tests one menu and wellFormedLine one line of it.
 */
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/screen.h"
#include "shell/menu.h"
#include "shell/menu_catalogue.h"

namespace quorbit::menu_tables {

// The menus of the program as constant data. MenuCatalogue::build() copies
// them; the checks at the end of this file refuse, at compile time, any menu
// that would not draw inside the screen or could not be chosen from.

// A line that can be chosen. Its key is the last character of the text (the
// texts end in "PRESS " and the key), so the key position is the length.
constexpr MenuLine keyLine(std::string_view text) {
    // The text must not be empty, since back() reads its last character. The position counts from
    // 1: the 48 characters of "TO CREATE A NEW ACCOUNT ... PRESS C" give key C at position 48.
    return {text, text.back(), static_cast<std::int16_t>(text.size())};
}
// A blank line that spaces out groups of choices; the bar never lands on it.
inline constexpr MenuLine blankLine{" ", ' ', 0};

// Both columns belong to the frame, so the interior is rightColumn - leftColumn - 1 wide. There is
// no bottom row here, because the height follows from the number of lines in the menu.
struct MenuBox {
    std::int16_t topRow;
    std::int16_t leftColumn;
    std::int16_t rightColumn;
};

// Both values run from 0 to 15. The order matters in the braces of menuTables: a swapped pair
// still compiles and passes the checks, which look only at the range.
struct ColourPair {
    std::int16_t text;
    std::int16_t background;
};

// Owns neither its title nor its lines: the view and the span point at string literals and at the
// constexpr arrays below, which live as long as the program. The id repeats the position in
// menuTables so that the order can be checked.
struct MenuTable {
    MenuId id;
    std::string_view title;
    MenuBox box;
    ColourPair colours;
    ColourPair highlight;
    std::span<const MenuLine> lines;
};

// The dashes pad each text to 48 characters, which puts the key letters in one column.
// wellFormedLine does not compare lengths between lines, so keep the padding equal by hand when a
// text changes. This is the one menu that ends in S; the others end in M.
inline constexpr std::array introductoryLines{
    keyLine("TO CREATE A NEW ACCOUNT ---------------- PRESS C"),
    keyLine("TO WORK WITH AN ACCOUNT (ACCT. LIST) --- PRESS W"),
    blankLine,
    keyLine("TO RENAME AN ACCOUNT OR EDIT PASSWORD -- PRESS R"),
    keyLine("TO DELETE AN ACCOUNT ------------------- PRESS D"),
    keyLine("TO UPDATE PRICES IN ALL ACCOUNTS ------- PRESS U"),
    blankLine,
    keyLine("SUPPLEMENTARY PROGRAMS ----------------- PRESS P"),
    blankLine,
    keyLine("TO RETURN TO SYSTEM -------------------- PRESS S"),
};
// Twelve lines from top row 4 make 4 + 12 + 3 = 19 in the height check. The texts are 59
// characters long and the box leaves room for 61, so a text that grows by more than two needs a
// wider box.
inline constexpr std::array accountMasterLines{
    keyLine("TO CREATE AN INVESTMENT FILE IN THE ACCOUNT ------- PRESS 1"),
    blankLine,
    keyLine("TO UPDATE AN INVESTMENT PRICE TO THE PORTFOLIO ---- PRESS 2"),
    keyLine("TO EDIT FILES (ADD TO, CHANGE, ERASE ETC.) -------- PRESS 3"),
    blankLine,
    keyLine("TO SCREEN INVESTMENTS, PORTFOLIO & OTHER REPORTS -- PRESS 4"),
    keyLine("TO PRINT INVESTMENTS, PORTFOLIO & OTHER REPORTS --- PRESS 5"),
    blankLine,
    keyLine("TO COMPUTE THE INTERNAL RATE OF RETURN ------------ PRESS 6"),
    keyLine("FOR NET WORTH MENU (CREATE, EDIT, PRINT ETC.) ----- PRESS 7"),
    blankLine,
    keyLine("TO RETURN TO THE INTRODUCTORY MENU ---------------- PRESS M"),
};
// Key 5 takes an investment out altogether and key 6 only out of the portfolio, so swapping these
// two digits would change what a user erases.
inline constexpr std::array editingLines{
    keyLine("TO ADD RECORDS TO AN INVESTMENT ----------------- PRESS 1"),
    keyLine("TO CHANGE AN INVESTMENT DATA RECORD ------------- PRESS 2"),
    keyLine("TO CHANGE AN INVESTMENT HEADER RECORD ----------- PRESS 3"),
    keyLine("TO DELETE A DATA RECORD FROM AN INVESTMENT ------ PRESS 4"),
    keyLine("TO ERASE AN INVESTMENT & REMOVE FROM PORTFOLIO -- PRESS 5"),
    keyLine("TO ERASE AN INVESTMENT FROM THE PORTFOLIO ONLY -- PRESS 6"),
    keyLine("TO RETURN TO MASTER MENU ------------------------ PRESS M"),
};
// Stock, bond, fixed and appreciable are 1 to 4 here and in the yearly income, viewing and
// portfolio menus, so change the four together. These keys are not the digits documented for
// investmentTypeDigit in SharedProgramState, where stock is "2" and bond "0".
inline constexpr std::array investmentTypeLines{
    keyLine("STOCK (DENOMINATED IN SHARES) --------------------- PRESS 1"),
    keyLine("BOND (DENOMINATED IN BONDS SHARES) ---------------- PRESS 2"),
    keyLine("FIXED INVESTMENT (DENOMINATED IN CURRENCY) -------- PRESS 3"),
    keyLine("APPRECIABLE INVESTMENT (DENOMINATED IN CURRENCY) -- PRESS 4"),
    blankLine,
    keyLine("RETURN TO MASTER MENU ----------------------------- PRESS M"),
};
inline constexpr std::array transactionClassificationLines{
    keyLine("IF INVESTING (A BUYING ACTION) ---------------- PRESS 1"),
    keyLine("IF SELLING (OR RECEIVING RETURN OF CAPITAL) --- PRESS 2"),
    keyLine("IF RECORDING INCOME ( IN CASH OR REINVESTED) -- PRESS 3"),
    keyLine("IF RECORDING AN EXPENSE ONLY ------------------ PRESS 4"),
    blankLine,
    keyLine("TO RETURN TO MASTER MENU ---------------------- PRESS M"),
};
// Key 5 removes the whole register while key 4 next to it removes one ticker. The numbering starts
// at 0, so the digits in use are 0 to 5.
inline constexpr std::array stockPriceUpdateLines{
    keyLine("TO ENTER A TICKER TO THE REGISTER (UNPRICED) --- PRESS 0"),
    keyLine("TO ENTER PRICES TO THE MASTER PRICE REGISTER --- PRESS 1"),
    keyLine("TO UPDATE ALL ACCOUNTS FOR STOCK & FUND PRICES - PRESS 2"),
    keyLine("TO SCREEN THE MASTER PRICE REGISTER ------------ PRESS 3"),
    keyLine("TO DELETE A TICKER FROM THE REGISTER ----------- PRESS 4"),
    keyLine("TO DELETE THE ENTIRE TICKER REGISTER ----------- PRESS 5"),
    blankLine,
    keyLine("TO RETURN TO INTRODUCTORY MENU ----------------- PRESS M"),
};
inline constexpr std::array printingLines{
    keyLine("TO HARD PRINT AN INVESTMENT FILE -- PRESS 1"),
    keyLine("TO HARD PRINT THE PORTFOLIO ------- PRESS 2"),
    keyLine("TO RETURN TO THE MASTER MENU ------ PRESS M"),
};
inline constexpr std::array screeningLines{
    keyLine("TO SCREEN AN INVESTMENT FILE ------ PRESS 1"),
    keyLine("TO SCREEN THE PORTFOLIO ----------- PRESS 2"),
    keyLine("FOR ONE YEAR'S INVESTMENT INCOME -- PRESS 3"),
    keyLine("TO SCREEN ASSET ALLOCATION -------- PRESS 4"),
    blankLine,
    keyLine("TO RETURN TO THE MASTER MENU ------ PRESS M"),
};
// All ten digits and M are taken, so a further choice needs another capital letter. Keys 2 to 5
// create, add, change and delete for assets, and 6 to 9 do the same for liabilities in the same
// order: the liability key is the asset key plus 4.
inline constexpr std::array netWorthLines{
    keyLine("TO SCREEN THE FINANCIAL STATEMENT ---------- PRESS 0"),
    keyLine("TO HARD PRINT THE FINANCIAL STATEMENT ------ PRESS 1"),
    blankLine,
    keyLine("TO CREATE THE PERSONAL ASSET FILE ---------- PRESS 2"),
    keyLine("TO ADD RECORDS TO THE PERSONAL ASSET FILE -- PRESS 3"),
    keyLine("TO CHANGE A PERSONAL ASSET RECORD ---------- PRESS 4"),
    keyLine("TO DELETE A PERSONAL ASSET RECORD ---------- PRESS 5"),
    blankLine,
    keyLine("TO CREATE THE LIABILITY FILE --------------- PRESS 6"),
    keyLine("TO ADD RECORDS TO THE LIABILITY FILE ------- PRESS 7"),
    keyLine("TO CHANGE A LIABILITY RECORD --------------- PRESS 8"),
    keyLine("TO DELETE A LIABILITY RECORD --------------- PRESS 9"),
    blankLine,
    keyLine("TO RETURN TO MASTER MENU ------------------- PRESS M"),
};
// Key 0 stands for all classes, as it does in the viewing and portfolio menus; 1 to 4 pick one
// class.
inline constexpr std::array yearlyInvestmentIncomeLines{
    keyLine("FOR ALL INVESTMENTS ------------------- PRESS 0"),
    keyLine("FOR STOCK ONLY ------------------------ PRESS 1"),
    keyLine("FOR BOND ONLY ------------------------- PRESS 2"),
    keyLine("FOR FIXED CURRENCY INVESTMENTS -------- PRESS 3"),
    keyLine("FOR APPRECIABLE CURRENCY INVESTMENTS -- PRESS 4"),
    blankLine,
    keyLine("TO RETURN TO MASTER MENU -------------- PRESS M"),
};
inline constexpr std::array viewingListOfInvestmentsLines{
    keyLine("FOR ALL FILES NAMES ---------------- PRESS 0"),
    keyLine("FOR STOCK FILES ONLY --------------- PRESS 1"),
    keyLine("FOR BOND NAMES ONLY ---------------- PRESS 2"),
    keyLine("FOR FIXED DOLLAR FILE NAMES ONLY --- PRESS 3"),
    keyLine("FOR APPRECIABLE DOLLAR FILES ONLY -- PRESS 4"),
    blankLine,
    keyLine("TO RETURN TO MASTER MENU ----------- PRESS M"),
};
// Written two to a source line, but each entry is a menu line of its own, so the count is six.
// With top row 15 this is the lowest box: 15 + 6 + 3 = 24 must not exceed Screen::Rows, so the
// menu has little room to grow downwards.
inline constexpr std::array notePadLines{
    keyLine("ENTER NOTE PAD TEXT --------- PRESS 1"), keyLine("CHANGE OR ERASE A LINE ------ PRESS 2"),
    keyLine("ERASE THE NOTE PAD ---------- PRESS 3"), keyLine("HARD PRINT THE NOTE PAD ----- PRESS 4"),
    keyLine("VIEW THE ACCOUNT PORTFOLIO -- PRESS 5"), keyLine("RETURN TO PERTINENT MENU ---- PRESS M"),
};
inline constexpr std::array portfolioLines{
    keyLine("FOR ALL INVESTMENT CLASSIFICATIONS ------ PRESS 0"),
    keyLine("FOR STOCK PORTFOLIO ONLY ---------------- PRESS 1"),
    keyLine("FOR BOND PORTFOLIO ONLY ----------------- PRESS 2"),
    keyLine("FOR FIXED CURRENCY PORTFOLIO ONLY ------- PRESS 3"),
    keyLine("FOR APPRECIABLE CURRENCY PORTFOLIO ONLY - PRESS 4"),
    blankLine,
    keyLine("TO RETURN TO MASTER --------------------- PRESS M"),
};
inline constexpr std::array portfolioExclusionLines{
    keyLine("DO NOT EXCLUDE ANY SUBPORTFOLIOS ---- PRESS 1"),
    keyLine("TO EXLUDE ALL SUBPORTFOLIOS --------- PRESS 2"),
    keyLine("TO SELECT A SPECIFIC SUBPORTFOLIO --- PRESS 3"),
    blankLine,
    keyLine("TO RETURN TO MASTER MENU ------------ PRESS M"),
};
inline constexpr std::array tickerSelectionLines{
    keyLine("TO UPDATE PRICES OF ALL TICKERS ------ PRESS 1"),
    keyLine("TO UPDATE PRICES OF ONE TICKER ONLY -- PRESS 2"),
    keyLine("TO RETURN TO THE STOCK UPDATE MENU --- PRESS M"),
};
// Has the narrowest interior of the menus: columns 19 and 60 leave 40 columns inside and 38 for a
// text, and these texts use 36.
inline constexpr std::array portfolioBreakdownLines{
    keyLine("FOR BREAKDOWN BY CLASS ----- PRESS 1"),
    keyLine("FOR CHART OF RISKS --------- PRESS 2"),
    keyLine("RETURN TO THE MASTER MENU -- PRESS M"),
};
inline constexpr std::array investedIncomeForYearLines{
    keyLine("IF ONLY SCREENING THE REPORT --------- PRESS 1"),
    keyLine("FOR HARD COPY ALSO ------------------- PRESS 2"),
    blankLine,
    keyLine("TO RETURN TO THE MASTER MENU --------- PRESS M"),
};
inline constexpr std::array allocationTableLines{
    keyLine("ALL INVESTMENTS THAT ARE CODED FOR ALLOCATION ---- PRESS 1"),
    keyLine("MUTUAL FUNDS ONLY THAT ARE CODED FOR ALLOCATION -- PRESS 2"),
    blankLine,
    keyLine("TO RETURN TO THE MASTER MENU --------------------- PRESS M"),
};
inline constexpr std::array subPortfolioLines{
    keyLine("FOR LIST OF SUB PORTFOLIOS ----------- PRESS 1"),
    keyLine("RENAME A SUB PORTFOLIO --------------- PRESS 2"),
    keyLine("TO REMOVE A SUB PORTFOLIO FROM LIST -- PRESS 3"),
    blankLine,
    keyLine("TO RETURN TO MASTER MENU ------------- PRESS M"),
};

// In MenuId order: title, box {top row, left column, right column}, colours
// {text, background}, highlight {text, background} for the bar and the key
// letters, lines.
inline constexpr std::array<MenuTable, MenuCount> menuTables{{
    {MenuId::Introductory, "INTRODUCTORY MENU", {3, 14, 67}, {0, 15}, {15, 1}, introductoryLines},
    {MenuId::AccountMaster, "ACCOUNT MASTER MENU", {4, 9, 73}, {0, 15}, {15, 6}, accountMasterLines},
    {MenuId::Editing, "EDITING MENU", {5, 10, 72}, {14, 6}, {15, 3}, editingLines},
    {MenuId::InvestmentType,
     "What type of investment file do you want to open?",
     {5, 8, 72},
     {0, 15},
     {15, 1},
     investmentTypeLines},
    {MenuId::TransactionClassification,
     "TRANSACTION CLASSIFICATION MENU",
     {7, 10, 70},
     {0, 15},
     {15, 6},
     transactionClassificationLines},
    {MenuId::StockPriceUpdate,
     "STOCK PRICE UPDATE MENU - FOR ALL ACCOUNTS",
     {5, 10, 71},
     {0, 7},
     {14, 1},
     stockPriceUpdateLines},
    {MenuId::Printing, "PRINTING MENU", {8, 16, 64}, {0, 15}, {15, 1}, printingLines},
    {MenuId::Screening, "SCREENING MENU", {6, 16, 64}, {0, 15}, {15, 4}, screeningLines},
    {MenuId::NetWorth, "NET WORTH MENU", {2, 12, 69}, {14, 1}, {15, 3}, netWorthLines},
    {MenuId::YearlyInvestmentIncome,
     "YEARLY INVESTMENT INCOME MENU",
     {5, 14, 66},
     {0, 15},
     {4, 15},
     yearlyInvestmentIncomeLines},
    {MenuId::ViewingListOfInvestments,
     "MENU FOR VIEWING LIST OF INVESTMENTS",
     {5, 16, 65},
     {0, 7},
     {15, 3},
     viewingListOfInvestmentsLines},
    {MenuId::NotePad, "NOTE PAD MENU", {15, 19, 61}, {0, 15}, {15, 6}, notePadLines},
    {MenuId::Portfolio, "PORTFOLIO MENU", {5, 14, 68}, {0, 7}, {15, 3}, portfolioLines},
    {MenuId::PortfolioExclusion,
     "PORTFOLIO EXCLUSION MENU",
     {5, 15, 65},
     {0, 7},
     {15, 3},
     portfolioExclusionLines},
    {MenuId::TickerSelection, "TICKER SELECTION MENU", {7, 14, 65}, {0, 7}, {14, 1}, tickerSelectionLines},
    {MenuId::PortfolioBreakdown,
     "PORTFOLIO BREAKDOWN MENU",
     {8, 19, 60},
     {15, 1},
     {15, 6},
     portfolioBreakdownLines},
    {MenuId::InvestedIncomeForYear,
     "INVESTED INCOME FOR A SELECTED YEAR",
     {7, 14, 65},
     {0, 7},
     {14, 1},
     investedIncomeForYearLines},
    {MenuId::AllocationTable, "FOR ALLOCATION TABLE OF", {7, 9, 72}, {0, 7}, {14, 1}, allocationTableLines},
    {MenuId::SubPortfolio, "SUB PORTFOLIO MENU", {6, 15, 66}, {0, 15}, {15, 1}, subPortfolioLines},
}};

// Lower-case letters are refused, so a text ending in "PRESS m" stops the build.
constexpr bool isKeyCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// room is the greatest length a text may have. A blank line has to carry the key ' ' and a text of
// one or more spaces, so it can't hide words that nobody could choose.
constexpr bool wellFormedLine(const MenuLine& line, int room) {
    const std::string_view text = line.text;
    if (line.blank())
        return line.key == ' ' && !text.empty() && text.find_first_not_of(' ') == std::string_view::npos;
    // The text has to end in this and one key character. The test length > press.size() must come
    // before substr, because length - 7 would wrap around for a shorter text. With 48 characters,
    // substr(41, 6) is "PRESS " and the character left over is the key.
    constexpr std::string_view press = "PRESS ";
    const auto length = text.size();
    return text.front() != ' ' && static_cast<int>(length) <= room && isKeyCharacter(line.key) &&
           line.keyPosition == static_cast<int>(length) && length > press.size() &&
           text.substr(length - press.size() - 1, press.size()) == press && text.back() == line.key;
}

// Inside the screen, the title and every line inside the box, keys unique
// and the first and last lines choosable (the bar starts on the last one).
constexpr bool wellFormed(const MenuTable& menu) {
    // The fields are 16 bits wide, but the sums below are done in int.
    const MenuBox& b = menu.box;
    const int count = static_cast<int>(menu.lines.size());
    const int width = b.rightColumn - b.leftColumn - 1;
    // Besides topRow the box needs a row for each line and three more. The introductory menu gives
    // 3 + 10 + 3 = 16. An empty menu is refused here, before front() and back() are called on its
    // lines.
    if (count < 1 || b.topRow < 1 || b.topRow + count + 3 > Screen::Rows) return false;
    if (b.leftColumn < 1 || b.rightColumn > Screen::Columns || width < 1) return false;
    const int titleLength = static_cast<int>(menu.title.size());
    // Centres the title between the frame columns; an odd remainder moves it half a column to the
    // left. "INTRODUCTORY MENU" has 17 characters, so (14 + 67 - 17) / 2 = 32, and it covers
    // columns 32 to 48.
    const int titleColumn = (b.leftColumn + b.rightColumn - titleLength) / 2;
    // The title must start right of the left frame column and end before the right one. Since
    // titleColumn + titleLength is the column after the last character, it may equal rightColumn.
    if (titleLength < 1 || titleColumn <= b.leftColumn || titleColumn + titleLength > b.rightColumn)
        return false;
    if (menu.lines.front().blank() || menu.lines.back().blank()) return false;
    for (int i = 0; i < count; ++i) {
        // Two columns of the interior have to stay free: the introductory box is 67 - 14 - 1 = 52
        // wide inside, which allows texts of up to 50 characters.
        if (!wellFormedLine(menu.lines[i], width - 2)) return false;
        // Compares each choice with the lines above it, so every pair is seen once. A blank line
        // above can't match, because its key ' ' is not a key character.
        for (int j = 0; j < i; ++j)
            if (!menu.lines[i].blank() && menu.lines[i].key == menu.lines[j].key) return false;
    }
    for (const ColourPair& c : {menu.colours, menu.highlight})
        if (c.text < 0 || c.text > 15 || c.background < 0 || c.background > 15) return false;
    return true;
}

// Requires each id to equal its index, so a menu can be found by position and no id occurs twice.
// If an entry were left out, the last element would be value-initialised with id 0 and no lines,
// and would fail here.
constexpr bool wellFormedCatalogue() {
    for (std::size_t i = 0; i < menuTables.size(); ++i)
        if (static_cast<std::size_t>(menuTables[i].id) != i || !wellFormed(menuTables[i])) return false;
    return true;
}
// Checked wherever this header is included. The message does not say which menu failed, so look
// first at the entry changed last.
static_assert(wellFormedCatalogue(), "a menu table draws outside the screen or cannot be chosen from");

}  // namespace quorbit::menu_tables
