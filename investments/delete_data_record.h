#pragma once

namespace quorbit {

class App;

// Choice "4" (mode code 5): transactions deleted one at a time, the later
// ones moving down by one; then the investment is recorded to the
// portfolio again. Never returns.
[[noreturn]] void deleteDataRecord(App& app);

}  // namespace quorbit
