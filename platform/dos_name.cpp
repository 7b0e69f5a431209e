/*
 * Decides which names and patterns may reach a directory and matches one against the other. The
 * checked functions validate first and then return upper case, while matching folds case itself
 * and validates nothing.
 */
#include "platform/dos_name.h"

#include <cctype>

#include "platform/errors.h"

namespace quorbit {
namespace {

bool safe(std::string_view name, bool allowWildcards) {
    if (name.empty() || name.size() > 12 || name == "." || name == "..") return false;
    for (char ch : name) {
        // As unsigned, bytes from 128 up are rejected by the range test instead of comparing as
        // negative.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127 || c >= 128) return false;
        if (c == '/' || c == '\\' || c == ':' || c == '"' || c == '<' || c == '>' || c == '|') return false;
        if (!allowWildcards && (c == '*' || c == '?')) return false;
    }
    return name.find("..") == std::string_view::npos;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool match(std::string_view n, std::string_view p) {
    if (p.empty()) return n.empty();
    if (p.front() == '*') {
        // The star tries each tail, starting with the whole rest: for "AXB" against "A*B" it tries
        // "XB", which fails on "B", then "B", which matches.
        for (std::size_t i = 0; i <= n.size(); ++i)
            if (match(n.substr(i), p.substr(1))) return true;
        return false;
    }
    if (n.empty()) return false;
    if (p.front() != '?' && std::toupper(static_cast<unsigned char>(p.front())) !=
                                std::toupper(static_cast<unsigned char>(n.front())))
        return false;
    return match(n.substr(1), p.substr(1));
}

}  // namespace

bool isSafeName(std::string_view name) { return safe(name, false); }
bool isSafePattern(std::string_view pattern) { return safe(pattern, true); }

std::string checkedName(std::string_view name) {
    if (!isSafeName(name)) throw FileError("bad file name");
    return upper(name);
}

std::string checkedPattern(std::string_view pattern) {
    if (!isSafePattern(pattern)) throw FileError("bad file pattern");
    return upper(pattern);
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // Through match alone the pattern would demand a dot, and "README" would not be found.
    if (pattern == "*.*") return true;
    return match(name, pattern);
}

}  // namespace quorbit
