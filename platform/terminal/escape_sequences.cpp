/*
 * Decides where a key's escape sequence ends and which key it stands for. KeyDecoder calls
 * classify() on the bytes gathered so far plus the newest one, and looks the text up once the
 * answer is Complete. That lookup tries the exact bytes first and then the form withoutModifiers()
 * gives, each against the terminal's own sequences before builtinKey(). The functions keep no
 * state between calls; the decoder holds the growing sequence.
 */
#include "platform/terminal/escape_sequences.h"

#include <array>

namespace quorbit::escape {
namespace {

constexpr char Esc = '\x1b';

constexpr bool isParameter(unsigned char b) { return b >= 0x30 && b <= 0x3f; }
constexpr bool isPrintable(unsigned char b) { return b >= 0x20 && b <= 0x7e; }

// The literals behind bytes last as long as the program, so a view is enough. A digit right after
// \x1b would be read as part of the hex escape, which is why the Alt+digit entries split their
// literal in two.
struct Entry {
    std::string_view bytes;
    Key key;
};

constexpr Key fn(int n) { return functionKey(n); }
constexpr Key ext(std::uint8_t s) { return Key::extended(s); }

// Modifier-free forms only; withoutModifiers() folds the others onto them.
constexpr std::array builtins = {
    // Cursor keys, normal and application mode.
    Entry{"\x1b[A", ext(scan::Up)},
    Entry{"\x1b[B", ext(scan::Down)},
    Entry{"\x1b[C", ext(scan::Right)},
    Entry{"\x1b[D", ext(scan::Left)},
    Entry{"\x1bOA", ext(scan::Up)},
    Entry{"\x1bOB", ext(scan::Down)},
    Entry{"\x1bOC", ext(scan::Right)},
    Entry{"\x1bOD", ext(scan::Left)},
    Entry{"\x1b[H", ext(scan::Home)},
    Entry{"\x1b[F", ext(scan::End)},
    Entry{"\x1bOH", ext(scan::Home)},
    Entry{"\x1bOF", ext(scan::End)},
    // Editing keys: VT220 / linux / tmux numbering, rxvt's Home and End.
    Entry{"\x1b[1~", ext(scan::Home)},
    Entry{"\x1b[2~", ext(scan::Ins)},
    Entry{"\x1b[3~", ext(scan::Del)},
    Entry{"\x1b[4~", ext(scan::End)},
    Entry{"\x1b[5~", ext(scan::PgUp)},
    Entry{"\x1b[6~", ext(scan::PgDn)},
    Entry{"\x1b[7~", ext(scan::Home)},
    Entry{"\x1b[8~", ext(scan::End)},
    // F1-F4: xterm (SS3, and CSI once modified), VT100-style rxvt, linux.
    Entry{"\x1bOP", fn(1)},
    Entry{"\x1bOQ", fn(2)},
    Entry{"\x1bOR", fn(3)},
    Entry{"\x1bOS", fn(4)},
    Entry{"\x1b[P", fn(1)},
    Entry{"\x1b[Q", fn(2)},
    Entry{"\x1b[R", fn(3)},
    Entry{"\x1b[S", fn(4)},
    Entry{"\x1b[11~", fn(1)},
    Entry{"\x1b[12~", fn(2)},
    Entry{"\x1b[13~", fn(3)},
    Entry{"\x1b[14~", fn(4)},
    Entry{"\x1b[15~", fn(5)},
    Entry{"\x1b[[A", fn(1)},
    Entry{"\x1b[[B", fn(2)},
    Entry{"\x1b[[C", fn(3)},
    Entry{"\x1b[[D", fn(4)},
    Entry{"\x1b[[E", fn(5)},
    // F6-F10 are the same everywhere.
    Entry{"\x1b[17~", fn(6)},
    Entry{"\x1b[18~", fn(7)},
    Entry{"\x1b[19~", fn(8)},
    Entry{"\x1b[20~", fn(9)},
    Entry{"\x1b[21~", fn(10)},
    // Alt+1..Alt+9, Alt+0 stand for F1..F10 on terminals that keep the
    // function keys for themselves.
    Entry{"\x1b"
          "1",
          fn(1)},
    Entry{"\x1b"
          "2",
          fn(2)},
    Entry{"\x1b"
          "3",
          fn(3)},
    Entry{"\x1b"
          "4",
          fn(4)},
    Entry{"\x1b"
          "5",
          fn(5)},
    Entry{"\x1b"
          "6",
          fn(6)},
    Entry{"\x1b"
          "7",
          fn(7)},
    Entry{"\x1b"
          "8",
          fn(8)},
    Entry{"\x1b"
          "9",
          fn(9)},
    Entry{"\x1b"
          "0",
          fn(10)},
};

// After "ESC [" or "ESC O": parameters, then one final byte.
Progress classifyParameters(std::string_view rest) {
    // Parameter bytes keep the sequence open and the first other byte must be the last: "11" is
    // Incomplete, "11~" Complete and "11~x" Broken. A control byte in the final place is Broken
    // too, so the decoder handles it as fresh input.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const auto b = static_cast<unsigned char>(rest[i]);
        const bool last = i + 1 == rest.size();
        if (isParameter(b)) continue;
        if (!last) return Progress::Broken;  // bytes after the final byte
        return isPrintable(b) ? Progress::Complete : Progress::Broken;
    }
    return Progress::Incomplete;
}

}  // namespace

Progress classify(std::string_view s) {
    if (s.empty() || s[0] != Esc) return Progress::Broken;
    if (s.size() == 1) return Progress::Incomplete;
    const char introducer = s[1];
    if (introducer == Esc) return Progress::Broken;  // a lone Escape, then a new sequence
    if (introducer != '[' && introducer != 'O')      // Alt + one byte
        return s.size() == 2 ? Progress::Complete : Progress::Broken;
    if (s.size() == 2) return Progress::Incomplete;
    if (introducer == '[' && s[2] == '[') {
        // This form is exactly four bytes long: "ESC [ [" waits, "ESC [ [ A" is Complete and a
        // fifth byte is Broken. Without this branch the second '[' would count as a final byte and
        // end the sequence early.
        if (s.size() == 3) return Progress::Incomplete;
        if (s.size() > 4) return Progress::Broken;
        return isPrintable(static_cast<unsigned char>(s[3])) ? Progress::Complete : Progress::Broken;
    }
    return classifyParameters(s.substr(2));
}

std::string withoutModifiers(std::string_view s) {
    // The double bracket form must stay as it is: rebuilt below, "ESC [ [ A" (F1) would turn into
    // "ESC [ A" (Up).
    if (s.size() < 3 || (s[1] != '[' && s[1] != 'O') || s[2] == '[') return std::string(s);
    char final = s.back();
    if (final == '^' || final == '$' || final == '@') final = '~';
    if (final >= 'a' && final <= 'd') final = static_cast<char>(final - 'a' + 'A');
    std::string out{Esc, s[1]};
    // Before '~' the first number tells the key and stays, so "15;2" gives "15"; with no ';'
    // find() returns npos and substr() keeps the whole text. Before a letter the parameters are
    // dropped, as the letter alone tells the key.
    if (final == '~') {
        const std::string_view params = s.substr(2, s.size() - 3);
        out += params.substr(0, params.find(';'));
    }
    out += final;
    return out;
}

std::optional<Key> builtinKey(std::string_view s) {
    for (const Entry& e : builtins)
        if (e.bytes == s) return e.key;
    return std::nullopt;
}

}  // namespace quorbit::escape
