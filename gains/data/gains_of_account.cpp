#include "gains/data/gains_of_account.h"

#include "tools/data/account_export.h"

namespace quorbit {

AccountGains gainsOfAccount(Drive& drive, long accountNumber, GainsChoice choice) {
    AccountGains result;
    try {
        AccountContents account = readAccountContents(drive, accountNumber);
        choice.accountName = account.name;
        choice.dateStyle = account.dateStyle;
        std::vector<InvestmentToMatch> investments;
        for (ExportedInvestment& investment : account.investments)
            investments.push_back({investment.fileName, std::move(investment.contents)});
        result.year = realizedGainsOfYear(std::move(investments), choice);
    } catch (const ExportRefused& refused) {
        result.refusal = refused.what();
    }
    result.choice = choice;
    return result;
}

}  // namespace quorbit
