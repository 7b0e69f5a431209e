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

// The hidden entry at the terminal answers `typed` after the prompt, which
// it keeps in `prompts`.
inline CommandRun runCommand(ToolsDrive& drive, const std::vector<std::string>& arguments,
                             const CalendarDate& today, const std::string& input = "",
                             bool interactive = false, Network* network = nullptr,
                             std::optional<std::string> typed = std::nullopt,
                             std::string* prompts = nullptr) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const ToolsCommandIo io{in,
                            interactive,
                            out,
                            err,
                            [&](const std::string& prompt) {
                                if (prompts) *prompts += prompt;
                                return typed;
                            },
                            network};
    const std::optional<int> status = runToolsCommand(arguments, drive.host, today, io);
    return {status, out.str(), err.str()};
}

}  // namespace quorbit::testing
