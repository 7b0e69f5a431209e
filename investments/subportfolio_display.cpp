#include "investments/subportfolio_display.h"

namespace quorbit {

int drawSubportfolioBox(App&, const std::vector<Subportfolio>& list, int topRow) {
    return topRow + 6 + static_cast<int>(list.size());
}

int showSubportfolioList(App&) { return 8; }

}  // namespace quorbit
