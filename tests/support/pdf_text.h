#pragma once
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace quorbit::testing {

inline bool hasPdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// The text of a PDF as pdftotext reads it, its pages parted by form feeds.
inline std::string pdfText(const std::string& pdf) {
    const std::string command = "pdftotext -layout '" + pdf + "' -";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// Whether an entry of hostTree() is a file that holds a PDF from its header
// to its end-of-file mark, as a reader needs it.
inline bool isWholePdf(const std::string& treeEntry) {
    return treeEntry.starts_with("file:%PDF-") && treeEntry.ends_with("%%EOF\n");
}

// Each page's non-empty lines, pages parted by "|PAGE|". A text extraction
// guesses the blanks between words from their places, so runs of blanks
// count as one and blanks around a line do not count.
inline std::string normalisedText(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line, '\n')) {
        for (std::size_t page; (page = line.find('\f')) != std::string::npos;) {
            out += "|PAGE|";
            line.erase(page, 1);
        }
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        line = line.substr(first, line.find_last_not_of(' ') - first + 1);
        std::string words;
        for (const char c : line)
            if (c != ' ' || words.empty() || words.back() != ' ') words += c;
        out += words + "\n";
    }
    return out;
}

}  // namespace quorbit::testing
