#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/data/account_store.h"
#include "investments/data/investment_file.h"
#include "investments/data/portfolio_file.h"
#include "investments/data/subportfolio_list.h"
#include "utilities/data/settings_file.h"

namespace quorbit::testing {

// The files a test starts from, written below a drive root in the record
// layouts of the program: the account list and passwords, the settings, an
// account's investment files and its portfolio. The scenario tests and the
// terminal tests build their starting data through this one place.
class FolioFiles {
public:
    explicit FolioFiles(std::filesystem::path driveRoot) : root_(std::move(driveRoot)) {}

    // The account list of accounts 1, 2 ... with these names; "!" marks a
    // deleted account.
    static std::string store(const std::vector<std::string>& names) {
        std::string bytes;
        for (std::size_t i = 0; i < names.size(); ++i)
            bytes += encodeAccountRecord(names[i], static_cast<long>(i + 1));
        return bytes;
    }
    // "ACCOUNT 1", "ACCOUNT 2" ... (or another prefix), with these numbers deleted.
    static std::vector<std::string> numberedNames(int count, const std::vector<int>& deleted = {},
                                                  const std::string& prefix = "ACCOUNT ") {
        std::vector<std::string> names;
        for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n));
        for (const int n : deleted) names[static_cast<std::size_t>(n - 1)] = "!";
        return names;
    }

    // The account list and the password file; every live account gets its
    // directory and its password (NONE unless given).
    const FolioFiles& accounts(const std::vector<std::string>& names,
                               const std::vector<std::string>& passwords = {}) const {
        std::string passwordFile;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const long number = static_cast<long>(i + 1);
            const bool deleted = names[i] == "!";
            passwordFile += encodePassword(!deleted && i < passwords.size() ? passwords[i] : "NONE");
            if (!deleted) std::filesystem::create_directories(accountPath(number));
        }
        write("FOLIO/STORE", store(names));
        write("FOLIO/PASSWORD", passwordFile);
        return *this;
    }

    const FolioFiles& settings(char colourFlag = '1', char dateStyle = '1') const {
        Settings s;
        s.colourFlag = colourFlag;
        s.dateStyle = dateStyle;
        write("FOLIO/SETIT", encodeSettings(s));
        return *this;
    }

    // An investment file of the account: its seven header records and its
    // transactions.
    const FolioFiles& investment(long account, std::string_view fileName,
                                 const std::vector<std::string>& header,
                                 const std::vector<Transaction>& transactions = {}) const {
        std::string bytes;
        for (const std::string& text : header) bytes += encodeHeaderRecord(text);
        for (const Transaction& t : transactions) bytes += encodeTransaction(t);
        std::filesystem::create_directories(accountPath(account));
        write(accountFolder(account) + "/" + std::string(fileName), bytes);
        return *this;
    }

    const FolioFiles& portfolio(long account, const std::vector<PortfolioRecord>& records) const {
        std::string bytes;
        for (const PortfolioRecord& r : records) bytes += encodePortfolioRecord(r);
        std::filesystem::create_directories(accountPath(account));
        write(accountFolder(account) + "/PTF", bytes);
        return *this;
    }

    // The portfolio record of an investment still held and priced.
    static PortfolioRecord held(const std::string& fileName, std::string name, float holdings = 10,
                                float price = 5) {
        PortfolioRecord r;
        r.investmentName = std::move(name);
        r.fileName = fileName;
        r.holdings = holdings;
        r.netInvested = holdings * price;
        r.enteredPrice = price;
        r.currentPrice = price;
        r.typeCode = static_cast<float>(static_cast<unsigned char>(fileName.front()));
        r.riskCode = "4";
        return r;
    }

    // Any file, by its path below the drive root ("FOLIO/TIK").
    const FolioFiles& write(const std::string& relativePath, std::string_view bytes) const {
        std::ofstream out(root_ / relativePath, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return *this;
    }

private:
    static std::string accountFolder(long account) { return "FOLIO/" + accountDirectoryName(account); }
    std::filesystem::path accountPath(long account) const { return root_ / accountFolder(account); }

    std::filesystem::path root_;
};

// An investment still held with what was invested in it and its risk code
// given, as the portfolio report tests list them.
inline PortfolioRecord held(const std::string& fileName, std::string name, float holdings, float price,
                            float netInvested, std::string riskCode = "4") {
    PortfolioRecord r = FolioFiles::held(fileName, std::move(name), holdings, price);
    r.netInvested = netInvested;
    r.riskCode = std::move(riskCode);
    return r;
}

// The bytes of a LIMITED file holding these subportfolios in this order.
inline std::string limitedOf(const std::vector<Subportfolio>& list) {
    std::string bytes;
    for (const Subportfolio& subportfolio : list) bytes += encodeSubportfolio(subportfolio);
    return bytes;
}

}  // namespace quorbit::testing
