#include "setup/settings_setup.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "core/data_directory_name.h"
#include "platform/drive_root.h"
#include "platform/errors.h"
#include "platform/host_drive.h"
#include "platform/record_file.h"
#include "platform/supplementary_launcher.h"
#include "tools/data/printer_destination.h"
#include "utilities/data/master_password.h"

namespace quorbit {
namespace {

// Ties one settings field to its option on the command line and its question on the terminal. The
// views point at string literals, so they stay valid for the whole run.
struct FieldInfo {
    SettingField field;
    std::string_view option;
    std::string_view question;
    std::string_view rule;  // what a value must be, for messages
};

// Must agree with the std::int16_t that parseCode reads into, since this text is what the user
// sees when a code is refused.
constexpr std::string_view CodeRule = "a whole number from -32768 to 32767";

// The order here is the order of the questions. SetupRequest::given is indexed by the enumerator
// instead, so rows can be moved without upsetting it. A new field needs a row here, a higher
// SettingFieldCount and a case in both setField and fieldText; a missing row would leave an empty
// entry that asks a blank question.
constexpr std::array<FieldInfo, SettingFieldCount> Fields{{
    {SettingField::ColourFlag, "--colour", "Can the display show colour graphics? 1 = yes, 0 = no", "0 or 1"},
    {SettingField::DateStyle, "--date-style",
     "Date style: 1 = month/day/year (09/25/93), 2 = day/month/year (25/09/93), 3 = year/month/day "
     "(93/09/25)",
     "1, 2 or 3"},
    {SettingField::PrinterCode1, "--printer-code1", "Printer code 1 (300 = laser printer)", CodeRule},
    {SettingField::PrinterCode2, "--printer-code2", "Printer code 2", CodeRule},
}};

// Written out by hand, not built from Fields, so a change to an option or its range has to be made
// here too.
constexpr std::string_view Usage =
    "usage: quorbit-setup [options]\n"
    "Writes the installation settings (the file FOLIO/SETIT in the drive root).\n"
    "With no settings option, asks for each value; Enter keeps the value shown.\n"
    "  --colour 0|1          1 when the display can show colour graphics\n"
    "  --date-style 1|2|3    1 month/day/year, 2 day/month/year, 3 year/month/day\n"
    "  --printer-code1 N     first printer code (300 = laser printer)\n"
    "  --printer-code2 N     second printer code\n"
    "  --defaults            start from colour 1, date style 1, codes 0 and 0\n"
    "                        instead of the settings already installed\n"
    "  --master-password P   a password of up to 8 characters that opens every\n"
    "                        account (stored as a salted hash); \"-\" reads it\n"
    "                        from standard input\n"
    "  --clear-master-password  removes the master password\n"
    "  --printer DEST        the printer destination when QUORBIT_PRINTER is not\n"
    "                        set: a file, '|command', 'pdf:FILE.pdf' or\n"
    "                        'pdf:DIR/'; --printer= removes it\n"
    "  --launcher            puts SUPLPROG in the data directory, which starts\n"
    "                        the quorbit-tools beside this program (so does\n"
    "                        --defaults); a SUPLPROG of your own is kept\n"
    "  --home DIR            the drive root (default: $QUORBIT_HOME, else\n"
    "                        $XDG_DATA_HOME/quorbit, else ~/.local/share/quorbit)\n"
    "  --help                this text\n"
    "  --version             the version of the program\n";

// Takes the text only when all of it is a number in range: "300" gives 300 and "-5" gives -5,
// while "40000" overflows, "12x" leaves a character unread, and "+5" or " 5" fails at the first
// character, because from_chars accepts neither a plus sign nor leading spaces.
std::optional<std::int16_t> parseCode(std::string_view text) {
    std::int16_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The pointer goes into the constant table, so it never dangles; null means the option is not a
// settings field.
const FieldInfo* fieldByOption(std::string_view option) {
    for (const FieldInfo& info : Fields)
        if (info.option == option) return &info;
    return nullptr;
}

// Strips the carriage return as well as blanks, so input with CRLF line ends works: "  2\r"
// becomes "2". A line of blanks alone becomes empty, which askForSettings takes as Enter.
std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    // The length is last minus first plus one; in "  2\r" both positions are 2, giving one
    // character. A last position surely exists, because a first one was found.
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// SUPLPROG for the quorbit-tools beside this program. Without one there
// (a build of the set-up program alone) only an explicit --launcher fails.
bool putLauncher(const std::string& root, bool asked, std::ostream& out, std::ostream& err) {
    const std::string tools = runnableBesideRunningExecutable("quorbit-tools");
    if (tools.empty()) {
        if (!asked) return true;
        err << "quorbit-setup: there is no quorbit-tools beside quorbit-setup; SUPLPROG not installed\n";
        return false;
    }
    makeDriveRoot(root);
    HostDrive drive(root);
    if (!drive.exists(DataDirectoryName)) drive.makeDirectory(DataDirectoryName);
    const std::string folio = root + "/" + DataDirectoryName;
    if (installLauncher(folio, tools) == LauncherOutcome::OtherProgramKept)
        out << "A SUPLPROG of your own is in " << folio << "; it is kept\n";
    else
        out << "SUPLPROG installed in " << folio << " (it starts " << tools << ")\n";
    return true;
}

}  // namespace

bool setField(Settings& settings, SettingField field, std::string_view text) {
    switch (field) {
        case SettingField::ColourFlag:
            if (text != "0" && text != "1") return false;
            // The character itself is stored, '0' or '1', not the number; fieldText relies on this
            // when it builds a string from it.
            settings.colourFlag = text.front();
            return true;
        case SettingField::DateStyle:
            if (text != "1" && text != "2" && text != "3") return false;
            settings.dateStyle = text.front();
            return true;
        case SettingField::PrinterCode1:
        case SettingField::PrinterCode2: {
            const auto code = parseCode(text);
            if (!code) return false;
            (field == SettingField::PrinterCode1 ? settings.printerCode1 : settings.printerCode2) = *code;
            return true;
        }
    }
    return false;
}

// The inverse of setField for valid settings: resolve passes this text back to setField, and
// askForSettings shows it as the value that Enter keeps.
std::string fieldText(const Settings& settings, SettingField field) {
    switch (field) {
        case SettingField::ColourFlag: return std::string(1, settings.colourFlag);
        case SettingField::DateStyle: return std::string(1, settings.dateStyle);
        case SettingField::PrinterCode1: return std::to_string(settings.printerCode1);
        case SettingField::PrinterCode2: return std::to_string(settings.printerCode2);
    }
    return {};
}

Settings offeredSettings(const std::optional<Settings>& current) {
    if (!current) return DefaultSettings;
    Settings offered = *current;
    // Printer codes need no such repair, since every 16-bit value is allowed. For the two
    // character fields it ensures that a value kept with Enter is one setField would accept: a
    // date style of '7' is offered as '1'.
    if (offered.colourFlag != '1') offered.colourFlag = '0';
    if (offered.dateStyle < '1' || offered.dateStyle > '3') offered.dateStyle = DefaultSettings.dateStyle;
    return offered;
}

// --home does not count as a settings option, so giving it alone still leads to the questions,
// asked for that drive root.
bool SetupRequest::interactive() const {
    if (useDefaults || masterPassword || launcher || printer) return false;
    for (bool g : given)
        if (g) return false;
    return true;
}

// Also true with --home beside --launcher. Any other option that sets something makes it false,
// and the settings file is then written as well.
bool SetupRequest::launcherOnly() const {
    if (!launcher || useDefaults || masterPassword || printer) return false;
    for (bool g : given)
        if (g) return false;
    return true;
}

// Given options win over the starting values: --defaults with --date-style 2 yields colour '1',
// date style '2' and codes 0 and 0, whatever is installed. The result of setField can be ignored
// because parsing has already accepted these values.
Settings SetupRequest::resolve(const Settings& offered) const {
    Settings result = useDefaults ? DefaultSettings : offered;
    for (const FieldInfo& info : Fields)
        if (given[static_cast<std::size_t>(info.field)])
            setField(result, info.field, fieldText(values, info.field));
    return result;
}

ParsedSetup parseSetupArguments(const std::vector<std::string>& arguments) {
    ParsedSetup parsed;
    SetupRequest& request = parsed.request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> value;
        // Splits at the first equals sign only, so a value may contain more of them: --printer=a=b
        // gives the value "a=b". The value is copied out before the option is cut short.
        if (const std::size_t eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            value = option.substr(eq + 1);
            option.resize(eq);
        }
        if (option == "--help" || option == "--defaults" || option == "--version" || option == "--launcher") {
            if (value) return {request, "option " + option + " takes no value"};
            (option == "--help"       ? request.help
             : option == "--version"  ? request.version
             : option == "--launcher" ? request.launcher
                                      : request.useDefaults) = true;
            continue;
        }
        if (option == "--clear-master-password") {
            if (value) return {request, "option --clear-master-password takes no value"};
            // An empty string means clear the password, while an unset optional means leave it
            // alone; runSetup tells the two apart.
            request.masterPassword = std::string();
            continue;
        }
        if (option == "--printer") {
            if (!value) {
                if (i + 1 >= arguments.size()) return {request, "option --printer needs a destination"};
                // The next argument is consumed whatever it looks like, even if it begins with two
                // dashes; advancing i keeps it from being parsed as an option.
                value = arguments[++i];
            }
            if (!isValidPrinterDestination(*value))
                return {request,
                        "the printer destination has at most 255 characters and no control character"};
            request.printer = *value;
            continue;
        }
        if (option == "--master-password") {
            if (!value) {
                if (i + 1 >= arguments.size()) return {request, "option --master-password needs a value"};
                value = arguments[++i];
            }
            if (value->empty())
                return {request,
                        "option --master-password needs a password (--clear-master-password removes it)"};
            if (value->size() > MasterPasswordMaxLength)
                return {request, "the master password has at most 8 characters"};
            // The "-" is kept in masterPassword only as a placeholder until runSetup reads the
            // line. Having it set also makes interactive() false, so the questions cannot consume
            // that line.
            request.masterPasswordFromInput = *value == "-";
            request.masterPassword = *value;
            continue;
        }
        const FieldInfo* field = fieldByOption(option);
        // --home is let through to share the value handling below; from here on a null field means
        // --home.
        if (field == nullptr && option != "--home") return {request, "unknown argument: " + option};
        if (!value) {
            if (i + 1 >= arguments.size()) return {request, "option " + option + " needs a value"};
            value = arguments[++i];
        }
        if (field == nullptr) {
            if (value->empty()) return {request, "option --home needs a directory"};
            request.home = *value;
        } else if (setField(request.values, field->field, *value)) {
            // Marks the field as given, so that resolve can tell an option from the initial
            // contents of values.
            request.given[static_cast<std::size_t>(field->field)] = true;
        } else {
            return {request,
                    "option " + option + " must be " + std::string(field->rule) + ", not \"" + *value + "\""};
        }
    }
    return parsed;
}

std::optional<Settings> askForSettings(std::istream& in, std::ostream& out, const Settings& offered) {
    Settings answers = offered;
    for (const FieldInfo& info : Fields) {
        for (;;) {
            out << info.question << " [" << fieldText(answers, info.field) << "]: " << std::flush;
            std::string line;
            // A last line without a newline still counts as an answer; this fails only when
            // nothing more can be read. The answers so far are then dropped.
            if (!std::getline(in, line)) {
                out << '\n';
                return std::nullopt;
            }
            const std::string answer = trimmed(line);
            // A refused answer leaves the field unchanged, so the repeated question shows the same
            // value in brackets.
            if (answer.empty() || setField(answers, info.field, answer)) break;
            out << "Please answer " << info.rule << ".\n";
        }
    }
    return answers;
}

std::optional<Settings> readInstalledSettings(const std::string& driveRoot) {
    HostDrive drive(driveRoot);
    if (!drive.exists(DataDirectoryName)) return std::nullopt;
    drive.changeDirectory(DataDirectoryName);
    // The length is asked only once the file is known to exist, and an empty file has no record 1
    // to read.
    if (!drive.exists(SettingsFileName) || drive.fileLength(SettingsFileName) == 0) return std::nullopt;
    const RecordFile file(drive, SettingsFileName, SettingsRecordLength);
    return decodeSettings(file.read(1));
}

void installSettings(const std::string& driveRoot, const Settings& settings) {
    makeDriveRoot(driveRoot);
    HostDrive drive(driveRoot);
    if (!drive.exists(DataDirectoryName)) drive.makeDirectory(DataDirectoryName);
    writeSettingsFile(drive, settings);
}

int runSetup(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
    // Arguments are parsed to the end before any is acted on, so a bad one beside --help gives the
    // error and status 2, not the help text.
    const ParsedSetup parsed = parseSetupArguments(arguments);
    if (!parsed.error.empty()) {
        err << "quorbit-setup: " << parsed.error << "\n"
            << "Try quorbit-setup --help.\n";
        return 2;
    }
    const SetupRequest& request = parsed.request;
    if (request.help) {
        out << Usage;
        return 0;
    }
    if (request.version) {
        out << "quorbit-setup " << QUORBIT_VERSION << "\n";
        return 0;
    }
    try {
        // The environment is consulted only when --home gave no directory.
        const std::string root =
            request.home.empty() ? driveRoot(HostEnvironment::fromProcess()) : request.home;
        // Returns before the settings are read, so an existing settings file is neither needed nor
        // rewritten.
        if (request.launcherOnly()) return putLauncher(root, true, out, err) ? 0 : 1;
        const Settings offered = offeredSettings(readInstalledSettings(root));
        // Always holds a value at first; only the questions below can empty it, and that case
        // returns at once.
        std::optional<Settings> settings = request.resolve(offered);
        if (request.interactive()) {
            out << "Settings for the drive root " << root << "\n";
            settings = askForSettings(in, out, offered);
            if (!settings) {
                err << "quorbit-setup: the input ended; nothing written\n";
                return 1;
            }
        }
        std::optional<std::string> masterPassword = request.masterPassword;
        // Read before installSettings, so that a missing or overlong line stops the run with
        // nothing written. The parser could check only the "-", so the length is checked again
        // here.
        if (request.masterPasswordFromInput) {
            std::string line;
            if (!std::getline(in, line)) {
                err << "quorbit-setup: no master password on the input; nothing written\n";
                return 1;
            }
            if (line.empty() || line.size() > MasterPasswordMaxLength) {
                err << "quorbit-setup: the master password has 1 to 8 characters; nothing written\n";
                return 2;
            }
            masterPassword = line;
        }
        // Runs even when only a password or printer option was given; the installed settings, or
        // the defaults if there are none, are then written back. The later steps are separate
        // writes, so a failure in one leaves the earlier ones in place.
        installSettings(root, *settings);
        out << "Settings written to " << root << "/" << DataDirectoryName << "/" << SettingsFileName << "\n";
        if (masterPassword) {
            HostDrive drive(root);
            writeMasterPasswordFile(drive, *masterPassword);
            out << (masterPassword->empty() ? "Master password cleared\n" : "Master password set\n");
        }
        if (request.printer) {
            HostDrive drive(root);
            writePrinterDestination(drive, *request.printer);
            out << (request.printer->empty() ? "Printer destination removed\n"
                                             : "Printer destination set to " + *request.printer + "\n");
        }
        // Passes on whether --launcher was given: with --defaults alone, a missing quorbit-tools
        // is passed over and the status stays 0.
        if (request.useDefaults || request.launcher)
            return putLauncher(root, request.launcher, out, err) ? 0 : 1;
        return 0;
    } catch (const FileError& error) {
        err << "quorbit-setup: " << error.what() << "\n";
        // An exception raised while reading or writing becomes a message and an exit status here.
        return 1;
    } catch (const std::invalid_argument& error) {
        err << "quorbit-setup: " << error.what() << "\n";
        return 2;
    } catch (const std::runtime_error& error) {
        err << "quorbit-setup: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace quorbit
