/*
 * Prepares one account on the test drive and gives the net worth tests short ways to its files and
 * its menu. The constructor lays out the directory and makes it current; a test then fills account
 * files with putInAccount, queues keys and calls start(). The free functions build the record
 * contents that tests put in or expect.
 */
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "investments/data/portfolio_file.h"
#include "networth/data/net_worth_files.h"
#include "networth/net_worth_menu.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

// Account 1, "SMITH FAMILY", with its directory current: where the net
// worth menu runs, as choice "7" of the account master menu starts it.
class NetWorthScenario : public Scenario {
public:
    NetWorthScenario() {
        std::string store = "SMITH FAMILY";
        store.resize(29, ' ');
        // The length is given because the second byte is zero and would end the string early. The
        // entry becomes 29 + 3 = 32 bytes.
        store += std::string("\x01\x00 ", 3);
        writeFile("FOLIO/STORE", store);
        std::filesystem::create_directory(hostPath("FOLIO/ACNT1"));
        // The directory must exist by now, since changing to a missing one fails.
        drive.changeDirectory("\\FOLIO\\ACNT1");
        app.state.accountDirectoryName = "ACNT1";
    }

    void start() {
        runFrom([](App& a) {
            a.state.modeCode = 17;
            netWorthMenu(a);
        });
    }

    std::string account(std::string_view name) const { return readFile("FOLIO/ACNT1/" + std::string(name)); }
    void putInAccount(std::string_view name, std::string_view bytes) {
        writeFile("FOLIO/ACNT1/" + std::string(name), bytes);
    }
    bool screenHas(std::string_view text) const { return screen.dump().find(text) != std::string::npos; }
    // The 14-letter title is centred between columns 12 and 69: 67 / 2 gives column 33.
    bool onNetWorthMenu() const { return shows(3, (12 + 69 - 14) / 2, "NET WORTH MENU"); }
};

inline std::string assetBytes(std::string_view item, float cost, float market) {
    return encodeNetWorthRecord(AssetFile, item, {cost, market});
}
inline std::string liabilityBytes(std::string_view item, float amount) {
    // A liability has one amount; the second stays 0.
    return encodeNetWorthRecord(LiabilityFile, item, {amount, 0});
}
// A portfolio record of shares priced at the price, in file S1.
inline PortfolioRecord stockRecord(const std::string& name, float holdings, float netInvested, float price) {
    PortfolioRecord record;
    record.investmentName = name;
    record.holdings = holdings;
    record.netInvested = netInvested;
    record.enteredPrice = record.currentPrice = price;
    record.typeCode = 83;
    record.fileName = "S1";
    return record;
}

}  // namespace quorbit::testing
