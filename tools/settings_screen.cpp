/*
 * Lets the user edit the settings on a copy and writes them only when S is pressed. The choices
 * are read once from their files, and that first state is kept beside the copy. Each round of the
 * loop builds the menu from the copy, waits for a key and either changes a value at once or opens
 * a small question screen that does so. On saving, the copy is compared with the first state, so
 * that the quote source and the printer destination are written only if they changed. Any way out
 * leads back to the supplementary menu.
 */
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "accounts/password_entry.h"
#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "history/data/quote_source.h"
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
    // The state found on the drive when the screen was opened; a password chosen since then is
    // held in newMasterPassword and takes precedence in the menu.
    bool masterPasswordSet = false;
    // Without a value the password file is left as it is, which is different from holding an empty
    // text.
    std::optional<std::string> newMasterPassword;  // "" clears it
    QuoteSource quotes;
};

// In the order of the date style characters: '1' is at index 0 and '3' at index 2.
constexpr std::array<std::string_view, 3> DateStyleNames{"MONTH/DAY/YEAR", "DAY/MONTH/YEAR",
                                                         "YEAR/MONTH/DAY"};

// Brings what the files hold into the ranges the rest of the screen relies on. With no settings
// record, an empty one is decoded in its place.
SettingsChoices currentChoices(App& app) {
    Drive& drive = app.drive();
    drive.changeDirectory(DataDirectory);
    SettingsChoices choices;
    const std::vector<std::string> records = readAllRecords(drive, SettingsFileName, SettingsRecordLength);
    choices.settings = decodeSettings(records.empty() ? std::string() : records.front());
    // Any flag other than '1' becomes '0', so that the toggle in the menu has just two states to
    // switch between.
    if (choices.settings.colourFlag != '1') choices.settings.colourFlag = '0';
    // menuTexts uses the style minus '1' as an index into DateStyleNames; a character outside '1'
    // to '3' would reach beyond the three names.
    if (choices.settings.dateStyle < '1' || choices.settings.dateStyle > '3')
        choices.settings.dateStyle = '1';
    choices.printerDestination = readPrinterDestination(drive);
    // A password file of length 0 counts as no password. The length is asked for only if the file
    // exists.
    choices.masterPasswordSet =
        drive.exists(MasterPasswordFileName) && drive.fileLength(MasterPasswordFileName) > 0;
    choices.quotes = readQuoteSource(drive);
    return choices;
}

// One menu line: the text, the value in a column of its own, the key.
std::string settingLine(std::string_view label, std::string_view value, char key) {
    std::string line = std::string(label) + " ";
    // resize both fills and cuts. "COLOUR GRAPHICS" and its blank are 16 characters and get six
    // dots to reach 22. The value is cut to 17 and takes 19 with the blanks around it, so PRESS
    // begins after 41 characters, as in the two fixed lines at the end of the menu.
    line.resize(22, '.');
    std::string shown = " " + std::string(value.substr(0, 17));
    shown.resize(19, ' ');
    return line + shown + "PRESS " + key;
}

// An empty field name stands for the default of the format. The default is only shown, not stored,
// so it changes with the format: Close/Date for CSV becomes price/date for JSON.
std::string quoteFieldsText(const QuoteSource& quotes) {
    const bool json = quotes.format == QuoteFormat::Json;
    const std::string price = quotes.priceField.empty() ? (json ? "price" : "Close") : quotes.priceField;
    const std::string date = quotes.dateField.empty() ? (json ? "date" : "Date") : quotes.dateField;
    return price + "/" + date;
}

// Each text but the blank one must end in its key, since settingsMenu takes the last character as
// the key to press.
std::vector<std::string> menuTexts(const SettingsChoices& c) {
    // A password chosen but not yet saved decides what is shown, and an empty one shows as NONE.
    const bool passwordSet = c.newMasterPassword ? !c.newMasterPassword->empty() : c.masterPasswordSet;
    return {
        settingLine("COLOUR GRAPHICS", c.settings.colourFlag == '1' ? "YES" : "NO", '1'),
        settingLine("DATE STYLE", DateStyleNames[static_cast<std::size_t>(c.settings.dateStyle - '1')], '2'),
        settingLine("PRINTER CODE 1", std::to_string(c.settings.printerCode1), '3'),
        settingLine("PRINTER CODE 2", std::to_string(c.settings.printerCode2), '4'),
        settingLine("PRINTER", c.printerDestination.empty() ? "(THE DEFAULT)" : c.printerDestination, '5'),
        settingLine("MASTER PASSWORD", passwordSet ? "SET" : "NONE", '6'),
        settingLine("QUOTE SOURCE", c.quotes.urlTemplate.empty() ? "(NONE)" : c.quotes.urlTemplate, '7'),
        settingLine("QUOTE FORMAT", c.quotes.format == QuoteFormat::Json ? "JSON" : "CSV", '8'),
        settingLine("QUOTE FIELDS", quoteFieldsText(c.quotes), '9'),
        settingLine("STALE AFTER DAYS", std::to_string(c.quotes.staleDays), '0'),
        " ",
        "SAVE THE SETTINGS AND RETURN ----------- PRESS S",
        "RETURN WITHOUT SAVING ------------------ PRESS M",
    };
}

