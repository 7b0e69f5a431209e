#pragma once

namespace quorbit {

class App;

// The listing of the runs kept with their value-weighted average.
[[noreturn]] void weightedAverageOnScreen(App& app);
[[noreturn]] void weightedAverageOnPaper(App& app);

}  // namespace quorbit
