#include "utilities/print_screen.h"

#include <string>

#include "platform/errors.h"
#include "platform/pixel_blocks.h"
#include "shell/app.h"
#include "shell/console.h"
#include "utilities/printed_lines.h"

namespace quorbit {

void copyScreenToPrinter(App& app) {
    Screen& screen = app.screen();
    std::string copy;
    for (int row = 1; row <= Screen::Rows; ++row) {
        // A chart's bars live on the pixel layer; they go out as blocks.
        std::string text = rowTextWithPixels(screen, row);
        text.erase(text.find_last_not_of(' ') + 1);
        // The pictures of the control codes would be commands to a printer.
        copy += printable(text) + "\r\n";
    }
    try {
        printControl(app, copy);
        app.io.printer.endJob();
    } catch (const PrinterFault&) {
        // The copy is a pop-up: say so and give the screen back as it was.
        const Screen before = screen;
        bell(app);
        writeAt(app, 25, 1, std::string(Screen::Columns - 1, ' '));
        writeAt(app, 25, 31, "PRINTER NOT ON LINE");
        pause(app, 2);
        screen = before;
    }
}

void armPrintScreenKey(App& app) { app.hotKeys.arm(9, HotKeyAction::popUp(copyScreenToPrinter)); }

}  // namespace quorbit
