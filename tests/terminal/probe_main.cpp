// A test card drawn through the screen model and the real terminal front
// end, for the tmux tests: known glyphs and colours at known places, each
// key decoded shown as "KEY <code> <scan>" on row 12, 'g' toggling the
// four-colour graphics mode, 'b' ringing the bell, 'r' handing the terminal
// to the command in QUORBIT_PROBE_RELEASED_COMMAND and taking it back, 'q'
// leaving with status 0 and 'A' aborting the way a crash would.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/screen.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_session.h"

namespace {

using quorbit::Key;
using quorbit::Screen;

std::string codes(int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c) s += static_cast<char>(c);
    return s;
}

void writeAt(Screen& screen, int row, int column, const std::string& text) {
    screen.locate(row, column);
    screen.write(text);
}

void drawTestCard(Screen& screen) {
    screen.setMode(quorbit::DisplayMode::Text);
    screen.setBorder(1);
    screen.setColours(7, 0);
    screen.clear();
    screen.showCursor(false);
    writeAt(screen, 2, 1, codes(1, 31));
    writeAt(screen, 4, 1, codes(176, 223));
    writeAt(screen, 6, 1, codes(254, 254));
    screen.setColours(14, 9);
    writeAt(screen, 8, 1, "YELLOW ON BRIGHT BLUE");
    screen.setColours(7, 0);
    writeAt(screen, 10, 1, "PRESS KEYS - q QUITS, g GRAPHICS, A ABORTS");
}

void drawGraphics(Screen& screen) {
    screen.setColours(3, 0);
    screen.setMode(quorbit::DisplayMode::Graphics320);
    screen.rectangle(20, 20, 300, 180, 1, false);
    screen.line(20, 20, 300, 180, 2);
    writeAt(screen, 12, 15, "GRAPHICS");
}

void showKey(Screen& screen, Key key) {
    std::string text = "KEY " + std::to_string(key.code) + " " + std::to_string(key.scan);
    text.resize(20, ' ');
    writeAt(screen, 12, 1, text);
}

// What SystemProcess does around an exec that fails.
void runReleased(quorbit::TerminalSession& session) {
    const char* command = std::getenv("QUORBIT_PROBE_RELEASED_COMMAND");
    session.release();
    if (command != nullptr) [[maybe_unused]]
        const int status = std::system(command);
    session.retake();
}

}  // namespace

int main() {
    try {
        quorbit::TerminalSession session;
        Screen screen;
        quorbit::TerminalKeyboard keyboard(session, screen);
        drawTestCard(screen);
        bool graphics = false;
        for (;;) {
            const Key key = keyboard.next();
            if (key == Key::ordinary('q')) return 0;
            if (key == Key::ordinary('A')) std::abort();
            if (key == Key::ordinary('b')) {
                screen.bell();
            } else if (key == Key::ordinary('r')) {
                runReleased(session);
            } else if (key == Key::ordinary('g')) {
                graphics = !graphics;
                graphics ? drawGraphics(screen) : drawTestCard(screen);
            } else if (!graphics) {
                showKey(screen, key);
            }
        }
    } catch (const quorbit::TerminalSignal& stop) {
        return stop.exitStatus();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorbit_terminal_probe: %s\n", e.what());
        return 1;
    }
}
