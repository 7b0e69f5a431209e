#include "investments/record_to_portfolio.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_field.h"
#include "core/number_layout.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/portfolio_recompute.h"
#include "investments/re_record_investment.h"
#include "platform/errors.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/mode_codes.h"

namespace quorbit {
namespace {

constexpr char DoubleLineCharacter = static_cast<char>(205);

// Everything the valuation questions need to know about the investment.
struct Recording {
    const InvestmentType& type;
    PortfolioIdentity identity;
    TransactionTotals totals;
    std::optional<PortfolioRecord> previous;

    PortfolioRecord recordFor(const Valuation& valuation) const {
        return recomputedPortfolioRecord(totals, type, identity, valuation, previous);
    }
    // A figure is taken only when the record it gives can be stored.
    bool accepts(const Valuation& valuation) const { return hasFiniteValues(recordFor(valuation)); }
    bool isLoadFund() const {
        return !identity.investmentName.empty() && identity.investmentName.back() == '*';
    }
};

void drawDoubleLine(App& app, int row, int column, std::size_t length) {
    writeAt(app, row, column, std::string(length, DoubleLineCharacter));
}

std::string askPriceText(App& app, bool loadFund) {
    Screen& screen = app.screen();
    if (loadFund) {
        screen.locate(11, 22);
        return lineEntry(app, "INPUT THE NET ASSET VALUE PER SHARE ");
    }
    drawDoubleLine(app, 8, 4, 72);
    writeAt(app, 15, 20, "(UPDATES PORTFOLIO - NOT TICKER REGISTER)");
    screen.locate(10, 25);
    return lineEntry(app, "INPUT THE CURRENT MARKET PRICE ");
}

// The market price or net asset value of a stock or bond still held. "P"
// is no price; text that is not a number counts as 0, and 0 is refused. A
// negative price, or one whose market value is beyond single precision, is
// no price either and is asked again.
float askPrice(App& app, const Recording& recording) {
    Screen& screen = app.screen();
    for (;;) {
        const std::string answer = askPriceText(app, recording.isLoadFund());
        if (answer == "P" || answer == "p") {
            bell(app);
            screen.clear();
            screen.locate(10, 24);
            lineEntry(app, "MUST TYPE IN PRICE - PRESS ENTER");
            screen.clear();
            continue;
        }
        const float price = toSingle(parseNumber(answer).value_or(0));
        if (price == 0) {
            screen.clear();
            bell(app);
            lineEntry(app, "CAN'T ENTER ZERO - PRESS ENTER");
            continue;
        }
        if (price > 0 && recording.accepts(Valuation{price})) return price;
        bell(app);
        screen.clear();
    }
}

// A figure that must be above 0 (or, with zeroAllowed, not below 0), asked
// at the cursor until one is given; the bell refuses the others.
float askAmount(App& app, std::string_view prompt, bool zeroAllowed,
                const std::function<bool(float)>& fits = {}) {
    for (;;) {
        const float amount = toSingle(numberEntry(app, prompt));
        if ((amount > 0 || (zeroAllowed && amount == 0)) && (!fits || fits(amount))) return amount;
        bell(app);
    }
}

// The estimate of an appreciable currency investment; mortgaged real
// property is valued at the estimate less what is still owed on it.
Valuation askEstimate(App& app, const Recording& recording) {
    drawDoubleLine(app, 8, 7, 66);
    app.screen().locate(12, 7);
    const double mortgage =
        numberEntry(app, "IF THIS IS MORTGAGED REAL PROPERTY PRESS 1: IF NOT PRESS ENTER ");
    Valuation valuation;
    valuation.mortgaged = mortgage == 1;
    if (mortgage != 0)
        valuation.purchasePrice = askAmount(app, "      ENTER THE TOTAL PURCHASE PRICE WITHOUT FEES ", false);
    valuation.estimatedValue =
        askAmount(app, "      ENTER THE ESTIMATED MARKET VALUE ", true, [&](float estimate) {
            Valuation tried = valuation;
            tried.estimatedValue = estimate;
            return recording.accepts(tried);
        });
    return valuation;
}

Valuation askValuation(App& app, const Recording& recording, std::optional<double> lastPrice) {
    if (recording.type.letter == AppreciableCurrencyType.letter) return askEstimate(app, recording);
    if (!needsMarketPrice(recording.totals, recording.type)) return {};
    if (lastPrice && !recording.isLoadFund()) {
        // The price of the transaction just entered stands for the market
        // price this once; one that is no usable price is asked for instead.
        const float price = toSingle(*lastPrice);
        if (price > 0 && recording.accepts(Valuation{price})) return Valuation{price};
    }
    return Valuation{askPrice(app, recording)};
}

PortfolioIdentity identityOf(const SharedProgramState& state) {
    return {state.investmentName, state.investmentFileName, state.riskCode, state.ticker};
}

[[noreturn]] void refuseRecordNumber(App& app, std::uint64_t largest) {
    app.screen().clear();
    bell(app);
    writeAt(app, 10, 10, "THE RECORD NUMBER CAN NOT BE GREATER THAN " + plainNumber(largest) + " TRY AGAIN");
    pause(app, 2);
    goTo(reRecordInvestment);
}

void showMovedMessage(App& app) {
    app.screen().clear();
    writeAt(app, 10, 8, "THE INVESTMENT IS RECORDED TO NEW NUMBER & DELETED FROM THE OLD.");
    pause(app, 2);
}

// The reminder stays for a moment: the account master menu clears the
// screen as it is drawn.
[[noreturn]] void finish(App& app, bool lastPriceTaken, const ScreenFn& next) {
    app.screen().clear();
    if (lastPriceTaken) {
        writeAt(app, 2, 15, "IF THE LAST PRICE ENTERED WAS NOT THE CURRENT PRICE");
        writeAt(app, 3, 18, "UPDATE THE PORTFOLIO USING '2' FROM THE MENU");
        pause(app, 2);
    }
    if (next) goTo(next);
    backToAccountMasterMenu(app);
}

[[noreturn]] void recordInvestment(App& app, std::optional<double> lastPrice,
                                   std::optional<std::uint64_t> chosenNumber, const ScreenFn& next = {}) {
    const SharedProgramState& state = app.state;
    const InvestmentType* type = investmentTypeOfFile(state.investmentFileName);
    if (type == nullptr) throw FileError("no investment file to record");
    Drive& drive = app.drive();

    const std::vector<PortfolioRecord> portfolio = readPortfolio(drive);
    const bool newInvestment = state.modeCode == mode::CreateInvestment;
    const std::optional<std::uint64_t> present =
        newInvestment ? std::nullopt
                      : findPortfolioRecord(portfolio, state.investmentFileName, PortfolioSearch::Recording);
    const std::uint64_t endOfPortfolio = portfolio.size() + 1;
    const std::uint64_t number = newInvestment ? findFreePortfolioRecord(portfolio)
                                               : chosenNumber.value_or(present.value_or(endOfPortfolio));

    writeAt(app, 6, 27, "RECORDING TO THE PORTFOLIO");
    writeInvestmentName(app, 8);
    const std::optional<InvestmentContents> contents = readInvestmentFile(drive, state.investmentFileName);
    if (!contents) throw FileError("the investment file to record is missing");

    const TransactionTotals totals =
        totalTransactions(contents->transactions, *type, state.reinvestmentFlag == "Y");
    // An overflow: no price or estimate could make such a record storable.
    if (!fitsSinglePrecision(totals)) throw FileError("the investment's totals are beyond single precision");
    std::optional<PortfolioRecord> previous;
    if (present) previous = portfolio[*present - 1];
    const Recording recording{*type, identityOf(state), totals, previous};
    const Valuation valuation = askValuation(app, recording, lastPrice);
    if (number > endOfPortfolio) refuseRecordNumber(app, endOfPortfolio);

    writePortfolioRecord(drive, number, recording.recordFor(valuation));
    // (value_or: gcc's -O2 flow analysis cannot see that present is set here)
    const std::uint64_t presentNumber = present.value_or(0);
    if (chosenNumber && presentNumber != 0 && presentNumber != number) {
        writePortfolioRecord(drive, presentNumber, deletedRecord(*previous));
        showMovedMessage(app);
    }
    finish(app, lastPrice.has_value(), next);
}

}  // namespace

void writeInvestmentName(App& app, int row) {
    const std::string& name = app.state.investmentName;
    const long half = std::lrint(static_cast<double>(name.size()) / 2);
    writeAt(app, row, 40 - static_cast<int>(half), name);
}

void recordToPortfolio(App& app, std::optional<double> lastPrice) {
    recordInvestment(app, lastPrice, std::nullopt);
}

void recordToPortfolioThen(App& app, std::optional<double> lastPrice, const ScreenFn& next) {
    recordInvestment(app, lastPrice, std::nullopt, next);
}

void recordToPortfolioNumber(App& app, std::uint64_t chosenNumber) {
    recordInvestment(app, std::nullopt, chosenNumber);
}

}  // namespace quorbit
