#include "tools/data/price_history_check.h"

#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/drive.h"

namespace quorbit {

std::vector<Finding> historyFindings(Drive& drive) {
    std::vector<Finding> findings;
    const auto add = [&](std::string_view file, std::string problem) -> Finding& {
        findings.push_back({DataDirectory, std::string(file), std::move(problem), Repair::None});
        return findings.back();
    };
    if (drive.isPlainFile(QuoteSourceFile) && drive.fileLength(QuoteSourceFile) > MostQuoteSourceBytes)
        add(QuoteSourceFile,
            "longer than " + std::to_string(MostQuoteSourceBytes) + " bytes: no quote settings");
    // A file the check of fixed records turns down (no plain file, or too
    // long to be read) is reported there.
    if (!drive.isPlainFile(PriceHistoryFile) ||
        drive.fileLength(PriceHistoryFile) / HistoryRecordLength > MostHistoryRecords)
        return findings;
    const std::vector<std::string> records =
        readAllRecords(drive, PriceHistoryFile, HistoryRecordLength, MostHistoryRecords);
    for (const HistoryProblem& problem : checkPriceHistoryRecords(records))
        // Records that are no dated price at all are the rule's to report.
        if (problem.record == 0 || decodeHistoryRecord(records[problem.record - 1]))
            add(PriceHistoryFile, problem.problem).record = problem.record;
    return findings;
}

std::optional<std::string> historyRecordProblem(std::string_view record) {
    if (decodeHistoryRecord(record)) return std::nullopt;
    return "the record is no dated price (a ticker, a day of the calendar, a price above 0)";
}

}  // namespace quorbit
