/*
 * Drives the recording of one investment into an account's PTF file through simulated keys, screen
 * and drive, then compares the file with the expected bytes. A RecordingAccount builds the
 * account, stores the investment and starts either the recording or the re-recording; every answer
 * or key press then runs the program on to its next wait. A test's portfolio has to be written
 * before the start, because the flow works on the file it finds. Expected records come partly from
 * bytes laid out by hand and partly from encodePortfolioRecord, so both the layout and the
 * arithmetic are covered.
 */
#include "investments/record_to_portfolio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "investments/re_record_investment.h"
#include "tests/investments/account_directory.h"
#include "tests/platform/fault_loop.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::blanks;
using testing::hexBytes;
using testing::padded;
using testing::Scenario;

// Number fields laid out by hand: the 32-bit value, then eight blanks.
std::string field(std::string_view hex) { return hexBytes(hex) + blanks(8); }
// Namespace-scope objects in one file are initialised from top to bottom, so these must stay above
// the records built from them. The bytes are little-endian: 00 00 20 41 is 0x41200000, which is
// 10.
const std::string Zero = field("00 00 00 00");
const std::string Ten = field("00 00 20 41");
const std::string Eleven = field("00 00 30 41");
const std::string Hundred = field("00 00 C8 42");
const std::string Thousand = field("00 00 7A 44");
const std::string StockCode = field("00 00 A6 42");  // 83

// One stored record: name 30, five number fields of 12, file name 4, risk code 9 and ticker 5,
// together 108 bytes. The second number is 100 * 10 = 1000; the transaction's 15 is left out of
// it.
const std::string MjcAt10 =
    padded("MJ CO.", 30) + Hundred + Thousand + Ten + Ten + StockCode + "S1  " + padded("4/G", 9) + "MJC  ";
// Only the two price fields differ from MjcAt10. The second number stays 1000, not 1100, since it
// holds what was invested and not what the shares are worth now.
const std::string MjcAt11 = padded("MJ CO.", 30) + Hundred + Thousand + Eleven + Eleven + StockCode + "S1  " +
                            padded("4/G", 9) + "MJC  ";

struct Investment {
    std::string fileName;
    // The positions matter: startRecording reads entries 0, 2, 3 and 6 without a bounds check, so
    // a shorter list would be read past its end.
    std::vector<std::string> header;  // name, held by, risk code, ticker, two comments, reinvestment flag
    // The second value times the third makes the invested sum, so -100 at 10 counts as -1000.
    // Where the third is 0, as for savings and property, the second value is itself the sum.
    std::vector<Transaction> transactions;
};

const Investment MjCo{"S1", {"MJ CO.", "JOHN", "4/G", "MJC", "", "", "N"}, {{"01/15/93", 100, 10, 15, 0}}};

// The price fills both price fields and the invested sum is derived from it: 5000 at 1 gives 5000,
// and 0 at 9 gives a sum of 0 with prices of 9.
PortfolioRecord portfolioRecord(const std::string& name, const std::string& fileName, float holdings,
                                float price, float typeCode) {
    return {name, holdings, holdings * price, price, price, typeCode, fileName, "2", ""};
}
// A neighbour for the investment under test, whose bytes must come through a recording unchanged.
const PortfolioRecord SavingsRecord = portfolioRecord("SAVINGS", "D1", 5000, 1, 68);

// An open account with its investments and portfolio, and the program
// waiting in the recording or re-recording.
struct RecordingAccount {
    RecordingAccount() {
        s.folio().accounts({"ACCOUNT ONE"});
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
        writeInvestment(MjCo);
    }

    void writeInvestment(const Investment& investment) {
        s.folio().investment(1, investment.fileName, investment.header, investment.transactions);
    }
    void writePortfolio(const std::vector<PortfolioRecord>& records) { s.folio().portfolio(1, records); }
    // An absent PTF reads as empty, so a comparison with an empty string holds both for a file
    // never created and for one without bytes.
    std::string ptf() const { return s.fileExists("FOLIO/ACNT1/PTF") ? s.readFile("FOLIO/ACNT1/PTF") : ""; }
    // Records count from 1, so number 3 starts at 2 * PortfolioRecordLength. One past the last
    // gives an empty string; anything higher makes substr throw.
    std::string ptfRecord(std::size_t number) const {
        return ptf().substr((number - 1) * PortfolioRecordLength, PortfolioRecordLength);
    }

