#include "utilities/printed_lines.h"

#include "shell/app.h"
#include "shell/console.h"

namespace quorbit {

std::string printable(std::string_view text) {
    std::string safe(text);
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) c = ' ';
    }
    return safe;
}

void printLine(App& app, std::string_view piece) { app.io.printer.write(printable(piece) + "\r\n"); }

void printControl(App& app, std::string_view bytes) { app.io.printer.write(bytes); }

void pageEject(App& app) {
    app.io.printer.write("\f");
    app.io.printer.endJob();
}

void printingNotice(App& app) {
    app.screen().clear();
    writeAt(app, 10, 36, "PRINTING");
    pause(app, 4);
}

}  // namespace quorbit
