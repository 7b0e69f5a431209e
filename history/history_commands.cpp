#include "history/history_commands.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "core/data_directory_name.h"
#include "history/data/history_dates.h"
#include "history/fetch_prices.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "prices/data/account_price_update.h"
#include "tools/data/export_text.h"

namespace quorbit {
namespace {

bool confirmed(bool yes, std::istream& in, bool interactive, std::ostream& out, const char* question) {
    if (yes) return true;
    if (!interactive) return false;
    out << question << " [y/N] " << std::flush;
    std::string answer;
    return std::getline(in, answer) && (answer == "y" || answer == "Y" || answer == "yes");
}

}  // namespace

int fetchPricesCommand(const std::vector<std::string>& arguments, Drive& drive, Network* network,
                       const CalendarDate& today, std::istream& in, bool interactive, std::ostream& out,
                       std::ostream& err) {
    bool yes = false, updateAccounts = false;
    std::optional<std::string> sourceTemplate;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--yes")
            yes = true;
        else if (arguments[i] == "--update-accounts")
            updateAccounts = true;
        else if (arguments[i] == "--source" && i + 1 < arguments.size())
            sourceTemplate = arguments[++i];
        else
            throw std::invalid_argument("fetch-prices takes --source TEMPLATE, --update-accounts and --yes");
    }
    if (sourceTemplate && (sourceTemplate->empty() || !isValidQuoteTemplate(*sourceTemplate)))
        throw std::invalid_argument("the source is no http or https address with {TICKER} in it");
    QuoteSource source = readQuoteSource(drive);
    if (sourceTemplate) source.urlTemplate = *sourceTemplate;
    if (source.urlTemplate.empty()) {
        err << "quorbit-tools: no source of quotes is set (the settings, or --source TEMPLATE)\n";
        return 1;
    }
    if (!network) {
        err << "quorbit-tools: this program has no network\n";
        return 1;
    }
    const PriceFetch fetch = fetchRegisterPrices(drive, *network, source, today);
    for (const FetchedPrice& price : fetch.prices) {
        if (price.price)
            out << price.ticker << " " << decimalText(price.price->price).value_or("?") << " "
                << isoDate(price.price->date) << (price.stale ? " (stale)" : "") << "\n";
        else
            err << "quorbit-tools: " << price.ticker << ": refused: " << price.refusal << "\n";
    }
    out << fetch.fetched() << " fetched, " << fetch.prices.size() - fetch.fetched() << " refused\n";
    if (fetch.fetched() == 0) {
        err << "quorbit-tools: no price fetched; the register is unchanged\n";
        return 1;
    }
    if (!confirmed(yes, in, interactive, out, "Write these prices to the register?")) {
        out << "Nothing written (add --yes to write).\n";
        return 0;
    }
    applyFetchedPrices(drive, fetch, today);
    out << "The register and the price history are written.\n";
    int status = fetch.fetched() == fetch.prices.size() ? 0 : 1;
    if (updateAccounts) {
        const AccountsUpdate update = updateAllAccountPrices(drive, RegisterPrices(loadTickerRecords(drive)));
        drive.changeDirectory(DataDirectory);
        if (update.end == AccountsUpdate::End::ZeroPrice) {
            err << "quorbit-tools: the register holds a price of 0; the update of all accounts stopped at "
                << update.lastAccountDirectory << "\n";
            return 1;
        }
        out << "All accounts are updated.\n";
    }
    return status;
}

}  // namespace quorbit
