#include "investments/transaction_fields.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number_layout.h"
#include "investments/data/portfolio_recompute.h"
#include "investments/transaction_prompts.h"
#include "investments/transaction_record_table.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/palette.h"
#include "utilities/date_entry.h"

namespace quorbit {
namespace {

struct QuantityPrompts {
    std::string_view bought;
    std::string_view reinvested;
    std::string_view sold;
};
constexpr QuantityPrompts StockPrompts{
    "ENTER THE NUMBER OF SHARES BOUGHT   ",
    "ENTER SHARES ACQUIRED FROM REINVESTED EARNINGS   ",
    "ENTER NUMBER OF SHARES SOLD (ENTER A POSITIVE FIGURE)   ",
};
constexpr QuantityPrompts BondPrompts{
    "ENTER THE NUMBER OF BOND UNITS BOUGHT   ",
    "ENTER THE BOND UNITS ACQUIRED BY REINVESTED EARNINGS   ",
    "ENTER THE BOND UNITS SOLD (ENTER A POSITIVE FIGURE)   ",
};
constexpr QuantityPrompts CurrencyPrompts{
    "ENTER THE AMOUNT INVESTED   ",
    "",  // currency investments never reinvest into units
    "ENTER THE AMOUNT RETURNED (RETURN OF PRINCIPLE ONLY)   ",
};

// The change of a record words a few of them differently.
constexpr QuantityPrompts StockChangePrompts{
    StockPrompts.bought,
    StockPrompts.reinvested,
    "ENTER THE SHARES SOLD (ENTER A POSITIVE FIGURE)   ",
};
constexpr QuantityPrompts BondChangePrompts{
    BondPrompts.bought,
    "ENTER THE BOND UNITS ACQUIRED FROM REINVESTED EARNINGS   ",
    BondPrompts.sold,
};
constexpr QuantityPrompts CurrencyChangePrompts{
    CurrencyPrompts.bought,
    CurrencyPrompts.reinvested,
    "ENTER THE AMOUNT RETURNED (RETURN OF PRINCIPLE ONLY)    ",
};

struct FieldWording {
    int echoRow;
    const QuantityPrompts& stock;
    const QuantityPrompts& bond;
    const QuantityPrompts& currency;
    std::string_view earnings;
    std::string_view incomeHint;
    // The change shows what the income comes to per unit, and the
    // earnings left after a return of capital.
    bool echoesWorkedOutFigures;
};
constexpr FieldWording EntryWording{
    EntryLineRow,
    StockPrompts,
    BondPrompts,
    CurrencyPrompts,
    "ENTER THE EARNINGS RECEIVED (ALL CASHFLOW IN)  ",
    "   If there is expense involved with income, press ENTER   ",
    false,
};
constexpr FieldWording ChangeWording{
    ChangedRecordRow,
    StockChangePrompts,
    BondChangePrompts,
    CurrencyChangePrompts,
    "ENTER THE EARNINGS RECEIVED (ALL CASHFLOW IN)   ",
    "  If there is expense involved with income press ENTER  ",
    true,
};

const QuantityPrompts& quantityPromptsOf(const InvestmentType& type, const FieldWording& wording) {
    if (!type.countsUnits()) return wording.currency;
    return type.letter == BondType.letter ? wording.bond : wording.stock;
}

constexpr TableField IncomePerUnitEcho{39, "#,###.###"};
constexpr TableField EarningsLeftEcho{58, "###,###.##"};

// An income below this counts as none: the entry then takes an expense and
// asks for the income again.
constexpr double SmallestIncome = 0.002;
// A load above the whole price would leave a negative net price.
constexpr double WholeLoad = 100;

constexpr int LoadColumn = 25;
constexpr int IncomeHintRow = 14;

// The record as it is stored: a sale or a return of capital negated, an
// income less the capital it pays back.
Transaction storedForm(Transaction record, const TransactionTerms& terms) {
    if (terms.classification == Selling) record.quantity = -record.quantity;
    if (terms.returnOfPrincipal) {
        record.quantity = -record.quantity;
        record.income += record.quantity;
    }
    return record;
}

class FieldEntry {
public:
    FieldEntry(App& app, const TransactionTerms& terms, const FieldWording& wording,
               std::vector<Transaction> existing)
        : app_(app),
          terms_(terms),
          wording_(wording),
          layout_(recordTableLayoutOf(*terms.type)),
          existing_(std::move(existing)),
          reinvested_(app.state.reinvestmentFlag == "Y") {}

