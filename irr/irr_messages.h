#pragma once

#include "irr/data/rate_of_return.h"

namespace quorbit {

class App;

// What the user is told when no rate comes of a run, and where it goes on.
[[noreturn]] void reportRateFailure(App& app, const RateFailure& failure);

}  // namespace quorbit
