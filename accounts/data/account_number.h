#pragma once
#include <string_view>
#include "core/text.h"

namespace quorbit {

// The record a typed number stands for: the nearest whole number, halves
// to the even one. Callers have checked that it lies inside the list.
long recordNumberOf(double typed);

}  // namespace quorbit
