/*
 * Checks the question for an investment file name, from the plain name rule to the whole dialogue.
 * An answer is accepted in capitals together with a digit for its type, refused with the bell, or
 * answered with the list of files, where a name can be typed as well. The mode code in the shared
 * state decides what else is offered: F8 for an insertion in mode 3 and a notice in mode 9. Keys
 * are queued before each run, and a run stops where the dialogue wants a key that isn't there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell/console.h"
#include "tests/utilities/investment_list_fixture.h"
#include "utilities/select_investment_file.h"

namespace quorbit {
namespace {

using testing::InvestmentScenario;

constexpr const char* Question = "WHAT INVESTMENT FILE DO YOU WANT? ";

TEST(WellFormedInvestmentFileName, TakesATypeLetterAndOneOrTwoDigitsInEitherCase) {
    // The literals with \0 and \xB3 are split before the 1, because the digit would otherwise be
    // read as part of the escape. The one with \0 also needs its length of 3, or the view would
    // end at the zero byte.
    const struct {
        std::string_view answer;
        std::optional<std::string> name;
    } cases[] = {
        {"s12", "S12"},
        {"S1", "S1"},
        {"b7", "B7"},
        {"D01", "D01"},
        {"p99", "P99"},
        // Too short, too long, no digits, another letter.
        {"", std::nullopt},
        {"S", std::nullopt},
        {"S123", std::nullopt},
        {"SA", std::nullopt},
        {"X12", std::nullopt},
        {"SA1", std::nullopt},
        {"S1A", std::nullopt},
        // What would reach beyond the account directory or is no DOS name.
        {"S1/", std::nullopt},
        {"S1\\", std::nullopt},
        {"..", std::nullopt},
        {"S.1", std::nullopt},
        {"S 1", std::nullopt},
        {" S1", std::nullopt},
        {"S1 ", std::nullopt},
        {"S-1", std::nullopt},
        {"S+1", std::nullopt},
        {std::string_view("S\0"
                          "1",
                          3),
         std::nullopt},
        {"S\xB3"
         "1",
         std::nullopt},
        // Other files of the account directory.
        {"PTF", std::nullopt},
        {"SNM", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(wellFormedInvestmentFileName(c.answer), c.name) << c.answer;
}

void startSelection(InvestmentScenario& t, float modeCode) {
    // The mode is set before the dialogue starts, since the first screen already depends on it.
    t.s.app.state.modeCode = modeCode;
    t.startDialogue(selectInvestmentFile);
}

TEST(SelectInvestmentFile, AsksAtRow10AndSetsTheNameAndTheTypeDigit) {
    // The digit comes from the type letter and not from the number in the name: B gives 0, D 1, S
    // 2 and P 3. So s12 becomes S12 with digit 2.
    const struct {
        const char* typed;
        const char* name;
        const char* digit;
    } cases[] = {{"s12", "S12", "2"}, {"B7", "B7", "0"}, {"d01", "D01", "1"}, {"P3", "P3", "3"}};
    for (const auto& c : cases) {
        InvestmentScenario t;
        startSelection(t, 1);
        EXPECT_TRUE(t.s.shows(4, 15, "** Press ENTER if you don't know the file name **"));
        EXPECT_TRUE(t.s.shows(10, 24, Question));
        EXPECT_EQ(t.s.at(10, 24), (Cell{'W', 14, 9}));
        EXPECT_EQ(t.s.screen.border(), 7);
        t.s.keys.line(c.typed);
        t.s.run();
        EXPECT_TRUE(t.returned) << c.typed;
        EXPECT_EQ(t.s.app.state.investmentFileName, c.name);
        EXPECT_EQ(t.s.app.state.investmentTypeDigit, c.digit);
        // A dump of an empty screen holds nothing but line ends.
        EXPECT_EQ(t.s.screen.dump().find_first_not_of('\n'), std::string::npos) << "the screen is cleared";
        EXPECT_EQ(t.bells(), 0u);
    }
}

TEST(SelectInvestmentFile, RefusesMalformedNamesWithTheBellAndAsksAgain) {
    InvestmentScenario t;
    startSelection(t, 1);
    // These five begin with the type letter S, so they are refused with the bell; an answer such
    // as X12 brings up the list instead.
    t.s.keys.line("S").line("S123").line("SA").line("S1/").line("S 1");
    t.s.run();
    EXPECT_FALSE(t.returned);
    EXPECT_EQ(t.bells(), 5u);
    // Each refusal clears the screen and starts again at the hint.
    EXPECT_TRUE(t.s.shows(1, 15, "** Press ENTER if you don't know the file name **"));
    // After a refusal the hint stands in row 1 instead of row 4, but the question keeps its row.
    EXPECT_TRUE(t.s.shows(10, 24, Question));
    t.s.keys.line("s4");
    t.s.run();
    EXPECT_TRUE(t.returned);
    EXPECT_EQ(t.s.app.state.investmentFileName, "S4");
    // Nothing was opened or made in the account directory.
    EXPECT_TRUE(std::filesystem::is_empty(t.s.hostPath("FOLIO/ACNT7")));
}

TEST(SelectInvestmentFile, AnAnswerOfNoTypeLetterShowsTheListAndTakesTheNameTypedUnderIt) {
    InvestmentScenario t;
    t.portfolio({InvestmentScenario::held("S1", "ACME"), InvestmentScenario::held("S2", "GLOBEX")});
    startSelection(t, 1);
    // The 0 is a key that the list takes for itself before it asks for a name; it does not become
    // part of the answer.
    t.s.keys.line("X12").type("0");
    t.s.run();
    EXPECT_EQ(t.listedFileNames(), (std::vector<std::string>{"S1", "S2"}));
    // Two rows: the prompt at row 10 + 2 + 1.
    EXPECT_TRUE(t.s.shows(13, 20, "ENTER THE FILE NAME AND PRESS ENTER "));
    // X12 again under the list: refused with the bell.
    t.s.keys.line("X12");
    t.s.run();
    // The same X12 that brought up the list quietly at the question is an error under the list,
    // hence the first bell.
    EXPECT_EQ(t.bells(), 1u);
    EXPECT_TRUE(t.s.shows(10, 24, Question));
    // Enter alone: the list, and Enter under it is the question again, quietly.
    t.s.keys.enter().type("0").enter();
    t.s.run();
    EXPECT_EQ(t.bells(), 1u);
    EXPECT_TRUE(t.s.shows(10, 24, Question));
    // The name typed under the list follows the same rule as at the question, so s2 is taken as
    // S2.
    t.s.keys.enter().type("0").line("s2");
    t.s.run();
    EXPECT_TRUE(t.returned);
    EXPECT_EQ(t.s.app.state.investmentFileName, "S2");
}

TEST(SelectInvestmentFile, F4ShowsTheListOnceTheLineIsEnteredThenTheQuestionGoesOn) {
    InvestmentScenario t;
    t.portfolio({InvestmentScenario::held("S1", "ACME"), InvestmentScenario::held("B3", "CITY BOND")});
    startSelection(t, 1);
    // F4 in the middle of a line does not break off the typing: the S stays on the screen until
    // Enter.
    t.s.keys.type("S").fkey(4);
    t.s.run();
    EXPECT_TRUE(t.s.shows(10, 24, "WHAT INVESTMENT FILE DO YOU WANT? S"));
    // Enter now brings the list. The S on the line would be refused if taken as an answer, but it
    // is passed over without a bell, as the count of 0 below shows.
    t.s.keys.enter().type("0");
    t.s.run();
    EXPECT_EQ(t.listedFileNames(), (std::vector<std::string>{"S1", "B3"}));
    // Nothing typed under it: the question again, without the bell and
    // without the list a second time.
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.s.shows(10, 24, Question));
    EXPECT_EQ(t.bells(), 0u);
    EXPECT_FALSE(t.returned);
    // A name typed under the list is the answer.
    t.s.keys.type("S").fkey(4).enter().type("0").line("b3");
    t.s.run();
    EXPECT_TRUE(t.returned);
    EXPECT_EQ(t.s.app.state.investmentFileName, "B3");
    EXPECT_EQ(t.s.app.state.investmentTypeDigit, "0");
}

TEST(SelectInvestmentFile, F8WhileAddingRecordsAsksForAnInsertionAndIsDisarmedAfter) {
    InvestmentScenario t;
    startSelection(t, 3);
    // The three hint lines belong to mode 3, in which records are added.
    EXPECT_TRUE(t.s.shows(20, 13, " If you wish to insert the record somewhere in midfile "));
    EXPECT_TRUE(t.s.shows(21, 13, "                      Press F8                         "));
    EXPECT_TRUE(t.s.shows(22, 13, "               Then enter the file name.               "));
    EXPECT_EQ(t.s.at(21, 13), (Cell{' ', 15, 3}));
    EXPECT_EQ(t.s.at(10, 24).fg, 14);
    // A refused name first: the hint and the key come back with the question.
    t.s.keys.fkey(8).line("SA");
    t.s.run();
    // F8 has turned mode 3 into 23, and the refused name does not undo that. S1 below is therefore
    // entered without pressing F8 again.
    EXPECT_EQ(t.s.app.state.modeCode, 23);
    EXPECT_FALSE(t.s.shows(21, 13, "                      Press F8"));
    t.s.keys.line("S1");
    t.s.run();
    EXPECT_TRUE(t.returned);
    EXPECT_EQ(t.s.app.state.modeCode, 23);
    // A handler left behind would let F8 change the mode on a later screen.
    EXPECT_EQ(t.s.app.hotKeys.active(8), nullptr);
}

TEST(SelectInvestmentFile, F8IsNoKeyOutsideAddingRecords) {
    // Whole numbers this small are exact in a float, so the mode can be compared for equality
    // below.
    for (const float mode : {1.0f, 4.0f, 9.0f}) {
        InvestmentScenario t;
        startSelection(t, mode);
        EXPECT_FALSE(t.s.shows(21, 13, "                      Press F8")) << mode;
        // The key press must be ignored without spoiling the name typed after it.
        t.s.keys.fkey(8).line("S1");
        t.s.run();
        EXPECT_TRUE(t.returned);
        EXPECT_EQ(t.s.app.state.modeCode, mode);
    }
}

TEST(SelectInvestmentFile, WithoutF8AddingRecordsStaysMode3AndTheKeyIsDisarmedAfter) {
    InvestmentScenario t;
    startSelection(t, 3);
    t.s.keys.line("S12");
    t.s.run();
    EXPECT_EQ(t.s.app.state.modeCode, 3);
    // The key has to be disarmed on this path too, where it was armed but not pressed.
    EXPECT_EQ(t.s.app.hotKeys.active(8), nullptr);
}

TEST(SelectInvestmentFile, WhileRerecordingSaysSo) {
    InvestmentScenario t;
    startSelection(t, 9);
    EXPECT_TRUE(t.s.shows(6, 24, " (RERECORDING TO THE PORTFOLIO) "));
    EXPECT_EQ(t.s.at(6, 24), (Cell{' ', 15, 3}));
    // The notice has its own colours; the question must not take them over.
    EXPECT_EQ(t.s.at(10, 24), (Cell{'W', 14, 9}));
}

TEST(SelectInvestmentFile, F1LeavesForTheAccountMasterMenuOnceTheLineIsEntered) {
    InvestmentScenario t;
    t.s.app.state.modeCode = 1;
    // The callback goes on after the selection and leaves a mark, so a selection that returned
    // instead of leaving for the menu would show.
    t.start([](App& app) {
        selectInvestmentFile(app);
        app.screen().clear();
        writeAt(app, 1, 1, "SELECTION CARRIED ON");
        waitForAnyKey(app);
    });
    // S1 would be a valid answer, which shows that F1 takes precedence over the name on the line.
    t.s.keys.type("S1").fkey(1);
    t.s.run();
    EXPECT_TRUE(t.s.shows(10, 24, "WHAT INVESTMENT FILE DO YOU WANT? S1"));
    t.s.keys.enter();
    t.s.run();
    EXPECT_TRUE(t.onAccountMasterMenu());
    EXPECT_FALSE(t.s.shows(1, 1, "SELECTION CARRIED ON"));
    // Leaving for the account's menu must keep the account directory as the current one.
    EXPECT_EQ(t.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT7");
}

}  // namespace
}  // namespace quorbit
