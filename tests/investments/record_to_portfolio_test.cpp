#include "investments/record_to_portfolio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "accounts/account_store.h"
#include "investments/investment_file.h"
#include "investments/portfolio_file.h"
#include "tests/investments/account_directory.h"
#include "tests/support/scenario.h"

namespace quorbit {
namespace {

using testing::blanks;
using testing::hexBytes;
using testing::padded;
using testing::Scenario;

// Number fields laid out by hand: the 32-bit value, then eight blanks.
std::string field(std::string_view hex) { return hexBytes(hex) + blanks(8); }
const std::string Zero = field("00 00 00 00");
const std::string Ten = field("00 00 20 41");
const std::string Eleven = field("00 00 30 41");
const std::string Hundred = field("00 00 C8 42");
const std::string Thousand = field("00 00 7A 44");
const std::string StockCode = field("00 00 A6 42");  // 83

const std::string MjcAt10 = padded("MJ CO.", 30) + Hundred + Thousand + Ten + Ten + StockCode + "S1  " +
                            padded("4/G", 9) + "MJC  ";
const std::string MjcAt11 = padded("MJ CO.", 30) + Hundred + Thousand + Eleven + Eleven + StockCode + "S1  " +
                            padded("4/G", 9) + "MJC  ";

struct Investment {
    std::string fileName;
    std::vector<std::string> header;  // name, held by, risk code, ticker, two comments, reinvestment flag
    std::vector<Transaction> transactions;
};

const Investment MjCo{"S1",
                      {"MJ CO.", "JOHN", "4/G", "MJC", "", "", "N"},
                      {{"01/15/93", 100, 10, 15, 0}}};

PortfolioRecord portfolioRecord(const std::string& name, const std::string& fileName, float holdings, float price,
                                float typeCode) {
    return {name, holdings, holdings * price, price, price, typeCode, fileName, "2", ""};
}
const PortfolioRecord SavingsRecord = portfolioRecord("SAVINGS", "D1", 5000, 1, 68);

// An open account with its investments and portfolio, and the program
// waiting in the recording or re-recording.
struct RecordingAccount {
    RecordingAccount() {
        s.writeFile("FOLIO/STORE", encodeAccountRecord("ACCOUNT ONE", 1));
        std::filesystem::create_directory(s.hostPath("FOLIO/ACNT1"));
        s.drive.changeDirectory("\\FOLIO\\ACNT1");
        writeInvestment(MjCo);
    }

    void writeInvestment(const Investment& investment) {
        std::string bytes;
        for (const std::string& text : investment.header) bytes += encodeHeaderRecord(text);
        for (const Transaction& transaction : investment.transactions) bytes += encodeTransaction(transaction);
        s.writeFile("FOLIO/ACNT1/" + investment.fileName, bytes);
    }
    void writePortfolio(const std::vector<PortfolioRecord>& records) {
        std::string bytes;
        for (const PortfolioRecord& record : records) bytes += encodePortfolioRecord(record);
        s.writeFile("FOLIO/ACNT1/PTF", bytes);
    }
    std::string ptf() const { return s.fileExists("FOLIO/ACNT1/PTF") ? s.readFile("FOLIO/ACNT1/PTF") : ""; }
    std::string ptfRecord(std::size_t number) const {
        return ptf().substr((number - 1) * PortfolioRecordLength, PortfolioRecordLength);
    }

    // The recording as transaction entry or editing starts it: the
    // investment's header values loaded.
    void startRecording(const Investment& investment, float mode, std::optional<double> lastPrice = std::nullopt) {
        SharedProgramState& state = s.app.state;
        state.modeCode = mode;
        state.investmentFileName = investment.fileName;
        state.investmentName = investment.header[0];
        state.riskCode = investment.header[2];
        state.ticker = investment.header[3];
        state.reinvestmentFlag = investment.header[6];
        s.runFrom([lastPrice](App& app) { recordToPortfolio(app, lastPrice); });
    }
    void startReRecording() {
        s.app.state.modeCode = 9;
        s.runFrom(reRecordInvestment);
    }
    void answer(const std::string& text) {
        s.keys.type(text).enter();
        s.run();
    }
    void press(char key) {
        s.keys.type(std::string(1, key));
        s.run();
    }

    bool asksMarketPrice() const { return s.shows(10, 25, "INPUT THE CURRENT MARKET PRICE "); }
    bool onAccountMasterMenu() const { return s.shows(5, (9 + 73 - 19) / 2, "ACCOUNT MASTER MENU"); }

    Scenario s;
};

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

TEST(RecordToPortfolio, RefusedPricesAreAskedAgain) {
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

}  // namespace
}  // namespace quorbit
