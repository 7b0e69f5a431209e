#pragma once
#include <functional>
#include <string>

#include "irr/data/rate_of_return.h"

namespace quorbit {

class App;

// The rate of a run on the screen; a rate of the whole file is kept for
// the weighted average. The menu after a result follows.
struct ShownResult {
    std::string fileName;
    std::string investmentName;
    std::string date;  // in the installed style
    RateOfReturn rate;
    bool completeFile = true;
};
[[noreturn]] void showResult(App& app, const ShownResult& shown);

// The choices after a result: another run, the weighted average on the
// screen or on paper, or back to the account master menu. `redraw` puts
// back what stands above the menu after a pop-up.
[[noreturn]] void menuAfterResult(App& app, std::function<void(App&)> redraw);

}  // namespace quorbit
