/*
 * Drives the creation, transaction, recording and re-recording activities to chosen points and
 * compares the screen at each with a stored picture. Every row of the table names its picture, its
 * starting activity and the keys that lead there. The loop builds a fresh scenario, adds
 * investment files where the start needs them, queues all the keys and only then starts the
 * activity. The screen compared is the one left waiting for a key or, for rows marked so, the
 * first one seen during a pause.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "investments/re_record_investment.h"
#include "investments/record_to_portfolio.h"
#include "tests/investments/investment_entry_fixture.h"
#include "tests/support/screen_picture.h"

namespace quorbit {
namespace {

using testing::EntryScenario;
using testing::FolioFiles;
using testing::HeaderAnswers;
using testing::typeHeader;

// Positions matter: startRecording picks name, risk code, ticker and reinvestment answer out by
// index, so a header needs all seven entries.
const std::vector<std::string> StockHeader{"MJ CO.", "JOINT", "4/G", "MJC", "", "", "N"};
// Has no ticker, and its file P1 is left out of the portfolio built below.
const std::vector<std::string> HouseHeader{"HOUSE", "", "5", "", "", "", "N"};
const Transaction Purchase{"01/15/93", 100, 10, 15, 0};

// The keys of a new stock up to the question of its risk code.
void stockUpToRisk(ScriptedKeyboard& k) { k.type("1").line("MJ CO.").line("JOINT"); }

// The recording as the transaction entry starts it for this investment.
void startRecording(EntryScenario& s, const std::string& fileName, const std::vector<std::string>& header,
                    float mode) {
    // The recording takes the investment from the application state, so all of this must be set
    // before runFrom. The lambda captures nothing; the file name and mode reach it through the
    // state alone.
    s.app.state.modeCode = mode;
    s.app.state.investmentFileName = fileName;
    s.app.state.investmentName = header[0];
    s.app.state.riskCode = header[2];
    s.app.state.ticker = header[3];
    s.app.state.reinvestmentFlag = header[6];
    s.runFrom([](App& app) { recordToPortfolio(app, std::nullopt); });
}

// The screens of creating an investment, entering its transactions and
// recording it to the portfolio, each where it waits for the next key (or,
// marked so, as a message stood during its pause).
TEST(InvestmentScreens, AsTheUserSeesThem) {
    // Recording and House start the same activity and differ in file, header and mode code.
    enum class Start { Creation, AddingRecords, Recording, House, ReRecording };
    const struct {
        const char* name;
        Start start;
        // Receives the keyboard before the activity starts, so it must queue the whole path to the
        // screen, beginning with the first question.
        std::function<void(ScriptedKeyboard&)> keys;
        // Most rows leave this out and are compared at the final wait. With the same keys,
        // "assigned_file_name" shows the message during the pause and "header_name" the question
        // after it.
        bool duringPause = false;
    } cases[] = {
        {"investment_type_menu", Start::Creation, [](ScriptedKeyboard&) {}},
        {"assigned_file_name", Start::Creation, [](ScriptedKeyboard& k) { k.type("1"); }, true},
        {"header_name", Start::Creation, [](ScriptedKeyboard& k) { k.type("1"); }},
        {"header_held_by", Start::Creation, [](ScriptedKeyboard& k) { k.type("1").line("MJ CO."); }},
        {"header_risk_code", Start::Creation, stockUpToRisk},
        {"risk_code_help", Start::Creation, [](ScriptedKeyboard& k) { stockUpToRisk(k), k.line("h"); }},
        {"risk_code_after_help", Start::Creation,
         [](ScriptedKeyboard& k) { stockUpToRisk(k), k.line("h").enter(); }},
        {"subportfolio_help", Start::Creation,
         [](ScriptedKeyboard& k) { stockUpToRisk(k), k.line("h").enter().line("p"); }},
        {"new_subportfolio", Start::Creation, [](ScriptedKeyboard& k) { stockUpToRisk(k), k.line("41g"); }},
        {"header_ticker", Start::Creation, [](ScriptedKeyboard& k) { stockUpToRisk(k), k.line("4/g"); }},
        {"header_comment", Start::Creation,
         [](ScriptedKeyboard& k) { stockUpToRisk(k), k.line("4/g").line("mjc"); }},
        {"header_second_comment", Start::Creation,
         [](ScriptedKeyboard& k) { stockUpToRisk(k), k.line("4/g").line("mjc").line("FIRST"); }},
        {"header_reinvestment", Start::Creation,
         [](ScriptedKeyboard& k) {
             // The comma makes the shared opening keys go in first; the chain then continues from
             // the risk code question.
             stockUpToRisk(k), k.line("4/g").line("mjc").line("FIRST").line("SECOND");
         }},
        {"bond_fund_question", Start::Creation,
         [](ScriptedKeyboard& k) { k.type("2").line("CITY BONDS").line("").line("2/B"); }},
        {"header_correction_question", Start::Creation,
         [](ScriptedKeyboard& k) {
             // The investment type is asked before the header, so this key has to precede
             // typeHeader. The answers end at the correction question, which is the screen wanted
             // here.
             k.type("1");
             typeHeader(k, HeaderAnswers{});
         }},
        {"header_correction_menu", Start::Creation,
         [](ScriptedKeyboard& k) {
             k.type("1");
             typeHeader(k, HeaderAnswers{});
             // At the correction question, 1 opens the correction menu; the rows below press Enter
             // there instead and go on to the transactions.
             k.type("1");
         }},
        {"transaction_classification", Start::Creation,
         [](ScriptedKeyboard& k) {
             k.type("1");
             typeHeader(k, HeaderAnswers{});
             k.enter();
         }},
        {"purchase_date", Start::Creation,
         [](ScriptedKeyboard& k) {
             k.type("1");
             typeHeader(k, HeaderAnswers{});
             // Enter accepts the header, then 1 picks a purchase.
             k.enter().type("1");
         }},
        {"purchase_quantity", Start::Creation,
         [](ScriptedKeyboard& k) {
             k.type("1");
             typeHeader(k, HeaderAnswers{});
             k.enter().type("1").line("01/15/93");
         }},
        {"error_question", Start::Creation,
         [](ScriptedKeyboard& k) {
             k.type("1");
             typeHeader(k, HeaderAnswers{});
             // Date, quantity, price and expense complete the purchase, which brings up the
             // question whether there was an error.
             k.enter().type("1").line("01/15/93").line("100").line("10").line("15");
         }},
        {"more_entries_question", Start::Creation,
         [](ScriptedKeyboard& k) {
             k.type("1");
             typeHeader(k, HeaderAnswers{});
             // The last Enter answers that there was no error and leads to the question about more
             // entries.
             k.enter().type("1").line("01/15/93").line("100").line("10").line("15").enter();
         }},
        // Currency investments have a table of their own and no ticker.
        {"currency_amount_invested", Start::Creation,
         [](ScriptedKeyboard& k) {
             HeaderAnswers savings;
             savings.name = "SAVINGS";
             savings.riskCode = "1";
             // With an empty ticker typeHeader sends no line for it. A blank line would instead
             // answer the first comment and shift the answers after it by one question.
             savings.ticker = "";
             k.type("3");
             typeHeader(k, savings);
             k.enter().type("1").line("01/15/93");
         }},
        {"add_records_file_question", Start::AddingRecords, [](ScriptedKeyboard&) {}},
        {"insertion_point_question", Start::AddingRecords, [](ScriptedKeyboard& k) { k.fkey(8).line("S1"); }},
        {"fixed_expense_reminder", Start::AddingRecords,
         [](ScriptedKeyboard& k) { k.line("D1").type("4").line("02/01/93").line("12").enter(); }},
        {"sale_shares", Start::AddingRecords,
         [](ScriptedKeyboard& k) { k.line("S1").type("2").line("02/01/93"); }},
        {"recording_market_price", Start::Recording, [](ScriptedKeyboard&) {}},
        {"recording_mortgage_question", Start::House, [](ScriptedKeyboard&) {}},
        {"re_recording_file_question", Start::ReRecording, [](ScriptedKeyboard&) {}},
        {"re_recording_same_or_other", Start::ReRecording, [](ScriptedKeyboard& k) { k.line("S1"); }},
        {"re_recording_record_number", Start::ReRecording,
         [](ScriptedKeyboard& k) { k.line("S1").type("2"); }},
    };
    for (const auto& c : cases) {
        // Puts the row's name into each failure message, as the checks are shared by all rows.
        SCOPED_TRACE(c.name);
        EntryScenario s;
        // Creation runs without these files, so the new investment meets an account that holds no
        // S1, P1 or D1. The other starts need existing investments to name.
        if (c.start != Start::Creation) {
            s.folio()
                .investment(1, "S1", StockHeader, {Purchase})
                .investment(1, "P1", HouseHeader, {{"01/15/93", 20000, 0, 1500, 0}})
                .investment(1, "D1", {"CITY SAVINGS", "", "1", "", "", "", "N"},
                            {{"01/15/93", 5000, 0, 0, 0}})
                .portfolio(1, {FolioFiles::held("D1", "SAVINGS", 5000, 1),
                               FolioFiles::held("S1", "MJ CO.", 100, 10)});
        }
        // Must come before the start: the activity runs through the queued keys and stops at the
        // first question that finds none left.
        c.keys(s.keys);
        switch (c.start) {
            case Start::Creation: s.startCreation(); break;
            case Start::AddingRecords: s.startAddingRecords(); break;
            case Start::Recording: startRecording(s, "S1", StockHeader, 3); break;
            case Start::House: startRecording(s, "P1", HouseHeader, 2); break;
            case Start::ReRecording:
                // This start does not go through the fixture's helpers, so the mode code is set
                // here by hand.
                s.app.state.modeCode = 9;
                s.runFrom(reRecordInvestment);
                break;
        }
        if (c.duringPause) {
            // Guards the front() below, which is undefined on an empty list; a row marked by
            // mistake fails here.
            ASSERT_FALSE(s.pausedScreens.empty());
        }
        // A path may pass several pauses, and only the first is compared. The picture is looked up
        // by the row's name, so renaming a row means renaming its picture.
        EXPECT_SCREEN(c.duringPause ? s.pausedScreens.front() : s.screen,
                      std::string("investments/screens/") + c.name);
    }
}

}  // namespace
}  // namespace quorbit
