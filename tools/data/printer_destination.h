#pragma once
#include <string>
#include <string_view>

namespace quorbit {

class Drive;

// The printer destination of the settings, kept in FOLIO/PRINTER (see
// platform/drive_root.h for how the program reads it).

// A destination that can be kept: at most 255 characters, no control byte.
// Empty is valid and means the default.
bool isValidPrinterDestination(std::string_view destination);
// The destination as kept, empty when none is chosen.
std::string readPrinterDestination(Drive& drive);
// Keeps the destination (one line, put in place in one step through a work
// file); empty removes the choice. Throws FileError, std::invalid_argument
// for a destination that is not valid.
void writePrinterDestination(Drive& drive, std::string_view destination);

}  // namespace quorbit