// A text of a single blank becomes a spacer without a key. For the others the length is given as
// the key's position, the key being the last character: 48 for a line made by settingLine.
Menu settingsMenu(const std::vector<std::string>& texts) {
    Menu menu{{"SETTINGS", static_cast<std::int16_t>(texts.size()), 5, 14, 67, 0, 15, 15, 1}, {}};
    for (const std::string& text : texts)
        menu.lines.push_back(text == " "
                                 ? MenuLine{text, ' ', 0}
                                 : MenuLine{text, text.back(), static_cast<std::int16_t>(text.size())});
    return menu;
}

// Asks until a whole number in the range is given; code keeps its old value up to then. There is
// no way to leave the question without an answer.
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

// A refused destination leaves the former choice in place. An empty destination is the default and
// shows as such in the menu.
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

// Changes only the choice held in memory. When the two entries differ, the function returns before
// the assignment, so a password chosen earlier on this screen, or its removal, still stands.
void askMasterPassword(App& app, SettingsChoices& choices) {
    beginToolScreen(app, "MASTER PASSWORD");
    writeAt(app, 6, 5, "THE MASTER PASSWORD OPENS EVERY ACCOUNT. IT IS KEPT ONLY AS A SALTED HASH.");
    writeAt(app, 7, 5, "UP TO 8 CHARACTERS; ENTER ALONE REMOVES IT.");
    const auto ask = [&](int row, std::string_view question) {
        app.screen().setColours(palette::Prompt);
        writeAt(app, row, 5, question);
        app.screen().setColours(palette::Standard);
        return passwordEntry(app, row, 25, true);
    };
    const std::string first = ask(10, "NEW MASTER PASSWORD: ");
    // Enter alone is stored as an empty text, the mark for removal, and needs no second entry.
    if (first.empty()) {
        choices.newMasterPassword = std::string();
        return;
    }
    const std::string again = ask(12, "TYPE IT AGAIN:       ");
    if (again != first) {
        toolMessage(app, "THE TWO DID NOT MATCH - NOTHING CHANGED");
        return;
    }
    choices.newMasterPassword = first;
}

// Enter alone keeps the address, so removal needs a sign of its own, the single minus. It is
// tested before the check for a valid address.
void askQuoteSource(App& app, QuoteSource& quotes) {
    beginToolScreen(app, "QUOTE SOURCE");
    writeAll(app, std::array<PlacedText, 4>{{
                      {6, 5, "THE ADDRESS OF A PRICE, WITH {TICKER} WHERE THE TICKER GOES:"},
                      {7, 5, "https://quotes.example.com/v1/{TICKER}.csv"},
                      {8, 5, "ITS ANSWER IS READ AS CSV OR JSON; NOTHING OF IT IS EVER RUN."},
                      {9, 5, "ENTER ALONE KEEPS THE ONE THERE; A SINGLE - REMOVES IT."},
                  }});
    const std::string typed = askLine(app, 12, "ADDRESS? ");
    if (typed.empty()) return;
    if (typed == "-") {
        quotes.urlTemplate.clear();
    } else if (isValidQuoteTemplate(typed)) {
        quotes.urlTemplate = typed;
    } else {
        toolMessage(app, "AN HTTP OR HTTPS ADDRESS WITH {TICKER} IN IT, PLEASE - NOTHING CHANGED");
    }
}

