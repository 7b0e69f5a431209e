#pragma once
#include <gtest/gtest.h>
#include <string>

#include "platform/doubles/memory_printer.h"
#include "platform/doubles/recorded_process.h"
#include "platform/doubles/scripted_keyboard.h"
#include "platform/doubles/virtual_clock.h"
#include "platform/host_drive.h"
#include "platform/screen.h"
#include "shell/app.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_engine.h"
#include "tests/platform/temp_dir.h"

namespace quorbit::testing {

// Just enough of the program to show one menu: scripted keys, the screen
// model and quiet stand-ins for the other services.
struct MenuBench {
    MenuBench() : drive(root.string()), app(Platform{screen, keys, clock, drive, printer, process}) {
        app.menus.build();
    }

    const Menu& menu(MenuId id) const { return app.menus.menu(id); }

    // Runs the menu to its end and gives the choice it returned.
    std::string choose(MenuId id, std::string choice) {
        showMenu(app, menu(id), choice);
        return choice;
    }

    // Runs the menu until the key script is used up: the screen is then as
    // the user sees it while the menu waits for the next key.
    void waitIn(MenuId id, std::string choice = "") {
        EXPECT_THROW(showMenu(app, menu(id), choice), ScriptEnded);
    }

    TemporaryDirectory root;  // the menus never touch the drive, but the context needs one
    ScriptedKeyboard keys;
    Screen screen;
    VirtualClock clock;
    HostDrive drive;
    MemoryPrinter printer;
    RecordedProcess process;
    App app;
};

// The first cell in the run whose colours differ, or 0 when all match.
inline int firstColumnNotIn(const Screen& screen, int row, int column, int length, int fg, int bg) {
    for (int c = column; c < column + length; ++c)
        if (screen.at(row, c).fg != fg || screen.at(row, c).bg != bg) return c;
    return 0;
}

// Every cell the same, characters and colours, and the cursor in the same place.
inline ::testing::AssertionResult sameScreen(const Screen& a, const Screen& b) {
    for (int row = 1; row <= Screen::Rows; ++row)
        for (int column = 1; column <= Screen::Columns; ++column)
            if (!(a.at(row, column) == b.at(row, column)))
                return ::testing::AssertionFailure()
                       << "cells differ at row " << row << ", column " << column;
    if (a.cursorRow() != b.cursorRow() || a.cursorColumn() != b.cursorColumn())
        return ::testing::AssertionFailure() << "the cursor moved";
    return ::testing::AssertionSuccess();
}

}  // namespace quorbit::testing
