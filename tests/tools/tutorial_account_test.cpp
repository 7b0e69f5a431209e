// The tutorial account's stock in the master price register, so that the
// update of all accounts runs straight after the installation.
#include <gtest/gtest.h>

#include "core/whole_file.h"
#include "history/data/price_history_file.h"
#include "prices/data/account_price_update.h"
#include "prices/data/ticker_register.h"
#include "tests/prices/register_scenario.h"
#include "tests/tools/tools_fixture.h"
#include "tools/data/tutorial_account.h"

namespace quorbit::testing {
namespace {

struct RegisterCase {
    const char* name;
    std::vector<TickerRecord> before;  // the register before the installation
    float expectedPrice;               // of TSTL afterwards
    bool recorded;                     // that price is in the history, dated the day
};

class TutorialRegister : public ::testing::TestWithParam<RegisterCase> {};

TEST_P(TutorialRegister, TheStockIsPricedAndTheUpdateOfAllAccountsCompletes) {
    ToolsDrive drive;
    std::vector<std::string> records;
    for (const TickerRecord& r : GetParam().before)
        records.push_back(encodeTickerRecord(r.ticker, r.name, r.price));
    if (!records.empty()) {
        drive.host.changeDirectory(DataDirectory);
        replaceAllRecords(drive.host, TickerRegisterFile, TickerWorkFile, TickerRecordLength, records);
    }
    const long number = installTutorialAccount(drive.host, {2027, 1, 4});
    const std::vector<DatedPrice> recorded = readPriceHistory(drive.host).pricesOf("TSTL");
    const std::vector<DatedPrice> expected{{"TSTL", {2027, 1, 4}, 26.5f}};
    EXPECT_EQ(recorded, GetParam().recorded ? expected : std::vector<DatedPrice>{});

    const std::vector<TickerRecord> tickers = loadTickerRecords(drive.host);
    const std::optional<std::uint64_t> found = findTicker(tickers, "TSTL");
    ASSERT_TRUE(found);
    EXPECT_EQ(tickers[*found - 1].price, GetParam().expectedPrice);
    EXPECT_EQ(tickers.size(), std::max<std::size_t>(1, GetParam().before.size())) << "registered once";

    const AccountsUpdate update = updateAllAccountPrices(drive.host, RegisterPrices(tickers), {});
    EXPECT_EQ(update.end, AccountsUpdate::End::Complete);
    drive.host.changeDirectory(std::string(DataDirectory) + "\\" + accountDirectoryName(number));
    EXPECT_EQ(readPortfolio(drive.host).front().currentPrice, GetParam().expectedPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Registers, TutorialRegister,
    ::testing::Values(RegisterCase{"NoRegister", {}, 26.5f, true},
                      RegisterCase{"TickerWithoutPrice", {{"TSTL", "ADDED BY HAND", 0}}, 26.5f, true},
                      RegisterCase{
                          "TickerPricedAlready", {{"TSTL", "ADDED BY HAND", 31.25f}}, 31.25f, false}),
    [](const ::testing::TestParamInfo<RegisterCase>& c) { return std::string(c.param.name); });

// What a user does first: the tutorial installed (after the stock's ticker
// was entered unpriced), then "U" and "2" on the introductory menu.
TEST(TutorialAccount, TheUpdateOfAllAccountsRunsRightAfterTheInstallation) {
    Scenario s;
    s.writeFile("FOLIO/TIK", tikRecord("TSTL", "ENTERED UNPRICED"));
    installTutorialAccount(s.hostDrive, {2027, 1, 4});
    s.keys.type("2");
    startAtRegisterMenu(s, std::nullopt);
    EXPECT_TRUE(s.shows(7, 20, "UPDATE COMPLETE - PRESS ENTER")) << s.screen.dump();
    EXPECT_EQ(tik(s), tikRecord("TSTL", "ENTERED UNPRICED", 26.5f));
}

}  // namespace
}  // namespace quorbit::testing
