#pragma once
#include <cstddef>
#include <string>

namespace quorbit {

// The parts of the process environment that say where the program keeps its
// drive and where its printer output goes. Empty variables count as unset.
struct HostEnvironment {
    std::string quorbitHome;     // QUORBIT_HOME
    std::string xdgDataHome;     // XDG_DATA_HOME
    std::string home;            // HOME, else the user's entry in the password database
    std::string quorbitPrinter;  // QUORBIT_PRINTER

    static HostEnvironment fromProcess();
};

// The host directory that is the drive (its FOLIO sub-directory is the data
// directory): QUORBIT_HOME, else $XDG_DATA_HOME/quorbit, else
// ~/.local/share/quorbit. A relative XDG_DATA_HOME is ignored, as the XDG
// rules ask. Throws FileError when there is no home directory to go by.
std::string driveRoot(const HostEnvironment& environment);

// The file of the data directory that names the printer destination chosen
// in the supplementary program's settings: one line, the same forms as
// QUORBIT_PRINTER.
inline constexpr const char* PrinterDestinationFile = "PRINTER";
inline constexpr std::size_t PrinterDestinationMaxLength = 255;

// The printer device: QUORBIT_PRINTER (a file path, "|command" or "pdf:"),
// else the first line of FOLIO/PRINTER in the drive root when it names one,
// else the file LPT1 in the drive root.
std::string printerTarget(const HostEnvironment& environment, const std::string& driveRoot);
// The destination FOLIO/PRINTER names: its first line without the line end
// and surrounding blanks; empty when the file is missing, unreadable, too
// long or holds a control byte.
std::string chosenPrinterDestination(const std::string& driveRoot);

// Makes the drive root and any missing directories above it, private to the
// user (0700). An existing directory is left as it is. Throws FileError.
void makeDriveRoot(const std::string& path);

}  // namespace quorbit
