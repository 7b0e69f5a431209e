#include "investments/enter_header_item.h"

#include <string>
#include <string_view>

#include "core/text.h"
#include "investments/data/investment_type.h"
#include "investments/data/risk_code.h"
#include "investments/header_entry_screen.h"
#include "investments/header_strip.h"
#include "investments/risk_code_item.h"
#include "investments/start_subportfolio.h"
#include "prices/data/ticker_register.h"
#include "prices/register_ticker.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"

namespace quorbit {
namespace {

constexpr int QuestionRow = 12;

int widthOf(HeaderRecord item) { return static_cast<int>(limitOf(item).longest); }

const InvestmentType* typeOfCurrentFile(const App& app) {
    return investmentTypeOfFile(app.state.investmentFileName);
}

// Asks a text item until it fits its limits: the question drawn by `ask`,
// then the entry field; a refusal rings the bell and clears the work area.
// The name field ends in the last column but one of its row: it takes the
// extra character there, so that a name one too long is refused rather
// than cut short.
template <typename Ask>
std::string askText(App& app, HeaderRecord item, int row, int column, bool stripBlanks, Ask ask) {
    const int longest = item == HeaderRecord::Name ? widthOf(item) + 1 : 0;
    for (;;) {
        ask();
        std::string typed = readEntryField(app, row, column, widthOf(item), longest);
        if (stripBlanks) typed = withoutTrailingBlanks(typed);
        if (fitsLimit(item, typed)) return typed;
        bell(app);
        clearWorkArea(app);
    }
}

void enterName(App& app, InvestmentFile& file, HeaderDialogue dialogue) {
    const InvestmentType* type = typeOfCurrentFile(app);
    const std::string name = askText(app, HeaderRecord::Name, QuestionRow, 50, true, [&] {
        clearWorkArea(app);
        writeAt(app, QuestionRow, 1, "ENTER THE NAME OF THE INVESTMENT - e.g.MJ CO. - ");
        if (type && type->countsUnits()) {
            app.screen().setColours(palette::AdviceBox);
            writeAt(app, 15, 15, " If this is a fund carrying a front end load ");
            writeAt(app, 16, 15, " make the last character of the name an '*'  ");
            app.screen().setColours(palette::Standard);
        }
        if (dialogue == HeaderDialogue::HeaderEdit)
            writeAt(app, 18, 19, " May require editing the Ticker also ");
    });
    file.writeHeaderRecord(HeaderRecord::Name, name);
    app.state.investmentName = name;
    drawIssueRow(app, name, app.state.investmentFileName);
}

void enterHeldBy(App& app, InvestmentFile& file) {
    const std::string heldBy = askText(app, HeaderRecord::HeldBy, QuestionRow, 50, true, [&] {
        clearWorkArea(app);
        writeAt(app, QuestionRow, 1, "HOW IS THE INVESTMENT LEGALLY HELD - THE OWNER - ");
    });
    file.writeHeaderRecord(HeaderRecord::HeldBy, heldBy);
    drawHeldBy(app, heldBy);
}

void enterRiskCodeItem(App& app, InvestmentFile& file) {
    const std::string code = enterRiskCode(app, file);
    drawRiskCode(app, code);
    app.state.riskCode = code;
    if (code.size() > 1 && code[1] != NoSubportfolio) startSubportfolio(app, code);
    file.writeHeaderRecord(HeaderRecord::RiskCode, code);
}

// Stocks must have a ticker; a bond has one only when it is a mutual fund,
// and currency investments never have one. A bond whose fund answer is
// neither "Y" nor "N" is asked for a ticker that it may leave empty.
enum class TickerQuestion { None, Required, Optional };

TickerQuestion tickerQuestionFor(App& app) {
    const InvestmentType* type = typeOfCurrentFile(app);
    if (!type || !type->countsUnits()) return TickerQuestion::None;
    if (type->letter != BondType.letter) return TickerQuestion::Required;
    clearWorkArea(app);
    writeAt(app, QuestionRow, 23, "IS THIS A MUTUAL FUND - Y OR N");
    const std::string answer = upperCase(std::string(1, static_cast<char>(readKey(app).code)));
    if (answer == "N") {
        app.screen().newLine();
        app.screen().newLine();
        return TickerQuestion::None;
    }
    return answer == "Y" ? TickerQuestion::Required : TickerQuestion::Optional;
}

std::string askTicker(App& app, bool required) {
    Screen& screen = app.screen();
    for (;;) {
        clearWorkArea(app);
        writeAt(app, QuestionRow, 1, "ENTER THE TICKER SYMBOL - ");
        screen.setColours(palette::DarkStandard);
        screen.setBorder(palette::StandardBorder);
        screen.locate(QuestionRow + 1, 1);
        screen.newLine();
        screen.printLine(" Stocks & Mutual Funds must have tickers assigned.       ");
        screen.printLine(" See the manual for assigning tickers to unlisted stocks.");
        screen.setColours(palette::Standard);
        // Blanks before it too: a ticker that starts with one is an empty
        // record of the register, which could never be priced.
        const std::string ticker = upperCase(withoutBlanksAround(readEntryField(app, QuestionRow, 27, 5)));
        if (ticker.empty() && required) {
            bell(app);
            continue;
        }
        if (fitsLimit(HeaderRecord::Ticker, ticker)) return ticker;
        bell(app);
    }
}

// A ticker the creation itself added and then replaced would stay in the
// register, shared by all accounts, with no investment behind it.
void forgetReplacedTicker(App& app, bool added) {
    std::string& mine = app.state.tickerAddedByCreation;
    if (!mine.empty() && mine != app.state.ticker) {
        TickerRegister(app.drive()).remove(mine);
        mine.clear();
    }
    if (added) mine = app.state.ticker;
}

void enterTicker(App& app, InvestmentFile& file, HeaderDialogue dialogue) {
    const TickerQuestion question = tickerQuestionFor(app);
    const std::string ticker = question == TickerQuestion::None
                                   ? std::string()
                                   : askTicker(app, question == TickerQuestion::Required);
    app.state.ticker = ticker;
    const bool added = registerInvestmentTicker(app);  // a blank ticker adds nothing
    if (dialogue == HeaderDialogue::Creation) forgetReplacedTicker(app, added);
    drawTicker(app, ticker);
    file.writeHeaderRecord(HeaderRecord::Ticker, ticker);
}

void enterComment(App& app, InvestmentFile& file, bool first) {
    const HeaderRecord item = first ? HeaderRecord::FirstComment : HeaderRecord::SecondComment;
    const int row = first ? QuestionRow : 14;
    const std::string comment = askText(app, item, row, 21, false, [&] {
        if (first) clearWorkArea(app);
        writeAt(app, row, 1, first ? "ENTER ANY COMMENT - " : "ANY MORE COMMENT -- ");
    });
    drawComment(app, first, comment);
    file.writeHeaderRecord(item, comment);
}

void enterReinvestment(App& app, InvestmentFile& file, HeaderDialogue dialogue) {
    clearWorkArea(app);
    if (dialogue == HeaderDialogue::Creation) writeAt(app, 9, 18, "USE CARE AS THIS ENTRY CAN'T BE EDITED");
    writeAt(app, QuestionRow, 1, "ARE EARNINGS AUTOMATICALLY REINVESTED (Y OR N) - ");
    std::string flag;
    for (;;) {
        flag = upperCase(withoutTrailingBlanks(readEntryField(app, QuestionRow, 50, 1)));
        if (flag == "Y" || flag == "N") break;
        bell(app);
    }
    drawReinvestment(app, flag);
    app.state.reinvestmentFlag = flag;
    file.writeHeaderRecord(HeaderRecord::Reinvestment, flag);
}

}  // namespace

void enterHeaderItem(App& app, InvestmentFile& file, HeaderRecord item, HeaderDialogue dialogue) {
    switch (item) {
        case HeaderRecord::Name: enterName(app, file, dialogue); break;
        case HeaderRecord::HeldBy: enterHeldBy(app, file); break;
        case HeaderRecord::RiskCode: enterRiskCodeItem(app, file); break;
        case HeaderRecord::Ticker: enterTicker(app, file, dialogue); break;
        case HeaderRecord::FirstComment: enterComment(app, file, true); break;
        case HeaderRecord::SecondComment: enterComment(app, file, false); break;
        case HeaderRecord::Reinvestment:
            // The reinvestment flag decides how every income record reads; once
            // transactions exist it is not changed.
            if (dialogue == HeaderDialogue::Creation) enterReinvestment(app, file, dialogue);
            break;
    }
}

}  // namespace quorbit
