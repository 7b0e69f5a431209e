#pragma once
#include <string>

#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "networth/data/net_worth_files.h"
#include "prices/data/ticker_register.h"
#include "tests/support/key_script.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

// Two accounts and a file of every kind the program writes, so that each
// writing dialogue finds something to change: account 1 "SMITH FAMILY"
// with the stock S1 (its header and two purchases) in its register and
// portfolio, a subportfolio, assets, liabilities and notes; account 2
// "JONES" with a password; the price register with two tickers; the
// general note pad.
inline void putEveryKindOfFile(Scenario& s) {
    const FolioFiles files = s.folio();
    files.accounts({"SMITH FAMILY", "JONES"}, {"NONE", "PW"}).settings('1', '1');
    files.investment(1, "S1", {"MJ CO.", "JOINT", "4/G", "MJC", "", "", "N"},
                     {Transaction{"01/15/93", 100, 10, 15, 0}, Transaction{"02/15/93", 50, 12, 10, 0}});
    files.write("FOLIO/ACNT1/SNM", "1 ");
    files.portfolio(1, {PortfolioRecord{"MJ CO.", 150, 1625, 12, 12, 83, "S1", "4/G", "MJC"}});
    files.write("FOLIO/ACNT1/LIMITED",
                encodeSubportfolio({"GROWTH", "41G"}) + encodeSubportfolio({"SPARE", "42S"}));
    files.write("FOLIO/ACNT1/ASSETS", encodeNetWorthRecord(AssetFile, "HOUSE", {1000, 2000}) +
                                          encodeNetWorthRecord(AssetFile, "CAR", {300, 200}));
    files.write("FOLIO/ACNT1/LIABIL", encodeNetWorthRecord(LiabilityFile, "LOAN", {500, 0}));
    files.write("FOLIO/ACNT1/NOTEPAD.DAT", std::string("A NOTE") + std::string(67, ' '));
    files.write("FOLIO/NOTEPAD.DAT", std::string("GENERAL") + std::string(66, ' '));
    files.write("FOLIO/TIK", encodeTickerRecord("MJC", "MJ CO.", 11) + encodeTickerRecord("IBM", "INTL", 50));
}

}  // namespace quorbit::testing
