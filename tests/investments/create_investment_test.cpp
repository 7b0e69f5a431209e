#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "tests/investments/account_directory.h"
#include "tests/investments/investment_entry_fixture.h"

namespace quorbit {
namespace {

using testing::EntryScenario;
using testing::HeaderAnswers;
using testing::padded;
using testing::typeHeader;

// Bytes of a 64-bit number as the transaction records hold it.
std::string le64(double value) {
    std::string bytes(8, '\0');
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// Type menu line of the key ('1' stock ... '4' appreciable currency).
void createUpToHeader(EntryScenario& s, char typeKey = '1') {
    s.startCreation();
    s.keys.press(Key::ordinary(static_cast<std::uint8_t>(typeKey)));
    s.run();
}

// The road of a typical event: a new stock and its first purchase.
TEST(CreateInvestment, ANewStockAndItsFirstPurchaseMakeAWholeInvestmentFile) {
    // Each screen on the way is in an expected screen of its own.
    EntryScenario s;
    s.startCreation();
    s.keys.type("1");
    s.run();
    EXPECT_TRUE(s.showedDuringPause(12, 23, "THE ASSIGNED FILE NAME IS -- S1"));

    typeHeader(s.keys, HeaderAnswers{});
    s.run();
    EXPECT_TRUE(s.shows(12, 16, "TO CORRECT AN ITEM PRESS 1:  IF OK PRESS ENTER"));

    s.keys.enter();  // the header is complete
    s.run();
    EXPECT_TRUE(s.screenHas("TRANSACTION CLASSIFICATION MENU"));
    s.keys.type("1").line("01/15/93").line("100").line("10").line("15").enter();
    s.run();
    EXPECT_TRUE(s.shows(10, 10, "DO YOU HAVE MORE ENTRIES (Y OR N)?"));
    s.keys.type("N");
    s.run();

    const std::string file = s.account("S1");
    ASSERT_EQ(file.size(), 8u * 40);
    EXPECT_EQ(file.substr(0, 40), padded("MJ CO.", 40));
    EXPECT_EQ(file.substr(40, 40), padded("JOINT", 40));
    EXPECT_EQ(file.substr(80, 40), padded("4/G", 40));
    EXPECT_EQ(file.substr(120, 40), padded("MJC", 40));
    EXPECT_EQ(file.substr(160, 80), std::string(80, ' '));
    EXPECT_EQ(file.substr(240, 40), padded("N", 40));
    EXPECT_EQ(file.substr(280), "01/15/93" + le64(100) + le64(10) + le64(15) + le64(0));
    EXPECT_EQ(s.account("SNM"), "1 ");
    EXPECT_EQ(s.readFile("FOLIO/TIK"), padded("MJC", 5) + padded("MJ CO.", 30) + std::string(4, '\0'));
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_EQ(s.at(12, 12).bg, 6) << "the bar is on 4";

    // The power goes off at the account master menu: nothing of it is lost.
    const auto files = testing::hostTree(s.root_.path());
    s.crashDrive.crash();
    EXPECT_EQ(testing::hostTree(s.root_.path()), files);
}

// Each text item with an answer at its limit and one past it: the longer
// one rings the bell and the same question comes back.
TEST(CreateInvestment, TextItemsTakeAnswersUpToTheirLimitsOnly) {
    struct Case {
        const char* item;
        std::string HeaderAnswers::*answer;
        std::size_t longest;
        int record;
    };
    const Case cases[] = {
        {"held by", &HeaderAnswers::heldBy, 20, 2},
        {"first comment", &HeaderAnswers::firstComment, 40, 5},
        {"second comment", &HeaderAnswers::secondComment, 40, 6},
    };
    for (const Case& c : cases) {
        EntryScenario s;
        createUpToHeader(s);
        HeaderAnswers answers;
        const std::string atLimit = "A, B" + std::string(c.longest - 4, 'X');
        answers.*c.answer = std::string(c.longest + 1, 'Y') + "\r" + atLimit;
        const unsigned bells = s.screen.bellCount();
        typeHeader(s.keys, answers);
        s.run();
        EXPECT_EQ(s.screen.bellCount(), bells + 1) << c.item;
        EXPECT_EQ(s.headerRecord("S1", c.record), padded(atLimit, 40)) << c.item;
    }
}

// The name field holds 30 characters; a 31st can still be typed (into the
// last column of the row) so that the long name is refused and asked again
// instead of being cut short without a word.
TEST(CreateInvestment, TheNameIsOneTo30CharactersAndAnEmptyOneIsAskedAgain) {
    EntryScenario s;
    createUpToHeader(s);
    const std::string thirty = "MJ CO., " + std::string(22, 'X');
    const unsigned bells = s.screen.bellCount();
    s.keys.line("   ").line(thirty + "Y");
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 2);
    EXPECT_TRUE(s.shows(12, 1, "ENTER THE NAME OF THE INVESTMENT - e.g.MJ CO. - "));
    EXPECT_EQ(s.at(12, 50), (Cell{' ', 15, 3})) << "asked again in an empty field";
    EXPECT_EQ(s.at(12, 80).ch, ' ');
    EXPECT_TRUE(s.account("S1").empty()) << "nothing written";

    HeaderAnswers answers;
    answers.name = thirty;
    typeHeader(s.keys, answers);
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 2);
    EXPECT_EQ(s.headerRecord("S1", 1), padded(thirty, 40));
    EXPECT_TRUE(s.shows(1, 1, "ISSUE --- " + thirty));
}

// Which investments are asked for a ticker, and which must give one.
TEST(CreateInvestment, TickersAreAskedOfStocksAndBondFundsOnly) {
    {
        EntryScenario s;  // a stock is asked until it gives one
        createUpToHeader(s, '1');
        HeaderAnswers answers;
        answers.ticker = "\r  \rabc";
        typeHeader(s.keys, answers);
        s.run();
        EXPECT_EQ(s.headerRecord("S1", 4), padded("ABC", 40));
    }
    {
        EntryScenario s;  // blanks before it are no part of it: the register could never price it
        createUpToHeader(s, '1');
        HeaderAnswers answers;
        answers.ticker = " nn";
        typeHeader(s.keys, answers);
        s.run();
        EXPECT_EQ(s.headerRecord("S1", 4), padded("NN", 40));
        EXPECT_TRUE(s.shows(2, 46, "TICKER - NN "));
        EXPECT_EQ(s.readFile("FOLIO/TIK"), padded("NN", 5) + padded("MJ CO.", 30) + std::string(4, '\0'));
    }
    {
        EntryScenario s;  // a fixed currency investment is asked nothing
        createUpToHeader(s, '3');
        HeaderAnswers answers;
        answers.ticker.clear();
        typeHeader(s.keys, answers);
        s.run();
        EXPECT_EQ(s.headerRecord("D1", 4), std::string(40, ' '));
        EXPECT_EQ(s.headerRecord("D1", 7), padded("N", 40));
        EXPECT_FALSE(s.fileExists("FOLIO/TIK"));
    }
    {
        EntryScenario s;  // a bond that is no fund has no ticker
        createUpToHeader(s, '2');
        s.keys.line("CITY BONDS").line("").line("2/B");
        s.run();
        EXPECT_TRUE(s.shows(12, 23, "IS THIS A MUTUAL FUND - Y OR N"));
        s.keys.type("n").line("").line("").line("N");
        s.run();
        EXPECT_EQ(s.headerRecord("B1", 4), std::string(40, ' '));
        EXPECT_EQ(s.headerRecord("B1", 7), padded("N", 40));
    }
    {
        EntryScenario s;  // a bond fund must have one
        createUpToHeader(s, '2');
        s.keys.line("BOND FUND").line("").line("2/B").type("Y").enter().line("bfx");
        s.run();
        EXPECT_TRUE(s.shows(12, 1, "ENTER ANY COMMENT - "));
        EXPECT_EQ(s.headerRecord("B1", 4), padded("BFX", 40));
    }
}

TEST(CreateInvestment, MalformedRiskCodesAreRefusedWithInputError) {
    for (const char* code : {"41", "4/", "8/G", "40G", "4/X", "4/GG", ""}) {
        EntryScenario s;
        createUpToHeader(s);
        s.keys.line("MJ CO.").line("JOINT").line(code);
        s.run();
        EXPECT_TRUE(s.showedDuringPause(14, 1, "INPUT ERROR")) << code;
        EXPECT_TRUE(s.shows(12, 8, " ENTER RISK FACTOR, PORTFOLIO CODE & ALLOCATION SYMBOL (e.g. 4/G) "))
            << code;
        s.keys.line("41g");
        s.run();
        EXPECT_TRUE(s.shows(10, 26, "ENTER THE SUBPORTFOLIO NAME ")) << code;
    }
}

TEST(CreateInvestment, TheRiskHelpScreensComeBackToTheQuestionWithTheStrip) {
    EntryScenario s;
    createUpToHeader(s);
    s.keys.line("MJ CO.").line("JOINT").line("h");
    s.run();
    EXPECT_TRUE(s.shows(3, 30, "7     FUTURES"));
    EXPECT_TRUE(s.shows(23, 9, std::string(63, '\xC4')));
    EXPECT_TRUE(s.shows(24, 22, " NOTE YOUR RISK NUMBER & PRESS ENTER "));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.shows(1, 1, "ISSUE --- MJ CO."));
    EXPECT_TRUE(s.shows(2, 1, "HELD BY - JOINT"));
    EXPECT_TRUE(s.shows(16, 28, "ASSET ALLOCATION SYMBOLS"));
    EXPECT_EQ(s.at(6, 1), (Cell{' ', 15, 3})) << "cleared in the colours of the help's prompt";
    EXPECT_EQ(s.at(2, 1), (Cell{'H', 14, 9}));

