/*
 * Draws the subportfolio list as a box built row by row from character pieces, and reads a
 * subportfolio's name from a coloured field. The row number is counted on while drawing, so the
 * box grows with the list and the bottom row is handed back for callers to place what follows. The
 * box leaves its own colours set; showSubportfolioList puts the standard ones back.
 */
#include "investments/subportfolio_display.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/number_layout.h"
#include "core/text.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int BoxColumn = 14;
// With its two sides the box covers columns 14 to 66. Heading texts are written unpadded, so they
// must be exactly this long or the right side shifts.
constexpr int BoxInside = 51;
constexpr int CodeColumn = 18;
constexpr int NameColumn = 26;
constexpr std::size_t MostListed = 9;  // one per subportfolio code
constexpr int ListTop = 2;

constexpr char Vertical = '\xB3';

// One row of the box: the corners (or side pieces) and what lies between.
struct BoxRow {
    char left;
    std::string_view inside;  // empty: the fill character repeated
    char fill;
    char right;
};

constexpr std::array<BoxRow, 6> Heading{{
    {'\xDA', "", '\xC4', '\xBF'},
    {Vertical, "             LISTING OF SUBPORTFOLIOS              ", ' ', Vertical},
    {'\xC6', "", '\xCD', '\xB5'},
    {Vertical, " PORTFOLIO                                         ", ' ', Vertical},
    {Vertical, "   CODE    ************ PORTFOLIO NAME *********** ", ' ', Vertical},
    {'\xC3', "", '\xC4', '\xB4'},
}};
constexpr BoxRow Bottom{'\xC0', "", '\xC4', '\xD9'};

void drawRow(App& app, int row, const BoxRow& piece) {
    std::string line(1, piece.left);
    line += piece.inside.empty() ? std::string(BoxInside, piece.fill) : std::string(piece.inside);
    line += piece.right;
    writeAt(app, row, BoxColumn, line);
}

// The empty row goes first, since it would wipe the code and name. The resize works on a copy and
// also cuts a name that is too long, which could otherwise run over the right side.
void drawSubportfolioRow(App& app, int row, const Subportfolio& subportfolio) {
    drawRow(app, row, {Vertical, "", ' ', Vertical});
    writeAt(app, row, CodeColumn, plainNumber(subportfolio.code()));
    std::string name = subportfolio.name;
    name.resize(SubportfolioNameLength, ' ');
    writeAt(app, row, NameColumn, name);
}

}  // namespace

// Entries past the ninth are not shown. From row 2, three entries take rows 8 to 10 below the six
// heading rows, and 11 is returned; an empty list gives 8.
int drawSubportfolioBox(App& app, const std::vector<Subportfolio>& list, int topRow) {
    app.screen().setColours(palette::ListBox);
    int row = topRow;
    for (const BoxRow& piece : Heading) drawRow(app, row++, piece);
    const std::size_t listed = std::min(list.size(), MostListed);
    for (std::size_t i = 0; i < listed; ++i) drawSubportfolioRow(app, row++, list[i]);
    drawRow(app, row, Bottom);
    return row;
}

int showSubportfolioList(App& app) { return showSubportfolioList(app, listSubportfolios(app.drive())); }

int showSubportfolioList(App& app, const std::vector<Subportfolio>& list) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    screen.clear();
    const int bottom = drawSubportfolioBox(app, list, ListTop);
    screen.setColours(palette::Standard);
    screen.locate(bottom + 1, 1);
    return bottom;
}

// The blanks show the field's length but do not limit the entry: a longer name is returned whole,
// and startSubportfolio checks the size and asks again. Trailing blanks are dropped first, so they
// do not count towards it.
std::string enterSubportfolioName(App& app, int row, int column) {
    Screen& screen = app.screen();
    screen.setColours(palette::Prompt);
    writeAt(app, row, column, std::string(SubportfolioNameLength, ' '));
    // Writing the blanks moved the cursor, so it goes back to the field's start.
    screen.locate(row, column);
    const std::string name = withoutTrailingBlanks(lineEntry(app, ""));
    screen.setColours(palette::Standard);
    return name;
}

}  // namespace quorbit
