/*
 * Computes a chart's geometry: chartScale chooses a rounded axis, levelOf places a value on it,
 * and columnMonths separately chooses the months to show.
 */
#include "history/data/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace quorbit {

ChartScale chartScale(const std::vector<double>& values, int mostTicks) {
    // Starting both at 0 keeps zero on the axis.
    double low = 0, high = 0;
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Without this, values that are all 0 would give log10 a zero.
    if (high == low) high = low + 1;
    const int intervals = std::max(1, mostTicks - 1);
    const double rough = (high - low) / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    ChartScale scale;
    // The smallest step that fits wins: for 0 to 870 and 6 ticks, rough is 174, step 100 needs 9
    // intervals, and 200 needs 5, ending at 1000.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        scale.step = factor * power;
        scale.low = std::floor(low / scale.step) * scale.step;
        scale.high = std::ceil(high / scale.step) * scale.step;
        if ((scale.high - scale.low) / scale.step <= intervals + 1e-9) break;
    }
    // The half step keeps rounding from losing the top tick.
    for (double tick = scale.low; tick <= scale.high + scale.step / 2; tick += scale.step)
        scale.ticks.push_back(tick);
    return scale;
}

int levelOf(double value, const ChartScale& scale, int levels) {
    if (!std::isfinite(value) || levels <= 0) return 0;
    // Clamped before rounding: a value far off the scale must not overflow.
    const double share = std::clamp((value - scale.low) / (scale.high - scale.low), 0.0, 1.0);
    return static_cast<int>(std::lround(share * (levels - 1)));
}

std::vector<std::size_t> columnMonths(std::size_t months, int columns) {
    std::vector<std::size_t> shown;
    if (months == 0 || columns <= 0) return shown;
    const auto width = static_cast<std::size_t>(columns);
    if (months <= width) {
        for (std::size_t i = 0; i < months; ++i) shown.push_back(i);
        return shown;
    }
    // Each column shows its group's last month: 10 months in 4 columns give indexes 1, 4, 6 and 9.
    for (std::size_t c = 1; c <= width; ++c) shown.push_back(c * months / width - 1);
    return shown;
}

}  // namespace quorbit
