#include "gains/data/gains_of_account.h"

#include "tools/data/account_export.h"

namespace quorbit {

AccountGains gainsOfAccount(Drive& drive, long accountNumber, GainsChoice choice) {
    AccountGains result;
    try {
        const AccountContents account = readAccountContents(drive, accountNumber);
        choice.accountName = account.name;
        choice.dateStyle = account.dateStyle;
        std::vector<InvestmentToMatch> investments;
        for (const ExportedInvestment& investment : account.investments)
            investments.push_back({investment.fileName, investment.contents});
        result.year = realizedGainsOfYear(investments, choice);
    } catch (const ExportRefused& refused) {
        result.refusal = refused.what();
    }
    result.choice = choice;
    return result;
}

}  // namespace quorbit
