/*
 * Reports a broken promise on stderr, then aborts to end the run.
 */
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace quorbit::fuzzing {

void broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace quorbit::fuzzing
