#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Every #include "..." of the program's own code points down the layers
// (linking alone would miss an include of a header-only file):
// platform <- data <- shell <- screens <- program.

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
};

std::vector<Include> programIncludes(const fs::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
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
        while (std::getline(in, line))
            if (std::regex_search(line, match, includeLine)) found.push_back({relative, match[1]});
    }
    return found;
}

std::string folderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// Which includes break the layer table, as readable lines.
std::vector<std::string> upwardIncludes(const std::vector<Include>& includes) {
    std::vector<std::string> wrong;
    for (const Include& include : includes) {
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

// Folder pairs that include each other.
std::vector<std::string> folderCircles(const std::vector<Include>& includes) {
    std::set<std::pair<std::string, std::string>> edges;
    for (const Include& include : includes) {
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.header);
        if (from != to && !layerOf(from).empty()) edges.insert({from, to});
    }
    std::vector<std::string> circles;
    for (const auto& [from, to] : edges)
        if (from < to && edges.count({to, from})) circles.push_back(from + " <-> " + to);
    return circles;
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
    for (const std::string& line : folderCircles(includes))
        ADD_FAILURE() << "folders include each other: " << line;
}

}  // namespace
