#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "accounts/data/account_store.h"
#include "core/data_directory_name.h"
#include "investments/data/investment_file.h"
#include "investments/data/name_register.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/portfolio_recompute.h"
#include "platform/doubles/faulty_drive.h"
#include "platform/host_drive.h"
#include "tests/platform/temp_dir.h"
#include "utilities/data/settings_file.h"

namespace quorbit::testing {

// An investment to put in a fixture account: its type, header texts, its
// transactions as stored and the valuation its portfolio record is made of.
struct FixtureInvestment {
    const InvestmentType& type;
    std::string name;
    std::string reinvested;  // "Y" or "N"
    std::vector<Transaction> transactions;
    Valuation valuation;
};

// A drive with a data directory, a settings file of the date style and the
// accounts the tests add, written with the program's own file code.
struct ToolsDrive {
    explicit ToolsDrive(char dateStyle = '1') {
        std::filesystem::create_directories(root.path() / "FOLIO");
        Settings settings{'1', dateStyle, 0, 0};
        writeSettingsFile(host, settings);
    }

    // Account `number` of the list with its directory, investments and
    // portfolio (one record per investment, in order).
    void addAccount(long number, const std::string& name, const std::vector<FixtureInvestment>& investments) {
        AccountStore store(host);
        store.writeAccountRecord(number, name);
        store.writePassword(number, NoPassword);
        host.changeDirectory(DataDirectory);
        host.makeDirectory(accountDirectoryName(number));
        host.changeDirectory(accountDirectoryName(number));
        std::uint64_t record = 0;
        for (const FixtureInvestment& investment : investments) {
            const std::string file = *assignInvestmentFileName(host, investment.type);
            {
                InvestmentFile out(host, file);
                const std::array<std::string, HeaderRecordCount> header{
                    investment.name, "ME", "4/G", "", "", "", investment.reinvested};
                for (std::size_t i = 0; i < header.size(); ++i)
                    out.writeHeaderRecord(static_cast<HeaderRecord>(i + 1), header[i]);
                for (const Transaction& t : investment.transactions) out.appendTransaction(t);
            }
            const TransactionTotals totals =
                totalTransactions(investment.transactions, investment.type, investment.reinvested == "Y");
            writePortfolioRecord(
                host, ++record,
                recomputedPortfolioRecord(totals, investment.type, {investment.name, file, "4/G", ""},
                                          investment.valuation, std::nullopt));
        }
        host.changeDirectory(DataDirectory);
    }

    std::filesystem::path path(const std::string& relative) const { return root.path() / relative; }

    TemporaryDirectory root;
    HostDrive host{root.string()};
    FaultyDrive faulty{host};
};

}  // namespace quorbit::testing
