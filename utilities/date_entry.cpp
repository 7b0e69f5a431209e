#include "utilities/date_entry.h"

#include <algorithm>

#include "shell/app.h"
#include "shell/console.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "utilities/data/dates.h"
#include "utilities/data/settings_file.h"

namespace quorbit {
namespace {

constexpr std::string_view HintTitle = " DATE ENTRY FORMAT MAY BE EITHER  ";
constexpr std::string_view HintSeparators = "           (Separators can be / or . or - )           ";
constexpr std::string_view TransactionPrompt = "ENTER THE TRANSACTION DATE ";
constexpr std::string_view PlainPrompt = "ENTER THE DATE ";

constexpr float TransactionModeCodes[] = {mode::CreateInvestment, mode::AddRecords, mode::ChangeRecord,
                                          mode::InsertRecord};

void showHint(App& app, std::string_view sample) {
    Screen& screen = app.screen();
    screen.setColours(palette::Prompt);
    writeAt(app, 23, 15, std::string(HintTitle) + std::string(sample));
    writeAt(app, 24, 15, HintSeparators);
    screen.setColours(palette::Standard);
    writeAt(app, 25, 1, std::string(Screen::Columns, ' '));
}

// Blanks a stretch of a row, never past its end.
void blank(App& app, int row, int column, int length) {
    writeAt(app, row, column, std::string(std::min(length, Screen::Columns - column + 1), ' '));
}

std::string askOnTransactionScreen(App& app) {
    // To the row's end, not only the 69 columns of the prompt line: a
    // refused answer can reach column 79.
    blank(app, 10, 10, Screen::Columns);
    app.screen().locate(10, 10);
    std::string typed = lineEntry(app, TransactionPrompt);
    app.screen().resetTextWindow();
    // Clears the previous answer from the entry line.
    blank(app, 6, 18, 69);
    return typed;
}

std::string askPlain(App& app) {
    app.screen().locate(10, 25);
    return lineEntry(app, PlainPrompt);
}

// The date field of the record line: currency investments have it further
// right. An unknown type has no field to echo into.
int echoColumn(const std::string& investmentTypeDigit) {
    if (investmentTypeDigit == "1" || investmentTypeDigit == "3") return 20;
    if (investmentTypeDigit == "0" || investmentTypeDigit == "2") return 16;
    return 0;
}

void echoDate(App& app, const std::string& date) {
    const int column = echoColumn(app.state.investmentTypeDigit);
    if (column == 0) return;
    // The change of a record shows the record being changed at row 7; the
    // other transaction screens use row 6 as their entry line.
    writeAt(app, app.state.modeCode == mode::ChangeRecord ? 7 : 6, column, date);
}

}  // namespace

bool isTransactionMode(float modeCode) {
    for (float code : TransactionModeCodes)
        if (modeCode == code) return true;
    return false;
}

void enterDate(App& app, std::string& date) {
    const Settings settings = readSettings(app.drive());
    const std::string_view sample = dateStyleSample(settings.dateStyle);
    const bool transaction = isTransactionMode(app.state.modeCode);

    showHint(app, sample);
    for (;;) {
        const std::string typed = transaction ? askOnTransactionScreen(app) : askPlain(app);
        if (const auto accepted = checkDateText(typed)) {
            date = *accepted;
            if (transaction) echoDate(app, date);
            return;
        }
        bell(app);
        if (transaction) {
            // The hint stays; only the prompt rows scroll from now on.
            app.screen().setTextWindow(9, 24);
        } else {
            app.screen().clear();
            showHint(app, sample);
        }
    }
}

}  // namespace quorbit