    Transaction run() {
        enterDate(app_, record_.date);
        clearPromptArea(app_);
        if (terms_.classification == ExpenseOnly) {
            enterExpense();
        } else if (terms_.cashFlowKind == CashFlowKind::CashIncome) {
            enterIncome();
        } else {
            enterQuantity();
            if (terms_.cashFlowKind == CashFlowKind::Reinvested)
                enterIncome();
            else
                enterPriceAndExpense();
        }
        return finished();
    }

private:
    // The investment with this record added can still be recorded: its
    // products and totals stay within single precision.
    bool fits(const Transaction& record) const {
        std::vector<Transaction> all = existing_;
        all.push_back(storedForm(record, terms_));
        return staysWithinSinglePrecision(all, *terms_.type, reinvested_);
    }

    // A figure for a field of the record that may not be negative, nor take
    // the investment beyond single precision; `refuse` may turn down more.
    template <typename Refuse>
    double askFigure(std::string_view prompt, int column, double Transaction::*field, Refuse refuse) {
        for (;;) {
            const double value = askNumber(app_, prompt, PromptRow, column);
            Transaction trial = record_;
            trial.*field = value;
            if (value >= 0 && fits(trial) && !refuse(value)) return value;
            bell(app_);
            clearPromptArea(app_);
        }
    }
    double askFigure(std::string_view prompt, double Transaction::*field) {
        return askFigure(prompt, PromptColumn, field, [](double) { return false; });
    }

    void echo(const TableField& field, double value) { echoFigure(app_, wording_.echoRow, field, value); }
    // A figure worked out from the answers: none at all where it is no
    // number or too wide for its place (an income on no units at all).
    void echoWorkedOut(const TableField& field, double value) {
        const std::string text = formatWithMask(value, field.mask, Precision::Double);
        if (std::isfinite(value) && text.find('%') == std::string::npos) echo(field, value);
    }

    void enterQuantity() {
        const QuantityPrompts& prompts = quantityPromptsOf(*terms_.type, wording_);
        if (terms_.cashFlowKind == CashFlowKind::Reinvested) {
            record_.quantity = askReinvestedUnits(prompts.reinvested);
        } else {
            record_.quantity = askFigure(terms_.classification == Selling ? prompts.sold : prompts.bought,
                                         &Transaction::quantity);
        }
        clearPromptArea(app_);
        if (terms_.classification == Selling)
            echo(layout_.soldEcho, -record_.quantity);
        else
            echo(layout_.boughtEcho, record_.quantity);
    }

    double askReinvestedUnits(std::string_view prompt) {
        for (;;) {
            const double units = askFigure(prompt, &Transaction::quantity);
            if (units != 0) return units;
            bell(app_);
            clearPromptArea(app_);
            writeAt(app_, PromptRow + 1, 1, "ENTRY CAN NOT BE ZERO");
        }
    }

    void enterPriceAndExpense() {
        bool loadTaken = false;
        if (terms_.type->countsUnits()) {
            record_.unitPrice = askFigure("ENTER THE UNIT PRICE   ", &Transaction::unitPrice);
            if (terms_.frontEndLoad) {
                clearPromptArea(app_);
                const double load =
                    askFigure("ENTER THE LOAD PERCENTAGE ", LoadColumn, &Transaction::expense,
                              [this](double value) { return value > WholeLoad || !fits(withLoad(value)); });
                record_ = withLoad(load);
                loadTaken = true;
            }
            clearPromptArea(app_);
            echo(layout_.unitPrice, record_.unitPrice);
        }
        // The load is the expense of a load fund's purchase.
        if (!loadTaken)
            enterExpense();
        else
            echoExpense();
    }

