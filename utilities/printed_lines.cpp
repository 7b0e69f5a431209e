/*
 * Sends report text to the printer: report lines pass through printable, while form feeds and
 * set-up codes go out unfiltered, and pageEject ends the job after the last form feed.
 */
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

void printPages(App& app, const std::vector<std::string>& heading, const std::vector<std::string>& body) {
    for (const std::string& line : heading) printLine(app, line);
    for (std::size_t n = 0; n < body.size(); ++n) {
        // The break comes before line n, so 45 body lines fill one page and the 46th (n = 45)
        // opens the second; 90 lines leave no third page.
        if (n != 0 && n % PrintedBodyLinesPerPage == 0) {
            printControl(app, "\f");
            for (const std::string& line : heading) printLine(app, line);
        }
        printLine(app, body[n]);
    }
    pageEject(app);
}

void printingNotice(App& app) {
    app.screen().clear();
    writeAt(app, 10, 36, "PRINTING");
    pause(app, 4);
}

}  // namespace quorbit
