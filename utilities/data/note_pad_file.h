#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit {

class Drive;

// A note pad, NOTEPAD.DAT in the working directory (the data directory for
// the general pad, an account directory for the account's): one 73-byte
// record per line, numbered from 1, the text left-justified and padded with
// blanks. A record starting with a blank is an empty line: it keeps its
// number but is neither shown nor printed. So is a record never written
// (a line stored past the end leaves zero bytes before it) and the part of
// a record cut short.
inline constexpr std::string_view NotePadFileName = "NOTEPAD.DAT";
inline constexpr std::size_t NoteLineLength = 73;
// Line numbers are written before the text, which starts at column 7: a
// larger number would run into it.
inline constexpr std::uint64_t HighestNoteLine = 9999;

// The number of lines of a file of that length: the length divided by 73,
// rounded to the nearest whole number.
constexpr std::uint64_t noteLineCountOf(std::uint64_t fileLength) {
    return (fileLength + NoteLineLength / 2) / NoteLineLength;
}

// True for a record that is an empty line.
bool isEmptyNoteLine(std::string_view record);

// The text of a line as it is shown and printed: without its trailing
// blanks, every control byte a blank (a damaged file, or one typed by an
// older version, cannot send the terminal or the printer anything of its
// own).
std::string noteLineText(std::string_view record);

// The number of lines of the pad in the working directory (0 when there is
// none); a new line goes after them.
std::uint64_t noteLineCount(const Drive& drive);

// One line of the pad: its number and its record as stored.
struct NoteLine {
    std::uint64_t number;
    std::string record;
};

// Every line of the pad, empty ones included, without creating the file (a
// missing pad has none). A pad of more lines than can be numbered is
// damaged and is refused from its length before any of it is read. Throws
// FileError.
std::vector<NoteLine> readNotePad(Drive& drive);

// Writes the text, padded with blanks, as line n (the pad is created when
// missing; lines between the last and n are left unwritten, which makes
// them empty) and forces it to the disk. The caller has checked the length.
// Throws FileError.
void writeNoteLine(Drive& drive, std::uint64_t number, std::string_view text);

}  // namespace quorbit