    for (const char* help : {"p", "2P"}) {
        s.keys.line(help);
        s.run();
        EXPECT_TRUE(s.shows(2, 15, "             LISTING OF SUBPORTFOLIOS              ")) << help;
        EXPECT_TRUE(s.shows(19, 13, "          (1) (2) (3) (4) (5) (6) (7) (8) (9)          ")) << help;
        EXPECT_TRUE(s.shows(25, 34, "PRESS ENTER")) << help;
        s.keys.enter();
        s.run();
        EXPECT_TRUE(s.shows(2, 1, "HELD BY - JOINT")) << help;
        EXPECT_EQ(s.at(6, 1), (Cell{' ', 14, 9})) << help;
    }
    s.keys.line("4/g");
    s.run();
    EXPECT_TRUE(s.shows(2, 34, "RISK - 4/G"));
}

TEST(CreateInvestment, ANewSubportfolioCodeAsksItsNameOnceOnly) {
    EntryScenario s;
    createUpToHeader(s);
    s.keys.line("MJ CO.").line("JOINT").line("41g");
    s.run();
    EXPECT_TRUE(s.shows(7, 17, " YOU ARE STARTING A NEW SUBPORTFOLIO CATEGORY "));
    s.keys.line("RETIREMENT");
    s.run();
    EXPECT_EQ(s.account("LIMITED"), padded("RETIREMENT", 40) + " 41G");
    EXPECT_EQ(s.headerRecord("S1", 3), padded("41G", 40));

    // Correcting the code to another one of the same subportfolio asks nothing.
    s.keys.line("mjc").line("").line("").line("N").type("1").type("4").line("31b");
    s.run();
    EXPECT_TRUE(s.shows(12, 16, "TO CORRECT AN ITEM PRESS 1:  IF OK PRESS ENTER"));
    EXPECT_EQ(s.headerRecord("S1", 3), padded("31B", 40));
    EXPECT_EQ(s.account("LIMITED").size(), 44u);
}

