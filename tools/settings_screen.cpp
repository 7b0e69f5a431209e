#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "accounts/password_entry.h"
#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "platform/errors.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/menu_engine.h"
#include "shell/palette.h"
#include "tools/data/printer_destination.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"
#include "utilities/data/master_password.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

// The choices as they stand on the screen; nothing is written before "S".
struct SettingsChoices {
    Settings settings;
    std::string printerDestination;
    bool masterPasswordSet = false;
    std::optional<std::string> newMasterPassword;  // "" clears it
};

constexpr std::array<std::string_view, 3> DateStyleNames{"MONTH/DAY/YEAR", "DAY/MONTH/YEAR",
                                                         "YEAR/MONTH/DAY"};

SettingsChoices currentChoices(App& app) {
    Drive& drive = app.drive();
    drive.changeDirectory(DataDirectory);
    SettingsChoices choices;
    const std::vector<std::string> records = readAllRecords(drive, SettingsFileName, SettingsRecordLength);
    choices.settings = decodeSettings(records.empty() ? std::string() : records.front());
    if (choices.settings.colourFlag != '1') choices.settings.colourFlag = '0';
    if (choices.settings.dateStyle < '1' || choices.settings.dateStyle > '3')
        choices.settings.dateStyle = '1';
    choices.printerDestination = readPrinterDestination(drive);
    choices.masterPasswordSet =
        drive.exists(MasterPasswordFileName) && drive.fileLength(MasterPasswordFileName) > 0;
    return choices;
}

// One menu line: the text, the value in a column of its own, the key.
std::string settingLine(std::string_view label, std::string_view value, char key) {
    std::string line = std::string(label) + " ";
    line.resize(22, '.');
    std::string shown = " " + std::string(value.substr(0, 17));
    shown.resize(19, ' ');
    return line + shown + "PRESS " + key;
}

std::vector<std::string> menuTexts(const SettingsChoices& c) {
    const bool passwordSet = c.newMasterPassword ? !c.newMasterPassword->empty() : c.masterPasswordSet;
    return {
        settingLine("COLOUR GRAPHICS", c.settings.colourFlag == '1' ? "YES" : "NO", '1'),
        settingLine("DATE STYLE", DateStyleNames[static_cast<std::size_t>(c.settings.dateStyle - '1')], '2'),
        settingLine("PRINTER CODE 1", std::to_string(c.settings.printerCode1), '3'),
        settingLine("PRINTER CODE 2", std::to_string(c.settings.printerCode2), '4'),
        settingLine("PRINTER", c.printerDestination.empty() ? "(THE DEFAULT)" : c.printerDestination, '5'),
        settingLine("MASTER PASSWORD", passwordSet ? "SET" : "NONE", '6'),
        " ",
        "SAVE THE SETTINGS AND RETURN ----------- PRESS S",
        "RETURN WITHOUT SAVING ------------------ PRESS M",
    };
}

Menu settingsMenu(const std::vector<std::string>& texts) {
    Menu menu{{"SETTINGS", static_cast<std::int16_t>(texts.size()), 5, 14, 67, 0, 15, 15, 1}, {}};
    for (const std::string& text : texts)
        menu.lines.push_back(text == " "
                                 ? MenuLine{text, ' ', 0}
                                 : MenuLine{text, text.back(), static_cast<std::int16_t>(text.size())});
    return menu;
}

void askPrinterCode(App& app, std::int16_t& code, std::string_view name) {
    beginToolScreen(app, "PRINTER CODE");
    writeAt(app, 6, 5, "300 IS A LASER PRINTER; THE CODES GO TO THE PRINTER AS THEY ARE.");
    for (;;) {
        app.screen().setColours(palette::Prompt);
        app.screen().locate(10, 5);
        const double value =
            numberEntry(app, std::string("NEW ") + std::string(name) + " (-32768 TO 32767)", true);
        app.screen().setColours(palette::Standard);
        if (value == static_cast<double>(static_cast<long>(value)) && value >= -32768 && value <= 32767) {
            code = static_cast<std::int16_t>(value);
            return;
        }
        toolMessage(app, "A WHOLE NUMBER FROM -32768 TO 32767, PLEASE");
        beginToolScreen(app, "PRINTER CODE");
    }
}