    // The recording as transaction entry or editing starts it: the
    // investment's header values loaded.
    void startRecording(const Investment& investment, float mode,
                        std::optional<double> lastPrice = std::nullopt) {
        SharedProgramState& state = s.app.state;
        state.modeCode = mode;
        state.investmentFileName = investment.fileName;
        state.investmentName = investment.header[0];
        state.riskCode = investment.header[2];
        state.ticker = investment.header[3];
        state.reinvestmentFlag = investment.header[6];
        // The price is captured by value, so the function does not depend on this helper's
        // parameter still existing. An empty optional means that no last price is handed over.
        s.runFrom([lastPrice](App& app) { recordToPortfolio(app, lastPrice); });
    }
    // No header values are loaded here, because this flow asks for the investment file itself;
    // tests answer S1 first.
    void startReRecording() {
        s.app.state.modeCode = 9;
        s.runFrom(reRecordInvestment);
    }
    // For questions that read a whole line. An empty text sends Enter alone, which also dismisses
    // a message waiting for it.
    void answer(const std::string& text) {
        s.keys.type(text).enter();
        s.run();
    }
    // For questions that take one key without Enter, such as the choice between 1 and 2.
    void press(char key) {
        s.keys.type(std::string(1, key));
        s.run();
    }

    bool asksMarketPrice() const { return s.shows(10, 25, "INPUT THE CURRENT MARKET PRICE "); }
    // The 19-character title is centred between columns 9 and 73: 63 / 2 gives column 31 after
    // integer division. Tests use this menu as the sign that a recording has finished.
    bool onAccountMasterMenu() const { return s.shows(5, (9 + 73 - 19) / 2, "ACCOUNT MASTER MENU"); }

    Scenario s;
};

// No PTF exists beforehand, so this also covers creating the file with the investment as its first
// record.
TEST(RecordToPortfolio, APurchaseIsRecordedWithTheMarketPriceTyped) {
    RecordingAccount a;
    a.startRecording(MjCo, 3);
    EXPECT_TRUE(a.s.shows(6, 27, "RECORDING TO THE PORTFOLIO"));
    EXPECT_TRUE(a.s.shows(8, 4, std::string(72, static_cast<char>(205))));
    EXPECT_TRUE(a.s.shows(15, 20, "(UPDATES PORTFOLIO - NOT TICKER REGISTER)"));
    EXPECT_TRUE(a.asksMarketPrice());
    a.answer("10");
    EXPECT_EQ(a.ptf(), MjcAt10);
    EXPECT_TRUE(a.onAccountMasterMenu());
    EXPECT_EQ(a.s.drive.currentDirectory(), "C:\\FOLIO\\ACNT1");
}

// A refusal must ring once, write nothing and lead back to the question. The 11 accepted at the
// end shows that the bad answer leaves no trace in the record.
TEST(RecordToPortfolio, RefusedPricesAreAskedAgain) {
    // 12AB is refused whole, not read as 12. 1e39 is itself beyond single precision, which ends
    // near 3.4e38, while 1e37 fits and fails only as 100 * 1e37 = 1e39.
    const struct {
        const char* typed;
        int row, column;
        const char* message;  // shown until Enter; none for a silent refusal
    } cases[] = {
        {"P", 10, 24, "MUST TYPE IN PRICE - PRESS ENTER"},
        {"p", 10, 24, "MUST TYPE IN PRICE - PRESS ENTER"},
        {"0", 1, 1, "CAN'T ENTER ZERO - PRESS ENTER"},
        {"", 1, 1, "CAN'T ENTER ZERO - PRESS ENTER"},
        {"TEN", 1, 1, "CAN'T ENTER ZERO - PRESS ENTER"},
        {"12AB", 1, 1, "CAN'T ENTER ZERO - PRESS ENTER"},
        {"1e39", 1, 1, "CAN'T ENTER ZERO - PRESS ENTER"},
        {"-5", 0, 0, nullptr},
        {"1e37", 0, 0, nullptr},  // 100 shares would be worth more than a single can hold
    };
    for (const auto& c : cases) {
        RecordingAccount t;
        t.startRecording(MjCo, 3);
        const unsigned bells = t.s.screen.bellCount();
        t.answer(c.typed);
        EXPECT_EQ(t.s.screen.bellCount(), bells + 1) << c.typed;
        // A message holds the program until Enter. After a silent refusal the question is already
        // open again, where an extra Enter would be refused as an empty price.
        if (c.message) {
            EXPECT_TRUE(t.s.shows(c.row, c.column, c.message)) << c.typed;
            t.answer("");
        }
        EXPECT_TRUE(t.asksMarketPrice()) << c.typed;
        EXPECT_EQ(t.ptf(), "") << c.typed;
        t.answer("11");
        EXPECT_EQ(t.ptf(), MjcAt11) << c.typed;
    }
}