TEST(CreateInvestment, ACorrectionAsksTheChosenItemAloneAndThenTheQuestionAgain) {
    EntryScenario s;
    createUpToHeader(s);
    typeHeader(s.keys, HeaderAnswers{});
    s.keys.type("1");
    s.run();
    EXPECT_TRUE(s.shows(10, 34, "TO EDIT"));
    EXPECT_TRUE(s.shows(11, 25, "2 - THE INVESTMENT NAME"));
    EXPECT_TRUE(s.shows(15, 25, "6 - THE TWO COMMENTS"));
    const unsigned bells = s.screen.bellCount();
    s.keys.type("9");  // no such choice
    s.run();
    EXPECT_EQ(s.screen.bellCount(), bells + 1);
    s.keys.type("6").line("FIRST").line("SECOND");
    s.run();
    EXPECT_TRUE(s.shows(3, 1, "COMMENT - FIRST"));
    EXPECT_TRUE(s.shows(4, 1, "COMMENT - SECOND"));
    EXPECT_TRUE(s.shows(12, 16, "TO CORRECT AN ITEM PRESS 1:  IF OK PRESS ENTER"));
    s.keys.type("1").type("2").line("MJ CORP.");
    s.run();
    EXPECT_TRUE(s.shows(1, 1, "ISSUE --- MJ CORP.  "));
    EXPECT_EQ(s.headerRecord("S1", 1), padded("MJ CORP.", 40));
    EXPECT_EQ(s.headerRecord("S1", 5), padded("FIRST", 40));
    EXPECT_TRUE(s.shows(12, 16, "TO CORRECT AN ITEM PRESS 1:  IF OK PRESS ENTER"));
}