void askPrinterDestination(App& app, SettingsChoices& choices) {
    beginToolScreen(app, "PRINTER DESTINATION");
    writeAll(app, std::array<PlacedText, 5>{{
                      {6, 5, "A FILE (BYTES ARE ADDED AT ITS END)        /home/me/printout.txt"},
                      {7, 5, "A COMMAND EACH PRINT JOB IS PIPED TO       |lp -o raw"},
                      {8, 5, "A PDF FILE, OR A DIRECTORY OF PDF FILES    pdf:/home/me/report.pdf"},
                      {9, 5, "ENTER ALONE: THE DEFAULT (THE FILE LPT1 BESIDE THE DATA DIRECTORY)"},
                      {10, 5, "THE VARIABLE QUORBIT_PRINTER, WHEN SET, STILL COMES FIRST."},
                  }});
    const std::string typed = askLine(app, 13, "DESTINATION? ");
    if (isValidPrinterDestination(typed)) {
        choices.printerDestination = typed;
    } else {
        toolMessage(app, "THAT IS NO DESTINATION - NOTHING CHANGED");
    }
}

void askMasterPassword(App& app, SettingsChoices& choices) {
    beginToolScreen(app, "MASTER PASSWORD");
    writeAt(app, 6, 5, "THE MASTER PASSWORD OPENS EVERY ACCOUNT. IT IS KEPT ONLY AS A SALTED HASH.");
    writeAt(app, 7, 5, "UP TO 8 CHARACTERS; ENTER ALONE REMOVES IT.");
    app.screen().setColours(palette::Prompt);
    writeAt(app, 10, 5, "NEW MASTER PASSWORD: ");
    app.screen().setColours(palette::Standard);
    const std::string first = passwordEntry(app, 10, 25, true);
    if (first.empty()) {
        choices.newMasterPassword = std::string();
        return;
    }
    app.screen().setColours(palette::Prompt);
    writeAt(app, 12, 5, "TYPE IT AGAIN:       ");
    app.screen().setColours(palette::Standard);
    const std::string again = passwordEntry(app, 12, 25, true);
    if (again != first) {
        toolMessage(app, "THE TWO DID NOT MATCH - NOTHING CHANGED");
        return;
    }
    choices.newMasterPassword = first;
}

void saveChoices(App& app, const SettingsChoices& before, const SettingsChoices& choices) {
    Drive& drive = app.drive();
    writeSettingsFile(drive, choices.settings);
    if (choices.printerDestination != before.printerDestination)
        writePrinterDestination(drive, choices.printerDestination);
    if (choices.newMasterPassword) {
        try {
            writeMasterPasswordFile(drive, *choices.newMasterPassword);
        } catch (const std::invalid_argument&) {
            toolMessage(app, "THAT MASTER PASSWORD CANNOT BE TYPED AT THE PASSWORD PROMPT - NOT SET");
        }
    }
}

}  // namespace

void settingsScreen(App& app) {
    const SettingsChoices before = currentChoices(app);
    SettingsChoices choices = before;
    std::string choice = "1";
    for (;;) {
        beginToolScreen(app, "THE SETTINGS OF THE QUORBIT DESK");
        const std::vector<std::string> texts = menuTexts(choices);
        showMenu(app, settingsMenu(texts), choice);
        app.screen().setColours(palette::Standard);
        switch (choice[0]) {
            case '1': choices.settings.colourFlag = choices.settings.colourFlag == '1' ? '0' : '1'; break;
            case '2':
                choices.settings.dateStyle = choices.settings.dateStyle == '3'
                                                 ? '1'
                                                 : static_cast<char>(choices.settings.dateStyle + 1);
                break;
            case '3': askPrinterCode(app, choices.settings.printerCode1, "PRINTER CODE 1"); break;
            case '4': askPrinterCode(app, choices.settings.printerCode2, "PRINTER CODE 2"); break;
            case '5': askPrinterDestination(app, choices); break;
            case '6': askMasterPassword(app, choices); break;
            case 'S':
                saveChoices(app, before, choices);
                beginToolScreen(app, "THE SETTINGS OF THE QUORBIT DESK");
                writeAt(app, 10, 5, "THE SETTINGS ARE SAVED; THEY TAKE EFFECT WHEN THE QUORBIT DESK STARTS.");
                // The files keep every date as it was typed.
                if (choices.settings.dateStyle != before.settings.dateStyle)
                    writeAt(app, 12, 5, "DATES ALREADY ENTERED STAY IN THE STYLE THEY WERE TYPED IN.");
                waitForEnter(app);
                goTo(supplementaryMenu);
            default: goTo(supplementaryMenu);
        }
    }
}

}  // namespace quorbit
