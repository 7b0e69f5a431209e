#include "gains/data/gains_of_account.h"

#include "core/data_directory_name.h"
#include "investments/data/name_register.h"
#include "platform/drive.h"
#include "tools/data/account_to_read.h"

namespace quorbit {

AccountGains gainsOfAccount(Drive& drive, long accountNumber, GainsChoice choice) {
    AccountGains result;
    try {
        const AccountToRead account = enterAccountToRead(drive, accountNumber);
        choice.accountName = account.name;
        choice.dateStyle = account.dateStyle;
        result.year.year = choice.year;
        // Each file is matched as it is read, from its bytes, before the next
        // one: an account of hundreds of investments is never held whole.
        std::string bytes;
        for (const std::string& name : everyInvestmentFileName()) {
            if (!readInvestmentBytes(drive, name, bytes)) continue;
            const InvestmentBytes file(bytes);
            if (!file.hasHeader()) continue;
            const InvestmentHeader header = file.header();
            if (isInChoice(header, choice))
                addToYear(result.year, gainsOfInvestment(name, header, file, choice));
        }
        drive.changeDirectory(DataDirectory);
    } catch (const ExportRefused& refused) {
        result.refusal = refused.what();
    }
    result.choice = choice;
    return result;
}

}  // namespace quorbit