// The investment sits in record 2, and choosing 1 asks for no number: the flow finds the record
// itself.
TEST(RecordToPortfolio, ReRecordingToTheSameRecordRewritesItInPlace) {
    RecordingAccount a;
    a.writePortfolio({SavingsRecord, decodePortfolioRecord(MjcAt10)});
    a.startReRecording();
    EXPECT_TRUE(a.s.shows(6, 24, " (RERECORDING TO THE PORTFOLIO) "));
    a.answer("S1");
    EXPECT_TRUE(a.s.shows(5, 22, "YOU ARE RERECORDING TO THE PORTFOLIO"));
    EXPECT_TRUE(a.s.shows(6, 37, "MJ CO."));
    EXPECT_TRUE(a.s.shows(8, 25, "** To abort Press F1 & ENTER. **"));
    EXPECT_TRUE(a.s.shows(10, 15, "IF RERECORDING TO THE SAME RECORD NO. ----- PRESS 1"));
    EXPECT_TRUE(a.s.shows(11, 15, "IF RERECORDING TO A DIFFERENT RECORD NO. -- PRESS 2"));
    a.press('1');
    EXPECT_TRUE(a.asksMarketPrice());
    a.answer("11");
    EXPECT_EQ(a.ptf(), encodePortfolioRecord(SavingsRecord) + MjcAt11);
    EXPECT_TRUE(a.onAccountMasterMenu());
}

// The only record belongs to savings and still has holdings, so it cannot be reused and MJ CO.
// becomes record 2.
TEST(RecordToPortfolio, AnInvestmentNotInThePortfolioIsAppended) {
    RecordingAccount a;
    a.writePortfolio({SavingsRecord});
    a.startRecording(MjCo, 4);
    a.answer("11");
    EXPECT_EQ(a.ptf(), encodePortfolioRecord(SavingsRecord) + MjcAt11);
}

TEST(RecordToPortfolio, ANewInvestmentTakesTheFirstFreeRecordWithoutItsPrices) {
    RecordingAccount a;
    // A sold-out stock leaves its record free; a new investment takes it
    // over, and a short sale asks no price.
    const Investment shortSale{
        "S2", {"SHORT CO.", "", "5", "SHT", "", "", "N"}, {{"01/15/93", -100, 10, 15, 0}}};
    a.writeInvestment(shortSale);
    // Record 2 has no holdings and a sum of 0 under another file name, so S2 may take it. The
    // record after it shows that a free place is preferred to appending.
    a.writePortfolio({SavingsRecord, portfolioRecord("OLD CO.", "S1", 0, 9, 83), SavingsRecord});
    a.startRecording(shortSale, 2);
    EXPECT_TRUE(a.onAccountMasterMenu());
    EXPECT_EQ(a.ptfRecord(1), encodePortfolioRecord(SavingsRecord));
    // The sum is -100 * 10 = -1000. Both prices are 0 and not the 9 left by OLD CO., since no
    // price was asked and the former owner's must not carry over.
    EXPECT_EQ(a.ptfRecord(2), encodePortfolioRecord({"SHORT CO.", -100, -1000, 0, 0, 83, "S2", "5", "SHT"}));
    EXPECT_EQ(a.ptf().size(), 3 * PortfolioRecordLength);
}

