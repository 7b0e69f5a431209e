/*
 * Runs the program on a thread of its own and lets the test and the program take turns. The
 * program runs until it wants a key the script does not have; then it sleeps in readKey() and the
 * test's resumeAndWait() returns, so the test can look at the screen and type more. The next run
 * call wakes it again. Both sides hand over through one mutex and condition variable.
 */
#include "tests/support/scenario.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "program/activity_screens.h"
#include "shell/shell_loop.h"
#include "shell/start_program.h"

namespace quorbit::testing {

void SteppedKeyboard::countWait() {
    // Zero means no limit. With a limit of 3 the fourth wait throws, and the count starts afresh.
    if (mostWaits_ > 0 && ++waits_ > mostWaits_) {
        waits_ = 0;
        throw WatchdogExpired();
    }
}

std::optional<Key> SteppedKeyboard::readKey(int timeoutMs) {
    if (timeoutMs >= 0) {
        countWait();
        return script_.read(timeoutMs);
    }
    // Waking up does not mean that keys have come: the loop looks at the script again and goes
    // back to sleep if it is still empty.
    for (;;) {
        if (script_.pending() > 0) {
            waits_ = 0;
            return script_.read(-1);
        }
        std::unique_lock lock(mutex_);
        programWaiting_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return resume_ || stopping_; });
        programWaiting_ = false;
        resume_ = false;
        if (stopping_) throw ScriptEnded();
    }
}

void SteppedKeyboard::resumeAndWait(const std::function<bool()>& finished) {
    std::unique_lock lock(mutex_);
    if (programWaiting_) {
        resume_ = true;
        // Cleared here and not left to the program's thread, or the wait below could see the old
        // value and return before the program has moved.
        programWaiting_ = false;
        changed_.notify_all();
    }
    changed_.wait(lock, [&] { return programWaiting_ || finished(); });
}

void SteppedKeyboard::stop() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

void SteppedKeyboard::notifyFinished() {
    // Taking the lock keeps the notification from falling between the waiting side's check and its
    // sleep, where it would be lost.
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

Scenario::Scenario(Options options)
    : clock(options.today),
      hostDrive(root_.path().string()),
      crashDrive(hostDrive),
      drive(crashDrive),
      stepped(keys),
      app(Platform{screen, stepped, clock, drive, printer, process}) {
    provideActivityScreens(app.activities);
    if (options.makeDataDirectory) std::filesystem::create_directory(root_.path() / "FOLIO");
    clock.onPause([this](double) {
        // Saved before the wait is counted, since countWait() may throw.
        pausedScreens.push_back(screen);
        stepped.countWait();
    });
}

Scenario::~Scenario() {
    // Must come before the join, which would otherwise wait forever for a program asleep in
    // readKey().
    stepped.stop();
    if (program_.joinable()) program_.join();
}

void Scenario::start(std::function<void()> body) {
    started_ = true;
    program_ = std::thread([this, body = std::move(body)] {
        try {
            body();
        } catch (const ScriptEnded&) {
        } catch (const ProgramExit& exit) {
            ended_ = true;
            status_ = exit.status();
        } catch (Transfer&) {
            transferred_ = true;
        } catch (...) {
            // An exception leaving the thread would terminate the whole test, so it is kept for
            // resume() to rethrow.
            failure_ = std::current_exception();
        }
        // Set last, so that the outcome is already stored when resume() sees it.
        finished_ = true;
        stepped.notifyFinished();
    });
    resume();
}

void Scenario::resume() {
    stepped.resumeAndWait([this] { return finished_.load(); });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Scenario::run() {
    if (started_) return resume();
    start([this] { runProgram(app); });
}

void Scenario::runFrom(const ScreenFn& screenFn) {
    // Once started, the program is only continued and screenFn is ignored.
    if (started_) return resume();
    start([this, screenFn] { runProgramFrom(app, screenFn); });
}

void Scenario::runScreen(const ScreenFn& screenFn) {
    if (started_) return resume();
    start([this, screenFn] { screenFn(app); });
}

void Scenario::writeFile(const std::string& relativePath, std::string_view bytes) {
    std::ofstream out(hostPath(relativePath), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Scenario::readFile(const std::string& relativePath) const {
    std::ifstream in(hostPath(relativePath), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool Scenario::fileExists(const std::string& relativePath) const {
    return std::filesystem::exists(hostPath(relativePath));
}

bool Scenario::showedDuringPause(int row, int column, std::string_view expected) const {
    for (const Screen& paused : pausedScreens)
        if (paused.text(row, column, static_cast<int>(expected.size())) == expected) return true;
    return false;
}

bool Scenario::shows(int row, int column, std::string_view expected) const {
    return screen.text(row, column, static_cast<int>(expected.size())) == expected;
}

}  // namespace quorbit::testing