    // The load is taken out of the price and becomes the expense.
    Transaction withLoad(double load) const {
        Transaction loaded = record_;
        loaded.expense = load * record_.quantity * record_.unitPrice / 100;
        loaded.unitPrice = record_.unitPrice * (1 - load / 100);
        return loaded;
    }

    void enterExpense() {
        record_.expense = askFigure("ENTER ANY COMMISSION OR OTHER EXPENSE   ", &Transaction::expense);
        clearPromptArea(app_);
        echoExpense();
    }
    void echoExpense() { echo(layout_.expense, record_.expense); }

    // Until an income is given, an empty answer takes an expense instead:
    // an income record may carry an expense.
    void enterIncome() {
        for (;;) {
            if (terms_.cashFlowKind != CashFlowKind::Reinvested) showIncomeHint();
            record_.income = askFigure(wording_.earnings, &Transaction::income);
            writeAt(app_, IncomeHintRow, 8, std::string(70, ' '));
            clearPromptArea(app_);
            echo({layout_.incomeEchoColumn, layout_.income.mask}, record_.income);
            if (wording_.echoesWorkedOutFigures && terms_.type->countsUnits() && record_.quantity != 0)
                echoWorkedOut(IncomePerUnitEcho, record_.income / record_.quantity);
            if (record_.income >= SmallestIncome) break;
            enterExpense();
        }
        if (terms_.returnOfPrincipal) enterReturnOfCapital();
    }

    void showIncomeHint() {
        Screen& screen = app_.screen();
        screen.setColours(palette::Warning);
        writeAt(app_, IncomeHintRow, 10, wording_.incomeHint);
        screen.setColours(palette::Standard);
        screen.setBorder(palette::StandardBorder);
    }

    // The capital part of an income cash flow can be no more than the cash
    // flow itself, or the earnings left would be negative.
    void enterReturnOfCapital() {
        const double income = record_.income;
        record_.quantity =
            askFigure("ENTER THE PORTION THAT IS RETURN OF CAPITAL   ", PromptColumn, &Transaction::quantity,
                      [income](double portion) { return portion > income; });
        clearPromptArea(app_);
        echo(layout_.returnOfCapitalEcho, -record_.quantity);
        if (wording_.echoesWorkedOutFigures) echoWorkedOut(EarningsLeftEcho, income - record_.quantity);
        app_.screen().newLine();
    }

    Transaction finished() const { return storedForm(record_, terms_); }

    App& app_;
    const TransactionTerms& terms_;
    const FieldWording& wording_;
    const RecordTableLayout& layout_;
    const std::vector<Transaction> existing_;
    const bool reinvested_;
    Transaction record_;
};

}  // namespace

Transaction enterTransactionFields(App& app, const TransactionTerms& terms, FieldDialogue dialogue,
                                   std::uint64_t replacedTransaction) {
    // The investment's other transactions, which the new one adds to.
    std::optional<InvestmentContents> contents =
        readInvestmentFile(app.drive(), app.state.investmentFileName);
    std::vector<Transaction> existing =
        contents ? std::move(contents->transactions) : std::vector<Transaction>{};
    if (replacedTransaction >= 1 && replacedTransaction <= existing.size())
        existing.erase(existing.begin() + static_cast<std::ptrdiff_t>(replacedTransaction - 1));
    return FieldEntry(app, terms, dialogue == FieldDialogue::Change ? ChangeWording : EntryWording,
                      std::move(existing))
        .run();
}

}  // namespace quorbit
