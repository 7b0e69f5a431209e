#pragma once

namespace quorbit {

class App;

// Leaving the visit: the runs kept are deleted, and the account master
// menu follows.
[[noreturn]] void leaveInternalRateOfReturn(App& app);

// F1 (abort), F3 (note pad) and F7 (calculator) of the runs.
void armIrrHotKeys(App& app);
// Off while a rate is being computed, on again with the result.
void enableIrrHotKeys(App& app, bool enabled);

}  // namespace quorbit
