#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/faulty_drive.h"
#include "platform/host_drive.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/scripted_keyboard.h"
#include "shell/app.h"

namespace quorbit::testing {

// A private host directory for one test, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole program against scripted services: a drive root in a temporary
// directory (with the data directory FOLIO made, unless asked not to), a
// scripted keyboard, the screen model, virtual time, a memory printer and a
// recorded process. Script the keys, run(), then read the screen and files.
class Scenario {
public:
    struct Options {
        bool makeDataDirectory = true;
        CalendarDate today{1993, 1, 15};
    };
    Scenario() : Scenario(Options{}) {}
    explicit Scenario(Options options);

    // Runs the program until the key script is used up or the program ends.
    void run();
    // Runs one screen (instead of the program start) until the script ends.
    void runScreen(const ScreenFn& screen);

    bool programEnded() const { return ended_; }
    int exitStatus() const { return status_; }

    // Files on the drive, by path below the drive root ("FOLIO/SETIT").
    void writeFile(const std::string& relativePath, std::string_view bytes);
    std::string readFile(const std::string& relativePath) const;
    bool fileExists(const std::string& relativePath) const;
    std::filesystem::path hostPath(const std::string& relativePath) const { return root_.path() / relativePath; }

    // The settings file with the given colour flag and date style.
    void writeSettings(char colourFlag, char dateStyle = '1');

    std::string text(int row, int column, int length) const { return screen.text(row, column, length); }
    const Cell& at(int row, int column) const { return screen.at(row, column); }
    // True when the text stands at the row and column.
    bool shows(int row, int column, std::string_view expected) const;

    TempDir root_;
    ScriptedKeyboard keys;
    Screen screen;
    VirtualClock clock;
    HostDrive hostDrive;
    FaultyDrive drive;
    MemoryPrinter printer;
    RecordedProcess process;
    App app;

private:
    void runLoop(const ScreenFn* first);
    bool ended_ = false;
    int status_ = -1;
};

}  // namespace quorbit::testing
