#pragma once
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/tools_fixture.h"
#include "tools/command_line.h"

namespace quorbit::testing {

// One run of the supplementary program's command line on the fixture's drive.
struct CommandRun {
    std::optional<int> status;
    std::string out;
    std::string err;
};

inline CommandRun runCommand(ToolsDrive& drive, const std::vector<std::string>& arguments,
                             const CalendarDate& today, const std::string& input = "",
                             bool interactive = false, Network* network = nullptr) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const std::optional<int> status =
        runToolsCommand(arguments, drive.host, today, in, interactive, out, err, network);
    return {status, out.str(), err.str()};
}

}  // namespace quorbit::testing
