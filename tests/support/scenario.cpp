#include "tests/support/scenario.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "shell/shell_loop.h"
#include "utilities/settings_file.h"

namespace quorbit::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbit-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Scenario::Scenario(Options options)
    : clock(options.today),
      hostDrive(root_.path().string()),
      drive(hostDrive),
      app(Platform{screen, keys, clock, drive, printer, process}) {
    if (options.makeDataDirectory) std::filesystem::create_directory(root_.path() / "FOLIO");
}

void Scenario::runLoop(const ScreenFn* first) {
    try {
        if (first != nullptr) {
            try {
                (*first)(app);
            } catch (Transfer&) {
                return;  // the screen handed over: that is where this test stops
            }
            return;
        }
        runProgram(app);
    } catch (const ScriptEnded&) {
    } catch (const ProgramExit& exit) {
        ended_ = true;
        status_ = exit.status();
    }
}

void Scenario::run() { runLoop(nullptr); }
void Scenario::runScreen(const ScreenFn& screenFn) { runLoop(&screenFn); }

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

void Scenario::writeSettings(char colourFlag, char dateStyle) {
    Settings s;
    s.colourFlag = colourFlag;
    s.dateStyle = dateStyle;
    writeFile("FOLIO/SETIT", encodeSettings(s));
}

bool Scenario::shows(int row, int column, std::string_view expected) const {
    return screen.text(row, column, static_cast<int>(expected.size())) == expected;
}

}  // namespace quorbit::testing