TEST(RecordToPortfolio, ASoldOutStockAsksNoPriceAndKeepsItsPrices) {
    RecordingAccount a;
    a.writeInvestment({"S1", MjCo.header, {{"01/15/93", 100, 10, 15, 0}, {"06/01/93", -100, 12, 15, 0}}});
    PortfolioRecord before = decodePortfolioRecord(MjcAt10);
    // The two stored prices now differ, 10 and 13, so the test can tell that each field keeps its
    // own value.
    before.currentPrice = 13;
    a.writePortfolio({before});
    a.startRecording(MjCo, 3);
    EXPECT_TRUE(a.onAccountMasterMenu());
    // 1000 paid less 100 * 12 received leaves -200 invested in 0 shares.
    EXPECT_EQ(a.ptf(), encodePortfolioRecord({"MJ CO.", 0, -200, 10, 13, 83, "S1", "4/G", "MJC"}));
}

// The investment's own record is found by its file name whatever it is
// worth: a record worth 0 (a short sale, an estimate of 0, a stock sold
// out) is rewritten in place, never joined by a second one.
TEST(RecordToPortfolio, ARecordWorthNothingIsStillTheInvestmentsOwn) {
    // The bond ends with 10 held and -10 * 100 + 20 * 95 = 900 invested. The property's price is
    // 900 / 1000 = 0.9, and its empty first answer means that it is not mortgaged. The sold-out
    // stock has no answers because no valuation is asked.
    const struct {
        const char* what;
        Investment investment;
        PortfolioRecord before;
        std::vector<std::string> answers;
        PortfolioRecord after;
    } cases[] = {
        {"a bond that began with a short sale",
         {"B2",
          {"CITY BONDS", "", "2/B", "", "", "", "N"},
          {{"01/15/93", -10, 100, 0, 0}, {"02/15/93", 20, 95, 0, 0}}},
         {"CITY BONDS", -10, -1000, 0, 0, 66, "B2", "2/B", ""},
         {"96"},
         {"CITY BONDS", 10, 900, 96, 96, 66, "B2", "2/B", ""}},
        {"property first estimated at 0",
         {"P5", {"LAND", "", "5", "", "", "", "N"}, {{"01/15/93", 1000, 0, 0, 0}}},
         {"LAND", 1000, 1000, 0, 0, 80, "P5", "5", ""},
         {"", "900"},
         {"LAND", 1000, 1000, 0.9f, 0.9f, 80, "P5", "5", ""}},
        {"a stock sold out",
         {"S1", MjCo.header, {{"01/15/93", 100, 10, 15, 0}, {"06/01/93", -100, 12, 15, 0}}},
         {"MJ CO.", 0, -200, 10, 13, 83, "S1", "4/G", "MJC"},
         {},
         {"MJ CO.", 0, -200, 10, 13, 83, "S1", "4/G", "MJC"}},
    };
    for (const auto& c : cases) {
        RecordingAccount a;
        a.writeInvestment(c.investment);
        a.writePortfolio({SavingsRecord, c.before});
        a.startRecording(c.investment, 3);
        for (const std::string& answer : c.answers) a.answer(answer);
        EXPECT_TRUE(a.onAccountMasterMenu()) << c.what;
        EXPECT_EQ(a.ptf(), encodePortfolioRecord(SavingsRecord) + encodePortfolioRecord(c.after)) << c.what;
    }
}

// The 5000 paid in serves as both holdings and sum at a price of 1, and no question is asked. The
// 200 at the end of the second transaction changes neither.
TEST(RecordToPortfolio, AFixedCurrencyInvestmentIsValuedAtItsNetInvestment) {
    RecordingAccount a;
    const Investment savings{"D1",
                             {"SAVINGS", "", "1", "", "", "", "N"},
                             {{"01/15/93", 5000, 0, 0, 0}, {"12/31/93", 0, 0, 0, 200}}};
    a.writeInvestment(savings);
    a.startRecording(savings, 3);
    EXPECT_TRUE(a.onAccountMasterMenu());
    // Spelled out in bytes so that the result does not lean on the encoder: 00 40 9C 45 is 5000,
    // 00 00 80 3F is 1 and 00 00 88 42 is 68.
    EXPECT_EQ(a.ptf(), padded("SAVINGS", 30) + field("00 40 9C 45") + field("00 40 9C 45") +
                           field("00 00 80 3F") + field("00 00 80 3F") + field("00 00 88 42") + "D1  " +
                           padded("1", 9) + blanks(5));
}

