/*
 * Runs the two commands of the price history: one fetches quotes into the register, the other
 * charts an account. Both parse their arguments before they read a file. fetchPricesCommand then
 * fetches, lists, asks and writes in that order, so no price is written before --yes or a typed
 * answer agrees to it. chartCommand reads the request, opens the account, computes the series and
 * prints it as a table or CSV. Results go to out, refusals and notes to err.
 */
#include "history/history_commands.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "core/data_directory_name.h"
#include "core/text.h"
#include "history/account_series.h"
#include "history/data/history_dates.h"
#include "history/data/price_history_file.h"
#include "history/fetch_prices.h"
#include "platform/drive.h"
#include "platform/errors.h"
#include "prices/data/account_price_update.h"
#include "tools/data/account_export.h"
#include "tools/data/export_text.h"

namespace quorbit {
namespace {

// Without --yes, a run that is not interactive counts as a no, so a script does not hang at the
// prompt. The end of the input and answers other than y, Y or yes are a no as well.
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
        // --source takes the next argument as its value and steps over it; as the last argument it
        // has none and ends in the throw.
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
    // Replaces the address alone; the other settings, such as the stale days, still apply.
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
    // Declining returns 0 even when some tickers were refused, since refusals affect the status
    // only once the prices are written.
    if (!confirmed(yes, in, interactive, out, "Write these prices to the register?")) {
        out << "Nothing written (add --yes to write).\n";
        return 0;
    }
    applyFetchedPrices(drive, fetch, today);
    out << "The register and the price history are written.\n";
    // A partial fetch is written but still reported by the status: 5 prices for 6 tickers return
    // 1.
    int status = fetch.fetched() == fetch.prices.size() ? 0 : 1;
    if (updateAccounts) {
        // Must come after applyFetchedPrices, so that the records loaded here hold the new prices.
        const AccountsUpdate update = updateAllAccountPrices(drive, RegisterPrices(loadTickerRecords(drive)));
        // Makes the data directory current again, whichever directory the update ended in, before
        // either return below.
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

namespace {

YearMonth monthArgument(const std::string& text) {
    const std::optional<YearMonth> month = parseMonth(text);
    if (!month) throw std::invalid_argument("\"" + text + "\" is no date such as 2024-01-31");
    return *month;
}

// A missing rate becomes empty text, which the table pads to a blank column, so it cannot be
// mistaken for 0.00%.
std::string percentText(const std::optional<double>& percent) {
    if (!percent) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", *percent);
    return text;
}

// The heading is spaced by hand to the widths in the row format, so the two must change together:
// value ends at character 22, after 7 for the month, a space and 14 for the number.
std::string seriesTable(const ValueSeries& series) {
    std::string table = "month            value    net invested   money-weighted  time-weighted\n";
    for (const SeriesMonth& m : series.months) {
        char line[160];
        std::snprintf(line, sizeof line, "%04d-%02d %14.2f %15.2f %16s %14s%s%s\n", m.month.year,
                      m.month.month, m.value, m.netInvested, percentText(m.moneyWeighted).c_str(),
                      percentText(m.timeWeighted).c_str(), m.priceCarried ? "  price carried" : "",
                      m.atCost ? "  at cost" : "");
        table += line;
    }
    return table;
}

}  // namespace

int chartCommand(std::vector<std::string> arguments, Drive& drive, const CalendarDate& today,
                 const ToolsCommandIo& io) {
    std::ostream &out = io.out, &err = io.err;
    const auto flag = std::find(arguments.begin(), arguments.end(), "--password-stdin");
    const bool fromStandardInput = flag != arguments.end();
    // Removed before the rest is parsed, wherever it stands, because the account is expected at
    // position 1 and a file or subportfolio at position 2.
    if (fromStandardInput) arguments.erase(flag);
    if (arguments.size() < 2) throw std::invalid_argument("chart takes an account number");
    long account = 0;
    try {
        std::size_t used = 0;
        account = std::stol(arguments[1], &used);
        // stol stops at the first character it cannot use and would read 12x as 12; comparing the
        // length used refuses that. The throw lands in the catch below, which gives the same
        // message for text that is no number and for one out of range.
        if (used != arguments[1].size()) throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw std::invalid_argument("\"" + arguments[1] + "\" is no account number");
    }
    ChartSubject subject;
    std::optional<YearMonth> from;
    YearMonth to{today.year, today.month};
    bool csv = false;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // What to chart can be named only right after the account: 3 means subportfolio 3, while
        // 12 or ibm is a file name, put in upper case. After an option such a word is refused, and
        // so is --from or --to without a value.
        if (a == "--csv")
            csv = true;
        else if (a == "--from" && i + 1 < arguments.size())
            from = monthArgument(arguments[++i]);
        else if (a == "--to" && i + 1 < arguments.size())
            to = monthArgument(arguments[++i]);
        else if (i == 2 && a.size() == 1 && a[0] >= '1' && a[0] <= '9')
            subject.subportfolio = a[0] - '0';
        else if (i == 2 && !a.starts_with("-"))
            subject.fileName = upperCase(a);
        else
            throw std::invalid_argument(
                "chart takes an account, a file or subportfolio, --from, --to and --csv");
    }
    try {
        SeriesRequest request = readSeriesRequest(drive, account, subject);
        // Comes before any output about the account, even before the message that there is nothing
        // to chart.
        if (!commandOpensAccount(drive, account, fromStandardInput, io, "nothing charted")) return 1;
        if (request.investments.empty()) {
            err << "quorbit-tools: nothing of account " << account << " to chart"
                << (subject.fileName.empty() ? "" : " in " + subject.fileName) << "\n";
            return 1;
        }
        // Without --from the start is set far back; this adds no empty months, since the series
        // begins at the first transaction.
        request.from = from.value_or(YearMonth{1900, 1});
        request.to = to;
        const ValueSeries series = computeValueSeries(request, readPriceHistory(drive));
        // Notes go to err so that CSV sent from out to a file holds the series alone.
        for (const std::string& note : series.notes) err << "quorbit-tools: " << note << "\n";
        out << (csv ? seriesCsv(series) : seriesTable(series));
        return 0;
    } catch (const ExportRefused& refused) {
        err << "quorbit-tools: " << refused.what() << "\n";
        return 1;
    }
}

}  // namespace quorbit
