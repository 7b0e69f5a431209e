#include "investments/start_subportfolio.h"

#include <array>
#include <string>

#include "investments/data/subportfolio_list.h"
#include "investments/subportfolio_display.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

struct Span {
    int row;
    int column;
    int width;
};

// What the risk code question leaves on the rows the name question uses:
// the help banner, the question, its field and the allocation guide's head.
constexpr std::array<Span, 5> RiskQuestionLeftovers{{
    {8, 14, 51},
    {9, 7, 66},
    {12, 6, 67},
    {13, 38, 4},
    {16, 28, 26},
}};
constexpr Span Banner{7, 17, 50};
constexpr Span Overflow{12, 60, 20};  // typed past the end of the name field
constexpr int NameRow = 12;
constexpr int NameColumn = 20;

void blank(App& app, const Span& span) { writeAt(app, span.row, span.column, std::string(span.width, ' ')); }

}  // namespace

void startSubportfolio(App& app, std::string_view riskCode) {
    if (!startsNewSubportfolio(listSubportfolios(app.drive()), riskCode)) return;

    Screen& screen = app.screen();
    screen.setColours(palette::Banner);
    writeAt(app, Banner.row, Banner.column, " YOU ARE STARTING A NEW SUBPORTFOLIO CATEGORY ");
    screen.setColours(palette::Standard);
    for (const Span& span : RiskQuestionLeftovers) blank(app, span);
    writeAt(app, 10, 26, "ENTER THE SUBPORTFOLIO NAME ");

    std::string name = enterSubportfolioName(app, NameRow, NameColumn);
    while (name.size() > SubportfolioNameLength) {
        bell(app);
        blank(app, Overflow);
        name = enterSubportfolioName(app, NameRow, NameColumn);
    }
    addSubportfolio(app.drive(), name, riskCode);
    blank(app, Banner);
}

}  // namespace quorbit
