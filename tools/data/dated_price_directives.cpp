/*
 * Writes one price line for each dated price of each investment that has a ticker, under the
 * investment's file name instead of the ticker.
 */
#include "tools/data/dated_price_directives.h"

#include "history/data/history_dates.h"
#include "prices/data/ticker_register.h"
#include "tools/data/account_export.h"
#include "tools/data/export_text.h"

namespace quorbit {

std::string datedPriceDirectives(const AccountContents& account) {
    std::string text;
    for (const ExportedInvestment& investment : account.investments) {
        const std::string ticker = registerForm(investment.contents.header.ticker);
        if (ticker.empty()) continue;
        // Investments that share a ticker each get the whole series, under their own names.
        for (const DatedPrice& price : account.history.pricesOf(ticker))
            if (const std::optional<std::string> number = decimalText(price.price))
                text += "P " + isoDate(price.date) + " \"" + investment.fileName + "\" " + *number + "\n";
    }
    return text;
}

}  // namespace quorbit
