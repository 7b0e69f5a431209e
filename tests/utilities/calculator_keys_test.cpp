/*
 * Feeds single keys to CalculatorKeys and checks the event each run of keys ends with, the texts
 * on display and the memory. The calculator carries its state from press to press, so a test
 * either starts a new one for independent cases or keeps one on purpose to see what earlier keys
 * leave behind. A table pins down the arithmetic and the refusals, then a sweep over all key codes
 * and a long random run look for texts that should never appear.
 */
#include "utilities/data/calculator_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace quorbit {
namespace {

using Event = CalculatorEvent;

// Takes the blanks off both ends, so "  5.0000 " becomes "5.0000". Text of blanks alone needs the
// early return, as substr would throw for a start at npos.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Presses the keys one by one; the event of the last one.
Event pressAll(CalculatorKeys& calculator, std::string_view keys) {
    // An empty key string gives None, which the sweep's first starting point relies on.
    Event last = Event::None;
    // The cast keeps codes above 127 positive where char is signed. Events before the last key are
    // dropped, so a refusal in mid-sequence goes unnoticed here.
    for (const char key : keys) last = calculator.press(static_cast<unsigned char>(key));
    return last;
}

TEST(CalculatorKeys, WorksLeftToRightWithItsMemoryAndRefusals) {
    struct Case {
        const char* what;
        const char* keys;
        Event last;
        const char* result;  // as shown, without the blanks of the mask
        double memory;
        const char* prompt = nullptr;  // when it matters
    };
    // Each operator first completes the one before it: 2+3*4= is 5 and then 20, not 14. A 0 typed
    // right after / is refused at once, so a small divisor has to begin with the point. In 5+3A
    // the 3 goes to the memory and the pending sum gives 8. E is never an exponent: in 5=A1E30= it
    // erases the memory while 1 and 30 join to 130, and 5 + 130 is 135.
    const Case cases[] = {
        {"no precedence: 5 after *", "2+3*", Event::None, "5.0000", 0},
        {"then 20 after =", "2+3*4=", Event::None, "20.0000", 0, "WHAT OPERATOR?"},
        {"Enter is =", "2+3\r", Event::None, "5.0000", 0, "WHAT OPERATOR?"},
        {"after = an operator goes on from the result", "2+3=+5=", Event::None, "10.0000", 0},
        {"digits after = are dropped by the next operator", "2+3=7+1=", Event::None, "6.0000", 0},
        {"a divisor below 1 starts with the point", "10/.5=", Event::None, "20.0000", 0},
        {"power", "2^", Event::None, "2.0000", 0, "TO WHAT POWER?"},
        {"power applied", "2^10=", Event::None, "1,024.0000", 0},
        {"thirteen digits are taken", "1234567890123", Event::None, "", 0},
        {"the fourteenth is too many", "12345678901234", Event::TooManyDigits, "", 0, "MAKE AN ENTRY   "},
        {"99999999 + 1 exceeds capacity", "99999999+1=", Event::ExceedsCapacity, "", 0},
        {"99999999 itself fits", "99999999=", Event::None, "99,999,999.0000", 0},
        {"a large negative result is refused too", "0-99999999=*2=", Event::ExceedsCapacity, "", 0},
        {"10 / 0 at once", "10/0", Event::DivisionByZero, "", 0},
        {"MR of an empty memory after /", "8/R", Event::DivisionByZero, "", 0},
        {"MR after =", "5=R", Event::NotAnOperator, "5.0000", 0},
        {"MR after digits", "12R", Event::NotAnOperator, "", 0},
        {"MR after an operator", "5=A+R=", Event::None, "10.0000", 5},
        {"M+ without a number adds the result", "5=A", Event::None, "5.0000", 5},
        {"M+ with a number adds it and acts as +", "5+3A", Event::None, "8.0000", 3},
        {"M- with a number subtracts it and acts as -", "5+3S", Event::None, "8.0000", -3},
        {"lower case keys", "5=a", Event::None, "5.0000", 5},
        {"C keeps the memory", "5=AC", Event::Cleared, "", 5},
        {"MR brings back digits a single could not hold", "12345678.9=ACR=", Event::None, "12,345,678.9000",
         12345678.9},
        {"E erases it", "5=AE", Event::MemoryErased, "5.0000", 0},
        {"X leaves and clears it", "5=AX", Event::Leave, "", 0},
        {"a letter is refused", "5Q", Event::Refused, "", 0},
        {"a comma is refused", "5+,", Event::Refused, "5.0000", 0},
        {"a negative number to a fractional power", "0-2^.5=", Event::DivisionByZero, "", 0},
        {"zero to a negative power", "0-1=AC0^R=", Event::DivisionByZero, "", -1},
        {"an overflow", "9999999^9999999=", Event::DivisionByZero, "", 0},
        {"E inside a number erases the memory only", "5=A1E30=", Event::None, "135.0000", 0},
        {"a clear after ^ asks for an entry again", "2^C", Event::Cleared, "", 0, "MAKE AN ENTRY   "},
    };
    for (const Case& c : cases) {
        // A new calculator for each case, since C keeps the memory and would let it leak into the
        // next one.
        CalculatorKeys calculator;
        EXPECT_EQ(pressAll(calculator, c.keys), c.last) << c.what;
        EXPECT_EQ(trimmed(calculator.display().result), c.result) << c.what;
        // Compared exactly, which works because the memory is a double: 12345678.9 would come back
        // altered from a single.
        EXPECT_EQ(calculator.memory(), c.memory) << c.what;
        if (c.prompt) {
            // The prompt is not trimmed, so the trailing blanks of the entry prompt are part of
            // the comparison.
            EXPECT_EQ(calculator.display().prompt, c.prompt) << c.what;
        }
    }
}

TEST(CalculatorKeys, ShowsTheNumberBeingTypedAndTheMessages) {
    // One calculator serves the whole test, and each step goes on from the state the previous one
    // left.
    CalculatorKeys calculator;
    pressAll(calculator, "12.5");
    EXPECT_EQ(calculator.display().entry, " 12.5 ");
    pressAll(calculator, "+");
    EXPECT_EQ(calculator.display().entry, "");
    pressAll(calculator, "R");
    // The memory is still empty, so R enters 0. After + that is allowed, whereas after / it counts
    // as a division by zero.
    EXPECT_EQ(calculator.display().entry, " 0 ");
    pressAll(calculator, "5R");
    EXPECT_EQ(calculator.display().message, "'R' IS NOT AN OPERATOR - PRESS AN OPERATOR");
    pressAll(calculator, "E");
    EXPECT_EQ(trimmed(calculator.display().message), "MEMORY ERASED");
    // The next accepted key takes the message away again.
    pressAll(calculator, "=");
    EXPECT_EQ(calculator.display().message, "");
}

// Whatever the keys, nothing but the calculator's own texts shows: no
// "nan" or "inf", no figure running out of the box (the result starts at
// column 38 of a box whose right side is column 56), no entry wider than
// its place.
::testing::AssertionResult showsOnlyFigures(const CalculatorKeys& calculator) {
    const CalculatorDisplay& d = calculator.display();
    // Joined so that a single search covers all four texts.
    const std::string all = d.prompt + d.entry + d.result + d.message;
    for (const std::string_view bad : {"NAN", "INF", "nan", "inf"})
        if (all.find(bad) != std::string::npos) return ::testing::AssertionFailure() << "shows " << all;
    // From column 38 up to the side at column 56 there is room for 18 characters.
    if (d.result.size() > 56 - 38) return ::testing::AssertionFailure() << "result " << d.result;
    if (d.entry.size() > CalculatorEntryLength) return ::testing::AssertionFailure() << "entry " << d.entry;
    if (d.prompt != "MAKE AN ENTRY   " && d.prompt != "WHAT OPERATOR?" && d.prompt != "TO WHAT POWER?")
        return ::testing::AssertionFailure() << "prompt " << d.prompt;
    return ::testing::AssertionSuccess();
}

// 14 starting points with 256 keys each make 3584 combinations. The points include a full entry of
// thirteen digits, a pending / and the state after a refusal.
TEST(CalculatorKeys, TakesEveryKeyAtEveryPointOfItsLoop) {
    const char* points[] = {"",    "7",   "12.", "12+",  "12+3",          "12=", "2^",
                            "2^3", "10/", "5=A", "5+3A", "1234567890123", "5R",  "99999999"};
    for (const char* point : points) {
        // An int, because an unsigned char could never reach 256 and the loop would not end.
        for (int key = 0; key < 256; ++key) {
            CalculatorKeys calculator;
            pressAll(calculator, point);
            calculator.press(static_cast<unsigned char>(key));
            EXPECT_TRUE(showsOnlyFigures(calculator)) << "after \"" << point << "\" key " << key;
            // And it goes on working: a fresh sum after a clear.
            calculator.press('C');
            // This has to hold even after X, which reports Leave but must not make the object
            // unusable.
            pressAll(calculator, "2+3=");
            EXPECT_EQ(trimmed(calculator.display().result), "5.0000")
                << "after \"" << point << "\" key " << key;
        }
    }
}

TEST(CalculatorKeys, LongChainsOfRandomKeysShowOnlyFigures) {
    // The fixed seed gives the same keys on every run, so a failing index can be reproduced.
    std::mt19937 random(15);
    // Digits, operators and commands mixed with keys the calculator refuses. X is not among them.
    const std::string keys = "0123456789.+-*/^=\rEeRrAaSsC,;:<Q ";
    CalculatorKeys calculator;
    for (int i = 0; i < 200000; ++i) {
        calculator.press(static_cast<unsigned char>(keys[random() % keys.size()]));
        // ASSERT stops at the first bad display; the state carries over, and later failures would
        // mostly repeat it.
        ASSERT_TRUE(showsOnlyFigures(calculator)) << "key " << i;
    }
}

}  // namespace
}  // namespace quorbit
