#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "irr/data/rate_of_return.h"

namespace quorbit {

class App;

// The steps of a visit of rate of return runs that the screens share.

// One run, from the account line to the result; the runs kept so far stay.
[[noreturn]] void irrRun(App& app);

// Leaving the visit: the runs kept are deleted, and the account master
// menu follows.
[[noreturn]] void leaveInternalRateOfReturn(App& app);

// F1 (abort), F3 (note pad) and F7 (calculator) of the runs.
void armIrrHotKeys(App& app);
// Off while a rate is being computed, on again with the result.
void enableIrrHotKeys(App& app, bool enabled);

// The whole file, or a limited period from a transaction with its market
// value then. "M", or 0 for the record number, leaves the visit.
struct RunPeriod {
    std::size_t startTransaction = 1;
    std::optional<float> startValue;
};
RunPeriod askPeriod(App& app, std::size_t transactionCount);

// What the user is told when no rate comes of a run, and where it goes on.
[[noreturn]] void reportRateFailure(App& app, const RateFailure& failure);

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

// The listing of the runs kept with their value-weighted average.
[[noreturn]] void weightedAverageOnScreen(App& app);
[[noreturn]] void weightedAverageOnPaper(App& app);

}  // namespace quorbit
