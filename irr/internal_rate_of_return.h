#pragma once

namespace quorbit {

class App;

// Choice "6" of the account master menu, after the restart: a visit of
// rate of return runs. It starts with no runs kept, so the weighted average
// lists only the runs of this visit.
[[noreturn]] void internalRateOfReturn(App& app);

// One run, from the account line to the result; the runs kept so far stay.
[[noreturn]] void irrRun(App& app);

}  // namespace quorbit
