#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/data/account_store.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "shell/return_dispatcher.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

// Account 12, "SMITH FAMILY", open at the account master menu, with its
// investments and portfolio; choice "6" starts the rate of return.
class IrrScenario {
public:
    explicit IrrScenario(char dateStyle = '1', std::string accountName = "SMITH FAMILY") {
        std::string store;
        for (int n = 1; n <= 12; ++n) store += encodeAccountRecord(n == 12 ? accountName : "OTHER", n);
        s.writeFile("FOLIO/STORE", store);
        std::filesystem::create_directory(s.hostPath("FOLIO/ACNT12"));
        s.writeSettings('1', dateStyle);
        s.drive.changeDirectory("\\FOLIO\\ACNT12");
    }

    void putInvestment(std::string_view fileName, std::string_view name, std::string_view reinvest,
                       const std::vector<Transaction>& transactions) {
        std::string bytes;
        for (const std::string_view text :
             {name, std::string_view("JOINT"), std::string_view("4"), std::string_view(""),
              std::string_view(""), std::string_view(""), reinvest})
            bytes += encodeHeaderRecord(text);
        for (const Transaction& t : transactions) bytes += encodeTransaction(t);
        s.writeFile("FOLIO/ACNT12/" + std::string(fileName), bytes);
    }
    void putPortfolio(const std::vector<PortfolioRecord>& records) {
        std::string bytes;
        for (const PortfolioRecord& r : records) bytes += encodePortfolioRecord(r);
        s.writeFile("FOLIO/ACNT12/PTF", bytes);
    }

    // The account master menu, then "6" and the first screen of a run.
    void chooseRateOfReturn() {
        s.app.state.modeCode = 20;
        s.runFrom(returnDispatcher);
        keys("6");
    }
    // Keys typed one by one, then the program runs until it waits again.
    void keys(std::string_view typed) {
        s.keys.type(typed);
        s.run();
    }
    void line(std::string_view text) {
        s.keys.line(text);
        s.run();
    }
    // A whole run as far as the result: the first screen, the file, the
    // final value ("1" the portfolio's, else the value typed), the date
    // ("" the last transaction's, else the date typed), the complete file.
    void runTo(std::string_view fileName, std::string_view value, std::string_view date) {
        keys(" ");
        line(fileName);
        if (value == "1") {
            keys("1");
        } else {
            keys("2");
            line(value);
        }
        if (date.empty()) {
            keys("1");
        } else {
            keys("2");
            line(date);
        }
    }

    std::string workFile() const {
        return s.fileExists("FOLIO/ACNT12/IRRDAT") ? s.readFile("FOLIO/ACNT12/IRRDAT") : std::string();
    }
    bool hasWorkFile() const { return s.fileExists("FOLIO/ACNT12/IRRDAT"); }
    bool onAccountMasterMenu() const { return s.shows(5, (9 + 73 - 19) / 2, "ACCOUNT MASTER MENU"); }
    bool onMenuAfterResult(int firstRow) const {
        return s.shows(firstRow, 18, "FOR ANOTHER IRR RUN ------------------ PRESS 1") &&
               s.shows(firstRow + 4, 18, "TO RETURN TO MASTER MENU ------------- PRESS M");
    }

    Scenario s;
};

}  // namespace quorbit::testing
