#pragma once
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/doubles/crash_drive.h"
#include "platform/doubles/faulty_drive.h"
#include "platform/doubles/memory_printer.h"
#include "platform/doubles/recorded_process.h"
#include "platform/doubles/scripted_keyboard.h"
#include "platform/doubles/virtual_clock.h"
#include "platform/host_drive.h"
#include "platform/screen.h"
#include "shell/app.h"
#include "tests/platform/temp_dir.h"
#include "tests/support/folio_files.h"

namespace quorbit::testing {

// The keyboard the program reads in a scenario. When the script runs dry
// the program does not end: it waits, and the test gets control back to
// look at the screen and script more keys. Ending the scenario ends the wait
// with ScriptEnded.
class SteppedKeyboard final : public Keyboard {
public:
    explicit SteppedKeyboard(ScriptedKeyboard& script) : script_(script) {}
    std::optional<Key> readKey(int timeoutMs) override;

    // The watchdog on virtual time: once set, the program may wait (a timed
    // read of the keyboard, a pause) at most this many times between two
    // keys it is given; one wait more throws WatchdogExpired, a fault no
    // screen catches. 0 turns it off.
    void setWatchdog(long mostWaits) { mostWaits_ = mostWaits; }
    void countWait();

    // For the test side: lets the program go on and waits until it waits
    // for keys again or has finished.
    void resumeAndWait(const std::function<bool()>& finished);
    void stop();
    void notifyFinished();

private:
    ScriptedKeyboard& script_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool programWaiting_ = false;
    bool resume_ = false;
    bool stopping_ = false;
    long mostWaits_ = 0;
    long waits_ = 0;
};

// What the watchdog throws in the program: a key that never lets it ask for
// the next one.
class WatchdogExpired : public std::runtime_error {
public:
    WatchdogExpired() : std::runtime_error("the program waited too long without asking for a key") {}
};

// The whole program against scripted services: a drive root in a temporary
// directory (with the data directory FOLIO made, unless asked not to), a
// scripted keyboard, the screen model, virtual time, a memory printer and a
// recorded process. Script keys, run(), read the screen and files, script
// more keys, run() again: the program carries on where it waited.
class Scenario {
public:
    struct Options {
        bool makeDataDirectory = true;
        CalendarDate today{1993, 1, 15};
    };
    Scenario() : Scenario(Options{}) {}
    explicit Scenario(Options options);
    ~Scenario();

    // The program from its start.
    void run();
    // The program's loop starting at a given screen (the first call decides
    // where it starts; later calls carry on like run()).
    void runFrom(const ScreenFn& screen);
    // One screen alone: it ends when the screen returns or hands over to
    // another one (then transferred() is true).
    void runScreen(const ScreenFn& screen);

    bool programEnded() const { return ended_; }
    int exitStatus() const { return status_; }
    bool transferred() const { return transferred_; }

    // Files on the drive, by path below the drive root ("FOLIO/SETIT").
    void writeFile(const std::string& relativePath, std::string_view bytes);
    std::string readFile(const std::string& relativePath) const;
    bool fileExists(const std::string& relativePath) const;
    std::filesystem::path hostPath(const std::string& relativePath) const {
        return root_.path() / relativePath;
    }

    // The settings file with the given colour flag and date style.
    void writeSettings(char colourFlag, char dateStyle = '1') { folio().settings(colourFlag, dateStyle); }
    // The starting data of the drive: accounts, settings, investments, portfolios.
    FolioFiles folio() const { return FolioFiles(root_.path()); }

    std::string text(int row, int column, int length) const { return screen.text(row, column, length); }
    const Cell& at(int row, int column) const { return screen.at(row, column); }
    // True when the text stands at the row and column.
    bool shows(int row, int column, std::string_view expected) const;
    // The screen as it was at the start of each pause, oldest first: where
    // the messages shown for the length of a pause can be read. The one
    // record of the pauses: a fixture must not give the clock another
    // observer, or this stays empty.
    std::vector<Screen> pausedScreens;
    bool showedDuringPause(int row, int column, std::string_view expected) const;

    TemporaryDirectory root_;
    ScriptedKeyboard keys;
    Screen screen;
    VirtualClock clock;
    HostDrive hostDrive;
    // The disk as a power loss would leave it: crashDrive.crash() between
    // two runs.
    CrashDrive crashDrive;
    FaultyDrive drive;
    MemoryPrinter printer;
    RecordedProcess process;
    SteppedKeyboard stepped;
    App app;

private:
    void start(std::function<void()> body);
    void resume();

    std::thread program_;
    bool started_ = false;
    std::atomic<bool> finished_ = false;
    std::exception_ptr failure_;
    bool ended_ = false;
    int status_ = -1;
    bool transferred_ = false;
};

}  // namespace quorbit::testing
