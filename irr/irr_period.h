#pragma once
#include <cstddef>
#include <optional>

namespace quorbit {

class App;

// The whole file, or a limited period from a transaction with its market
// value then. "M", or 0 for the record number, leaves the visit.
struct RunPeriod {
    std::size_t startTransaction = 1;
    std::optional<float> startValue;
};
RunPeriod askPeriod(App& app, std::size_t transactionCount);

}  // namespace quorbit
