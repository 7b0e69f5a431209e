/*
 * Turns a screen into a text picture and compares it with one stored below the tests directory.
 * The picture has a section for the characters, one for the foreground colours and one for the
 * background colours, then a line for border, mode and cursor. matchesScreen() builds it and
 * either compares it with the file or, when the environment asks for it, writes the file. On a
 * mismatch difference() compares the two pictures line by line, which works because each section
 * has a fixed number of lines.
 */
#include "tests/support/screen_picture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/cp437.h"

namespace quorbit::testing {
namespace {

constexpr int MaxLinesShown = 12;
constexpr std::string_view HexDigits = "0123456789abcdef";

// A cell that shows nothing but its background.
bool blankCell(const Cell& cell) { return cell.ch == ' ' || cell.ch == 0 || cell.ch == 255; }

// Pads the number to three places, so row 7 gives "  7 |", as wide as the ruler's margin. The
// number must not have more than three digits, or the subtraction would wrap.
std::string rowLabel(int row) {
    std::string label = std::to_string(row);
    return std::string(3 - label.size(), ' ') + label + " |";
}

// Two lines to be read downwards: column 40 has 4 above 0. The tens stand only at every tenth
// column.
std::string ruler() {
    std::string tens = "    |";
    std::string units = "    |";
    for (int column = 1; column <= Screen::Columns; ++column) {
        tens += column % 10 == 0 ? static_cast<char>('0' + column / 10 % 10) : ' ';
        units += static_cast<char>('0' + column % 10);
    }
    return tens + "\n" + units + "\n";
}

// Columns count from 1 and the end is exclusive: column 10 with length 3 masks 10, 11 and 12.
bool isMasked(const std::vector<Masked>& masked, int row, int column) {
    for (const Masked& m : masked)
        if (m.row == row && column >= m.column && column < m.column + m.length) return true;
    return false;
}

// One labelled line for each row and one character for each cell, which cellText picks unless the
// cell is masked.
template <typename CellText>
std::string map(const Screen& screen, const std::vector<Masked>& masked, CellText cellText) {
    std::string out;
    for (int row = 1; row <= Screen::Rows; ++row) {
        out += rowLabel(row);
        for (int column = 1; column <= Screen::Columns; ++column)
            out += isMasked(masked, row, column) ? '~' : cellText(screen.at(row, column));
        out += '\n';
    }
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Splits UTF-8 into characters: a byte of the form 10xxxxxx continues the one before, any other
// starts a new one. The test for empty keeps back() valid when a line starts with a continuation
// byte.
std::vector<std::string> glyphs(const std::string& line) {
    std::vector<std::string> out;
    for (const char c : line) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || out.empty()) out.emplace_back();
        out.back() += c;
    }
    return out;
}

// The number of glyphs before the first one that differs; a row cut short
// reads as blanks, as it shows on the screen.
std::size_t firstDifferingGlyph(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = glyphs(a);
    const std::vector<std::string> y = glyphs(b);
    std::size_t i = 0;
    for (; i < std::max(x.size(), y.size()); ++i)
        if ((i < x.size() ? x[i] : " ") != (i < y.size() ? y[i] : " ")) break;
    return i;
}

// The line that says where a line of the picture belongs: the heading of
// its section.
std::string sectionOf(const std::vector<std::string>& picture, std::size_t index) {
    // Row and ruler lines start with a blank, headings do not, so the search goes back to the
    // nearest line without one. The index may lie past the end of a shorter picture.
    for (std::size_t i = index + 1; i-- > 0;)
        if (i < picture.size() && !picture[i].starts_with(' ')) return picture[i];
    return {};
}

std::string difference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> want = lines(expected);
    const std::vector<std::string> got = lines(actual);
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? want[i] : "(no line)";
        const std::string g = i < got.size() ? got[i] : "(no line)";
        if (w == g) continue;
        // Twelve differing lines are shown in full; the thirteenth only adds the note that there
        // are more.
        if (++shown > MaxLinesShown) {
            out << "  ... more lines differ\n";
            break;
        }
        out << "  in \"" << sectionOf(got, i) << "\":\n";
        out << "    expected " << w << "\n";
        out << "    actual   " << g << "\n";
        // The 13 blanks match the width of the labels above, and counting glyphs rather than bytes
        // keeps the caret under the right character.
        out << "             " << std::string(firstDifferingGlyph(w, g), ' ') << "^\n";
    }
    return out.str();
}

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::string screenPicture(const Screen& screen, const std::vector<Masked>& masked) {
    std::string out = "screen\n" + ruler();
    for (int row = 1; row <= Screen::Rows; ++row) {
        std::string text;
        int lastDrawn = 0;
        // Blanks after the last drawn or masked cell are left out, so a row's text ends where its
        // drawing ends.
        for (int column = 1; column <= Screen::Columns; ++column)
            if (screen.at(row, column).ch != ' ' || isMasked(masked, row, column)) lastDrawn = column;
        for (int column = 1; column <= lastDrawn; ++column)
            appendUtf8(text,
                       isMasked(masked, row, column) ? U'~' : cp437ToUnicode(screen.at(row, column).ch));
        out += rowLabel(row) + text + "\n";
    }
    // The foreground of a blank cell cannot be seen, so it becomes a dot and a change of it alone
    // is no difference. The mask with 15 keeps the index within the sixteen digits.
    out += "foreground\n" +
           map(screen, masked, [](const Cell& c) { return blankCell(c) ? '.' : HexDigits[c.fg & 15]; });
    // No masks are passed here: the background of a masked cell is still compared.
    out += "background\n" + map(screen, {}, [](const Cell& c) { return HexDigits[c.bg & 15]; });
    out += "border " + std::to_string(screen.border());
    if (screen.mode() != DisplayMode::Text) out += ", graphics mode";
    if (screen.cursorVisible())
        out += ", cursor at row " + std::to_string(screen.cursorRow()) + " column " +
               std::to_string(screen.cursorColumn());
    else
        out += ", cursor hidden";
    return out + "\n";
}

::testing::AssertionResult matchesScreen(const Screen& screen, const std::string& name,
                                         const std::vector<Masked>& masked) {
    const std::filesystem::path path = std::filesystem::path(QUORBIT_SOURCE_DIR) / "tests" / (name + ".txt");
    const std::string actual = screenPicture(screen, masked);
    const char* update = std::getenv("QUORBIT_UPDATE_SCREENS");
    // Only the value 1 turns on writing. The test then succeeds without a comparison, and a file
    // that already holds the same bytes is left alone.
    if (update != nullptr && std::string_view(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        if (!std::filesystem::exists(path) || readWhole(path) != actual) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
            std::cout << "wrote " << path.string() << "\n";
        }
        return ::testing::AssertionSuccess();
    }
    if (!std::filesystem::exists(path))
        return ::testing::AssertionFailure()
               << "no expected screen " << path.string() << "; the screen is:\n"
               << actual << "(QUORBIT_UPDATE_SCREENS=1 writes it; check it by eye first)";
    const std::string expected = readWhole(path);
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen differs from " << path.string() << ":\n"
                                         << difference(expected, actual)
                                         << "(QUORBIT_UPDATE_SCREENS=1 rewrites it once the change is meant)";
}

}  // namespace quorbit::testing
