#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "shell/account_master_menu.h"
#include "tests/utilities/investment_list_fixture.h"

namespace quorbit::testing {

// Account 7 open at its account master menu, its files written by the test:
// the reports run as the user reaches them (choice 4 or 5).
class ReportScenario : public InvestmentScenario {
public:
    void investment(const std::string& fileName, const std::vector<std::string>& header,
                    const std::vector<Transaction>& transactions) {
        std::string bytes;
        for (const std::string& text : header) bytes += encodeHeaderRecord(text);
        for (const Transaction& t : transactions) bytes += encodeTransaction(t);
        s.writeFile("FOLIO/ACNT7/" + fileName, bytes);
    }
    // Starts at the account master menu with the keys scripted so far.
    void startAtAccountMasterMenu() { start(accountMasterMenu); }
    void more() { s.run(); }

    // The screen's 25 rows, trailing blanks removed.
    std::vector<std::string> rows() const {
        std::vector<std::string> all;
        for (int row = 1; row <= Screen::Rows; ++row) {
            std::string text = s.screen.rowText(row);
            text.erase(text.find_last_not_of(' ') + 1);
            all.push_back(text);
        }
        return all;
    }
    // The printed lines, split at their line ends.
    std::vector<std::string> printedLines() const {
        std::vector<std::string> lines;
        const std::string& bytes = s.printer.bytes();
        std::size_t at = 0;
        for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(bytes.substr(at, end - at));
        lines.push_back(bytes.substr(at));
        return lines;
    }
    // Every file of the account, to show that a report changed none.
    std::string accountFiles() const {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(s.hostPath("FOLIO/ACNT7")))
            all += entry.path().filename().string() + "=" +
                   s.readFile("FOLIO/ACNT7/" + entry.path().filename().string()) + ";";
        return all;
    }
    bool screenHas(std::string_view text) const { return s.screen.dump().find(text) != std::string::npos; }
};

inline Transaction deal(double quantity, double price, double expense, double income,
                        std::string date = "01/15/93") {
    return Transaction{std::move(date), quantity, price, expense, income};
}

}  // namespace quorbit::testing
