#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "platform/doubles/faulty_drive.h"
#include "platform/errors.h"

namespace quorbit::testing {

// Runs the operation again and again with the drive failing at step 1, 2,
// 3 ... until a run gets through without meeting the fault. After each run
// the check sees the step and whether the run completed; that is where a test
// asserts the files are whole (the old or the new contents, never a mix).
// The operation sets up its own starting state (through the host, or with the
// fault off) and may let the injected FileError escape or catch it itself.
// Returns the number of the step at which the operation first completed.
inline long forEachFaultStep(FaultyDrive& drive, const std::function<void()>& operation,
                             const std::function<void(long step, bool completed)>& check,
                             bool failForGood = false, long maxSteps = 10000) {
    for (long step = 1; step <= maxSteps; ++step) {
        drive.failAt(step, failForGood);
        bool threw = false;
        try {
            operation();
        } catch (const FileError&) {
            threw = true;
        }
        const bool completed = !drive.faultHappened();
        drive.failAt(0);
        if (completed && threw) ADD_FAILURE() << "a file error without an injected fault at step " << step;
        check(step, completed);
        if (completed) return step;
    }
    ADD_FAILURE() << "the operation did not complete within " << maxSteps << " steps";
    return maxSteps;
}

// The same loop for a test that starts a fresh program for every step:
// attempt(step) sets up its files, arms the fault at that step (failAt),
// runs, checks what it left, and returns true when the run got through
// without meeting the fault. Returns the step of the first such run.
inline long forEachFaultStepAfresh(const std::function<bool(long step)>& attempt, long maxSteps = 200) {
    for (long step = 1; step <= maxSteps; ++step) {
        SCOPED_TRACE(::testing::Message() << "fault at step " << step);
        if (attempt(step)) return step;
    }
    ADD_FAILURE() << "no run completed within " << maxSteps << " steps";
    return maxSteps;
}

}  // namespace quorbit::testing
