#pragma once
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utilities/data/settings_file.h"

namespace quorbit {

class Drive;

// The installation step that writes the settings file the program only
// reads: record 1 of FOLIO/SETIT in the drive root.

enum class SettingField { ColourFlag, DateStyle, PrinterCode1, PrinterCode2 };
inline constexpr std::size_t SettingFieldCount = 4;

// What a fresh installation gets: colour graphics, month/day/year dates and
// no printer codes.
inline constexpr Settings DefaultSettings{'1', '1', 0, 0};

// Sets one field from its text ("0"/"1", "1"/"2"/"3", or a whole number that
// fits 16 signed bits); false, and nothing changed, when the text is not a
// value of the field.
bool setField(Settings& settings, SettingField field, std::string_view text);
// The field as it is typed.
std::string fieldText(const Settings& settings, SettingField field);

// The settings as they stand, made fit to offer as answers: a colour byte
// other than "1" becomes "0", a date style other than "1" to "3" becomes
// "1"; no file at all (or an empty one) gives the defaults.
Settings offeredSettings(const std::optional<Settings>& current);

// What the command line asked for.
struct SetupRequest {
    bool help = false;
    bool version = false;
    bool useDefaults = false;  // --defaults: start from the defaults, not the current file
    // --launcher: puts SUPLPROG in the data directory (so does --defaults),
    // starting the quorbit-tools that lies beside this program.
    bool launcher = false;
    std::string home;                             // --home: the drive root; empty means the usual place
    Settings values;                              // the fields given as options ...
    std::array<bool, SettingFieldCount> given{};  // ... and which ones
    // --master-password TEXT (or "-": one line read from standard input, out
    // of sight of the process list); "" from --clear-master-password;
    // nothing leaves it as it is.
    std::optional<std::string> masterPassword;
    bool masterPasswordFromInput = false;
    // --printer DEST: the printer destination kept in FOLIO/PRINTER; an
    // empty one removes it.
    std::optional<std::string> printer;

    // With no settings option at all, the values are asked for on the terminal.
    bool interactive() const;
    // --launcher alone: the settings stay as they are.
    bool launcherOnly() const;
    // The settings to write when the values come from the options alone.
    Settings resolve(const Settings& offered) const;
};

// Parses the arguments after the program name. On a bad argument the
// message is in `error` and the request must not be acted on.
struct ParsedSetup {
    SetupRequest request;
    std::string error;
};
ParsedSetup parseSetupArguments(const std::vector<std::string>& arguments);

// Asks for each field on `out`, reading answers line by line from `in`;
// Enter keeps the offered value, a bad answer is asked again. Nothing when
// the input ends first.
std::optional<Settings> askForSettings(std::istream& in, std::ostream& out, const Settings& offered);

// Record 1 of the settings file in the drive root, or nothing when the file
// or the data directory is not there.
std::optional<Settings> readInstalledSettings(const std::string& driveRoot);

// Makes the drive root and its data directory FOLIO when missing (0700) and
// puts the settings file in place in one step: a work file (0600) is
// written and flushed, then renamed over SETIT, so an interruption leaves
// the old file or the new one, never half of one. Throws FileError.
void installSettings(const std::string& driveRoot, const Settings& settings);

// The whole set-up program; returns the exit status: 0 done, 1 the settings
// could not be written or the input ended, 2 a bad argument (nothing
// written).
int runSetup(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace quorbit
