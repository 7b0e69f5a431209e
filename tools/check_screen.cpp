/*
 * Runs the check of the data files on the screen, then offers a repair for each finding that has
 * one. The report grows in one string, first the check and the stale prices, then a line for each
 * repair done, and the whole file is written anew from that string after each attempt. A repair
 * that fails with a file error is told on the screen and the loop goes on to the next finding. The
 * way out is the supplementary menu.
 */
#include <string>
#include <vector>

#include "core/data_directory_name.h"
#include "core/text.h"
#include "history/data/stale_prices.h"
#include "platform/errors.h"
#include "shell/app.h"
#include "shell/console.h"
#include "tools/data/integrity_check.h"
#include "tools/data/text_file.h"
#include "tools/supplementary_menu.h"
#include "tools/tool_screen.h"

namespace quorbit {
namespace {

constexpr std::string_view Title = "CHECK AND REPAIR OF THE DATA FILES";

std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // For a last line without a line feed, end is npos; the huge length is then cut by substr
        // to what is left. Text that ends in a line feed gives no empty line after it.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

void writeReport(App& app, const std::string& text) {
    app.drive().changeDirectory(DataDirectory);
    replaceWholeFile(app.drive(), CheckReportFile, CheckReportWorkFile, text);
}

}  // namespace

void checkScreen(App& app) {
    beginToolScreen(app, Title);
    const IntegrityReport report = checkDataDirectory(app.drive());
    std::string text = report.text() + stalePriceReport(app.drive(), app.io.clock.today());
    writeReport(app, text);
    std::vector<std::string> lines = reportLines(text);
    lines.push_back("(THE REPORT IS ALSO IN THE FILE CHECK.TXT OF THE DATA DIRECTORY)");
    showLines(app, 5, lines);
    waitForEnter(app);
    for (const Finding& finding : report.findings) {
        if (!finding.repairable()) continue;
        beginToolScreen(app, Title);
        showLines(app, 5,
                  {finding.reportLine(), "REPAIR: " + finding.repairText(),
                   finding.repair == Repair::RemoveWorkFile
                       ? "THE WORK FILE IS NOT NEEDED: THE FILE IT WAS MADE FOR IS WHOLE."
                       : "THE FILE AS IT IS NOW IS KEPT AS A BACKUP BESIDE IT."});
        if (!askYesOrNo(app, 12, "REPAIR IT?")) continue;
        try {
            const std::string backup = repairFinding(app.drive(), finding);
            // Reached only when repairFinding has returned, so a repair that threw leaves no line
            // in the report.
            text += repairedLine(finding, backup);
            writeAt(app, 14, 5,
                    "REPAIRED." + (backup.empty() ? std::string() : " THE BACKUP IS " + backup + "."));
            waitForEnter(app);
        } catch (const FileError& error) {
            toolMessage(app, "NOT REPAIRED: " + upperCase(error.what()));
        }
        writeReport(app, text);
    }
    goTo(supplementaryMenu);
}

}  // namespace quorbit
