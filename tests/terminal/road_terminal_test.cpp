// The road of one typical event in a real terminal: a new stock, its first
// purchase, the portfolio record, and a new market price recorded later.
#include <cstring>

#include "program_fixture.h"

namespace quorbit::tmux {
namespace {

// Reads eight bytes as a double in the byte order of the machine. It copies them because a field
// may start at any offset, where a cast pointer could be misaligned. Nothing checks the range, so
// the caller makes sure that at + 8 lies within the bytes.
double number64(const std::string& bytes, std::size_t at) {
    double value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The same for the four bytes of a float; offsets such as 30 and 42 in the portfolio record are
// not multiples of four.
float number32(const std::string& bytes, std::size_t at) {
    float value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Fills up with blanks to a fixed field width; a longer text would be cut to it.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

class RoadInTerminal : public ProgramTest {
protected:
    // Sends keys and waits for what the next screen shows.
    void step(const std::vector<std::string>& keys, const std::string& expected) {
        // The keys must not be empty, as the failure message names the first. The expected text
        // should not be on the screen already, or the wait ends before the keys have taken effect.
        pane().sendKeys(keys);
        ASSERT_TRUE(pane().waitForText(expected)) << "after " << keys.front() << ":\n" << pane().capture();
    }
    void typed(const std::string& text, const std::string& expected) {
        // Goes as literal text, so an answer that spells a key name is still typed letter by
        // letter; Enter follows as a key.
        pane().sendText(text);
        step({"Enter"}, expected);
    }
};

TEST_F(RoadInTerminal, AStockBoughtAndRecordedToThePortfolio) {
    install("0");
    folio().accounts({"JONES"});
    start();
    ASSERT_TRUE(pane().waitForText("PRESS ANY KEY TO CONTINUE"));
    step({"x"}, "INTRODUCTORY MENU");
    step({"w"}, "LISTING OF ACCOUNT NUMBERS");
    step({"1", "Enter"}, "ACCOUNT MASTER MENU");
    step({"1"}, "What type of investment file do you want to open?");
    step({"1"}, "THE ASSIGNED FILE NAME IS -- S1");
    typed("MJ CO.", "HOW IS THE INVESTMENT LEGALLY HELD");
    typed("JOINT", "ENTER RISK FACTOR");
    // Typed in small letters here and for the ticker symbol; the files are expected to hold 4/G
    // and MJC.
    typed("4/g", "ENTER THE TICKER SYMBOL");
    typed("mjc", "ENTER ANY COMMENT");
    step({"Enter"}, "ANY MORE COMMENT");
    step({"Enter"}, "ARE EARNINGS AUTOMATICALLY REINVESTED");
    typed("N", "TO CORRECT AN ITEM PRESS 1:  IF OK PRESS ENTER");
    step({"Enter"}, "TRANSACTION CLASSIFICATION MENU");
    step({"1"}, "ENTER THE TRANSACTION DATE");
    typed("01/15/93", "ENTER THE NUMBER OF SHARES BOUGHT");
    typed("100", "ENTER THE UNIT PRICE");
    typed("10", "ENTER ANY COMMISSION OR OTHER EXPENSE");
    typed("15", "IF YOU MADE AN ERROR PRESS 1: IF NOT PRESS ENTER");
    // Index 5 is row 6 of the pane, as the vector counts from 0.
    EXPECT_NE(pane().rows()[5].find("01/15/93     100.000      10.000      15.00"), std::string::npos)
        << pane().rows()[5];
    step({"Enter"}, "DO YOU HAVE MORE ENTRIES (Y OR N)?");
    step({"N"}, "IF THE LAST PRICE ENTERED WAS NOT THE CURRENT PRICE");
    ASSERT_TRUE(pane().waitForText("ACCOUNT MASTER MENU"));
    const std::string bar = colourCodesBefore(pane().captureWithEscapes(), "TO SCREEN INVESTMENTS");
    EXPECT_NE(bar.find(";43;"), std::string::npos) << "the bar is on 4: " << bar;

    const std::string s1 = readFile("FOLIO/ACNT1/S1");
    // Eight records of 40 bytes, 320 in all; the purchase is the last and starts at 280. It is
    // made of an 8-byte date and four doubles.
    ASSERT_EQ(s1.size(), 8u * 40);
    const std::string purchase = s1.substr(7 * 40);
    EXPECT_EQ(purchase.substr(0, 8), "01/15/93");
    EXPECT_EQ(number64(purchase, 8), 100.0);
    EXPECT_EQ(number64(purchase, 16), 10.0);
    EXPECT_EQ(number64(purchase, 24), 15.0);
    EXPECT_EQ(number64(purchase, 32), 0.0);

    const std::string ptf = readFile("FOLIO/ACNT1/PTF");
    // The size is asserted first because the reads below rely on it; the last field, 5 bytes from
    // 103, ends exactly at 108.
    ASSERT_EQ(ptf.size(), 108u);
    EXPECT_EQ(ptf.substr(0, 30), padded("MJ CO.", 30));
    EXPECT_EQ(number32(ptf, 30), 100.0f);
    // 100 shares at 10 make 1,000; the expense of 15 is not part of this figure.
    EXPECT_EQ(number32(ptf, 42), 1000.0f);
    EXPECT_EQ(number32(ptf, 54), 10.0f);
    EXPECT_EQ(number32(ptf, 66), 10.0f);
    EXPECT_EQ(number32(ptf, 78), 83.0f);
    EXPECT_EQ(ptf.substr(90, 4), "S1  ");
    EXPECT_EQ(ptf.substr(94, 9), padded("4/G", 9));
    EXPECT_EQ(ptf.substr(103, 5), "MJC  ");
    EXPECT_EQ(readFile("FOLIO/TIK"), "MJC  " + padded("MJ CO.", 30) + std::string(4, '\0'));

    step({"2"}, "WHAT INVESTMENT FILE DO YOU WANT?");
    typed("S1", "IF RERECORDING TO THE SAME RECORD NO.");
    step({"1"}, "INPUT THE CURRENT MARKET PRICE");
    typed("11", "ACCOUNT MASTER MENU");
    const std::string repriced = readFile("FOLIO/ACNT1/PTF");
    // Still 108 bytes, so the new price went into the same record and no second one was added.
    ASSERT_EQ(repriced.size(), 108u);
    // Both fields that held 10 after the purchase now hold 11.
    EXPECT_EQ(number32(repriced, 54), 11.0f);
    EXPECT_EQ(number32(repriced, 66), 11.0f);
}

}  // namespace
}  // namespace quorbit::tmux
