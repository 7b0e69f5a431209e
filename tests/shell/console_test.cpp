/*
 * Drives the console's input routines with scripted keys and checks what they return, what they
 * leave on the screen and where the cursor ends. The screen tests queue keys in a Scenario, then
 * run a small function as the screen and carry its result out through captured variables. When the
 * keys run out inside an entry, the run returns with the entry still waiting, and a later run goes
 * on from there.
 */
#include "shell/console.h"

#include <gtest/gtest.h>

#include "shell/app.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::Scenario;

TEST(ParseNumber, AcceptsDecimalNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Blank text counts as 0, and D works as an exponent letter like E. 1e39 would fit a double
    // but is refused; the largest single-precision value is about 3.4e38.
    const Case cases[] = {
        {"", 0.0},
        {"  ", 0.0},
        {"12", 12.0},
        {" 12 ", 12.0},
        {"-5", -5.0},
        {"+5", 5.0},
        {"1.5", 1.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1D2", 100.0},
        {"12AB", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--5", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1,000", std::nullopt},
        {"1e39", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LineEntry, EchoesTheTextAndMovesToTheNextRow) {
    Scenario s;
    s.keys.line("HELLO");
    std::string got;
    s.runScreen([&](App& app) {
        app.screen().locate(5, 10);
        got = lineEntry(app, "NAME", true);
    });
    EXPECT_EQ(got, "HELLO");
    EXPECT_TRUE(s.shows(5, 10, "NAME? HELLO"));
    EXPECT_EQ(s.screen.cursorRow(), 6);
    EXPECT_EQ(s.screen.cursorColumn(), 1);
}

TEST(LineEntry, EditingKeysChangeTheText) {
    Scenario s;
    // ABCD loses its D to Backspace and its A to Home and Del, leaving BC. End and X give BCX;
    // after Left the Y goes in before the X, since typing inserts: BCYX.
    s.keys.type("ABCD")
        .press(Key::ordinary(keycode::Backspace))
        .press(Key::extended(scan::Home))
        .press(Key::extended(scan::Del))
        .press(Key::extended(scan::End))
        .type("X")
        .press(Key::extended(scan::Left))
        .type("Y")
        .enter();
    std::string got;
    s.runScreen([&](App& app) {
        app.screen().locate(3, 1);
        got = lineEntry(app, "");
    });
    EXPECT_EQ(got, "BCYX");
    EXPECT_TRUE(s.shows(3, 1, "BCYX "));
}

TEST(LineEntry, AVeryLongOrOddInputStaysOnItsRow) {
    Scenario s;
    s.keys.type(std::string(5000, 'A'));
    for (int c = 0; c < 32; ++c)
        if (c != keycode::Enter && c != keycode::Backspace && c != keycode::Escape)
            s.keys.press(Key::ordinary(static_cast<std::uint8_t>(c)));
    s.keys.enter();
    std::string got;
    s.runScreen([&](App& app) {
        app.screen().locate(24, 70);
        got = lineEntry(app, "X? ");
    });
    EXPECT_LE(got.size(), 80u);
    EXPECT_EQ(got, std::string(got.size(), 'A'));
    EXPECT_TRUE(s.shows(24, 70, "X? AAAAAAA"));
    EXPECT_GT(s.screen.bellCount(), 0u);
}

// A line allowed to be longer than its row shows the part around the
// cursor and gives back all that was typed, up to its length.
TEST(LineEntry, ALongerLineScrollsWithinItsRow) {
    Scenario s;
    std::string typed;
    for (int i = 0; i < 300; ++i) typed += static_cast<char>('A' + i % 26);
    // Of the 301 characters typed the entry keeps 255: the star put in front and the first 254
    // letters. The last 46 are refused.
    s.keys.type(typed.substr(0, 100))
        .press(Key::extended(scan::Home))
        .type("*")
        .press(Key::extended(scan::End));
    s.keys.type(typed.substr(100)).enter();
    std::string got;
    s.runScreen([&](App& app) {
        app.screen().locate(5, 1);
        got = lineEntry(app, "      ", false, 255);
    });
    EXPECT_EQ(got, "*" + typed.substr(0, 254));
    // The prompt takes six columns, so the text starts at column 7 and 73 characters reach column
    // 79. With the cursor at the end, these are the last 73 characters kept, and column 80 stays
    // blank.
    EXPECT_TRUE(s.shows(5, 7, typed.substr(254 - 73, 73)));
    EXPECT_EQ(s.text(5, 80, 1), " ");
    EXPECT_EQ(s.screen.cursorRow(), 6);
}

// How much a line takes: by default it stops a column short of the row's
// end; with a longest length it takes that many, the last column included,
// beyond the row it scrolls (above).
TEST(LineEntry, ALongestLengthTakesUpToItTheLastColumnIncluded) {
    // A longest length of 0 means the default: from column 50 that is 30 characters, columns 50 to
    // 79, while 31 also fills column 80. Each of the 40 typed that finds no room rings the bell,
    // so 30 taken make 10 bells.
    const struct {
        int row;
        int column;
        int longest;
        std::size_t taken;
    } cases[] = {
        {12, 50, 0, 30},
        {12, 50, 31, 31},
        {12, 50, 5, 5},
        {24, 70, 11, 11},
    };
    for (const auto& c : cases) {
        Scenario s;
        s.keys.type(std::string(40, 'N')).enter();
        std::string got;
        s.runScreen([&](App& app) {
            app.screen().locate(c.row, c.column);
            got = lineEntry(app, "", false, c.longest);
        });
        EXPECT_EQ(got.size(), c.taken) << c.column << " " << c.longest;
        EXPECT_EQ(s.screen.bellCount(), 40 - c.taken) << c.longest;
        EXPECT_EQ(s.text(c.row, c.column, static_cast<int>(c.taken)), std::string(c.taken, 'N')) << c.longest;
        EXPECT_EQ(s.screen.cursorRow(), c.row + 1) << "nothing wrapped";
    }
}

TEST(NumberEntry, ANonNumberIsAnsweredWithRedoFromStart) {
    Scenario s;
    s.keys.line("ABC").line("12AB").line("42");
    double got = 0;
    s.runScreen([&](App& app) {
        app.screen().locate(1, 1);
        got = numberEntry(app, "HOW MANY", true);
    });
    EXPECT_EQ(got, 42);
    // Each refused answer uses two rows, its own and the message's, so the prompts appear on rows
    // 1, 3 and 5.
    EXPECT_TRUE(s.shows(1, 1, "HOW MANY? ABC"));
    EXPECT_TRUE(s.shows(2, 1, "?Redo from start"));
    EXPECT_TRUE(s.shows(3, 1, "HOW MANY? 12AB"));
    EXPECT_TRUE(s.shows(4, 1, "?Redo from start"));
    EXPECT_TRUE(s.shows(5, 1, "HOW MANY? 42"));
}

TEST(LineEntry, AnArmedKeyActsOnlyAfterEnterAndBeforeTheTextIsUsed) {
    Scenario s;
    bool used = false;
    bool escaped = false;
    s.app.hotKeys.arm(1, HotKeyAction::escape([&](App&) { escaped = true; }));
    s.keys.type("1").fkey(1).type("2");
    // The keys run out before Enter, so this run returns with the entry still waiting and F1 not
    // yet acted on.
    s.runScreen([&](App& app) {
        lineEntry(app, "N");
        used = true;
    });
    EXPECT_TRUE(s.shows(1, 1, "N12")) << "typing goes on after the key";
    EXPECT_FALSE(s.transferred());
    s.keys.enter();
    // The empty function brings no new screen: the waiting entry goes on and takes the Enter just
    // queued.
    s.runScreen({});
    EXPECT_TRUE(s.transferred());
    // The key's action took control away before lineEntry could return, so the caller never got to
    // use the text.
    EXPECT_FALSE(used);
}

TEST(LineEntry, UnarmedFunctionKeysAreIgnored) {
    Scenario s;
    s.keys.type("7").fkey(5).press(Key::extended(scan::Up)).enter();
    std::string got;
    s.runScreen([&](App& app) { got = lineEntry(app, ""); });
    EXPECT_EQ(got, "7");
}

TEST(ReadKey, APopUpKeyRunsAndTheWaitGoesOn) {
    Scenario s;
    int popUps = 0;
    // Unlike an escape action, a pop-up hands control back to the wait, so readKey goes on and
    // returns the Z.
    s.app.hotKeys.arm(4, HotKeyAction::popUp([&](App&) { ++popUps; }));
    s.keys.fkey(4).type("Z");
    Key got{};
    s.runScreen([&](App& app) { got = readKey(app); });
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(got, Key::ordinary('Z'));
}

TEST(Pause, AKeyEndsItEarlyAndStaysForTheNextRead) {
    Scenario s;
    // The n arrives while the pause runs and must come out ahead of the scripted q. A pause that
    // swallowed it would make readKey return q.
    s.keys.duringPause(Key::ordinary('n')).type("q");
    Key got{};
    s.runScreen([&](App& app) {
        pause(app, 2);
        got = readKey(app);
    });
    EXPECT_EQ(s.clock.secondsPaused(), 2);
    EXPECT_EQ(got, Key::ordinary('n'));
}

}  // namespace
}  // namespace quorbit
