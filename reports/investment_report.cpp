/*
 * Sends an investment report to its currency or its units form by the investment type digit, and
 * holds the steps those forms share. A screen form finishes in endOfScreenReport, which can start
 * the form again or pass its valuation inputs on to the printed form. Apart from the viewer, the
 * report paths end at a menu instead of returning to their caller.
 */
#include "reports/investment_report.h"

#include "core/text.h"
#include "reports/currency_printed_report.h"
#include "reports/currency_screen_report.h"
#include "reports/investment_report_parts.h"
#include "reports/units_printed_report.h"
#include "reports/units_screen_report.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "utilities/printer_setup.h"

namespace quorbit {

bool currencyFamily(const App& app) {
    const std::string& digit = app.state.investmentTypeDigit;
    return digit == "1" || digit == "3";
}

bool appreciable(const App& app) { return app.state.investmentTypeDigit == "3"; }

// A flag other than "Y" or "N" leaves the text empty on screen. " NO" carries a leading blank so
// that it is as wide as "YES".
std::string reinvestmentText(const InvestmentHeader& header, bool onPaper) {
    if (header.reinvestmentFlag == "Y") return "YES";
    if (header.reinvestmentFlag == "N" || onPaper) return " NO";
    return "";
}

void forEachTransaction(App& app, const std::function<void(std::uint64_t, const Transaction&)>& take) {
    const InvestmentFile file(app.drive(), app.state.investmentFileName);
    const std::uint64_t count = file.transactionCount();
    // Transactions are numbered from 1, so the loop runs up to and including the count; an empty
    // file calls take not at all.
    for (std::uint64_t n = 1; n <= count; ++n) take(n, file.readTransaction(n));
}

std::optional<PriceAnswer> readPriceAnswer(App& app, std::string_view prompt, bool questionMark) {
    const std::string answer = upperCase(lineEntry(app, prompt, questionMark));
    // The answer is put in capitals before the test, so "p" also asks for the register price.
    // Anything but a lone "P" is read as a number.
    if (answer != "P") return PriceAnswer{false, static_cast<float>(leadingNumber(answer))};
    if (!app.state.ticker.empty()) return PriceAnswer{true, 0};
    bell(app);
    return std::nullopt;
}

void endOfScreenReport(App& app, const ScreenFn& again, const ValuationInputs& inputs) {
    Screen& screen = app.screen();
    screen.setColours(palette::Prompt);
    screen.newLine();
    screen.newLine();
    screen.print("      FOR MASTER MENU PRESS ENTER:  RE-SCREEN PRESS 1:  HARD COPY PRESS 2       ");
    screen.setColours(palette::Standard);
    const Key key = readKey(app);
    screen.resetTextWindow();
    screen.clear();
    // Neither of these two branches comes back, so the last line of the function serves the
    // remaining keys.
    if (key == Key::ordinary('1')) {
        goTo(again);
    } else if (key == Key::ordinary('2')) {
        printerSetUp(app);
        printInvestmentReport(app, inputs);
    }
    backToAccountMasterMenu(app);
}

void screenInvestmentReport(App& app) {
    const float code = app.state.modeCode;
    const bool currency = currencyFamily(app);
    // A units investment being created is not caught here and goes on to the full report.
    if (code == mode::ChangeHeader || (currency && code == mode::CreateInvestment))
        return viewInvestmentReport(app, InvestmentView::Header);
    if (code == mode::ChangeRecord || code == mode::DeleteRecord)
        return viewInvestmentReport(app, InvestmentView::HeaderAndTransactions);
    // This relies on the currency form not returning; otherwise a currency investment would run on
    // into the units form. printInvestmentReport is built the same way.
    if (currency) screenCurrencyReport(app);
    screenUnitsReport(app);
}

void viewInvestmentReport(App& app, InvestmentView view) {
    if (currencyFamily(app)) return viewCurrency(app, view);
    viewUnits(app, view);
}

void printInvestmentReport(App& app, const std::optional<ValuationInputs>& given) {
    if (currencyFamily(app)) printCurrencyReport(app, given);
    printUnitsReport(app, given);
}

}  // namespace quorbit