// With 20000 paid towards 100000, 80000 is owed. The estimate of 120000 less that debt is 40000,
// and 40000 / 20000 gives the stored price of 2; the 1500 plays no part.
TEST(RecordToPortfolio, MortgagedPropertyIsWorthTheEstimateLessWhatIsOwed) {
    RecordingAccount a;
    const Investment house{"P1", {"HOUSE", "", "5", "", "", "", "N"}, {{"01/15/93", 20000, 0, 1500, 0}}};
    a.writeInvestment(house);
    a.startRecording(house, 2);
    EXPECT_TRUE(a.s.shows(8, 7, std::string(66, static_cast<char>(205))));
    EXPECT_TRUE(a.s.shows(12, 7, "IF THIS IS MORTGAGED REAL PROPERTY PRESS 1: IF NOT PRESS ENTER "));
    a.answer("1");
    EXPECT_TRUE(a.s.shows(13, 1, "      ENTER THE TOTAL PURCHASE PRICE WITHOUT FEES "));
    // A purchase price of zero or below and a negative estimate each ring once and leave their
    // question open, which makes three bells by the end.
    const unsigned bells = a.s.screen.bellCount();
    a.answer("0");
    a.answer("-100000");
    EXPECT_EQ(a.s.screen.bellCount(), bells + 2);
    a.answer("100000");
    EXPECT_TRUE(a.s.shows(16, 1, "      ENTER THE ESTIMATED MARKET VALUE "));
    a.answer("-1");
    EXPECT_EQ(a.s.screen.bellCount(), bells + 3);
    a.answer("120000");
    EXPECT_TRUE(a.onAccountMasterMenu());
    EXPECT_EQ(a.ptf(), encodePortfolioRecord({"HOUSE", 20000, 20000, 2, 2, 80, "P1", "5", ""}));
}

// Enter alone skips the purchase price, so the estimate is asked in row 13 instead of row 16. The
// price is 10000 / 8000 = 1.25.
TEST(RecordToPortfolio, PropertyNotMortgagedIsWorthTheEstimate) {
    RecordingAccount a;
    const Investment gold{"P1", {"GOLD COINS", "", "6", "", "", "", "N"}, {{"01/15/93", 8000, 0, 0, 0}}};
    a.writeInvestment(gold);
    a.startRecording(gold, 3);
    a.answer("");
    EXPECT_TRUE(a.s.shows(13, 1, "      ENTER THE ESTIMATED MARKET VALUE "));
    a.answer("10000");
    EXPECT_EQ(a.ptf(), encodePortfolioRecord({"GOLD COINS", 8000, 8000, 1.25f, 1.25f, 80, "P1", "6", ""}));
}

// A last price of 9.5 is handed over but does not replace the question. The sum stays 100 * 9.5 =
// 950, while both price fields take the 10 typed.
TEST(RecordToPortfolio, ALoadFundIsAskedItsNetAssetValueEvenAfterEntries) {
    RecordingAccount a;
    const Investment fund{
        "S1", {"GROWTH FUND*", "", "4", "GRFUX", "", "", "N"}, {{"01/15/93", 100, 9.5, 50, 0}}};
    a.writeInvestment(fund);
    a.startRecording(fund, 3, 9.5);
    EXPECT_TRUE(a.s.shows(11, 22, "INPUT THE NET ASSET VALUE PER SHARE "));
    a.answer("p");
    EXPECT_TRUE(a.s.shows(10, 24, "MUST TYPE IN PRICE - PRESS ENTER"));
    a.answer("");
    EXPECT_TRUE(a.s.shows(11, 22, "INPUT THE NET ASSET VALUE PER SHARE "));
    a.answer("10");
    EXPECT_EQ(a.ptf(), encodePortfolioRecord({"GROWTH FUND*", 100, 950, 10, 10, 83, "S1", "4", "GRFUX"}));
}

