#pragma once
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

// The printer device: QUORBIT_PRINTER (a file path, or "|command"), else the
// file LPT1 in the drive root.
std::string printerTarget(const HostEnvironment& environment, const std::string& driveRoot);

// Makes the drive root and any missing directories above it, private to the
// user (0700). An existing directory is left as it is. Throws FileError.
void makeDriveRoot(const std::string& path);

}  // namespace quorbit