// Unlike the address, a field left empty is not kept: Enter alone stores an empty name, and the
// default for the format applies again. Longer names are cut to 40 characters.
void askQuoteFields(App& app, QuoteSource& quotes) {
    beginToolScreen(app, "QUOTE FIELDS");
    writeAt(app, 6, 5, "THE CSV COLUMNS (OR JSON MEMBERS) OF THE PRICE AND ITS DATE.");
    writeAt(app, 7, 5, "ENTER ALONE: Close (ELSE Price) AND Date; FOR JSON price AND date.");
    const std::string price = askLine(app, 10, "PRICE FIELD? ");
    const std::string date = askLine(app, 12, "DATE FIELD? ");
    quotes.priceField = price.substr(0, 40);
    quotes.dateField = date.substr(0, 40);
}

// Asks once only: with a fraction such as 2.5, or a number out of range, the former days stay and
// the menu comes back.
void askStaleDays(App& app, QuoteSource& quotes) {
    beginToolScreen(app, "STALE PRICES");
    writeAt(app, 6, 5, "A PRICE OLDER THAN THIS MANY DAYS IS MARKED AS STALE.");
    app.screen().setColours(palette::Prompt);
    app.screen().locate(10, 5);
    const double days = numberEntry(app, "DAYS (1 TO 3650)", true);
    app.screen().setColours(palette::Standard);
    if (days >= 1 && days <= 3650 && days == static_cast<double>(static_cast<int>(days)))
        quotes.staleDays = static_cast<int>(days);
    else
        toolMessage(app, "A WHOLE NUMBER FROM 1 TO 3650, PLEASE - NOTHING CHANGED");
}

// The settings file is written each time, the other files only when their choice has changed. The
// quote sources are compared in their encoded form, so one test covers whatever the encoding
// holds.
void saveChoices(App& app, const SettingsChoices& before, const SettingsChoices& choices) {
    Drive& drive = app.drive();
    writeSettingsFile(drive, choices.settings);
    if (encodeQuoteSource(choices.quotes) != encodeQuoteSource(before.quotes))
        writeQuoteSource(drive, choices.quotes);
    if (choices.printerDestination != before.printerDestination)
        writePrinterDestination(drive, choices.printerDestination);
    // The password comes last. If it is refused, the other choices are already written, and the
    // message tells that this one was not set.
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
    // Stays unchanged through the loop; saving needs it to tell which choices differ.
    const SettingsChoices before = currentChoices(app);
    SettingsChoices choices = before;
    // Kept outside the loop, so that showMenu is handed the last key again in the next round.
    std::string choice = "1";
    for (;;) {
        beginToolScreen(app, "THE SETTINGS OF THE QUORBIT DESK");
        // Built anew each round, so that the menu shows a value just changed.
        const std::vector<std::string> texts = menuTexts(choices);
        showMenu(app, settingsMenu(texts), choice);
        app.screen().setColours(palette::Standard);
        switch (choice[0]) {
            case '1': choices.settings.colourFlag = choices.settings.colourFlag == '1' ? '0' : '1'; break;
            case '2':
                // Goes round in a circle: '1', '2', '3' and back to '1'.
                choices.settings.dateStyle = choices.settings.dateStyle == '3'
                                                 ? '1'
                                                 : static_cast<char>(choices.settings.dateStyle + 1);
                break;
            case '3': askPrinterCode(app, choices.settings.printerCode1, "PRINTER CODE 1"); break;
            case '4': askPrinterCode(app, choices.settings.printerCode2, "PRINTER CODE 2"); break;
            case '5': askPrinterDestination(app, choices); break;
            case '6': askMasterPassword(app, choices); break;
            case '7': askQuoteSource(app, choices.quotes); break;
            case '8':
                choices.quotes.format =
                    choices.quotes.format == QuoteFormat::Json ? QuoteFormat::Csv : QuoteFormat::Json;
                break;
            case '9': askQuoteFields(app, choices.quotes); break;
            case '0': askStaleDays(app, choices.quotes); break;
            // The only branch that writes. It does not run on into the default, as goTo does not
            // return.
            case 'S':
                saveChoices(app, before, choices);
                beginToolScreen(app, "THE SETTINGS OF THE QUORBIT DESK");
                writeAt(app, 10, 5, "THE SETTINGS ARE SAVED; THEY TAKE EFFECT WHEN THE QUORBIT DESK STARTS.");
                // The files keep every date as it was typed.
                if (choices.settings.dateStyle != before.settings.dateStyle)
                    writeAt(app, 12, 5, "DATES ALREADY ENTERED STAY IN THE STYLE THEY WERE TYPED IN.");
                waitForEnter(app);
                goTo(supplementaryMenu);
            // M ends here, as does any key without a case: the copy is dropped and no file is
            // touched.
            default: goTo(supplementaryMenu);
        }
    }
}

}  // namespace quorbit