// A ticker this creation put into the register goes again when the
// creation replaces it or is given up; one that was there before stays, as
// the register is shared by every account.
TEST(CreateInvestment, ATickerTheCreationAddedLeavesTheRegisterWithIt) {
    const std::string ibm = padded("IBM", 5) + padded("INTL MACHINES", 30) + std::string(4, '\0');
    const auto tickerRecord = [](const std::string& ticker) {
        return padded(ticker, 5) + padded("MJ CO.", 30) + std::string(4, '\0');
    };
    {
        EntryScenario s;  // replaced in the correction loop, twice
        s.writeFile("FOLIO/TIK", ibm);
        createUpToHeader(s);
        typeHeader(s.keys, HeaderAnswers{});
        s.keys.type("1").type("5").line("mjx");
        s.keys.type("1").type("5").line("ibm");
        s.run();
        EXPECT_EQ(s.readFile("FOLIO/TIK"), ibm);
        s.keys.type("1").type("5").line("mjy");
        s.run();
        EXPECT_EQ(s.readFile("FOLIO/TIK"), ibm + tickerRecord("MJY"));
        EXPECT_EQ(s.headerRecord("S1", 4), padded("MJY", 40));
    }
    for (const std::string& leaving : {std::string("\x01"), std::string("\rM")}) {
        EntryScenario s;  // given up by F1 in the header, or by M at the first transaction
        s.writeFile("FOLIO/TIK", ibm);
        createUpToHeader(s);
        typeHeader(s.keys, HeaderAnswers{});
        if (leaving == "\x01")
            s.keys.fkey(1);
        else
            s.keys.enter().type("M");
        s.run();
        EXPECT_TRUE(s.onAccountMasterMenu());
        EXPECT_FALSE(s.inAccount("S1"));
        EXPECT_EQ(s.readFile("FOLIO/TIK"), ibm) << (leaving == "\x01" ? "F1" : "M");
    }
    EntryScenario s;  // a ticker that was there before stays
    s.writeFile("FOLIO/TIK", ibm);
    createUpToHeader(s);
    HeaderAnswers answers;
    answers.ticker = "ibm";
    typeHeader(s.keys, answers);
    s.keys.fkey(1);
    s.run();
    EXPECT_EQ(s.readFile("FOLIO/TIK"), ibm);
}

TEST(CreateInvestment, MOnTheTypeMenuCreatesNothing) {
    EntryScenario s;
    s.startCreation();
    s.keys.type("M");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_FALSE(s.inAccount("SNM"));
}

// However the creation is left before its first transaction is stored, the
// half-made investment goes: no file, and its number is free again.
TEST(CreateInvestment, LeavingByAFunctionKeyErasesTheHalfMadeInvestment) {
    for (int key : {1, 3, 4, 7}) {
        EntryScenario s;
        createUpToHeader(s);
        s.keys.line("MJ CO.").line("JOINT");
        s.keys.fkey(key).line("4/G");  // a line entry acts on the key after Enter
        s.run();
        EXPECT_FALSE(s.inAccount("S1")) << "F" << key;
        EXPECT_EQ(s.account("SNM"), "  ") << "F" << key;
    }
    EntryScenario s;  // F1 on the type menu, before a name was given
    s.startCreation();
    s.keys.fkey(1);
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_FALSE(s.inAccount("SNM"));
}

TEST(CreateInvestment, AFullRegisterEndsTheCreationBeforeTheHeader) {
    EntryScenario s;
    std::string full;
    for (int n = 1; n <= 99; ++n) full += padded(std::to_string(n), 2);
    s.putInAccount("SNM", full);
    createUpToHeader(s);
    EXPECT_TRUE(s.shows(12, 20, "ALL AVAILABLE FILE NAMES USED-PRESS ENTER? "));
    s.keys.enter();
    s.run();
    EXPECT_TRUE(s.screenHas("INTRODUCTORY MENU"));
    EXPECT_EQ(s.account("SNM"), full);
    EXPECT_FALSE(s.inAccount("S100"));
}

TEST(CreateInvestment, MAtTheFirstTransactionErasesTheNewInvestment) {
    EntryScenario s;
    createUpToHeader(s);
    typeHeader(s.keys, HeaderAnswers{});
    s.keys.enter().type("M");
    s.run();
    EXPECT_TRUE(s.onAccountMasterMenu());
    EXPECT_FALSE(s.inAccount("S1"));
    EXPECT_EQ(s.account("SNM"), "  ");
}

}  // namespace
}  // namespace quorbit
