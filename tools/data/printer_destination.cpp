/*
 * Checks, reads and replaces the one-line printer setting in the data directory. The same check
 * serves reading and writing, so a kept line that is too long or holds a control byte reads as the
 * default. Reading and writing both step into the data directory and go back to the directory they
 * found.
 */
#include "tools/data/printer_destination.h"

#include <stdexcept>

#include "core/data_directory_name.h"
#include "platform/drive.h"
#include "platform/drive_root.h"
#include "tools/data/text_file.h"

namespace quorbit {

bool isValidPrinterDestination(std::string_view destination) {
    if (destination.size() > PrinterDestinationMaxLength) return false;
    // The cast lets bytes above 127 through; as signed chars they would be negative and count as
    // below 32.
    for (const char c : destination)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}

std::string readPrinterDestination(Drive& drive) {
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    std::string text = readWholeFile(drive, PrinterDestinationFile);
    drive.changeDirectory(current);
    // Without a line feed find gives npos, and the whole text is kept.
    text = text.substr(0, text.find('\n'));
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return isValidPrinterDestination(text) ? text : std::string();
}

void writePrinterDestination(Drive& drive, std::string_view destination) {
    if (!isValidPrinterDestination(destination)) throw std::invalid_argument("not a printer destination");
    const std::string current = drive.currentDirectory();
    drive.changeDirectory(DataDirectory);
    if (destination.empty()) {
        if (drive.exists(PrinterDestinationFile)) drive.deleteFile(PrinterDestinationFile);
    } else {
        replaceWholeFile(drive, PrinterDestinationFile, "PRINTER.NEW", std::string(destination) + "\n");
    }
    drive.changeDirectory(current);
}

}  // namespace quorbit
