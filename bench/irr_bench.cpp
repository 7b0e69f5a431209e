// What one rate of return costs on the largest investment the tables take:
// 353 transactions over 360 months. The whole computation (cash flows and
// the stepped search) is measured beside one present value over the same
// months, so the two can be compared: the search evaluates the present
// value once a step and does nothing else of weight.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "irr/data/rate_of_return.h"
#include "tests/irr/monthly_dates.h"

namespace quorbit {
namespace {

using testing::dateOfMonth;

// A purchase, then a dividend in most months, and the value 30 years on:
// about 9 % a year.
struct LargestInvestment {
    LargestInvestment() {
        transactions.push_back({dateOfMonth(0), 1000, 10, 25, 0});
        for (int month = 1; transactions.size() < MaxRateTransactions; ++month)
            if (month % 50 != 0) transactions.push_back({dateOfMonth(month), 0, 0, 0, 30});
        run.transactions = transactions;
        run.finalValue = 40000;
        run.typedDate = dateOfMonth(MaxMonths);
    }
    std::vector<Transaction> transactions;
    RateOfReturnRun run;
};

void WholeComputation(benchmark::State& state) {
    const LargestInvestment investment;
    int steps = 0;
    for (auto _ : state) {
        const RateOutcome outcome = computeRateOfReturn(investment.run);
        benchmark::DoNotOptimize(outcome.result.ratePercent);
        steps = outcome.result.steps;
    }
    state.counters["steps"] = steps;
    state.counters["rate %"] = computeRateOfReturn(investment.run).result.ratePercent;
}
BENCHMARK(WholeComputation);

void OnePresentValue(benchmark::State& state) {
    const LargestInvestment investment;
    const MonthlyFlows flows = buildMonthlyFlows(investment.run).flows;
    float r = 1.0072f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(presentValue(flows, r));
    }
    state.counters["months"] = flows.endMonth ? *flows.endMonth : flows.lastMonth;
}
BENCHMARK(OnePresentValue);

// The two parts of the whole computation, to see where its time goes.
void CashFlowsOnly(benchmark::State& state) {
    const LargestInvestment investment;
    for (auto _ : state) benchmark::DoNotOptimize(buildMonthlyFlows(investment.run).flows.lastMonth);
}
BENCHMARK(CashFlowsOnly);

void SearchOnly(benchmark::State& state) {
    const LargestInvestment investment;
    const MonthlyFlows flows = buildMonthlyFlows(investment.run).flows;
    for (auto _ : state) benchmark::DoNotOptimize(steppedSearch(flows).steps);
}
BENCHMARK(SearchOnly);

}  // namespace
}  // namespace quorbit
