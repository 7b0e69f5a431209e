#include "tools/data/price_history_check.h"

#include "core/data_directory_name.h"
#include "core/whole_file.h"
#include "history/data/price_history_file.h"
#include "history/data/quote_source.h"
#include "platform/drive.h"

namespace quorbit {

std::vector<Finding> historyFindings(Drive& drive) {
    std::vector<Finding> findings;
    const auto add = [&](std::string_view file, std::string problem,
                         Repair repair = Repair::None) -> Finding& {
        findings.push_back({DataDirectory, std::string(file), std::move(problem), repair});
        return findings.back();
    };
    if (drive.exists(PriceHistoryWorkFile))
        add(PriceHistoryWorkFile, "a work file left behind by an interrupted rewrite",
            Repair::SetAsideWorkFile);
    if (drive.exists(QuoteSourceFile) && drive.fileLength(QuoteSourceFile) > MostQuoteSourceBytes)
        add(QuoteSourceFile,
            "longer than " + std::to_string(MostQuoteSourceBytes) + " bytes: no quote settings");
    if (!drive.exists(PriceHistoryFile)) return findings;
    const std::uint64_t length = drive.fileLength(PriceHistoryFile);
    if (length / HistoryRecordLength > MostHistoryRecords) {
        add(PriceHistoryFile,
            "more than " + std::to_string(MostHistoryRecords) + " records: too long to be read");
        return findings;
    }
    if (const std::uint64_t rest = length % HistoryRecordLength; rest != 0)
        add(PriceHistoryFile,
            std::to_string(rest) + " bytes after the last whole record of " +
                std::to_string(HistoryRecordLength),
            Repair::CutPartialRecord)
            .recordLength = HistoryRecordLength;
    for (const HistoryProblem& problem : checkPriceHistoryRecords(
             readAllRecords(drive, PriceHistoryFile, HistoryRecordLength, MostHistoryRecords)))
        add(PriceHistoryFile, problem.problem).record = problem.record;
    return findings;
}

}  // namespace quorbit
