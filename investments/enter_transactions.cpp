#include "investments/enter_transactions.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "investments/abandon_creation.h"
#include "investments/classification.h"
#include "investments/data/investment_file.h"
#include "investments/data/investment_type.h"
#include "investments/data/name_register.h"
#include "investments/data/transaction_rewrite.h"
#include "investments/record_confirmation.h"
#include "investments/record_to_portfolio.h"
#include "investments/transaction_fields.h"
#include "investments/transaction_prompts.h"
#include "investments/transaction_record_table.h"
#include "shell/account_master_menu.h"
#include "shell/app.h"
#include "shell/console.h"
#include "shell/mode_codes.h"
#include "shell/palette.h"
#include "utilities/open_investment_file.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

// Beyond any file the drive can hold: the bound for a file not there.
constexpr double LargestRecordNumber = 1e15;

// One run of the dialogue over one investment file.
struct EntrySession {
    float mode = 0;
    std::string fileName;
    const InvestmentType* type = nullptr;
    InvestmentHeader header;
    std::uint64_t number = 1;       // the transaction being entered
    std::uint64_t insertAfter = 0;  // for an insertion only
    bool reRecord = false;          // the portfolio record needs recomputing
    std::optional<double> lastPrice;

    bool atFirstTransaction() const { return number == 1; }
};

// Leaving the dialogue: every file is closed by now. A new investment always
// goes to the portfolio; added or inserted records only when they changed
// its holdings or cost.
[[noreturn]] void leaveEntries(App& app, float modeCode, bool reRecord, std::optional<double> lastPrice) {
    app.screen().clear();
    if (modeCode == mode::CreateInvestment || reRecord) recordToPortfolio(app, lastPrice);
    backToAccountMasterMenu(app);
}

// The escape keys that leave the entries for another screen; what they do
// when the entries begin is kept, to be armed again around a recording.
constexpr int ScreenEscapeKeys[] = {3, 4, 7};
using ArmedEscapes = std::vector<std::pair<int, ScreenFn>>;

ArmedEscapes armedEscapes(const App& app) {
    ArmedEscapes escapes;
    for (const int key : ScreenEscapeKeys)
        if (const HotKeyAction* armed = app.hotKeys.active(key);
            armed && armed->kind == HotKeyAction::Kind::Escape)
            escapes.emplace_back(key, armed->run);
    return escapes;
}

bool recordsOnLeaving(const EntrySession& session) {
    return session.mode == mode::CreateInvestment || session.reRecord;
}

// Once what was stored must reach the portfolio, F3, F4 and F7 record it
// first, as F1 does, and then go where they lead. During that recording
// they go at once.
void armRecordingEscapes(App& app, const EntrySession& session, const ArmedEscapes& escapes) {
    if (!recordsOnLeaving(session)) return;
    for (const auto& [key, then] : escapes)
        app.hotKeys.arm(key, HotKeyAction::escape([escapes, then](App& a) {
                            for (const auto& [k, original] : escapes)
                                a.hotKeys.arm(k, HotKeyAction::escape(original));
                            a.screen().clear();
                            recordToPortfolioThen(a, std::nullopt, then);
                        }));
}

// Once a record is stored, F1 no longer abandons anything: it ends the
// entries the way "N" does, so the portfolio follows what was stored.
void armFinishingF1(App& app, const EntrySession& session) {
    app.hotKeys.arm(1, HotKeyAction::escape([mode = session.mode, reRecord = session.reRecord](App& a) {
                        announceRecordingToPortfolio(a);
                        leaveEntries(a, mode, reRecord, std::nullopt);
                    }));
}

// The transaction after which the new one goes: a whole number from 0 to
// the number of transactions the file holds. A file that is not there is
// left for the opening to report.
std::uint64_t askInsertionPoint(App& app, const std::string& fileName) {
    Drive& drive = app.drive();
    const std::optional<std::uint64_t> last =
        drive.exists(fileName)
            ? std::optional(transactionCountOf(drive.fileLength(fileName) / InvestmentRecordLength))
            : std::nullopt;
    for (;;) {
        clearPromptArea(app);
        const double after = askNumber(app, "INSERT THE RECORD AFTER WHAT RECORD NUMBER ", PromptRow, 19);
        // Compared as a number first: a huge answer is no transaction and
        // may not be converted to one.
        const double largest = last ? static_cast<double>(*last) : LargestRecordNumber;
        if (after >= 0 && after <= largest && after == std::floor(after)) {
            app.screen().clear();
            return static_cast<std::uint64_t>(after);
        }
        bell(app);
    }
}

void loadHeader(App& app, EntrySession& session, const InvestmentFile& file) {
    session.header = file.readHeader();
    app.state.investmentName = session.header.name;
    app.state.riskCode = session.header.riskCode;
    app.state.ticker = session.header.ticker;
    app.state.reinvestmentFlag = session.header.reinvestmentFlag;
}

