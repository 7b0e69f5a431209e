#pragma once
#include <string>
#include <vector>

#include "investments/data/subportfolio_list.h"

namespace quorbit {

class App;

// The box "LISTING OF SUBPORTFOLIOS": the subportfolios in the order of the
// list (never sorted), drawn in colour 15 on 4 over what is on the screen,
// its top border at the row given and one row per subportfolio from
// topRow + 6. Returns the row of the bottom border. A list holds at most
// one subportfolio per code, so only the first nine records are shown.
int drawSubportfolioBox(App& app, const std::vector<Subportfolio>& list, int topRow);

// The subportfolio list display (also shown by the portfolio reports before
// they ask for a subportfolio): colour 14 on 9 with border 7, the screen
// cleared and the box of LIMITED in the current directory at row 2. The
// cursor is left at column 1 of the row below the box, in colour 14 on 9.
// Returns the row of the bottom border. Throws FileError.
int showSubportfolioList(App& app);
// The same with the list already read.
int showSubportfolioList(App& app, const std::vector<Subportfolio>& list);

// A subportfolio name typed into a 40-column entry field (colour 15 on 3)
// at the row and column, without its trailing blanks; the colours are
// 14 on 9 again afterwards. The line may run past the field: the caller
// refuses a name longer than SubportfolioNameLength.
std::string enterSubportfolioName(App& app, int row, int column);

}  // namespace quorbit