TEST(RecordToPortfolio, TheLastPriceEnteredStandsForTheMarketPriceWithAReminder) {
    RecordingAccount a;
    a.startRecording(MjCo, 3, 11.0);
    EXPECT_TRUE(a.onAccountMasterMenu());
    EXPECT_EQ(a.ptf(), MjcAt11);
    // The reminder shows only during a pause; by the time the run stops, the menu is on the
    // screen.
    EXPECT_TRUE(a.s.showedDuringPause(2, 15, "IF THE LAST PRICE ENTERED WAS NOT THE CURRENT PRICE"));
    EXPECT_TRUE(a.s.showedDuringPause(3, 18, "UPDATE THE PORTFOLIO USING '2' FROM THE MENU"));
}

TEST(RecordToPortfolio, ReRecordingMovesTheInvestmentToAnotherNumber) {
    RecordingAccount a;
    a.writePortfolio({decodePortfolioRecord(MjcAt10), SavingsRecord});
    a.startReRecording();
    a.answer("S1");
    a.press('2');
    EXPECT_TRUE(a.s.shows(3, 1, "RECORD TO WHAT ** PORTFOLIO ** RECORD NUMBER? "));
    // Its own number sends the user back to the question.
    a.answer("1");
    EXPECT_TRUE(a.s.shows(2, 1, "USE '1' IF RECORDING TO SAME NUMBER"));
    EXPECT_TRUE(a.s.shows(10, 15, "IF RERECORDING TO THE SAME RECORD NO. ----- PRESS 1"));
    // So does the record of another investment, which would be lost.
    a.press('2');
    a.answer("2");
    EXPECT_TRUE(a.s.shows(2, 1, "THAT RECORD NUMBER HOLDS ANOTHER INVESTMENT"));
    a.press('2');
    // These are refused at the number question, which stays open, so neither the loop nor the 3
    // after it needs another press of 2.
    for (const char* notARecord : {"0", "-3", "2.5"}) {
        a.answer(notARecord);
        EXPECT_FALSE(a.asksMarketPrice()) << notARecord;
    }
    a.answer("3");
    EXPECT_TRUE(a.asksMarketPrice());
    a.answer("11");
    EXPECT_TRUE(
        a.s.showedDuringPause(10, 8, "THE INVESTMENT IS RECORDED TO NEW NUMBER & DELETED FROM THE OLD."));
    EXPECT_TRUE(a.onAccountMasterMenu());
    // Deleting zeroes the five numbers and blanks the file name but keeps name, risk code and
    // ticker. The record stays in its place, so later records keep their numbers.
    const std::string deleted =
        padded("MJ CO.", 30) + Zero + Zero + Zero + Zero + Zero + blanks(4) + padded("4/G", 9) + "MJC  ";
    EXPECT_EQ(a.ptf(), deleted + encodePortfolioRecord(SavingsRecord) + MjcAt11);
}

TEST(RecordToPortfolio, ANumberPastTheEndIsRefusedAfterThePriceAndTheReRecordingStartsAgain) {
    RecordingAccount a;
    a.writePortfolio({decodePortfolioRecord(MjcAt10), SavingsRecord});
    a.startReRecording();
    a.answer("S1");
    a.press('2');
    // Whole and positive, 1e30 passes the number question; the upper limit is applied only after
    // the price. With 2 records that limit is 3, the number that appends.
    a.answer("1e30");
    EXPECT_TRUE(a.asksMarketPrice());
    a.answer("11");
    EXPECT_TRUE(a.s.showedDuringPause(10, 10, "THE RECORD NUMBER CAN NOT BE GREATER THAN  3  TRY AGAIN"));
    EXPECT_TRUE(a.s.shows(10, 24, "WHAT INVESTMENT FILE DO YOU WANT? "));
    // The old record must not have been deleted before the new number was found to be unusable.
    EXPECT_EQ(a.ptf(), MjcAt10 + encodePortfolioRecord(SavingsRecord));
    // The end itself appends.
    a.answer("S1");
    a.press('2');
    a.answer("3");
    a.answer("11");
    EXPECT_EQ(a.ptf().size(), 3 * PortfolioRecordLength);
    EXPECT_EQ(a.ptfRecord(3), MjcAt11);
}

