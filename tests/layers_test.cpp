#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Every #include "..." of the program's own code points down the layers
// (linking alone would miss an include of a header-only file):
// platform <- data <- shell <- screens <- program. No ring of folders
// includes each other, and the operating system's own headers are
// included in platform/ alone.

namespace fs = std::filesystem;

namespace {

struct Layer {
    const char* name;
    std::vector<std::string> mayInclude;  // layers below it, and itself
};

const std::map<std::string, Layer> Layers{
    {"platform", {"platform", {"platform"}}},
    {"terminal", {"terminal", {"platform", "terminal"}}},
    {"pdf", {"pdf", {"platform", "pdf"}}},
    {"net", {"net", {"platform", "net"}}},
    {"doubles", {"doubles", {"platform", "doubles"}}},
    {"data", {"data", {"platform", "data"}}},
    {"shell", {"shell", {"platform", "data", "shell"}}},
    {"screens", {"screens", {"platform", "data", "shell", "screens"}}},
    {"program", {"program", {"platform", "terminal", "pdf", "net", "data", "shell", "screens", "program"}}},
    {"setup", {"setup", {"platform", "data", "setup"}}},
};

const std::set<std::string> Subsystems{"accounts", "investments", "utilities", "prices",  "irr",  "reports",
                                       "networth", "tools",       "imports",   "history", "gains"};

// The layer of a folder of the source tree; empty for folders outside the
// program (tests, benchmarks).
std::string layerOf(const std::string& folder) {
    if (folder == "platform") return "platform";
    if (folder == "platform/terminal") return "terminal";
    if (folder == "platform/pdf") return "pdf";
    if (folder == "platform/net") return "net";
    if (folder == "platform/doubles") return "doubles";
    if (folder == "core") return "data";
    if (folder == "shell") return "shell";
    if (folder == "program" || folder == "program/tools" || folder == "program/pdf") return "program";
    if (folder == "setup") return "setup";
    const auto slash = folder.find('/');
    const std::string top = folder.substr(0, slash);
    if (!Subsystems.count(top)) return "";
    if (slash == std::string::npos) return "screens";
    return folder.substr(slash + 1) == "data" ? "data" : "";
}

struct Include {
    std::string file;
    std::string header;
    bool system = false;  // #include <...>
};

std::vector<Include> programIncludes(const fs::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex systemIncludeLine(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::vector<Include> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory() && (relative.starts_with("build") || relative.starts_with(".") ||
                                   relative == "tests" || relative == "bench")) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(it->path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, includeLine)) found.push_back({relative, match[1]});
            if (std::regex_search(line, match, systemIncludeLine))
                found.push_back({relative, match[1], true});
        }
    }
    return found;
}

// generic_string gives forward slashes on each platform, as layerOf expects.
std::string folderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// Which includes break the layer table, as readable lines.
std::vector<std::string> upwardIncludes(const std::vector<Include>& includes) {
    std::vector<std::string> wrong;
    for (const Include& include : includes) {
        if (include.system) continue;
        const std::string from = layerOf(folderOf(include.file));
        const std::string to = layerOf(folderOf(include.header));
        if (from.empty()) continue;
        const auto& allowed = Layers.at(from).mayInclude;
        if (to.empty() || std::find(allowed.begin(), allowed.end(), to) == allowed.end())
            wrong.push_back(include.file + " (" + from + ") includes " + include.header + " (" +
                            (to.empty() ? "no layer" : to) + ")");
    }
    return wrong;
}

// The headers of the operating system itself; the C and C++ libraries
// headers are anyone's.
bool isOperatingSystemHeader(const std::string& header) {
    static const std::set<std::string> Headers{"unistd.h",  "fcntl.h", "dirent.h",
                                               "termios.h", "poll.h",  "pwd.h"};
    return Headers.count(header) != 0 || header.starts_with("sys/");
}

// Operating-system headers included outside platform/, where the tests,
// fuzz targets and benchmarks may have them too.
std::vector<std::string> operatingSystemIncludes(const std::vector<Include>& includes) {
    std::vector<std::string> wrong;
    for (const Include& include : includes) {
        const std::string top = include.file.substr(0, include.file.find('/'));
        if (top == "platform" || top == "tests" || top == "fuzz" || top == "bench") continue;
        if (include.system && isOperatingSystemHeader(include.header))
            wrong.push_back(include.file + " includes <" + include.header + "> outside platform/");
    }
    return wrong;
}