EntrySession startSession(App& app) {
    EntrySession session;
    if (app.state.modeCode != mode::CreateInvestment) {
        selectInvestmentFile(app);
        if (app.state.modeCode == mode::InsertRecord)
            session.insertAfter = askInsertionPoint(app, app.state.investmentFileName);
    }
    session.mode = app.state.modeCode;
    session.fileName = app.state.investmentFileName;
    session.type = investmentTypeOfFile(session.fileName);
    if (!session.type) backToAccountMasterMenu(app);
    app.state.investmentTypeDigit = std::string(1, session.type->typeDigit);

    if (session.mode == mode::CreateInvestment) {
        loadHeader(app, session, InvestmentFile(app.drive(), session.fileName));
    } else {
        const InvestmentFile file = openInvestmentFile(app);
        loadHeader(app, session, file);
        session.number = session.mode == mode::InsertRecord
                             ? std::min(session.insertAfter, file.transactionCount()) + 1
                             : file.transactionCount() + 1;
    }
    return session;
}

void showEntryScreen(App& app, const EntrySession& session) {
    Screen& screen = app.screen();
    screen.setColours(palette::Standard);
    screen.setBorder(palette::StandardBorder);
    screen.clear();
    screen.newLine();
    screen.newLine();
    drawRecordTable(app, *session.type, 3, session.number, Transaction{});
}

[[noreturn]] void refuseFirstTransaction(App& app) {
    clearPromptArea(app);
    writeAt(app, PromptRow, PromptColumn, "RECORD NUMBER 1 MUST BE A PURCHASE OR A SHORT SALE");
    pause(app, 3);
    backToAccountMasterMenu(app);
}

void storeRecord(App& app, const EntrySession& session, const Transaction& record) {
    if (session.mode == mode::InsertRecord) {
        insertTransaction(app.drive(), session.fileName, session.insertAfter, record);
        return;
    }
    InvestmentFile file(app.drive(), session.fileName);
    file.writeTransaction(session.number, record);
    file.flush();
}

// "DO YOU HAVE MORE ENTRIES (Y OR N)?": true for "Y".
bool wantsMoreEntries(App& app, EntrySession& session, const Transaction& stored) {
    for (;;) {
        app.screen().clear();
        writeAt(app, PromptRow, PromptColumn, "DO YOU HAVE MORE ENTRIES (Y OR N)?");
        const Key key = readKey(app);
        if (key == Key::ordinary('Y') || key == Key::ordinary('y')) return true;
        // The price just typed is the freshest there is; the recording takes
        // it instead of asking for a market price.
        if (stored.unitPrice != 0) session.lastPrice = stored.unitPrice;
        if (key == Key::ordinary('N') || key == Key::ordinary('n')) return false;
        bell(app);
        app.screen().locate(PromptRow + 2, PromptColumn);
        lineEntry(app, "INPUT ERROR - PRESS ENTER.", true);
    }
}

// Entry of one record after another; returns when the entries are done.
void runEntries(App& app, EntrySession& session) {
    const ArmedEscapes escapes = armedEscapes(app);
    for (;;) {
        app.state.currentRecord = static_cast<long>(fileRecordOfTransaction(session.number));
        const char classification = chooseClassification(app, session.atFirstTransaction());
        if (classification == 'M') {
            if (session.mode == mode::CreateInvestment && session.atFirstTransaction())
                eraseNewInvestment(app, session.fileName);
            app.screen().clear();
            backToAccountMasterMenu(app);
        }
        const TransactionTerms terms = termsOfTransaction(app, classification, *session.type, session.header);
        showEntryScreen(app, session);
        const Transaction record = enterTransactionFields(app, terms);
        if (session.atFirstTransaction() && record.quantity == 0) refuseFirstTransaction(app);
        if (!confirmRecord(app, *session.type, record, EntryLineRow)) continue;

        storeRecord(app, session, record);
        app.state.tickerAddedByCreation.clear();  // the investment is made: its ticker is its own
        if (changesHoldingsOrCost(terms, session.header.reinvested())) session.reRecord = true;
        armFinishingF1(app, session);
        armRecordingEscapes(app, session, escapes);
        if (session.mode == mode::InsertRecord) return;  // one insertion at a time
        if (!wantsMoreEntries(app, session, record)) return;
        for (int i = 0; i < 3; ++i) app.screen().newLine();
        ++session.number;
    }
}

}  // namespace

void enterTransactions(App& app) {
    EntrySession session = startSession(app);
    runEntries(app, session);
    const std::optional<double> lastPrice =
        session.mode == mode::InsertRecord ? std::nullopt : session.lastPrice;
    leaveEntries(app, session.mode, session.reRecord, lastPrice);
}

}  // namespace quorbit