// Totals that no single-precision field can hold: no valuation is asked
// (none could be stored), the trap reports the overflow, the portfolio
// stays as it was.
TEST(RecordToPortfolio, TotalsBeyondSinglePrecisionGoToTheTrapUntouched) {
    // The totals pass the single-precision limit in three ways: 1e20 * 1e20 = 1e40; the same
    // purchase with all shares sold at 1, which takes off only 1e20; and 3e38 + 3e38 = 6e38,
    // although each deposit fits.
    const Investment cases[] = {
        {"S1", MjCo.header, {{"01/15/93", 1e20, 1e20, 0, 0}}},
        {"S1", MjCo.header, {{"01/15/93", 1e20, 1e20, 0, 0}, {"02/01/93", -1e20, 1, 0, 0}}},
        {"D1",
         {"SAVINGS", "", "1", "", "", "", "N"},
         {{"01/15/93", 3e38, 0, 0, 0}, {"02/01/93", 3e38, 0, 0, 0}}},
    };
    for (const Investment& investment : cases) {
        RecordingAccount a;
        a.writeInvestment(investment);
        a.writePortfolio({SavingsRecord});
        a.startRecording(investment, 3);
        EXPECT_TRUE(a.s.showedDuringPause(1, 1, "UNKNOWN ERROR")) << investment.fileName;
        EXPECT_EQ(a.ptf(), encodePortfolioRecord(SavingsRecord)) << investment.fileName;
    }
}

// A disk fault at any step of a recording: the trap's message and hub, and
// every portfolio record either as it was or as the recording makes it.
TEST(RecordToPortfolio, ADiskFaultLeavesEveryRecordWholeOldOrNew) {
    const std::vector<PortfolioRecord> before{decodePortfolioRecord(MjcAt10), SavingsRecord};
    const struct {
        const char* flow;
        std::vector<std::string> after;  // the records once the flow is through
        std::function<void(RecordingAccount&)> run;
    } flows[] = {
        {"recording in place",
         {MjcAt11, encodePortfolioRecord(SavingsRecord)},
         [](RecordingAccount& a) {
             a.startRecording(MjCo, 3);
             // After a fault the program is at the trap's menu, which would take any further keys
             // as its own input.
             if (!a.s.drive.faultHappened()) a.answer("11");
         }},
        {"re-recording to another number",
         {encodePortfolioRecord(deletedRecord(before[0])), encodePortfolioRecord(SavingsRecord), MjcAt11},
         [](RecordingAccount& a) {
             a.startReRecording();
             // key is a std::string, so the comparison below is by text. Only the 2 goes without
             // Enter, as it answers a single-key question.
             for (const std::string key : {"S1", "2", "3", "11"}) {
                 if (a.s.drive.faultHappened()) return;
                 if (key == "2")
                     a.press('2');
                 else
                     a.answer(key);
             }
         }},
    };
    for (const auto& flow : flows) {
        SCOPED_TRACE(flow.flow);
        testing::forEachFaultStepAfresh([&](long step) {
            RecordingAccount a;
            // Written before the fault is armed, so the setup is not what fails.
            a.writePortfolio(before);
            a.s.drive.failAt(step);
            flow.run(a);
            const bool completed = !a.s.drive.faultHappened();
            a.s.drive.failAt(0);
            const std::string ptf = a.ptf();
            EXPECT_EQ(ptf.size() % PortfolioRecordLength, 0u);
            // Records are judged one by one, since a move that stops half way may have changed one
            // of its two records and not the other. Record 3 has no old form, so only its new
            // bytes pass.
            for (std::size_t n = 1; n <= ptf.size() / PortfolioRecordLength; ++n) {
                const std::string old = n <= before.size() ? encodePortfolioRecord(before[n - 1]) : "";
                const std::string record = a.ptfRecord(n);
                EXPECT_TRUE(record == old || (n <= flow.after.size() && record == flow.after[n - 1])) << n;
            }
            if (completed) {
                EXPECT_EQ(ptf.size(), flow.after.size() * PortfolioRecordLength);
                EXPECT_TRUE(a.onAccountMasterMenu());
            } else {
                EXPECT_TRUE(a.s.showedDuringPause(1, 1, "UNKNOWN ERROR"));
                EXPECT_TRUE(a.s.shows(4, 32, "INTRODUCTORY MENU"));
            }
            return completed;
        });
    }
}

}  // namespace
}  // namespace quorbit
