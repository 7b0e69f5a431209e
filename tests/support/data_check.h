#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_drive.h"
#include "tests/support/scenario.h"
#include "tools/data/integrity_check.h"

namespace quorbit::testing {

// "\\FOLIO\\ACNT1" and "S2" as "FOLIO/ACNT1/S2".
inline std::string hostRelative(const Finding& finding) {
    std::string path = finding.directory.substr(1) + "/" + finding.file;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// What the check of the data directory finds on the scenario's drive,
// as report lines, less what a dialogue stopped half way may leave by
// design: a stale work file (the next rewrite removes it), a number in use
// without its file (handed out before the file is made), an account listed
// before its directory is made (opening it makes one), a directory a
// deletion has not yet removed (the next creation clears it) and an
// investment file made but stopped before the first item of its header
// (empty, its number in use). Anything else is a broken file.
inline std::vector<std::string> brokenFiles(const Scenario& s, bool stoppedHalfWay = true) {
    HostDrive drive(s.root_.path().string());
    std::vector<std::string> broken;
    for (const Finding& finding : checkDataDirectory(drive).findings) {
        const bool leftover = finding.repair == Repair::RemoveWorkFile ||
                              finding.repair == Repair::FreeNumber ||
                              (finding.repair == Repair::None &&
                               (finding.problem.ends_with("is missing") ||
                                finding.problem.find("no account of the list owns") != std::string::npos));
        const bool emptyInvestment = finding.problem == "the investment file has no header" &&
                                     std::filesystem::file_size(s.hostPath(hostRelative(finding))) == 0;
        if (!(stoppedHalfWay && (leftover || emptyInvestment))) broken.push_back(finding.reportLine());
    }
    return broken;
}

}  // namespace quorbit::testing
