#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "investments/data/portfolio_file.h"
#include "tests/support/scenario.h"

namespace quorbit::testing {

// A portfolio record of the given type letter, priced at 10 and held 100.
inline PortfolioRecord holding(const std::string& fileName, const std::string& ticker,
                               float currentPrice = 10) {
    PortfolioRecord record;
    record.investmentName = "INVESTMENT " + fileName;
    record.holdings = 100;
    record.netInvested = 1000;
    record.enteredPrice = 10;
    record.currentPrice = currentPrice;
    record.typeCode = static_cast<float>(fileName[0]);
    record.fileName = fileName;
    record.riskCode = "4/G";
    record.ticker = ticker;
    return record;
}

inline std::string portfolioBytes(const std::vector<PortfolioRecord>& records) {
    std::string bytes;
    for (const PortfolioRecord& record : records) bytes += encodePortfolioRecord(record);
    return bytes;
}

// The account list with the names given (a name starting "!" is a deleted
// account), and a directory for each with its portfolio.
inline void putAccounts(Scenario& s, const std::vector<std::string>& names,
                        const std::vector<std::vector<PortfolioRecord>>& portfolios) {
    std::string store;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string record = names[i];
        record.resize(29, ' ');
        record += static_cast<char>(i + 1);
        record += std::string("\0 ", 2);
        store += record;
        const std::string directory = "FOLIO/ACNT" + std::to_string(i + 1);
        std::filesystem::create_directory(s.hostPath(directory));
        if (i < portfolios.size()) s.writeFile(directory + "/PTF", portfolioBytes(portfolios[i]));
    }
    s.writeFile("FOLIO/STORE", store);
}

inline std::string portfolioOf(const Scenario& s, int account) {
    return s.readFile("FOLIO/ACNT" + std::to_string(account) + "/PTF");
}

}  // namespace quorbit::testing