// Rings of program folders that include each other, of any length, each
// as "a -> b -> c -> a" from its first folder in name order; a folder
// belongs to one reported ring at most, so each tangle is shown once.
std::vector<std::string> folderRings(const std::vector<Include>& includes) {
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& include : includes) {
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.header);
        if (!include.system && from != to && !layerOf(from).empty()) edges[from].insert(to);
    }
    std::vector<std::string> rings;
    std::set<std::string> reported;
    for (const auto& [start, unused] : edges) {
        if (reported.count(start)) continue;
        // The shortest way back to the start through folders after it in
        // name order (a ring through an earlier folder was looked for from
        // that one).
        std::map<std::string, std::string> cameFrom;
        std::deque<std::string> next{start};
        bool closed = false;
        std::string last;
        while (!next.empty() && !closed) {
            const std::string at = next.front();
            next.pop_front();
            for (const std::string& to : edges[at]) {
                if (to == start) {
                    closed = true;
                    last = at;
                    break;
                }
                if (to < start || reported.count(to) || cameFrom.count(to)) continue;
                cameFrom[to] = at;
                next.push_back(to);
            }
        }
        if (!closed) continue;
        std::vector<std::string> ring{start};
        for (std::string at = last; at != start; at = cameFrom[at]) ring.push_back(at);
        std::reverse(ring.begin() + 1, ring.end());
        std::string text;
        for (const std::string& folder : ring) {
            text += folder + " -> ";
            reported.insert(folder);
        }
        rings.push_back(text + start);
    }
    return rings;
}

TEST(Layers, TheTableSortsTheFoldersAsTheReadmeSays) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"platform", "platform"},
        {"platform/terminal", "terminal"},
        {"core", "data"},
        {"investments/data", "data"},
        {"shell", "shell"},
        {"investments", "screens"},
        {"networth", "screens"},
        {"tools", "screens"},
        {"tools/data", "data"},
        {"program", "program"},
        {"program/tools", "program"},
        {"program/pdf", "program"},
        {"tests/shell", ""},
        {"investments/other", ""},
    };
    for (const auto& [folder, layer] : cases) EXPECT_EQ(layerOf(folder), layer) << folder;
}

// The first three includes point up; the fourth goes from shell to data, which is allowed, hence
// three findings in the order planted.
TEST(Layers, AnUpwardIncludeIsFound) {
    const std::vector<Include> planted{
        {"shell/hub.cpp", "accounts/create_account.h"},
        {"investments/data/x.cpp", "shell/app.h"},
        {"platform/drive.cpp", "platform/terminal/frame.h"},
        {"shell/hub.cpp", "accounts/data/account_store.h"},
    };
    const std::vector<std::string> wrong = upwardIncludes(planted);
    ASSERT_EQ(wrong.size(), 3u);
    EXPECT_NE(wrong[0].find("shell/hub.cpp"), std::string::npos);
}

TEST(Layers, EveryIncludeOfTheProgramPointsDown) {
    const std::vector<Include> includes = programIncludes(QUORBIT_SOURCE_DIR);
    ASSERT_GT(includes.size(), 100u);
    for (const std::string& line : upwardIncludes(includes)) ADD_FAILURE() << line;
    for (const std::string& line : folderRings(includes))
        ADD_FAILURE() << "folders include each other: " << line;
    for (const std::string& line : operatingSystemIncludes(includes)) ADD_FAILURE() << line;
}

TEST(Layers, AnOperatingSystemHeaderOutsidePlatformIsFound) {
    const std::vector<Include> planted{
        {"shell/hub.cpp", "unistd.h", true},
        {"accounts/data/account_store.cpp", "sys/stat.h", true},
        {"program/tools/main.cpp", "fcntl.h", true},
        {"shell/hub.cpp", "string", true},
        {"shell/hub.cpp", "unistd.h"},  // a header of the program's own of that name
        {"platform/host_drive.cpp", "unistd.h", true},
        {"platform/terminal/terminal_session.cpp", "sys/ioctl.h", true},
        {"tests/platform/host_drive_test.cpp", "sys/stat.h", true},
        {"fuzz/portfolio_fuzz.cpp", "unistd.h", true},
        {"bench/drive_bench.cpp", "dirent.h", true},
    };
    EXPECT_EQ(
        operatingSystemIncludes(planted),
        (std::vector<std::string>{"shell/hub.cpp includes <unistd.h> outside platform/",
                                  "accounts/data/account_store.cpp includes <sys/stat.h> outside platform/",
                                  "program/tools/main.cpp includes <fcntl.h> outside platform/"}));
}

TEST(Layers, RingsOfFoldersOfAnyLengthAreFound) {
    const std::vector<Include> planted{
        // Three folders in a ring.
        {"reports/data/a.cpp", "networth/data/b.h"},
        {"networth/data/b.cpp", "irr/data/c.h"},
        {"irr/data/c.cpp", "reports/data/a.h"},
        // A pair.
        {"accounts/x.cpp", "prices/y.h"},
        {"prices/y.cpp", "accounts/x.h"},
        // A chain that comes back to none of its folders.
        {"tools/t.cpp", "history/h.h"},
        {"history/h.cpp", "gains/g.h"},
        {"tools/t.cpp", "gains/g.h"},
        // A folder including its own headers is no ring.
        {"shell/s.cpp", "shell/t.h"},
    };
    EXPECT_EQ(folderRings(planted),
              (std::vector<std::string>{"accounts -> prices -> accounts",
                                        "irr/data -> reports/data -> networth/data -> irr/data"}));
}

}  // namespace
