/*
 * Rounds with lrint, so 2.5 gives 2 and 3.5 gives 4.
 */
#include "accounts/data/account_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace quorbit {

long recordNumberOf(double typed) { return std::lrint(typed); }

}  // namespace quorbit
