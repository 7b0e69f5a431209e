#pragma once
#include <string>

#include "core/data_directory_name.h"
#include "platform/clock.h"
#include "platform/drive.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "shell/activities.h"
#include "shell/error_trap.h"
#include "shell/hot_keys.h"
#include "shell/menu_catalogue.h"
#include "shell/shared_program_state.h"

namespace quorbit {

class Network;

// The services the program runs on. main() hands in the real ones, the
// tests scripted ones.
struct Platform {
    Screen& screen;
    Keyboard& keyboard;
    Clock& clock;
    Drive& drive;
    Printer& printer;
    Process& process;
};

// Everything a screen works with, passed by reference from screen to screen.
class App {
public:
    explicit App(Platform platform) : io(platform) {}

    Platform io;
    SharedProgramState state;
    HotKeyTable hotKeys;
    ErrorTrap trap;
    MenuCatalogue menus;
    // Filled once by the composition root; a restart keeps it.
    ActivityTable activities;
    // The supplementary program's network, for the quotes; none in the
    // portfolio manager.
    Network* network = nullptr;

    Screen& screen() { return io.screen; }
    Drive& drive() { return io.drive; }
};

}  // namespace quorbit
