/*
 * Picks the investments of an account that a chart covers, and writes a finished series as CSV.
 * parseChartSubject turns text into a subject, by which readSeriesRequest filters the portfolio's
 * records before joining each to its investment by file name. seriesCsv stands apart and takes a
 * series already computed.
 */
#include "history/account_series.h"

#include <cstdio>

#include "core/text.h"
#include "history/data/history_dates.h"
#include "investments/data/risk_code.h"
#include "tools/data/account_export.h"

namespace quorbit {
namespace {

bool isOfSubject(const PortfolioRecord& record, const ChartSubject& subject) {
    // A file name takes precedence over a subportfolio; with neither set, every record belongs.
    if (!subject.fileName.empty()) return record.fileName == subject.fileName;
    if (subject.subportfolio != 0) return subportfolioCodeOf(record.riskCode) == subject.subportfolio;
    return true;
}

std::string fixed(double value) {
    char text[64];
    // No thousands separator is asked for, since a comma would split the CSV field: 1234.5 becomes
    // 1234.50.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

std::optional<ChartSubject> parseChartSubject(std::string_view text) {
    ChartSubject subject;
    // A digit is tried before a file name. Empty text passes all three tests and keeps the default
    // subject, the whole portfolio, while nullopt means the text was not understood.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
        subject.subportfolio = text[0] - '0';
    else if (!text.empty() && investmentTypeOfFile(upperCase(std::string(text))))
        subject.fileName = upperCase(std::string(text));
    else if (!text.empty())
        return std::nullopt;
    return subject;
}

SeriesRequest readSeriesRequest(Drive& drive, long accountNumber, const ChartSubject& subject) {
    const AccountContents account = readAccountContents(drive, accountNumber);
    SeriesRequest request;
    request.dateStyle = account.dateStyle;
    request.accountName = account.name;
    for (const PortfolioRecord& record : account.portfolio) {
        // Sold-out investments count too: they were held in the months charted.
        if (!isOfSubject(record, subject)) continue;
        // The portfolio's records set the order. An investment without a record, or a record
        // without an investment of known type, adds nothing.
        for (const ExportedInvestment& investment : account.investments) {
            const InvestmentType* type = investmentTypeOfFile(investment.fileName);
            if (investment.fileName != record.fileName || !type) continue;
            request.investments.push_back({investment.fileName, type, investment.contents.header.reinvested(),
                                           investment.contents.header.ticker,
                                           investment.contents.transactions});
        }
    }
    return request;
}

std::string seriesCsv(const ValueSeries& series) {
    std::string csv = "month,value,net_invested,money_weighted_percent,time_weighted_percent,note\r\n";
    for (const SeriesMonth& m : series.months) {
        // The two remarks are joined by a semicolon, not a comma, so the note stays one field.
        const std::string note = std::string(m.priceCarried ? "price carried" : "") +
                                 (m.priceCarried && m.atCost ? "; " : "") + (m.atCost ? "at cost" : "");
        // The fields must keep the order of the header line. A missing return leaves its field
        // empty but keeps its comma, so later columns do not shift.
        csv += isoDate({m.month.year, m.month.month, daysInMonth(m.month.year, m.month.month)}) + "," +
               fixed(m.value) + "," + fixed(m.netInvested) + "," +
               (m.moneyWeighted ? fixed(*m.moneyWeighted) : "") + "," +
               (m.timeWeighted ? fixed(*m.timeWeighted) : "") + "," + note + "\r\n";
    }
    return csv;
}

}  // namespace quorbit
